// The laser beams and the laser cannon: how long the beams grow, how long they live, where their
// hit boxes reach, that shots pass through them; the cannon's drift, bob, firing beat and its
// one-tick hit flash.
#include "enemies/laser_beams.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/lasercannon.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// Every test here shares this fixture. It loads the cannon's template mesh and gives metaltex2tex
// a 4x4 texture, which the cannon's model brush is later compared against. It seeds the random
// generator with 5, so the random sparks and draws come out the same on every run.
class LaserTest : public ::testing::Test {
protected:
    LaserTest() : templates_({&newlasercannonmesh}) {
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(5);
    }
    // Resetting the shared metaltex2tex handle here keeps this fixture's texture from lasting into
    // the next test.
    ~LaserTest() override { metaltex2tex.reset(); }

    // An enemy as the session gets it on its first tick: with its model, time 60.
    template <class E>
    std::shared_ptr<E> spawn(std::shared_ptr<E> made) {
        made->createEnt();
        made->skippause();
        return made;
    }
    // Update gets the fixture's ship, enemy list and rescuables with 2 as its third argument. The
    // tests read a return of 1 as the enemy ending and 0 as it living on.
    int tick(enemybase& e) { return e.Update(*ship, enemies, 2, rescuables); }
    // Ticks until Update reports 1 (at most limit); the number of ticks taken.
    int ticksToEnd(enemybase& e, int limit = 5000) {
        for (int t = 1; t <= limit; ++t)
            if (tick(e) == 1) return t;
        return -1;
    }

    // These are the template models listed in the constructor, kept for the fixture's lifetime.
    testsupport::TemplateModels templates_;
    // The ship every Update is given. Only the cannon tests read it, through the beams they fire.
    std::shared_ptr<player> ship = player::Create(0, 0);
    // Beams a cannon fires land here, so a rise in its count after a tick marks a shot.
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
};

// Each beam is ticked through its life: its length must rise on every growth tick, then hold while
// the tail keeps pace, and the last tick returns 1.
TEST_F(LaserTest, BeamsGrowToTheirLengthAndEndAtTheirDistance) {
    struct Case {
        const char* name;
        std::shared_ptr<enemybase> beam;
        int growTicks;     // ticks the beam grows before its tail keeps pace
        float fullLength;  // then its length
        int life;          // the tick on which Update gives 1
    };
    // The wide beam is made before the table because its btype can only be set after Create.
    auto wide = lasercannonbullet::Create(1320, 300, "", 0, 0, 0);
    wide->btype = 0;
    // The thin and wide beams both grow to 228 over 57 ticks, an average of 4 a tick. The falling
    // beam grows to 294 over 42 ticks, 7 a tick, which the falling-box test below checks tick by
    // tick.
    const std::vector<Case> cases = {
        {"thin", lasercannonbullet::Create(1320, 300, "", 0, 0, 0), 57, 228, 215},
        {"wide", wide, 57, 228, 215},
        {"falling", lasercannonbullet2::Create(500, 100, "", 0, 0, 0), 42, 294, 172},
    };
    for (const Case& c : cases) {
        spawn(c.beam);
        // The beam's length: head to tail along its run.
        auto length = [&c] {
            // The sweeping beam's tail x2 lies right of its head x, while the falling beam's head
            // y lies below its tail y2. Both branches return a float, so the lambda has one return
            // type.
            if (auto h = std::dynamic_pointer_cast<lasercannonbullet>(c.beam)) return h->x2 - h->x;
            auto v = std::dynamic_pointer_cast<lasercannonbullet2>(c.beam);
            return v->y - v->y2;
        };
        // Starting from 0 means the first tick must already give a positive length.
        float previous = 0;
        int t = 1;
        // t carries on from this loop into the next one. The steady loop therefore covers ticks
        // growTicks+1 to life-1, and the final tick below is tick life itself.
        for (; t <= c.growTicks; ++t) {
            ASSERT_EQ(tick(*c.beam), 0) << c.name;
            EXPECT_GT(length(), previous) << c.name << " grows on tick " << t;
            previous = length();
        }
        EXPECT_FLOAT_EQ(length(), c.fullLength) << c.name;
        for (; t < c.life; ++t) {
            ASSERT_EQ(tick(*c.beam), 0) << c.name << " tick " << t;
            EXPECT_FLOAT_EQ(length(), c.fullLength) << c.name << " keeps its length on tick " << t;
        }
        EXPECT_EQ(tick(*c.beam), 1) << c.name << " ends on tick " << c.life;
        c.beam->Free();
    }
}

