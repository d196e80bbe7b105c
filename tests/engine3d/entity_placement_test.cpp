// Placement in local and global space, the sign of Z and the Euler conventions.
#include <gtest/gtest.h>

#include <cmath>

#include "world_fixture.h"

namespace {

using engine3dtest::globalPosition;
using engine3dtest::WorldTest;

// z is kept negated: PositionEntity(…, 3) stores -3 in pz and in the matrix's translation row (row
// 3, column 2), and EntityZ negates it back. Pitch is stored negated in rx the same way.
TEST_F(WorldTest, ZIsStoredNegatedAndReportedAsGiven) {
    TPivot* p = CreatePivot();
    PositionEntity(p, 1, 2, 3);
    EXPECT_FLOAT_EQ(EntityZ(p, 0), 3);
    EXPECT_FLOAT_EQ(EntityZ(p, 1), 3);
    EXPECT_FLOAT_EQ(p->pz, -3);
    EXPECT_FLOAT_EQ(GetMatElement(p, 3, 2), -3);
    EXPECT_FLOAT_EQ(GetMatElement(p, 3, 0), EntityX(p, 1));
    EXPECT_FLOAT_EQ(GetMatElement(p, 3, 1), 2);
    EXPECT_FLOAT_EQ(GetMatElement(p, 4, 0), 0);  // outside the matrix

    RotateEntity(p, 30, 0, 0);
    EXPECT_FLOAT_EQ(p->rx, -30);
    EXPECT_FLOAT_EQ(EntityPitch(p), 30);
}

TEST_F(WorldTest, EulerConventionsDecideWhereForwardGoes) {
    // Left-handed: +z forward, +y up. Positive yaw turns left, positive pitch looks down,
    // positive roll turns the right side up.
    struct Case {
        float pitch, yaw, roll;
        float mx, my, mz;  // MoveEntity step
        float ex, ey, ez;  // resulting position
    };
    // Tracing one case: yaw 90 then one unit forward ends at (-1, 0, 0). Another: roll 90 turns a
    // step along +x into +y.
    for (const Case& c : {Case{0, 0, 0, 0, 0, 1, 0, 0, 1}, Case{0, 90, 0, 0, 0, 1, -1, 0, 0},
                          Case{0, -90, 0, 0, 0, 1, 1, 0, 0}, Case{90, 0, 0, 0, 0, 1, 0, -1, 0},
                          Case{-90, 0, 0, 0, 0, 1, 0, 1, 0}, Case{0, 0, 90, 1, 0, 0, 0, 1, 0},
                          Case{0, 90, 0, 1, 0, 0, 0, 0, 1}, Case{-90, 90, 0, 0, 0, 1, 0, 1, 0}}) {
        TPivot* p = CreatePivot();
        RotateEntity(p, c.pitch, c.yaw, c.roll);
        MoveEntity(p, c.mx, c.my, c.mz);
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " yaw " << c.yaw << " roll " << c.roll);
        EXPECT_VEC3_NEAR(globalPosition(p), c.ex, c.ey, c.ez, 1e-5f);
        // Each pivot is freed so the next case starts from a root with no leftover entity.
        FreeEntity(p);
    }
}

TEST_F(WorldTest, GlobalAnglesReadBackWhatRotateEntitySet) {
    struct Case {
        float pitch, yaw, roll;
    };
    // Every case keeps pitch between -90 and 90, and yaw and roll between -180 and 180. Within
    // these ranges the angles read back from the matrix are compared directly with the ones given.
    for (const Case& c : {Case{0, 0, 0}, Case{30, 0, 0}, Case{0, -120, 0}, Case{0, 0, 170}, Case{-45, 60, 25},
                          Case{80, -170, -90}}) {
        TPivot* p = CreatePivot();
        RotateEntity(p, c.pitch, c.yaw, c.roll);
        EXPECT_NEAR(EntityPitch(p, 1), c.pitch, 1e-3f);
        EXPECT_NEAR(EntityYaw(p, 1), c.yaw, 1e-3f);
        EXPECT_NEAR(EntityRoll(p, 1), c.roll, 1e-3f);
        FreeEntity(p);
    }
}

