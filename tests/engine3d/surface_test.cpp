// Surface vertices, triangles, accessors and the list rebuilds.
#include <gtest/gtest.h>

#include <vector>

#include "scene_fixture.h"

namespace {

using engine3dtest::SceneTest;

// Vertex and triangle arrays double their capacity once the count reaches it, so capacity always
// stays above the count. Each stored array is sized to capacity times its floats per vertex.
TEST(Surface, VertexArraysGrowByDoubling) {
    TSurface s;
    struct Step {
        int returned;
        int capacity;
    };
    // Capacity after n vertices: the smallest power of two above n.
    const Step steps[] = {{0, 2}, {1, 4}, {2, 4}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 16}};
    for (const Step& step : steps) {
        EXPECT_EQ(s.AddVertex(0, 0, 0), step.returned);
        EXPECT_EQ(s.vert_array_size, step.capacity) << "after vertex " << step.returned;
        const auto cap = static_cast<size_t>(step.capacity);
        EXPECT_EQ(s.vert_coords.size(), cap * 3);
        EXPECT_EQ(s.vert_tex_coords0.size(), cap * 2);
        EXPECT_TRUE(s.vert_tex_coords1.empty());  // unstored until a vertex has its own
        EXPECT_EQ(s.vert_norm.size(), cap * 3);
        EXPECT_TRUE(s.vert_col.empty());
    }
    EXPECT_EQ(s.CountVertices(), 8);
    // AddTriangle returns the new triangle count. Two triangles leave room for four, so tris holds
    // 4 × 3 = 12 indices.
    EXPECT_EQ(s.AddTriangle(0, 1, 2), 1);
    EXPECT_EQ(s.tri_array_size, 2);
    EXPECT_EQ(s.AddTriangle(0, 1, 2), 2);
    EXPECT_EQ(s.tri_array_size, 4);
    EXPECT_EQ(s.tris.size(), 12u);
}

// Growing copies old values into the larger arrays. After 20 more vertices (capacity 32), vertex 0
// keeps its position, normal and set 1 coordinates, while the added vertices read zero.
TEST(Surface, GrowingKeepsContentsAndZeroesNewRoom) {
    TSurface s;
    s.AddVertex(1, 2, 3, 0.5f, 0.25f);
    s.VertexNormal(0, 0, 1, 0);
    s.VertexTexCoords(0, 0.75f, 0.125f, 0, 1);
    for (int i = 0; i < 20; ++i) {
        s.AddVertex(9, 9, 9);
    }
    EXPECT_FLOAT_EQ(s.VertexX(0), 1);
    EXPECT_FLOAT_EQ(s.VertexNY(0), 1);
    EXPECT_FLOAT_EQ(s.VertexU(0, 1), 0.75f);
    EXPECT_FLOAT_EQ(s.VertexNY(20), 0);  // new vertices: normal and set 1 are zero
    EXPECT_FLOAT_EQ(s.VertexU(20, 1), 0);
}

// Colours and texture set 1 are stored from the first vertex that gets one: the others keep
// white and (0, 0), the room is zero as growing leaves it, and later growth and copies keep
// what is stored.
TEST(Surface, ColoursAndSecondSetAreStoredOnceAVertexGetsThem) {
    struct Case {
        const char* what;
        bool colour;  // else texture set 1
    };
    // The same checks run once for colours and once for texture set 1, with stored choosing the
    // array under test.
    for (const Case& c : {Case{"colour", true}, Case{"texture set 1", false}}) {
        SCOPED_TRACE(c.what);
        TSurface s;
        for (int v = 0; v < 5; ++v) {
            s.AddVertex(static_cast<float>(v), 0, 0, 0.5f, 0.5f);
        }
        if (c.colour) {
            s.VertexColor(2, 51, 102, 153, 0.5f);
        } else {
            s.VertexTexCoords(2, 0.25f, 0.75f, 0, 1);
        }
        const std::vector<float>& stored = c.colour ? s.vert_col : s.vert_tex_coords1;
        const size_t floats = c.colour ? 4 : 2;
        // Five vertices give capacity 8, so the array is stored for all 8 slots at once. Slots 5
        // to 7 are spare room and must read zero.
        ASSERT_EQ(stored.size(), 8 * floats);
        EXPECT_TRUE((c.colour ? s.vert_tex_coords1 : s.vert_col).empty());
        for (size_t i = 5 * floats; i < stored.size(); ++i) {
            EXPECT_FLOAT_EQ(stored[i], 0) << "room at " << i;
        }
        // A sixth vertex is added after storing, and then a copy is made. Both must read vertex
        // 2's values and white, alpha 1 or (0, 0) for the rest. Vertex 5 was added without texture
        // coordinates, so its set 0 u is 0.
        s.AddVertex(9, 9, 9);
        auto copy = s.Copy();
        for (const TSurface* t : {&s, copy.get()}) {
            for (int v = 0; v < 6; ++v) {
                const bool set = v == 2;
                EXPECT_FLOAT_EQ(t->VertexRed(v), set && c.colour ? 51 : 255) << v;
                EXPECT_FLOAT_EQ(t->VertexAlpha(v), set && c.colour ? 0.5f : 1) << v;
                EXPECT_FLOAT_EQ(t->VertexV(v, 1), set && !c.colour ? 0.75f : 0) << v;
                EXPECT_FLOAT_EQ(t->VertexU(v, 0), v == 5 ? 0 : 0.5f) << v;
            }
        }
    }
}