// The box must match the beam on every live tick. It starts at the head, spans head to tail and is
// centred on y = 300, so btype 0 with height 40 gives collrect.y = 280.
TEST_F(LaserTest, TheSweepingBeamsBoxReachesFromHeadToTail) {
    struct Case {
        int btype;
        float height;
    };
    for (const Case c : {Case{1, 4}, Case{0, 40}}) {
        auto beam = spawn(lasercannonbullet::Create(1320, 300, "", 0, 0, 0));
        beam->btype = c.btype;
        int t = 0;
        while (tick(*beam) == 0) {
            ++t;
            EXPECT_FLOAT_EQ(beam->collrect.x, beam->x);
            EXPECT_FLOAT_EQ(beam->collrect.w, beam->x2 - beam->x);
            EXPECT_FLOAT_EQ(beam->collrect.h, c.height);
            EXPECT_FLOAT_EQ(beam->collrect.y + c.height / 2, 300);
        }
        // t counts only the ticks that returned 0. The tick that returned 1 is t+1, the same 215
        // as the life in the table above.
        EXPECT_EQ(t + 1, 215);
        // The head goes from 1320 to -185, 1505 units in 215 ticks, an average of 7 a tick.
        EXPECT_FLOAT_EQ(beam->x, 1320 - 1505) << "the head has run 1505 units left";
        EXPECT_FLOAT_EQ(EntityX(beam->entity, 1), beam->x) << "the markers follow the ends";
        EXPECT_FLOAT_EQ(EntityX(beam->e, 1), beam->x2);
        beam->Free();
    }
}

// The box is 6 wide and centred on x = 500, from 497 to 503, and starts at the tail y2. Its height
// is 7 per tick up to 294, reached on tick 42. On tick 43 y2 moves to 107 and then gains 7 a tick,
// e.g. 156 on tick 50.
TEST_F(LaserTest, TheFallingBeamsBoxGrowsBySevenAndItsTailStartsOnTheFortyThirdTick) {
    auto beam = spawn(lasercannonbullet2::Create(500, 100, "", 0, 0, 0));
    for (int t = 1; t <= 50; ++t) {
        tick(*beam);
        EXPECT_FLOAT_EQ(beam->collrect.x, 497);
        EXPECT_FLOAT_EQ(beam->collrect.w, 6);
        EXPECT_FLOAT_EQ(beam->collrect.y, beam->y2);
        EXPECT_FLOAT_EQ(beam->collrect.h, std::min(7.0f * static_cast<float>(t), 294.0f)) << "tick " << t;
        EXPECT_FLOAT_EQ(beam->y2, t < 43 ? 100 : 100 + 7.0f * static_cast<float>(t - 42)) << "tick " << t;
    }
    beam->Free();
}

// Both beam kinds are checked after one tick.
TEST_F(LaserTest, BeamsAreBulletsThatShotsPassThroughAndNothingDamages) {
    std::vector<std::shared_ptr<enemybase>> beams = {lasercannonbullet::Create(300, 300, "", 0, 0, 0),
                                                     lasercannonbullet2::Create(300, 300, "", 0, 0, 0)};
    for (auto& beam : beams) {
        spawn(beam);
        tick(*beam);
        EXPECT_EQ(beam->isbullet, 1) << beam->className();
        EXPECT_EQ(beam->bulletinv, 1);
        EXPECT_EQ(beam->canNudge, 0);
        EXPECT_EQ(beam->value, 10);
        EXPECT_EQ(beam->checkcollisions(beam->collrect), 0) << "a shot on the beam passes through";
        // A 100-point hit still returns 0, which the tests read as no kill, and energy stays at 0
        // afterwards.
        EXPECT_EQ(beam->damage(100, shraps, enemies, sparks), 0);
        EXPECT_FLOAT_EQ(beam->energy, 0);
        EXPECT_EQ(beam->entity->Hidden(), 1) << "the end markers are never seen";
        EXPECT_EQ(beam->e->Hidden(), 1);
        beam->Free();
        // Free clears the model handle, so the beam must not be read through entity afterwards.
        EXPECT_EQ(beam->entity, nullptr);
    }
}

