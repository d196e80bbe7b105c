// Picking spheres and boxes along lines, from an entity, through a camera, and between two
// entities.
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

using engine3dtest::WorldTest;

TPivot* pickable(int mode, float x, float y, float z, float radius = 1) {
    TPivot* p = CreatePivot();
    PositionEntity(p, x, y, z);
    EntityRadius(p, radius);
    EntityPickMode(p, mode);
    return p;
}

TEST_F(WorldTest, PickFindsTheNearestEntityAndItsSurfacePoint) {
    TPivot* far = pickable(1, 0, 0, 20);
    TPivot* near = pickable(1, 0, 0, 10, 2);
    ASSERT_EQ(LinePick(0, 0, 0, 0, 0, 40), near);
    EXPECT_EQ(PickedEntity(), near);
    EXPECT_NEAR(PickedTime(), 8.0f / 40.0f, 1e-6f);
    EXPECT_NEAR(PickedZ(), 8, 1e-5f);
    EXPECT_NEAR(PickedNZ(), -1, 1e-6f);
    EXPECT_EQ(PickedSurface(), nullptr);
    EXPECT_EQ(PickedTriangle(), 0);

    // With a radius, the point is where the swept sphere touches the surface.
    ASSERT_EQ(TPick::Pick(0, 0, 0, 0, 0, 40, 1), near);
    EXPECT_NEAR(PickedTime(), 7.0f / 40.0f, 1e-6f);
    EXPECT_NEAR(PickedZ(), 8, 1e-5f);

    // Behind the near one only the far one remains.
    HideEntity(near);
    EXPECT_EQ(LinePick(0, 0, 0, 0, 0, 40), far);
}

TEST_F(WorldTest, AMissClearsTheEntityAndTimeButKeepsThePoint) {
    pickable(1, 0, 0, 10);
    ASSERT_NE(LinePick(0, 0, 0, 0, 0, 20), nullptr);
    EXPECT_EQ(LinePick(0, 5, 0, 0, 0, 20), nullptr);
    EXPECT_EQ(PickedEntity(), nullptr);
    EXPECT_FLOAT_EQ(PickedTime(), 1);
    EXPECT_NEAR(PickedZ(), 9, 1e-5f);
    EXPECT_EQ(LinePick(0, 0, 0, 0, 0, 0), nullptr);  // a segment of zero length
}

TEST_F(WorldTest, BoxPicksAndWhatIsNeverPicked) {
    TPivot* box = pickable(3, 0, 0, 10);
    EntityBox(box, -1, -1, -1, 2, 2, 2);
    ASSERT_EQ(LinePick(0, 0.5f, 0, 0, 0, 20), box);
    EXPECT_NEAR(PickedZ(), 9, 1e-5f);
    EXPECT_NEAR(PickedNZ(), -1, 1e-6f);
    // A segment that starts inside the box does not pick it.
    EXPECT_EQ(LinePick(0, 0, 10, 0, 0, 20), nullptr);
    // Neither does one starting inside a sphere.
    pickable(1, 0, 0, -10);
    EXPECT_EQ(LinePick(0, 0, -10, 0, 0, -20), nullptr);
    // A pivot has no polygons to pick; unknown modes pick nothing.
    EntityPickMode(box, 2);
    EXPECT_EQ(LinePick(0, 0.5f, 0, 0, 0, 20), nullptr);
    EntityPickMode(box, 7);
    EXPECT_EQ(LinePick(0, 0.5f, 0, 0, 0, 20), nullptr);
}

TEST_F(WorldTest, EntityPickLooksAlongTheEntitysOwnZAxis) {
    TPivot* target = pickable(1, 10, 0, 0);
    TPivot* eye = CreatePivot();
    EXPECT_EQ(EntityPick(eye, 20), nullptr);
    TurnEntity(eye, 0, -90, 0);  // yaw −90 faces +x
    EXPECT_EQ(EntityPick(eye, 20), target);
    EXPECT_EQ(EntityPick(eye, 5), nullptr);  // out of range
}

TEST_F(WorldTest, EntityVisibleLeavesTheLastPickAsItWas) {
    TPivot* src = CreatePivot();
    TPivot* dest = pickable(1, 0, 0, 20);
    TPivot* other = pickable(1, 5, 0, 0);
    ASSERT_EQ(LinePick(0, 0, 0, 10, 0, 0), other);
    const float x = PickedX();

    EXPECT_EQ(EntityVisible(src, dest), 1);
    TPivot* blocker = pickable(1, 0, 0, 10);
    EXPECT_EQ(EntityVisible(src, dest), 0);
    HideEntity(blocker);
    EXPECT_EQ(src->EntityVisible(dest), 1);
    EXPECT_EQ(PickedEntity(), other);
    EXPECT_FLOAT_EQ(PickedX(), x);
}

TEST_F(WorldTest, CameraPickAtTheCentreFindsWhatLiesAhead) {
    TCamera* cam = CreateCamera();
    PositionEntity(cam, 0, 0, -10);
    TPivot* ahead = pickable(1, 0, 0, 20);
    pickable(1, 8, 0, 20);
    cam->Update();
    EXPECT_EQ(CameraPick(cam, 400, 300), ahead);
    EXPECT_GT(PickedZ(), 18);
    EXPECT_EQ(CameraPick(cam, 10, 10), nullptr);
}

TEST_F(WorldTest, FreeingThePickedEntityForgetsIt) {
    TPivot* target = pickable(1, 0, 0, 10);
    ASSERT_EQ(LinePick(0, 0, 0, 0, 0, 20), target);
    FreeEntity(target);
    EXPECT_EQ(PickedEntity(), nullptr);
    EXPECT_TRUE(TPick::pick_list.empty());
}

}  // namespace
