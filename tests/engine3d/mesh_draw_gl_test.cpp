// Meshes, sprites and textures drawn on a real GL context, probed pixel by pixel.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine3d/gl_render_backend.h"
#include "fragment_counter.h"
#include "gl_fixture.h"
#include "scene_fixture.h"
#include "temp_dir.h"

namespace {

using engine3dtest::GlWorldTest;
using engine3dtest::Rgb;
using engine3dtest::Rgba;

class MeshDrawGl : public GlWorldTest {
protected:
    testsupport::TempDir dir;

    void SetUp() override {
        GlWorldTest::SetUp();
        if (IsSkipped()) return;
        AmbientLight(0, 0, 0);
    }
    void TearDown() override {
        ClearWorld(0, 0, 1);
        TGlobal::AmbientLight(127.5f, 127.5f, 127.5f);
        GlWorldTest::TearDown();
    }

    std::string texturePath(const std::string& name) const { return dir.path() + "/" + name; }

    static std::vector<std::uint8_t> frame() { return testsupport::backBufferRgba(); }
};

TEST_F(MeshDrawGl, ADirectionalLightLightsTheFacesItShinesOn) {
    CreateCamera();
    TMesh* cube = CreateCube();
    PositionEntity(cube, 0, 0, 5);
    TLight* light = CreateLight(1);  // shines along +z, onto the face toward the camera
    RenderWorld();
    expectPixel(160, 120, {255, 255, 255});
    expectPixel(5, 5, {0, 0, 0});

    // Turned 45°: two faces show, each at cos 45° of the light.
    RotateEntity(cube, 0, 45, 0);
    RenderWorld();
    expectPixel(150, 120, {180, 180, 180}, 4);
    expectPixel(170, 120, {180, 180, 180}, 4);

    // Turning the light away leaves only the ambient light, which is black here.
    RotateEntity(cube, 0, 0, 0);
    TurnEntity(light, 0, 180, 0);
    RenderWorld();
    expectPixel(160, 120, {0, 0, 0});
    AmbientLight(255, 0, 0);
    RenderWorld();
    expectPixel(160, 120, {255, 0, 0});
    // Moving a directional light changes nothing.
    TurnEntity(light, 0, 180, 0);
    RenderWorld();
    const engine3dtest::Rgb before = pixel(160, 120);
    PositionEntity(light, 50, -20, 30);
    RenderWorld();
    EXPECT_EQ(pixel(160, 120), before);
}

TEST_F(MeshDrawGl, TwoCamerasLayeredByClearModes) {
    // The background camera sees a green cube; the play camera, far away, sees a blue one
    // and keeps the background's picture, clearing only depth.
    TCamera* background = CreateCamera();
    CameraClsColor(background, 255, 0, 0);
    TMesh* green = CreateCube();
    PositionEntity(green, 0, 0, 4);
    EntityColor(green, 0, 255, 0);
    EntityFX(green, 1);

    TCamera* play = CreateCamera();
    CameraClsMode(play, 0, 1);
    CameraProjMode(play, 2);
    CameraZoom(play, 0.1f);  // a 20-unit-wide box
    PositionEntity(play, 1000, 0, 0);
    TMesh* blue = CreateCube();
    PositionEntity(blue, 1000, 0, 990);  // deeper in its camera's range than the green cube
    EntityColor(blue, 0, 0, 255);
    EntityFX(blue, 1);

    RenderWorld();
    expectPixel(160, 120, {0, 0, 255});  // over the green cube: the depth buffer was fresh
    expectPixel(125, 120, {0, 255, 0});  // the green cube beside the smaller blue one
    expectPixel(5, 5, {255, 0, 0});      // the background camera's clear colour

    CameraClsMode(play, 0, 0);  // the background's depth now hides the blue cube
    RenderWorld();
    expectPixel(160, 120, {0, 255, 0});
}

TEST_F(MeshDrawGl, AnAdditiveSpriteAddsItsColour) {
    TCamera* cam = CreateCamera();
    CameraClsColor(cam, 100, 0, 0);
    CreateLight(1);  // sprites have no normals: the light must not spoil the full-bright colour
    TSprite* glow = CreateSprite();
    PositionEntity(glow, 0, 0, 10);
    EntityColor(glow, 0, 100, 200);
    EntityBlend(glow, 3);
    RenderWorld();
    expectPixel(160, 120, {100, 100, 200});
    expectPixel(100, 120, {100, 0, 0});
    // Twice over the same spot adds twice.
    TSprite* second = static_cast<TSprite*>(CopyEntity(glow));
    PositionEntity(second, 0, 0, 9);
    RenderWorld();
    expectPixel(160, 120, {100, 200, 255});
}

// Under alpha or additive blending a surface whose alpha is 0 or below adds nothing, so its
// triangles never reach GL: software GL would shade every pixel under them (faded exit rings
// and sky layers cover the window). Every surface that can still change a pixel is drawn.
TEST_F(MeshDrawGl, SurfacesThatCannotChangeAPixelShadeNoFragments) {
    if (!testsupport::FragmentCounter::available()) GTEST_SKIP() << "no pipeline statistics";
    struct Case {
        const char* name;
        bool sphere;        // a sphere drawn from buffer objects, else a sprite
        int blend;
        float alpha;
        int fx;
        int texture_blend;  // the texture's blend, or -1 for none
        bool shades;
    };
    const Case cases[] = {
        {"additive sprite, alpha below 0", false, 3, -0.5f, 1, -1, false},
        {"alpha-blended sprite, alpha below 0", false, 1, -0.5f, 1, -1, false},
        {"modulated texture, alpha below 0", false, 3, -0.5f, 1, 2, false},
        {"additive sphere from buffers, alpha below 0", true, 3, -1.0f, 1, -1, false},
        {"multiplied: alpha plays no part", false, 2, -0.5f, 1, -1, true},
        {"vertex colours carry their own alpha", false, 3, -0.5f, 1 | 2, -1, true},
        {"a texture that replaces the alpha", false, 3, -0.5f, 1, 1, true},
        {"alpha just above 0", false, 3, 0.01f, 1, -1, true},
    };
    TCamera* cam = CreateCamera();
    CameraClsColor(cam, 100, 0, 0);
    std::shared_ptr<TTexture> tex = CreateTexture(4, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMesh* mesh = c.sphere ? CreateSphere(24) : CreateSprite();
        PositionEntity(mesh, 0, 0, c.sphere ? 4.0f : 10.0f);
        EntityColor(mesh, 0, 200, 200);
        EntityFX(mesh, c.fx);
        EntityBlend(mesh, c.blend);
        if (c.texture_blend >= 0) {
            TextureBlend(tex, c.texture_blend);
            EntityTexture(mesh, tex);
        }
        EntityAlpha(mesh, c.alpha);
        if (c.sphere) {
            ASSERT_GE(mesh->GetSurface(1)->no_tris, TMesh::kBufferTriangles);
        }
        testsupport::FragmentCounter fragments;
        RenderWorld();
        const std::uint64_t shaded = fragments.count();
        if (c.shades) {
            EXPECT_GT(shaded, 0u);
        } else {
            EXPECT_EQ(shaded, 0u);
            expectPixel(160, 120, {100, 0, 0});
        }
        FreeEntity(mesh);
    }
}

TEST_F(MeshDrawGl, ASpriteCentredOutsideTheViewStillShowsWhatReachesIn) {
    // The sprite's position lies beyond the right edge of the view (x 10 at depth 10); its
    // scale or handle brings part of the quad in, and that part is drawn.
    struct Case {
        const char* name;
        float scale, handle_x;
        bool reaches_in;
    };
    const Case cases[] = {
        {"small and off to the side", 1, 0, false},
        {"scaled into the view", 8, 0, true},
        {"shifted into the view by its handle", 1, 5, true},
    };
    TCamera* cam = CreateCamera();
    CameraClsColor(cam, 0, 0, 0);
    TSprite* sprite = CreateSprite();
    PositionEntity(sprite, 14, 0, 10);
    EntityColor(sprite, 0, 255, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScaleSprite(sprite, c.scale, c.scale);
        HandleSprite(sprite, c.handle_x, 0);
        RenderWorld();
        expectPixel(316, 120, c.reaches_in ? Rgb{0, 255, 0} : Rgb{0, 0, 0});
        expectPixel(160, 120, {0, 0, 0});
    }
}

TEST_F(MeshDrawGl, TheDepthTestLeftInForceCountsMeshesNotDrawn) {
    // Each mesh's draw sets the depth test by its order (on for order 0), so after the
    // camera it is as the last mesh of the list left it, even when that mesh is an FX sprite
    // behind the camera that the pass leaves off the list.
    struct Case {
        int sprite_order, cube_order;
        bool depth_test;
    };
    const Case cases[] = {{-1, 0, false}, {0, 1, true}, {1, 0, true}, {0, 0, true}};
    TCamera* cam = CreateCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sprite order " << c.sprite_order << ", cube order " << c.cube_order);
        TMesh* cube = CreateCube();
        PositionEntity(cube, 0, 0, 5);
        EntityOrder(cube, c.cube_order);
        EntityFX(cube, 1);
        TSprite* behind = CreateSprite();
        PositionEntity(behind, 0, 0, -10);
        EntityOrder(behind, c.sprite_order);
        RenderWorld();
        EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST) == GL_TRUE, c.depth_test);
        expectPixel(160, 120, {255, 255, 255});
        FreeEntity(cube);
        FreeEntity(behind);
    }
    (void)cam;
}

