// Cameras: viewport, projection, frustum and point projection, all computed without GL.
#include <gtest/gtest.h>

#include <cmath>

#include "engine3d/degrees.h"
#include "world_fixture.h"

namespace {

using engine3dtest::WorldTest;

// Turns a projection-matrix diagonal entry, the cotangent of half the field, back into the full
// angle in degrees. For example, 1 gives 2·45 = 90.
float degreesFromCotangent(double cot) { return static_cast<float>(2.0 * engine3d::atanDeg(1.0 / cot)); }

// CameraViewport takes y from the top of the window but stores vy from the bottom as 600 − y −
// height. For example, 600 − 0 − 256 = 344 and 600 − 20 − 50 = 530.
TEST_F(WorldTest, NewCameraCoversTheWindowAndViewportsCountFromTheTop) {
    TCamera* cam = CreateCamera();
    EXPECT_EQ(EntityClass(cam), "Camera");
    EXPECT_EQ(cam->vx, 0);
    EXPECT_EQ(cam->vy, 0);
    EXPECT_EQ(cam->vwidth, 800);
    EXPECT_EQ(cam->vheight, 600);
    CameraViewport(cam, 0, 0, 256, 256);
    EXPECT_EQ(cam->vy, 344);
    CameraViewport(cam, 10, 20, 100, 50);
    EXPECT_EQ(cam->vx, 10);
    EXPECT_EQ(cam->vy, 530);
}

// Colours are divided by 255: 51 becomes 0.2 and 102 becomes 0.4.
TEST_F(WorldTest, CameraSettingsAreStoredWithColoursOutOf255) {
    TCamera* cam = CreateCamera();
    CameraClsColor(cam, 255, 51, 0);
    CameraFogColor(cam, 0, 102, 255);
    CameraClsMode(cam, 0, 1);
    CameraFogMode(cam, 1);
    CameraFogRange(cam, 5, 50);
    CameraRange(cam, 2, 300);
    EXPECT_FLOAT_EQ(cam->cls_r, 1);
    EXPECT_FLOAT_EQ(cam->cls_g, 0.2f);
    EXPECT_FLOAT_EQ(cam->fog_g, 0.4f);
    EXPECT_EQ(cam->cls_color, 0);
    EXPECT_EQ(cam->cls_zbuffer, 1);
    EXPECT_FLOAT_EQ(cam->fog_range_far, 50);
    EXPECT_FLOAT_EQ(cam->range_near, 2);
}

// With zoom 1, proj_mat[0] is 1, which gives 90°. proj_mat[5] is scaled by the 800/600 aspect to
// 1.333, so the vertical field is 2·atan(0.75) ≈ 73.74°. Zoom 2 makes proj_mat[0] equal to 2,
// which narrows the field to 2·atan(0.5) ≈ 53.13°.
TEST_F(WorldTest, ZoomOneGivesA90DegreeHorizontalFieldOn800By600) {
    TCamera* cam = CreateCamera();
    cam->Update();
    EXPECT_NEAR(degreesFromCotangent(cam->proj_mat[5]), 73.74f, 0.01f);
    EXPECT_NEAR(degreesFromCotangent(cam->proj_mat[0]), 90.0f, 1e-4f);
    CameraZoom(cam, 2);
    cam->Update();
    EXPECT_NEAR(degreesFromCotangent(cam->proj_mat[0]), 2 * std::atan(0.5) * 180 / 3.14159265, 1e-3f);
}

// In mode 2 the visible width is 2 divided by proj_mat[0]. Zoom 0.0025 therefore spans 800 units
// across, and the aspect gives 600 units down.
TEST_F(WorldTest, OrthographicZoomShows800By600WorldUnits) {
    TCamera* cam = CreateCamera();
    CameraProjMode(cam, 2);
    CameraRange(cam, 1, 4000);
    CameraZoom(cam, 0.0025f);
    PositionEntity(cam, 0, 0, -100);
    cam->Update();
    EXPECT_NEAR(2.0 / cam->proj_mat[0], 800.0, 1e-2);
    EXPECT_NEAR(2.0 / cam->proj_mat[5], 600.0, 1e-2);

    // World x, y map one to one onto pixels, whatever the depth.
    struct Case {
        float x, y, z, px, py;
    };
    // Screen x is 400 + world x and screen y is 300 − world y, regardless of z. For example,
    // (−150, 20) maps to (250, 280).
    for (const Case& c : {Case{0, 0, 0, 400, 300}, Case{400, 300, 0, 800, 0}, Case{-400, -300, 500, 0, 600},
                          Case{-150, 20, 3000, 250, 280}}) {
        CameraProject(cam, c.x, c.y, c.z);
        EXPECT_NEAR(ProjectedX(), c.px, 1e-2f) << c.x << "," << c.y;
        EXPECT_NEAR(ProjectedY(), c.py, 1e-2f) << c.x << "," << c.y;
    }
}

// Indices 0, 5, 10 and 15 are the diagonal of the 4×4 matrix.
TEST_F(WorldTest, ProjectionModeZeroIsTheIdentity) {
    TCamera* cam = CreateCamera();
    CameraProjMode(cam, 0);
    cam->Update();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(cam->proj_mat[i], i % 5 == 0 ? 1.0 : 0.0) << i;
    }
}

