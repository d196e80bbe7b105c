// The cube, sphere, cylinder and cone: exact counts, the cube's table, shapes and normals.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "scene_fixture.h"

namespace {

using engine3dtest::SceneTest;

// Expected vertex and triangle counts of one surface, listed in the order the surfaces are
// numbered.
struct Counts {
    int verts;
    int tris;
};

// Checks surface i, numbered from 1, against the i-th entry. An ASSERT failure returns from this
// helper only, so the calling test goes on with the next shape.
void expectSurfaces(TMesh* mesh, std::initializer_list<Counts> surfaces, const char* what) {
    ASSERT_NE(mesh, nullptr) << what;
    ASSERT_EQ(CountSurfaces(mesh), static_cast<int>(surfaces.size())) << what;
    int i = 1;
    for (const Counts& c : surfaces) {
        EXPECT_EQ(CountVertices(GetSurface(mesh, i)), c.verts) << what << " surface " << i;
        EXPECT_EQ(CountTriangles(GetSurface(mesh, i)), c.tris) << what << " surface " << i;
        ++i;
    }
}

TEST_F(SceneTest, PrimitivesHaveTheExactCounts) {
    // The cube has six faces, each with four vertices and two triangles.
    expectSurfaces(CreateCube(), {{24, 12}}, "cube");
    expectSurfaces(CreateSphere(2), {{16, 8}}, "sphere 2");
    expectSurfaces(CreateSphere(3), {{60, 24}}, "sphere 3");
    // From 3 segments up the counts follow 8s² − 4s vertices and 4s² − 4s triangles: 480 and 224
    // for 8, and 1984 and 960 for 16. With 2 segments the triangle rule still gives 8, but there
    // are only 16 vertices.
    expectSurfaces(CreateSphere(8), {{480, 224}}, "sphere 8");
    expectSurfaces(CreateSphere(16), {{8 * 256 - 64, 4 * 256 - 64}}, "sphere 16");
    // In the solid cylinder of 8 the tube is two rings of 9 with the seam vertex repeated, making
    // 16 triangles. The second surface holds both caps, each with 8 vertices and 6 fan triangles.
    expectSurfaces(CreateCylinder(8, 1), {{18, 16}, {16, 12}}, "cylinder 8 solid");
    expectSurfaces(CreateCylinder(8, 0), {{18, 16}}, "cylinder 8 open");
    // With 3 segments the tube has two rings of 4, and each cap is a single triangle.
    expectSurfaces(CreateCylinder(3, 1), {{8, 6}, {6, 2}}, "cylinder 3 solid");
    // The cone's base has 9 vertices and 7 triangles, and its last triangle is the zero-area one
    // checked at the end of the file.
    expectSurfaces(CreateCone(8, 1), {{17, 8}, {9, 7}}, "cone 8 solid");
    expectSurfaces(CreateCone(8, 0), {{17, 8}}, "cone 8 open");
}

TEST_F(SceneTest, PrimitivesRefuseSegmentCountsOutOfRange) {
    // The bounds probed are 2 and 100 for spheres, and 3 and 100 for cylinders and cones. One step
    // outside each must return null without leaving an entity behind.
    const size_t before = TEntity::entity_list.size();
    EXPECT_EQ(CreateSphere(1), nullptr);
    EXPECT_EQ(CreateSphere(101), nullptr);
    EXPECT_EQ(CreateCylinder(2, 1), nullptr);
    EXPECT_EQ(CreateCylinder(101, 1), nullptr);
    EXPECT_EQ(CreateCone(2, 1), nullptr);
    EXPECT_EQ(CreateCone(101, 0), nullptr);
    EXPECT_EQ(TEntity::entity_list.size(), before);  // nothing made
    // 100 itself is still inside the range.
    EXPECT_NE(CreateCylinder(100, 1), nullptr);
}

TEST_F(SceneTest, LargeSpheresStayWithinSixteenBitIndices) {
    // The largest sphere is expected to hold 8·90² − 4·90 = 64,440 vertices. That is the pattern's
    // value at 90 rather than 100, and it keeps every index below 65,536.
    TMesh* sphere = CreateSphere(100);
    ASSERT_NE(sphere, nullptr);
    TSurface* s = GetSurface(sphere, 1);
    EXPECT_LE(CountVertices(s), 65536);
    EXPECT_EQ(CountVertices(s), 8 * 90 * 90 - 4 * 90);
    // Sampling every 997th triangle keeps the index check cheap across tens of thousands of
    // triangles.
    for (int t = 0; t < CountTriangles(s); t += 997) {
        EXPECT_LT(TriangleVertex(s, t, 0), CountVertices(s));
    }
}

TEST_F(SceneTest, CubeFollowsItsTable) {
    TMesh* cube = CreateCube();
    TSurface* s = GetSurface(cube, 1);
    struct Row {
        int v;
        float x, y, z, nx, ny, nz, u, tv;
    };
    // Each row gives a vertex index, position, normal and UV, and the same UV is expected in
    // texture sets 0 and 1.
    const Row rows[] = {
        {0, -1, -1, -1, 0, 0, -1, 0, 1}, {6, 1, 1, 1, 0, 0, 1, 0, 0},   {9, -1, 1, 1, 0, 1, 0, 0, 0},
        {15, 1, -1, -1, 0, -1, 0, 1, 0}, {20, -1, -1, -1, -1, 0, 0, 1, 1}, {23, 1, -1, -1, 1, 0, 0, 0, 1},
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(VertexX(s, r.v), r.x) << r.v;
        EXPECT_FLOAT_EQ(VertexY(s, r.v), r.y) << r.v;
        EXPECT_FLOAT_EQ(VertexZ(s, r.v), r.z) << r.v;
        EXPECT_FLOAT_EQ(VertexNX(s, r.v), r.nx) << r.v;
        EXPECT_FLOAT_EQ(VertexNY(s, r.v), r.ny) << r.v;
        EXPECT_FLOAT_EQ(VertexNZ(s, r.v), r.nz) << r.v;
        EXPECT_FLOAT_EQ(VertexU(s, r.v, 0), r.u) << r.v;
        EXPECT_FLOAT_EQ(VertexV(s, r.v, 0), r.tv) << r.v;
        EXPECT_FLOAT_EQ(VertexU(s, r.v, 1), r.u) << r.v;
        EXPECT_FLOAT_EQ(VertexV(s, r.v, 1), r.tv) << r.v;
    }
    // These are spot checks of the index table, independent of the vertex rows above.
    EXPECT_EQ(TriangleVertex(s, 2, 0), 6);
    EXPECT_EQ(TriangleVertex(s, 4, 0), 14);
    EXPECT_EQ(TriangleVertex(s, 11, 2), 20);
    // Each triangle's winding agrees with its listed normal (front faces outwards).
    for (int t = 0; t < 12; ++t) {
        // Only the first corner's normal is used, which relies on each face's corners sharing one
        // normal, as the table rows show.
        const int v = TriangleVertex(s, t, 0);
        const float dot = s->TriangleNX(t) * VertexNX(s, v) + s->TriangleNY(t) * VertexNY(s, v) +
                          s->TriangleNZ(t) * VertexNZ(s, v);
        EXPECT_GT(dot, 0) << "triangle " << t;
    }
}

// Every vertex of every surface: finite unit normal (or a zero one), and the smooth normal
// pointing away from the shape's axis or centre as given.
template <class Outward>
void expectOutwardNormals(TMesh* mesh, Outward outward, const char* what) {
    for (int i = 1; i <= CountSurfaces(mesh); ++i) {
        TSurface* s = GetSurface(mesh, i);
        for (int v = 0; v < CountVertices(s); ++v) {
            const float n[3] = {VertexNX(s, v), VertexNY(s, v), VertexNZ(s, v)};
            ASSERT_TRUE(std::isfinite(n[0]) && std::isfinite(n[1]) && std::isfinite(n[2])) << what << " " << v;
            EXPECT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1.0f, 1e-4) << what << " " << v;
            const auto o = outward(VertexX(s, v), VertexY(s, v), VertexZ(s, v), i);
            // The dot with the caller's outward direction must be positive. Passing the surface
            // number lets one callback treat tube and caps differently.
            EXPECT_GT(n[0] * o[0] + n[1] * o[1] + n[2] * o[2], 0) << what << " surface " << i << " vertex " << v;
        }
    }
}