TEST_F(MeshDrawGl, MaskedTextureLeavesBlackOutAndAlphaTextureBlends) {
    TCamera* cam = CreateCamera();
    CameraClsColor(cam, 0, 0, 255);
    // Left half black, right half white.
    engine3dtest::writeTga(texturePath("mask.tga"), 16, 16, false, [](int x, int) {
        return x < 8 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
    });
    engine3dtest::writeTga(texturePath("glass.tga"), 16, 16, true,
                           [](int, int) { return Rgba{255, 255, 255, 128}; });
    auto mask = LoadTexture(texturePath("mask.tga"), 1 + 4);
    auto glass = LoadTexture(texturePath("glass.tga"), 2);
    ASSERT_TRUE(mask);
    ASSERT_TRUE(glass);
    EXPECT_EQ(mask->flags, 1 + 4 + 8) << "the default filter adds colour and mipmaps";

    TSprite* left = CreateSprite();
    PositionEntity(left, -3, 0, 10);
    ScaleSprite(left, 2, 2);
    EntityTexture(left, mask);
    TSprite* right = CreateSprite();
    PositionEntity(right, 3, 0, 10);
    ScaleSprite(right, 2, 2);
    EntityTexture(right, glass);
    RenderWorld();
    // The masked sprite spans x 80..144 on screen: its black half is not drawn at all.
    expectPixel(95, 120, {0, 0, 255});
    expectPixel(130, 120, {255, 255, 255});
    // The alpha texture: half white over blue.
    expectPixel(208, 120, {128, 128, 255}, 4);
    EXPECT_GT(right->alpha_order, 0.0f);
    EXPECT_EQ(left->alpha_order, 0.0f);
}