// A point 50 units straight ahead in camera space is carried into world space and then projected.
// Projected coordinates are relative to the viewport, so the 200×100 viewport at (100, 50) has its
// centre at (100, 50).
TEST_F(WorldTest, PointStraightAheadProjectsToTheViewportCentre) {
    TCamera* cam = CreateCamera();
    PositionEntity(cam, 5, 3, -20);
    RotateEntity(cam, 10, 30, 15);
    struct Case {
        int x, y, w, h;
        float cx, cy;
    };
    for (const Case& c : {Case{0, 0, 800, 600, 400, 300}, Case{100, 50, 200, 100, 100, 50}}) {
        CameraViewport(cam, c.x, c.y, c.w, c.h);
        cam->Update();
        TFormPoint(0, 0, 50, cam, nullptr);
        CameraProject(cam, TFormedX(), TFormedY(), TFormedZ());
        EXPECT_NEAR(ProjectedX(), c.cx, 1e-3f);
        EXPECT_NEAR(ProjectedY(), c.cy, 1e-3f);
        EXPECT_GT(ProjectedZ(), 0);
        EXPECT_LT(ProjectedZ(), 1);
    }
}

// The default camera's depth runs from 1 to 1000. At distance 1, the 90° field reaches x = 1 and
// the 600/800 aspect reaches y = 0.75, so those points land on the right and top edges.
TEST_F(WorldTest, ProjectionPutsYDownwardsAndRightToTheRight) {
    TCamera* cam = CreateCamera();
    cam->Update();
    CameraProject(cam, 1, 0, 1);  // 45 degrees right: the right edge
    EXPECT_NEAR(ProjectedX(), 800, 1e-3f);
    EXPECT_NEAR(ProjectedY(), 300, 1e-3f);
    CameraProject(cam, 0, 0.75f, 1);  // the top edge
    EXPECT_NEAR(ProjectedX(), 400, 1e-3f);
    EXPECT_NEAR(ProjectedY(), 0, 1e-3f);
    // The near plane is depth 0 and the far plane depth 1.
    CameraProject(cam, 0, 0, 1);
    EXPECT_NEAR(ProjectedZ(), 0, 1e-6f);
    CameraProject(cam, 0, 0, 1000);
    EXPECT_NEAR(ProjectedZ(), 1, 1e-6f);
}

