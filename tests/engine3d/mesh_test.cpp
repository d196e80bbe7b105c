// Meshes: copies, merging, geometry operations, bounds and the blending rule.
#include <gtest/gtest.h>

#include <cmath>

#include "scene_fixture.h"

namespace {

using engine3dtest::SceneTest;

// A mesh with one triangle per surface; surface k's vertices sit at x = 10k, 10k + 1, 10k + 2.
TMesh* meshOfSurfaces(int count, TEntity* parent = nullptr) {
    // Every vertex gets colour (255, 0, 51, 0.5), normal −z, texture set 0 of (0.5i, 0.25) and set
    // 1 of (0.125, 0.75), and only the third vertex has y = 1. The tests below look up these exact
    // values after copying and merging.
    TMesh* mesh = CreateMesh(parent);
    for (int k = 0; k < count; ++k) {
        TSurface* s = mesh->CreateSurface();
        for (int i = 0; i < 3; ++i) {
            const int v = s->AddVertex(static_cast<float>(10 * k + i), static_cast<float>(i == 2), 0,
                                       0.5f * static_cast<float>(i), 0.25f);
            s->VertexColor(v, 255, 0, 51, 0.5f);
            s->VertexNormal(v, 0, 0, -1);
            s->VertexTexCoords(v, 0.125f, 0.75f, 0, 1);
        }
        // Indices are local to the surface, so each surface's triangle is 0, 1, 2.
        s->AddTriangle(0, 1, 2);
    }
    return mesh;
}

TEST_F(SceneTest, CreateMeshJoinsTheWorldUnderItsParent) {
    TPivot* parent = CreatePivot();
    PositionEntity(parent, 5, 0, 0);
    // The mesh is never moved itself, so its X of 5 can only come from the pivot.
    TMesh* mesh = CreateMesh(parent);
    EXPECT_EQ(EntityClass(mesh), "Mesh");
    EXPECT_EQ(GetParent(mesh), parent);
    EXPECT_FLOAT_EQ(EntityX(mesh, 1), 5);
    // A new mesh is appended to the global entity list, and it starts with its bounds and
    // collision tree marked for rebuild.
    EXPECT_EQ(TEntity::entity_list.back(), mesh);
    EXPECT_EQ(CountSurfaces(mesh), 0);
    EXPECT_EQ(mesh->reset_bounds, 1);
    EXPECT_EQ(mesh->col_tree->reset_col_tree, 1);
}

TEST_F(SceneTest, CopyEntitySharesGeometryAndCopyMeshDuplicatesIt) {
    TMesh* source = meshOfSurfaces(1);
    EntityColor(source, 255, 0, 0);
    EntityAlpha(source, 0.5f);
    EntityFX(source, 1);
    HideEntity(source);
    EntityType(source, 3);

    // CopyEntity shares the surface list and collision tree, so editing a vertex through the copy
    // shows in the source. The copy keeps alpha, FX and collision type, but not the hidden state.
    TMesh* shared = source->CopyEntity();
    EXPECT_EQ(shared->surf_list, source->surf_list);
    EXPECT_EQ(shared->col_tree, source->col_tree);
    EXPECT_FLOAT_EQ(shared->brush.alpha, 0.5f);
    EXPECT_EQ(shared->brush.fx, 1);
    EXPECT_EQ(shared->hide, 0);
    EXPECT_EQ(GetEntityType(shared), 3);
    VertexCoords(GetSurface(shared, 1), 0, 7, 7, 7);
    EXPECT_FLOAT_EQ(VertexX(GetSurface(source, 1), 0), 7);

    // CopyMesh builds separate geometry and a fresh entity with the default brush and type, so
    // later edits stay apart.
    TMesh* own = CopyMesh(source);
    EXPECT_NE(own->surf_list, source->surf_list);
    EXPECT_NE(own->col_tree, source->col_tree);
    EXPECT_FLOAT_EQ(own->brush.alpha, 1);  // entity defaults
    EXPECT_FLOAT_EQ(own->brush.red, 1);
    EXPECT_EQ(own->brush.fx, 0);
    EXPECT_EQ(own->hide, 0);
    EXPECT_EQ(GetEntityType(own), 0);
    ASSERT_EQ(CountSurfaces(own), 1);
    VertexCoords(GetSurface(own, 1), 0, 1, 1, 1);
    EXPECT_FLOAT_EQ(VertexX(GetSurface(source, 1), 0), 7);
}

TEST_F(SceneTest, CopyEntityGivesEachCopyItsOwnAnimatedPositions) {
    TMesh* source = meshOfSurfaces(1);
    // reset_vbo is cleared here, so the copy's −1 can only come from the copy step.
    auto buffer = std::make_unique<TSurface>();
    buffer->no_verts = 3;
    buffer->vert_coords.assign(9, 2.0f);
    buffer->vert_bone1_no = {1, 1, 1};
    buffer->reset_vbo = 0;
    source->anim_surf_list.push_back(std::move(buffer));
    // Each copy receives a separate animated buffer with the same positions and bone numbers.
    TMesh* copy = source->CopyEntity();
    ASSERT_EQ(copy->anim_surf_list.size(), 1u);
    TSurface& mine = *copy->anim_surf_list[0];
    EXPECT_NE(&mine, source->anim_surf_list[0].get());
    EXPECT_EQ(mine.vert_coords, source->anim_surf_list[0]->vert_coords);
    EXPECT_EQ(mine.vert_bone1_no, source->anim_surf_list[0]->vert_bone1_no);
    EXPECT_EQ(mine.reset_vbo, -1);
}

TEST_F(SceneTest, AddMeshMergesEqualBrushesWithOffsetIndices) {
    TMesh* source = meshOfSurfaces(2);  // both surfaces have the default brush
    TMesh* copy = CopyMesh(source);
    // CopyMesh merges the two default-brush surfaces into one.
    ASSERT_EQ(CountSurfaces(copy), 1);
    TSurface* s = GetSurface(copy, 1);
    ASSERT_EQ(CountVertices(s), 6);
    ASSERT_EQ(CountTriangles(s), 2);
    // The second triangle's indices are offset by the three vertices already copied, so 0, 1, 2
    // become 3, 4, 5.
    EXPECT_EQ(TriangleVertex(s, 1, 0), 3);
    EXPECT_EQ(TriangleVertex(s, 1, 1), 4);
    EXPECT_EQ(TriangleVertex(s, 1, 2), 5);
    // Vertex 4 is surface 2's second vertex, at x = 10·1 + 1.
    EXPECT_FLOAT_EQ(VertexX(s, 4), 11);
    // Every vertex part travels: colour, normal and both texture sets.
    EXPECT_FLOAT_EQ(VertexBlue(s, 4), 51);
    EXPECT_FLOAT_EQ(VertexAlpha(s, 4), 0.5f);
    EXPECT_FLOAT_EQ(VertexNZ(s, 4), -1);
    EXPECT_FLOAT_EQ(VertexU(s, 4, 0), 0.5f);
    EXPECT_FLOAT_EQ(VertexV(s, 4, 1), 0.75f);
    // The merged surface is flagged with −1 for a fresh upload.
    EXPECT_EQ(s->reset_vbo, -1);
    EXPECT_EQ(s->vert_array_size, 8);  // as six AddVertex calls would leave it

    // Into a mesh that already has a matching surface: offset by its vertex count.
    AddMesh(source, copy);
    // Adding the same two surfaces again lands in the existing surface, giving 6 + 6 = 12
    // vertices, and triangle 3 starts at 6 + 3 = 9.
    EXPECT_EQ(CountSurfaces(copy), 1);
    EXPECT_EQ(CountVertices(s), 12);
    EXPECT_EQ(TriangleVertex(s, 3, 0), 9);
}

// Merging surfaces of which only some store colours and texture set 1 gives every vertex the
// values it had: white and (0, 0) for those that stored none, in either order.
TEST_F(SceneTest, AddMeshGivesVerticesWithoutColoursTheirWhite) {
    // Running both orders covers merging into a surface that has no colours yet and into one that
    // already has them.
    for (const bool stored_first : {true, false}) {
        SCOPED_TRACE(stored_first ? "stored first" : "unstored first");
        TMesh* stored = meshOfSurfaces(1);
        TMesh* plain = CreateMesh();
        TSurface* p = plain->CreateSurface();
        for (int i = 0; i < 3; ++i) {
            p->AddVertex(static_cast<float>(i), 0, 0);
        }
        p->AddTriangle(0, 1, 2);
        TMesh* merged = CreateMesh();
        AddMesh(stored_first ? stored : plain, merged);
        AddMesh(stored_first ? plain : stored, merged);
        TSurface* s = GetSurface(merged, 1);
        ASSERT_EQ(CountVertices(s), 6);
        for (int v = 0; v < 6; ++v) {
            // The first three merged vertices come from whichever mesh was added first.
            const bool from_stored = (v < 3) == stored_first;
            // 51 and 0.5 are the stored blue and alpha, while 255 and 1 are the white default.
            EXPECT_FLOAT_EQ(VertexBlue(s, v), from_stored ? 51 : 255) << v;
            EXPECT_FLOAT_EQ(VertexAlpha(s, v), from_stored ? 0.5f : 1) << v;
            // Texture set 1 falls back to 0 for the plain vertices.
            EXPECT_FLOAT_EQ(VertexV(s, v, 1), from_stored ? 0.75f : 0) << v;
        }
        // Two surfaces without them merge into one without them.
        TMesh* twice = CreateMesh();
        AddMesh(plain, twice);
        AddMesh(plain, twice);
        // Merging two plain surfaces must not create the colour or set-1 arrays at all.
        EXPECT_TRUE(GetSurface(twice, 1)->vert_col.empty());
        EXPECT_TRUE(GetSurface(twice, 1)->vert_tex_coords1.empty());
        for (TMesh* m : {stored, plain, merged, twice}) {
            // The meshes are freed at the end of each pass, so the second pass builds its own.
            FreeEntity(m);
        }
    }
}

TEST_F(SceneTest, AddMeshKeepsDifferentBrushesApartAndSkipsEmptySurfaces) {
    TMesh* source = meshOfSurfaces(2);
    // The green brush no longer equals the default, so surface 2 cannot merge with surface 1.
    GetSurface(source, 2)->brush.BrushColor(0, 255, 0);
    source->CreateSurface();  // empty
    TMesh* target = CreateMesh();
    // The flags are cleared first, so finding them set again shows AddMesh raised them.
    target->reset_bounds = 0;
    target->col_tree->reset_col_tree = 0;
    AddMesh(source, target);
    // The empty third surface adds nothing, which leaves two surfaces.
    ASSERT_EQ(CountSurfaces(target), 2);
    EXPECT_FLOAT_EQ(GetSurface(target, 2)->brush.red, 0);
    // A separate surface starts its indices at 0, with no offset.
    EXPECT_EQ(TriangleVertex(GetSurface(target, 2), 0, 0), 0);
    EXPECT_EQ(target->reset_bounds, 1);
    EXPECT_EQ(target->col_tree->reset_col_tree, 1);
}

TEST_F(SceneTest, AddMeshIntoItselfDoublesEachSurface) {
    TMesh* mesh = meshOfSurfaces(1);
    // Adding the mesh into itself copies the three vertices once, giving 6, and vertex 5 repeats
    // vertex 2 at x = 2.
    AddMesh(mesh, mesh);
    TSurface* s = GetSurface(mesh, 1);
    EXPECT_EQ(CountSurfaces(mesh), 1);
    EXPECT_EQ(CountVertices(s), 6);
    EXPECT_EQ(TriangleVertex(s, 1, 2), 5);
    EXPECT_FLOAT_EQ(VertexX(s, 5), 2);
}

TEST_F(SceneTest, FlipMeshTurnsTheCubeInsideOut) {
    TMesh* cube = CreateCube();
    TSurface* s = GetSurface(cube, 1);
    // The upload and tree flags are cleared and the bounds computed, so each flag seen afterwards
    // was set by FlipMesh.
    s->reset_vbo = 0;
    cube->col_tree->reset_col_tree = 0;
    cube->GetBounds();
    FlipMesh(cube);
    // After the flip, the first triangle's indices are expected to read 0, 1, 2.
    EXPECT_EQ(s->tris[0], 0);
    EXPECT_EQ(s->tris[1], 1);
    EXPECT_EQ(s->tris[2], 2);
    EXPECT_FLOAT_EQ(VertexNZ(s, 0), 1);  // was −1: now inwards
    // Like vertex 0, vertex 18's normal is negated, and it reads −1 on x afterwards.
    EXPECT_FLOAT_EQ(VertexNX(s, 18), -1);
    // reset_vbo becomes 4 + 16. The bit 1 that PositionMesh and FitMesh raise is left out, since
    // no vertex moves.
    EXPECT_EQ(s->reset_vbo, 4 + 16);
    EXPECT_EQ(cube->col_tree->reset_col_tree, 1);
    // The bounds stay valid because flipping leaves positions unchanged.
    EXPECT_EQ(cube->reset_bounds, 0);
}

TEST_F(SceneTest, ScaleMeshScalesVerticesAndTheCullRadius) {
    TMesh* cube = CreateCube();
    EXPECT_FLOAT_EQ(MeshWidth(cube), 2);
    // The cull radius of the 2-unit cube is its half-diagonal, √(1 + 1 + 1) = √3.
    EXPECT_NEAR(cube->cull_radius, std::sqrt(3.0f), 1e-5);
    ScaleMesh(cube, 2, 2, 2);
    // Scaling marks the bounds for rebuild, and width, depth and radius all double.
    EXPECT_EQ(cube->reset_bounds, 1);
    EXPECT_FLOAT_EQ(MeshWidth(cube), 4);
    EXPECT_FLOAT_EQ(MeshDepth(cube), 4);
    EXPECT_NEAR(cube->cull_radius, 2 * std::sqrt(3.0f), 1e-5);
    EXPECT_FLOAT_EQ(VertexNZ(GetSurface(cube, 1), 0), -1);  // normals untouched
}

TEST_F(SceneTest, FitMeshKeepsProportionsAndCentresWhenUniform) {
    TMesh* cube = CreateCube();
    ScaleMesh(cube, 1, 0.5f, 0.5f);  // 2 wide, 1 high, 1 deep
    // In the uniform fit the 2-unit width fills the 1-unit box, so every axis scales by 0.5 to
    // give 1 × 0.5 × 0.5. The shorter axes are centred at 0.5 ± 0.25.
    FitMesh(cube, 0, 0, 0, 1, 1, 1, 1);
    cube->GetBounds();
    EXPECT_FLOAT_EQ(cube->min_x, 0);
    EXPECT_FLOAT_EQ(cube->max_x, 1);
    EXPECT_FLOAT_EQ(MeshHeight(cube), 0.5f);
    EXPECT_FLOAT_EQ(cube->min_y, 0.25f);
    EXPECT_FLOAT_EQ(cube->max_y, 0.75f);
    EXPECT_FLOAT_EQ(cube->min_z, 0.25f);
    EXPECT_FLOAT_EQ(cube->max_z, 0.75f);
}

TEST_F(SceneTest, FitMeshStretchesEachAxisAndScalesNormals) {
    TMesh* cube = CreateCube();
    TSurface* s = GetSurface(cube, 1);
    s->reset_vbo = 0;
    // Each axis scales on its own (x 2 → 4, y 2 → 1, z 2 → 8), and the box moves to start at (10,
    // 20, 30).
    FitMesh(cube, 10, 20, 30, 4, 1, 8);
    cube->GetBounds();
    EXPECT_FLOAT_EQ(cube->min_x, 10);
    EXPECT_FLOAT_EQ(cube->max_x, 14);
    EXPECT_FLOAT_EQ(cube->max_y, 21);
    EXPECT_FLOAT_EQ(cube->max_z, 38);
    // Normal factors are the old extent over the new one: 2 / 8 on z, 2 / 4 on x.
    EXPECT_FLOAT_EQ(VertexNZ(s, 0), -0.25f);
    EXPECT_FLOAT_EQ(VertexNX(s, 18), 0.5f);
    // Both the position and normal flags are raised, giving 1 + 4.
    EXPECT_EQ(s->reset_vbo, 1 + 4);
}

TEST_F(SceneTest, FitMeshOfAFlatMeshPutsTheFlatAxisAtTheOrigin) {
    TMesh* mesh = meshOfSurfaces(1);  // z is 0 everywhere
    // A zero extent cannot be stretched, so the flat axis ends at the requested z of 5, with min
    // equal to max.
    FitMesh(mesh, 0, 0, 5, 1, 1, 3);
    mesh->GetBounds();
    EXPECT_FLOAT_EQ(mesh->min_z, 5);
    EXPECT_FLOAT_EQ(mesh->max_z, 5);
}

TEST_F(SceneTest, RotateAndPositionMeshMoveVerticesInTheLeftHandedConvention) {
    TMesh* mesh = CreateMesh();
    TSurface* s = mesh->CreateSurface();
    s->AddVertex(1, 0, 0);
    s->VertexNormal(0, 1, 0, 0);
    RotateMesh(mesh, 0, 90, 0);  // yaw 90 turns +x to +z... in the left-handed convention −z
    const float x = VertexX(s, 0);
    const float z = VertexZ(s, 0);
    EXPECT_NEAR(x, 0, 1e-6);
    // Only the magnitude of z is asserted here, and its sign is checked against the entity
    // convention below.
    EXPECT_NEAR(std::fabs(z), 1, 1e-6);
    EXPECT_NEAR(VertexNZ(s, 0), z, 1e-6);  // the normal turns with it

    TPivot* probe = CreatePivot();
    RotateEntity(probe, 0, 90, 0);
    TFormPoint(1, 0, 0, probe, nullptr);
    // An entity turned by the same yaw maps +x to the same z, so mesh rotation and entity rotation
    // agree.
    EXPECT_NEAR(z, TFormedZ(), 1e-5);  // as an entity turned the same way

    s->reset_vbo = 0;
    // The translation adds (1, 2, 3) to the rotated (0, 0, z) and raises only flag 1.
    PositionMesh(mesh, 1, 2, 3);
    EXPECT_NEAR(VertexX(s, 0), 1, 1e-6);
    EXPECT_NEAR(VertexY(s, 0), 2, 1e-6);
    EXPECT_NEAR(VertexZ(s, 0), z + 3, 1e-6);
    EXPECT_EQ(s->reset_vbo, 1);
}

TEST_F(SceneTest, BoundsOfAnEmptyMeshAndAFixedCullRadius) {
    TMesh* empty = CreateMesh();
    empty->GetBounds();
    // With no vertices the box keeps its sentinels, min 1e9 and max −1e9, which form an inverted
    // box.
    EXPECT_FLOAT_EQ(empty->min_x, 1000000000.0f);
    EXPECT_FLOAT_EQ(empty->max_x, -1000000000.0f);

    TMesh* cube = CreateCube();
    MeshCullRadius(cube, 7);
    cube->GetBounds();
    // A fixed radius is stored negated as −7, and GetBounds leaves it while still computing the
    // box.
    EXPECT_FLOAT_EQ(cube->cull_radius, -7);
    EXPECT_FLOAT_EQ(cube->max_y, 1);
}

TEST_F(SceneTest, BoundingSphereIsTheBoxCentreInWorldSpace) {
    TMesh* cube = CreateCube();
    // The box centre starts at (3, 0, 4). Entity scale (1, 3, 2) makes it (3, 0, 8), and the
    // position adds 10 on x, giving (13, 0, 8).
    PositionMesh(cube, 3, 0, 4);  // box centre (3, 0, 4)
    PositionEntity(cube, 10, 0, 0);
    ScaleEntity(cube, 1, 3, 2);
    cube->GetBounds();
    float x = 0, y = 0, z = 0, r = 0;
    cube->BoundingSphereNew(x, y, z, r);
    EXPECT_NEAR(x, 13, 1e-5);
    EXPECT_NEAR(y, 0, 1e-5);
    EXPECT_NEAR(z, 8, 1e-5);
    // The radius is the √3 half-diagonal times the largest scale factor, 3.
    EXPECT_NEAR(r, 3 * std::sqrt(3.0f), 1e-5);
}

TEST_F(SceneTest, AlphaRuleCarriesFromSurfaceToSurface) {
    TMesh* mesh = meshOfSurfaces(3);
    // Opaque brushes everywhere give 0.
    EXPECT_EQ(mesh->Alpha(), 0);
    GetSurface(mesh, 2)->brush.alpha = 0.5f;
    // One half-transparent surface makes the mesh blended. alpha_enable is then set on that
    // surface and every surface after it, but not on earlier ones.
    EXPECT_EQ(mesh->Alpha(), 1);
    EXPECT_EQ(GetSurface(mesh, 1)->alpha_enable, 0);
    EXPECT_EQ(GetSurface(mesh, 2)->alpha_enable, 1);
    EXPECT_EQ(GetSurface(mesh, 3)->alpha_enable, 1);  // opaque, but after a blended one

    struct Case {
        const char* name;
        void (*apply)(TMesh*);
    };
    // Entity alpha under 1, blend modes 2 and 3, fx 32 and a fade alpha each blend the whole mesh.
    // fx 32 on surface 1 does too, because the later surfaces follow it.
    const Case cases[] = {
        {"entity alpha", [](TMesh* m) { EntityAlpha(m, 0.99f); }},
        {"multiply blend", [](TMesh* m) { m->brush.blend = 2; }},
        {"additive blend", [](TMesh* m) { m->brush.blend = 3; }},
        {"fx 32", [](TMesh* m) { EntityFX(m, 32); }},
        {"fade", [](TMesh* m) { m->fade_alpha = 0.1f; }},
        {"surface fx 32", [](TMesh* m) { GetSurface(m, 1)->brush.fx = 32; }},
    };
    for (const Case& c : cases) {
        TMesh* m = meshOfSurfaces(2);
        c.apply(m);
        EXPECT_EQ(m->Alpha(), 1) << c.name;
        EXPECT_EQ(GetSurface(m, 1)->alpha_enable, 1) << c.name;
        EXPECT_EQ(GetSurface(m, 2)->alpha_enable, 1) << c.name;
    }
    TMesh* plain = meshOfSurfaces(1);
    // Blend 1 with fx 1 + 16 still counts as opaque.
    plain->brush.blend = 1;
    EntityFX(plain, 1 + 16);
    EXPECT_EQ(plain->Alpha(), 0);
}

TEST_F(SceneTest, EntityBlendAndPaintMeshReachEverySurface) {
    TMesh* mesh = meshOfSurfaces(2);
    // EntityBlend writes both the entity brush and each surface's brush.
    EntityBlend(mesh, 3);
    EXPECT_EQ(mesh->brush.blend, 3);
    EXPECT_EQ(GetSurface(mesh, 2)->brush.blend, 3);

    auto brush = CreateBrush(0, 255, 0);
    brush->tex_frame = 5;
    brush->name = "green";
    // PaintMesh replaces each surface's brush with the given one, but tex_frame comes out 0 and
    // the blend set above is gone.
    PaintMesh(mesh, brush);
    EXPECT_FLOAT_EQ(GetSurface(mesh, 1)->brush.red, 0);
    EXPECT_EQ(GetSurface(mesh, 2)->brush.name, "green");
    EXPECT_EQ(GetSurface(mesh, 2)->brush.tex_frame, 0);
    EXPECT_EQ(GetSurface(mesh, 1)->brush.blend, 0);
}

TEST_F(SceneTest, SurfacesAreCreatedFoundAndCounted) {
    TMesh* mesh = CreateMesh();
    auto red = CreateBrush(255, 0, 0);
    TSurface* plain = CreateSurface(mesh);
    TSurface* painted = CreateSurface(mesh, red);
    EXPECT_EQ(CountSurfaces(mesh), 2);
    EXPECT_FLOAT_EQ(painted->brush.green, 0);
    EXPECT_FLOAT_EQ(mesh->brush.green, 0);  // the entity brush takes a copy too
    EXPECT_EQ(GetSurface(mesh, 1), plain);
    EXPECT_EQ(GetSurface(mesh, 2), painted);
    // Surfaces are numbered from 1, so 0 and any number past the count give null.
    EXPECT_EQ(GetSurface(mesh, 0), nullptr);
    EXPECT_EQ(GetSurface(mesh, 3), nullptr);
    // FindSurface returns a surface whose brush equals the given one, so a blue brush matches
    // none.
    EXPECT_EQ(FindSurface(mesh, red), painted);
    EXPECT_EQ(FindSurface(mesh, CreateBrush(0, 0, 255)), nullptr);
    plain->AddVertex(0, 0, 0);
    painted->AddVertex(0, 0, 0);
    // Even a degenerate triangle (0, 0, 0) counts.
    painted->AddTriangle(0, 0, 0);
    // Mesh totals sum across surfaces, which here hold one vertex each.
    EXPECT_EQ(mesh->CountVertices(), 2);
    EXPECT_EQ(mesh->CountTriangles(), 1);
}

TEST_F(SceneTest, CollapseAnimMeshBakesEveryNodeTransform) {
    TMesh* root = meshOfSurfaces(1);
    PositionEntity(root, 100, 0, 0);
    TMesh* child = meshOfSurfaces(1, root);
    PositionEntity(child, 0, 50, 0);
    TPivot* pivot = CreatePivot(child);
    TMesh* grandchild = meshOfSurfaces(1, pivot);
    PositionEntity(grandchild, 0, 0, 7);

    TMesh* target = CreateMesh();
    // CollapseAnimMesh returns the target it filled.
    EXPECT_EQ(root->CollapseAnimMesh(target), target);
    ASSERT_EQ(CountSurfaces(target), 1);
    TSurface* s = GetSurface(target, 1);
    // All three meshes share the default brush, so nine vertices end up in one surface, in root,
    // child, grandchild order.
    ASSERT_EQ(CountVertices(s), 9);
    // Each vertex takes its node's world transform: root vertex 0 moves to x = 100 and child
    // vertex 0 (index 3) to y = 50. Grandchild vertex 0 (index 6) goes to z = 7 and keeps the
    // root's x of 100.
    EXPECT_FLOAT_EQ(VertexX(s, 0), 100);
    EXPECT_FLOAT_EQ(VertexY(s, 3), 50);
    EXPECT_FLOAT_EQ(VertexZ(s, 6), 7);
    EXPECT_FLOAT_EQ(VertexX(s, 6), 100);

    // Starting from the child collects only the child and grandchild, giving 6 vertices.
    TMesh* loose = child->CollapseAnimMesh();
    EXPECT_EQ(CountVertices(GetSurface(loose, 1)), 6);
    delete loose;  // made outside the world
}

}  // namespace
