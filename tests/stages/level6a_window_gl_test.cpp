// Stage 6a drawn in a real window (Xvfb with Mesa's software GL in CI): a lightninginv2 trailer
// entering from the left drags its bolt behind it, a blue glow with a white core from its anchor
// to the sphere, and the bolt's sparks land in the spark list.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "enemies/lightning_trailers.h"
#include "session/effects/lightning.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/borderbase.h"

namespace {

class Level6aWindow : public testsupport::StageWindowFixture {};

TEST_F(Level6aWindow, ATrailersBoltShowsBlueAndWhiteAlongItsLine) {
    SessionRunner runner(6, 0, 0, 0);
    newgame& g = runner.game();
    ASSERT_STREQ(g.currentStage()->className(), "level6a");
    // The opening tilt cut short: the arena settles within a few ticks.
    g.currentStage()->camstartrad = 11;
    playUntil(runner, 40);
    auto trailer = lightninginv2::Create(500, 450, "grunt1", 3.5f, 0, 0);
    g.enemylist.addLast(trailer);
    for (int t = 0; t < 60; ++t) ASSERT_TRUE(stepUnseen(runner));
    ASSERT_TRUE(g.enemylist.contains(trailer));
    ASSERT_GT(trailer->x - trailer->origX, 150);
    // The bolt walks its kinks from the anchor once per update; the extra frame drawn here
    // starts its walk again.
    trailer->l->Update(trailer->x, static_cast<int>(-trailer->y));
    g.draw();

    // Probe columns across the line at points between the anchor and the sphere: the bolt's
    // kinks wander, so look up to 30 pixels to either side.
    int blue = 0, white = 0, columnsHit = 0;
    for (float f : {0.25f, 0.4f, 0.55f, 0.7f}) {
        const float wx = trailer->origX + f * (trailer->x - trailer->origX);
        CameraProject(g.cam, wx, -trailer->y, 0);
        const int cx = static_cast<int>(ProjectedX()), cy = static_cast<int>(ProjectedY());
        int here = 0;
        for (int d = -30; d <= 30; ++d) {
            const testsupport::Rgb c = testsupport::backBufferPixel(cx, cy + d);
            if (std::min({c[0], c[1], c[2]}) > 200) {
                ++white;
                ++here;
            } else if (c[2] > 220 && c[0] > 60 && c[0] < 200 && c[1] < c[2] - 30) {
                ++blue;
                ++here;
            }
        }
        if (here > 0) ++columnsHit;
    }
    EXPECT_GE(columnsHit, 3) << "the line shows along its length";
    EXPECT_GE(blue, 4) << "the blue glow";
    EXPECT_GE(white, 1) << "the white core";
}

}  // namespace
