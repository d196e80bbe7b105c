// The enemy bullet: one shot sound per tick, its motion by kind (ray, spiral, curve, fall,
// acceleration, life), what it draws and how it explodes.
#include "enemies/enemybullet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/player.h"
#include "session/quad_batch.h"
#include "session/session_globals.h"

namespace {

// What Update receives; the bullet reads none of it.
struct UpdateArgs {
    // The values Update needs as arguments. The bullet's result does not depend on any of them.
    std::shared_ptr<player> ship = player::Create(400, -300);
    EnemyList enemies;
    RescuableList rescuables;
};

int tickOnce(enemybullet& b, UpdateArgs& a) { return b.Update(*a.ship, a.enemies, 2.0f, a.rescuables); }

// oldx and oldy keep the spawn point, so this is the distance the bullet has travelled from where
// it was made.
float distanceFromSpawn(const enemybullet& b) { return std::hypot(b.x - b.oldx, b.y - b.oldy); }

TEST(EnemyBulletSound, ManyBulletsInOneTickSoundOnceAndTheNextTickAgain) {
    // Clears any flag left over from an earlier test, so the first Create is what sets it.
    resetSessionGlobals();
    ASSERT_EQ(bulletsoundplayed, 0);
    for (int i = 0; i < 10; ++i) {
        enemybullet::Create(100, 100, "", 2, static_cast<float>(36 * i), 20);
        EXPECT_EQ(bulletsoundplayed, 1) << "bullet " << i;
    }
    bulletsoundplayed = 0;  // what the session does at the start of every tick
    enemybullet::Create(100, 100, "ball", 2, 0, 20);
    EXPECT_EQ(bulletsoundplayed, 1);
}

TEST(EnemyBulletCreate, LooksChooseTheKindAndEveryOtherLookIsPlain) {
    struct Case {
        const char* look;
        int m;
    };
    // Kinds are matched on exact, case-sensitive strings: "Ring", "ring2" and "ballv" all fall
    // back to kind 0. The last argument becomes the radius.
    for (const Case& c : {Case{"", 0}, Case{"ring", 2}, Case{"ball", 3}, Case{"fall", 5}, Case{"1", 0},
                          Case{"rocket", 0}, Case{"ring2", 0}, Case{"ballv", 0}, Case{"Ring", 0}}) {
        auto b = enemybullet::Create(10, 20, c.look, 3, 45, 7);
        EXPECT_EQ(b->m, c.m) << '"' << c.look << '"';
        EXPECT_EQ(b->isbullet, 1);
        EXPECT_EQ(b->canNudge, 0);
        EXPECT_EQ(b->doboundscheck, 1);
        EXPECT_EQ(b->energy, 0);
        EXPECT_EQ(b->value, 0);
        EXPECT_EQ(b->radius, 7);
        EXPECT_EQ(b->getEntity(), 1) << "no first-tick set-up for a bullet";
    }
}

TEST(EnemyBulletMotion, AStraightBulletRidesTheRayFromItsSpawnPoint) {
    for (const char* look : {"", "ball", "ring", "rocket"}) {
        UpdateArgs a;
        auto b = enemybullet::Create(100, 100, look, 2, 0, 20);
        tickOnce(*b, a);
        // Straight kinds sit at spawn + (radius + speed * t) along the heading: 100 + 20 + 2 =
        // 122, then 124.
        EXPECT_FLOAT_EQ(b->x, 122) << look;
        EXPECT_FLOAT_EQ(b->y, 100) << look;
        tickOnce(*b, a);
        EXPECT_FLOAT_EQ(b->x, 124) << look;
        EXPECT_FLOAT_EQ(b->y, 100) << look;
        // The box is 6 x 6 round the bullet, in arena units.
        EXPECT_FLOAT_EQ(b->collrect.x, 121);
        // The box starts 3 left of x: 124 - 3 = 121.
        EXPECT_FLOAT_EQ(b->collrect.w, 6);
        EXPECT_FLOAT_EQ(b->getentityx(), 124);
        EXPECT_FLOAT_EQ(b->getentityy(), -100);
    }
}

TEST(EnemyBulletMotion, ATurningRingSpiralsOutWhileATurningPlainBulletCurves) {
    UpdateArgs a;
    auto ring = enemybullet::Create(300, 300, "ring", 2, 0, 20);
    auto plain = enemybullet::Create(300, 300, "", 2, 0, 20);
    auto ball = enemybullet::Create(300, 300, "ball", 2, 0, 20);
    // All three turn 3 degrees a tick.
    for (auto* b : {ring.get(), plain.get(), ball.get()}) b->anglemod = 3;
    float plainX = 300;
    float plainY = 300;
    for (int t = 1; t <= 120; ++t) {
        for (auto* b : {ring.get(), plain.get(), ball.get()}) tickOnce(*b, a);
        // The ring keeps radius = 20 + 2 t from its spawn point, at the turned heading.
        ASSERT_NEAR(distanceFromSpawn(*ring), 20.0f + 2.0f * static_cast<float>(t), 1e-3) << "tick " << t;
        // The radius field carries the ring's current distance along its turned heading.
        ASSERT_NEAR(ring->x, 300 + ring->radius * cosDeg(ring->Angle), 1e-3);
        // The plain bullet steps its speed along the turning heading from where it was made.
        const float stepped = std::hypot(plain->x - plainX, plain->y - plainY);
        ASSERT_NEAR(stepped, 2.0f, 1e-4) << "tick " << t;
        plainX = plain->x;
        plainY = plain->y;
        ASSERT_FLOAT_EQ(ball->x, plain->x) << "a ball moves as a plain bullet";
    }
    // Three degrees a tick for 120 ticks is a full circle: the curving bullet is back near
    // where it was made, the spiral far out.
    EXPECT_LT(distanceFromSpawn(*plain), 10);
    EXPECT_GT(distanceFromSpawn(*ring), 250);
}

// A falling bullet with xv -1 and speed 0 drifts left with a smaller step on each of its first 133
// ticks. After that dx is exactly 0. The fall, dy, grows on every tick.
TEST(EnemyBulletMotion, AFallingBulletDriftsLeftEverSlowerThenOnlyFalls) {
    UpdateArgs a;
    auto b = enemybullet::Create(500, 100, "fall", 0, 0, 0);
    b->xv = -1;
    int leftwardTicks = 0;
    // A start of -2 lies below any first leftward step. A start of 0 means the bullet must fall
    // from its very first tick.
    float lastDx = -2;
    float lastDy = 0;
    for (int t = 1; t <= 200; ++t) {
        const float x0 = b->x;
        const float y0 = b->y;
        tickOnce(*b, a);
        const float dx = b->x - x0;
        const float dy = b->y - y0;
        if (dx < 0) {
            ASSERT_EQ(leftwardTicks, t - 1) << "it never drifts left again once stopped";
            ASSERT_GT(dx, lastDx) << "ever more slowly, tick " << t;
            ++leftwardTicks;
        } else {
            ASSERT_EQ(dx, 0) << "tick " << t;
        }
        ASSERT_GT(dy, lastDy) << "falling ever faster, tick " << t;
        lastDx = dx;
        lastDy = dy;
    }
    EXPECT_EQ(leftwardTicks, 133);
    // Once the drift is gone it heads straight down the screen.
    EXPECT_NEAR(std::remainder(b->Angle - 90.0f, 360.0f), 0, 1e-4);
}

// At starting speed 0.5 the bullet is unclearable for 46 ticks. On tick 47 it becomes clearable
// with speed at least 1.
TEST(EnemyBulletMotion, AnAcceleratingBulletBecomesClearableOnceAtSpeedOne) {
    UpdateArgs a;
    auto b = enemybullet::Create(0, 0, "", 0.5f, 0, 0);
    b->doaccell = 1;
    for (int t = 1; t <= 46; ++t) {
        tickOnce(*b, a);
        ASSERT_EQ(b->clearable, 0) << "tick " << t << " speed " << b->speed;
    }
    tickOnce(*b, a);
    EXPECT_EQ(b->clearable, 1);
    EXPECT_GE(b->speed, 1.0f);
}

TEST(EnemyBulletMotion, LifeEndsItAfterItsLastTickAndThedistCountsFromFifty) {
    UpdateArgs a;
    auto b = enemybullet::Create(0, 0, "", 1, 0, 0);
    // With life 2 the first two ticks report 0 and the third reports 1. thedist climbs from 50 to
    // 53 over those three ticks.
    b->life = 2;
    EXPECT_EQ(tickOnce(*b, a), 0);
    EXPECT_EQ(tickOnce(*b, a), 0);
    EXPECT_EQ(tickOnce(*b, a), 1);
    EXPECT_EQ(b->thedist, 53);
    EXPECT_EQ(b->orbit, 18);
}

TEST(EnemyBulletShots, PlayerShotsPassThrough) {
    auto b = enemybullet::Create(100, 100, "", 1, 0, 0);
    UpdateArgs a;
    tickOnce(*b, a);
    ShrapList shraps;
    GlShrapList sparks;
    EXPECT_EQ(b->checkcollisions(rect{90, 90, 30, 30}), 0);
    EXPECT_EQ(b->damage(4, shraps, a.enemies, sparks), 0);
    // A bullet ignores shots: no hit and no kill. It still hits the ship's box.
    EXPECT_EQ(b->checkplayercollisions(rect{90, 90, 30, 30}), 1) << "but it still hits the ship";
}

TEST(EnemyBulletLook, ExplodesSmallWhiteAsABallAndYellowOtherwise) {
    struct Case {
        const char* look;
        float r, g, b;
    };
    for (const Case& c :
         {Case{"ball", 1, 1, 1}, Case{"", 255, 255, 0}, Case{"ring", 255, 255, 0}, Case{"fall", 255, 255, 0}}) {
        auto bullet = enemybullet::Create(40, 60, c.look, 1, 0, 0);
        ExplosionList blasts;
        ShrapList shraps;
        GlShrapList sparks;
        // Every kind makes one mini explosion of size 4 at the bullet's spot and adds nothing to
        // sparks. A ball's colour is (1, 1, 1) and every other kind's is (255, 255, 0).
        bullet->makeExplosions(blasts, shraps, sparks);
        ASSERT_EQ(blasts.count(), 1u) << c.look;
        EXPECT_EQ(sparks.count(), 0u) << "no flame burst for a bullet";
        const explosion& e = **blasts.begin();
        EXPECT_EQ(e.mini, 1);
        EXPECT_FLOAT_EQ(e.size, 4);
        EXPECT_FLOAT_EQ(e.x, 40);
        EXPECT_FLOAT_EQ(e.y, 60);
        EXPECT_FLOAT_EQ(e.r, c.r) << c.look;
        EXPECT_FLOAT_EQ(e.g, c.g) << c.look;
        EXPECT_FLOAT_EQ(e.b, c.b) << c.look;
    }
}

TEST(EnemyBulletLook, DrawsOneQuadIntoTheOpenBatchAndOnlyARingDrawsARandomColour) {
    struct Case {
        const char* look;
        bool drawsRandom;
    };
    for (const Case& c : {Case{"", false}, Case{"ball", false}, Case{"fall", false}, Case{"ring", true}}) {
        auto b = enemybullet::Create(40, 60, c.look, 1, 0, 0);
        quadbatch::begin(quadbatch::Blend::Additive, 0);
        quadbatch::resetCounters();
        // Reseeds before drawing. If drawGL uses random numbers, the next draw differs from the
        // first draw of a fresh seed 3.
        platform::seedRnd(3);
        b->drawGL();
        const int next = platform::Rand(0, 1 << 30);
        platform::seedRnd(3);
        const int untouched = platform::Rand(0, 1 << 30);
        const quadbatch::Counters drawn = quadbatch::counters();
        quadbatch::end();
        // Each kind adds one quad to the batch already open, with no texture bind and no new
        // batch. Only the ring uses the generator.
        EXPECT_EQ(drawn.quads, 1u) << c.look;
        EXPECT_EQ(drawn.batches, 0u) << "it opens no batch of its own";
        EXPECT_EQ(drawn.textureBinds, 0u) << "it binds no texture";
        EXPECT_EQ(next != untouched, c.drawsRandom) << c.look;
    }
}

}  // namespace