// TurnEntity adds to the local angles whether glob is 0 or 1. So a, turned locally, and b, turned
// globally, end with identical matrices, and a's angles read 10+5, 20+5 and 30+5.
TEST_F(WorldTest, TurnAddsToTheLocalAnglesWhateverGlob) {
    TPivot* a = CreatePivot();
    TPivot* b = CreatePivot();
    TPivot* parent = CreatePivot();
    RotateEntity(parent, 0, 45, 0);
    EntityParent(a, parent, 0);
    EntityParent(b, parent, 0);
    TurnEntity(a, 10, 20, 30, 0);
    TurnEntity(b, 10, 20, 30, 1);
    TurnEntity(a, 5, 5, 5);
    TurnEntity(b, 5, 5, 5, 1);
    EXPECT_FLOAT_EQ(EntityPitch(a), 15);
    EXPECT_FLOAT_EQ(EntityYaw(a), 25);
    EXPECT_FLOAT_EQ(EntityRoll(a), 35);
    EXPECT_MATRIX_NEAR(a->mat, b->mat, 0.0f);
}

// MoveEntity follows the rotation only, so a scale of 5 leaves the 2-unit step at 2.
TEST_F(WorldTest, MoveFollowsTheLocalRotationButNotTheScale) {
    TPivot* p = CreatePivot();
    ScaleEntity(p, 5, 5, 5);
    MoveEntity(p, 0, 0, 2);
    EXPECT_VEC3_NEAR(globalPosition(p), 0, 0, 2, 1e-6f);
}

// Each change to the parent is checked right after it, so descendants must show it without any
// update call.
TEST_F(WorldTest, ChildPlacementFollowsItsParentAtOnce) {
    TPivot* parent = CreatePivot();
    PositionEntity(parent, 10, 0, 0);
    RotateEntity(parent, 0, 90, 0);
    TPivot* child = CreatePivot(parent);
    PositionEntity(child, 1, 0, 0);
    EXPECT_VEC3_NEAR(globalPosition(child), 10, 0, 1, 1e-5f);  // the parent's x axis points along +z
    EXPECT_VEC3_NEAR(engine3dtest::tformedPoint(1, 0, 0, parent, nullptr), 10, 0, 1, 1e-5f);

    TPivot* grandchild = CreatePivot(child);
    PositionEntity(grandchild, 0, 0, 2);

    MoveEntity(parent, 0, 0, 1);  // forward is −x after a 90 degree yaw
    // The parent is now at (9, 0, 0). The child is 1 along the parent's x, which points to world
    // +z, giving (9, 0, 1). The grandchild's local z 2 points to world -x, giving (7, 0, 1).
    EXPECT_VEC3_NEAR(globalPosition(child), 9, 0, 1, 1e-5f);
    EXPECT_VEC3_NEAR(globalPosition(grandchild), 7, 0, 1, 1e-5f);
    // Back at yaw 0 the parent's axes match the world. The child lands at 9+1 = 10 and the
    // grandchild 2 further along z.
    TurnEntity(parent, 0, -90, 0);
    EXPECT_VEC3_NEAR(globalPosition(child), 10, 0, 0, 1e-5f);
    EXPECT_VEC3_NEAR(globalPosition(grandchild), 10, 0, 2, 1e-5f);
    // A scale of 3 stretches every offset below the parent: the child moves to 9+3 = 12 and the
    // grandchild to z 2×3 = 6.
    ScaleEntity(parent, 3, 3, 3);
    EXPECT_VEC3_NEAR(globalPosition(child), 12, 0, 0, 1e-5f);
    EXPECT_VEC3_NEAR(globalPosition(grandchild), 12, 0, 6, 1e-5f);
    EXPECT_FLOAT_EQ(EntityScaleX(grandchild, 1), 3);
    EXPECT_FLOAT_EQ(EntityScaleX(grandchild, 0), 1);
    EXPECT_FLOAT_EQ(EntityX(child, 0), 1);  // local values are untouched
}

