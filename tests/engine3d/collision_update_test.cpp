// The collision update of UpdateWorld with sphere (method 1) and box (method 3) targets:
// responses, contacts and their queries, and which entities take part.
#include <gtest/gtest.h>

#include <cmath>

#include "world_fixture.h"

namespace {

using engine3dtest::globalPosition;
using engine3dtest::WorldTest;

TPivot* collider(int type, float x, float y, float z, float radius = 1) {
    TPivot* p = CreatePivot();
    PositionEntity(p, x, y, z);
    EntityRadius(p, radius);
    EntityType(p, type);
    return p;
}

// A wall slab 20 × 20 across X and Y, from z = 0 to z = 1: its face toward the mover is z = 0.
TPivot* wallAtZ0() {
    TPivot* wall = collider(2, 0, 0, 0);
    EntityBox(wall, -10, -10, 0, 20, 20, 1);
    return wall;
}

// A floor slab whose top is y = 0.
TPivot* floorAtY0() {
    TPivot* floor = collider(2, 0, 0, 0);
    EntityBox(floor, -10, -1, -10, 20, 1, 20);
    return floor;
}

TEST_F(WorldTest, ApproachingSpheresStopAboutThreeApartAndReportTheContact) {
    Collisions(1, 2, 1, 1);
    TPivot* mover = collider(1, -10, 0, 0, 1);
    TPivot* target = collider(2, 0, 0, 0, 2);
    PositionEntity(mover, 10, 0, 0);
    UpdateWorld();

    EXPECT_NEAR(EntityX(mover, 1), -3.001f, 1e-4f);
    ASSERT_EQ(CountCollisions(mover), 1);
    EXPECT_EQ(CollisionEntity(mover, 1), target);
    EXPECT_NEAR(CollisionX(mover, 1), -2, 1e-4f);  // on the target's surface
    EXPECT_NEAR(CollisionNX(mover, 1), -1, 1e-6f);
    EXPECT_NEAR(CollisionTime(mover, 1), 0.35f, 1e-6f);
    EXPECT_EQ(CollisionSurface(mover, 1), nullptr);
    EXPECT_EQ(CollisionTriangle(mover, 1), 0);
    // From both sides: the target's own contacts are empty, but it finds the mover.
    EXPECT_EQ(EntityCollided(mover, 2), target);
    EXPECT_EQ(EntityCollided(target, 1), mover);
    EXPECT_EQ(CountCollisions(target), 0);

    // Standing still, the next update reports nothing.
    UpdateWorld();
    EXPECT_EQ(CountCollisions(mover), 0);
    EXPECT_EQ(EntityCollided(mover, 2), nullptr);
    EXPECT_EQ(EntityCollided(target, 1), nullptr);
}

TEST_F(WorldTest, SpheresMovingApartNeverCollide) {
    Collisions(1, 2, 1, 1);
    TPivot* mover = collider(1, -4, 0, 0, 1);
    collider(2, 0, 0, 0, 2);
    PositionEntity(mover, -14, 0, 0);
    UpdateWorld();
    EXPECT_EQ(CountCollisions(mover), 0);
    EXPECT_FLOAT_EQ(EntityX(mover, 1), -14);
}

TEST_F(WorldTest, ResponsesAgainstAWall) {
    // From (0, 0, −5) toward (3, 0, 1): the sphere (radius 1) reaches the wall at (2, 0, −1).
    struct Case {
        int response;
        float x;  // where the mover ends along the wall
    };
    for (const Case c : {Case{1, 2.0f - 0.0005f}, Case{2, 3}, Case{4, 3}}) {
        engine3dtest::resetWorld();
        Collisions(1, 2, 3, c.response);
        TPivot* wall = wallAtZ0();
        TPivot* mover = collider(1, 0, 0, -5);
        PositionEntity(mover, 3, 0, 1);
        UpdateWorld();
        SCOPED_TRACE(c.response);
        EXPECT_NEAR(EntityX(mover, 1), c.x, 1e-4f);
        EXPECT_NEAR(EntityZ(mover, 1), -1.001f, 1e-4f);  // touching, about 0.001 short
        ASSERT_EQ(CountCollisions(mover), 1);
        EXPECT_NEAR(CollisionX(mover, 1), 2, 1e-4f);
        EXPECT_NEAR(CollisionZ(mover, 1), 0, 1e-4f);
        EXPECT_NEAR(CollisionNZ(mover, 1), -1, 1e-6f);
        EXPECT_EQ(EntityCollided(mover, 2), wall);
        // The next sweep starts where the response left the mover.
        EXPECT_FLOAT_EQ(mover->old_x, EntityX(mover, 1));
    }
}

TEST_F(WorldTest, HorizontallyLimitedSlideDoesNotCreepDownASlope) {
    for (int response : {2, 3}) {
        engine3dtest::resetWorld();
        Collisions(1, 2, 3, response);
        TPivot* slope = floorAtY0();
        RotateEntity(slope, 0, 0, 30);
        TPivot* mover = collider(1, 0, 5, 0);
        PositionEntity(mover, 0, -5, 0);
        UpdateWorld();
        ASSERT_EQ(CountCollisions(mover), 1) << response;
        if (response == 3) {
            // No horizontal travel to spend: it rests where it met the slope.
            EXPECT_FLOAT_EQ(EntityX(mover, 1), 0);
            EXPECT_NEAR(EntityY(mover, 1), 1.001f / std::cos(30 * 3.14159265f / 180), 1e-4f);
        } else {
            EXPECT_GT(std::fabs(EntityX(mover, 1)), 2);  // slides down the slope
        }
    }
}

TEST_F(WorldTest, EllipsoidContactPointsAreInWorldUnits) {
    Collisions(1, 2, 3, 1);
    floorAtY0();
    TPivot* mover = collider(1, 0, 5, 0);
    EntityRadius(mover, 2, 1);
    PositionEntity(mover, 0, -5, 0);
    UpdateWorld();
    ASSERT_EQ(CountCollisions(mover), 1);
    EXPECT_NEAR(CollisionY(mover, 1), 0, 1e-4f);
    EXPECT_NEAR(EntityY(mover, 1), 1.0005f, 1e-4f);  // half the 0.001 clearance of the scaled space
}

TEST_F(WorldTest, DegenerateEllipsoidsNeverGiveNaN) {
    Collisions(1, 2, 3, 2);
    floorAtY0();
    const float radii[][2] = {{0, 2}, {-1, 1}, {2, -1}};
    for (const auto& r : radii) {
        TPivot* mover = collider(1, 0, 5, 0);
        mover->radius_x = r[0];
        mover->radius_y = r[1];
        PositionEntity(mover, 1, -5, 0);
        UpdateWorld();
        EXPECT_TRUE(std::isfinite(EntityX(mover, 1)) && std::isfinite(EntityY(mover, 1)));
        EXPECT_GE(CountCollisions(mover), 1);
        FreeEntity(mover);
    }
}

TEST_F(WorldTest, AnEntityIsSweptWithTheRulesOfItsCurrentType) {
    Collisions(2, 3, 1, 1);
    TPivot* mover = collider(1, -10, 0, 0);
    TPivot* target = collider(3, 0, 0, 0);
    PositionEntity(mover, 10, 0, 0);
    UpdateWorld();
    EXPECT_EQ(CountCollisions(mover), 0);  // type 1 has no rule

    PositionEntity(mover, -10, 0, 0);
    EntityType(mover, 2);  // starts its next sweep here
    PositionEntity(mover, 10, 0, 0);
    UpdateWorld();
    EXPECT_EQ(CollisionEntity(mover, 1), target);
    EXPECT_EQ(EntityCollided(target, 2), mover);
}

TEST_F(WorldTest, HiddenEntitiesTakeNoPart) {
    Collisions(1, 2, 1, 1);
    TPivot* mover = collider(1, -10, 0, 0);
    TPivot* target = collider(2, 0, 0, 0);
    HideEntity(target);
    PositionEntity(mover, 10, 0, 0);
    UpdateWorld();
    EXPECT_EQ(CountCollisions(mover), 0);
    EXPECT_FLOAT_EQ(EntityX(mover, 1), 10);

    // A hidden mover loses its contacts and keeps its old position for when it is shown.
    ShowEntity(target);
    PositionEntity(mover, -10, 0, 0);
    UpdateWorld();
    ASSERT_EQ(CountCollisions(mover), 1);
    TPivot* parent = CreatePivot();
    EntityParent(mover, parent);
    HideEntity(parent);
    PositionEntity(mover, 20, 0, 0, 1);
    UpdateWorld();
    EXPECT_EQ(CountCollisions(mover), 0);
    EXPECT_NEAR(mover->old_x, 2.001f, 1e-4f);
}

TEST_F(WorldTest, RulesStillApplyAfterClearCollisions) {
    Collisions(1, 2, 1, 1);
    ClearCollisions();
    TPivot* mover = collider(1, -10, 0, 0);
    collider(2, 0, 0, 0);
    PositionEntity(mover, 10, 0, 0);
    UpdateWorld();
    EXPECT_EQ(CountCollisions(mover), 1);
}

TEST_F(WorldTest, EarlierMoversAreSeenAtTheirCorrectedPositions) {
    // Two type-1 spheres head for the same point. The first stops short of the second; the
    // second then finds the first already moved back and reaches the point freely.
    Collisions(1, 1, 1, 1);
    TPivot* first = collider(1, -10, 0, 0);
    TPivot* second = collider(1, 10, 0, 0);
    PositionEntity(first, 0, 0, 0);
    PositionEntity(second, 0, 0, 0);
    UpdateWorld();
    EXPECT_EQ(CollisionEntity(first, 1), second);
    EXPECT_NEAR(EntityX(first, 1), -2.001f, 1e-4f);
    EXPECT_EQ(CountCollisions(second), 0);
    EXPECT_FLOAT_EQ(EntityX(second, 1), 0);
}

TEST_F(WorldTest, FreeingAnEntityForgetsItInOtherEntitiesContacts) {
    Collisions(1, 2, 1, 1);
    TPivot* mover = collider(1, -10, 0, 0);
    TPivot* target = collider(2, 0, 0, 0);
    PositionEntity(mover, 10, 0, 0);
    UpdateWorld();
    ASSERT_EQ(EntityCollided(mover, 2), target);
    FreeEntity(target);
    EXPECT_EQ(CountCollisions(mover), 1);
    EXPECT_EQ(CollisionEntity(mover, 1), nullptr);
    EXPECT_EQ(EntityCollided(mover, 2), nullptr);
}

// An ellipsoid mover sweeps as a sphere in a y-scaled space, and a box must be squeezed with
// that space: one 1 wide and half as tall, level with the box's top edge, still meets a box
// turned any way about y, and one half as wide and twice as tall rests on its top.
TEST_F(WorldTest, EllipsoidMoversMeetBoxesTurnedAboutY) {
    for (float turn : {0.0f, 30.0f, 50.0f, 70.0f}) {
        SCOPED_TRACE(turn);
        engine3dtest::resetWorld();
        Collisions(1, 2, 3, 1);
        TPivot* box = collider(2, 0, 0, 0);
        EntityBox(box, -1, -1, -1, 2, 2, 2);
        RotateEntity(box, 0, turn, 0);

        TPivot* wide = collider(1, -6, 1.3f, 0);
        EntityRadius(wide, 1, 0.5f);  // its lowest point, y 0.8, is below the box's top
        PositionEntity(wide, 6, 1.3f, 0);
        TPivot* tall = collider(1, 0.2f, 6, 0.1f);
        EntityRadius(tall, 0.5f, 1);
        PositionEntity(tall, 0.2f, -6, 0.1f);
        UpdateWorld();

        ASSERT_EQ(CountCollisions(wide), 1);
        EXPECT_LT(EntityX(wide, 1), -1);
        ASSERT_EQ(CountCollisions(tall), 1);
        EXPECT_NEAR(EntityY(tall, 1), 2, 0.01f);
        EXPECT_NEAR(CollisionY(tall, 1), 1, 1e-3f);
    }
}

}  // namespace
