// Carrying points, vectors and normals between entity spaces.
#include <gtest/gtest.h>

#include <cmath>

#include "world_fixture.h"

namespace {

using engine3dtest::tformedPoint;
using engine3dtest::Vec3;
using engine3dtest::WorldTest;

// The transformed vector is read back through the TFormed getters, which hold the result of the
// last transform.
Vec3 tformedVector(float x, float y, float z, TEntity* src, TEntity* dest) {
    TFormVector(x, y, z, src, dest);
    return {TFormedX(), TFormedY(), TFormedZ()};
}

// placed has a plain 90° yaw and a uniform scale of 2, so its numbers can be checked by hand.
// nested sits under other with a non-uniform scale, so the parent chain is tested in full.
class TFormTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        placed = CreatePivot();
        PositionEntity(placed, 10, 0, 0);
        RotateEntity(placed, 0, 90, 0);
        ScaleEntity(placed, 2, 2, 2);
        other = CreatePivot();
        PositionEntity(other, -4, 6, 1);
        RotateEntity(other, 25, -60, 15);
        nested = CreatePivot(other);
        PositionEntity(nested, 2, -1, 3);
        RotateEntity(nested, -10, 30, 0);
        ScaleEntity(nested, 1, 3, 0.5f);
    }
    TPivot* placed = nullptr;
    TPivot* other = nullptr;
    TPivot* nested = nullptr;
};

TEST_F(TFormTest, PointFromAnEntityToTheWorld) {
    // Local x of an entity yawed 90 degrees points along world +z; the scale stretches it.
    EXPECT_VEC3_NEAR(tformedPoint(1, 0, 0, placed, nullptr), 10, 0, 2, 1e-5f);
    // Local +z under a yaw of 90 points to world -x, stretched by 2, so 10 - 2 = 8.
    EXPECT_VEC3_NEAR(tformedPoint(0, 0, 1, placed, nullptr), 8, 0, 0, 1e-5f);
    EXPECT_VEC3_NEAR(tformedPoint(0, 1, 0, placed, nullptr), 10, 2, 0, 1e-5f);
    // From world to world the point is unchanged, exactly.
    EXPECT_VEC3_NEAR(tformedPoint(3, 4, 5, nullptr, nullptr), 3, 4, 5, 0.0f);
}

TEST_F(TFormTest, PointIntoAnEntityUndoesPointOutOfIt) {
    // Going into the entity's space must undo going out of it, for both the simple and the nested
    // entity.
    for (TEntity* e : {static_cast<TEntity*>(placed), static_cast<TEntity*>(nested)}) {
        const Vec3 world = tformedPoint(1.5f, -2, 4, e, nullptr);
        EXPECT_VEC3_NEAR(tformedPoint(world.x, world.y, world.z, nullptr, e), 1.5f, -2, 4, 1e-4f);
    }
}

TEST_F(TFormTest, PointBetweenTwoEntitiesGoesThroughTheWorld) {
    const Vec3 direct = tformedPoint(1, 2, 3, placed, nested);
    const Vec3 world = tformedPoint(1, 2, 3, placed, nullptr);
    EXPECT_VEC3_NEAR(tformedPoint(world.x, world.y, world.z, nullptr, nested), direct.x, direct.y, direct.z, 1e-4f);
    // And the entity's own origin is the origin of its space.
    EXPECT_VEC3_NEAR(tformedPoint(EntityX(nested, 1), EntityY(nested, 1), EntityZ(nested, 1), nullptr, nested), 0, 0,
                     0, 1e-4f);
}

TEST_F(TFormTest, VectorsIgnoreTranslationAndNormalsHaveUnitLength) {
    // A vector carries the scale of 2 but no translation, so the entity's position at x 10 does
    // not show.
    EXPECT_VEC3_NEAR(tformedVector(1, 0, 0, placed, nullptr), 0, 0, 2, 1e-5f);
    const Vec3 back = tformedVector(0, 0, 2, nullptr, placed);
    EXPECT_VEC3_NEAR(back, 1, 0, 0, 1e-5f);

    // A normal keeps the direction but has length 1, here along z, instead of the vector's 2.
    TFormNormal(1, 0, 0, placed, nullptr);
    EXPECT_NEAR(TFormedZ(), 1, 1e-6f);
    // Through nested's non-uniform scale the normal is still normalised.
    TFormNormal(0.3f, -2, 5, nested, other);
    const float len = std::sqrt(TFormedX() * TFormedX() + TFormedY() * TFormedY() + TFormedZ() * TFormedZ());
    EXPECT_NEAR(len, 1, 1e-5f);
}

}  // namespace
