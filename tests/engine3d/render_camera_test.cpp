// What one camera render draws, and in which order, without a display: a backend that
// records the meshes handed to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine3d/null_render_backend.h"
#include "null_platform.h"
#include "world_fixture.h"

namespace {

using engine3dtest::WorldTest;

class DrawRecorder : public engine3d::NullRenderBackend {
public:
    std::vector<const TMesh*> drawn;
    void drawMesh(const TMesh& mesh, std::span<const engine3d::SurfaceDraw> surfaces) override {
        NullRenderBackend::drawMesh(mesh, surfaces);
        drawn.push_back(&mesh);
    }
};

class RenderCameraTest : public WorldTest {
protected:
    DrawRecorder backend;
    TCamera* cam = nullptr;

    void SetUp() override {
        WorldTest::SetUp();
        engine3d::setRenderBackend(&backend);
        cam = CreateCamera();  // at the origin, looking along +z
    }
    void TearDown() override {
        engine3d::setRenderBackend(nullptr);
        WorldTest::TearDown();
    }

    static TMesh* cubeAt(float z, float alpha = 1) {
        TMesh* m = CreateCube();
        PositionEntity(m, 0, 0, z);
        EntityAlpha(m, alpha);
        return m;
    }

    std::vector<const TMesh*> render() {
        backend.drawn.clear();
        RenderWorld();
        return backend.drawn;
    }
};

using Drawn = std::vector<const TMesh*>;

TEST_F(RenderCameraTest, OpaqueNewestFirstThenBlendedFarToNear) {
    TMesh* a = cubeAt(10);
    TMesh* near = cubeAt(10, 0.5f);
    TMesh* far = cubeAt(30, 0.5f);
    TMesh* mid = cubeAt(20, 0.5f);
    TMesh* b = cubeAt(40);
    EXPECT_EQ(render(), (Drawn{b, a, far, mid, near}));
}

TEST_F(RenderCameraTest, NonzeroOrdersLeadAndEndTheList) {
    TMesh* plain = cubeAt(10);
    TMesh* back = cubeAt(10);
    TMesh* front = cubeAt(10);
    TMesh* glass = cubeAt(10, 0.5f);
    EntityOrder(back, 1);
    EntityOrder(front, -1);
    EXPECT_EQ(render(), (Drawn{back, plain, glass, front}));
}

TEST_F(RenderCameraTest, WhatIsLeftOut) {
    TMesh* shown = cubeAt(10);
    TMesh* invisible = cubeAt(10, 0.0f);
    TMesh* faint = cubeAt(10, 0.01f);
    TPivot* holder = CreatePivot();
    TMesh* under_hidden = CreateCube(holder);
    PositionEntity(under_hidden, 0, 0, 10);
    HideEntity(holder);
    TMesh* hidden = cubeAt(10);
    HideEntity(hidden);
    TMesh* behind = cubeAt(-10);
    TMesh* behind_fx = cubeAt(-10);
    EntityFX(behind_fx, 16);  // any FX flag skips the frustum test, but this one surely shows nothing
    // The bounding sphere (radius √3) reaches 0.5 past the near plane at 1: not in view.
    TMesh* straddling = cubeAt(1.5f - std::sqrt(3.0f));
    // The same with an FX flag: part of it may show.
    TMesh* straddling_fx = cubeAt(1.5f - std::sqrt(3.0f));
    EntityFX(straddling_fx, 16);

    EXPECT_EQ(render(), (Drawn{straddling_fx, shown, faint}));
    EXPECT_EQ(invisible->reset_bounds, 1) << "alpha 0 is never bounds-tested";
    EXPECT_GT(faint->alpha_order, 0.0f);
    (void)under_hidden;
    (void)behind;
    (void)behind_fx;
    (void)straddling;
}

TEST_F(RenderCameraTest, FxMeshesAreDrawnWhateverTheirStaleBounds) {
    TMesh* fixed = cubeAt(10);
    TMesh* flagged = cubeAt(10);
    EntityFX(flagged, 1);
    render();
    // Moving the vertices far away without touching the bounds flag leaves the bounds stale.
    for (TMesh* m : {fixed, flagged}) {
        for (const auto& surf : *m->surf_list) {
            for (std::size_t i = 2; i < surf->vert_coords.size(); i += 3) surf->vert_coords[i] -= 1000.0f;
        }
    }
    EXPECT_EQ(render(), (Drawn{flagged, fixed}));
    // Turned away, the FX mesh skips the frustum test but its sphere lies wholly behind the
    // camera: nothing of it could show, so it is not drawn either.
    TurnEntity(cam, 0, 180, 0);
    EXPECT_EQ(render(), Drawn{});
}

TEST_F(RenderCameraTest, EveryShownCameraDrawsWhatItSees) {
    TMesh* ahead = cubeAt(10);
    TMesh* behind = cubeAt(-10);
    TCamera* back_cam = CreateCamera();
    TurnEntity(back_cam, 0, 180, 0);
    CameraClsMode(back_cam, 0, 1);
    EXPECT_EQ(render(), (Drawn{ahead, behind}));
    HideEntity(cam);
    EXPECT_EQ(render(), (Drawn{behind}));
}

TEST_F(RenderCameraTest, AutoFadeByCameraDistance) {
    struct Case {
        float z, fade;
    };
    for (const Case c : {Case{5, 0}, Case{15, 0.5f}, Case{30, 1}, Case{25, 1}}) {
        TMesh* m = cubeAt(c.z);
        EntityAutoFade(m, 10, 20);
        EXPECT_EQ(render().size(), 1u);
        EXPECT_FLOAT_EQ(m->fade_alpha, c.fade) << "at " << c.z;
        EXPECT_EQ(m->alpha_order > 0.0f, c.fade != 0.0f) << "a faded mesh draws blended";
        FreeEntity(m);
    }
}

TEST_F(RenderCameraTest, SpritesTurnToTheCameraWithRollScaleAndHandle) {
    TurnEntity(cam, 0, 30, 0);
    TSprite* facing = CreateSprite();
    PositionEntity(facing, 5, 0, 10);
    ScaleSprite(facing, 2, 3);
    HandleSprite(facing, -1, -1);
    TSprite* fixed = CreateSprite();
    PositionEntity(fixed, 5, 0, 10);
    SpriteViewMode(fixed, 2);
    RotateSprite(fixed, 45);
    HandleSprite(fixed, 1, 1);
    render();
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) EXPECT_NEAR(facing->mat.grid[c][r], cam->mat.grid[c][r], 1e-6f);
    }
    EXPECT_FLOAT_EQ(facing->mat.grid[3][0], 5.0f);
    // mat_sp: the camera's axes scaled by (2, 3), the handle corner at the sprite's position.
    TMatrix expected = facing->mat;
    expected.Scale(2, 3, 1);
    expected.Translate(1, 1, 0);
    EXPECT_MATRIX_NEAR(facing->mat_sp, expected, 1e-5f);
    // View mode 2 keeps the sprite's own orientation; roll and handle have no effect.
    EXPECT_MATRIX_NEAR(fixed->mat_sp, fixed->mat, 1e-6f);
    EXPECT_FLOAT_EQ(fixed->mat.grid[0][0], 1.0f);
}

TEST(GraphicsStart, ReopeningAddsTheDefaultTextureFilterOnce) {
    testsupport::NullPlatform null_platform;
    TTextureFilter::filter_list.clear();
    Graphics3D(800, 600, 0, 2);
    Graphics3D(640, 480, 0, 2);
    ASSERT_EQ(TTextureFilter::filter_list.size(), 1u);
    EXPECT_EQ(TTextureFilter::filter_list.front().text, "");
    EXPECT_EQ(TTextureFilter::filter_list.front().flags, 9);
    EXPECT_EQ(&engine3d::renderBackend(), &engine3d::nullRenderBackend()) << "no GL: nothing to draw to";
    TTextureFilter::filter_list.clear();
}

}  // namespace