TEST_F(SceneTest, SphereIsAUnitSphereWithOutwardNormals) {
    // 2 segments is the smallest sphere the range allows.
    for (int segments : {2, 3, 8, 16}) {
        TMesh* sphere = CreateSphere(segments);
        TSurface* s = GetSurface(sphere, 1);
        for (int v = 0; v < CountVertices(s); ++v) {
            const float x = VertexX(s, v), y = VertexY(s, v), z = VertexZ(s, v);
            // Every vertex lies on the unit sphere within 1e-5, so the position itself serves as
            // the outward direction below.
            EXPECT_NEAR(x * x + y * y + z * z, 1.0f, 1e-5);
        }
        expectOutwardNormals(
            sphere, [](float x, float y, float z, int) { return std::array<float, 3>{x, y, z}; }, "sphere");
        // A height of 2 means the vertices reach both poles.
        EXPECT_FLOAT_EQ(MeshHeight(sphere), 2);
    }
    TSurface* s = GetSurface(CreateSphere(8), 1);
    EXPECT_FLOAT_EQ(VertexY(s, 0), 1);  // the first cap starts at the north pole
    EXPECT_FLOAT_EQ(VertexU(s, 0, 1), 0);  // caps keep set 1 at 0
    EXPECT_FLOAT_EQ(VertexV(s, 479, 1), VertexV(s, 479, 0));  // bands carry both sets
}

