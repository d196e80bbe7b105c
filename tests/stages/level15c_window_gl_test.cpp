// Stage 15c in a real window (Xvfb with Mesa's software GL in CI), probed while the wave runs:
// the ride's red circle with its white core, and in the challenge the red upper wall, the
// pink heart of the cave boss once it has come down, and the ball and ring bullets it fires.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "enemies/caveboss.h"
#include "enemies/enemybullet.h"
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

    // The cave boss's bullets of kind m clear of the boss's heart and crown (150) and of both
    // orbs (60).
    static std::vector<std::shared_ptr<enemybullet>> clearShots(newgame& g, int m) {
        std::shared_ptr<caveboss> boss;
        for (const auto& e : g.enemylist)
            if (auto b = std::dynamic_pointer_cast<caveboss>(e)) boss = b;
        std::vector<std::shared_ptr<enemybullet>> shots;
        if (boss == nullptr) return shots;
        auto far = [](const enemybullet& b, float ax, float ay, float d) { return std::hypot(b.x - ax, b.y - ay) > d; };
        for (const auto& e : g.enemylist) {
            auto b = std::dynamic_pointer_cast<enemybullet>(e);
            if (b && b->m == m && far(*b, boss->x, boss->y, 150) && far(*b, boss->orbx[0], boss->orby[0], 60) &&
                far(*b, boss->orbx[1], boss->orby[1], 60))
                shots.push_back(b);
        }
        return shots;
    }

    // How many pixels within 5 of the given bullets change by more than 40 in a channel
    // between a frame drawn with them and one drawn with all of them moved far away.
    static int changedByShots(newgame& g, const std::vector<std::shared_ptr<enemybullet>>& shots) {
        std::vector<std::vector<testsupport::Rgb>> shown;
        auto around = [&g](const enemybullet& b) {
            CameraProject(g.cam, b.x, -b.y, 0);
            const int cx = static_cast<int>(ProjectedX()), cy = static_cast<int>(ProjectedY());
            std::vector<testsupport::Rgb> px;
            for (int dy = -5; dy <= 5; ++dy)
                for (int dx = -5; dx <= 5; ++dx) px.push_back(testsupport::backBufferPixel(cx + dx, cy + dy));
            return px;
        };
        g.draw();
        for (const auto& b : shots) shown.push_back(around(*b));
        for (const auto& b : shots) b->x += 5000;
        g.draw();
        for (const auto& b : shots) b->x -= 5000;
        int changed = 0;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const std::vector<testsupport::Rgb> now = around(*shots[i]);
            for (std::size_t p = 0; p < now.size(); ++p) {
                int most = 0;
                for (std::size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(now[p][c] - shown[i][p][c]));
                changed += most > 40 ? 1 : 0;
            }
        }
        return changed;
    }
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

// The boss fires ball bullets from pattern 1's first fan and ring bullets from its orbs
// 300 ticks into it: both cut the same ball from the atlas, and each must show where it flies.
TEST_F(Level15cWindow, TheCaveBossBallAndRingBulletsShowWhereTheyFly) {
    SessionRunner runner(15, 2, 1, 0);
    newgame& g = runner.game();
    struct Kind {
        int m;
        const char* name;
    };
    for (const Kind kind : {Kind{3, "ball"}, Kind{2, "ring"}}) {
        std::vector<std::shared_ptr<enemybullet>> shots;
        for (int t = 0; t < 3000 && shots.size() < 4; ++t) {
            ASSERT_TRUE(stepUnseen(runner));
            shots = clearShots(g, kind.m);
        }
        ASSERT_GE(shots.size(), 4u) << kind.name;
        // About half of a bullet's 11 x 11 probe lies on its picture.
        EXPECT_GT(changedByShots(g, shots), 30 * static_cast<int>(shots.size())) << kind.name << " bullets";
    }
}

}  // namespace
