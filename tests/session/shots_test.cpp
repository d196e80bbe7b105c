// The player's shot classes on their own: a bullet's flight, split, damage and lifetime, and a
// homing missile's steering, launch kinds and fizzle.
#include <gtest/gtest.h>

#include <memory>

#include "headless_session.h"
#include "session/effects/glshrap.h"
#include "session/session_lists.h"
#include "session/shots/bullet.h"
#include "session/shots/player_missile.h"

namespace {

using testsupport::HeadlessSession;

// The session supplies the scene engine in which the shots' models live. `list` is a bullet list
// of its own, which the shots split into.
class Shots : public ::testing::Test {
protected:
    HeadlessSession session;  // the scene engine the shots' models live in
    BulletList list;

    std::shared_ptr<bullet> shoot(float angle, int lasers, int cansplit) {
        // createent runs before the shot joins the list, so its model exists before its first Do.
        auto b = bullet::Create(100, -200, angle, lasers, cansplit);
        b->createent();
        list.addLast(b);
        return b;
    }
    // Runs the shot's tick n times; the number of the tick that ended it, or 0.
    int fly(bullet& b, int n) {
        // Returns the 1-based number of the tick on which Do returned 1, or 0 if the shot lasted
        // all n ticks.
        for (int i = 1; i <= n; ++i)
            if (b.Do(list) == 1) return i;
        return 0;
    }
};

// Created at y −200, a shot reads y 200 after its first step. It moves 15 units a tick: heading 0
// goes to x 115 and heading 90 to y 215. Its 24-wide box starts at 115 − 12 = 103.
TEST_F(Shots, ABulletFliesFifteenUnitsATickAlongItsHeadingInArenaCoordinates) {
    auto right = shoot(0, 0, 0);
    auto down = shoot(90, 0, 0);
    fly(*right, 1);
    fly(*down, 1);
    EXPECT_NEAR(right->x, 115, 1e-3);
    EXPECT_NEAR(right->y, 200, 1e-3);
    EXPECT_NEAR(down->x, 100, 1e-3);
    EXPECT_NEAR(down->y, 215, 1e-3);
    EXPECT_NEAR(right->collrect.x, 103, 1e-3);
    EXPECT_FLOAT_EQ(right->collrect.w, 24);
}

struct SplitCase {
    int lasers;
    float before, firstHalf, newHalf;
};

class BulletSplit : public Shots, public ::testing::WithParamInterface<SplitCase> {};

// No split before the tenth tick. On that tick the shot turns from 20 to 23 degrees and adds a new
// shot at 17. With lasers 0 or 2 the damage of 1.0 becomes 0.5 on each; with lasers 1 it starts at
// 2.0, the old shot keeps 0.5 and the new one 2.0.
TEST_P(BulletSplit, OnItsTenthTickIntoTwoShotsThreeDegreesEitherSide) {
    const SplitCase& c = GetParam();
    auto b = shoot(20, c.lasers, 1);
    EXPECT_FLOAT_EQ(b->damage, c.before);
    fly(*b, 9);
    EXPECT_EQ(list.count(), 1u);
    fly(*b, 1);
    ASSERT_EQ(list.count(), 2u);
    const std::shared_ptr<bullet>& half = list.last();
    EXPECT_FLOAT_EQ(b->Angle, 23);
    EXPECT_FLOAT_EQ(half->Angle, 17);
    EXPECT_FLOAT_EQ(b->damage, c.firstHalf);
    EXPECT_FLOAT_EQ(half->damage, c.newHalf);
    EXPECT_EQ(half->cansplit, 0);
    EXPECT_EQ(half->lasers, c.lasers);
    // The new shot has no model until createent runs, and it needs one before it flies.
    half->createent();
    fly(*b, 20);
    fly(*half, 20);
    EXPECT_EQ(list.count(), 2u);  // neither splits again
}

INSTANTIATE_TEST_SUITE_P(Kinds, BulletSplit,
                         ::testing::Values(SplitCase{0, 1.0f, 0.5f, 0.5f}, SplitCase{1, 2.0f, 0.5f, 2.0f},
                                           SplitCase{2, 1.0f, 0.5f, 0.5f}));

TEST_F(Shots, ABulletWithoutSplitHasHalfDamage) { EXPECT_FLOAT_EQ(shoot(0, 0, 0)->damage, 0.5f); }

// With lasers 0 or 2, Do ends the shot on tick 90; with lasers 1, on tick 87.
TEST_F(Shots, NormalAndChainShotsLiveNinetyTicksALaserEightySeven) {
    EXPECT_EQ(fly(*shoot(0, 0, 0), 200), 90);
    EXPECT_EQ(fly(*shoot(0, 2, 0), 200), 90);
    EXPECT_EQ(fly(*shoot(0, 1, 0), 200), 87);
}

class Missile : public Shots {
protected:
    GlShrapList effects;
};

TEST_F(Missile, ATargetStraightAheadNeedsNoTurn) {
    auto m = playerMissile::Create(0, 0, 0, 0, 0);
    // A target 1000 units straight ahead on heading 0 gives no turn, and the first step moves the
    // missile 0.5 units.
    m->Update(1000, 0, effects);
    EXPECT_FLOAT_EQ(m->TurnSpeed, 0);
    EXPECT_FLOAT_EQ(m->Direction, 0);
    EXPECT_FLOAT_EQ(m->x, 0.5f);
}

TEST_F(Missile, TurnsTheShorterWayRoundThroughZero) {
    auto m = playerMissile::Create(0, 0, 350, 0, 0);
    m->Update(1000, 176, effects);  // about 10 degrees: shorter counter-clockwise over 360
    EXPECT_FLOAT_EQ(m->TurnSpeed, 3.75f);
    EXPECT_NEAR(m->Direction, 353.75f, 1e-3);
    auto n = playerMissile::Create(0, 0, 10, 0, 0);
    // The mirror case: on heading 10 with the target below, the turn is −3.75.
    n->Update(1000, -176, effects);
    EXPECT_FLOAT_EQ(n->TurnSpeed, -3.75f);
}

TEST_F(Missile, APickUpMissileFliesStraightForTwentyTicksThenHomes) {
    // Launched with the arguments (90, −20, 1), the missile lives 100 to 150 ticks with
    // acceleration 1. It keeps heading 90 for 20 updates and turns on the 21st.
    auto m = playerMissile::Create(0, 0, 90, -20, 1);
    EXPECT_GE(m->life, 100);
    EXPECT_LE(m->life, 150);
    EXPECT_FLOAT_EQ(m->Acceleration, 1.0f);
    for (int i = 0; i < 20; ++i) m->Update(1000, 0, effects);
    EXPECT_FLOAT_EQ(m->Direction, 90);
    m->Update(1000, 0, effects);
    EXPECT_NE(m->Direction, 90);
}

TEST_F(Missile, SpeedIsCappedAtTopSpeed) {
    auto m = playerMissile::Create(0, 0, 0, 0, 0);
    // After 40 updates toward a very distant target, the speed must have reached 10 and stayed
    // there.
    for (int i = 0; i < 40; ++i) m->Update(100000, 0, effects);
    EXPECT_NEAR(m->XS, 10, 1e-4);
}

TEST_F(Missile, FizzlesInItsLastFiveTicksAndEndsAtZero) {
    auto m = playerMissile::Create(0, 0, 0, 0, 0);
    // With life 5, each of the last five updates adds one effect: a still, growing effect with
    // growmod 0.05. Updates one to four return 0 and the fifth returns 1.
    m->life = 5;
    EXPECT_EQ(m->Update(1000, 0, effects), 0);
    ASSERT_EQ(effects.count(), 1u);
    EXPECT_EQ(effects.first()->moving, 0);
    EXPECT_EQ(effects.first()->grow, 1);
    EXPECT_FLOAT_EQ(effects.first()->growmod, 0.05f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m->Update(1000, 0, effects), 0);
    EXPECT_EQ(m->Update(1000, 0, effects), 1);
    EXPECT_EQ(effects.count(), 5u);
}

TEST_F(Missile, ItsBoxIsInArenaCoordinates) {
    auto m = playerMissile::Create(300, -400, 0, 0, 0);
    // Created at scene y −400, the missile sits at arena y 400. After one 0.5 step, its 20-unit
    // box is centred on x 300.5, and its entity x matches.
    m->createent();
    m->Update(1000, -400, effects);
    EXPECT_FLOAT_EQ(m->collrect.x, 300.5f - 10);
    EXPECT_FLOAT_EQ(m->collrect.y, 400 - 10);
    EXPECT_NEAR(m->getentityx(), 300.5f, 1e-3);
}

}  // namespace
