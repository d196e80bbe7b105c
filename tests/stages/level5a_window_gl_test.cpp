// Stage 5a in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the corridor's two walls on screen round the followed ship; in the challenge the red beams
// that join each pair of balls across the corridor.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level5a.h"

namespace {

class Level5aWindow : public testsupport::StageWindowFixture {
protected:
    static bool bright(const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}) > 120; }
    static bool red(const testsupport::Rgb& c) { return c[0] > 150 && c[1] < 100 && c[2] < 100; }
    // World y of the upper and lower walls at world x.
    static float upperWall(float x) { return -305.9f + (x + 297) * (-438.53f + 305.9f) / 2194; }
    static float lowerWall(float x) { return -894 + (x + 297) * (-761.47f + 894) / 2194; }
};

TEST_F(Level5aWindow, ShowsTheCorridorWallsAroundTheShip) {
    SessionRunner runner(5, 0, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 60);
    g.draw();
    const float cx = EntityX(g.cam);
    // The walls' chrome lies just outside their lines; the corridor between them is dark. Under
    // their translucent reflection the walls give at least 20 bright pixels in each square, where
    // without them there are 6 or fewer.
    for (float x : {cx - 50, cx + 150}) {
        EXPECT_GT(pixelsAround(g, x, upperWall(x) + 4, 6, bright), 12) << "upper wall at " << x;
        EXPECT_GT(pixelsAround(g, x, lowerWall(x) - 4, 6, bright), 12) << "lower wall at " << x;
        EXPECT_LT(pixelsAround(g, x, (upperWall(x) + lowerWall(x)) / 2 + 100, 6, bright), 15) << "corridor at " << x;
    }
}

TEST_F(Level5aWindow, TheChallengeShowsRedBeamsBetweenTheBalls) {
    SessionRunner runner(5, 0, 1, 0);
    newgame& g = runner.game();
    playUntil(runner, 100);
    auto& stage = static_cast<level5a&>(*g.currentStage());
    g.draw();
    const std::array<std::array<TMesh*, 2>, 2> pairs = {{{stage.ball1, stage.ball2}, {stage.ball3, stage.ball4}}};
    for (const auto& pair : pairs) {
        for (float f : {0.25f, 0.75f}) {
            const float x = EntityX(pair[0]) + f * (EntityX(pair[1]) - EntityX(pair[0]));
            const float y = EntityY(pair[0]) + f * (EntityY(pair[1]) - EntityY(pair[0]));
            EXPECT_GT(pixelsAround(g, x, y, 8, red), 5) << "beam at " << x << "," << y;
        }
    }
    // Halfway between the two beams there is no red.
    const float mx = (EntityX(stage.ball1) + EntityX(stage.ball3)) / 2;
    EXPECT_EQ(pixelsAround(g, mx, -560, 8, red), 0);
}

}  // namespace
