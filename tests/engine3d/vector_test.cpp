/*
 * Checks the direction-angle helpers and the core matrix and transform records, then checks that a
 * transform built from an entity matrix agrees with TFormPoint. The free tests need no world. The
 * last test uses WorldTest, so its pivots start from a reset scene.
 */
#include "engine3d/vector.h"

#include <gtest/gtest.h>

#include "engine3d/core_records.h"
#include "world_fixture.h"

namespace {

using engine3dtest::WorldTest;

TEST(Vector, DirectionAngles) {
    struct Case {
        float x, y, z, yaw, pitch;
    };
    // The table fixes the sign conventions. Facing +z is yaw 0 and pitch 0, +x turns the yaw to
    // -90 and -x to +90, and +y gives pitch -90, so up is negative pitch. (1,0,1) lies halfway
    // between +z and +x, which gives yaw -45.
    for (const Case& c : {Case{0, 1, 0, 0, -90}, Case{1, 0, 0, -90, 0}, Case{0, 0, 1, 0, 0}, Case{-1, 0, 0, 90, 0},
                          Case{0, -1, 0, 0, 90}, Case{0, 1, 1, 0, -45}, Case{1, 0, 1, -45, 0}}) {
        EXPECT_NEAR(VectorYaw(c.x, c.y, c.z), c.yaw, 1e-4f) << c.x << "," << c.y << "," << c.z;
        EXPECT_NEAR(VectorPitch(c.x, c.y, c.z), c.pitch, 1e-4f) << c.x << "," << c.y << "," << c.z;
    }
    // EXPECT_EQ asks for bit equality here, where the loop above accepted any value within 1e-4.
    EXPECT_EQ(VectorPitch(1, 0, 0), 0.0f);  // snapped to exactly 0
    // Only the sign of y differs, and it must not change the yaw.
    EXPECT_EQ(VectorYaw(0, 99, 1), VectorYaw(0, -99, 1));
}

TEST(CoreRecords, MatrixProductsUseColumns) {
    // Since m times (1,0,0) gives y = 2, each brace triple is a column: (1,2,3), (4,5,6) and
    // (7,8,10). With (1,1,1) the result is the sum of the columns, (12,15,19).
    const CMatrix3 m{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
    const CVector p = m * CVector{1, 0, 0};
    EXPECT_FLOAT_EQ(p.y, 2);  // the first column
    const CVector q = m * CVector{1, 1, 1};
    EXPECT_FLOAT_EQ(q.x, 12);
    EXPECT_FLOAT_EQ(q.z, 19);
    const CMatrix3 squared = m * m;
    const CVector viaSquare = squared * CVector{1, -2, 3};
    // The inner product is (14,16,21) and the outer one is (225,276,348). Values in the hundreds
    // are why the tolerance is 1e-3.
    const CVector viaTwice = m * (m * CVector{1, -2, 3});
    EXPECT_NEAR(viaSquare.x, viaTwice.x, 1e-3f);
    EXPECT_NEAR(viaSquare.y, viaTwice.y, 1e-3f);
    EXPECT_NEAR(viaSquare.z, viaTwice.z, 1e-3f);
}

TEST(CoreRecords, GeneralInverseUndoesScaleAndShearWhileRigidInverseDropsScale) {
    // The braces hold a basis with unequal scales and shear, followed by an origin. inverse() must
    // undo all of it, which the round trip through t and back checks.
    const CTransform t{{{2, 0.5f, 0}, {0, 3, 0.25f}, {1, 0, 0.5f}}, {4, -1, 2}};
    const CVector p{1.5f, -2, 0.75f};
    const CVector back = t.inverse() * (t * p);
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_NEAR(back.z, p.z, 1e-4f);

    // A scaled rotation: the rigid inverse normalises the axes, so it undoes the rotation and
    // the translation but not the scale.
    const CTransform scaledTurn{{{0, 0, -2}, {0, 2, 0}, {2, 0, 0}}, {1, 2, 3}};
    const CVector moved = scaledTurn * CVector{1, 0, 0};  // (1, 2, 1)
    // Removing the origin from (1,2,1) leaves (0,0,-2). Mapping that back through the unit axes
    // (0,0,-1), (0,1,0) and (1,0,0) gives (2,0,0), which is twice the input because the scale of 2
    // stays in.
    const CVector rigidBack = scaledTurn.rigidInverse() * moved;
    EXPECT_NEAR(rigidBack.x, 2, 1e-5f);
    EXPECT_NEAR(rigidBack.y, 0, 1e-5f);
    EXPECT_NEAR(rigidBack.z, 0, 1e-5f);
}

TEST_F(WorldTest, CoreTransformOfAnEntityMatchesItsUserFacingPlacement) {
    TPivot* parent = CreatePivot();
    PositionEntity(parent, 3, -4, 12);
    RotateEntity(parent, 20, -35, 10);
    ScaleEntity(parent, 2, 1, 0.5f);
    TPivot* child = CreatePivot(parent);
    PositionEntity(child, 1, 2, -3);
    RotateEntity(child, -15, 60, 5);

    // The parent has a non-uniform scale. The expected values hold only if child->mat already
    // combines the parent's placement with the child's own.
    const CTransform t = engine3d::transformFromEntityMatrix(child->mat);
    // The origin and the three unit axes pin the translation and each column. (2,-3,4) mixes all
    // three.
    for (const CVector& local : {CVector{0, 0, 0}, CVector{1, 0, 0}, CVector{0, 1, 0}, CVector{0, 0, 1}, CVector{2, -3, 4}}) {
        const CVector world = t * local;
        EXPECT_VEC3_NEAR(engine3dtest::tformedPoint(local.x, local.y, local.z, child, nullptr), world.x, world.y, world.z,
                         1e-3f);
    }
}

}  // namespace
