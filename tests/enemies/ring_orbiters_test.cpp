// The ring enemies and the big heart: the orbit step they share, the orbiter's fire (only with
// canfire, at the levelEnemyFactor of the moment), the turret ring's phases and its first
// placement, and the heart's two forms (first volley and spin shot, energies, the level-15
// pattern change and its ring steps).
#include "enemies/ring_orbiters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/bigheart.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/orbit_step.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// Exercises the ring enemies and the big heart. The fixture seeds the random source, builds each
// enemy's model and collects what one Update appends to the shared enemy list. A free-standing
// test checks the orbit helpers' arithmetic. The rest drive orbiter10a, laser10b and bigheart tick
// by tick and sort the bullets and grunts each tick adds. They check timing, speed, angle and
// count, the orbit each enemy rides, its one-tick hit colour, and that Update returns 1 once Kill
// is set.
class RingEnemies : public ::testing::Test {
protected:
    // A fixed seed makes every random draw repeat from run to run, so the shot ticks and counts
    // below are stable.
    RingEnemies() { platform::seedRnd(5); }

    template <class E>
    std::shared_ptr<E> spawn(std::shared_ptr<E> made) {
        // createEnt builds the model whose brush colours the hit tests read.
        made->createEnt();
        made->skippause();
        return made;
    }
    // The bullets (and other enemies) one Update adds.
    std::vector<EnemyRef> tick(enemybase& e, float factor = 3) {
        // Update is expected only to append: the entries past the count taken before it are the
        // new ones. For example, with 3 entries before and 5 after, indexes 3 and 4 are returned.
        const auto before = enemies.count();
        e.Update(*ship, enemies, factor, rescuables);
        std::vector<EnemyRef> added;
        std::size_t i = 0;
        for (const auto& made : enemies)
            if (i++ >= before) added.push_back(made);
        return added;
    }

    testsupport::TemplateModels templates_{&neworbitermesh, &mesh10blaser, &bigheartmesh, &mesh14cbomb};
    // World y -900 is arena point (800, 900), the point the orbiter's balls aim at.
    std::shared_ptr<player> ship = player::Create(800, -900);
    EnemyList enemies;
    RescuableList rescuables;
};

TEST(OrbitStep, PointsOnEitherConventionAndAStepAdvancesAngleAndRadius) {
    const OrbitPoint a = pointOnOrbit(800, 600, 50, 20, 90);
    EXPECT_NEAR(a.x, 800, 1e-3);
    EXPECT_NEAR(a.y, 620, 1e-3);
    const OrbitPoint b = pointOnOrbit(800, 600, 50, 20, 90, OrbitTrig::SinCos);
    EXPECT_NEAR(b.x, 850, 1e-3);
    EXPECT_NEAR(b.y, 600, 1e-3);
    float angle = 10, radius = 380;
    stepOrbit(angle, -0.7f, radius, 2.5f);
    EXPECT_FLOAT_EQ(angle, 9.3f);
    EXPECT_FLOAT_EQ(radius, 382.5f);
}

TEST_F(RingEnemies, AnOrbiterFiresOnlyWithCanfireAtTheFactorOfTheMoment) {
    struct Case {
        int canfire;
        float firerate;
        int shots;  // in 120 ticks
    };
    // Over 120 ticks, firerate 10 gives 120 / 10 = 12 shots and firerate 60 gives 120 / 60 = 2.
    // With canfire 0, no rate fires.
    for (const Case& c : {Case{0, 10, 0}, Case{0, 0, 0}, Case{1, 10, 12}, Case{1, 60, 2}}) {
        auto o = spawn(orbiter10a::Create(380, 0, "grunt12", 0.7f, 0, c.firerate));
        o->canfire = c.canfire;
        // attacktimer is zeroed so the count does not hang on the starting value Create drew.
        o->attacktimer = 0;
        int shots = 0;
        for (int t = 1; t <= 120; ++t) {
            // The factor cycles through 1 to 7, so a bullet speed equal to it shows each shot took
            // the factor of its own tick.
            const float factor = static_cast<float>(t % 7 + 1);
            for (const auto& made : tick(*o, factor)) {
                auto ball = std::dynamic_pointer_cast<enemybullet>(made);
                ASSERT_NE(ball, nullptr);
                ++shots;
                EXPECT_FLOAT_EQ(ball->speed, factor) << "tick " << t;
                EXPECT_EQ(ball->m, 3);  // a ball
                EXPECT_FLOAT_EQ(ball->rd, 0);
                EXPECT_FLOAT_EQ(ball->bl, 0);
                // aimed at the ship's arena point (800, 900)
                EXPECT_NEAR(ball->Angle, angleBetween(o->x, o->y, 800, 900) - 90, 1e-3);
            }
        }
        EXPECT_EQ(shots, c.shots) << "canfire " << c.canfire << " rate " << c.firerate;
        o->Free();
    }
}

