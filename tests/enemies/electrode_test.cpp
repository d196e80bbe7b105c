// The electrode and its sparks, and the orbiting electrode: the electrode's chase and its spray
// of three sparks every second tick; a spark's straight path, its fade (harmful through its
// 26th tick, removed on its 34th), shots passing through it and its one quad; the orbiter's
// circle, its spirals that end without score, and its slow sparks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/electoorbiter.h"
#include "enemies/electrode.h"
#include "engine3d/commands.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/player.h"
#include "session/quad_batch.h"
#include "template_models.h"

namespace {

// The fixed seed makes the spark headings the same on every run. The ship's y is world y (up), so
// -300 sits at arena y 300.
class ElectrodeTest : public ::testing::Test {
protected:
    ElectrodeTest() {
        platform::seedRnd(5);
        ship->x = 400;
        ship->y = -300;
    }
    // Steps one Update with the fixture's lists. A return of 1 means the enemy is finished.
    int tick(enemybase& e) { return e.Update(*ship, enemies, 2, rescuables); }
    // An enemy as the session has it after its first-tick set-up.
    template <typename E>
    std::shared_ptr<E> spawned(std::shared_ptr<E> e) {
        // Does what the session does on the first tick: builds the model, and through skippause
        // sets time to 60.
        e->createEnt();
        e->skippause();
        return e;
    }
    // Collects only the sparks added at or after index from. Entries of any other kind are
    // skipped.
    std::vector<std::shared_ptr<enemybullet2>> sparksFrom(std::size_t from) {
        std::vector<std::shared_ptr<enemybullet2>> found;
        for (std::size_t i = from; i < enemies.count(); ++i)
            if (auto s = std::dynamic_pointer_cast<enemybullet2>(enemies.at(i))) found.push_back(s);
        return found;
    }

