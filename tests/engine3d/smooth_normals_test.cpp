// Smooth vertex normals: welding by position, zero-area triangles, winding.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine3d/smooth_normals.h"
#include "scene_fixture.h"

namespace {

using engine3dtest::SceneTest;

// Checks one vertex normal against the expected components within 1e-5 and names the vertex on
// failure.
void expectUnit(TSurface* s, int v, float nx, float ny, float nz) {
    EXPECT_NEAR(s->VertexNX(v), nx, 1e-5) << "vertex " << v;
    EXPECT_NEAR(s->VertexNY(v), ny, 1e-5) << "vertex " << v;
    EXPECT_NEAR(s->VertexNZ(v), nz, 1e-5) << "vertex " << v;
}

// True when no component of the vertex normal is NaN or infinite.
bool finiteNormal(const TSurface* s, int v) {
    return std::isfinite(s->VertexNX(v)) && std::isfinite(s->VertexNY(v)) && std::isfinite(s->VertexNZ(v));
}

TEST_F(SceneTest, CubeCornersShareTheNormalOfTheirFaces) {
    TMesh* cube = CreateCube();
    TSurface* s = GetSurface(cube, 1);
    // Expected: at each corner, the sum of the listed (outward) face normals of every
    // triangle touching that position, once per triangle.
    std::vector<std::array<float, 3>> expected(24, {0, 0, 0});
    for (int v = 0; v < 24; ++v) {
        for (int t = 0; t < s->CountTriangles(); ++t) {
            for (int c = 0; c < 3; ++c) {
                // A triangle adds the normal of its corner that sits at vertex v's position; the
                // break stops it adding a second matching corner.
                const int w = s->TriangleVertex(t, c);
                if (s->VertexX(w) == s->VertexX(v) && s->VertexY(w) == s->VertexY(v) &&
                    s->VertexZ(w) == s->VertexZ(v)) {
                    expected[v][0] += s->VertexNX(w);
                    expected[v][1] += s->VertexNY(w);
                    expected[v][2] += s->VertexNZ(w);
                    break;
                }
            }
        }
    }
    UpdateNormals(cube);
    for (int v = 0; v < 24; ++v) {
        const auto& e = expected[static_cast<size_t>(v)];
        const float len = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
        // Each sum is normalised: the smoothed normal is expected to be a unit vector in the
        // direction of the sum.
        expectUnit(s, v, e[0] / len, e[1] / len, e[2] / len);
    }
    // Vertex 0 (−1, −1, −1): the −z face twice, −y once, −x once.
    const float r6 = 1.0f / std::sqrt(6.0f);
    // The sum (−1, −1, −2) has length √6, so each component is divided by √6.
    expectUnit(s, 0, -r6, -r6, -2 * r6);
}

TEST(SmoothNormals, FlatGridPointsOneWayByWinding) {
    // A 3 × 3 grid of vertices on the plane y = 0, two triangles per cell; flip = 1 reverses the
    // winding of every triangle.
    for (int flip = 0; flip < 2; ++flip) {
        TSurface s;
        for (int z = 0; z < 3; ++z) {
            for (int x = 0; x < 3; ++x) {
                s.AddVertex(static_cast<float>(x), 0, static_cast<float>(z));
            }
        }
        for (int z = 0; z < 2; ++z) {
            for (int x = 0; x < 2; ++x) {
                // a is the cell's corner with the lowest index: a + 1 is one step along x, a + 3
                // one step along z, and a + 4 the diagonal corner.
                const int a = z * 3 + x;
                if (flip == 0) {
                    s.AddTriangle(a, a + 3, a + 1);
                    s.AddTriangle(a + 1, a + 3, a + 4);
                } else {
                    s.AddTriangle(a, a + 1, a + 3);
                    s.AddTriangle(a + 1, a + 4, a + 3);
                }
            }
        }
        // SmoothNormals is called on the surface's raw arrays with its triangle and vertex counts;
        // it writes into vert_norm.
        SmoothNormals(s.no_tris, s.no_verts, s.tris.data(), s.vert_coords.data(), s.vert_norm.data());
        // The first winding gives normals along +y, the reversed one along −y, at every vertex.
        const float y = flip == 0 ? 1.0f : -1.0f;
        for (int v = 0; v < 9; ++v) {
            expectUnit(&s, v, 0, y, 0);
        }
    }
}

// Two triangles, one facing +z and one facing +x, whose shared corner is given twice: once as
// vertex 1 of the first and once as vertex 3 of the second, placed offset apart.
void twoFaces(TSurface& s, float offset_x, float offset_y, float offset_z) {
    // The shared corner sits just below (1, 1, 1) so that small offsets decide whether the two
    // copies weld.
    const float base = 1.0f - 2.5e-7f;
    s.AddVertex(0, 0, 0);
    s.AddVertex(base, base, base);
    s.AddVertex(0, 1, 0);
    s.AddVertex(base + offset_x, base + offset_y, base + offset_z);
    s.AddVertex(1, 0, 2);
    s.AddVertex(1, 1, 2);
    s.AddTriangle(0, 1, 2);
    s.AddTriangle(3, 4, 5);
    SmoothNormals(s.no_tris, s.no_verts, s.tris.data(), s.vert_coords.data(), s.vert_norm.data());
}

TEST(SmoothNormals, PositionsWithinTheWeldStepShareANormal) {
    TSurface welded;
    // An offset of 5e-7 on each axis keeps the two copies welded: both get the same blended
    // normal.
    twoFaces(welded, 5e-7f, 5e-7f, 5e-7f);
    EXPECT_FLOAT_EQ(welded.VertexNX(1), welded.VertexNX(3));
    EXPECT_FLOAT_EQ(welded.VertexNY(1), welded.VertexNY(3));
    EXPECT_FLOAT_EQ(welded.VertexNZ(1), welded.VertexNZ(3));
    EXPECT_NE(welded.VertexNX(1), welded.VertexNX(0));  // blended from both faces

    TSurface apart;
    // An offset of 1e-5 along x alone is enough to keep them apart.
    twoFaces(apart, 0.00001f, 0, 0);
    EXPECT_NE(apart.VertexNX(1), apart.VertexNX(3));
    EXPECT_FLOAT_EQ(apart.VertexNX(1), apart.VertexNX(0));  // each keeps its own face
}

TEST(SmoothNormals, ZeroAreaTrianglesAddNothingAndGiveNoNan) {
    TSurface s;
    s.AddVertex(0, 0, 0);
    s.AddVertex(1, 0, 0);
    s.AddVertex(0, 1, 0);
    s.AddVertex(5, 5, 5);  // used only by a degenerate triangle
    s.AddVertex(9, 9, 9);  // used by nothing
    s.AddTriangle(0, 1, 2);
    // Two degenerate triangles: all three corners at one vertex, and two corners at one vertex.
    s.AddTriangle(3, 3, 3);
    s.AddTriangle(0, 1, 1);
    SmoothNormals(s.no_tris, s.no_verts, s.tris.data(), s.vert_coords.data(), s.vert_norm.data());
    for (int v = 0; v < 5; ++v) {
        EXPECT_TRUE(finiteNormal(&s, v)) << "vertex " << v;
    }
    // (0, 0, 0), (1, 0, 0), (0, 1, 0) runs clockwise seen from +z: it faces +z.
    expectUnit(&s, 0, 0, 0, 1);
    expectUnit(&s, 1, 0, 0, 1);  // the degenerate (0, 1, 1) changes nothing
    // Vertex 3 is used only by the degenerate triangle and vertex 4 by none: both end with the
    // zero normal.
    expectUnit(&s, 3, 0, 0, 0);
    expectUnit(&s, 4, 0, 0, 0);
}

TEST(SmoothNormals, TrianglesNamingMissingVerticesAreSkipped) {
    TSurface s;
    s.AddVertex(0, 0, 0);
    s.AddVertex(1, 0, 0);
    s.AddVertex(0, 1, 0);
    s.AddTriangle(0, 1, 2);
    // Index 900 is far past the three vertices; the call must still finish, and vertex 2 gets its
    // normal from the first triangle.
    s.AddTriangle(0, 1, 900);
    SmoothNormals(s.no_tris, s.no_verts, s.tris.data(), s.vert_coords.data(), s.vert_norm.data());
    expectUnit(&s, 2, 0, 0, 1);
}

TEST_F(SceneTest, UpdateNormalsFlagsNormalsAndNeverWeldsAcrossSurfaces) {
    TMesh* mesh = CreateMesh();
    TSurface* a = mesh->CreateSurface();
    TSurface* b = mesh->CreateSurface();
    // Both surfaces get a vertex 0 at the origin; a faces +z and b faces −x, so a weld across
    // surfaces would blend the two.
    for (TSurface* s : {a, b}) {
        s->AddVertex(0, 0, 0);
    }
    a->AddVertex(1, 0, 0);
    a->AddVertex(0, 1, 0);
    a->AddTriangle(0, 1, 2);
    b->AddVertex(0, 0, 1);
    b->AddVertex(0, 1, 0);
    b->AddTriangle(0, 1, 2);
    // The flags are cleared first so the check sees only what UpdateNormals sets.
    a->reset_vbo = b->reset_vbo = 0;
    UpdateNormals(mesh);
    // Exactly kNormals: UpdateNormals sets only that flag on a surface whose flags were clear.
    EXPECT_EQ(a->reset_vbo, TSurface::kNormals);
    expectUnit(a, 0, 0, 0, 1);
    expectUnit(b, 0, -1, 0, 0);
}

}  // namespace
