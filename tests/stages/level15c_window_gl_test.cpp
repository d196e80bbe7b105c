// Stage 15c in a real window (Xvfb with Mesa's software GL in CI), probed while the wave runs:
// the ride's red circle with its white core, and in the challenge the red upper wall and the
// pink heart of the cave boss once it has come down.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "enemies/caveboss.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level15c.h"

namespace {

class Level15cWindow : public testsupport::StageWindowFixture {
protected:
    static bool white(const testsupport::Rgb& c) { return std::min({c[0], c[1], c[2]}) > 200; }
    static bool red(const testsupport::Rgb& c) { return c[0] > 150 && c[1] < 110 && c[2] < 110; }
    static bool pink(const testsupport::Rgb& c) { return c[0] > 120 && c[2] > 80 && c[1] < c[2] - 30; }
};

TEST_F(Level15cWindow, TheRideShowsTheRedCircleWithAWhiteCore) {
    SessionRunner runner(15, 2, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    auto& stage = static_cast<level15c&>(*g.currentStage());
    ASSERT_EQ(stage.phase, 1);
    g.draw();
    for (const float side : {-200.0f, 200.0f}) {
        EXPECT_GT(pixelsAround(g, stage.ringx + side, -600, 6, white), 0) << side;
        EXPECT_GT(pixelsAround(g, stage.ringx + side, -600, 6, red), 0) << side;
    }
}

TEST_F(Level15cWindow, TheChallengeShowsTheRedUpperWallAndThePinkHeart) {
    SessionRunner runner(15, 2, 1, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    g.draw();
    // The wall's top: arena (5000, 250).
    EXPECT_GT(pixelsAround(g, 5000, -250, 8, red), 0);
    playUntil(runner, 330);
    std::shared_ptr<caveboss> boss;
    for (const auto& e : g.enemylist)
        if (auto b = std::dynamic_pointer_cast<caveboss>(e)) boss = b;
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->startstuff, 1);
    g.draw();
    EXPECT_GT(pixelsAround(g, boss->x, -boss->y + 10, 30, pink), 0) << "the heart under its crown";
}

}  // namespace