TEST_F(RingEnemies, AnOrbiterRidesItsBreathingCircleAndIsNeverPushed) {
    auto o = spawn(orbiter10a::Create(450, 0, "", 0.7f, 30, 0));
    float lo = 1e9f, hi = -1e9f;
    for (int t = 0; t < 144; ++t) {
        tick(*o);
        const float r = std::hypot(o->x - 800, o->y - 600);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
        EXPECT_NEAR(o->collrect.x, o->x - 10, 1e-3);
    }
    // 144 ticks at 0.7 a tick add 100.8 degrees. Over them the distance from (800, 600) swings by
    // about 22.9, while collrect stays 10 left of x.
    EXPECT_NEAR(o->Angle, 30 + 0.7f * 144, 1e-2);
    EXPECT_NEAR(hi - lo, 1 / std::sin(2.5 * M_PI / 180), 0.3);  // about 22.9
    const float x = o->x;
    // nudge and checkselfcollisions both report 0 and leave x unchanged, so neighbours never push
    // an orbiter.
    EXPECT_EQ(o->nudge(), 0);
    EXPECT_EQ(o->checkselfcollisions(enemies), 0);
    EXPECT_FLOAT_EQ(o->x, x);
    o->Kill = 1;
    EXPECT_EQ(o->Update(*ship, enemies, 3, rescuables), 1);
    o->Free();
}

TEST_F(RingEnemies, NeighbouringTurretsFireSixtyTicksApartInwards) {
    // The two turrets differ only in their fifth and sixth Create arguments. Over 240 ticks they
    // fire 60 ticks apart on a 120-tick period: even at 60 and 180, odd at 120 and 240.
    auto even = spawn(laser10b::Create(442, 0, "", -0.2f, 0, 60));
    auto odd = spawn(laser10b::Create(442, 0, "", -0.2f, 18, 0));
    EXPECT_EQ(even->clearable, 0);
    EXPECT_EQ(even->isCrawl, 1);
    EXPECT_NEAR(even->x, 800 - 442, 1e-3) << "Create puts it on the opposite point";
    std::vector<int> evenShots, oddShots;
    for (int t = 1; t <= 240; ++t) {
        const float angleBefore = even->Angle;
        const auto fromEven = tick(*even);
        // Create sets x to 800 - 442, and the first Update moves it to 800 + 442. Angle rises by
        // 0.2 there, although the speed passed was -0.2.
        if (t == 1) {
            EXPECT_NEAR(even->x, 800 + 442, 1e-3) << "the first Update places it at Angle";
            EXPECT_FLOAT_EQ(even->Angle, angleBefore + 0.2f);
        }
        for (const auto& made : fromEven) {
            evenShots.push_back(t);
            auto ring = std::dynamic_pointer_cast<enemybullet>(made);
            EXPECT_EQ(ring->m, 2);
            EXPECT_FLOAT_EQ(ring->radius, 40);
            // Angle + 180 sends each ring bullet back across the centre, inwards.
            EXPECT_FLOAT_EQ(ring->Angle, even->Angle + 180);
        }
        for (const auto& made : tick(*odd)) {
            (void)made;
            oddShots.push_back(t);
        }
    }
    EXPECT_EQ(evenShots, (std::vector<int>{60, 180}));
    EXPECT_EQ(oddShots, (std::vector<int>{120, 240}));
    EXPECT_EQ(even->canNudge, 0);
    even->Free();
    odd->Free();
}

TEST_F(RingEnemies, ATurretFlashesRedForOneTickWhenHit) {
    auto l = spawn(laser10b::Create(442, 0, "", -0.2f, 0, 0));
    ShrapList shraps;
    GlShrapList sparks;
    EXPECT_EQ(l->damage(1, shraps, enemies, sparks), 0);
    tick(*l);
    // The flash is green dropped to 0 for exactly one tick after a damage call that did not kill.
    EXPECT_FLOAT_EQ(l->entity->brush.green, 0);
    tick(*l);
    EXPECT_FLOAT_EQ(l->entity->brush.green, 1);
    EXPECT_EQ(l->damage(2, shraps, enemies, sparks), 1);
    l->Free();
}

// The k-th update of a heart (k from 1): what it adds.
struct HeartShots {
    // Counts per Update: enemybullets with m 3 are balls, other enemybullets are plain, and grunts
    // are counted apart. Anything else is ignored.
    int balls = 0, plain = 0, grunts = 0;
};
HeartShots classify(const std::vector<EnemyRef>& added) {
    HeartShots s;
    for (const auto& e : added) {
        if (auto b = std::dynamic_pointer_cast<enemybullet>(e)) {
            (b->m == 3 ? s.balls : s.plain) += 1;
        } else if (std::dynamic_pointer_cast<grunt>(e)) {
            ++s.grunts;
        }
    }
    return s;
}

