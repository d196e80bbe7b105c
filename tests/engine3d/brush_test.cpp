// Brushes: layers and frames, comparison, copies.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace {

using engine3dtest::SceneTest;

// Frame 9 is clamped to 3, the last frame this texture offers, and frame −1 to 0. Assigning layer
// 2 raises the layer count to 3 (the index plus one), but a lower layer never reduces it.
TEST_F(SceneTest, BrushTextureClampsTheFrameAndRaisesTheLayerCount) {
    auto tex = CreateTexture(4, 4, 1, 4);
    auto brush = CreateBrush();
    BrushTexture(brush, tex, 9, 0);
    EXPECT_EQ(brush->tex_frame, 3);
    EXPECT_EQ(brush->no_texs, 1);
    BrushTexture(brush, tex, -1, 2);
    EXPECT_EQ(brush->tex_frame, 0);
    EXPECT_EQ(brush->no_texs, 3);
    BrushTexture(brush, tex, 1, 0);
    EXPECT_EQ(brush->no_texs, 3);  // never lowered
    // Layers 8 and −1 are both outside the accepted range 0–7, so neither the layer nor the count
    // changes.
    BrushTexture(brush, tex, 1, 8);  // no such slot: ignored
    BrushTexture(brush, tex, 1, -1);
    EXPECT_EQ(brush->no_texs, 3);
    EXPECT_EQ(GetBrushTexture(brush, 2), tex);
    // Layer 1 was never assigned, and an index past the slots gives null rather than failing.
    EXPECT_EQ(GetBrushTexture(brush, 1), nullptr);
    EXPECT_EQ(GetBrushTexture(brush, 9), nullptr);

    // An entity's embedded brush follows the same rules: layer 7, the highest accepted, gives a
    // count of 8, and layer 8 is ignored.
    TPivot* p = CreatePivot();
    EntityTexture(p, tex, 5, 7);
    EXPECT_EQ(p->brush.tex_frame, 3);
    EXPECT_EQ(p->brush.no_texs, 8);
    EntityTexture(p, tex, 0, 8);
    EXPECT_EQ(p->brush.no_texs, 8);
}

// Colour arguments are 0–255 and stored as 0–1 floats, so 51 becomes 0.2.
TEST_F(SceneTest, BrushSettersStoreTheirValues) {
    auto brush = CreateBrush(255, 51, 0);
    EXPECT_FLOAT_EQ(brush->red, 1);
    EXPECT_FLOAT_EQ(brush->green, 0.2f);
    BrushColor(brush, 0, 0, 255);
    BrushAlpha(brush, 0.4f);
    BrushShininess(brush, 0.7f);
    BrushBlend(brush, 3);
    BrushFX(brush, 17);
    EXPECT_FLOAT_EQ(brush->blue, 1);
    EXPECT_FLOAT_EQ(brush->red, 0);
    EXPECT_FLOAT_EQ(brush->alpha, 0.4f);
    EXPECT_FLOAT_EQ(brush->shine, 0.7f);
    EXPECT_EQ(brush->blend, 3);
    EXPECT_EQ(brush->fx, 17);
    EXPECT_EQ(FreeBrush(brush), 0);
}

// A copy holds the same texture pointers as its source. The name and the current frame are left
// out of the comparison, so changing them still compares equal.
TEST_F(SceneTest, CompareBrushesLooksAtEveryPropertyButNameAndFrame) {
    auto tex = CreateTexture(4, 4);
    auto a = CreateBrush(10, 20, 30);
    BrushTexture(a, tex, 0, 1);
    auto b = a->Copy();
    EXPECT_EQ(b->tex[1], tex);  // copies share textures
    EXPECT_EQ(TBrush::CompareBrushes(a.get(), b.get()), 1);
    b->name = "other";
    b->tex_frame = 3;
    EXPECT_EQ(TBrush::CompareBrushes(a.get(), b.get()), 1);

    // Each case changes exactly one property of a fresh copy, and every one of those changes must
    // make the comparison report 0.
    struct Case {
        const char* name;
        void (*change)(TBrush&);
    };
    const Case cases[] = {
        {"colour", [](TBrush& x) { x.BrushColor(255, 0, 0); }},
        {"alpha", [](TBrush& x) { x.alpha = 0.5f; }},
        {"shine", [](TBrush& x) { x.shine = 0.5f; }},
        {"blend", [](TBrush& x) { x.blend = 1; }},
        {"fx", [](TBrush& x) { x.fx = 1; }},
        {"count", [](TBrush& x) { x.no_texs = 5; }},
        {"texture removed", [](TBrush& x) { x.tex[1] = nullptr; }},
        {"other texture", [](TBrush& x) { x.tex[1] = CreateTexture(4, 4); }},
    };
    for (const Case& c : cases) {
        auto changed = a->Copy();
        c.change(*changed);
        EXPECT_EQ(TBrush::CompareBrushes(a.get(), changed.get()), 0) << c.name;
    }
    // Two nulls compare equal, but null against a real brush does not.
    EXPECT_EQ(TBrush::CompareBrushes(nullptr, nullptr), 1);
    EXPECT_EQ(TBrush::CompareBrushes(a.get(), nullptr), 0);
}

// GetEntityBrush returns a separate brush, so editing it leaves the mesh's own brush red.
TEST_F(SceneTest, EntityAndSurfaceBrushesAreHandedOutAsCopies) {
    TMesh* mesh = CreateCube();
    EntityColor(mesh, 255, 0, 0);
    auto copy = GetEntityBrush(mesh);
    EXPECT_FLOAT_EQ(copy->green, 0);
    copy->green = 1;
    EXPECT_FLOAT_EQ(mesh->brush.green, 0);

    // PaintSurface takes the values of the passed brush, and GetSurfaceBrush hands back a new
    // object rather than the surface's own brush.
    TSurface* s = GetSurface(mesh, 1);
    PaintSurface(s, copy);
    EXPECT_FLOAT_EQ(GetSurfaceBrush(s)->green, 1);
    EXPECT_NE(GetSurfaceBrush(s).get(), &s->brush);
}

// LoadBrush puts the file's texture in layer 0 with a count of 1 and ignores the scale arguments.
// Loading the same file again yields the same texture object.
TEST_F(SceneTest, LoadBrushPutsTheTextureInLayerZero) {
    engine3dtest::writeSolidTga("note.tga", 8, 8);
    auto brush = LoadBrush("note.tga", 1, 2, 2);
    ASSERT_NE(brush->tex[0], nullptr);
    EXPECT_EQ(brush->no_texs, 1);
    EXPECT_FLOAT_EQ(brush->tex[0]->u_scale, 1);  // the scales are not used
    EXPECT_EQ(LoadTexture("note.tga"), brush->tex[0]);
}

}  // namespace