// With glob 1 the setters turn world values into local ones. Yaw 100 under a parent yawed 40
// stores 60, and scale 4 under scale 2 stores 2.
TEST_F(WorldTest, GlobalSettersPlaceAChildInWorldTerms) {
    TPivot* parent = CreatePivot();
    PositionEntity(parent, 5, -3, 8);
    RotateEntity(parent, 0, 40, 0);
    ScaleEntity(parent, 2, 2, 2);
    TPivot* child = CreatePivot(parent);

    PositionEntity(child, -7, 4, 21, 1);
    EXPECT_VEC3_NEAR(globalPosition(child), -7, 4, 21, 1e-4f);
    RotateEntity(child, 0, 100, 0, 1);
    EXPECT_NEAR(EntityYaw(child, 1), 100, 1e-3f);
    EXPECT_NEAR(EntityYaw(child, 0), 60, 1e-3f);
    ScaleEntity(child, 4, 4, 4, 1);
    EXPECT_FLOAT_EQ(EntityScaleX(child, 0), 2);
    EXPECT_FLOAT_EQ(EntityScaleY(child, 1), 4);
}

// Glob 0 translates along the parent's axes and glob 1 along world axes.
TEST_F(WorldTest, TranslateMovesAlongParentOrWorldAxes) {
    TPivot* parent = CreatePivot();
    RotateEntity(parent, 0, 90, 0);
    TPivot* local = CreatePivot(parent);
    TPivot* world = CreatePivot(parent);
    TranslateEntity(local, 0, 0, 1, 0);  // along the parent's z, which points to world −x
    TranslateEntity(world, 0, 0, 1, 1);
    EXPECT_VEC3_NEAR(globalPosition(local), -1, 0, 0, 1e-5f);
    EXPECT_VEC3_NEAR(globalPosition(world), 0, 0, 1, 1e-5f);
    // Translation ignores the entity's own rotation.
    RotateEntity(local, 0, 90, 0);
    TranslateEntity(local, 0, 0, 1, 0);
    // A second step along the parent's z, again world -x, adds -1 to the earlier -1, giving -2.
    EXPECT_VEC3_NEAR(globalPosition(local), -2, 0, 0, 1e-5f);
}

// Moving forward by the distance after PointEntity must land on the target. That checks the aim
// itself, apart from the angle readings.
TEST_F(WorldTest, PointEntityFacesTheTargetAndAgreesWithDeltaAngles) {
    struct Case {
        float x, y, z;
    };
    // The cases include targets behind, above and below the start at (1, 1, 1).
    for (const Case& c : {Case{10, 0, 10}, Case{0, 5, 5}, Case{-3, -4, 12}, Case{0, 0, -6}, Case{7, 2, -1}}) {
        TPivot* from = CreatePivot();
        PositionEntity(from, 1, 1, 1);
        TPivot* target = CreatePivot();
        PositionEntity(target, c.x, c.y, c.z);
        PointEntity(from, target);
        EXPECT_NEAR(EntityYaw(from, 1), DeltaYaw(from, target), 1e-3f);
        EXPECT_NEAR(EntityPitch(from, 1), DeltaPitch(from, target), 1e-3f);
        MoveEntity(from, 0, 0, EntityDistance(from, target));
        EXPECT_VEC3_NEAR(globalPosition(from), c.x, c.y, c.z, 1e-4f);
        FreeEntity(from);
        FreeEntity(target);
    }
}

TEST_F(WorldTest, DistancesUseGlobalPositions) {
    TPivot* parent = CreatePivot();
    PositionEntity(parent, 0, 0, 10);
    TPivot* a = CreatePivot(parent);
    PositionEntity(a, 3, 0, 0);
    TPivot* b = CreatePivot();
    PositionEntity(b, 0, 4, 10);
    // a's world position is (3, 0, 10) and b's is (0, 4, 10), so the 3-4-5 triangle gives 5 and
    // both squared forms give 25.
    EXPECT_FLOAT_EQ(EntityDistance(a, b), 5);
    EXPECT_FLOAT_EQ(a->EntityDistanceSquared(b), 25);
    EXPECT_FLOAT_EQ(a->EntityDistanceSquared0(b), 25);
}

}  // namespace
