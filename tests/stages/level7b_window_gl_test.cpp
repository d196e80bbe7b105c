// Stage 7b in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the red glow of both lasers covers the line of boxes they kill with, and stops beside it.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level7b.h"

namespace {

class Level7bWindow : public testsupport::StageWindowFixture {
protected:
    static bool red(const testsupport::Rgb& c) { return c[0] > 150 && c[1] < 110 && c[2] < 110; }
    static bool lit(const testsupport::Rgb& c) { return c[0] > 150; }
    // The pixel a world point projects to.
    static testsupport::Rgb pixelAt(newgame& g, float wx, float wy) {
        CameraProject(g.cam, wx, wy, 0);
        return testsupport::backBufferPixel(static_cast<int>(ProjectedX()), static_cast<int>(ProjectedY()));
    }
};

TEST_F(Level7bWindow, TheLaserGlowCoversItsBoxLine) {
    SessionRunner runner(7, 1, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    g.draw();
    // Box i of a line stands at (x0 + slope i, 533 + i), 2 x 2; its centre is one unit in.
    for (const auto& [x0, slope] : {std::pair{668.0f, -0.344444f}, std::pair{912.0f, 0.344444f}}) {
        int covered = 0, probed = 0;
        for (int i = 10; i <= 170; i += 20) {
            const float cx = x0 + slope * static_cast<float>(i) + 1;
            const float cy = -(533.0f + static_cast<float>(i) + 1);
            ++probed;
            covered += lit(pixelAt(g, cx, cy)) ? 1 : 0;
        }
        EXPECT_EQ(covered, probed) << "the glow of the line from x " << x0;
        // 12 units to the side (where the lines used to be drawn at their top) there is no red.
        int beside = 0;
        for (int i = 10; i <= 170; i += 20) {
            const float cx = x0 + slope * static_cast<float>(i) + 1 + (slope < 0 ? 14.0f : -14.0f);
            const float cy = -(533.0f + static_cast<float>(i) + 1);
            beside += red(pixelAt(g, cx, cy)) ? 1 : 0;
        }
        EXPECT_LE(beside, 1) << "beside the line from x " << x0;
    }
}

}  // namespace
