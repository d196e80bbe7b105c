// A grunt in a running session: the session's first tick gives it its model, it closes on the
// ship, and the bullets of its death ring join the enemy list and fly from their first pass.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "headless_session.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/session_globals.h"
#include "enemy_geometry.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestStage;
using testsupport::WaveCall;

using testsupport::distanceToShip;

// A session whose wave adds one "grunt1" straight to the enemy list on its fifth tick.
struct OneGruntWave {
    HeadlessSession s;
    testsupport::ExtraTemplates model{{&newg1mesh}};
    std::shared_ptr<grunt> g;

    explicit OneGruntWave(int burst) {
        s.stage().schedule.push_back({5, [this, burst](TestStage&, WaveCall& w) {
                                          g = grunt::Create(600, 450, "grunt1", 1.5f, 0, 0);
                                          g->burst = burst;
                                          w.enemylist.addLast(g);
                                      }});
        s.tickUntilWave();
    }
};

TEST(GruntInSession, GetsItsModelOnItsFirstTickAndClosesOnTheShip) {
    OneGruntWave wave(0);
    HeadlessSession& s = wave.s;
    std::shared_ptr<grunt>& g = wave.g;
    s.tick(5);
    ASSERT_TRUE(g);
    ASSERT_NE(g->entity, nullptr);
    EXPECT_GT(g->time, 60) << "skippause, then Update in the same pass";
    const float start = distanceToShip(s.game(), *g);
    s.tick(30);
    EXPECT_LT(distanceToShip(s.game(), *g), start - 40);
    EXPECT_GT(s.game().glshriplist.count(), 0u) << "its trail";
}

TEST(GruntInSession, ItsDeathRingFliesFromTheTickItIsReleased) {
    OneGruntWave wave(1);
    HeadlessSession& s = wave.s;
    std::shared_ptr<grunt>& g = wave.g;
    s.tick(6);
    ASSERT_TRUE(g);
    newgame& game = s.game();
    ShrapList shraps;
    GlShrapList sparks;
    const int spawnedBefore = bulletsSpawned;
    ASSERT_EQ(g->damage(1, shraps, game.enemylist, sparks), 1);
    g->Free();
    game.enemylist.remove(g);
    s.tick(1);
    int bullets = 0;
    for (const std::shared_ptr<enemybase>& e : game.enemylist) {
        const auto* b = dynamic_cast<const enemybullet*>(e.get());
        if (b == nullptr) continue;
        ++bullets;
        EXPECT_NEAR(std::hypot(b->x - b->oldx, b->y - b->oldy), 22.5f, 1e-3) << "20 out plus one step";
    }
    EXPECT_EQ(bullets, 8);
    EXPECT_EQ(bulletsSpawned - spawnedBefore, 8) << "each counted once";
}

}  // namespace
