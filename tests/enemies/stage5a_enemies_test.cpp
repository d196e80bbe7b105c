// The enemies of stage 5a: the beam emitter (invincibleenemy), a drifting sphere whose column
// kills and which nothing destroys; the boss (boss6a), a fixed machine streaming rockets that
// keeps its arena point like every enemy; the challenge's pulsing spike bomb (challenge5abomb),
// with its rings.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/boss6a.h"
#include "enemies/challenge5abomb.h"
#include "enemies/enemybullet.h"
#include "enemies/invincibleenemy.h"
#include "enemies/spinner2.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/effects/glshrap.h"
#include "session/kill_award.h"
#include "session/newgame.h"
#include "session/player.h"
#include "template_models.h"
#include "test_enemy.h"
#include "enemy_lists.h"

namespace {

using testsupport::EnemyLists;

// Each test starts from a generator reseeded with 11 and a ship at world (0, -600) whose canmove
// is set, since the emitter drifts only while it is; the boss, spike and grunt meshes are
// registered so createEnt can copy them.
class Stage5aEnemies : public ::testing::Test {
protected:
    Stage5aEnemies()
        : templates_({&boss6abodymesh, &boss6acannonmesh, &boss6atopmesh, &mesh15bspikey, &newgrunt9mesh}) {
        platform::seedRnd(11);
        ship = player::Create(0, -600);
        ship->canmove = 1;
    }
    // The session's first tick: the model, then skippause.
    template <typename Enemy>
    std::shared_ptr<Enemy> arrive(std::shared_ptr<Enemy> e) {
        e->createEnt();
        e->skippause();
        return e;
    }
    // Calls Update with level factor 2 and then addeffects, so sparks an enemy leaves each tick
    // land in l.glshraps, where the spark tests count them.
    int tick(enemybase& e) {
        const int r = e.Update(*ship, l.enemies, 2, l.rescuables);
        e.addeffects(l.shraps, l.glshraps);
        return r;
    }
    // Counts entries of l.enemies whose className matches name exactly.
    std::size_t countOf(const char* name) {
        std::size_t n = 0;
        for (const auto& e : l.enemies)
            if (std::string(e->className()) == name) ++n;
        return n;
    }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship;
    EnemyLists l;
};

// ---------------------------------------------------------------------------------------------
// The emitter.

TEST_F(Stage5aEnemies, AnEmitterIsIndestructibleAndSurvivesEveryClearing) {
    // Besides the invincibility flags it is marked as a bullet and not clearable; a million damage
    // returns 0 and leaves energy at 10000.
    auto e = arrive(invincibleenemy::Create(150, 370, "", 0, 0, 0));
    EXPECT_EQ(e->isinv, 1);
    EXPECT_EQ(e->bulletinv, 1);
    EXPECT_EQ(e->isbullet, 1);
    EXPECT_EQ(e->clearable, 0);
    tick(*e);
    // A 10 x 10 box centred on the model, with arena y taken as the model's world y negated.
    const rect sphere{EntityX(e->entity) - 5, -EntityY(e->entity) - 5, 10, 10};
    EXPECT_EQ(e->checkcollisions(sphere), 0) << "shots pass through";
    EXPECT_EQ(e->damage(1000000, l.shraps, l.enemies, l.glshraps), 0);
    EXPECT_FLOAT_EQ(e->energy, 10000);
}

TEST_F(Stage5aEnemies, AnEmitterDriftsRightAndTowardsTheMiddleOnlyWhileTheShipCanMoveAndNotWhenStopped) {
    struct Case {
        float y;
        float dy;  // arena y per tick
    };
    // The sphere at y 345 gains 0.02 a tick and the one at 856 loses 0.02, both towards the
    // middle: after 100 drifting ticks that is 347 and 854, while x gains 0.5 a tick, -251 + 50 =
    // -201.
    for (const Case& c : {Case{345, 0.02f}, Case{856, -0.02f}}) {
        auto e = arrive(invincibleenemy::Create(-251, c.y, "", 0, 0, 0));
        tick(*e);  // time was 60: no move yet
        EXPECT_FLOAT_EQ(EntityX(e->entity), -251);
        for (int i = 0; i < 100; ++i) tick(*e);
        EXPECT_NEAR(EntityX(e->entity), -251 + 50, 0.01);
        EXPECT_NEAR(-EntityY(e->entity), c.y + 100 * c.dy, 0.01);
        EXPECT_FLOAT_EQ(EntityX(e->e), EntityX(e->entity)) << "the halo follows";
        // Only the model and its halo move; the enemy's own x stays at its creation point.
        EXPECT_FLOAT_EQ(e->x, -251) << "x stays the creation point";
        // With canmove 0, and then with Stop set, one more tick leaves the model at -201.
        ship->canmove = 0;
        tick(*e);
        EXPECT_NEAR(EntityX(e->entity), -201, 0.01) << "the ship cannot move: no drift";
        ship->canmove = 1;
        e->Stop = 1;
        tick(*e);
        EXPECT_NEAR(EntityX(e->entity), -201, 0.01) << "stopped";
        e->Free();
    }
}

TEST_F(Stage5aEnemies, TheColumnBelowTheSphereKillsWhereNoBeamIsDrawnYet) {
    auto e = arrive(invincibleenemy::Create(150, 370, "", 0, 0, 0));
    ship->x = 0;  // the emitter stands right of the ship
    // After one tick the column is 10 wide and 600 tall, starting 50 above the sphere: arena x
    // 140..150 and y 320..920.
    tick(*e);
    EXPECT_FLOAT_EQ(e->collrect.x, 140);
    EXPECT_FLOAT_EQ(e->collrect.y, 320);
    EXPECT_FLOAT_EQ(e->collrect.w, 10);
    EXPECT_FLOAT_EQ(e->collrect.h, 600);
    // (142, 700) lies inside 140..150 and 320..920; (100, 700) is left of the column.
    EXPECT_EQ(e->checkplayercollisions(rect{142, 700, 4, 4}), 1) << "300 below the sphere";
    EXPECT_EQ(e->checkplayercollisions(rect{100, 700, 4, 4}), 0);
    EXPECT_TRUE(l.glshraps.empty()) << "no beam spark in its first ticks";
    // The column's x depends on which side the ship is on: sphere x - 10 with the ship to the
    // left, sphere x - 30 with it to the right.
    ship->x = 400;  // now the ship is right of it: the column stands 30 left of the sphere
    const float sphereX = EntityX(e->entity);
    tick(*e);
    EXPECT_FLOAT_EQ(e->collrect.x, sphereX - 30);
}

TEST_F(Stage5aEnemies, TheBeamSparksLeaveEverySixthTickFromTime606TowardsTheMiddle) {
    struct Case {
        float y;
        float heading;
    };
    // The emitter above the middle (y 345) sends its sparks at heading 270 and the one below (y
    // 856) at heading 90; glshraps is cleared per case so first() is this case's spark.
    for (const Case& c : {Case{345, 270}, Case{856, 90}}) {
        l.glshraps.clear();
        auto e = arrive(invincibleenemy::Create(-251, c.y, "", 0, 0, 0));
        std::vector<int> sparkTimes;
        for (int i = 0; i < 560; ++i) {
            const auto before = l.glshraps.count();
            tick(*e);
            // Recording e->time rather than the loop count ties the check to the emitter's own
            // clock: the first spark at 606, then one every 6 time units.
            if (l.glshraps.count() != before) sparkTimes.push_back(e->time);
        }
        ASSERT_GE(sparkTimes.size(), 2u);
        EXPECT_EQ(sparkTimes[0], 606);
        EXPECT_EQ(sparkTimes[1], 612);
        const glshrap& spark = *l.glshraps.first();
        EXPECT_FLOAT_EQ(spark.Angle, c.heading);
        EXPECT_FLOAT_EQ(spark.speed, 5);
        EXPECT_EQ(spark.boundscheck5a, 1);
        EXPECT_EQ(spark.constantspeed, 1);
        EXPECT_EQ(spark.constantalpha, 1);
        EXPECT_FLOAT_EQ(spark.texwidth, 0.1f);
        // The beam goes on when the ship cannot move (dying) and when the sphere is stopped.
        ship->canmove = 0;
        e->Stop = 1;
        const auto before = l.glshraps.count();
        // 12 more ticks at one spark per 6 give exactly 2, showing that neither canmove 0 nor Stop
        // halts the beam.
        for (int i = 0; i < 12; ++i) tick(*e);
        EXPECT_EQ(l.glshraps.count(), before + 2);
        ship->canmove = 1;
        e->Free();
    }
}

// ---------------------------------------------------------------------------------------------
// The boss.

TEST_F(Stage5aEnemies, TheBossKeepsItsArenaPointAndStandsAtWorld1700Minus600WhateverItWasGiven) {
    // The creation point (123, 456) is ignored: the boss is placed at arena (1700, 600), which is
    // world (1700, -600).
    auto b = arrive(boss6a::Create(123, 456, "", 0, 0, 0));
    EXPECT_FLOAT_EQ(b->x, 1700);
    EXPECT_FLOAT_EQ(b->y, 600) << "arena y, so kill texts and blasts land on the boss";
    EXPECT_EQ(b->isboss, 1);
    EXPECT_FLOAT_EQ(b->energy, 300);
    EXPECT_EQ(b->value, 10000);
    EXPECT_EQ(b->canNudge, 0);
    // Before the first tick the cannon and top sit at z -130 and -150; after it all three parts
    // stand at the boss's world point and the cannon is at z -30.
    EXPECT_FLOAT_EQ(EntityZ(b->e), -130);
    EXPECT_FLOAT_EQ(EntityZ(b->ent3), -150);
    tick(*b);
    for (TMesh* part : {b->entity, b->e, b->ent3}) {
        EXPECT_FLOAT_EQ(EntityX(part), 1700);
        EXPECT_FLOAT_EQ(EntityY(part), -600);
    }
    EXPECT_FLOAT_EQ(EntityZ(b->e), -30);
    EXPECT_FLOAT_EQ(b->collrect.x, 1680);
    EXPECT_FLOAT_EQ(b->collrect.y, 580);
    EXPECT_FLOAT_EQ(b->collrect.w, 40);
    EXPECT_FLOAT_EQ(b->collrect.h, 40);
    // The spark added by addeffects during the tick is in world units (y -600, z 80), unlike the
    // death blast checked later, which is in arena units.
    const glshrap& spark = *l.glshraps.last();
    EXPECT_FLOAT_EQ(spark.x, 1700);
    EXPECT_FLOAT_EQ(spark.y, -600);
    EXPECT_FLOAT_EQ(spark.z, 80);
    // Free clears the part pointers, so the second call runs with them null.
    b->Free();
    EXPECT_EQ(b->ent3, nullptr);
    b->Free();
}

TEST_F(Stage5aEnemies, TheBossLaunches93RocketsOnTicks4_12_20AndEndsOnIts741stTick) {
    auto b = arrive(boss6a::Create(0, 0, "", 0, 0, 0));
    std::vector<int> rocketTicks;
    int lastTick = 0;
    // Ticks are numbered from 1 and recorded whenever l.enemies grows; the loop stops on the
    // update that returns 1.
    for (int n = 1; n <= 1000; ++n) {
        const auto before = l.enemies.count();
        const int done = tick(*b);
        if (l.enemies.count() != before) rocketTicks.push_back(n);
        if (done == 1) {
            lastTick = n;
            break;
        }
    }
    // Rockets every 8 ticks from tick 4 put the 93rd at 4 + 8 x 92 = 740, and the boss is done on
    // the next update, 741.
    EXPECT_EQ(lastTick, 741);
    ASSERT_EQ(rocketTicks.size(), 93u);
    EXPECT_EQ(rocketTicks[0], 4);
    EXPECT_EQ(rocketTicks[1], 12);
    EXPECT_EQ(rocketTicks[2], 20);
    // Each rocket is a spinner2 created at the boss's arena point.
    for (const auto& e : l.enemies) {
        auto* rocket = dynamic_cast<spinner2*>(e.get());
        ASSERT_NE(rocket, nullptr);
        EXPECT_FLOAT_EQ(rocket->x, 1700);
        EXPECT_FLOAT_EQ(rocket->y, 600);
    }
    b->Free();
}

TEST_F(Stage5aEnemies, TheBossBodyFlashesRedForOneTickPerHitAndDiesAt300) {
    auto b = arrive(boss6a::Create(0, 0, "", 0, 0, 0));
    // The hit flash is judged by the brush's colour: full red with no green.
    auto red = [](TMesh* m) { return m->brush.red == 1.0f && m->brush.green == 0.0f; };
    // 4 damage leaves it alive; on the next tick only the body turns red, and one tick later it is
    // back to normal.
    EXPECT_EQ(b->damage(4, l.shraps, l.enemies, l.glshraps), 0);
    tick(*b);
    EXPECT_TRUE(red(b->entity));
    EXPECT_FALSE(red(b->e));
    EXPECT_FALSE(red(b->ent3));
    tick(*b);
    EXPECT_FALSE(red(b->entity));
    // 4 + 295 = 299 still leaves it alive; the next point makes 300 and kills it.
    EXPECT_EQ(b->damage(295, l.shraps, l.enemies, l.glshraps), 0);
    EXPECT_EQ(b->damage(1, l.shraps, l.enemies, l.glshraps), 1);
    b->makeExplosions(l.explosions, l.shraps, l.glshraps);
    EXPECT_EQ(l.explosions.count(), 1u);
    EXPECT_FLOAT_EQ(l.glshraps.last()->x, 1700) << "the boss blast, in arena units";
    EXPECT_FLOAT_EQ(l.glshraps.last()->y, 600);
    b->Free();
}

// In a session: a kill books the boss's text where the boss stands on screen.
TEST(Stage5aBossSession, TheKillTextLandsOnTheBossInTheArena) {
    // The session ticks until a wave runs before the boss is added; one more tick lets the boss
    // take its place before any kill is awarded.
    testsupport::HeadlessSession s(5, 0);
    testsupport::ExtraTemplates parts({&boss6abodymesh, &boss6acannonmesh, &boss6atopmesh});
    s.tickUntilWave();
    newgame& g = s.game();
    auto b = boss6a::Create(0, 0, "", 0, 0, 0);
    g.enemylist.addLast(b);
    s.tick();
    // The text of an enemy at the boss's arena point lands where the boss's does.
    auto textAfterKilling = [&g](enemybase& enemy) {
        g.textlist.clear();
        awardKill(g, enemy, KillPath::Shot);
        EXPECT_EQ(g.textlist.count(), 1u);
        return std::array<float, 2>{g.textlist.last()->x, g.textlist.last()->y};
    };
    auto atBoss = testsupport::TestEnemy::Create(1700, 600);
    auto offScreen = testsupport::TestEnemy::Create(1700, -600);
    const auto bossText = textAfterKilling(*b);
    // A test enemy at arena (1700, 600) gets the same text point as the boss and one at (1700,
    // -600) a different one, so the boss's kill text follows its arena point.
    EXPECT_EQ(bossText, textAfterKilling(*atBoss));
    EXPECT_NE(bossText, textAfterKilling(*offScreen));
}

// ---------------------------------------------------------------------------------------------
// The bomb.

TEST_F(Stage5aEnemies, TheBombsStepPulsesBetween0AndItsSpeedEvery60Ticks) {
    auto b = arrive(challenge5abomb::Create(800, 600, "grunt3", 2.5f, 270, 0));
    float least = 10, most = -1;
    for (int i = 0; i < 60; ++i) {
        // orbit is read before the tick because the radius set during that tick follows the orbit
        // it started with: 1.25 + 1.25 sin(orbit) runs from 0 to 2.5.
        const auto orbit = static_cast<float>(b->orbit);
        tick(*b);
        EXPECT_NEAR(b->radius, 1.25f + 1.25f * std::sin(orbit * static_cast<float>(M_PI) / 180), 1e-4);
        least = std::min(least, b->radius);
        most = std::max(most, b->radius);
    }
    // Across 60 ticks the radius reaches both ends of its range, so one whole pulse fits in 60
    // ticks.
    EXPECT_NEAR(least, 0, 0.01);
    EXPECT_NEAR(most, 2.5f, 0.01);
    EXPECT_FLOAT_EQ(EntityZ(b->entity), 0) << "kept in the arena plane";
    EXPECT_FLOAT_EQ(b->x, EntityX(b->entity));
    EXPECT_FLOAT_EQ(b->y, -EntityY(b->entity));
    b->Free();
}

TEST_F(Stage5aEnemies, TheBombClosesOnTheShip) {
    // The ship's world y -600 is the bomb's arena row 600, so the approach is along x only.
    ship->x = 400;
    ship->y = -600;
    auto b = arrive(challenge5abomb::Create(800, 600, "grunt3", 2.5f, 270, 0));
    for (int i = 0; i < 60; ++i) tick(*b);
    EXPECT_NEAR(b->x, 800 - 75, 2) << "60 ticks average 1.25 a tick towards the ship";
    EXPECT_NEAR(b->y, 600, 2);
    b->Free();
}

TEST_F(Stage5aEnemies, TheBombFiresTwentyRingsFromItsSixtySixthTickAndBurstsOnIts180th) {
    auto b = arrive(challenge5abomb::Create(800, 600, "grunt3", 2.5f, 270, 0));
    std::vector<int> ringTicks;
    int end = 0;
    // Each tick that adds bullets must add exactly 8, one ring; end holds the number of the update
    // that returned 1.
    for (int n = 1; n <= 300 && end == 0; ++n) {
        const auto before = l.enemies.count();
        if (tick(*b) == 1) end = n;
        if (l.enemies.count() != before) {
            ringTicks.push_back(n);
            ASSERT_EQ(l.enemies.count() - before, 8u);
        }
    }
    EXPECT_EQ(end, 180);
    // Rings every 6 ticks from 66 to 180 give (180 - 66) / 6 + 1 = 20.
    ASSERT_EQ(ringTicks.size(), 20u);
    EXPECT_EQ(ringTicks.front(), 66);
    EXPECT_EQ(ringTicks.back(), 180);
    // l.enemies starts empty, so its first 8 entries are the first ring: headings 0, 45, ..., 315
    // at speed 3.
    for (std::size_t i = 0; i < 8; ++i) {
        auto bullet = std::dynamic_pointer_cast<enemybullet>(l.enemies.at(i));
        ASSERT_TRUE(bullet);
        EXPECT_FLOAT_EQ(bullet->Angle, 45.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(bullet->speed, 3);
    }
    b->Free();
}

TEST_F(Stage5aEnemies, ABombKilledOnAFiringTickGivesTwoRingsAndASecondKillNone) {
    auto b = arrive(challenge5abomb::Create(800, 600, "grunt3", 2.5f, 270, 0));
    // After 65 ticks the next update is the first ring tick.
    for (int n = 1; n < 66; ++n) tick(*b);
    const auto before = l.enemies.count();
    tick(*b);  // the 66th: its first scheduled ring
    // Energy is 6, so 5 leaves it alive and the 6th point kills it, adding a death ring to the
    // scheduled one: 8 + 8 = 16.
    EXPECT_EQ(b->damage(5, l.shraps, l.enemies, l.glshraps), 0);
    EXPECT_EQ(b->damage(1, l.shraps, l.enemies, l.glshraps), 1);
    EXPECT_EQ(l.enemies.count() - before, 16u) << "the scheduled ring, then the death ring";
    // Damaging it again after death still returns 1 but adds no third ring.
    EXPECT_EQ(b->damage(1, l.shraps, l.enemies, l.glshraps), 1);
    EXPECT_EQ(l.enemies.count() - before, 16u) << "one death ring only";
    b->Free();
}

TEST_F(Stage5aEnemies, TheBombsModelIsAColliderOfType1SoItSlidesAlongTheBorder) {
    auto b = arrive(challenge5abomb::Create(800, 600, "grunt3", 2.5f, 270, 0));
    // Entity type 1 is the collider type the test name ties to sliding along the border.
    EXPECT_EQ(GetEntityType(b->entity), 1);
    EXPECT_EQ(b->energy, 6);
    EXPECT_EQ(b->value, 60);
    b->Free();
}

}  // namespace