// Accessors undo the storage rules. Position z and normal z are stored negated, colours are stored
// as 0 to 1 and read back times 255, and sets other than 0 and 1 read 0.
TEST(Surface, AccessorsConvertAtTheirBoundary) {
    TSurface s;
    s.AddVertex(1, 2, 3, 0.5f, 0.25f, 9);
    EXPECT_FLOAT_EQ(s.VertexZ(0), 3);
    EXPECT_FLOAT_EQ(s.vert_coords[2], -3);  // stored z is negated
    EXPECT_FLOAT_EQ(s.VertexU(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(s.VertexV(0, 0), 0.25f);
    EXPECT_FLOAT_EQ(s.VertexU(0, 1), 0);
    EXPECT_FLOAT_EQ(s.VertexU(0, 2), 0);
    EXPECT_FLOAT_EQ(s.VertexW(0, 0), 0);
    EXPECT_FLOAT_EQ(s.VertexRed(0), 255);
    EXPECT_FLOAT_EQ(s.VertexGreen(0), 255);
    EXPECT_FLOAT_EQ(s.VertexBlue(0), 255);
    EXPECT_FLOAT_EQ(s.VertexAlpha(0), 1);

    s.VertexColor(0, 255, 128, 0, 0.5f);
    EXPECT_FLOAT_EQ(s.VertexRed(0), 255);
    EXPECT_FLOAT_EQ(s.VertexGreen(0), 128);
    EXPECT_FLOAT_EQ(s.VertexBlue(0), 0);
    EXPECT_FLOAT_EQ(s.VertexAlpha(0), 0.5f);
    EXPECT_FLOAT_EQ(s.vert_col[1], 128.0f / 255.0f);

    s.VertexNormal(0, 0.25f, 0.5f, 0.75f);
    EXPECT_FLOAT_EQ(s.VertexNZ(0), 0.75f);
    EXPECT_FLOAT_EQ(s.vert_norm[2], -0.75f);
    s.VertexCoords(0, -4, 5, -6);
    EXPECT_FLOAT_EQ(s.VertexX(0), -4);
    EXPECT_FLOAT_EQ(s.VertexZ(0), -6);

    s.VertexTexCoords(0, 0.9f, 0.8f, 0, 7);  // another set stores nothing
    EXPECT_FLOAT_EQ(s.VertexU(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(s.VertexU(0, 1), 0);
}

// Vertex numbers outside 0 to count − 1 are ignored by setters and read as 0 by getters.
// TriangleVertex on a surface without triangles also reads 0.
TEST(Surface, OutOfRangeVertexNumbersTouchNothing) {
    TSurface s;
    s.AddVertex(1, 1, 1);
    s.VertexCoords(5, 9, 9, 9);
    s.VertexColor(-1, 0, 0, 0);
    EXPECT_FLOAT_EQ(s.VertexX(0), 1);
    EXPECT_FLOAT_EQ(s.VertexX(5), 0);
    EXPECT_FLOAT_EQ(s.VertexNZ(-3), 0);
    EXPECT_EQ(s.TriangleVertex(0, 0), 0);
}

// Indices are stored last to first, keeping their low 16 bits: 70000 − 65536 = 4464, and 65536
// wraps to 0.
TEST(Surface, TrianglesAreStoredReversedWithLow16Bits) {
    TSurface s;
    EXPECT_EQ(s.AddTriangle(0, 1, 2), 1);
    EXPECT_EQ(s.tris[0], 2);
    EXPECT_EQ(s.tris[1], 1);
    EXPECT_EQ(s.tris[2], 0);
    EXPECT_EQ(s.TriangleVertex(0, 0), 0);
    EXPECT_EQ(s.TriangleVertex(0, 2), 2);
    s.AddTriangle(70000, 65535, 65536);
    EXPECT_EQ(s.TriangleVertex(1, 0), 4464);
    EXPECT_EQ(s.TriangleVertex(1, 1), 65535);  // read back unsigned
    EXPECT_EQ(s.TriangleVertex(1, 2), 0);
}

TEST(Surface, TriangleNormalIsTheUnnormalisedCrossProduct) {
    TSurface s;
    s.AddVertex(0, 0, 0);
    s.AddVertex(0, 2, 0);
    s.AddVertex(3, 2, 0);
    s.AddTriangle(0, 1, 2);
    // (p1 − p0) × (p2 − p1) = (0, 2, 0) × (3, 0, 0) = (0, 0, −6)
    EXPECT_FLOAT_EQ(s.TriangleNX(0), 0);
    EXPECT_FLOAT_EQ(s.TriangleNY(0), 0);
    EXPECT_FLOAT_EQ(s.TriangleNZ(0), -6);
}

// Each setter raises its own bit. AddVertex alone raises none, any texture set number flags
// texture coordinates, AddTriangle raises 1 + 2 + 16, and ClearSurface raises every bit (−1).
TEST(Surface, ChangeBitsFollowTheSetters) {
    TSurface s;
    s.AddVertex(0, 0, 0);
    s.reset_vbo = 0;
    s.AddVertex(1, 0, 0);
    EXPECT_EQ(s.reset_vbo, 0);  // the next AddTriangle flags the new vertex
    struct Case {
        const char* name;
        void (*apply)(TSurface&);
        int bits;
    };
    const Case cases[] = {
        {"coords", [](TSurface& t) { t.VertexCoords(0, 1, 1, 1); }, TSurface::kPositions},
        {"colour", [](TSurface& t) { t.VertexColor(0, 1, 1, 1); }, TSurface::kColours},
        {"normal", [](TSurface& t) { t.VertexNormal(0, 1, 1, 1); }, TSurface::kNormals},
        {"uv set 0", [](TSurface& t) { t.VertexTexCoords(0, 1, 1, 0, 0); }, TSurface::kTexCoords},
        {"uv set 5", [](TSurface& t) { t.VertexTexCoords(0, 1, 1, 0, 5); }, TSurface::kTexCoords},
        {"triangle", [](TSurface& t) { t.AddTriangle(0, 1, 0); }, 1 + 2 + 16},
        {"clear", [](TSurface& t) { t.ClearSurface(0, 1); }, -1},
    };
    for (const Case& c : cases) {
        // The bits are cleared before each case, so only that call's bits are compared.
        s.reset_vbo = 0;
        c.apply(s);
        EXPECT_EQ(s.reset_vbo, c.bits) << c.name;
    }
}

// ClearSurface(1, 0) empties only the vertices: count 0, capacity back to 1, arrays emptied, with
// bone numbers and triangles kept. ClearSurface(0, 1) does the same for the triangles. A later
// AddVertex starts again at index 0 with capacity 2.
TEST(Surface, ClearSurfaceEmptiesTheChosenParts) {
    TSurface s;
    for (int i = 0; i < 5; ++i) {
        s.AddVertex(static_cast<float>(i), 0, 0);
    }
    s.AddTriangle(0, 1, 2);
    s.vert_bone1_no = {1, 1, 1, 1, 1};
    s.ClearSurface(1, 0);
    EXPECT_EQ(s.CountVertices(), 0);
    EXPECT_EQ(s.vert_array_size, 1);
    EXPECT_TRUE(s.vert_coords.empty());
    EXPECT_EQ(s.vert_bone1_no.size(), 5u);  // bone data stays
    EXPECT_EQ(s.CountTriangles(), 1);
    EXPECT_EQ(s.reset_vbo, -1);
    s.ClearSurface(0, 1);
    EXPECT_EQ(s.CountTriangles(), 0);
    EXPECT_EQ(s.tri_array_size, 1);
    EXPECT_EQ(s.AddVertex(0, 0, 0), 0);  // refills from the start
    EXPECT_EQ(s.vert_array_size, 2);
}

// Removing triangle 0 shifts the later triangles down one slot, keeping their order and the order
// of their corners.
TEST(Surface, RemoveTriKeepsTheOthersInOrder) {
    TSurface s;
    for (int i = 0; i < 4; ++i) {
        s.AddVertex(static_cast<float>(i), 0, 0);
    }
    s.AddTriangle(0, 1, 2);
    s.AddTriangle(1, 2, 3);
    s.AddTriangle(3, 2, 0);
    TSurface::RemoveTri(&s, 0);
    ASSERT_EQ(s.CountTriangles(), 2);
    EXPECT_EQ(s.TriangleVertex(0, 0), 1);
    EXPECT_EQ(s.TriangleVertex(0, 2), 3);
    EXPECT_EQ(s.TriangleVertex(1, 0), 3);
    EXPECT_EQ(s.TriangleVertex(1, 2), 0);
}

// Only vertices that a triangle uses are kept, in their old order, and the triangles are
// renumbered: 0, 2, 3 become 0, 1, 2. Position, normal, u and colour move with each vertex.
TEST(Surface, RemoveVertsDropsUnusedVerticesAndRenumbers) {
    TSurface s;
    for (int i = 0; i < 4; ++i) {
        s.AddVertex(static_cast<float>(i), static_cast<float>(10 * i), 0, 0.1f * static_cast<float>(i), 0);
        s.VertexColor(i, 10, 20, 30, 0.25f);
        s.VertexNormal(i, 0, 0, static_cast<float>(i));
    }
    s.AddTriangle(0, 2, 3);  // vertex 1 is unused
    TSurface::RemoveVerts(&s);
    ASSERT_EQ(s.CountVertices(), 3);
    EXPECT_FLOAT_EQ(s.VertexX(0), 0);
    EXPECT_FLOAT_EQ(s.VertexX(1), 2);
    EXPECT_FLOAT_EQ(s.VertexY(2), 30);
    EXPECT_FLOAT_EQ(s.VertexNZ(2), 3);
    EXPECT_NEAR(s.VertexU(1, 0), 0.2f, 1e-6);
    EXPECT_FLOAT_EQ(s.VertexGreen(1), 20);
    for (int v = 0; v < 3; ++v) {
        EXPECT_FLOAT_EQ(s.VertexAlpha(v), 1) << "alpha is not kept";
    }
    ASSERT_EQ(s.CountTriangles(), 1);
    EXPECT_EQ(s.TriangleVertex(0, 0), 0);
    EXPECT_EQ(s.TriangleVertex(0, 1), 1);
    EXPECT_EQ(s.TriangleVertex(0, 2), 2);
}

// The copy gets its own vertex, triangle, brush and weight data, capacity 2 for its one vertex and
// every change bit set (−1), with alpha_enable cleared. Editing the copy leaves the source
// unchanged.
TEST(Surface, CopyIsIndependentAndHasNoBuffers) {
    TSurface s;
    s.AddVertex(1, 2, 3);
    s.AddTriangle(0, 0, 0);
    s.brush.red = 0.5f;
    s.vert_weight1 = {0.75f};
    s.alpha_enable = 1;
    s.reset_vbo = 0;
    auto copy = s.Copy();
    EXPECT_EQ(copy->CountVertices(), 1);
    EXPECT_EQ(copy->CountTriangles(), 1);
    EXPECT_FLOAT_EQ(copy->brush.red, 0.5f);
    EXPECT_EQ(copy->vert_weight1, s.vert_weight1);
    EXPECT_EQ(copy->vert_array_size, 2);
    EXPECT_EQ(copy->reset_vbo, -1);
    EXPECT_EQ(copy->alpha_enable, 0);
    copy->VertexCoords(0, 7, 7, 7);
    EXPECT_FLOAT_EQ(s.VertexX(0), 1);
}

// Compare orders by alpha_enable. Blended against opaque gives 1 and the reverse gives −1, while
// equal surfaces and a null other both give 0.
TEST(Surface, CompareOrdersOpaqueBeforeBlended) {
    TSurface opaque;
    TSurface blended;
    blended.alpha_enable = 1;
    EXPECT_EQ(blended.Compare(&opaque), 1);
    EXPECT_EQ(opaque.Compare(&blended), -1);
    EXPECT_EQ(opaque.Compare(&opaque), 0);
    EXPECT_EQ(opaque.Compare(nullptr), 0);
}

// The free functions pass through to the surface. AddVertex returns the index and AddTriangle the
// count, VertexU without a set reads set 0, and ClearSurface with no flags empties the vertices.
TEST_F(SceneTest, SurfaceCommandsReachTheSurface) {
    TMesh* mesh = CreateMesh();
    TSurface* s = CreateSurface(mesh);
    EXPECT_EQ(AddVertex(s, 1, 2, 3), 0);
    AddVertex(s, 0, 0, 0);
    AddVertex(s, 0, 1, 0);
    EXPECT_EQ(AddTriangle(s, 0, 1, 2), 1);
    VertexColor(s, 0, 0, 51, 255);
    VertexTexCoords(s, 1, 0.5f, 0.5f);
    EXPECT_EQ(CountVertices(s), 3);
    EXPECT_EQ(CountTriangles(s), 1);
    EXPECT_FLOAT_EQ(VertexZ(s, 0), 3);
    EXPECT_FLOAT_EQ(VertexGreen(s, 0), 51);
    EXPECT_FLOAT_EQ(VertexU(s, 1), 0.5f);
    EXPECT_EQ(TriangleVertex(s, 0, 1), 1);
    ClearSurface(s);
    EXPECT_EQ(CountVertices(s), 0);
}

}  // namespace
