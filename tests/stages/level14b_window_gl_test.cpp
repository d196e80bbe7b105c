// Stage 14b in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the core lit in the middle and its seven pale metal arms.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/degree_trig.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level14b.h"

namespace {

class Level14bWindow : public testsupport::StageWindowFixture {
protected:
    static bool lit(const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}) > 150; }
    static bool pale(const testsupport::Rgb& c) { return std::min({c[0], c[1], c[2]}) > 120; }
};

TEST_F(Level14bWindow, ShowsTheCoreAndItsSevenArms) {
    SessionRunner runner(14, 1, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    auto& stage = static_cast<level14b&>(*g.currentStage());
    g.draw();
    EXPECT_GT(pixelsAround(g, 800, -600, 0, 8, lit), 40) << "the core";
    for (const float roll : stage.armroll) {
        const float x = 800 + 130 * cosDeg(roll), y = -600 + 130 * sinDeg(roll);
        EXPECT_GT(pixelsAround(g, x, y, 0, 4, pale), 0) << "the arm at " << roll;
    }
}

}  // namespace
