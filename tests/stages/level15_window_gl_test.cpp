// Stages 15a and 15b in a real window (Xvfb with Mesa's software GL in CI), probed once the
// wave runs: 15a's turrets and its deadly square glowing red between the balls; 15b's vortex
// glowing at the centre and, with the ship up at the top, the boss above it.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "app/degree_trig.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stage_window_fixture.h"
#include "stages/level15a.h"
#include "stages/level15b.h"

namespace {

class Level15Window : public testsupport::StageWindowFixture {
protected:
    // The glow: a red halo round a white core.
    static bool red(const testsupport::Rgb& c) { return c[0] > 120 && c[0] > c[1] + 30 && c[0] > c[2] + 30; }
    static bool lit(const testsupport::Rgb& c) { return c[0] + c[1] + c[2] > 120; }
    static bool bright(const testsupport::Rgb& c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }
};

TEST_F(Level15Window, FifteenAShowsTheTurretsAndTheRedSquare) {
    SessionRunner runner(15, 0, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    auto& stage = static_cast<level15a&>(*g.currentStage());
    g.draw();
    int glowing = 0;
    for (const WallSegment& edge : stage.square()) {
        const float x = (edge.x1 + edge.x2) / 2, y = (edge.y1 + edge.y2) / 2;
        glowing += pixelsAround(g, x, y, 0, 5, red) > 3 ? 1 : 0;
    }
    EXPECT_GE(glowing, 3) << "red glow along the square";
    int turrets = 0;
    for (TMesh* turret : stage.lasers)
        if (turret != nullptr) turrets += pixelsAround(g, EntityX(turret), EntityY(turret), 0, 6, lit) > 10 ? 1 : 0;
    EXPECT_GE(turrets, 2) << "turrets in view";
    EXPECT_LT(pixelsAround(g, 800, -600, 0, 3, red), 3) << "no red in the square's middle";
}

TEST_F(Level15Window, FifteenBShowsTheVortexAndTheBoss) {
    SessionRunner runner(15, 1, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    g.draw();
    EXPECT_GT(pixelsAround(g, 800, -600, 0, 6, bright), 10) << "the vortex glows at the centre";
    // The camera stays halfway between the centre and the ship: with the ship at the top the
    // boss comes into view.
    auto& stage = static_cast<level15b&>(*g.currentStage());
    for (int i = 0; i < 40; ++i) {
        PositionEntity(g.p1->entity, 800, -130, 0);
        ASSERT_TRUE(stepUnseen(runner));
    }
    g.draw();
    EXPECT_GT(pixelsAround(g, EntityX(stage.boss1), EntityY(stage.boss1) - 40, 0, 8, lit), 10) << "the boss";
}

}  // namespace
