// The drifting rocks: the vortex rock's sizes, its spiral to the centre, its split and the
// fragments' grace; the flying asteroid's split into six; the burning cauliflower's one hit.
#include "enemies/drifting_rocks.h"

#include <vector>

#include "engine3d/brush.h"
#include "engine3d/entity.h"
#include "roster_b_fixture.h"

namespace {

using DriftingRocksTest = testsupport::RosterBTest;

// Counts the entries whose dynamic type is E or derives from it. The cast gives null for any other
// kind, so a list that mixes fragments, bullets and blasts still yields only the fragments.
template <class E>
int countOf(EnemyList& list) {
    int n = 0;
    for (const auto& e : list)
        if (std::dynamic_pointer_cast<E>(e)) ++n;
    return n;
}

// Each size reads its own row: sizes 3 and 4 share one row, and size 2 has energy 1, value 10 and
// colltime 0. All four start at y 1100, which is 500 below the arena centre at angle 90.
TEST_F(DriftingRocksTest, EachVortexSizeIsBuiltFromItsRow) {
    struct Case {
        int size;
        float energy;
        int value;
        float scale;
        const TextureRef* texture;
        int colltime;
    };
    const std::vector<Case> cases = {
        {1, 3, 30, 20, &astex, 10},
        {2, 1, 10, 10, &astex, 0},
        {3, 4, 40, 15, &metaltex2tex, 10},
        {4, 4, 40, 15, &metaltex2tex, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The first argument is the rock's starting distance from the centre. Tests further down
        // see it drop from 500 to 0 and a fragment start near 499.
        auto v = vortexasteroid::Create(500, static_cast<float>(c.size), "rocket", 1.5f, 90, 0);
        EXPECT_FLOAT_EQ(v->energy, c.energy);
        EXPECT_EQ(v->value, c.value);
        EXPECT_EQ(v->colltime, c.colltime);
        EXPECT_NEAR(v->y, 1100, 1e-3);
        // Scale, texture and entity type exist only on the model, so they can be checked only
        // after createEnt builds it.
        v->createEnt();
        ASSERT_NE(v->entity, nullptr);
        EXPECT_FLOAT_EQ(EntityScaleX(v->entity), c.scale);
        EXPECT_EQ(GetEntityBrush(v->entity)->tex[0], *c.texture);
        EXPECT_EQ(GetEntityType(v->entity), 1);
        // Frees this model before the next size builds its own.
        v->Free();
    }
}

// Speed only turns the rock and never changes when it arrives. Every speed reaches radius 0 on
// tick 500. The angle runs at minus speed per tick, so 1.5 ends at -750 and 0 stays at 0.
TEST_F(DriftingRocksTest, ARockReachesTheCentreAfterFiveHundredTicksAtSpeedZeroToo) {
    for (float speed : {1.5f, 0.0f}) {
        SCOPED_TRACE(speed);
        auto v = spawn(vortexasteroid::Create(500, 4, "", speed, 0, 0));
        int reached = 0;
        // The 600-tick cap makes a rock that never arrives fail with reached still 0, rather than
        // hanging the test.
        for (int t = 1; t <= 600 && reached == 0; ++t)
            if (tick(*v) == 1) reached = t;
        EXPECT_EQ(reached, 500);
        EXPECT_FLOAT_EQ(v->radius, 0);
        EXPECT_FLOAT_EQ(v->Angle, -500 * speed);
        v->Free();
    }
}

// Two kills in one tick both report 1 but split the rock only once: six size-2 fragments and two
// blasts. Each fragment starts within 30 of radius 499 (469..529) with a speed from 1 to 2.
TEST_F(DriftingRocksTest, ARockKilledTwiceInATickSplitsOnceWithTwoBlasts) {
    auto v = spawn(vortexasteroid::Create(500, 1, "", 1.5f, 0, 0));
    tick(*v);
    EXPECT_EQ(v->damage(3, shraps, enemies, sparks), 1);
    EXPECT_EQ(v->damage(3, shraps, enemies, sparks), 1);
    EXPECT_EQ(countOf<vortexasteroid>(enemies), 6);
    EXPECT_EQ(sparks.count(), 2u);
    // Every entry is cast and dereferenced, so the list here must hold nothing but fragments. Any
    // other entry would give a null f.
    for (const auto& e : enemies) {
        auto f = std::dynamic_pointer_cast<vortexasteroid>(e);
        EXPECT_EQ(f->size, 2);
        EXPECT_NEAR(f->radius, 499, 30.001f);
        EXPECT_GE(f->speed, 1);
        EXPECT_LE(f->speed, 2);
    }
    v->Free();
}

// A size-2 rock misses every check on ticks 1 to 10 and is first hit on tick 11. A size-1 rock is
// hit from its first tick.
TEST_F(DriftingRocksTest, AFragmentIgnoresShotsForTenTicksARockNot) {
    auto fragment = spawn(vortexasteroid::Create(500, 2, "", 1.5f, 0, 0));
    auto rock = spawn(vortexasteroid::Create(500, 1, "", 1.5f, 0, 0));
    for (int t = 1; t <= 11; ++t) {
        tick(*fragment);
        tick(*rock);
        EXPECT_EQ(fragment->checkcollisions(fragment->collrect), t > 10 ? 1 : 0) << t;
        EXPECT_EQ(rock->checkcollisions(rock->collrect), 1) << t;
    }
    fragment->Free();
    rock->Free();
}

// Sizes 3 and 4 die from one hit of 4 and release bullets. Size 3 releases six of kind 3 turning
// -1.1 each. Size 4 releases ten of kind 0 turning -0.6.
TEST_F(DriftingRocksTest, TheMinesReleaseTheirBullets) {
    struct Case {
        int size;
        std::size_t count;
        int kind;
        float anglemod;
    };
    for (const Case& c : std::vector<Case>{{3, 6, 3, -1.1f}, {4, 10, 0, -0.6f}}) {
        SCOPED_TRACE(c.size);
        // Empties the list so the previous size's bullets are not counted again.
        enemies.clear();
        auto v = spawn(vortexasteroid::Create(500, static_cast<float>(c.size), "", 1.5f, 0, 0));
        EXPECT_EQ(v->damage(4, shraps, enemies, sparks), 1);
        const auto shots = bulletsFrom(0);
        ASSERT_EQ(shots.size(), c.count);
        for (const auto& b : shots) {
            EXPECT_EQ(b->m, c.kind);
            EXPECT_FLOAT_EQ(b->anglemod, c.anglemod);
        }
        v->Free();
    }
}

// The split does not depend on overkill. A hit of 5 and a hit of 100 both make six pieces of scale
// 10 and energy 1, and each makes one blast.
TEST_F(DriftingRocksTest, ABigAsteroidAlwaysMakesSixSmallOnesEvenKilledTwiceASmallOneNone) {
    for (float amount : {5.0f, 100.0f}) {
        enemies.clear();
        sparks.clear();
        auto big = spawn(asteroid11a::Create(800, 600, "", 4, 0, 20));
        EXPECT_EQ(big->damage(amount, shraps, enemies, sparks), 1);
        ASSERT_EQ(countOf<asteroid11a>(enemies), 6) << amount;
        EXPECT_EQ(sparks.count(), 1u) << "one blast";
        for (const auto& e : enemies) {
            auto small = std::dynamic_pointer_cast<asteroid11a>(e);
            EXPECT_FLOAT_EQ(small->scl, 10);
            EXPECT_FLOAT_EQ(small->energy, 1);
        }
        big->Free();
    }
    // Killed twice before it leaves the list: still six, and the one blast.
    enemies.clear();
    sparks.clear();
    // Unlike the vortex rock, a second kill of the same asteroid adds neither pieces nor a second
    // blast.
    auto twice = spawn(asteroid11a::Create(800, 600, "", 4, 0, 20));
    EXPECT_EQ(twice->damage(5, shraps, enemies, sparks), 1);
    EXPECT_EQ(twice->damage(5, shraps, enemies, sparks), 1);
    EXPECT_EQ(countOf<asteroid11a>(enemies), 6);
    EXPECT_EQ(sparks.count(), 1u);
    twice->Free();
    // With 10 as its last argument the asteroid splits into nothing. Its only effect is the single
    // explosion from makeExplosions.
    auto small = spawn(asteroid11a::Create(800, 600, "", 4, 0, 10));
    enemies.clear();
    EXPECT_EQ(small->damage(1, shraps, enemies, sparks), 1);
    EXPECT_EQ(enemies.count(), 0u);
    small->makeExplosions(explosions, shraps, sparks);
    EXPECT_EQ(explosions.count(), 1u);
    small->Free();
}

// At speed 4 and heading 90, the first tick moves y from 600 to 604 and leaves x alone. The box is
// 40 wide for a last argument of 20. Update reports 1 on tick 200.
TEST_F(DriftingRocksTest, AnAsteroidFliesAlongItsHeadingForTwoHundredTicks) {
    auto a = spawn(asteroid11a::Create(800, 600, "", 4, 90, 20));
    int ended = 0;
    for (int t = 1; t <= 300 && ended == 0; ++t) {
        if (tick(*a) == 1) ended = t;
        if (t == 1) {
            EXPECT_NEAR(a->x, 800, 1e-3);
            EXPECT_NEAR(a->y, 604, 1e-3) << "heading 90: down the arena";
            EXPECT_FLOAT_EQ(a->collrect.w, 40);
        }
    }
    EXPECT_EQ(ended, 200);
    a->Free();
}

// At speed 5 and heading 0 it flies 300 ticks, which ends at x = 800 + 1500 = 2300. A single hit
// of 1 then kills it with one blast.
TEST_F(DriftingRocksTest, ABurningCauliflowerDiesFromOneHitAndFliesThreeHundredTicks) {
    auto c = spawn(flamingcauli::Create(800, 600, "", 5, 0, 40));
    int ended = 0;
    for (int t = 1; t <= 400 && ended == 0; ++t)
        if (tick(*c) == 1) ended = t;
    EXPECT_EQ(ended, 300);
    EXPECT_NEAR(c->x, 800 + 300 * 5, 1e-2);
    EXPECT_EQ(c->damage(1, shraps, enemies, sparks), 1);
    EXPECT_EQ(sparks.count(), 1u);
    c->Free();
}

}  // namespace