// Small surfaces that share their state are drawn together; each must keep its own colour,
// place and draw order.
TEST_F(MeshDrawGl, SurfacesDrawnTogetherKeepTheirColoursAndOrder) {
    TCamera* cam = CreateCamera();
    CameraClsColor(cam, 0, 0, 0);
    const struct {
        float x;
        Rgb colour;
    } row[] = {{-6, {255, 0, 0}}, {-2, {0, 255, 0}}, {2, {0, 0, 255}}, {6, {255, 255, 0}}};
    for (const auto& r : row) {
        TSprite* s = CreateSprite();
        PositionEntity(s, r.x, 4, 20);
        EntityColor(s, static_cast<float>(r.colour[0]), static_cast<float>(r.colour[1]), static_cast<float>(r.colour[2]));
    }
    // Half-transparent, far red then near green over the same spot: green is drawn last.
    TSprite* far = CreateSprite();
    PositionEntity(far, 0, -4, 30);
    ScaleSprite(far, 5, 5);
    EntityColor(far, 255, 0, 0);
    EntityAlpha(far, 0.5f);
    TSprite* near = CreateSprite();
    PositionEntity(near, 0, -4, 20);
    ScaleSprite(near, 2, 2);
    EntityColor(near, 0, 255, 0);
    EntityAlpha(near, 0.5f);
    // A mesh coloured by its vertices (FX 2) among them.
    TMesh* tri = CreateMesh();
    TSurface* surf = CreateSurface(tri);
    for (const auto& [x, y] : {std::pair{-1.0f, -1.0f}, {0.0f, 1.0f}, {1.0f, -1.0f}}) {
        const int v = AddVertex(surf, x, y, 0);
        VertexColor(surf, v, 255, 0, 255);
    }
    AddTriangle(surf, 0, 1, 2);
    EntityFX(tri, 1 + 2 + 16);
    PositionEntity(tri, -6, -4, 20);
    RenderWorld();
    for (const auto& r : row) {
        const int x = 160 + static_cast<int>(r.x * 8);  // 8 pixels per unit at distance 20
        expectPixel(x, 120 - 32, r.colour);
    }
    expectPixel(160, 152, {64, 128, 0}, 4);
    expectPixel(138, 152, {128, 0, 0}, 4);  // only the far one reaches here
    expectPixel(112, 154, {255, 0, 255});
}

