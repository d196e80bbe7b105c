// Stage 3c's challenge in a real window (Xvfb with Mesa's software GL in CI), probed once the
// wave runs: the white core of the wall arc along its drawn part, the spinning shredder on the
// right with the wanted kind inside it, and dark space between them.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/settings.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level3c.h"

namespace {

class Level3cWindow : public testsupport::StageWindowFixture {
protected:
    static bool white(const testsupport::Rgb& c) { return std::min({c[0], c[1], c[2]}) > 200; }
    static bool lit(const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}) > 60; }
    // The arc's point at angle a (degrees), world.
    static std::array<float, 2> arcPoint(float a) {
        const float r = a * static_cast<float>(M_PI) / 180;
        return {1000 + 390 * std::sin(r), -600 + 410 * std::cos(r)};
    }
};

TEST_F(Level3cWindow, TheChallengeShowsTheWallArcAndTheShredder) {
    backgrounds = 0;  // black space behind the arena, so only the stage's own pieces light up
    SessionRunner runner(3, 2, 1, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    auto& stage = static_cast<level3c&>(*g.currentStage());
    ASSERT_EQ(stage.bordershidden, 0);
    g.draw();
    // The drawn part of the arc, segments 20 .. 33 (angles 200 .. 340): its white core at the
    // middle of several segments.
    for (float a : {215.0f, 245.0f, 270.0f, 295.0f, 325.0f}) {
        const auto at = arcPoint(a);
        EXPECT_GT(pixelsAround(g, at[0], at[1], 4, white), 3) << "arc at " << a << " degrees";
    }
    // The shredder, full of metal and glow round (1100, -600).
    EXPECT_GT(pixelsAround(g, 1100, -600, 20, lit), 250);
    // Between the arc and the shredder, away from both, space stays dark.
    EXPECT_LT(pixelsAround(g, 880, -600, 10, lit), 20);
    EXPECT_EQ(pixelsAround(g, 880, -600, 10, white), 0);
}

}  // namespace