TEST_F(SceneTest, CylinderAndConeHaveOutwardNormals) {
    TMesh* cylinder = CreateCylinder(8, 1);
    expectOutwardNormals(
        cylinder,
        [](float x, float y, float z, int surface) {
            // The tube points away from the Y axis. The caps' surface points along ±y, with the
            // sign of y choosing top or bottom.
            return surface == 1 ? std::array<float, 3>{x, 0, z} : std::array<float, 3>{0, y, 0};
        },
        "cylinder");
    EXPECT_FLOAT_EQ(MeshHeight(cylinder), 2);
    TSurface* tube = GetSurface(cylinder, 1);
    // The seam: the last ring vertex repeats the first position and shares its normal.
    EXPECT_NEAR(VertexX(tube, 8), VertexX(tube, 0), 1e-6);
    EXPECT_NEAR(VertexNX(tube, 8), VertexNX(tube, 0), 1e-6);
    // Vertex 8 closes the ring of 9 at the same place as vertex 0, yet its U is also expected to
    // be 0.
    EXPECT_FLOAT_EQ(VertexU(tube, 8, 0), 0);

    TMesh* cone = CreateCone(8, 1);
    expectOutwardNormals(
        cone,
        [](float x, float, float z, int surface) {
            // The cone's side normals tilt upwards, so the outward direction adds 1 in y, while
            // the base faces straight down.
            return surface == 1 ? std::array<float, 3>{x, 1, z} : std::array<float, 3>{0, -1, 0};
        },
        "cone");
    // The base's closing triangle has zero area.
    TSurface* base = GetSurface(cone, 2);
    const int last = CountTriangles(base) - 1;
    // A zero-area triangle has no defined facing, so its normal's y is expected near 0 rather than
    // −1.
    EXPECT_NEAR(base->TriangleNY(last), 0, 1e-5);
}

}  // namespace