// The point is projected and then mapped back to the world. The tolerance allows for precision
// lost on the round trip.
TEST_F(WorldTest, UnprojectReversesProject) {
    TCamera* cam = CreateCamera();
    PositionEntity(cam, -3, 7, 2);
    RotateEntity(cam, -20, 135, 5);
    cam->Update();
    TFormPoint(4, -2, 30, cam, nullptr);
    const float wx = TFormedX();
    const float wy = TFormedY();
    const float wz = TFormedZ();
    CameraProject(cam, wx, wy, wz);
    float x = 0;
    float y = 0;
    float z = 0;
    // Back from window coordinates (y from the bottom) to the world.
    ASSERT_EQ(cam->CameraUnproject(ProjectedX() + cam->vx, cam->vy + cam->vheight - ProjectedY(), ProjectedZ(), x, y, z), 1);
    EXPECT_NEAR(x, wx, 2e-2f);
    EXPECT_NEAR(y, wy, 2e-2f);
    EXPECT_NEAR(z, wz, 2e-2f);
}

// With all-zero matrices the projected point collapses to the viewport's lower-left corner, since
// y is flipped from 0 to 600. Unprojecting fails with 0 because a zero matrix cannot be inverted.
TEST_F(WorldTest, ProjectingBeforeTheFirstUpdateUsesZeroMatrices) {
    TCamera* cam = CreateCamera();
    CameraProject(cam, 1, 2, 3);
    EXPECT_FLOAT_EQ(ProjectedX(), 0);
    EXPECT_FLOAT_EQ(ProjectedY(), 600);
    EXPECT_FLOAT_EQ(ProjectedZ(), 0);
    float x = 0;
    float y = 0;
    float z = 0;
    EXPECT_EQ(cam->CameraUnproject(400, 300, 0.5f, x, y, z), 0);
}

// ProjectedX and ProjectedY hold only the latest projection. Here that is b's 400×300 viewport,
// whose centre is (200, 150).
TEST_F(WorldTest, ProjectedValuesComeFromTheLastProjection) {
    TCamera* a = CreateCamera();
    TCamera* b = CreateCamera();
    CameraViewport(b, 0, 0, 400, 300);
    a->Update();
    b->Update();
    CameraProject(a, 0, 0, 10);
    CameraProject(b, 0, 0, 10);
    EXPECT_FLOAT_EQ(ProjectedX(), 200);
    EXPECT_FLOAT_EQ(ProjectedY(), 150);
}

// The jitter table is indexed by the pass number and holds x then y. An upward 0.25 lowers screen
// y from 300 to 299.75.
TEST_F(WorldTest, AntiAliasingJitterShiftsThePictureBySubPixels) {
    // The pass's offset (in pixels, y up) moves the whole picture by that much.
    TCamera* cam = CreateCamera();
    TGlobal::antialias = 1;
    TGlobal::aa_pass = 1;
    TGlobal::jitter[1][0] = 0.5f;
    TGlobal::jitter[1][1] = 0.25f;
    cam->Update();
    CameraProject(cam, 0, 0, 10);
    EXPECT_NEAR(ProjectedX(), 400.5f, 1e-3f);
    EXPECT_NEAR(ProjectedY(), 299.75f, 1e-3f);
    TGlobal::antialias = 0;  // the table is only read while anti-aliasing is on
    cam->Update();
    CameraProject(cam, 0, 0, 10);
    EXPECT_NEAR(ProjectedX(), 400, 1e-3f);
}

// Every frustum test uses a camera ranging from 1 to 100 and a pivot with cull radius 2 as its
// sphere.
class FrustumTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        cam = CreateCamera();
        CameraRange(cam, 1, 100);
        ball = CreatePivot();
        MeshCullRadius(ball, 2);
    }
    // Returns EntityInFrustum's value, which is 0 when the sphere is outside and positive when it
    // is inside.
    float inFrustumAt(float x, float y, float z) {
        PositionEntity(ball, x, y, z);
        return cam->EntityInFrustum(ball);
    }
    TCamera* cam = nullptr;
    TPivot* ball = nullptr;
};

TEST_F(FrustumTest, PlanesAreUnitLengthAndFaceInwards) {
    cam->Update();
    for (const auto& plane : cam->frustum) {
        EXPECT_NEAR(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2], 1, 1e-5f);
    }
    // The near plane (last) faces forward, which is internal −z.
    EXPECT_NEAR(cam->frustum[5][2], -1, 1e-6f);
    // With normal (0, 0, −1), the offset −1 puts the plane at the near range of 1.
    EXPECT_NEAR(cam->frustum[5][3], -1, 1e-6f);
}

