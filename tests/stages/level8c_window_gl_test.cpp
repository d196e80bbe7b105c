// Stage 8c in a real window (Xvfb with Mesa's software GL in CI), probed once the wheel has come
// in: the wheel, one of its mines and one of its four-way bullets each change the pixels where
// they stand (drawn with and without it), and in the challenge so does the wheel's hat.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "enemies/enemybullet.h"
#include "enemies/spike_monster.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level8c.h"

namespace {

class Level8cWindow : public testsupport::StageWindowFixture {
protected:
    // Plays until the wheel has been out for 20 of its own updates and has fired (and, outside the
    // challenge, left a mine clear of its model and of the border).
    static std::shared_ptr<spikesmonster11b> playUntilTheWheelShoots(SessionRunner& runner) {
        newgame& g = runner.game();
        for (int t = 0; t < 3000; ++t) {
            if (!stepUnseen(runner)) return nullptr;
            std::shared_ptr<spikesmonster11b> wheel;
            bool shot = false;
            for (const auto& e : g.enemylist) {
                if (auto w = std::dynamic_pointer_cast<spikesmonster11b>(e)) wheel = w;
                shot = shot || std::dynamic_pointer_cast<enemybullet>(e) != nullptr;
            }
            if (wheel && (clearMine(g, *wheel) || wheel->givehat == 1) && shot && wheel->time > 20) return wheel;
        }
        return nullptr;
    }
    static std::shared_ptr<dropmine> clearMine(newgame& g, const spikesmonster11b& wheel) {
        for (const auto& e : g.enemylist) {
            auto m = std::dynamic_pointer_cast<dropmine>(e);
            // away from the wheel's model and from the border's spoke above the centre
            if (m && std::hypot(m->x - wheel.x, m->y - wheel.y) > 80 && std::abs(m->x - 800) > 60) return m;
        }
        return nullptr;
    }
    // The pixels round the projection of world point (wx, wy, wz) that change by more than 40 in
    // a channel between a frame drawn as things are and one drawn after takeAway.
    static int changedAround(newgame& g, float wx, float wy, float wz, int reach, const std::function<void()>& takeAway,
                             const std::function<void()>& putBack) {
        g.draw();
        CameraProject(g.cam, wx, wy, wz);
        const int cx = static_cast<int>(ProjectedX()), cy = static_cast<int>(ProjectedY());
        std::vector<testsupport::Rgb> shown;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) shown.push_back(testsupport::backBufferPixel(cx + dx, cy + dy));
        takeAway();
        g.draw();
        int changed = 0;
        std::size_t i = 0;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx, ++i) {
                const testsupport::Rgb now = testsupport::backBufferPixel(cx + dx, cy + dy);
                int most = 0;
                for (std::size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(now[c] - shown[i][c]));
                changed += most > 40 ? 1 : 0;
            }
        }
        putBack();
        return changed;
    }
    static int changedByEntity(newgame& g, TEntity* entity, float wx, float wy, int reach) {
        return changedAround(g, wx, wy, 0, reach, [entity] { HideEntity(entity); }, [entity] { ShowEntity(entity); });
    }
};

TEST_F(Level8cWindow, ShowsTheWheelWithItsMinesAndFourWayBullets) {
    SessionRunner runner(8, 2, 0, 0);
    newgame& g = runner.game();
    auto wheel = playUntilTheWheelShoots(runner);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->givehat, 0);
    EXPECT_EQ(wheel->hat, nullptr);
    EXPECT_GT(changedByEntity(g, wheel->entity, wheel->x, -wheel->y, 6), 10) << "the wheel's hub";
    const std::shared_ptr<dropmine> mine = clearMine(g, *wheel);
    ASSERT_TRUE(mine);
    // The four-way bullets clear of the wheel, all taken away at once.
    std::vector<std::shared_ptr<enemybullet>> shots;
    for (const auto& e : g.enemylist)
        if (auto b = std::dynamic_pointer_cast<enemybullet>(e); b && b->radius > 80) shots.push_back(b);
    ASSERT_FALSE(shots.empty()) << "four-way bullets clear of the wheel";
    EXPECT_GT(changedByEntity(g, mine->entity, mine->x, -mine->y, 4), 3) << "a mine";
    int changed = 0;
    for (const auto& shot : shots) {
        changed += changedAround(
            g, shot->x, -shot->y, 0, 6, [&shots] { for (const auto& b : shots) b->x += 5000; },
            [&shots] { for (const auto& b : shots) b->x -= 5000; });
    }
    EXPECT_GT(changed, 10) << "the four-way bullets";
}

TEST_F(Level8cWindow, TheChallengeWheelWearsItsHat) {
    SessionRunner runner(8, 2, 1, 0);
    newgame& g = runner.game();
    auto wheel = playUntilTheWheelShoots(runner);
    ASSERT_TRUE(wheel);
    ASSERT_EQ(wheel->givehat, 1);
    ASSERT_NE(wheel->hat, nullptr);
    EXPECT_GT(changedByEntity(g, wheel->hat, EntityX(wheel->hat, 1), EntityY(wheel->hat, 1), 6), 10) << "the hat";
}

}  // namespace
