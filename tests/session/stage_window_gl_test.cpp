// Stage 1a in a real window (Xvfb with Mesa's software GL in CI): after the fly-in the ship is
// on the screen where the play camera projects it, over a dark floor; held right, it is drawn
// where it went, beside the arena's wall.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "platform/keyboard.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stage_window_fixture.h"

namespace {

class StageWindow : public testsupport::StageWindowFixture {
protected:
    // The brightest channel of the pixel where the play camera shows the world point, after
    // the scene is rendered again into the back buffer.
    static int brightnessAt(newgame& g, float wx, float wy) {
        CameraProject(g.cam, wx, wy, 0);
        const int x = static_cast<int>(ProjectedX());
        const int y = static_cast<int>(ProjectedY());
        int best = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const testsupport::Rgb rgb = testsupport::backBufferPixel(x + dx, y + dy);
                best = std::max({best, rgb[0], rgb[1], rgb[2]});
            }
        return best;
    }
};

TEST_F(StageWindow, ShowsTheArenaWallAndTheShipMovingRight) {
    SessionRunner runner(1, 0, 0, 0);
    newgame& g = runner.game();
    for (int t = 0; t < 700; ++t) ASSERT_TRUE(stepUnseen(runner));
    ASSERT_GT(g.gametimer, 0) << "the wave has begun";

    RenderWorld();
    const float startX = EntityX(g.p1->entity, 1);
    const float startY = EntityY(g.p1->entity, 1);
    EXPECT_GT(brightnessAt(g, startX, startY), 40) << "the ship at its start";
    EXPECT_LT(brightnessAt(g, 800, -600 - 200), 40) << "open floor below the ship";

    // Held right, the ship crosses the arena to the wall; the camera follows a quarter of it,
    // which brings the wall's right-hand stretch into view.
    platform::pressKey(39);
    for (int t = 0; t < 120; ++t) ASSERT_TRUE(stepUnseen(runner));
    RenderWorld();
    const float movedX = EntityX(g.p1->entity, 1);
    EXPECT_GT(movedX, startX + 300);
    EXPECT_GT(brightnessAt(g, movedX, EntityY(g.p1->entity, 1)), 40) << "the ship where it went";
    // A point of the diamond's upper-right wall, a fifth of the way from its right corner
    // (the wall's inner corner at (1180, -610), the tube's middle 12 units outside it).
    EXPECT_GT(brightnessAt(g, 1103 + 9, -533 + 9), 40) << "the wall";
}

}  // namespace
