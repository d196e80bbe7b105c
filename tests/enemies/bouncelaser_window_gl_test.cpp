// The boss's bouncing laser drawn in a real window (Xvfb with Mesa's software GL in CI) over
// stage 1a's dark floor: its cube is almost invisible, so what shows is its trail, a wide blue
// glow behind it, and nothing ahead of it.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <memory>

#include "enemies/boss6c.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"

namespace {

class BounceLaserWindow : public testsupport::StageWindowFixture {
protected:
    // Blue glow pixels on the window column through the world point (wx, wy, 0), `reach`
    // pixels up and down.
    static int blueAcross(newgame& g, float wx, float wy, int reach) {
        CameraProject(g.cam, wx, wy, 0);
        const int cx = static_cast<int>(ProjectedX()), cy = static_cast<int>(ProjectedY());
        int blue = 0;
        for (int d = -reach; d <= reach; ++d) {
            const testsupport::Rgb c = testsupport::backBufferPixel(cx, cy + d);
            if (c[2] > 120 && c[0] < 120 && c[1] < 120) ++blue;
        }
        return blue;
    }
};

TEST_F(BounceLaserWindow, ItShowsABlueTrailBehindItAndNothingAhead) {
    SessionRunner runner(1, 0, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 40);
    auto laser = bouncelaser::Create(1000, 560, "", 8, 0, 0);
    g.enemylist.addLast(laser);
    laser->xvel = -3;
    laser->yvel = 0;
    for (int t = 0; t < 20; ++t) ASSERT_TRUE(stepUnseen(runner));
    ASSERT_TRUE(g.enemylist.contains(laser));
    g.draw();

    EXPECT_GE(blueAcross(g, laser->x + 30, -laser->y, 12), 3) << "the trail behind it";
    EXPECT_EQ(blueAcross(g, laser->x - 40, -laser->y, 12), 0) << "ahead of it the floor stays dark";
}

}  // namespace
