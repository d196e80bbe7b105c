// box13a: its death bursts by firerate (one ring of 18 or two of 18 at speeds 2 and 1, once),
// its homing step with the circling drift, and its 10 x 10 box whatever its size.
#include "enemies/box13a.h"

#include <cmath>
#include <vector>

#include "app/degree_trig.h"
#include "roster_b_fixture.h"
#include "session/effects/explosion.h"

namespace {

using Box13aTest = testsupport::RosterBTest;

TEST_F(Box13aTest, DiesInOneOrTwoRingsByItsFirerateOnlyOnce) {
    struct Case {
        float firerate;
        std::vector<float> speeds;  // of the shots of one direction, in order
    };
    for (const Case& c : std::vector<Case>{{0, {2}}, {4, {2, 1}}, {3, {2}}}) {
        enemies.clear();
        auto box = spawn(box13a::Create(500, 400, "", 1.8f, 0, 12));
        box->firerate = c.firerate;
        EXPECT_EQ(box->damage(1, shraps, enemies, sparks), 1);
        const auto shots = bulletsFrom(0);
        ASSERT_EQ(shots.size(), 18 * c.speeds.size()) << c.firerate;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const std::size_t dir = i / c.speeds.size();
            EXPECT_FLOAT_EQ(shots[i]->speed, c.speeds[i % c.speeds.size()]);
            EXPECT_NEAR(shots[i]->Angle, static_cast<float>(dir) * 21.176f, 1e-3);
            EXPECT_EQ(shots[i]->life, 300);
        }
        EXPECT_EQ(box->damage(1, shraps, enemies, sparks), 1);
        EXPECT_EQ(bulletsFrom(0).size(), shots.size()) << "the burst comes once";
        box->makeExplosions(explosions, shraps, sparks);
        EXPECT_EQ(explosions.count(), 1u);
        explosions.clear();
        box->Free();
    }
}

TEST_F(Box13aTest, HomesOnTheShipWithACirclingDriftAndKeepsATenUnitBox) {
    shipAt(800, 400);
    auto box = spawn(box13a::Create(500, 400, "", 1.8f, 33, 20));
    EXPECT_EQ(box->canNudge, 0);
    EXPECT_EQ(tick(*box), 0);
    // time 61: 1.8 straight at the ship (to the right), then the drift (2 cos 61, 2 sin 61).
    EXPECT_NEAR(box->x, 500 + 1.8f + 2 * cosDeg(61), 1e-3);
    EXPECT_NEAR(box->y, 400 + 2 * sinDeg(61), 1e-3);
    EXPECT_FLOAT_EQ(box->collrect.w, 10);
    EXPECT_FLOAT_EQ(box->collrect.h, 10);
    EXPECT_NEAR(box->collrect.x, box->x - 5, 1e-3);
    EXPECT_NEAR(EntityX(box->entity), box->x, 1e-3);
    EXPECT_NEAR(EntityY(box->entity), -box->y, 1e-3);
    EXPECT_EQ(box->orbit, -2);
    box->Free();
}

}  // namespace
