// Stage 5c in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the red laser edge 400 ahead of the drum, and the boss machine at the corridor's right end
// once the ship has flown up to it.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stage_window_fixture.h"
#include "stages/level5c.h"

namespace {

class Level5cWindow : public testsupport::StageWindowFixture {
protected:
    static bool bright(const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}) > 90; }
    static bool red(const testsupport::Rgb& c) { return c[0] > 150 && c[1] < 100 && c[2] < 100; }
};

TEST_F(Level5cWindow, ShowsTheRedLaserEdgeAheadOfTheDrumAndTheBossMachineAtTheRightEnd) {
    SessionRunner runner(5, 2, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 60);
    auto& stage = static_cast<level5c&>(*g.currentStage());
    g.draw();
    const float edge = stage.crusherx + 400;
    for (float y : {-400.0f, -600.0f, -800.0f}) {
        EXPECT_GT(pixelsAround(g, edge, y, 6, red), 5) << "edge at " << y;
        EXPECT_EQ(pixelsAround(g, edge - 100, y, 6, red), 0) << "the strip at " << y;
    }
    // The edge put out, the ship flies to x 1050; the camera follows it along x.
    stage.time = 3000;
    for (int t = 0; t < 120; ++t) {
        const float x = std::min(EntityX(g.p1->entity) + 10, 1050.0f);
        PositionEntity(g.p1->entity, x, -450, 0);
        for (auto& marker : g.spawnpointlist) {
            marker->Free();
            g.spawnpointlist.remove(marker);
        }
        ASSERT_TRUE(stepUnseen(runner));
        ASSERT_EQ(g.playerdying, 0);
    }
    g.draw();
    // The shaft and head stand round (1340, -620); the corridor's empty floor is dark.
    EXPECT_GT(pixelsAround(g, 1340, -620, 10, bright), 40) << "the machine";
    EXPECT_LT(pixelsAround(g, 1150, -750, 10, bright), 10) << "empty floor";
}

}  // namespace
