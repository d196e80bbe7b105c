// The enemies of stage 9b: the straight bouncers (shuriken and mine), the shuriken generator,
// the circling gunners (straight and orbiter2), the twin orbit boss (boss1) and the harder
// stage-5b boss (boss6b2).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/template_meshes.h"
#include "enemies/boss1.h"
#include "enemies/boss6b.h"
#include "enemies/circling_gunners.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/shuriken_generator.h"
#include "enemies/straight_bouncers.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// Exercises stage 9b's enemies outside a session, with a fixture seeded with 9 that holds the
// template meshes, a movable player ship and the lists filled by Update, addeffects and
// makeExplosions. arrive builds the model and runs skippause as a session's first tick would; tick
// passes a level factor of 3 unless told otherwise; updatesUntilDone counts updates until Update
// returns 1. clear frees every listed enemy and empties the list, and the destructor calls it, so
// enemies spawned during a test are released with it. countOf compares className strings, so
// bullets and spheres are counted without casts.
class Stage9bEnemies : public ::testing::Test {
protected:
    Stage9bEnemies() {
        platform::seedRnd(9);
        ship->canmove = 1;
    }
    ~Stage9bEnemies() override { clear(); }

    template <typename Enemy>
    std::shared_ptr<Enemy> arrive(std::shared_ptr<Enemy> e) {
        e->createEnt();
        e->skippause();
        return e;
    }
    int tick(enemybase& e, float factor = 3) {
        const int r = e.Update(*ship, enemies, factor, rescuables);
        e.addeffects(shraps, glshraps);
        return r;
    }
    std::size_t countOf(const char* name) {
        std::size_t n = 0;
        for (const auto& e : enemies)
            if (std::string(e->className()) == name) ++n;
        return n;
    }
    void clear() {
        for (const auto& e : enemies) e->Free();
        enemies.clear();
    }
    // Updates until e reports done; the update number, or 0 within limit.
    int updatesUntilDone(enemybase& e, int limit) {
        for (int n = 1; n <= limit; ++n)
            if (tick(e) == 1) return n;
        return 0;
    }

    testsupport::TemplateModels templates_{&newshuriken2mesh, &minemesh,     &newgeneratormesh, &neworbitermesh,
                                           &mesh49boss2,      &bosssphere,   &newbigbossmesh,   &newg1mesh};
    // Entity-style y, so the ship sits at arena (800, 600).
    std::shared_ptr<player> ship = player::Create(800, -600);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList glshraps;
    ExplosionList explosions;
};

// ---------------------------------------------------------------------------------------------
// The straight bouncers.

TEST_F(Stage9bEnemies, ABouncerLeavesInItsOwnDirectionAndNoComponentCrawls) {
    // Both a fast and a slow speed are checked.
    for (const float speed : {4.0f, 1.8f}) {
        int differing = 0;
        float lastX = 0;
        for (int i = 0; i < 300; ++i) {
            auto s = shuriken::Create(800, 600, "", speed, 0, 0);
            auto m = mine::Create(800, 600, "grunt5", speed, 0, 4);
            for (const float v : {s->xVel, s->yvel, m->xVel, m->yvel}) {
                // Each velocity component is at least 0.3 in size unless it carries the whole
                // speed, and never exceeds the speed.
                EXPECT_TRUE(std::fabs(v) >= 0.3f || std::fabs(v) == speed) << v;
                EXPECT_LE(std::fabs(v), speed);
            }
            // Across 300 creations more than 290 changes of x velocity show each bouncer draws its
            // own.
            if (s->xVel != lastX) ++differing;
            lastX = s->xVel;
        }
        EXPECT_GT(differing, 290) << "each draws its own velocity";
    }
}

