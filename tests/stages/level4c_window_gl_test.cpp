// Stage 4c in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the chrome walls of the tunnel above and below the ship with the dark floor between them,
// and behind the arena the yellow lightning bolts, each seen where the background camera shows
// it on the tick it flashes and not while it is dark.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level4c.h"

namespace {

class Level4cWindow : public testsupport::StageWindowFixture {
protected:
    static int level(const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}); }
    static bool bright(const testsupport::Rgb& c) { return level(c) > 150; }
    static bool dark(const testsupport::Rgb& c) { return level(c) < 70; }
    // The bolts' yellow: red and green well above blue.
    static bool yellow(const testsupport::Rgb& c) { return c[0] > 120 && c[1] > 120 && c[2] + 60 < std::min(c[0], c[1]); }
};

TEST_F(Level4cWindow, ShowsTheTunnelWallsAroundItsDarkFloorAndTheBoltsFlashingBehind) {
    SessionRunner runner(4, 2, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 40);
    auto& stage = static_cast<level4c&>(*g.currentStage());
    g.draw();
    // The chrome walls 135 above and below the tunnel's axis (25 x 25 pixels each), at both
    // sides of the ship; the floor between them is dark. The additive walls lie under their
    // translucent reflection: at least 69 bright pixels in each square, where without the walls
    // two of the squares have 4 or fewer (the other two see the bright sky behind).
    for (float wx : {500.0f, 1100.0f}) {
        for (float wy : {-465.0f, -740.0f}) {
            EXPECT_GT(pixelsAround(g.cam, wx, wy, 0, 12, bright), 50) << "wall near " << wx << "," << wy;
        }
        EXPECT_GT(pixelsAround(g.cam, wx, -600, 0, 12, dark), 600) << "floor at " << wx;
    }

    // Each bolt flashes once every 200 ticks: on the tick one flashes, its yellow shows where
    // the background camera sees it (unless the arena is in front of it); a dozen ticks later,
    // dark again, it does not.
    struct Flash {
        std::size_t bolt;
        int tick, yellowAtFlash;
    };
    std::vector<Flash> flashes;
    const auto yellowAt = [&](std::size_t i) {
        TMesh* bolt = stage.bolts[i];
        return pixelsAround(g.backgroundcamera, EntityX(bolt, 1), EntityY(bolt, 1), EntityZ(bolt, 1), 30, yellow);
    };
    int seen = 0;
    for (int t = 1; t <= 212; ++t) {
        ASSERT_TRUE(stepUnseen(runner));
        bool drawn = false;
        for (std::size_t i = 0; i < stage.bolts.size(); ++i) {
            if (stage.bolttime[i] != 0 || t > 200) continue;
            if (!drawn) g.draw();
            drawn = true;
            flashes.push_back({i, t, yellowAt(i)});
        }
        for (const Flash& f : flashes) {
            if (t != f.tick + 12 || f.yellowAtFlash <= 20) continue;
            if (!drawn) g.draw();
            drawn = true;
            EXPECT_EQ(stage.bolts[f.bolt]->Hidden(), 1);
            EXPECT_LT(yellowAt(f.bolt), f.yellowAtFlash / 2) << "bolt " << f.bolt << " dark again";
            ++seen;
        }
    }
    EXPECT_EQ(flashes.size(), level4c::kBolts + 0u) << "each bolt once in 200 ticks";
    EXPECT_GE(seen, 3) << "bolts seen flashing behind the arena";
}

}  // namespace
