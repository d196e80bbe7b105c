// The base bodies every enemy inherits: damage and kills, the auto-kill count, the separation
// push, the knock-back, the relocation and freeing the models.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "enemies/enemybase.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "stage_templates.h"
#include "test_enemy.h"
#include "enemy_lists.h"

using testsupport::TestEnemy;

namespace {


// A kill means energy is at or below 0 after the subtraction. 1 - 1 = 0 and 2 - 3 = -1 both kill.
// 5 - 4 = 1 does not, and neither does 1 minus the largest float below 1, which leaves a tiny
// positive amount.
TEST(EnemyDamage, AKillIsEnergyAtOrBelowZero) {
    struct Case {
        float energy, amount;
        int kill;
        float left;
    };
    // The largest float below 1.
    const float justUnderOne = std::nextafter(1.0f, 0.0f);
    for (const Case& c : {Case{1, 1, 1, 0}, Case{4, 4, 1, 0}, Case{2, 3, 1, -1}, Case{5, 4, 0, 1},
                          Case{1, justUnderOne, 0, 1.0f - justUnderOne}, Case{0.5f, 0.25f, 0, 0.25f}}) {
        auto e = TestEnemy::Create(0, 0);
        e->energy = c.energy;
        // Fresh lists for each case, so nothing written by one damage call reaches the next case.
        testsupport::EnemyLists l;
        EXPECT_EQ(e->damage(c.amount, l.shraps, l.enemies, l.glshraps), c.kill) << c.energy << " - " << c.amount;
        EXPECT_FLOAT_EQ(e->energy, c.left);
    }
}

// The count starts at the default autokilltime of 120. Calls 1 to 119 report 0, call 120 reports
// 1, and later calls stay at 0.
TEST(EnemyAutokill, ReportsOnTheCallThatBringsTheCountToZero) {
    TestEnemy e;
    e.autokill = 1;
    for (int call = 1; call < 120; ++call) ASSERT_EQ(e.checkautokill(), 0) << "call " << call;
    EXPECT_EQ(e.checkautokill(), 1);  // the 120th with the default autokilltime
    EXPECT_EQ(e.checkautokill(), 0);  // past zero it stays quiet
}

// killnow reports 1 on the first call whatever autokill is, and leaves autokilltime at 120. With
// both flags at 0 nothing counts down.
TEST(EnemyAutokill, KillnowReportsAtOnceAndAutokillZeroNever) {
    struct Case {
        int autokill, killnow;
        int first;
        int timeAfter;
    };
    for (const Case& c : {Case{0, 1, 1, 120}, Case{1, 1, 1, 120}, Case{0, 0, 0, 120}}) {
        TestEnemy e;
        e.autokill = c.autokill;
        e.killnow = c.killnow;
        EXPECT_EQ(e.checkautokill(), c.first) << c.autokill << "/" << c.killnow;
        EXPECT_EQ(e.autokilltime, c.timeAfter);
    }
}

TEST(EnemySeparation, EqualXFirstTestedGoesRightOtherLeftAndBothRunsDoubleIt) {
    auto first = TestEnemy::Create(100, 200);
    auto second = TestEnemy::Create(100, 200);
    EnemyList list;
    list.addLast(first);
    list.addLast(second);

    // A single check moves both members of an overlapping pair.
    first->checkselfcollisions(list);
    EXPECT_FLOAT_EQ(first->x, 100.1f);
    EXPECT_FLOAT_EQ(second->x, 99.9f);
    EXPECT_FLOAT_EQ(first->y, 200.1f);
    EXPECT_FLOAT_EQ(second->y, 199.9f);

    second->checkselfcollisions(list);  // now second is the smaller on both axes
    EXPECT_FLOAT_EQ(first->x, 100.1f + 0.1f);
    EXPECT_FLOAT_EQ(second->x, 99.9f - 0.1f);
    EXPECT_FLOAT_EQ(first->y, 200.1f + 0.1f);
    EXPECT_FLOAT_EQ(second->y, 199.9f - 0.1f);
}

// Self moves away from the other by 0.1 per axis, and the other moves the same amount the opposite
// way. A tie in y pushes self up in y, just as with equal positions. A canNudge of 0 on either
// side, or boxes 100 apart, leave both where they are.
TEST(EnemySeparation, OnlyOverlappingPairsThatBothTakePushesMove) {
    struct Case {
        const char* what;
        float otherX, otherY;
        int selfNudge, otherNudge;
        float selfDx, selfDy;
    };
    for (const Case& c : {Case{"other right and below", 105, 205, 1, 1, -0.1f, -0.1f},
                          Case{"other left, same y", 95, 200, 1, 1, 0.1f, 0.1f},
                          Case{"self canNudge 0", 100, 200, 0, 1, 0, 0},
                          Case{"other canNudge 0", 100, 200, 1, 0, 0, 0},
                          Case{"boxes apart", 200, 200, 1, 1, 0, 0}}) {
        auto self = TestEnemy::Create(100, 200);
        auto other = TestEnemy::Create(c.otherX, c.otherY);
        self->canNudge = c.selfNudge;
        other->canNudge = c.otherNudge;
        EnemyList list;
        list.addLast(self);
        list.addLast(other);
        self->checkselfcollisions(list);
        EXPECT_FLOAT_EQ(self->x, 100 + c.selfDx) << c.what;
        EXPECT_FLOAT_EQ(self->y, 200 + c.selfDy) << c.what;
        EXPECT_FLOAT_EQ(other->x, c.otherX - c.selfDx) << c.what;
        EXPECT_FLOAT_EQ(other->y, c.otherY - c.selfDy) << c.what;
    }
}

// Self is pushed +0.1 by the enemy on its left and -0.1 by the one on its right, which nets to 0.
// Self is also in the list, but it is never pushed against itself.
TEST(EnemySeparation, PushesAgainstEveryOverlappingEnemyInListOrder) {
    auto self = TestEnemy::Create(100, 100);
    auto left = TestEnemy::Create(95, 100);
    auto right = TestEnemy::Create(105, 100);
    EnemyList list;
    for (auto& e : {left, self, right}) list.addLast(e);
    self->checkselfcollisions(list);
    EXPECT_FLOAT_EQ(self->x, 100.0f + 0.1f - 0.1f);
    EXPECT_FLOAT_EQ(left->x, 94.9f);
    EXPECT_FLOAT_EQ(right->x, 105.1f);
}

// nudge moves the enemy radius - 7 along its heading. Radius 17 moves it 10, radius 7 does not
// move it, and radius 2 moves it 5 backwards.
TEST(EnemyNudge, StepsRadiusLessSevenAlongTheHeading) {
    struct Case {
        float radius, angle;
        float dx, dy;
    };
    for (const Case& c : {Case{17, 0, 10, 0}, Case{17, 90, 0, 10}, Case{17, 180, -10, 0}, Case{7, 45, 0, 0},
                          Case{2, 0, -5, 0}}) {
        auto e = TestEnemy::Create(300, 300);
        e->radius = c.radius;
        e->Angle = c.angle;
        e->nudge();
        EXPECT_NEAR(e->x, 300 + c.dx, 1e-4) << c.radius << " at " << c.angle;
        EXPECT_NEAR(e->y, 300 + c.dy, 1e-4) << c.radius << " at " << c.angle;
    }
}

// Over 3000 draws, every spot lies within 0..800 by 0..600 and never strictly inside the centre
// block. Each column gets more than 800 spots, and time is reset to 0 every time.
TEST(EnemyShuffle, LandsOutsideTheCentreBlockAndResetsTime) {
    platform::seedRnd(17);
    std::vector<int> columns(3, 0);
    TestEnemy e;
    for (int i = 0; i < 3000; ++i) {
        e.time = 99;
        e.shuffle();
        ASSERT_EQ(e.time, 0);
        ASSERT_GE(e.x, 0);
        ASSERT_LE(e.x, 800);
        ASSERT_GE(e.y, 0);
        ASSERT_LE(e.y, 600);
        const bool inCentre = e.x > 266 && e.x < 532 && e.y > 200 && e.y < 400;
        ASSERT_FALSE(inCentre) << e.x << ", " << e.y;
        // x = 266 counts as middle, as does x = 532.
        columns[e.x < 266 ? 0 : e.x <= 532 ? 1 : 2]++;
    }
    for (int n : columns) EXPECT_GT(n, 800);
}

// Repeats shuffle's draws by hand. The column comes from Rand(1,3), then x, then for the middle
// column a Rand(1,2) picks the top or bottom band before y is drawn.
TEST(EnemyShuffle, DrawsColumnThenXThenHalfThenY) {
    for (int seed = 1; seed <= 12; ++seed) {
        platform::seedRnd(static_cast<uint64_t>(seed));
        const int column = platform::Rand(1, 3);
        int x = 0, y = 0;
        if (column == 1) {
            x = platform::Rand(0, 266);
            y = platform::Rand(0, 600);
        } else if (column == 2) {
            x = platform::Rand(266, 532);
            y = platform::Rand(1, 2) == 1 ? platform::Rand(0, 200) : platform::Rand(400, 600);
        } else {
            x = platform::Rand(532, 800);
            y = platform::Rand(0, 600);
        }
        // The next draw after the repeated sequence. If it matches after a real shuffle, shuffle
        // drew nothing more.
        const uint32_t next = platform::randomBits();

        platform::seedRnd(static_cast<uint64_t>(seed));
        TestEnemy e;
        e.shuffle();
        EXPECT_EQ(e.x, static_cast<float>(x)) << "seed " << seed;
        EXPECT_EQ(e.y, static_cast<float>(y)) << "seed " << seed;
        EXPECT_EQ(platform::randomBits(), next) << "seed " << seed << ": no further draws";
    }
}

class EnemyModels : public ::testing::Test {
protected:
    testsupport::StageTemplates world;
};

// Free deletes both models and nulls both pointers, which brings entity_list back to its old size.
// A second Free returns 0 and deletes nothing.
TEST_F(EnemyModels, FreeClearsBothModelsAndASecondFreeIsHarmless) {
    const auto before = TEntity::entity_list.size();
    TestEnemy e;
    e.entity = CreateCube();
    e.e = CreateCube();
    ASSERT_EQ(e.getEntity(), 1);

    EXPECT_EQ(e.Free(), 0);
    EXPECT_EQ(e.entity, nullptr);
    EXPECT_EQ(e.e, nullptr);
    EXPECT_EQ(TEntity::entity_list.size(), before);
    EXPECT_EQ(e.getEntity(), 0);

    EXPECT_EQ(e.Free(), 0);
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

// Without a model the position is (x, -y), since world y points up. With a model it is the model's
// position. After Free it falls back to the enemy's own.
TEST_F(EnemyModels, EntityPositionIsWorldAndWithoutAModelTheEnemysOwn) {
    TestEnemy e;
    e.x = 250;
    e.y = 320;
    EXPECT_FLOAT_EQ(e.getentityx(), 250);
    EXPECT_FLOAT_EQ(e.getentityy(), -320);
    e.entity = CreateCube();
    PositionEntity(e.entity, 30, -40, 0);
    EXPECT_FLOAT_EQ(e.getentityx(), 30);
    EXPECT_FLOAT_EQ(e.getentityy(), -40);
    e.Free();
    EXPECT_FLOAT_EQ(e.getentityx(), 250);
}

TEST(EnemyFirstTick, OriginalEnergyTruncatesTowardZeroAndSkippauseSetsSixty) {
    struct Case {
        float energy;
        int original;
    };
    // The cast truncates toward zero: 7.9 gives 7, 0.5 gives 0, and -2.5 gives -2 rather than -3.
    for (const Case& c : {Case{7.9f, 7}, Case{3, 3}, Case{0.5f, 0}, Case{-2.5f, -2}}) {
        TestEnemy e;
        e.energy = c.energy;
        e.setoriginalenergy();
        EXPECT_EQ(e.originalenergy, c.original) << c.energy;
    }
    TestEnemy e;
    e.skippause();
    EXPECT_EQ(e.time, 60);
}

TEST(EnemyBoxes, ShotsAndTheShipHitTheBoxEdgesIncluded) {
    // Width 20 around (100, 100) gives a box covering 90..110 on each axis.
    auto e = TestEnemy::Create(100, 100, 20);  // box 90..110
    struct Case {
        rect r;
        int hit;
    };
    // A rect starting on the edge at 110 hits and one at 111 misses. Shots and the ship use the
    // same rule.
    for (const Case& c : {Case{rect::Create(110, 100, 5, 5), 1}, Case{rect::Create(111, 100, 5, 5), 0},
                          Case{rect::Create(80, 80, 40, 40), 1}, Case{rect::Create(0, 0, 10, 10), 0}}) {
        EXPECT_EQ(e->checkcollisions(c.r), c.hit) << c.r.x << "," << c.r.y;
        EXPECT_EQ(e->checkplayercollisions(c.r), c.hit) << c.r.x << "," << c.r.y;
    }
}

}  // namespace