TEST_F(Stage9bEnemies, EachBouncerTurnsOverAtItsOwnBoxAndIsPutBackOnOrInsideTheBound) {
    struct Case {
        bool isMine;
        float x, y, xv, yv;
        float wantX, wantY, wantXv, wantYv;
    };
    // Example: a shuriken at 1179 moving 4 would reach 1183, past 1180, so it is placed on 1180
    // with x velocity flipped; a mine at 1158 reaching 1162 passes its 1160 bound and is placed at
    // 1159.
    const Case cases[] = {
        {false, 1179, 600, 4, 0.5f, 1180, 600.5f, -4, 0.5f},  // passes 1180: back on it
        {false, 419, 600, -4, 0.5f, 417, 600.5f, 4, 0.5f},
        {false, 800, 391 + 4, -0.5f, -4, 799.5f, 393, -0.5f, 4},
        {false, 800, 950, 0.5f, 4, 800.5f, 952, 0.5f, -4},
        {true, 1158, 600, 4, 0.5f, 1159, 600.5f, -4, 0.5f},  // passes 1160: one unit inside
        {true, 412, 600, -4, 0.5f, 411, 600.5f, 4, 0.5f},
        {true, 800, 332, 0.5f, -4, 800.5f, 331, 0.5f, 4},
        {true, 800, 868, 0.5f, 4, 800.5f, 869, 0.5f, -4},
    };
    for (const Case& c : cases) {
        std::shared_ptr<straightbouncer> b;
        if (c.isMine)
            b = arrive(mine::Create(c.x, c.y, "", 4, 0, 0));
        else
            b = arrive(shuriken::Create(c.x, c.y, "", 4, 0, 0));
        // Velocities are set after arrive, so each case picks the direction instead of the random
        // draw.
        b->xVel = c.xv;
        b->yvel = c.yv;
        tick(*b);
        EXPECT_FLOAT_EQ(b->x, c.wantX) << b->className() << " from " << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(b->y, c.wantY) << b->className() << " from " << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(b->xVel, c.wantXv);
        EXPECT_FLOAT_EQ(b->yvel, c.wantYv);
        // The box is 30 wide and centred on x.
        EXPECT_FLOAT_EQ(b->collrect.x, b->x - 15);
        EXPECT_FLOAT_EQ(b->collrect.w, 30);
        EXPECT_FLOAT_EQ(EntityX(b->entity), b->x);
        // The model mirrors the arena position with y negated.
        EXPECT_FLOAT_EQ(EntityY(b->entity), -b->y);
        b->Free();
    }
}

TEST_F(Stage9bEnemies, AShurikenEndsOnIts400thTickAMineNeverAndNeitherIsPushed) {
    auto s = arrive(shuriken::Create(800, 600, "", 4, 0, 0));
    EXPECT_EQ(s->energy, 1);
    EXPECT_EQ(s->value, 10);
    EXPECT_EQ(s->tripleval(), 1);
    EXPECT_EQ(updatesUntilDone(*s, 1000), 400);
    auto m = arrive(mine::Create(800, 600, "", 1.8f, 0, 0));
    EXPECT_EQ(m->energy, 3);
    EXPECT_EQ(m->value, 30);
    // Within 2000 updates a mine never reports done.
    EXPECT_EQ(updatesUntilDone(*m, 2000), 0) << "a mine stays until shot";
    // Two on top of each other are not parted, and a hit does not knock a mine back.
    auto other = arrive(mine::Create(m->x, m->y, "", 1.8f, 0, 0));
    enemies.addLast(other);
    const float x = m->x, y = m->y;
    // A mine on top of another reports no self collision, and nudge returns 0, so neither is
    // moved.
    EXPECT_EQ(m->checkselfcollisions(enemies), 0);
    EXPECT_EQ(m->nudge(), 0);
    EXPECT_FLOAT_EQ(m->x, x);
    EXPECT_FLOAT_EQ(m->y, y);
    m->makeExplosions(explosions, shraps, glshraps);
    ASSERT_EQ(explosions.count(), 1u);
    // The mine's single explosion is placed at its own x.
    EXPECT_FLOAT_EQ(explosions.at(0)->x, m->x);
    s->Free();
    m->Free();
}

// ---------------------------------------------------------------------------------------------
// The shuriken generator.

TEST_F(Stage9bEnemies, AGeneratorReleasesByItsCheckAndTypeAndSpendsItsSupplyOnlyOnReleases) {
    struct Case {
        int checkenemycount, gentype;
        int crowd;  // non-bullet enemies already in the list
        const char* released;  // nullptr: nothing
    };
    // With the check on, release stops once 70 non-bullet enemies are listed, the generator
    // counted; with it off, gentype 2 releases a grunt instead.
    const Case cases[] = {
        {1, 1, 0, "shuriken"},  {1, 2, 0, "shuriken"},  // the type is read only with the check off
        {1, 1, 69, "shuriken"}, {1, 1, 70, nullptr},    // the generator counts itself
        {0, 1, 80, "shuriken"}, {0, 2, 80, "grunt"},    // uncapped
    };
    for (const Case& c : cases) {
        clear();
        auto g = arrive(newGenerator::Create(600, 500, "", 0.6f, 0, 2));
        g->checkenemycount = c.checkenemycount;
        g->gentype = c.gentype;
        enemies.addLast(g);
        // The generator is already one of the crowd, so grunts fill from 1.
        for (int i = 1; i < c.crowd; ++i) enemies.addLast(grunt::Create(0, 0, "grunt1", 0, 0, 0));
        for (int i = 0; i < 5; ++i) enemies.addLast(enemybullet::Create(0, 0, "", 1, 0, 0));  // never counted
        const auto before = enemies.count();
        tick(*g);  // attacktimer 1: not a multiple of 2
        EXPECT_EQ(enemies.count(), before);
        const float fromX = g->x, fromY = g->y;
        // Attacktimer 2, a multiple of firerate 2, is the release tick.
        tick(*g);
        const std::string label = std::to_string(c.checkenemycount) + "/" + std::to_string(c.gentype) + " at " +
                                  std::to_string(c.crowd);
        if (c.released == nullptr) {
            EXPECT_EQ(enemies.count(), before) << label;
            // Life is the supply: 250 at the start, one spent per release.
            EXPECT_EQ(g->life, 250) << label << ": the supply is kept";
        } else {
            ASSERT_EQ(enemies.count(), before + 1) << label;
            EXPECT_STREQ(enemies.last()->className(), c.released) << label;
            EXPECT_FLOAT_EQ(enemies.last()->x, fromX) << label << ": where the generator stood";
            EXPECT_FLOAT_EQ(enemies.last()->y, fromY) << label;
            EXPECT_EQ(g->life, 249) << label;
        }
    }
}

TEST_F(Stage9bEnemies, AGeneratorDriftsToTheShipAndLeavesWhenItsSupplyIsSpent) {
    auto g = arrive(newGenerator::Create(400, 600, "", 0.6f, 0, 1));
    EXPECT_EQ(g->energy, 30);
    EXPECT_EQ(g->value, 1000);
    g->checkenemycount = 0;  // its own shurikens would otherwise stop it at 70
    enemies.addLast(g);
    tick(*g);
    // One step of 0.6 along x towards the ship at (800, 600).
    EXPECT_NEAR(g->x, 400.6f, 1e-3) << "towards the ship at (800, 600)";
    EXPECT_NEAR(g->y, 600, 1e-3);
    EXPECT_FLOAT_EQ(EntityZ(g->entity), 0);
    EXPECT_FLOAT_EQ(g->collrect.w, 20);
    EXPECT_EQ(glshraps.count(), 0u) << "time 61";
    for (int i = 0; i < 3; ++i) tick(*g);
    EXPECT_EQ(glshraps.count(), 27u) << "time 64: nine sets of three sparks";
    int n = 4;
    while (tick(*g) == 0 && n < 1000) ++n;
    // Firerate 1 releases on every update, so the supply of 250 runs out on update 250.
    EXPECT_EQ(n + 1, 250) << "firerate 1: 250 releases, then gone";
    EXPECT_EQ(countOf("shuriken"), 250u);
    auto idle = arrive(newGenerator::Create(400, 600, "", 0.6f, 0, 0));
    EXPECT_EQ(updatesUntilDone(*idle, 600), 0) << "firerate 0 never releases nor leaves";
    EXPECT_EQ(idle->life, 250);
    g->Free();
    idle->Free();
}

// ---------------------------------------------------------------------------------------------
// The circling gunners.

TEST_F(Stage9bEnemies, AStraightPicksItsOwnPointDriftsRightWrapsAndDropsGreenBalls) {
    for (int i = 0; i < 50; ++i) {
        // Made at (100, 2000), it still picks its own point, x 430 to 1170 and y 330 to 450, with
        // its circling point at radius distance.
        auto s = straight::Create(100, 2000, "grunt3", 2, 0, 10);
        EXPECT_GE(s->x, 430);
        EXPECT_LE(s->x, 1170);
        EXPECT_GE(s->y, 330);
        EXPECT_LE(s->y, 450);
        EXPECT_NEAR(std::hypot(s->x2 - s->x, s->y2 - s->y), s->radius, 1e-3);
    }
    auto s = arrive(straight::Create(0, 0, "grunt3", 2, 0, 10));
    s->x = 1178;
    s->speed = 5;
    // Attacktimer 9 becomes 10 on the next tick, which fires at firerate 10.
    s->attacktimer = 9;
    const float row = s->y;
    tick(*s, 2.5f);  // x 1183 passes 1180: back to 430 on the same row; attacktimer 10 fires
    EXPECT_FLOAT_EQ(s->x, 430);
    EXPECT_FLOAT_EQ(s->y, row);
    // The box follows the circling point x2, not the centre.
    EXPECT_FLOAT_EQ(s->collrect.x, s->x2 - 15);
    ASSERT_EQ(enemies.count(), 1u);
    auto ball = std::dynamic_pointer_cast<enemybullet>(enemies.at(0));
    ASSERT_TRUE(ball);
    // The ball goes straight down at 90 degrees, with red and blue 0, which leaves it green.
    EXPECT_FLOAT_EQ(ball->Angle, 90);
    EXPECT_FLOAT_EQ(ball->speed, 2.5f) << "at levelEnemyFactor";
    EXPECT_EQ(ball->rd, 0);
    EXPECT_EQ(ball->bl, 0);
    s->makeExplosions(explosions, shraps, glshraps);
    EXPECT_FLOAT_EQ(explosions.at(0)->x, s->x) << "at the circle's centre";
    s->Free();
}

TEST_F(Stage9bEnemies, AnOrbiter2FiresItsRingOfEightOnceAndNothingWithFirerate0) {
    auto o = arrive(orbiter2::Create(0, 0, "", 0, 0, 0));
    EXPECT_EQ(o->energy, 4);
    for (int n = 0; n < 480; ++n) tick(*o);
    EXPECT_TRUE(enemies.empty()) << "firerate 0: not even the aimed shot";
    EXPECT_GE(std::hypot(o->x - 850, o->y - 650), 9.9f);
    // A hit of 4 uses up its energy 4; dying fires the ring of eight, 45 degrees apart.
    EXPECT_EQ(o->damage(4, shraps, enemies, glshraps), 1);
    ASSERT_EQ(enemies.count(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(enemies.at(i)->Angle, 45.0f * static_cast<float>(i));
    // A second killing hit fires no second ring.
    EXPECT_EQ(o->damage(4, shraps, enemies, glshraps), 1);
    EXPECT_EQ(enemies.count(), 8u) << "once";
    o->Free();
}

// ---------------------------------------------------------------------------------------------
// boss1

TEST_F(Stage9bEnemies, Boss1RingsAt80160240AndTheWrapAndStreamsEveryFourth) {
    auto b = arrive(boss1::Create(1, 500, "grunt8", 0, 270, 20));
    EXPECT_EQ(b->energy, 300);
    EXPECT_EQ(b->value, 100000);
    // The timer is reset so the ring ticks are counted from 0.
    b->attacktimer = 0;
    std::vector<int> rings;
    int streams = 0;
    for (int n = 0; n < 300; ++n) {
        // The list is cleared every tick, so the count is only what that tick fired.
        clear();
        tick(*b);
        // A ring adds at least 36 bullets; the timer reads 80, 160 and 240, then 0 on the wrap.
        if (enemies.count() >= 36) rings.push_back(b->attacktimer);
        // A remainder of 1 after 36 marks one stream bullet: 300 ticks / 4 = 75.
        if (enemies.count() % 36 == 1) ++streams;
        EXPECT_GE(b->x, 450);
        EXPECT_LE(b->x, 1150);
        EXPECT_GE(b->y, 350);
        EXPECT_LE(b->y, 450);
    }
    EXPECT_EQ(rings, (std::vector<int>{80, 160, 240, 0}));
    EXPECT_EQ(streams, 75);
    // After the run the boss is in mode 2 with firerate 40.
    EXPECT_EQ(b->mode, 2);
    EXPECT_FLOAT_EQ(b->firerate, 40);
    EXPECT_EQ(b->nudge(), 0);
    // A first argument of 2.9 gives anglemod 2.
    EXPECT_EQ(boss1::Create(2.9f, 0, "", 0, 90, 20)->anglemod, 2);
    b->Free();
}

TEST_F(Stage9bEnemies, Boss1WithFirerate0StreamsOnlyUntilItsFirstWrap) {
    auto b = arrive(boss1::Create(1, 0, "grunt8", 0, 90, 0));
    b->attacktimer = 200;
    for (int n = 0; n < 99; ++n) tick(*b);
    // Timers 201 to 299: a stream shot on each multiple of 4 from 204 to 296, and firerate 0 fires
    // no ring at 240.
    EXPECT_EQ(enemies.count(), 24u) << "204 .. 296: the stream only, no ring at 240";
    tick(*b);  // the wrap
    // The wrap tick adds 37 at once even with firerate 0.
    EXPECT_EQ(enemies.count(), 24u + 37u);
    b->Free();
}

// ---------------------------------------------------------------------------------------------
// boss6b2

TEST_F(Stage9bEnemies, Boss6b2IsSilentUpToIts120thTickThenFiresFanAndRingTogether) {
    auto b = boss6b2::Create(2, 500, "", 400, 0, 20);
    // ypos is set before arrive, so the first tick already uses it.
    b->ypos = -400;
    arrive(b);
    EXPECT_EQ(b->energy, 2000);
    EXPECT_EQ(b->anglemod, 2);
    b->attacktimer = 0;
    tick(*b);
    // After one tick the boss is on an ellipse about (800, 400) with x radius 250, at 272 degrees.
    EXPECT_NEAR(b->x, 800 + 250 * std::cos(272 * 3.14159265f / 180), 1e-2);
    EXPECT_NEAR(b->y, 400 + 50, 0.1f) << "the arena y, near the ellipse's bottom";
    EXPECT_FLOAT_EQ(EntityY(b->entity), -b->y);
    for (int n = 1; n < 120; ++n) tick(*b);
    EXPECT_EQ(countOf("enemybullet"), 0u);
    // For 120 ticks only spheres come out, 24 of them.
    EXPECT_EQ(countOf("splitsphere"), 24u) << "a sphere every fifth timer value from the start";
    clear();
    tick(*b);  // starttime 121, timer 121: odd
    EXPECT_EQ(enemies.count(), 0u);
    tick(*b);  // 122: the fan
    EXPECT_EQ(countOf("enemybullet"), 3u);
    clear();
    for (int n = 0; n < 18; ++n) tick(*b);  // up to 140: the fan and the ring, and a sphere
    clear();
    // The next tick brings the timer to 140, when fan and ring fire together.
    b->attacktimer = 139;
    tick(*b);
    // Three fan bullets and a ring of 36, ten degrees apart, so the last ring bullet is at 350.
    ASSERT_EQ(countOf("enemybullet"), 39u);
    EXPECT_EQ(std::string(enemies.at(0)->className()), "enemybullet");
    EXPECT_FLOAT_EQ(enemies.at(3)->Angle, 0) << "fan first, then the ring";
    EXPECT_FLOAT_EQ(enemies.at(38)->Angle, 350);
    EXPECT_FLOAT_EQ(enemies.at(38)->speed, 4);
    // 140 is also a sphere tick, so one sphere comes with them.
    EXPECT_EQ(countOf("splitsphere"), 1u);
    b->Free();
}

TEST_F(Stage9bEnemies, Boss6b2NeverFlashesAndLeavesOnIts841stTick) {
    auto b = arrive(boss6b2::Create(2, 0, "", 400, 0, 20));
    b->ypos = -400;
    // A hit of 5 does not kill it.
    EXPECT_EQ(b->damage(5, shraps, enemies, glshraps), 0);
    tick(*b);
    EXPECT_FALSE(b->entity->brush.red == 1.0f && b->entity->brush.green == 0.0f) << "no red flash";
    // One tick above and 840 here make 841 updates.
    EXPECT_EQ(updatesUntilDone(*b, 1000), 840) << "841 updates in all";
    b->makeExplosions(explosions, shraps, glshraps);
    ASSERT_EQ(explosions.count(), 1u);
    EXPECT_FLOAT_EQ(explosions.at(0)->y, b->y);
    b->Free();
}

}  // namespace
