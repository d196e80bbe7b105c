// Stage 9c in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the laser ring glows red round the centre.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "app/degree_trig.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level9c.h"

namespace {

class Level9cWindow : public testsupport::StageWindowFixture {
protected:
    static bool red(const testsupport::Rgb& c) { return c[0] > 150 && c[1] < 110 && c[2] < 110; }
};

TEST_F(Level9cWindow, ShowsTheRedLaserRing) {
    SessionRunner runner(9, 2, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    auto& stage = static_cast<level9c&>(*g.currentStage());
    g.draw();
    int glowing = 0;
    for (int k = 0; k < 8; ++k) {
        const float a = 45 * static_cast<float>(k) + 5 + stage.ballrot;
        const float x = 800 + stage.ballrad * sinDeg(a), y = -600 + stage.ballrad * cosDeg(a);
        glowing += pixelsAround(g, x, y, 0, 5, red) > 3 ? 1 : 0;
    }
    EXPECT_GE(glowing, 7) << "red glow along the ring";
    EXPECT_LT(pixelsAround(g, 800 + 200 * sinDeg(stage.ballrot + 20), -600 + 200 * cosDeg(stage.ballrot + 20), 0, 3, red),
              3)
        << "no red well outside the ring";
}

}  // namespace