// A strip of six faces loaded as a cube map, looked up by the eye-space normal: the face of a
// cube turned toward the camera has normal +z in eye space, which the texture matrix turns to
// −z, the strip's fourth face.
TEST_F(MeshDrawGl, ACubeMapIsLookedUpByNormal) {
    CreateCamera();
    const Rgba faces[6] = {{255, 0, 0, 255},   {0, 255, 0, 255}, {0, 0, 255, 255},
                           {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}};
    engine3dtest::writeTga(texturePath("sky.tga"), 6 * 8, 8, false, [&faces](int x, int) { return faces[x / 8]; });
    auto sky = LoadTexture(texturePath("sky.tga"), 1 + 128);
    ASSERT_TRUE(sky);
    SetCubeMode(sky, 2);
    TMesh* cube = CreateCube();
    PositionEntity(cube, 0, 0, 5);
    EntityFX(cube, 1);
    EntityTexture(cube, sky);
    RenderWorld();
    expectPixel(160, 120, {255, 255, 0});
}

TEST_F(MeshDrawGl, WireframeDrawsFrontFacesAsLines) {
    TCamera* cam = CreateCamera();
    CameraClsColor(cam, 0, 0, 0);
    TMesh* cube = CreateCube();
    PositionEntity(cube, 0, 0, 5);
    EntityFX(cube, 1);
    Wireframe(1);
    RenderWorld();
    GLint modes[2] = {};
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_LINE);
    expectPixel(160, 120, {0, 0, 0});  // the face's inside is empty
    Wireframe(0);
    RenderWorld();
    expectPixel(160, 120, {255, 255, 255});
}

TEST_F(MeshDrawGl, BufferObjectsDrawWhatClientArraysDraw) {
    CreateCamera();
    CreateLight(1);
    TMesh* ball = CreateSphere(24);
    PositionEntity(ball, 0, 0, 4);
    EntityColor(ball, 200, 150, 50);
    ASSERT_GE(ball->GetSurface(1)->no_tris, TMesh::kBufferTriangles);
    ASSERT_EQ(TGlobal::vbo_enabled, 1);
    RenderWorld();
    EXPECT_NE(ball->GetSurface(1)->vbo_id[0], 0u) << "drawn from buffer objects";
    const auto with_buffers = frame();
    TGlobal::vbo_enabled = 0;
    RenderWorld();
    TGlobal::vbo_enabled = 1;
    EXPECT_EQ(frame(), with_buffers);
    expectPixel(160, 120, {200, 150, 50}, 4);
}

// A surface that stores no colours and no second texture set draws as one storing white and
// (0, 0) at every vertex would: staged with other small surfaces (a cube) and from buffer objects
// (a sphere, drawn in magnified and minified runs), with vertex colours on (the material colour
// is not white) and a mipmapped layer reading set 1 of a curved gradient (a straight one wraps
// round to the same colour at (0, 0) as in the middle).
TEST_F(MeshDrawGl, UnstoredColoursAndSecondSetDrawAsStoredOnes) {
    CreateCamera();
    CreateLight(1);
    engine3dtest::writeTga(texturePath("gradient.tga"), 64, 64, false, [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(60 + x * x / 32), static_cast<std::uint8_t>(40 + y * y / 32), 90, 255};
    });
    std::shared_ptr<TTexture> gradient = LoadTexture(texturePath("gradient.tga"), 1 + 8);
    ASSERT_TRUE(gradient);
    TextureCoords(gradient, 1);
    struct Case {
        const char* name;
        bool large;
    };
    for (const Case& c : {Case{"staged cube", false}, Case{"sphere from buffers", true}}) {
        SCOPED_TRACE(c.name);
        TMesh* mesh = c.large ? CreateSphere(24) : CreateCube();
        PositionEntity(mesh, 0, 0, c.large ? 3.0f : 4.0f);
        TurnEntity(mesh, 30, 40, 0);
        EntityColor(mesh, 200, 150, 50);
        EntityFX(mesh, 2);
        EntityTexture(mesh, gradient);
        TSurface* surf = mesh->GetSurface(1);
        surf->vert_tex_coords1.clear();  // the primitives give set 1 the coordinates of set 0
        ASSERT_TRUE(surf->vert_col.empty());
        EXPECT_EQ(surf->no_tris >= TMesh::kBufferTriangles, c.large);
        HideEntity(mesh);
        RenderWorld();
        const auto without = frame();
        ShowEntity(mesh);
        RenderWorld();
        const auto unstored = frame();
        EXPECT_NE(unstored, without);
        surf->MakeVertexColours();
        surf->MakeTexCoords1();
        surf->reset_vbo = -1;
        EXPECT_FLOAT_EQ(surf->vert_col[0], 1.0f);
        RenderWorld();
        EXPECT_EQ(frame(), unstored);
        FreeEntity(mesh);
    }
}

