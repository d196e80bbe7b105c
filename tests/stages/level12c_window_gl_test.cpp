// Stage 12c in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the laser loop through the four balls, a white core on a red glow, on its sides and arcs,
// and nothing of it at the arena centre.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level12c.h"

namespace {

class Level12cWindow : public testsupport::StageWindowFixture {
protected:
    static bool white(const testsupport::Rgb& c) { return std::min({c[0], c[1], c[2]}) > 200; }
    static bool red(const testsupport::Rgb& c) { return c[0] > 150 && c[1] < 110 && c[2] < 110; }
};

TEST_F(Level12cWindow, ShowsTheLaserLoopWithAWhiteCoreOnARedGlow) {
    SessionRunner runner(12, 2, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    auto& stage = static_cast<level12c&>(*g.currentStage());
    g.draw();
    const auto loop = stage.loop(level12c::kDrawnChords);
    const WallSegment& side = loop[0];
    const WallSegment& arc = loop[2 + 8];  // the middle of half circle 1
    for (const WallSegment* piece : {&side, &arc}) {
        const float x = (piece->x1 + piece->x2) / 2, y = (piece->y1 + piece->y2) / 2;
        EXPECT_GT(pixelsAround(g, x, y, 6, white), 0) << "core at " << x << "," << y;
        EXPECT_GT(pixelsAround(g, x, y, 6, red), 0) << "glow at " << x << "," << y;
    }
    EXPECT_EQ(pixelsAround(g, 800, -600, 3, red), 0) << "the centre is clear";
}

}  // namespace