// The thin beam makes one spark on the fourth tick, at scale 2.5. The wide beam makes two on that
// tick, at scale 5.5. The falling beam makes one spark every tick, at scale 2.5.
TEST_F(LaserTest, BeamSparks) {
    struct Case {
        int btype;  // -1: the falling beam
        std::vector<int> sparksPerTick;  // ticks 1..4 (time 61..64)
        float scale;
    };
    for (const Case& c : {Case{1, {0, 0, 0, 1}, 2.5f}, Case{0, {0, 0, 0, 2}, 5.5f}, Case{-1, {1, 1, 1, 1}, 2.5f}}) {
        std::shared_ptr<enemybase> beam;
        if (c.btype < 0) {
            beam = lasercannonbullet2::Create(300, 300, "", 0, 0, 0);
        } else {
            auto h = lasercannonbullet::Create(300, 300, "", 0, 0, 0);
            h->btype = c.btype;
            beam = h;
        }
        spawn(beam);
        for (int count : c.sparksPerTick) {
            // Clearing before each tick makes the counts per tick. After the loop, the list holds
            // only the fourth tick's sparks, which the head and tail checks below read.
            sparks.clear();
            tick(*beam);
            beam->addeffects(shraps, sparks);
            ASSERT_EQ(static_cast<int>(sparks.count()), count) << "btype " << c.btype;
            for (auto& s : sparks) {
                EXPECT_FLOAT_EQ(s->scale, c.scale);
                EXPECT_EQ(s->moving, 0) << "a spark stays where it was made";
                EXPECT_FLOAT_EQ(s->r, 255);
                EXPECT_FLOAT_EQ(s->g, 0);
            }
        }
        EXPECT_FLOAT_EQ(sparks.first()->x, beam->x) << "at the head";
        if (c.btype == 0) {
            EXPECT_FLOAT_EQ(sparks.last()->x, std::dynamic_pointer_cast<lasercannonbullet>(beam)->x2) << "and tail";
        }
        beam->Free();
    }
}

// The cannon moves 3 a tick from 1800. Beams are recorded only in the first 200 ticks. Rate 70
// fires on 70 and 140, rate 100 on 100 and 200, and rate 0 never fires. The end tick does not
// depend on the rate.
TEST_F(LaserTest, ADriftingCannonFiresAtItsRateAndEndsPastMinusFiveHundred) {
    struct Case {
        float firerate;
        std::vector<int> fireTicks;  // within the first 200
    };
    const std::vector<Case> cases = {{70, {70, 140}}, {0, {}}, {100, {100, 200}}};
    for (const Case& c : cases) {
        // Emptying the list keeps the count comparison from seeing beams left over from the
        // previous case.
        enemies.clear();
        auto cannon = spawn(lasercannon::Create(1800, 450, "grunt3", 3, 0, c.firerate));
        std::vector<int> fired;
        int ended = -1;
        // The loop stops at the first tick that returns 1, so ended holds that tick.
        for (int t = 1; t <= 1000 && ended < 0; ++t) {
            const std::size_t before = enemies.count();
            if (tick(*cannon) == 1) ended = t;
            if (enemies.count() > before && t <= 200) {
                fired.push_back(t);
                auto beam = std::dynamic_pointer_cast<lasercannonbullet>(enemies.last());
                ASSERT_NE(beam, nullptr);
                EXPECT_EQ(beam->btype, 1) << "a thin beam";
                // A new beam starts at the cannon's x on the tick it fires, at its row's y.
                EXPECT_FLOAT_EQ(beam->x, cannon->x) << "from the cannon";
                EXPECT_FLOAT_EQ(beam->y, 450);
            }
        }
        EXPECT_EQ(fired, c.fireTicks) << "firerate " << c.firerate;
        // (1800 + 500) / 3 = 766.7: x passes below -500 on the 767th step
        EXPECT_EQ(ended, 767) << "firerate " << c.firerate;
        EXPECT_LT(cannon->x, -500);
        cannon->Free();
    }
}

// This is a speed-2 cannon at (1800, 600). One tick takes it to 1798, and its box is 40 wide with
// corner (1778, 580), 20 back from the centre on each axis. The model sits at the negated y, -600,
// at depth -50.
TEST_F(LaserTest, ACannonIsBuiltFromItsRowAndKeepsItsBoxAndModelOnIt) {
    auto cannon = lasercannon::Create(1800, 600, "rocket", 2, 0, 70);
    EXPECT_FLOAT_EQ(cannon->energy, 20);
    EXPECT_EQ(cannon->value, 500);
    EXPECT_EQ(cannon->canNudge, 0);
    EXPECT_FLOAT_EQ(cannon->Angle, 180);
    spawn(cannon);
    ASSERT_NE(cannon->entity, nullptr);
    EXPECT_FLOAT_EQ(EntityScaleX(cannon->entity), 15);
    const auto brush = GetEntityBrush(cannon->entity);
    EXPECT_EQ(brush->tex[0], metaltex2tex);
    EXPECT_EQ(brush->fx, 1);
    tick(*cannon);
    EXPECT_FLOAT_EQ(cannon->x, 1798);
    EXPECT_FLOAT_EQ(EntityX(cannon->entity, 1), 1798);
    EXPECT_FLOAT_EQ(EntityY(cannon->entity, 1), -600);
    EXPECT_FLOAT_EQ(EntityZ(cannon->entity, 1), -50);
    EXPECT_FLOAT_EQ(cannon->collrect.x, 1778);
    EXPECT_FLOAT_EQ(cannon->collrect.y, 580);
    EXPECT_FLOAT_EQ(cannon->collrect.w, 40);
    cannon->Free();
}

// With behaviour 1 and Angle 90, the cannon only bobs. Its y swings 150 either side of 600, from
// 450 to 750, and over 2000 ticks it never returns 1 or leaves x = 1800.
TEST_F(LaserTest, ABobbingCannonSwingsRoundSixHundredAndNeverEnds) {
    auto cannon = spawn(lasercannon::Create(1800, 600, "grunt3", 3, 0, 100));
    cannon->behaviour = 1;
    cannon->Angle = 90;
    // This large energy is set before the ticks start.
    cannon->energy = 1000000;
    float lo = 1e9f, hi = -1e9f;
    for (int t = 1; t <= 2000; ++t) {
        ASSERT_EQ(tick(*cannon), 0);
        lo = std::min(lo, cannon->y);
        hi = std::max(hi, cannon->y);
        ASSERT_FLOAT_EQ(cannon->x, 1800) << "it stays on its column";
    }
    EXPECT_NEAR(lo, 450, 0.01f);
    EXPECT_NEAR(hi, 750, 0.01f);
    cannon->Free();
}

// A green channel of 0 on the model's brush counts as red here.
TEST_F(LaserTest, AHitTurnsTheCannonRedForExactlyOneTick) {
    auto cannon = spawn(lasercannon::Create(1000, 400, "", 1, 0, 0));
    auto red = [&cannon] { return GetEntityBrush(cannon->entity)->green == 0; };
    tick(*cannon);
    EXPECT_FALSE(red());
    // A 5-point hit takes 20 down to 15 and returns 0.
    EXPECT_EQ(cannon->damage(5, shraps, enemies, sparks), 0);
    EXPECT_FLOAT_EQ(cannon->energy, 15);
    tick(*cannon);
    EXPECT_TRUE(red()) << "red on the tick after the hit";
    tick(*cannon);
    EXPECT_FALSE(red()) << "white again on the next";
    // The remaining 15 takes energy to 0, and damage then returns 1.
    EXPECT_EQ(cannon->damage(15, shraps, enemies, sparks), 1) << "a kill at 0";
    cannon->Free();
}

// After one tick the cannon heads left at Angle 180. The first spark is locked 15 behind it at the
// negated y and does not move. The second spark starts at the cannon's centre and moves. Both
// point back at -180 - 180 = -360, give or take 5.
TEST_F(LaserTest, TheCannonLeavesTwoRedSparksATickTheFirstLockedBehindIt) {
    auto cannon = spawn(lasercannon::Create(1000, 400, "", 1, 0, 0));
    tick(*cannon);
    cannon->addeffects(shraps, sparks);
    ASSERT_EQ(sparks.count(), 2u);
    const glshrap& behind = *sparks.first();
    EXPECT_FLOAT_EQ(behind.x, cannon->x + 15) << "15 behind a cannon heading left";
    EXPECT_NEAR(behind.y, -400, 1e-3);
    EXPECT_EQ(behind.locked, 1);
    EXPECT_EQ(behind.moving, 0);
    EXPECT_FLOAT_EQ(behind.texoffsety, 0.8f);
    const glshrap& centre = *sparks.last();
    EXPECT_FLOAT_EQ(centre.x, cannon->x);
    EXPECT_EQ(centre.moving, 1);
    for (const auto& s : sparks) {
        EXPECT_GE(s->Angle, -365);
        EXPECT_LE(s->Angle, -355) << "pointing back: -Angle - 180 give or take 5";
    }
    cannon->Free();
}

}  // namespace