// A floor of 16 × 16 squares, rows from near to far, the texture stretched once over it.
TMesh* makeRecedingFloor() {
    TMesh* floor = CreateMesh();
    TSurface* surf = CreateSurface(floor);
    constexpr int kSquares = 16;
    for (int row = 0; row <= kSquares; ++row) {
        for (int col = 0; col <= kSquares; ++col) {
            AddVertex(surf, static_cast<float>(col - kSquares / 2), 0, static_cast<float>(row),
                      static_cast<float>(col) / kSquares, static_cast<float>(row) / kSquares);
        }
    }
    for (int row = 0; row < kSquares; ++row) {
        for (int col = 0; col < kSquares; ++col) {
            const int a = row * (kSquares + 1) + col, b = a + 1, c = a + kSquares + 1, d = c + 1;
            AddTriangle(surf, a, c, b);
            AddTriangle(surf, b, c, d);
        }
    }
    UpdateNormals(floor);
    return floor;
}

TEST_F(MeshDrawGl, MagnifiedTrianglesDrawnWithoutTheMipChainShowTheSamePixels) {
    // A finely striped mipmapped texture where the mip chain shows clearly (it greys the
    // stripes): on a sphere round the camera, looked at towards a pole (its columns converge
    // there, so the texture is minified near it and magnified elsewhere), added in two groups;
    // and on a floor running into the distance (magnified near, minified far), blended over
    // the background in runs in its own order. With and without the split every pixel must be
    // the same, and both filters must have drawn.
    engine3d::GlRenderBackend& backend = engine3d::glRenderBackend();
    TCamera* cam = CreateCamera();
    CameraClsColor(cam, 20, 30, 40);
    engine3dtest::writeTga(texturePath("stripes.tga"), 256, 64, false, [](int x, int y) {
        return x % 2 == 0 ? Rgba{250, 200, 40, 255} : Rgba{30, 60, static_cast<std::uint8_t>(4 * y), 255};
    });
    std::shared_ptr<TTexture> stripes = LoadTexture(texturePath("stripes.tga"), 1 + 8);
    ASSERT_TRUE(stripes);
    ASSERT_GT(stripes->CountMipmaps(), 0);
    ClearTextureFilters();  // the default filter mipmaps every texture
    std::shared_ptr<TTexture> plain = LoadTexture(texturePath("stripes.tga"), 1);
    TextureFilter("", 9);
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->CountMipmaps(), 0);
    struct Case {
        const char* name;
        bool sky;
        int blend;
    };
    for (const Case& c : {Case{"additive sky sphere", true, 3}, Case{"alpha-blended floor", false, 1}}) {
        SCOPED_TRACE(c.name);
        TMesh* mesh = nullptr;
        if (c.sky) {
            RotateEntity(cam, -50, 0, 0);
            mesh = CreateSphere(16);
            FlipMesh(mesh);
            ScaleEntity(mesh, 20, 20, 20);
        } else {
            RotateEntity(cam, 20, 0, 0);
            mesh = makeRecedingFloor();
            PositionEntity(mesh, 0, -1, 0.5f);
        }
        EntityFX(mesh, 1 | (c.sky ? 0 : 16));
        EntityBlend(mesh, c.blend);
        EntityAlpha(mesh, 0.7f);
        EntityTexture(mesh, stripes);
        ASSERT_GE(mesh->GetSurface(1)->no_tris, TMesh::kBufferTriangles);
        // The scene shows the mip chain: without it (the texture loaded plain) it looks otherwise.
        EntityTexture(mesh, plain);
        RenderWorld();
        const auto unfiltered = frame();
        EntityTexture(mesh, stripes);
        backend.useMagnifiedRuns(false);
        RenderWorld();
        const auto whole = frame();
        EXPECT_NE(unfiltered, whole);
        backend.useMagnifiedRuns(true);
        const std::size_t magnified = backend.magnifiedDraws(), minified = backend.minifiedPartDraws();
        RenderWorld();
        EXPECT_GT(backend.magnifiedDraws(), magnified) << "some triangles drawn without the mip chain";
        EXPECT_GT(backend.minifiedPartDraws(), minified) << "and some with it";
        EXPECT_EQ(frame(), whole);
        FreeEntity(mesh);
    }
}

