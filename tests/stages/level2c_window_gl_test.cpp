// Stage 2c in a real window (Xvfb with Mesa's software GL in CI), probed after the fly-in: the
// chrome rectangle on its four sides, the blue rippling floor inside it, and the HUD's score and
// combo in their corners.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "app/settings.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"

namespace {

class Level2cWindow : public testsupport::StageWindowFixture {
protected:
    static int level(const testsupport::Rgb& c) { return std::min({c[0], c[1], c[2]}); }
    // The whitest pixel (by its weakest channel) within reach of where the play camera shows
    // the world point.
    static testsupport::Rgb whitestAround(newgame& g, float wx, float wy, int reach) {
        CameraProject(g.cam, wx, wy, 0);
        const int cx = std::clamp(static_cast<int>(ProjectedX()), reach, platform::graphicsWidth() - 1 - reach);
        const int cy = std::clamp(static_cast<int>(ProjectedY()), reach, platform::graphicsHeight() - 1 - reach);
        testsupport::Rgb best{0, 0, 0};
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const testsupport::Rgb c = testsupport::backBufferPixel(cx + dx, cy + dy);
                if (level(c) > level(best)) best = c;
            }
        return best;
    }
    // Pixels of near-white text in a box of the 800 x 600 design space.
    static int whitePixelsInDesignBox(float x0, float y0, float x1, float y1) {
        const float sx = static_cast<float>(platform::graphicsWidth()) / 800;
        const float sy = static_cast<float>(platform::graphicsHeight()) / 600;
        int white = 0;
        for (auto y = static_cast<int>(y0 * sy); y < static_cast<int>(y1 * sy); ++y)
            for (auto x = static_cast<int>(x0 * sx); x < static_cast<int>(x1 * sx); ++x)
                if (level(testsupport::backBufferPixel(x, y)) > 180) ++white;
        return white;
    }
};

TEST_F(Level2cWindow, AfterTheFlyInShowsTheChromeRectangleItsBlueFloorAndTheHud) {
    SessionRunner runner(2, 2, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 40);
    g.draw();
    // The chrome wall just outside the middle of each side of the arena rectangle.
    for (const auto& side : {std::array<float, 2>{800, -300}, {800, -900}, {400, -600}, {1200, -600}}) {
        const testsupport::Rgb wall = whitestAround(g, side[0], side[1], 25);
        EXPECT_GT(level(wall), 120) << "wall at " << side[0] << "," << side[1];
    }
    // Inside, away from the ship: the floor is blue.
    CameraProject(g.cam, 600, -450, 0);
    const testsupport::Rgb floor =
        testsupport::backBufferPixel(static_cast<int>(ProjectedX()), static_cast<int>(ProjectedY()));
    EXPECT_GT(floor[2], floor[0] + 30) << floor[0] << "," << floor[1] << "," << floor[2];
    EXPECT_GT(floor[2], floor[1] + 30);
    // The HUD: "SCORE: 0" at the top left, "combo" and its count at the top right.
    EXPECT_GT(whitePixelsInDesignBox(8, 8, 160, 30), 30) << "the score";
    EXPECT_GT(whitePixelsInDesignBox(690, 8, 798, 60), 30) << "the combo";
}

}  // namespace