TEST_F(RingEnemies, AHeartsFirstVolleyLeavesOnItsSixtiethUpdateAndItsSpinOnItsFortyFourth) {
    struct Case {
        float variant;
        float energy;
        int firstVolley, firstSpin;  // 0: none in 80 updates
    };
    // Every variant's 32-ball volley comes on update 60. Only variants 1 and 2 spin-shoot within
    // 80 updates, first on update 44 with 4 plain bullets. Only variant 2 has 1000 energy and
    // shraptype 2.
    for (const Case& c : {Case{0, 500, 60, 0}, Case{1, 500, 60, 44}, Case{2, 1000, 60, 44}, Case{7, 500, 60, 0}}) {
        auto h = spawn(bigheart::Create(800, 600, "", 3, 0, c.variant));
        EXPECT_FLOAT_EQ(h->energy, c.energy);
        EXPECT_EQ(h->shraptype, c.variant == 2 ? 2 : 1);
        int firstVolley = 0, firstSpin = 0;
        for (int k = 1; k <= 80; ++k) {
            const HeartShots s = classify(tick(*h));
            if (s.balls > 0 && firstVolley == 0) {
                firstVolley = k;
                EXPECT_EQ(s.balls, 32);
            }
            if (s.plain > 0 && firstSpin == 0) {
                firstSpin = k;
                EXPECT_EQ(s.plain, 4);
            }
        }
        EXPECT_EQ(firstVolley, c.firstVolley) << "variant " << c.variant;
        EXPECT_EQ(firstSpin, c.firstSpin) << "variant " << c.variant;
        EXPECT_EQ(h->time, 140);
        // one lap of 120 ticks at speed 3 round (800, 600), radius 50
        EXPECT_NEAR(std::hypot(h->x - 800, h->y - 600), 50, 1e-2);
        h->Free();
    }
}

TEST_F(RingEnemies, TheLevelFifteenHeartHas600EnergyAndChangesPatternEvery400Ticks) {
    auto h = bigheart::Create(0, 0, "", 1, 0, 2);
    // ypos and lev are set before spawn, so createEnt runs on the level-15 heart, which then has
    // 600 energy and an orb.
    h->ypos = 430;
    h->lev = 15;
    spawn(h);
    EXPECT_FLOAT_EQ(h->energy, 600);
    ASSERT_NE(h->orb, nullptr);
    std::vector<int> switches;
    int gruntsAt41 = 0;
    std::vector<float> firstRing;
    for (int k = 1; k <= 1300; ++k) {
        const int before = h->attackpattern;
        const auto added = tick(*h);
        const HeartShots s = classify(added);
        if (h->attackpattern != before) switches.push_back(k);
        // Updates 1 to 40, and the first 100 updates after the switches at 400 and 800, add
        // nothing.
        if (k <= 40 || (k > 400 && k <= 500) || (k > 800 && k <= 900)) {
            EXPECT_TRUE(added.empty()) << "quiet at update " << k;
        }
        // Update 60 adds one grunt from each sphere, 2 in all.
        if (k == 60) gruntsAt41 = s.grunts;
        // The ring is captured on the first pattern-2 update that falls on a multiple of 20 and
        // adds at least 36 entries. Every other one of the last 36 gives 18 ring angles, from
        // 21.176 at index 1 to 359.992 at index 17.
        if (h->attackpattern == 2 && h->attacktimer % 20 == 0 && firstRing.empty() && added.size() >= 36) {
            for (std::size_t i = added.size() - 36; i < added.size(); i += 2)
                firstRing.push_back(added[i]->Angle);
        }
    }
    EXPECT_EQ(switches, (std::vector<int>{400, 800, 1200}));
    EXPECT_EQ(gruntsAt41, 2) << "a grunt from each sphere on multiples of 30";
    ASSERT_EQ(firstRing.size(), 18u);
    EXPECT_NEAR(firstRing[1], 21.176f, 1e-4);
    EXPECT_NEAR(firstRing[17], 359.992f, 1e-3);
    h->Kill = 1;
    EXPECT_EQ(h->Update(*ship, enemies, 3, rescuables), 1);
    h->Free();
    // Free clears orb as well as the heart.
    EXPECT_EQ(h->orb, nullptr);
}

TEST_F(RingEnemies, AHeartShowsRedForOneTickAfterAHit) {
    auto h = spawn(bigheart::Create(800, 600, "", 3, 0, 1));
    ShrapList shraps;
    GlShrapList sparks;
    EXPECT_EQ(h->damage(1, shraps, enemies, sparks), 0);
    tick(*h);
    EXPECT_FLOAT_EQ(h->entity->brush.red, 1);
    tick(*h);
    EXPECT_FLOAT_EQ(h->entity->brush.red, 0);
    h->Free();
}

}  // namespace
