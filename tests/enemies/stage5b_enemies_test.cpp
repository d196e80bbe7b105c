// The enemies of stage 5b: the swooper and the saucer that drop falling beams, the marching
// invader and its bolt, the challenge's regenerating invader, and the boss (boss6b) that
// circles over the corridor's top shedding splitting spheres.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/template_meshes.h"
#include "enemies/boss6b.h"
#include "enemies/enemybullet.h"
#include "enemies/invader5b.h"
#include "enemies/invaders.h"
#include "enemies/swooper_ufo.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"
#include "enemy_lists.h"

namespace {

using testsupport::EnemyLists;

// Every test reseeds with 5 and puts a movable ship at world (800, -600); the destructor frees
// every enemy still listed, so bullets an enemy fired do not outlive the test.
class Stage5bEnemies : public ::testing::Test {
protected:
    Stage5bEnemies()
        : templates_({&newswooperheadmesh, &newswooperwingmesh, &newinvader1mesh, &newinvader2mesh,
                      &newinvader3mesh, &newufomesh, &newbigbossmesh, &bosssphere, &zapmesh}) {
        platform::seedRnd(5);
        ship = player::Create(800, -600);
        ship->canmove = 1;
    }
    ~Stage5bEnemies() override {
        for (const auto& e : l.enemies) e->Free();
    }
    // The session's first tick: the model, then skippause.
    template <typename Enemy>
    std::shared_ptr<Enemy> arrive(std::shared_ptr<Enemy> e) {
        e->createEnt();
        e->skippause();
        return e;
    }
    // Level factor 3 here, against 2 in the stage 5a tests; addeffects runs after each update so
    // sparks collect in l.glshraps.
    int tick(enemybase& e) {
        const int r = e.Update(*ship, l.enemies, 3, l.rescuables);
        e.addeffects(l.shraps, l.glshraps);
        return r;
    }
    std::size_t countOf(const char* name) {
        std::size_t n = 0;
        for (const auto& e : l.enemies)
            if (std::string(e->className()) == name) ++n;
        return n;
    }
    // Ticks until Update returns 1; the number of the update that did, or 0 within the limit.
    int ticksUntilDone(enemybase& e, int limit) {
        // The count covers only this call's updates: after 180 earlier ticks, a swooper that is
        // done on its 260th update reports 80.
        for (int n = 1; n <= limit; ++n)
            if (tick(e) == 1) return n;
        return 0;
    }
    // True when the brush is full red with no green, the hit-flash colour.
    static bool red(TMesh* m) { return m->brush.red == 1.0f && m->brush.green == 0.0f; }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship;
    EnemyLists l;
};

// ---------------------------------------------------------------------------------------------
// Swooper.

TEST_F(Stage5bEnemies, ASwooperLeavesTowardsTheMiddleAndStraightUpFromTheMiddle) {
    struct Case {
        float x, xmod;
    };
    // Created left of the middle (540) it leaves with xmod +2, right of it (1060) with -2, and at
    // the middle (800) with 0.
    for (const Case c : {Case{540, 2}, Case{1060, -2}, Case{800, 0}}) {
        auto s = arrive(swooper::Create(c.x, 100, "grunt12", 2, 90, 40));
        EXPECT_FLOAT_EQ(s->xmod, c.xmod);
        // For 119 updates x is unchanged and y grows; the next 40 move x by 40 x xmod, so 540 ends
        // at 620 and 1060 at 980, while y shrinks.
        for (int i = 0; i < 119; ++i) tick(*s);
        EXPECT_FLOAT_EQ(s->x, c.x) << "no sideways move while arriving";
        EXPECT_GT(s->y, 100) << "it swooped down";
        const float low = s->y;
        for (int i = 0; i < 40; ++i) tick(*s);
        EXPECT_FLOAT_EQ(s->x, c.x + 40 * c.xmod);
        EXPECT_LT(s->y, low) << "it climbs away";
        s->Free();
    }
}

TEST_F(Stage5bEnemies, ASwooperFiresOnlyAfterItsFirst180TicksAndLeavesOnIts260th) {
    struct Case {
        float firerate;
        std::size_t beams;
    };
    // Updates 181..260 with attacktimer multiples of the rate: 200, 240 for 40; all 80 for 1.
    for (const Case c : {Case{40, 2}, Case{1, 80}, Case{0, 0}}) {
        auto s = arrive(swooper::Create(800, 100, "grunt12", 2, 90, c.firerate));
        for (int i = 0; i < 180; ++i) tick(*s);
        EXPECT_EQ(countOf("lasercannonbullet2"), 0u) << "rate " << c.firerate;
        EXPECT_EQ(ticksUntilDone(*s, 100), 80) << "gone on its 260th update";
        EXPECT_EQ(countOf("lasercannonbullet2"), c.beams) << "rate " << c.firerate;
        s->Free();
        // The beams are freed before the next case so countOf starts from zero.
        for (const auto& e : l.enemies) e->Free();
        l.enemies.clear();
    }
}

TEST_F(Stage5bEnemies, AShotDownSwooperFlashesRedThenLeavesThreeBigBlastsBesidesItsExplosion) {
    auto s = arrive(swooper::Create(600, 300, "grunt12", 2, 90, 40));
    tick(*s);
    // 7 damage leaves it alive; the update after the hit shows both wings red, and the one after
    // that clears them.
    EXPECT_EQ(s->damage(7, l.shraps, l.enemies, l.glshraps), 0);
    tick(*s);
    EXPECT_TRUE(red(s->wing1));
    EXPECT_TRUE(red(s->wing2));
    tick(*s);
    EXPECT_FALSE(red(s->wing1));
    // glshraps is cleared so only the kill's sparks are counted: three big blasts at x, x + 30 and
    // x - 30.
    l.glshraps.clear();
    EXPECT_EQ(s->damage(1, l.shraps, l.enemies, l.glshraps), 1);
    ASSERT_EQ(l.glshraps.count(), 3u);
    EXPECT_FLOAT_EQ(l.glshraps.at(0)->x, s->x);
    EXPECT_FLOAT_EQ(l.glshraps.at(1)->x, s->x + 30);
    EXPECT_FLOAT_EQ(l.glshraps.at(2)->x, s->x - 30);
    s->makeExplosions(l.explosions, l.shraps, l.glshraps);
    EXPECT_EQ(l.explosions.count(), 1u);
    s->Free();
    // Free nulls the wing pointers.
    EXPECT_EQ(s->wing1, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Saucer.

TEST_F(Stage5bEnemies, ASaucerFliesAlongItsHeadingAndFiresAtItsRateUntilItsDistanceIsUsed) {
    struct Case {
        float heading, firerate, dx;
        std::size_t beams;
    };
    // Heading 90 moves x by +2.5 a tick and 270 by -2.5, with y unchanged; in the same 200 updates
    // rate 90 gives 2 beams, rate 120 gives 1 and rate 0 fires none.
    for (const Case c : {Case{90, 90, 2.5f, 2}, Case{270, 120, -2.5f, 1}, Case{90, 0, 2.5f, 0}}) {
        auto u = arrive(ufo::Create(700, 300, "", 400, c.heading, c.firerate));
        EXPECT_FLOAT_EQ(u->energy, 20);
        EXPECT_EQ(u->value, 200);
        tick(*u);
        EXPECT_NEAR(u->x, 700 + c.dx, 1e-4);
        EXPECT_NEAR(u->y, 300, 1e-4);
        // One update has already run, so 199 more make the 200th the last.
        EXPECT_EQ(ticksUntilDone(*u, 300), 199) << "a distance of 400 lasts 200 ticks";
        EXPECT_EQ(countOf("lasercannonbullet2"), c.beams) << "heading " << c.heading;
        u->Free();
        for (const auto& e : l.enemies) e->Free();
        l.enemies.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Invader and bolt.

TEST_F(Stage5bEnemies, AnInvaderTakesItsKindFromTheLook) {
    struct Case {
        const char* look;
        int m;
        float energy;
        int attacktimer;
        float fireLo, fireHi;
    };
    // The look picks the kind: grunt12 gives m 0 and 1 energy, grunt1 m 1 with 2 energy and
    // attacktimer starting at 100, grunt2 m 2 with 3 energy and a random rate of 40..90 instead of
    // 200..300.
    for (const Case c : {Case{"grunt12", 0, 1, 0, 200, 300}, Case{"grunt1", 1, 2, 100, 200, 300},
                         Case{"grunt2", 2, 3, 0, 40, 90}}) {
        auto v = invader1::Create(560, 100, c.look, 1, 90, 30);
        EXPECT_EQ(v->m, c.m) << c.look;
        EXPECT_FLOAT_EQ(v->energy, c.energy) << c.look;
        EXPECT_EQ(v->attacktimer, c.attacktimer) << c.look;
        EXPECT_GE(v->firerate, c.fireLo) << c.look;
        EXPECT_LE(v->firerate, c.fireHi) << c.look;
        EXPECT_EQ(v->value, 10);
    }
}

TEST_F(Stage5bEnemies, AnInvaderSinksSwaysAndAGrunt1DropsItsFirstBoltSooner) {
    struct Case {
        const char* look;
        int firstBolt;  // update of the first bolt with the fire rate 250
    };
    for (const Case c : {Case{"grunt12", 250}, Case{"grunt1", 150}}) {
        auto v = arrive(invader1::Create(560, 100, c.look, 1, 90, 30));
        // With the rate fixed at 250, grunt1's first bolt comes 100 updates before grunt12's,
        // matching its attacktimer starting at 100.
        v->firerate = 250;
        int first = 0;
        for (int n = 1; n <= 300 && first == 0; ++n) {
            tick(*v);
            if (countOf("invaderBullet") > 0) first = n;
        }
        EXPECT_EQ(first, c.firstBolt) << c.look;
        // It sinks 0.3 a tick, so at the first bolt y is 100 + 0.3 x 250 = 175 for grunt12 and 145
        // for grunt1.
        EXPECT_NEAR(v->y, 100 + 0.3f * static_cast<float>(first), 0.01) << "0.3 a tick";
        EXPECT_GT(v->x, 560) << "speed 1 sways to the right";
        v->Free();
        for (const auto& e : l.enemies) e->Free();
        l.enemies.clear();
    }
}

TEST_F(Stage5bEnemies, AnInvaderIsDoneOnTheFirstTickBelow750) {
    // 749.8 + 0.3 = 750.1 passes 750 on the first update.
    auto v = arrive(invader1::Create(560, 749.8f, "grunt12", 1, 90, 30));
    EXPECT_EQ(tick(*v), 1);
    v->Free();
}

TEST_F(Stage5bEnemies, ABoltCannotBeShotAndEndsOnlyBelow950) {
    // Each update adds 3 to y; checkcollisions against its own box returns 0, so shots cannot hit
    // it.
    auto b = arrive(invaderBullet::Create(600, 900, "", 0, 0, 0));
    EXPECT_EQ(b->isbullet, 1);
    tick(*b);
    EXPECT_FLOAT_EQ(b->y, 903);
    EXPECT_EQ(b->checkcollisions(b->collrect), 0);
    // 15 more updates would reach only 948, not yet past 950.
    EXPECT_EQ(ticksUntilDone(*b, 100), 16) << "903 + 3 x 16 = 951";
    b->Free();
}

// ---------------------------------------------------------------------------------------------
// The regenerating invader.

TEST_F(Stage5bEnemies, AKilledWhiteInvaderLeavesAHiddenCyanOneThatShowsWithABurstOnIts120thTick) {
    auto white = arrive(invader5b::Create(600, 500, "", 1, 0, 0));
    tick(*white);
    EXPECT_EQ(white->invtime, 121);
    EXPECT_EQ(l.glshraps.count(), 0u) << "a stage-made invader never bursts";
    // The killing hit adds one cyan (colour 1) child whose swing centre oldx, oldy is the parent's
    // death point; white is then freed and the list cleared, but cyan stays alive through its own
    // pointer.
    EXPECT_EQ(white->damage(100, l.shraps, l.enemies, l.glshraps), 1);
    ASSERT_EQ(countOf("invader5b"), 1u);
    auto cyan = std::dynamic_pointer_cast<invader5b>(l.enemies.at(0));
    EXPECT_EQ(cyan->colour, 1);
    EXPECT_FLOAT_EQ(cyan->oldx, white->x) << "its swing centre is where its parent died";
    EXPECT_FLOAT_EQ(cyan->oldy, white->y);
    white->Free();
    l.enemies.clear();

    // The child gets its model only here, as a session's first tick would give it.
    arrive(cyan);
    EXPECT_EQ(cyan->entity->Hidden(), 1);
    // 119 updates keep it hidden and unhurt; the 120th shows it with 40 sparks and a flame ring,
    // and damage counts only after the 121st.
    for (int n = 1; n < 120; ++n) tick(*cyan);
    EXPECT_EQ(cyan->entity->Hidden(), 1);
    EXPECT_EQ(cyan->damage(100, l.shraps, l.enemies, l.glshraps), 0) << "hidden: no damage";
    EXPECT_EQ(l.glshraps.count(), 0u);
    tick(*cyan);
    EXPECT_EQ(cyan->entity->Hidden(), 0) << "shown on its 120th tick";
    EXPECT_EQ(l.glshraps.count(), 41u) << "40 sparks and the flame ring";
    EXPECT_EQ(cyan->damage(100, l.shraps, l.enemies, l.glshraps), 0) << "hurt only from its 121st tick";
    tick(*cyan);
    EXPECT_EQ(cyan->damage(100, l.shraps, l.enemies, l.glshraps), 1);
    ASSERT_EQ(countOf("invader5b"), 1u);
    auto redOne = std::dynamic_pointer_cast<invader5b>(l.enemies.at(0));
    EXPECT_EQ(redOne->colour, 2);
    cyan->Free();
    l.enemies.clear();

    arrive(redOne);
    EXPECT_FLOAT_EQ(redOne->firerate, 450) << "the red one fires twice as often";
    // 121 updates bring it past its hidden delay; clearing the list then removes its bolts, so the
    // count below sees only children.
    for (int n = 0; n < 121; ++n) tick(*redOne);
    l.enemies.clear();
    // A second damage call after death still returns 1 and, like the first, adds no child.
    EXPECT_EQ(redOne->damage(100, l.shraps, l.enemies, l.glshraps), 1);
    EXPECT_EQ(redOne->damage(100, l.shraps, l.enemies, l.glshraps), 1);
    EXPECT_EQ(countOf("invader5b"), 0u) << "the red one ends the line";
    redOne->Free();
}

TEST_F(Stage5bEnemies, ARegeneratingInvaderKeepsItsKindAndSwingsOnItsArc) {
    struct Case {
        const char* look;
        int m;
        float energy;
    };
    // One invader of each kind (no look, grunt1 and grunt2), each with the m and energy its look
    // gives.
    for (const Case c : {Case{"", 0, 1}, Case{"grunt1", 1, 2}, Case{"grunt2", 2, 3}}) {
        auto v = arrive(invader5b::Create(600, 400, c.look, 1, 0, 0));
        EXPECT_EQ(v->m, c.m);
        EXPECT_FLOAT_EQ(v->energy, c.energy);
        if (c.m == 1) {
            EXPECT_EQ(v->attacktimer, 100);
        }
        // Each pass updates twice, 400 updates in all; every position stays within 10 of 600 in x
        // and 5 of 400 in y, an arc around its creation point.
        for (int n = 0; n < 200; ++n) {
            tick(*v);
            ASSERT_LE(std::abs(v->x - 600), 10.001f);
            ASSERT_LE(std::abs(v->y - 400), 5.001f);
            EXPECT_EQ(tick(*v), 0) << "never ends by itself";
        }
        // energy - 1 single hits leave it alive and the last one kills; the child is the last
        // entry in l.enemies and keeps the parent's m with speed 1.
        for (int hit = 1; hit < c.energy; ++hit) EXPECT_EQ(v->damage(1, l.shraps, l.enemies, l.glshraps), 0);
        EXPECT_EQ(v->damage(1, l.shraps, l.enemies, l.glshraps), 1);
        auto child = std::dynamic_pointer_cast<invader5b>(l.enemies.last());
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->m, c.m) << "the child keeps the kind";
        EXPECT_FLOAT_EQ(child->speed, 1);
        v->Free();
        for (const auto& e : l.enemies) e->Free();
        l.enemies.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// The boss.

TEST_F(Stage5bEnemies, TheBossShedsASphereEveryFifthTimerValueAndStaysSilentForItsFirst120Updates) {
    // The boss has anglemod 1 and its boss flag set; with attacktimer reset, 120 updates shed a
    // sphere at each multiple of 5, 120 / 5 = 24, and fire no bullets.
    auto b = arrive(boss6b::Create(1, 0, "", 400, 0, 40));
    EXPECT_EQ(b->anglemod, 1);
    EXPECT_EQ(b->isboss, 1);
    b->attacktimer = 0;  // sheds at 5, 10 ... 120
    for (int n = 0; n < 120; ++n) tick(*b);
    EXPECT_EQ(countOf("splitsphere"), 24u);
    EXPECT_EQ(countOf("enemybullet"), 0u) << "silent for 120 updates";
    // Once past 120, bullets come on timer values that are multiples of 4, so 121 to 123 add none.
    tick(*b);  // update 121, timer 121
    tick(*b);  // 122
    tick(*b);  // 123
    tick(*b);  // 124: a fan of three
    EXPECT_EQ(countOf("enemybullet"), 3u);
    b->Free();
}

TEST_F(Stage5bEnemies, TheBossAimsItsFanAtTheShipAndSwitchesToRingsWhenItsTimerReaches300) {
    auto b = arrive(boss6b::Create(1, 0, "", 400, 0, 40));
    b->attacktimer = 0;
    // 298 updates bring the timer to 298; freeing and clearing the list leaves only what the next
    // ticks add.
    for (int n = 0; n < 298; ++n) tick(*b);
    for (const auto& e : l.enemies) e->Free();
    l.enemies.clear();
    // The ship straight below the boss: the middle ball heads down the arena.
    ship->x = b->x;
    // World y is the negated arena y, so this puts the ship 400 below the boss in the arena.
    ship->y = -(b->y + 400);
    tick(*b);  // timer 299: no volley (299 is not a multiple of 4)
    EXPECT_EQ(countOf("enemybullet"), 0u);
    // On reaching 300 the timer wraps to 0, mode becomes 2 with rate 30, and a ring of 36 bullets
    // fires on that same update.
    tick(*b);  // timer 300 -> 0: mode 2, ring on the switching tick
    EXPECT_EQ(b->mode, 2);
    EXPECT_FLOAT_EQ(b->firerate, 30);
    EXPECT_EQ(countOf("enemybullet"), 36u);
    for (const auto& e : l.enemies) e->Free();
    l.enemies.clear();
    // 300 more updates bring the timer to 300 again and mode back to 1.
    for (int n = 0; n < 300; ++n) tick(*b);
    EXPECT_EQ(b->mode, 1) << "and back every 300";
    ASSERT_GE(countOf("enemybullet"), 3u);
    // The fan fired on the switching tick: the last three bullets.
    ship->x = b->x;
    ship->y = -(b->y + 400);
    for (const auto& e : l.enemies) e->Free();
    l.enemies.clear();
    // 4 updates after clearing give one fan of three, whose first entry is its middle ball.
    for (int n = 0; n < 4; ++n) tick(*b);
    ASSERT_EQ(countOf("enemybullet"), 3u);
    auto middle = std::dynamic_pointer_cast<enemybullet>(l.enemies.at(0));
    ASSERT_NE(middle, nullptr);
    // Adding 720 before fmod lifts any heading down to -720 into 0..360; 90 is down the arena,
    // towards the ship, within 1.5 degrees.
    EXPECT_NEAR(std::fmod(middle->Angle + 720, 360), 90, 1.5) << "down the arena, at the ship";
    b->Free();
}

TEST_F(Stage5bEnemies, TheBossKeepsItsArenaPointAndItsBoxAndBlastsStandThere) {
    auto b = arrive(boss6b::Create(1, 0, "", 400, 0, 40));
    // After one update the boss is near arena (800, 0); after 180 updates in all it is at the top
    // of its ellipse, y -100.
    tick(*b);
    EXPECT_NEAR(b->x, 800, 3) << "next to its marker at arena (800, 0)";
    EXPECT_NEAR(b->y, 0, 1);
    EXPECT_FLOAT_EQ(EntityY(b->entity), -b->y) << "the model stands at world (x, -y)";
    for (int n = 0; n < 179; ++n) tick(*b);
    EXPECT_NEAR(b->x, 800, 1) << "half a lap later: the top of the ellipse";
    EXPECT_NEAR(b->y, -100, 1) << "arena y above the corridor's top";
    // The box's corner sits 40 left of and 40 above the boss's arena point.
    EXPECT_FLOAT_EQ(b->collrect.x, b->x - 40);
    EXPECT_FLOAT_EQ(b->collrect.y, b->y - 40);
    // 999 damage leaves it alive; the next update shows the body red, the one after clears it, and
    // one more point kills it.
    EXPECT_EQ(b->damage(999, l.shraps, l.enemies, l.glshraps), 0);
    tick(*b);
    EXPECT_TRUE(red(b->entity)) << "red for the update after a hit";
    tick(*b);
    EXPECT_FALSE(red(b->entity));
    EXPECT_EQ(b->damage(1, l.shraps, l.enemies, l.glshraps), 1) << "exactly 0 kills";
    l.glshraps.clear();
    // With glshraps cleared, the death makes one explosion at the boss's arena y and one spark at
    // y -50.
    b->makeExplosions(l.explosions, l.shraps, l.glshraps);
    ASSERT_EQ(l.explosions.count(), 1u);
    EXPECT_FLOAT_EQ(l.explosions.at(0)->y, b->y);
    ASSERT_EQ(l.glshraps.count(), 1u);
    EXPECT_FLOAT_EQ(l.glshraps.at(0)->y, -50);
    b->Free();
}

TEST_F(Stage5bEnemies, TheBossLeavesOnIts841stUpdate) {
    auto b = arrive(boss6b::Create(1, 0, "", 400, 0, 40));
    // Counting from its first update, Update first returns 1 on the 841st.
    EXPECT_EQ(ticksUntilDone(*b, 1000), 841);
    b->Free();
}

}  // namespace
