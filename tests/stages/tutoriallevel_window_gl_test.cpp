// The tutorial in a real window (Xvfb with Mesa's software GL in CI): the ring border lit
// round the dark rippling floor, and page 1 sliding in over the arena.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/settings.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/tutoriallevel.h"

namespace {

class TutorialWindow : public testsupport::StageWindowFixture {
protected:
    static int brightness(const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}); }
    // The brightest pixel within reach of the world point's projection.
    static int brightestAround(newgame& g, float wx, float wy, int reach) {
        CameraProject(g.cam, wx, wy, 0);
        const int x = static_cast<int>(ProjectedX()), y = static_cast<int>(ProjectedY());
        int best = 0;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) best = std::max(best, brightness(testsupport::backBufferPixel(x + dx, y + dy)));
        return best;
    }
};

TEST_F(TutorialWindow, TheRingAndItsFloorRenderAndPageOneSlidesIn) {
    SessionRunner runner(16, 0, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 80);
    auto& stage = static_cast<tutoriallevel&>(*g.currentStage());
    ASSERT_EQ(stage.panel1->Hidden, 0);
    const float pageXBefore = stage.panel1->panelx;
    ASSERT_TRUE(stepInFocus(runner));
    EXPECT_LT(stage.panel1->panelx, pageXBefore) << "still sliding towards the middle";

    g.draw();
    // The ring: bright somewhere on its rim, left, right and below the page.
    for (const auto& p : {std::array<float, 2>{800 - 400, -600}, std::array<float, 2>{800, -600 - 400}}) {
        EXPECT_GT(brightestAround(g, p[0], p[1], 14), 150) << "rim at " << p[0] << "," << p[1];
    }
    // The floor darkens the backdrop inside the ring: its middle stays dark.
    EXPECT_LT(brightestAround(g, 800 - 200, -600 + 250, 2), 120);
    EXPECT_NE(stage.bgmesh, nullptr);
    // The page: its header plate is drawn where the header stands.
    const int hx = static_cast<int>(stage.panel1->headerx), hy = static_cast<int>(stage.panel1->headery);
    int lit = 0;
    for (int dx = -60; dx <= 60; dx += 4) lit += brightness(testsupport::backBufferPixel(hx + dx, hy)) > 100 ? 1 : 0;
    EXPECT_GT(lit, 10) << "the header plate of page 1";
}

}  // namespace
