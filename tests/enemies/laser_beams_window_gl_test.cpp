// The laser beams drawn in a real window (Xvfb with Mesa's software GL in CI) over stage 1a's
// dark floor: a white core with a red glow on either side, for the sweeping thin and wide beams
// and the falling beam.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "enemies/laser_beams.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"

namespace {

class LaserBeamsWindow : public testsupport::StageWindowFixture {
protected:
    struct Across {
        int white = 0;  // pixels of the core: every channel bright
        int red = 0;    // pixels of the glow: bright red, little green and blue
    };
    // Counts core and glow pixels on the window line through the world point (wx, wy, wz),
    // `reach` pixels to either side, across a beam that runs along x (vertical=false) or y.
    static Across across(newgame& g, float wx, float wy, float wz, bool beamAlongY, int reach) {
        CameraProject(g.cam, wx, wy, wz);
        const int cx = static_cast<int>(ProjectedX()), cy = static_cast<int>(ProjectedY());
        Across a;
        for (int d = -reach; d <= reach; ++d) {
            const testsupport::Rgb c = beamAlongY ? testsupport::backBufferPixel(cx + d, cy)
                                                  : testsupport::backBufferPixel(cx, cy + d);
            if (std::min({c[0], c[1], c[2]}) > 200) ++a.white;
            else if (c[0] > 120 && c[1] < 90 && c[2] < 90) ++a.red;
        }
        return a;
    }
};

TEST_F(LaserBeamsWindow, EachBeamShowsAWhiteCoreInARedGlow) {
    SessionRunner runner(1, 0, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 40);
    auto thin = lasercannonbullet::Create(1000, 470, "", 0, 0, 0);
    auto wide = lasercannonbullet::Create(1000, 720, "", 0, 0, 0);
    wide->btype = 0;
    auto falling = lasercannonbullet2::Create(680, 300, "", 0, 0, 0);
    g.enemylist.addLast(thin);
    g.enemylist.addLast(wide);
    g.enemylist.addLast(falling);
    for (int t = 0; t < 20; ++t) ASSERT_TRUE(stepUnseen(runner));
    ASSERT_TRUE(g.enemylist.contains(thin) && g.enemylist.contains(wide) && g.enemylist.contains(falling));
    g.draw();

    // Midway along each beam (depth 65, halfway from the head's 50 to the tail's 80).
    const Across t = across(g, (thin->x + thin->x2) / 2, -thin->y, 65, false, 12);
    EXPECT_GE(t.white, 1) << "thin beam core";
    EXPECT_GE(t.red, 2) << "thin beam glow";
    const Across w = across(g, (wide->x + wide->x2) / 2, -wide->y, 65, false, 25);
    EXPECT_GE(w.white, 4) << "wide beam core";
    EXPECT_GE(w.red, 4) << "wide beam edges";
    const Across f = across(g, falling->x, -(falling->y + falling->y2) / 2, 65, true, 12);
    EXPECT_GE(f.white, 1) << "falling beam core";
    EXPECT_GE(f.red, 2) << "falling beam glow";
    // Beyond a beam's head the floor stays dark.
    const Across past = across(g, thin->x - 40, -thin->y, 50, false, 12);
    EXPECT_EQ(past.white + past.red, 0);
}

}  // namespace