    testsupport::TemplateModels templates_{&newelectrodemesh};
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList glshraps;
    ExplosionList explosions;
};

// ---------------------------------------------------------------------------------------------
// The electrode.

TEST_F(ElectrodeTest, AnElectrodeChasesTheShipAndSpraysThreeSparksOverAnyTwoTicksForever) {
    // The electrode's speed is 5 and its firerate is the last argument, 33.
    auto e = spawned(electrode::Create(1000, 600, "", 5, 0, 33));
    EXPECT_FLOAT_EQ(e->energy, 7);
    EXPECT_EQ(e->value, 70);
    EXPECT_FLOAT_EQ(e->firerate, 33);
    ASSERT_NE(e->entity, nullptr);
    std::vector<std::size_t> perTick;
    for (int t = 1; t <= 2000; ++t) {
        const std::size_t before = enemies.count();
        // Adding the ship's y converts its world y to arena y, so this is the arena distance.
        const float wasAway = std::hypot(e->x - ship->x, e->y + ship->y);
        ASSERT_EQ(tick(*e), 0);
        if (t == 1) {
            // On the first tick the gap closes by exactly the speed, 5.
            EXPECT_NEAR(wasAway - std::hypot(e->x - ship->x, e->y + ship->y), 5, 1e-3)
                << "moves from its first tick, straight at the ship";
        }
        perTick.push_back(enemies.count() - before);
        for (const auto& s : sparksFrom(before)) {
            // Each spark starts within 5 of the electrode on both axes. It flies at speed 5 on a
            // whole-degree heading from 0 to 359.
            EXPECT_LE(std::fabs(s->oldx - e->x), 5.0f);
            EXPECT_LE(std::fabs(s->oldy - e->y), 5.0f);
            EXPECT_FLOAT_EQ(s->speed, 5);
            EXPECT_EQ(s->Angle, std::floor(s->Angle)) << "a whole-degree heading";
            EXPECT_GE(s->Angle, 0);
            EXPECT_LE(s->Angle, 359);
        }
        // From tick 1001 the ship sits on the electrode. The spray pattern must stay the same
        // there as well.
        if (t > 1000) {  // sitting on the ship changes nothing
            ship->x = e->x;
            ship->y = -e->y;
        }
    }
    // Every pair of neighbouring ticks adds up to 3 sparks. With tick 1 giving 0, the ticks run 0,
    // 3, 0, 3 and so on, so 1000 spraying ticks give 3000 sparks.
    for (std::size_t i = 0; i + 1 < perTick.size(); ++i)
        ASSERT_EQ(perTick[i] + perTick[i + 1], 3u) << "ticks " << i + 1 << " and " << i + 2;
    EXPECT_EQ(perTick[0], 0u) << "attacktimer 1 is odd";
    EXPECT_EQ(enemies.count(), 3000u);
    EXPECT_FLOAT_EQ(e->collrect.w, 60);
    e->makeExplosions(explosions, shraps, glshraps);
    EXPECT_EQ(explosions.count(), 1u);
}

// ---------------------------------------------------------------------------------------------
// The spark.

TEST_F(ElectrodeTest, ASparkHurtsThroughItsTwentySixthTickAndIsRemovedOnItsThirtyFourth) {
    // Starts at (500, 400) with speed 2 and heading 90, which is straight down the arena.
    auto s = enemybullet2::Create(500, 400, "", 2, 90, 0);
    EXPECT_EQ(s->isbullet, 1);
    EXPECT_EQ(s->canNudge, 0);
    EXPECT_EQ(s->clearable, 1);
    EXPECT_EQ(s->doboundscheck, 0);
    EXPECT_EQ(s->getEntity(), 1) << "never given a model";
    // Each tick adds 2 to y and leaves x fixed. The spark hurts on ticks 1 to 26 and Update
    // reports 1 on tick 34.
    for (int t = 1; t <= 34; ++t) {
        const int done = tick(*s);
        EXPECT_EQ(done, t == 34 ? 1 : 0) << t;
        EXPECT_FLOAT_EQ(s->x, 500) << t;
        EXPECT_NEAR(s->y, 400 + 2.0f * static_cast<float>(t), 1e-3) << t;
        // The ship's box over the spark wherever it is.
        const int hurts = s->checkplayercollisions(rect{s->x - 5, s->y - 5, 10, 10});
        EXPECT_EQ(hurts, t <= 26 ? 1 : 0) << t;
    }
    // A box at the origin, far from the spark, is never hit.
    EXPECT_EQ(s->checkplayercollisions(rect{0, 0, 10, 10}), 0) << "never away from its box";
}

// At speed 0 the spark stays at (300, 200) for its 33 ticks. A shot hits nothing, does not kill it
// and leaves energy at 0. It still ends on tick 34 and gives no bonus.
TEST_F(ElectrodeTest, ShotsPassThroughASparkAndASparkOfSpeedZeroStaysAtItsLaunchPoint) {
    auto s = enemybullet2::Create(300, 200, "", 0, 45, 0);
    for (int t = 1; t < 34; ++t) ASSERT_EQ(tick(*s), 0);
    EXPECT_FLOAT_EQ(s->x, 300);
    EXPECT_FLOAT_EQ(s->y, 200);
    EXPECT_EQ(s->checkcollisions(s->collrect), 0);
    EXPECT_EQ(s->damage(5, shraps, enemies, glshraps), 0);
    EXPECT_FLOAT_EQ(s->energy, 0);
    EXPECT_EQ(tick(*s), 1);
    s->makeExplosions(explosions, shraps, glshraps);
    EXPECT_EQ(explosions.count(), 1u);
    EXPECT_EQ(s->getbonus(), 0);
}

// Outside a batch, drawGL adds no quad. Inside an open additive batch it adds exactly one quad,
// binds no texture and opens no batch.
TEST_F(ElectrodeTest, ASparkDrawsOneQuadIntoTheOpenBatch) {
    auto s = enemybullet2::Create(300, 200, "", 5, 30, 0);
    tick(*s);
    quadbatch::resetCounters();
    s->drawGL();
    EXPECT_EQ(quadbatch::counters().quads, 0u) << "nothing outside a batch";
    quadbatch::begin(quadbatch::Blend::Additive, 0);
    // Zeroes the counters after begin, so only what drawGL adds is counted.
    quadbatch::resetCounters();
    s->drawGL();
    EXPECT_EQ(quadbatch::counters().quads, 1u);
    EXPECT_EQ(quadbatch::counters().textureBinds, 0u) << "the session's batch binds, not the spark";
    EXPECT_EQ(quadbatch::counters().batches, 0u);
    quadbatch::end();
}

// ---------------------------------------------------------------------------------------------
// The orbiting electrode.

TEST_F(ElectrodeTest, AnOrbiterCirclesTheCentreFromItsFirstTickAndSparksEverySecondTick) {
    // Its circle point is (800 + R cos a, 600 + R sin a): angle 90 is straight below the centre.
    auto o = electoorbiter::Create(200, 0, "grunt7", 2.5f, 90, 0);
    // Radius 200 at angle 90 puts the orbiter at (800, 800). attacktimer is a random start from 0
    // to 120.
    EXPECT_FLOAT_EQ(o->x, 800);
    EXPECT_FLOAT_EQ(o->y, 800);
    EXPECT_FLOAT_EQ(o->energy, 3);
    EXPECT_EQ(o->value, 30);
    EXPECT_GE(o->attacktimer, 0);
    EXPECT_LE(o->attacktimer, 120);
    // Set-up happens in place on o; the returned pointer is not needed.
    spawned(o);
    std::vector<int> sparkTicks;
    for (int t = 1; t <= 6; ++t) {
        const std::size_t before = enemies.count();
        ASSERT_EQ(tick(*o), 0);
        // On every tick the orbiter stays 200 from the centre while its angle grows by 2.5. Tick 1
        // gives 92.5 and tick 6 gives 105.
        EXPECT_NEAR(std::hypot(o->x - 800, o->y - 600), 200, 1e-3);
        EXPECT_FLOAT_EQ(o->Angle, 90 + 2.5f * static_cast<float>(t));
        // Sparks from the orbiter are slow, at speed 1, and start at the orbiter's x.
        for (const auto& s : sparksFrom(before)) {
            sparkTicks.push_back(t);
            EXPECT_FLOAT_EQ(s->speed, 1);
            EXPECT_FLOAT_EQ(s->oldx, o->x);
        }
    }
    EXPECT_EQ(sparkTicks, (std::vector<int>{2, 4, 6}));
    // At angle 105 the cosine is negative, so x is about 800 + 200 * (-0.26) = 748.
    EXPECT_LT(o->x, 800) << "a positive turn moves it from below the centre to the left";

    // With speed 0, heading 180 and radius 100, the orbiter stays at (700, 600) after a tick.
    auto still = spawned(electoorbiter::Create(100, 0, "", 0, 180, 0));
    tick(*still);
    EXPECT_FLOAT_EQ(still->x, 700);
    EXPECT_FLOAT_EQ(still->y, 600);
}

TEST_F(ElectrodeTest, SpiralsEndOnTheirLastTickWithoutScore) {
    struct Case {
        float radius;
        bool in;
        int lastTick;
    };
    // An inward spiral from 350 ends on tick 175. An outward spiral from 50 ends on tick 88.
    for (const Case& c : {Case{350, true, 175}, Case{50, false, 88}}) {
        testsupport::HeadlessSession session;
        testsupport::ExtraTemplates model{{&newelectrodemesh}};
        session.tickUntilWave();
        newgame& g = session.game();
        auto o = electoorbiter::Create(c.radius, 0, "grunt7", -2.5f, 180, 0);
        (c.in ? o->movein : o->moveout) = 1;
        g.enemylist.addLast(o);
        const auto score = g.score;
        const auto explosionsBefore = g.explosionlist.count();
        // The session steps it on each tick from the next. The ship waits above the centre,
        // away from the spiral and its sparks.
        const auto waitAway = [&g] { PositionEntity(g.p1->entity, 800, -250, 0); };
        for (int t = 1; t < c.lastTick; ++t) {
            waitAway();
            session.tick(1);
            // Stops this case at the first tick the orbiter leaves early.
            ASSERT_TRUE(g.enemylist.contains(o)) << c.radius << ": tick " << t;
        }
        waitAway();
        session.tick(1);
        // Checks that the ship was never hit, so any change in score or explosions can only come
        // from the orbiter.
        EXPECT_EQ(g.playerdying, 0);
        EXPECT_FALSE(g.enemylist.contains(o)) << c.radius;
        EXPECT_EQ(g.score, score) << c.radius;
        EXPECT_GT(g.explosionlist.count(), explosionsBefore) << c.radius << ": its burst";
    }
}

}  // namespace
