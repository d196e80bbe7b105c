// Stage 3b's challenge in a real window (Xvfb with Mesa's software GL in CI), probed once the
// wave runs: the maze's walls and ring glow red round a white core, the floor between them is
// dark, and once the border has faded the walls are gone.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level3b.h"

namespace {

class Level3bWindow : public testsupport::StageWindowFixture {
protected:
    // The pixel count around an arena point (y down), which the play camera shows at world (x, -y).
    template <typename Test>
    static int arenaPixelsAround(newgame& g, float ax, float ay, int reach, Test test) {
        return pixelsAround(g, ax, -ay, reach, test);
    }
    static bool red(const testsupport::Rgb& c) { return c[0] > 150 && c[1] < 100 && c[2] < 100; }
    static bool white(const testsupport::Rgb& c) { return std::min({c[0], c[1], c[2]}) > 200; }
};

TEST_F(Level3bWindow, TheChallengeShowsTheMazesRedAndWhiteWallsUntilTheBorderFades) {
    SessionRunner runner(3, 1, 1, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    auto& stage = static_cast<level3b&>(*g.currentStage());
    g.draw();
    // Near the ship's start (800, 230): the ring above it, the long inner wall below it, the
    // start wall to its left. Each a red glow round a white core.
    const std::array<std::array<float, 2>, 3> walls = {{{800, 150}, {800, 300}, {690, 240}}};
    for (const auto& at : walls) {
        EXPECT_GT(arenaPixelsAround(g, at[0], at[1], 6, red), 5) << "red glow at " << at[0] << "," << at[1];
        EXPECT_GT(arenaPixelsAround(g, at[0], at[1], 3, white), 2) << "white core at " << at[0] << "," << at[1];
    }
    // Between the ring and the long wall, right of the ship: no wall.
    EXPECT_EQ(arenaPixelsAround(g, 950, 225, 4, red), 0);

    stage.bordershidden = 1;
    g.draw();
    for (const auto& at : walls) EXPECT_EQ(arenaPixelsAround(g, at[0], at[1], 6, red), 0) << at[0] << "," << at[1];
}

}  // namespace
