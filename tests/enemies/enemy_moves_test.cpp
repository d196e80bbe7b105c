// The shared moves: the heading to a point and the step along a heading agree with each other.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/enemy_moves.h"
#include "test_enemy.h"

namespace {

// Headings are equal when they differ by whole turns (angleBetween's range is -180..180, so
// the heading runs from -270 to 90).
float turnsApart(float a, float b) { return std::remainder(a - b, 360.0f); }

TEST(EnemyMoves, HeadingToIsZeroAlongXAndNinetyDownTheScreen) {
    struct Case {
        float tx, ty;
        float heading;
    };
    for (const Case& c : {Case{110, 100, 0}, Case{100, 110, 90}, Case{100, 90, -90}, Case{110, 110, 45},
                          Case{90, 110, 135}}) {
        EXPECT_NEAR(turnsApart(headingTo(100, 100, c.tx, c.ty), c.heading), 0, 1e-4) << c.tx << "," << c.ty;
    }
    EXPECT_NEAR(turnsApart(headingTo(100, 100, 90, 100), 180), 0, 1e-4);
}

TEST(EnemyMoves, AStepAlongTheHeadingToAPointReachesIt) {
    testsupport::TestEnemy e;
    e.x = 200;
    e.y = 150;
    e.Angle = headingTo(e.x, e.y, 230, 190);  // 50 away
    stepAlong(e, 50);
    EXPECT_NEAR(e.x, 230, 1e-3);
    EXPECT_NEAR(e.y, 190, 1e-3);
}

// The five-degree turn never wraps: a heading a little below the bearing keeps still, one a
// whole turn above closes on it from above, 5 a tick.
TEST(EnemyMoves, StepTowardsBearingClosesWithoutWrapping) {
    struct Case {
        float angle, bearing, after;
    };
    for (const Case& c : {Case{0, 90, 5}, Case{87, 90, 87}, Case{84, 90, 89}, Case{95, 90, 90}, Case{700, 10, 695},
                          Case{-350, 10, -345}, Case{90, 90, 90}}) {
        EXPECT_FLOAT_EQ(stepTowardsBearing(c.angle, c.bearing), c.after) << c.angle << " towards " << c.bearing;
    }
}

}  // namespace
