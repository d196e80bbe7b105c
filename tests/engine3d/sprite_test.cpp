// Sprites: the quad, loading, copies, and the orientation each render gives them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine3d/sprite.h"
#include "scene_fixture.h"
#include "point3.h"

namespace {

using engine3dtest::SceneTest;

using testsupport::Point3;

// A point of the quad carried by the sprite's draw matrix (internal space).
Point3 drawn(const TSprite* s, float x, float y) {
    // Applies the draw matrix's first two axes and its translation to the quad point (x, y); the
    // quad has no z extent, so the third axis plays no part.
    const auto& g = s->mat_sp.grid;
    return {g[0][0] * x + g[1][0] * y + g[3][0], g[0][1] * x + g[1][1] * y + g[3][1],
            g[0][2] * x + g[1][2] * y + g[3][2]};
}

TEST_F(SceneTest, ANewSpriteIsOneFullBrightQuad) {
    TPivot* parent = CreatePivot();
    TSprite* sprite = TSprite::CreateSprite(parent);
    EXPECT_EQ(EntityClass(sprite), "Sprite");
    EXPECT_EQ(GetParent(sprite), parent);
    EXPECT_EQ(sprite->brush.fx, 1);
    EXPECT_EQ(sprite->view_mode, 1);
    EXPECT_FLOAT_EQ(sprite->scale_x, 1);
    EXPECT_FLOAT_EQ(sprite->scale_y, 1);
    ASSERT_EQ(CountSurfaces(sprite), 1);
    TSurface* quad = GetSurface(sprite, 1);
    EXPECT_EQ(CountVertices(quad), 4);
    EXPECT_EQ(CountTriangles(quad), 2);
    EXPECT_FLOAT_EQ(VertexX(quad, 0), -1);
    EXPECT_FLOAT_EQ(VertexY(quad, 0), -1);
    // Vertex 0, the (−1, −1) corner, takes v = 1.
    EXPECT_FLOAT_EQ(VertexV(quad, 0), 1);
    EXPECT_FLOAT_EQ(VertexU(quad, 2), 1);
    EXPECT_FLOAT_EQ(VertexV(quad, 2), 0);
    EXPECT_EQ(TriangleVertex(quad, 1, 2), 3);
}

TEST_F(SceneTest, LoadSpriteBlendsAdditivelyUnlessAlphaOrMasked) {
    engine3dtest::writeSolidTga("glow.tga", 4, 4);
    // Pairs of load flags and the blend each must give; every load must also put exactly one
    // texture on the brush.
    for (auto [flags, blend] : {std::pair{1, 3}, {2, 0}, {4, 0}, {9, 3}}) {
        TSprite* sprite = TSprite::LoadSprite("glow.tga", flags);
        EXPECT_EQ(sprite->brush.blend, blend) << flags;
        ASSERT_NE(sprite->brush.tex[0], nullptr);
        EXPECT_EQ(sprite->brush.no_texs, 1);
    }
}

TEST_F(SceneTest, AFacingSpriteTurnsToTheCamera) {
    TCamera* cam = CreateCamera();
    RotateEntity(cam, 20, 90, 0);
    TSprite* sprite = TSprite::CreateSprite();
    PositionEntity(sprite, 5, 6, 7);
    RotateEntity(sprite, 0, 0, 45);
    // FaceCamera copies the camera's rotation into the sprite's mat, dropping the sprite's own
    // roll of 45.
    sprite->FaceCamera(cam->mat);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            EXPECT_FLOAT_EQ(sprite->mat.grid[c][r], cam->mat.grid[c][r]);
        }
    }
    // With unit scale, no roll and a centred handle, the draw matrix equals mat exactly.
    EXPECT_MATRIX_NEAR(sprite->mat_sp, sprite->mat, 0);
    EXPECT_FLOAT_EQ(sprite->mat_sp.grid[3][0], 5);
    // The stored translation has z negated: a position z of 7 reads −7.
    EXPECT_FLOAT_EQ(sprite->mat_sp.grid[3][2], -7);
}

TEST_F(SceneTest, RollScaleAndHandleShapeTheFacingQuad) {
    TCamera* cam = CreateCamera();
    TSprite* sprite = TSprite::CreateSprite();
    PositionEntity(sprite, 5, 5, 0);

    // The handle (−1, −1) puts that corner at the sprite's position: the quad extends up and
    // to the right from there.
    sprite->HandleSprite(-1, -1);
    sprite->FaceCamera(cam->mat);
    EXPECT_NEAR(drawn(sprite, -1, -1).x, 5, 1e-6);
    EXPECT_NEAR(drawn(sprite, -1, -1).y, 5, 1e-6);
    // The corner (−1, −1) lands on (5, 5) and the opposite corner (1, 1) on (7, 7): the unscaled
    // quad spans 2 units.
    EXPECT_NEAR(drawn(sprite, 1, 1).x, 7, 1e-6);
    EXPECT_NEAR(drawn(sprite, 1, 1).y, 7, 1e-6);

    sprite->HandleSprite(0, 0);
    sprite->ScaleSprite(3, 2);
    sprite->RotateSprite(90);
    sprite->FaceCamera(cam->mat);
    // Scaled along the quad's own axes, then turned a quarter: its x reaches up by 3.
    const Point3 right = drawn(sprite, 1, 0);
    EXPECT_NEAR(right.x, 5, 1e-5);
    // fabs is used because the test does not pin the direction of the quarter turn, only that the
    // scaled x axis now lies along y.
    EXPECT_NEAR(std::fabs(right.y - 5), 3, 1e-5);
    const Point3 up = drawn(sprite, 0, 1);
    EXPECT_NEAR(std::fabs(up.x - 5), 2, 1e-5);
}

TEST_F(SceneTest, ViewModeTwoKeepsItsOwnTurnAndOnlyScales) {
    TCamera* cam = CreateCamera();
    RotateEntity(cam, 0, 60, 0);
    TSprite* sprite = TSprite::CreateSprite();
    RotateEntity(sprite, 0, 0, 30);
    sprite->SpriteViewMode(2);
    sprite->RotateSprite(45);
    sprite->HandleSprite(1, 1);
    sprite->FaceCamera(cam->mat);
    // In view mode 2 the roll of 45 and the handle (1, 1) leave the draw matrix equal to mat.
    EXPECT_MATRIX_NEAR(sprite->mat_sp, sprite->mat, 0);
    // The sprite's own roll of 30 survives FaceCamera in this mode.
    EXPECT_NEAR(EntityRoll(sprite), 30, 1e-4);

    sprite->ScaleSprite(2, 4);
    sprite->FaceCamera(cam->mat);
    TMatrix expected = sprite->mat;
    // Scaling is the one thing view mode 2 still applies.
    expected.Scale(2, 4, 1);
    EXPECT_MATRIX_NEAR(sprite->mat_sp, expected, 1e-6);
}

TEST_F(SceneTest, ASpriteCopyKeepsItsLookAndSharesTheQuad) {
    TSprite* sprite = TSprite::CreateSprite();
    sprite->RotateSprite(15);
    sprite->ScaleSprite(2, 3);
    sprite->HandleSprite(0.5f, -0.5f);
    sprite->SpriteViewMode(2);
    EntityColor(sprite, 255, 0, 0);
    auto* copy = static_cast<TSprite*>(CopyEntity(sprite));
    EXPECT_EQ(EntityClass(copy), "Sprite");
    EXPECT_FLOAT_EQ(copy->angle, 15);
    EXPECT_FLOAT_EQ(copy->scale_y, 3);
    EXPECT_FLOAT_EQ(copy->handle_x, 0.5f);
    EXPECT_EQ(copy->view_mode, 2);
    EXPECT_FLOAT_EQ(copy->brush.green, 0);
    // The copy shares the quad's surface list, yet gets its own collision tree and an anim of 0.
    EXPECT_EQ(copy->surf_list, sprite->surf_list);
    EXPECT_NE(copy->col_tree, sprite->col_tree);
    EXPECT_EQ(copy->anim, 0);
}

}  // namespace
