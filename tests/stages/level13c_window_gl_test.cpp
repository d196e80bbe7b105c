// Stage 13c in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the laser frame between the corner cubes, a white core on a red glow, on the two sides the
// opening view shows (the left and the bottom; the play camera shows about 800 x 600 round the
// ship), and nothing of it at the arena centre.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level13c.h"

namespace {

class Level13cWindow : public testsupport::StageWindowFixture {
protected:
    static bool white(const testsupport::Rgb& c) { return std::min({c[0], c[1], c[2]}) > 200; }
    static bool red(const testsupport::Rgb& c) { return c[0] > 150 && c[1] < 110 && c[2] < 110; }
};

TEST_F(Level13cWindow, ShowsTheLaserFrameWithAWhiteCoreOnARedGlow) {
    SessionRunner runner(13, 2, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    ASSERT_STREQ(g.currentStage()->className(), "level13c");
    g.draw();
    // Points on the left and bottom sides, away from the corner cubes.
    const float sides[][2] = {{400, -650}, {700, -900}};
    for (const auto& at : sides) {
        EXPECT_GT(pixelsAround(g, at[0], at[1], 6, white), 0) << "core at " << at[0] << "," << at[1];
        EXPECT_GT(pixelsAround(g, at[0], at[1], 6, red), 0) << "glow at " << at[0] << "," << at[1];
    }
    EXPECT_EQ(pixelsAround(g, 800, -600, 3, red), 0) << "the centre is clear";
}

}  // namespace