TEST_F(FrustumTest, SpheresInsideAndOutside) {
    cam->Update();
    EXPECT_NEAR(inFrustumAt(0, 0, 10), 11, 1e-4f);  // 9 past the near plane, plus the radius
    EXPECT_EQ(inFrustumAt(0, 0, -10), 0);           // behind the camera
    // Radius 2 at z = 103 reaches only z = 101, which is past the far plane at 100.
    EXPECT_EQ(inFrustumAt(0, 0, 103), 0);           // beyond the far plane
    EXPECT_GT(inFrustumAt(0, 0, 101), 0);           // reaches back over it
    EXPECT_EQ(inFrustumAt(-30, 0, 20), 0);          // left
    EXPECT_EQ(inFrustumAt(30, 0, 20), 0);           // right
    // At depth 20 the 90° field is 20 wide on each side, so a centre at x = 21 overlaps it by 1.
    // Vertically the half-height is only 15.
    EXPECT_GT(inFrustumAt(21, 0, 20), 0);           // just touching the right edge
    EXPECT_EQ(inFrustumAt(0, 30, 20), 0);           // above
    EXPECT_EQ(inFrustumAt(0, -30, 20), 0);          // below
}

// EntityInView turns the frustum value into an integer, so a sphere must reach at least a whole
// unit past the near plane to count.
TEST_F(FrustumTest, ASphereBarelyPastTheNearPlaneIsNotInView) {
    cam->Update();
    PositionEntity(ball, 0, 0, -1);  // reaches 0 units past the near plane: outside
    EXPECT_EQ(EntityInView(ball, cam), 0);
    PositionEntity(ball, 0, 0, -0.5f);  // 0.5 units past it: truncated to 0
    EXPECT_GT(cam->EntityInFrustum(ball), 0);
    EXPECT_EQ(EntityInView(ball, cam), 0);
    PositionEntity(ball, 0, 0, 0.5f);  // 1.5 units past it
    EXPECT_EQ(EntityInView(ball, cam), 1);
}

// Turned 180° about y, the camera looks along world −z. Update rebuilds the frustum from the new
// placement.
TEST_F(FrustumTest, TheFrustumFollowsTheCamera) {
    RotateEntity(cam, 0, 180, 0);
    PositionEntity(cam, 50, 0, 0);
    cam->Update();
    EXPECT_EQ(inFrustumAt(50, 0, 10), 0);
    EXPECT_GT(inFrustumAt(50, 0, -10), 0);
}

// Order 1 put b ahead of a, and order −1 put it back behind. A copy is inserted right after its
// original and takes its zoom, clear and viewport settings, and freeing a camera removes it from
// the list.
TEST_F(WorldTest, CameraListFollowsOrderAndCopies) {
    TCamera* a = CreateCamera();
    TCamera* b = CreateCamera();
    EXPECT_EQ(TCamera::camera_list, (std::list<TCamera*>{a, b}));
    EntityOrder(b, 1);
    EXPECT_EQ(TCamera::camera_list, (std::list<TCamera*>{b, a}));
    EntityOrder(b, -1);
    EXPECT_EQ(TCamera::camera_list, (std::list<TCamera*>{a, b}));

    CameraZoom(a, 3);
    CameraClsMode(a, 0, 1);
    CameraViewport(a, 5, 6, 70, 80);
    a->Update();
    auto* copy = static_cast<TCamera*>(CopyEntity(a));
    EXPECT_EQ(TCamera::camera_list, (std::list<TCamera*>{a, copy, b}));
    EXPECT_FLOAT_EQ(copy->zoom, 3);
    EXPECT_EQ(copy->cls_color, 0);
    EXPECT_EQ(copy->vheight, 80);
    EXPECT_EQ(copy->proj_mat[0], 0.0);  // nothing saved until its first update
    FreeEntity(a);
    EXPECT_EQ(TCamera::camera_list, (std::list<TCamera*>{copy, b}));
}

}  // namespace
