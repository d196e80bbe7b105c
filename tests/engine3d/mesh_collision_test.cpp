// Collisions and picks against meshes: polygon walls, slides and creases, the contact limit,
// the tree's life with its mesh, and the mended cases (degenerate triangles, parallel walls,
// meshes over 32,768 vertices).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "world_fixture.h"

namespace {

using engine3dtest::Vec3;
using engine3dtest::WorldTest;

using Quad = std::array<Vec3, 4>;

// Adds the quad a, b, c, d to the surface as the triangles (a, b, c) and (a, c, d). The side
// from which its corners run clockwise is its front: the side that collides and is picked.
void addQuad(TSurface* surf, const Quad& q) {
    const int first = CountVertices(surf);
    for (const Vec3& v : q) {
        AddVertex(surf, v.x, v.y, v.z);
    }
    AddTriangle(surf, first, first + 1, first + 2);
    AddTriangle(surf, first, first + 2, first + 3);
}

// A mesh of one surface holding the quads, of collision type 2.
TMesh* quadMesh(const std::vector<Quad>& quads) {
    TMesh* mesh = CreateMesh();
    TSurface* surf = CreateSurface(mesh);
    for (const Quad& q : quads) {
        addQuad(surf, q);
    }
    EntityType(mesh, 2);
    return mesh;
}

// The wall z = zw across x, y in [−50, 50], facing −z.
Quad wallFacingMinusZ(float zw) { return {{{-50, -50, zw}, {-50, 50, zw}, {50, 50, zw}, {50, -50, zw}}}; }

TPivot* mover(float x, float y, float z, float radius = 1) {
    TPivot* p = CreatePivot();
    PositionEntity(p, x, y, z);
    EntityRadius(p, radius);
    EntityType(p, 1);
    return p;
}

bool finite(TEntity* e) {
    return std::isfinite(EntityX(e, 1)) && std::isfinite(EntityY(e, 1)) && std::isfinite(EntityZ(e, 1));
}

TEST_F(WorldTest, SphereSlidesAlongAWallAndStopsShortOfIt) {
    Collisions(1, 2, 2, 2);
    Collisions(2, 1, 2, 2);
    TMesh* wall = quadMesh({wallFacingMinusZ(0)});
    TPivot* ball = mover(0, 0, -5);
    PositionEntity(ball, 3, 0, 1);
    UpdateWorld();

    EXPECT_NEAR(EntityX(ball, 1), 3, 1e-4f);  // the rest of the move, along the wall
    EXPECT_NEAR(EntityZ(ball, 1), -1.001f, 1e-4f);
    ASSERT_EQ(CountCollisions(ball), 1);
    EXPECT_NEAR(CollisionX(ball, 1), 2, 1e-4f);
    EXPECT_NEAR(CollisionZ(ball, 1), 0, 1e-4f);
    EXPECT_NEAR(CollisionNZ(ball, 1), -1, 1e-6f);
    EXPECT_EQ(CollisionSurface(ball, 1), GetSurface(wall, 1));
    EXPECT_EQ(CollisionTriangle(ball, 1), 1);  // below the quad's diagonal y = x
    EXPECT_EQ(EntityCollided(ball, 2), wall);
    EXPECT_EQ(EntityCollided(wall, 1), ball);

    UpdateWorld();
    EXPECT_EQ(CountCollisions(ball), 0);
    EXPECT_EQ(EntityCollided(ball, 2), nullptr);

    // From behind, the wall lets the sphere through.
    PositionEntity(ball, 0, 0, 5);
    ResetEntity(ball);
    PositionEntity(ball, 0, 0, -5);
    UpdateWorld();
    EXPECT_EQ(CountCollisions(ball), 0);
    EXPECT_FLOAT_EQ(EntityZ(ball, 1), -5);
}

TEST_F(WorldTest, SphereSlidesUpTheCreaseOfTwoWalls) {
    // Two vertical walls meet along the y axis at 60°; their fronts face into the wedge.
    Collisions(1, 2, 2, 2);
    const float c = std::cos(60 * 3.14159265f / 180) * 50;
    const float s = std::sin(60 * 3.14159265f / 180) * 50;
    TMesh* a = quadMesh({{{{-50, -50, 0}, {-50, 50, 0}, {0, 50, 0}, {0, -50, 0}}}});
    TMesh* b = quadMesh({{{{0, -50, 0}, {0, 50, 0}, {-c, 50, -s}, {-c, -50, -s}}}});
    // On the wedge's bisector, 5 from each wall, heading for the corner and upward.
    TPivot* ball = mover(-5 * std::sqrt(3.0f), 0, -5);
    PositionEntity(ball, 0, 10, 0);
    UpdateWorld();

    // It ends in the crease, 1.001 from both walls, having slid up it to the target's height.
    ASSERT_EQ(CountCollisions(ball), 2);
    EXPECT_TRUE((CollisionEntity(ball, 1) == a && CollisionEntity(ball, 2) == b) ||
                (CollisionEntity(ball, 1) == b && CollisionEntity(ball, 2) == a));
    EXPECT_NEAR(EntityZ(ball, 1), -1.001f, 1e-3f);
    EXPECT_NEAR(EntityX(ball, 1), -1.001f * std::sqrt(3.0f), 1e-3f);
    EXPECT_NEAR(EntityY(ball, 1), 10, 1e-3f);
}

TEST_F(WorldTest, NearlyParallelWallsSendTheMoverBack) {
    // Wall A is z = 0 facing −z; wall B faces it from below, rising along x by slope per unit,
    // so the gap narrows below the sphere's diameter. The sphere slides along A into the gap.
    struct Case {
        float slope;
        bool returns;  // planes this close to parallel give up the sweep
    };
    for (const Case k : {Case{0.001f, true}, Case{0.01f, false}}) {
        engine3dtest::resetWorld();
        Collisions(1, 2, 2, 2);
        const float z0 = -2.2f - 10 * k.slope;  // B at x = −10 and x = 400; z = −2.2 at x = 0
        const float z1 = -2.2f + 400 * k.slope;
        quadMesh({{{{-10, -10, 0}, {-10, 10, 0}, {400, 10, 0}, {400, -10, 0}}},
                  {{{-10, -10, z0}, {400, -10, z1}, {400, 10, z1}, {-10, 10, z0}}}});
        TPivot* ball = mover(0, 0, -1.1f);
        PositionEntity(ball, 300, 0, 0);
        UpdateWorld();
        SCOPED_TRACE(k.slope);
        ASSERT_TRUE(finite(ball));
        EXPECT_EQ(CountCollisions(ball), 2);
        if (k.returns) {
            EXPECT_FLOAT_EQ(EntityX(ball, 1), 0);
            EXPECT_FLOAT_EQ(EntityZ(ball, 1), -1.1f);
        } else {
            // Stuck where the gap closes to the sphere's size.
            EXPECT_NEAR(EntityX(ball, 1), 0.2f / k.slope, 0.5f);
            EXPECT_NEAR(EntityZ(ball, 1), -1.001f, 1e-3f);
        }
    }
}

TEST_F(WorldTest, TenContactsInOneUpdateSendTheMoverBack) {
    // Inside a 60-sided ring of walls facing inward, a sphere pushed along the wall meets
    // facet after facet.
    Collisions(1, 2, 2, 2);
    std::vector<Quad> facets;
    const float step = 6 * 3.14159265f / 180;
    for (int k = 0; k < 60; ++k) {
        const float a0 = step * static_cast<float>(k);
        const float a1 = a0 + step;
        const Vec3 p0{10 * std::cos(a0), 0, 10 * std::sin(a0)};
        const Vec3 p1{10 * std::cos(a1), 0, 10 * std::sin(a1)};
        facets.push_back({{{p0.x, -5, p0.z}, {p1.x, -5, p1.z}, {p1.x, 5, p1.z}, {p0.x, 5, p0.z}}});
    }
    TMesh* ring = quadMesh(facets);
    TPivot* ball = mover(0, 0, -8.5f);
    PositionEntity(ball, 30, 0, -8.5f);
    UpdateWorld();

    ASSERT_EQ(CountCollisions(ball), 10);
    EXPECT_EQ(CollisionEntity(ball, 10), ring);  // the tenth contact is still recorded
    EXPECT_FLOAT_EQ(EntityX(ball, 1), 0);
    EXPECT_FLOAT_EQ(EntityZ(ball, 1), -8.5f);
}

TEST_F(WorldTest, DegenerateTrianglesAndParallelWallsNeverGiveNaN) {
    // Walls facing each other 2.5 apart, coincident copies of a wall, a slit narrower than the
    // spheres, and triangles without area; spheres of many sizes thrown about for a while.
    Collisions(1, 2, 2, 2);
    Collisions(1, 1, 1, 3);
    TMesh* mesh = quadMesh({wallFacingMinusZ(0), wallFacingMinusZ(0),
                            {{{-50, -50, -2.5f}, {50, -50, -2.5f}, {50, 50, -2.5f}, {-50, 50, -2.5f}}},
                            {{{-50, 0, -20}, {-50, 0, -10}, {50, 0, -10}, {50, 0, -20}}},
                            {{{-50, 0.5f, -20}, {50, 0.5f, -20}, {50, 0.5f, -10}, {-50, 0.5f, -10}}}});
    TSurface* junk = CreateSurface(mesh);
    for (int i = 0; i < 3; ++i) {
        AddVertex(junk, 1, 1, -1);  // one point three times
    }
    AddVertex(junk, 0, 0, -3);
    AddVertex(junk, 5, 0, -3);
    AddVertex(junk, 10, 0, -3);  // collinear
    AddTriangle(junk, 0, 1, 2);
    AddTriangle(junk, 3, 4, 5);
    AddTriangle(junk, 3, 3, 4);

    std::mt19937 rng(11);
    std::uniform_real_distribution<float> place(-8, 8);
    std::uniform_real_distribution<float> size(0, 1.5f);
    std::vector<TPivot*> balls;
    for (int i = 0; i < 40; ++i) {
        balls.push_back(mover(place(rng), place(rng), -1.25f - 0.5f * size(rng), size(rng)));
    }
    for (int tick = 0; tick < 60; ++tick) {
        for (TPivot* b : balls) {
            TranslateEntity(b, place(rng), place(rng), place(rng));
        }
        UpdateWorld();
        for (TPivot* b : balls) {
            ASSERT_TRUE(finite(b)) << "tick " << tick;
            for (int c = 1; c <= CountCollisions(b); ++c) {
                ASSERT_TRUE(std::isfinite(CollisionX(b, c)) && std::isfinite(CollisionNY(b, c)));
            }
        }
    }
}

TEST_F(WorldTest, MeshesOverThirtyTwoThousandVerticesCollideWhereTheyAre) {
    // Surface 1: 40,000 vertices far away with one triangle; surface 2: the wall. The wall's
    // vertices are numbered past 40,000 in the tree.
    Collisions(1, 2, 2, 1);
    TMesh* mesh = CreateMesh();
    TSurface* far = CreateSurface(mesh);
    for (int i = 0; i < 40000; ++i) {
        AddVertex(far, 1000, static_cast<float>(i % 7), static_cast<float>(i % 5));
    }
    AddTriangle(far, 0, 1, 2);
    TSurface* wall = CreateSurface(mesh);
    addQuad(wall, wallFacingMinusZ(0));
    EntityType(mesh, 2);
    EntityPickMode(mesh, 2);

    TPivot* ball = mover(0, 0, -5);
    PositionEntity(ball, 0, 0, 5);
    UpdateWorld();
    ASSERT_EQ(CountCollisions(ball), 1);
    EXPECT_NEAR(EntityZ(ball, 1), -1.001f, 1e-4f);
    EXPECT_EQ(CollisionSurface(ball, 1), wall);

    ASSERT_EQ(LinePick(-10, 10, -5, 0, 0, 10), mesh);
    EXPECT_EQ(PickedSurface(), wall);
    EXPECT_EQ(PickedTriangle(), 0);
}

TEST_F(WorldTest, ScaledAndTurnedMeshCollidesAtItsVisibleTriangles) {
    // A unit wall facing −z, scaled by 4 and turned to face −x at x = 10.
    Collisions(1, 2, 2, 1);
    TMesh* wall = quadMesh({{{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}}});
    ScaleEntity(wall, 4, 4, 4);
    TurnEntity(wall, 0, -90, 0);
    PositionEntity(wall, 10, 0, 0);
    TPivot* ball = mover(0, 3, 3);
    PositionEntity(ball, 20, 3, 3);
    UpdateWorld();
    ASSERT_EQ(CountCollisions(ball), 1);
    EXPECT_NEAR(EntityX(ball, 1), 8.999f, 1e-4f);
    EXPECT_NEAR(CollisionNX(ball, 1), -1, 1e-5f);
}

TEST_F(WorldTest, TheTreeFollowsMeshOperationsButNotDirectVertexEdits) {
    TMesh* wall = quadMesh({wallFacingMinusZ(10)});
    EntityPickMode(wall, 2);
    ASSERT_EQ(LinePick(0, 0, 0, 0, 0, 40), wall);
    EXPECT_NEAR(PickedZ(), 10, 1e-4f);

    ScaleMesh(wall, 1, 1, 2);
    ASSERT_EQ(LinePick(0, 0, 0, 0, 0, 40), wall);
    EXPECT_NEAR(PickedZ(), 20, 1e-4f);

    TSurface* surf = GetSurface(wall, 1);
    for (int v = 0; v < 4; ++v) {
        VertexCoords(surf, v, VertexX(surf, v), VertexY(surf, v), 30);
    }
    ASSERT_EQ(LinePick(0, 0, 0, 0, 0, 40), wall);
    EXPECT_NEAR(PickedZ(), 20, 1e-4f);  // the tree still holds the old shape

    PositionMesh(wall, 0, 0, 0);
    ASSERT_EQ(LinePick(0, 0, 0, 0, 0, 40), wall);
    EXPECT_NEAR(PickedZ(), 30, 1e-4f);
}

TEST_F(WorldTest, PickReturnsTheNearerOfTwoMeshes) {
    TMesh* farWall = quadMesh({wallFacingMinusZ(20)});
    TMesh* nearWall = quadMesh({wallFacingMinusZ(10)});
    EntityPickMode(farWall, 2);
    EntityPickMode(nearWall, 2);

    ASSERT_EQ(LinePick(-1, 1, 0, 0, 0, 40), nearWall);
    EXPECT_FLOAT_EQ(PickedTime(), 0.25f);
    EXPECT_NEAR(PickedZ(), 10, 1e-5f);
    EXPECT_NEAR(PickedNZ(), -1, 1e-6f);
    EXPECT_EQ(PickedSurface(), GetSurface(nearWall, 1));
    EXPECT_EQ(PickedTriangle(), 0);
    EXPECT_EQ(LinePick(1, -1, 0, 0, 0, 40), nearWall);
    EXPECT_EQ(PickedTriangle(), 1);

    // A swept sphere touches first; the point is on the surface.
    ASSERT_EQ(TPick::Pick(0, 0, 0, 0, 0, 40, 2), nearWall);
    EXPECT_FLOAT_EQ(PickedTime(), 8.0f / 40.0f);
    EXPECT_NEAR(PickedZ(), 10, 1e-5f);

    // Seen from behind, neither wall can be picked.
    EXPECT_EQ(LinePick(0, 0, 40, 0, 0, -40), nullptr);
    EXPECT_EQ(PickedSurface(), GetSurface(nearWall, 1));  // a miss keeps the surface

    // Picked by sphere, a mesh reports no surface.
    EntityPickMode(nearWall, 1);
    EntityRadius(nearWall, 1);
    ASSERT_EQ(LinePick(0, 0, -10, 0, 0, 40), nearWall);
    EXPECT_EQ(PickedSurface(), nullptr);
}

TEST_F(WorldTest, CameraPickFindsTheMeshAhead) {
    TMesh* wall = quadMesh({wallFacingMinusZ(10)});
    EntityPickMode(wall, 2);
    TCamera* cam = CreateCamera();
    cam->Update();
    ASSERT_EQ(CameraPick(cam, 400, 300), wall);
    EXPECT_NEAR(PickedX(), 0, 1e-3f);
    EXPECT_NEAR(PickedZ(), 10, 1e-3f);
}

TEST_F(WorldTest, FreeingAPickedMeshForgetsItsSurface) {
    TMesh* wall = quadMesh({wallFacingMinusZ(10)});
    EntityPickMode(wall, 2);
    ASSERT_EQ(LinePick(0, 0, 0, 0, 0, 40), wall);
    EXPECT_EQ(LinePick(0, 0, 40, 0, 0, 1), nullptr);  // a miss keeps the surface
    ASSERT_NE(PickedSurface(), nullptr);
    FreeEntity(wall);
    EXPECT_EQ(PickedSurface(), nullptr);
}

}  // namespace
