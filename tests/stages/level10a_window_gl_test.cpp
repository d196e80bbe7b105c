// Stage 10a in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the core lit in the middle of the arena and the crawlers of both rings round it.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level10a.h"

namespace {

class Level10aWindow : public testsupport::StageWindowFixture {
protected:
    static bool lit(const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}) > 90; }
};

TEST_F(Level10aWindow, ShowsTheCoreAndBothCrawlerRings) {
    SessionRunner runner(10, 0, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    auto& stage = static_cast<level10a&>(*g.currentStage());
    g.draw();
    EXPECT_GT(pixelsAround(g, 800, -600, 0, 10, lit), 120) << "the core";
    // The crawlers stand behind the rings' plane, so a ring segment may hide one or two.
    for (const auto& ring : {stage.crawlerring1, stage.crawlerRing2}) {
        int seen = 0;
        for (TMesh* crawler : ring) seen += pixelsAround(g, EntityX(crawler), EntityY(crawler), EntityZ(crawler), 3, lit) > 10;
        EXPECT_GE(seen, 4);
    }
}

}  // namespace