TEST_F(MeshDrawGl, AnOverlayWithNothingDrawnChangesNoFrame) {
    TCamera* cam = CreateCamera();
    CameraFogMode(cam, 1);
    CameraFogRange(cam, 1, 20);
    CameraFogColor(cam, 0, 0, 80);
    CreateLight(1);
    engine3dtest::writeTga(texturePath("checker.tga"), 8, 8, false, [](int x, int y) {
        return (x + y) % 2 == 0 ? Rgba{255, 255, 255, 255} : Rgba{40, 40, 40, 255};
    });
    TMesh* cube = CreateCube();
    PositionEntity(cube, 0, 0, 5);
    TurnEntity(cube, 20, 30, 0);
    EntityTexture(cube, LoadTexture(texturePath("checker.tga")));
    TSprite* glow = CreateSprite();
    PositionEntity(glow, 2, 1, 4);
    EntityBlend(glow, 3);
    RenderWorld();
    const auto plain = frame();
    Begin2D();
    End2D();
    RenderWorld();
    EXPECT_EQ(frame(), plain);
}

TEST_F(MeshDrawGl, ReopenedGraphicsDrawTheSameFrame) {
    TCamera* cam = CreateCamera();
    CreateLight(1);
    engine3dtest::writeTga(texturePath("tile.tga"), 8, 8, false, [](int x, int) {
        return x < 4 ? Rgba{255, 64, 0, 255} : Rgba{0, 128, 255, 255};
    });
    TMesh* cube = CreateCube();
    PositionEntity(cube, 0, 0, 5);
    TurnEntity(cube, 10, 20, 0);
    EntityTexture(cube, LoadTexture(texturePath("tile.tga")));
    TSprite* glow = CreateSprite();
    PositionEntity(glow, 1, 1, 4);
    EntityBlend(glow, 3);
    EntityColor(glow, 0, 100, 0);
    RenderWorld();
    const auto before = frame();
    Graphics3D(kWidth, kHeight, 32, 2, 60, -1);  // a new window and context sharing the textures
    RenderWorld();
    EXPECT_EQ(frame(), before);
    (void)cam;
}

TEST_F(MeshDrawGl, BackBufferToTexCopiesTheScreenCorner) {
    TCamera* cam = CreateCamera();
    CameraClsColor(cam, 255, 128, 0);
    RenderWorld();
    auto copy = CreateTexture(64, 64);
    BackBufferToTex(copy);
    CameraClsColor(cam, 0, 0, 0);
    TSprite* shown = CreateSprite();
    PositionEntity(shown, 0, 0, 10);
    EntityTexture(shown, copy);
    RenderWorld();
    expectPixel(160, 120, {255, 128, 0});
    expectPixel(20, 20, {0, 0, 0});
}

// A mipmapped texture gets every level at once and is complete: drawn far smaller than its
// size it still shows its colour, and its level limit is GL's default again.
TEST_F(MeshDrawGl, AMipmappedTextureIsCompleteWithTheDefaultLevelLimit) {
    TCamera* cam = CreateCamera();
    CameraClsColor(cam, 0, 0, 0);
    engine3dtest::writeTga(texturePath("far.tga"), 256, 256, false, [](int, int) { return Rgba{255, 64, 0, 255}; });
    auto far = LoadTexture(texturePath("far.tga"), 1 + 8);
    ASSERT_TRUE(far);
    TSprite* speck = CreateSprite();
    PositionEntity(speck, 0, 0, 10);
    ScaleSprite(speck, 0.5f, 0.5f);  // 16 pixels across: sampled from level 4
    EntityTexture(speck, far);
    RenderWorld();
    expectPixel(160, 120, {255, 64, 0});

    glBindTexture(GL_TEXTURE_2D, far->FrameName(0));
    GLint maxLevel = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
    EXPECT_EQ(maxLevel, 1000);
    GLint lastWidth = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 8, GL_TEXTURE_WIDTH, &lastWidth);
    EXPECT_EQ(lastWidth, 1);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace
