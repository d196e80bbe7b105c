// Stage 9a in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the green glow of the three arm lines and the bottom battery outside the cogs' circle.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/degree_trig.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level9a.h"

namespace {

class Level9aWindow : public testsupport::StageWindowFixture {
protected:
    static bool green(const testsupport::Rgb& c) { return c[1] > 120 && c[1] > c[0] + 40 && c[1] > c[2] + 40; }
    static bool lit(const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}) > 90; }
};

TEST_F(Level9aWindow, ShowsGreenArmLinesAndTheBatteries) {
    SessionRunner runner(9, 0, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    auto& stage = static_cast<level9a&>(*g.currentStage());
    g.draw();
    // The glow's edges beside the white core line, on the stretch of each arm between its arm
    // piece and its cog. The view follows the ship below the centre, so the upward arm's end
    // and the upper batteries may lie outside it: two arms of three must show.
    int arms = 0;
    for (int k = 0; k < level9a::kArms; ++k) {
        const float a = stage.armAngle(k);
        int seen = 0;
        for (float r = 340; r <= 375; r += 5) seen += pixelsAround(g, 800 + r * sinDeg(a), -600 + r * cosDeg(a), 0, 4, green);
        arms += seen > 6 ? 1 : 0;
    }
    EXPECT_GE(arms, 2);
    TMesh* bottom = stage.battery2;
    EXPECT_GT(pixelsAround(g, EntityX(bottom), EntityY(bottom), EntityZ(bottom), 6, lit), 20) << "the bottom battery";
}

}  // namespace
