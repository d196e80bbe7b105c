// The level-14 gunners: the laser turret's first shot and interval, its speed from the level
// factor, its creep; the blade spinner's breathing orbit and its three-way volleys.
#include "enemies/level14_gunners.h"

#include <cmath>
#include <vector>

#include "engine3d/brush.h"
#include "engine3d/entity.h"
#include "roster_b_fixture.h"

namespace {

using Level14GunnersTest = testsupport::RosterBTest;

// At interval 40 the turret fires on updates 40 and 80. At interval 22 the first shot waits until
// 44, then comes every 22. Interval 0 never fires in 100 updates.
TEST_F(Level14GunnersTest, TheTurretFiresFirstOnItsFortiethOrFortyFourthUpdate) {
    struct Case {
        float interval;
        std::vector<int> shots;  // over 100 updates
    };
    const std::vector<Case> cases = {
        {40, {40, 80}},
        {22, {44, 66, 88}},  // the 22nd comes before time passes 90
        {0, {}},
    };
    for (const Case& c : cases) {
        // The interval is named in every failure from this case.
        SCOPED_TRACE(c.interval);
        auto l = spawn(laser14a::Create(800, 600, "", 0, 0, c.interval));
        enemies.clear();
        EXPECT_EQ(firingUpdates(*l, 100, 4), c.shots);
        l->Free();
    }
}

// Every tick here passes 0 as the second argument, so the first shot on update 40 has speed 0 and
// points at -90. A turret of speed 0 stays at (800, 600).
TEST_F(Level14GunnersTest, TheTurretShootsAtTheShipAtTheLevelFactorAndStandsStillAtSpeedZero) {
    auto l = spawn(laser14a::Create(800, 600, "", 0, 0, 40));
    EXPECT_EQ(l->isRingshot, 1);
    EXPECT_FLOAT_EQ(l->energy, 3);
    EXPECT_EQ(l->value, 30);
    EXPECT_EQ(GetEntityBrush(l->entity)->blend, 3);
    for (int t = 0; t < 40; ++t) tick(*l, 0);
    const auto shot = bulletsFrom(0);
    ASSERT_EQ(shot.size(), 1u);
    EXPECT_FLOAT_EQ(shot[0]->speed, 0) << "a level factor of 0: the shot stands still";
    EXPECT_FLOAT_EQ(shot[0]->Angle, -90);
    EXPECT_FLOAT_EQ(l->x, 800);
    EXPECT_FLOAT_EQ(l->y, 600);
    // Moving the ship level with the turret, 200 to its right, turns it to 0 on the next tick.
    shipAt(1000, 600);
    tick(*l, 0);
    EXPECT_FLOAT_EQ(l->Angle, 0) << "it keeps turning to face the ship";
    l->Free();

    // A speed-2 turret with interval 0 moves from 800 to 802 on its first update, without waiting
    // for any shot.
    auto creeper = spawn(laser14a::Create(800, 600, "", 2, 0, 0));
    tick(*creeper);
    EXPECT_NEAR(creeper->x, 802, 1e-4) << "creeps from the first update";
    creeper->Free();
}

// The spinner starts at radius 320 and angle 0 and turns 0.7 a tick, so it reaches 8.4 after 12
// ticks. It fires on 4, 8 and 12. Each volley is three shots 120 apart, starting from 80, 100 and
// 120, so the last volley is 120, 240 and 360.
TEST_F(Level14GunnersTest, TheSpinnerFiresEveryFourthUpdateThreeShotsAHundredAndTwentyApart) {
    auto s = spawn(spinner14b::Create(320, 0, "", 0.7f, 0, 0));
    EXPECT_GE(s->attacktimer, 0);
    EXPECT_LE(s->attacktimer, 120);
    EXPECT_FLOAT_EQ(s->energy, 1);
    EXPECT_EQ(s->value, 10);
    EXPECT_EQ(firingUpdates(*s, 12), (std::vector<int>{4, 8, 12}));
    const auto shots = bulletsFrom(0);
    ASSERT_EQ(shots.size(), 9u);
    for (std::size_t v = 0; v < 3; ++v) {
        const float first = 80 + 20 * static_cast<float>(v);  // time 80, 100, 120
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(shots[3 * v + i]->Angle, first + 120 * static_cast<float>(i)) << v << "/" << i;
    }
    // After 12 updates: angle 8.4, radius 320 + 7 (sin 65 + ... + sin 120).
    float radius = 320;
    // The radius rises by 7·sin(60 + 5t) on each tick t: about 6.3 on tick 1 and 6.1 on tick 12,
    // with a peak of 7 at 90.
    for (int t = 1; t <= 12; ++t) radius += 7 * std::sin((60 + 5 * t) * 3.14159265f / 180);
    EXPECT_NEAR(s->radius, radius, 1e-3);
    EXPECT_NEAR(s->x, 800 + radius * std::cos(8.4f * 3.14159265f / 180), 1e-2);
    EXPECT_FLOAT_EQ(s->collrect.w, 20);
    const float before = s->x;
    // nudge returns 0 and leaves x where it was.
    EXPECT_EQ(s->nudge(), 0);
    EXPECT_FLOAT_EQ(s->x, before) << "never knocked back";
    s->Free();
}

}  // namespace
