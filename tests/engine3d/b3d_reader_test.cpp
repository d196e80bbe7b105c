// The B3D reader: node hierarchy, placement, vertex formats, triangle runs, brushes and
// textures, bone weights, the file checks and the loaders built on it.
#include <gtest/gtest.h>

#include <cmath>

#include "b3d_fixture.h"

namespace {

using engine3dtest::B3dTest;
using engine3dtest::Bytes;
using engine3dtest::meshNode;
using engine3dtest::quadMesh;
using engine3dtest::RawB3d;

// The root node has no mesh of its own but still comes back as a Mesh entity, with no surfaces,
// and its children hang under it in file order.
TEST_F(B3dTest, NodesBuildTheHierarchyWithGroupingMeshes) {
    // root (grouping) { a (mesh) { a1 (mesh) }, b (grouping) { b1 (mesh) } }
    b3d::File file;
    file.root.name = "root";
    file.root.position = {1, 2, 3};
    b3d::Node a = meshNode("a", quadMesh(), {1, 0, 0});
    a.children.push_back(meshNode("a1", quadMesh(), {0, 1, 0}));
    b3d::Node b;
    b.name = "b";
    b.position = {0, 0, 5};
    b.children.push_back(meshNode("b1", quadMesh()));
    file.root.children = {a, b};

    // Passing a pivot as parent shows the loaded root is attached to it. The pivot also counts in
    // the entity total checked at the end.
    TPivot* holder = CreatePivot();
    TMesh* root = TModel::LoadAnimB3D(save(file), holder);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(GetParent(root), holder);
    EXPECT_EQ(EntityClass(root), "Mesh");
    EXPECT_EQ(EntityName(root), "root");
    EXPECT_EQ(CountSurfaces(root), 0);
    EXPECT_FLOAT_EQ(root->px, 1);
    EXPECT_FLOAT_EQ(root->py, 2);
    // The stored z of 3 appears negated in pz, while EntityZ reports 3 again. Internal coordinates
    // flip z relative to the file and to the entity functions.
    EXPECT_FLOAT_EQ(root->pz, -3);
    EXPECT_FLOAT_EQ(EntityZ(root), 3);

    ASSERT_EQ(CountChildren(root), 2);
    TEntity* ea = GetChild(root, 1);
    TEntity* eb = GetChild(root, 2);
    EXPECT_EQ(EntityName(ea), "a");
    EXPECT_EQ(EntityName(eb), "b");
    EXPECT_EQ(EntityClass(eb), "Mesh");
    ASSERT_EQ(CountChildren(ea), 1);
    ASSERT_EQ(CountChildren(eb), 1);
    EXPECT_EQ(EntityName(GetChild(ea, 1)), "a1");
    EXPECT_EQ(EntityName(GetChild(eb, 1)), "b1");
    EXPECT_EQ(CountSurfaces(static_cast<TMesh*>(GetChild(ea, 1))), 1);

    // Matrices chain through the parents: a1 sits at root + a + a1.
    EXPECT_FLOAT_EQ(GetMatElement(GetChild(ea, 1), 3, 0), 2);
    // Row 3 of the matrix is the translation. For a1, y = 2 (root) + 0 (a) + 1 (a1) = 3.
    EXPECT_FLOAT_EQ(GetMatElement(GetChild(ea, 1), 3, 1), 3);
    // z = 3 from the root alone, negated like pz: −3.
    EXPECT_FLOAT_EQ(GetMatElement(GetChild(ea, 1), 3, 2), -3);
    // For b1, z = 3 (root) + 5 (b) = 8, negated to −8. This shows a grouping node's offset is
    // applied to its children too.
    EXPECT_FLOAT_EQ(GetMatElement(GetChild(eb, 1), 3, 2), -8);
    // Six entities: the holder pivot, root, a, a1, b and b1.
    EXPECT_EQ(TEntity::entity_list.size(), 6u);
}

TEST_F(B3dTest, NodeRotationsAgreeWithTheStoredAngles) {
    struct Case {
        const char* what;
        std::array<float, 4> q;  // w, x, y, z
        float pitch, yaw, roll;
    };
    // With h = √½, (h, 0, h, 0) is a quarter turn about y. In the table, turns about x and z come
    // out as negative pitch and roll, while the turn about y gives a positive yaw.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {"quarter turn about y", {h, 0, h, 0}, 0, 90, 0},
        {"quarter turn about x", {h, h, 0, 0}, -90, 0, 0},
        {"quarter turn about z", {h, 0, 0, h}, 0, 0, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b3d::File file = b3d::singleMesh("turned", quadMesh());
        file.root.rotation = c.q;
        file.root.scale = {2, 3, 4};
        TMesh* mesh = load(file);
        ASSERT_NE(mesh, nullptr);
        EXPECT_NEAR(EntityPitch(mesh), c.pitch, 1e-3);
        EXPECT_NEAR(EntityYaw(mesh), c.yaw, 1e-3);
        EXPECT_NEAR(EntityRoll(mesh), c.roll, 1e-3);
        // Only w and z are checked; together with the angles they show the quaternion is kept as
        // stored rather than rebuilt.
        EXPECT_FLOAT_EQ(mesh->qw, c.q[0]);
        EXPECT_FLOAT_EQ(mesh->qz, c.q[3]);
        // The matrix made from the quaternion is the one the stored angles and scale give, so
        // moving the mesh later keeps its orientation.
        TPivot* same = CreatePivot();
        RotateEntity(same, c.pitch, c.yaw, c.roll);
        ScaleEntity(same, 2, 3, 4);
        EXPECT_MATRIX_NEAR(mesh->mat, same->mat, 1e-5);
        // The mesh already sits at the origin, so this call changes no position. It only makes the
        // matrix be rebuilt from the kept rotation and scale, which must still match the pivot's.
        PositionEntity(mesh, 0, 0, 0);
        EXPECT_MATRIX_NEAR(mesh->mat, same->mat, 1e-5);
        FreeEntity(mesh);
        FreeEntity(same);
    }
}

// Vertex layout per flags: bit 1 adds three normal floats and bit 2 adds four colour floats. After
// them come sets × components texture floats.
TEST_F(B3dTest, VertexFormatsAndNormals) {
    struct Case {
        const char* what;
        int flags;
        int sets;
        int components;
    };
    const Case cases[] = {
        {"positions only", 0, 0, 0},
        {"normals", 1, 1, 2},
        {"colours and normals", 3, 1, 2},
        {"two sets of three", 2, 2, 3},
        {"three sets of four", 1, 3, 4},
        {"nine sets of six", 0, 9, 6},
        {"one set of one", 0, 1, 1},
        {"very many sets of nothing", 0, 0x7fffffff, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawB3d f;
        const size_t top = f.open("BB3D");
        f.i32(1);
        const size_t node = f.node("m");
        const size_t mesh = f.open("MESH");
        f.i32(-1);
        const size_t vrts = f.open("VRTS");
        // The header is flags, set count and components per set, in that order.
        f.i32(c.flags).i32(c.sets).i32(c.components);
        for (int v = 0; v < 3; ++v) {
            // Vertex 0 is at the origin, vertex 1 at (1, 0, 0) and vertex 2 at (0, 1, 0).
            f.f32(static_cast<float>(v == 1)).f32(static_cast<float>(v == 2)).f32(0);
            if (c.flags & 1) {
                f.f32(0.5f).f32(0.25f).f32(-1);
            }
            if (c.flags & 2) {
                f.f32(1).f32(0.5f).f32(0.2f).f32(0.75f);
            }
            // When components is 0 nothing is written, whatever the set count. That is how
            // 0x7fffffff sets of nothing still makes a three-vertex chunk.
            for (int s = 0; s < c.sets && c.components > 0; ++s) {
                for (int k = 0; k < c.components; ++k) {
                    // Each value is (10·set + component + vertex) / 100. For example, set 1,
                    // component 1, vertex 2 gives 0.13.
                    f.f32(static_cast<float>(10 * s + k + v) / 100.0f);
                }
            }
        }
        f.close(vrts);
        const size_t tris = f.open("TRIS");
        // Brush −1, then the three vertex ids of the one triangle.
        f.i32(-1).i32(0).i32(1).i32(2);
        f.close(tris);
        f.close(mesh);
        f.close(node);
        f.close(top);

        std::string error;
        TMesh* m = load(f.bytes, &error);
        ASSERT_NE(m, nullptr) << error;
        TSurface* s = GetSurface(m, 1);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(CountVertices(s), 3);
        EXPECT_FLOAT_EQ(VertexX(s, 1), 1);
        EXPECT_FLOAT_EQ(VertexY(s, 2), 1);
        if (c.flags & 1) {
            EXPECT_FLOAT_EQ(VertexNX(s, 2), 0.5f);
            EXPECT_FLOAT_EQ(VertexNZ(s, 2), -1);
        } else {
            // Smooth normals of the triangle: unit length, across the z = 0 plane.
            EXPECT_NEAR(std::fabs(VertexNZ(s, 0)), 1.0f, 1e-5);
            EXPECT_NEAR(VertexNX(s, 0), 0.0f, 1e-5);
        }
        if (c.flags & 2) {
            // Colour floats are scaled to 0..255 for red and green (1 → 255, 0.5 → 127.5), but
            // alpha is stored as read.
            EXPECT_FLOAT_EQ(VertexRed(s, 0), 255);
            EXPECT_FLOAT_EQ(VertexGreen(s, 0), 127.5f);
            EXPECT_FLOAT_EQ(VertexAlpha(s, 0), 0.75f);
        } else {
            // Without stored colours every vertex is white with full alpha.
            EXPECT_FLOAT_EQ(VertexRed(s, 0), 255);
            EXPECT_FLOAT_EQ(VertexAlpha(s, 0), 1);
        }
        if (c.sets >= 1 && c.components >= 2) {
            // Set 0, vertex 1 gives u = (0 + 0 + 1)/100 = 0.01 and v = (0 + 1 + 1)/100 = 0.02.
            EXPECT_FLOAT_EQ(VertexU(s, 1, 0), 0.01f);
            EXPECT_FLOAT_EQ(VertexV(s, 1, 0), 0.02f);
        }
        if (c.sets >= 2 && c.components >= 2) {
            // Set 1 is stored too; components after v, and later sets, are dropped.
            EXPECT_FLOAT_EQ(VertexU(s, 2, 1), 0.12f);
            EXPECT_FLOAT_EQ(VertexV(s, 2, 1), 0.13f);
        }
        // A single component fills u only: vertex 2 gives u = 0.02, and v stays 0.
        if (c.sets == 1 && c.components == 1) {
            EXPECT_FLOAT_EQ(VertexU(s, 2, 0), 0.02f);
            EXPECT_FLOAT_EQ(VertexV(s, 2, 0), 0.0f);
        }
        FreeEntity(m);
    }
}

// A triangle run without triangles keeps its vertices untrimmed: their arrays are as adding
// the vertices one by one makes them, also when the vertex chunk claims room for more.
TEST_F(B3dTest, UntrimmedVerticesHaveTheArraysAddingThemGives) {
    struct Case {
        int vertices;
        bool chunk_reaches_over_triangles;  // the vertex chunk's size takes in the next chunk
    };
    const Case cases[] = {{0, false}, {1, false}, {3, false}, {4, false}, {0, true}, {3, true}, {7, true}, {9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertices << " vertices, over: " << c.chunk_reaches_over_triangles);
        RawB3d f;
        const size_t top = f.open("BB3D");
        f.i32(1);
        const size_t node = f.node("m");
        const size_t mesh = f.open("MESH");
        f.i32(-1);
        const size_t vrts = f.open("VRTS");
        // No normals, colours or coordinate sets, so each vertex takes twelve bytes of position.
        f.i32(0).i32(0).i32(0);
        for (int v = 0; v < c.vertices; ++v) {
            f.f32(static_cast<float>(v + 1)).f32(2).f32(3);
        }
        if (!c.chunk_reaches_over_triangles) {
            f.close(vrts);
        }
        const size_t tris = f.open("TRIS");
        f.i32(-1);
        // Only the brush id is written, so the run has no triangles and nothing trims the surface.
        f.close(tris);
        if (c.chunk_reaches_over_triangles) {
            f.close(vrts);  // room for one more vertex of positions only
        }
        f.close(mesh);
        f.close(node);
        f.close(top);

        std::string error;
        TMesh* m = load(f.bytes, &error);
        ASSERT_NE(m, nullptr) << error;
        TSurface* s = GetSurface(m, 1);
        ASSERT_NE(s, nullptr);
        // A stand-alone surface built with AddVertex gives the reference sizes for every array.
        TSurface added;
        for (int v = 0; v < c.vertices; ++v) {
            added.AddVertex(static_cast<float>(v + 1), 2, 3);
        }
        // The vertex count follows the vertices actually written, not the extra room the enlarged
        // chunk size claims.
        EXPECT_EQ(s->no_verts, c.vertices);
        EXPECT_EQ(s->vert_array_size, added.vert_array_size);
        EXPECT_EQ(s->vert_coords.size(), added.vert_coords.size());
        EXPECT_EQ(s->vert_tex_coords0.size(), added.vert_tex_coords0.size());
        EXPECT_EQ(s->vert_tex_coords1.size(), added.vert_tex_coords1.size());
        EXPECT_EQ(s->vert_norm.size(), added.vert_norm.size());
        EXPECT_EQ(s->vert_col.size(), added.vert_col.size());
        EXPECT_EQ(s->vert_coords, added.vert_coords);
        FreeEntity(m);
    }
}

TEST_F(B3dTest, TriangleRunsSplitByBrushAndAreTrimmed) {
    b3d::File file;
    file.brushes = {b3d::Brush{"red", 1, 0, 0, 1, 0, 1, 0, {}}, b3d::Brush{"blue", 0, 0, 1, 1, 0, 1, 0, {}}};
    b3d::Mesh mesh;
    for (int i = 0; i < 8; ++i) {
        mesh.vertices.push_back(engine3dtest::vertex(static_cast<float>(i), static_cast<float>(i % 2), 0));
    }
    // Two runs of brush 0 join one surface; brush 1 starts another, and brush 0 after it a third.
    mesh.triangleSets = {{0, {{0, 1, 2}}}, {0, {{1, 2, 3}}}, {1, {{4, 5, 6}, {6, 5, 4}}}, {0, {{5, 6, 7}}}};
    // The mesh's own brush is the second one, separate from the brushes of its runs.
    mesh.brush = 1;
    file.root = meshNode("split", mesh);

    TMesh* m = load(file);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(CountSurfaces(m), 3);
    TSurface* first = GetSurface(m, 1);
    TSurface* second = GetSurface(m, 2);
    TSurface* third = GetSurface(m, 3);

    EXPECT_EQ(first->brush.name, "red");
    EXPECT_EQ(CountVertices(first), 4);
    EXPECT_EQ(CountTriangles(first), 2);
    // The first surface starts at file vertex 0, so its indices are unchanged: the second triangle
    // {1, 2, 3} ends in 3.
    EXPECT_EQ(TriangleVertex(first, 1, 2), 3);

    EXPECT_EQ(second->brush.name, "blue");
    EXPECT_EQ(CountVertices(second), 3);
    EXPECT_EQ(CountTriangles(second), 2);
    // vmin and vmax are the lowest and highest file vertices the runs touch. The surface keeps
    // only that range.
    EXPECT_EQ(second->vmin, 4);
    EXPECT_EQ(second->vmax, 6);
    // Indices are rebased by vmin: file vertex 4 becomes 0 and file vertex 6 becomes 2.
    EXPECT_EQ(TriangleVertex(second, 0, 0), 0);
    EXPECT_EQ(TriangleVertex(second, 0, 2), 2);
    EXPECT_FLOAT_EQ(VertexX(second, 0), 4);
    EXPECT_FLOAT_EQ(VertexX(second, 2), 6);

    EXPECT_EQ(third->brush.name, "red");
    EXPECT_EQ(CountVertices(third), 3);
    EXPECT_FLOAT_EQ(VertexX(third, 0), 5);

    // Trimmed arrays have room for one more vertex, which holds the file's vertex of the
    // number the surface's count gives (x = that number here).
    for (TSurface* s : {first, second, third}) {
        const int n = CountVertices(s);
        EXPECT_EQ(s->vert_array_size, n + 1);
        EXPECT_EQ(s->vert_coords.size(), static_cast<size_t>(3 * (n + 1)));
        EXPECT_TRUE(s->vert_col.empty());  // the file has neither
        EXPECT_TRUE(s->vert_tex_coords1.empty());
        // For example, the second surface has n = 3, so its extra slot holds x = 3, which is file
        // vertex 3, outside its own range 4..6.
        EXPECT_FLOAT_EQ(s->vert_coords[static_cast<size_t>(3 * n)], static_cast<float>(n));
    }

    // The mesh's own brush paints the entity.
    EXPECT_EQ(m->brush.name, "blue");
    // The blue brush has red 0, so this value shows the entity brush is the mesh's brush, not a
    // surface's.
    EXPECT_FLOAT_EQ(m->brush.red, 0);
}

TEST_F(B3dTest, TexturesAndBrushes) {
    engine3dtest::writeSolidTga("models/skin.tga", 4, 4);
    engine3dtest::writeSolidTga("models/glow.tga", 4, 4);
    b3d::File file = b3d::singleMesh("painted", quadMesh(0, 0));
    // A second coordinate set, turned a quarter; a name with the exporter's own folders; a
    // file that does not exist.
    file.textures = {b3d::Texture{"skin.tga", 65537, 3, 0.5f, 0.25f, 2, 4, 1.5707964f},
                     b3d::Texture{"C:\\work\\export\\glow.tga", 2, 2, 0, 0, 1, 1, 0},
                     b3d::Texture{"missing.tga", 1, 2, 0, 0, 1, 1, 0}};
    // The brush lists texture ids 0, −1, 1 and 2. A negative id leaves its slot empty.
    file.brushes = {b3d::Brush{"mat", 0.5f, 0.25f, 1, 0.75f, 0.3f, 3, 17, {0, -1, 1, 2}}};
    const std::string path = save(file, "models/painted.b3d");
    const auto cwd = std::filesystem::current_path();

    TMesh* m = TModel::LoadAnimB3D(path);
    ASSERT_NE(m, nullptr);
    // The load must not leave the current folder changed, even though textures are looked up
    // beside the model.
    EXPECT_EQ(std::filesystem::current_path(), cwd);

    const TBrush& brush = GetSurface(m, 1)->brush;
    EXPECT_EQ(brush.name, "mat");
    EXPECT_EQ(brush.no_texs, 4);
    EXPECT_FLOAT_EQ(brush.red, 0.5f);
    EXPECT_FLOAT_EQ(brush.green, 0.25f);
    EXPECT_FLOAT_EQ(brush.alpha, 0.75f);
    EXPECT_FLOAT_EQ(brush.shine, 0.3f);
    EXPECT_EQ(brush.blend, 3);
    EXPECT_EQ(brush.fx, 17);

    const auto& skin = brush.tex[0];
    ASSERT_NE(skin, nullptr);
    // Flags 65537 is 65536 + 1. The 65536 bit shows up as coordinate set 1, and only 1 remains in
    // flags.
    EXPECT_EQ(skin->flags, 1);
    EXPECT_EQ(skin->coords, 1);
    EXPECT_EQ(skin->blend, 3);
    // The angle is stored in radians (π/2) and read back in degrees.
    EXPECT_FLOAT_EQ(skin->angle, 90.0f);
    EXPECT_FLOAT_EQ(skin->u_pos, 0.5f);
    EXPECT_FLOAT_EQ(skin->v_scale, 4);
    // Texture names resolve against the model's own folder, models/, below the temporary folder.
    EXPECT_EQ(skin->file_abs, (std::filesystem::path(dir.path()) / "models/skin.tga").string());

    EXPECT_EQ(brush.tex[1], nullptr);
    ASSERT_NE(brush.tex[2], nullptr);
    // The exporter's folders are dropped; the bare name is found beside the model, and flags 2
    // keeps coordinate set 0.
    EXPECT_EQ(brush.tex[2]->file_abs, (std::filesystem::path(dir.path()) / "models/glow.tga").string());
    EXPECT_EQ(brush.tex[2]->coords, 0);
    // A texture file that cannot be found leaves its slot empty and logs an error, but the model
    // still loads.
    EXPECT_EQ(brush.tex[3], nullptr);
    EXPECT_TRUE(logged("ERROR: Cannot find texture: missing.tga"));
}

TEST_F(B3dTest, BoneWeightsKeepTheFourStrongestInOrder) {
    // Five bones weigh vertex 0; vertex 1 gets one weight; the weight for vertex 9 names no
    // vertex and is ignored.
    b3d::File file = b3d::singleMesh("skin", quadMesh());
    file.root.animation = b3d::Animation{0, 10, 30};
    // Sorted strongest first, the weights rank bone 2 (0.7), bone 4 (0.4), bone 1 (0.2), bone 3
    // (0.1). Bone 5 (0.05) is fifth and is dropped.
    const float weights[] = {0.2f, 0.7f, 0.1f, 0.4f, 0.05f};
    for (int i = 0; i < 5; ++i) {
        b3d::Node bone;
        bone.name = "bone" + std::to_string(i + 1);
        // The third bone (i = 2) is at (2, 0, 1). Its rest position below has z negated to −1.
        bone.position = {static_cast<float>(i), 0, 1};
        bone.bone = std::vector<b3d::BoneWeight>{{0, weights[i]}};
        if (i == 0) {
            bone.bone->push_back({1, 1.0f});
            bone.bone->push_back({9, 1.0f});
        }
        file.root.children.push_back(bone);
    }

    TMesh* m = load(file);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->anim, 1);
    EXPECT_EQ(m->anim_seqs_first[0], 0);
    EXPECT_EQ(m->anim_seqs_last[0], 10);
    ASSERT_EQ(m->bones.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_NE(m->bones[i], nullptr);
        EXPECT_EQ(m->bones[i]->name, "bone" + std::to_string(i + 1));
        EXPECT_EQ(EntityClass(m->bones[i]), "Bone");
        EXPECT_EQ(GetParent(m->bones[i]), m);
    }
    const TBone& b3 = *m->bones[2];
    EXPECT_FLOAT_EQ(b3.n_px, 2);
    EXPECT_FLOAT_EQ(b3.n_pz, -1);
    EXPECT_FLOAT_EQ(b3.n_qw, 1);
    ASSERT_NE(b3.keys, nullptr);
    // With 10 frames the key store holds 11 entries, one for each frame 0..10.
    EXPECT_EQ(b3.keys->frames, 10);
    EXPECT_EQ(b3.keys->Count(), 11);
    // The inverse matrix must undo the bone's matrix, so their product is the identity.
    TMatrix product = b3.mat;
    product.Multiply(b3.inv_mat);
    TMatrix identity;
    identity.LoadIdentity();
    EXPECT_MATRIX_NEAR(product, identity, 1e-6);

    ASSERT_EQ(m->anim_surf_list.size(), 1u);
    const TSurface& buffer = *m->anim_surf_list[0];
    // Bone numbers in the slots count from 1. Vertex 0's strongest weight, 0.7, names bone 2.
    EXPECT_EQ(buffer.vert_bone1_no[0], 2);
    EXPECT_FLOAT_EQ(buffer.vert_weight1[0], 0.7f);
    EXPECT_EQ(buffer.vert_bone2_no[0], 4);
    EXPECT_FLOAT_EQ(buffer.vert_weight2[0], 0.4f);
    EXPECT_EQ(buffer.vert_bone3_no[0], 1);
    EXPECT_FLOAT_EQ(buffer.vert_weight3[0], 0.2f);
    EXPECT_EQ(buffer.vert_bone4_no[0], 3);
    EXPECT_FLOAT_EQ(buffer.vert_weight4[0], 0.1f);
    // Vertex 1 has only bone 1's weight; the empty second slot holds 0. Vertex 2, which no bone
    // weighs, has 0 even in the first slot.
    EXPECT_EQ(buffer.vert_bone1_no[1], 1);
    EXPECT_EQ(buffer.vert_bone2_no[1], 0);
    EXPECT_EQ(buffer.vert_bone1_no[2], 0);
}

TEST_F(B3dTest, ThreeWeightsFillThreeSlots) {
    b3d::File file = b3d::singleMesh("skin", quadMesh());
    file.root.animation = b3d::Animation{0, 1, 30};
    // All three bones weigh vertex 3. Sorted, this gives bones 2, 1, 3, and the fourth slot stays
    // empty.
    for (float w : {0.2f, 0.7f, 0.1f}) {
        b3d::Node bone;
        bone.name = "b";
        bone.bone = std::vector<b3d::BoneWeight>{{3, w}};
        file.root.children.push_back(bone);
    }
    TMesh* m = load(file);
    ASSERT_NE(m, nullptr);
    const TSurface& buffer = *m->anim_surf_list[0];
    EXPECT_EQ(buffer.vert_bone1_no[3], 2);
    EXPECT_EQ(buffer.vert_bone2_no[3], 1);
    EXPECT_EQ(buffer.vert_bone3_no[3], 3);
    EXPECT_EQ(buffer.vert_bone4_no[3], 0);
    EXPECT_FLOAT_EQ(buffer.vert_weight4[3], 0);
}

TEST_F(B3dTest, VersionAndTagChecks) {
    struct Case {
        int version;
        const char* error;
    };
    // Versions up to 99 load; 100 and any higher version is refused.
    for (const Case& c : {Case{1, ""}, Case{99, ""}, Case{100, "Invalid b3d file version"},
                          Case{12345, "Invalid b3d file version"}}) {
        b3d::File file = b3d::singleMesh("v", quadMesh());
        file.version = c.version;
        EXPECT_EQ(failure(b3d::write(file)), c.error) << c.version;
    }
    Bytes bytes = b3d::write(b3d::singleMesh("v", quadMesh()));
    // With the first byte changed, the leading tag is no longer BB3D.
    bytes[0] = 'X';
    EXPECT_EQ(failure(bytes), "Invalid b3d file");
    // Two bytes cannot hold even the leading tag, and an empty file fails the same way.
    EXPECT_EQ(failure(Bytes{'B', 'B'}), "Invalid b3d file");
    EXPECT_EQ(failure(Bytes{}), "Invalid b3d file");
    // Each failed load logs the path and the reason. The path here is save's default name.
    EXPECT_TRUE(logged("ERROR: Cannot load model: model.b3d (Invalid b3d file)"));
}

TEST_F(B3dTest, AMissingModelGivesACube) {
    std::string error;
    EXPECT_EQ(TModel::LoadAnimB3D("nowhere/none.b3d", nullptr, &error), nullptr);
    EXPECT_EQ(error, "File not found");
    EXPECT_TRUE(logged("ERROR: Cannot load model: nowhere/none.b3d (File not found)"));

    TPivot* parent = CreatePivot();
    TMesh* anim = LoadAnimMesh("none.b3d", parent);
    ASSERT_NE(anim, nullptr);
    // LoadAnimMesh's cube is not attached to the parent passed in, while LoadMesh's cube below is.
    EXPECT_EQ(GetParent(anim), nullptr);
    EXPECT_EQ(CountVertices(GetSurface(anim, 1)), 24);

    TMesh* flat = LoadMesh("none.b3d", parent);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(GetParent(flat), parent);
    EXPECT_EQ(flat->CountTriangles(), 12);
    EXPECT_EQ(EntityClass(flat), "Mesh");
}

TEST_F(B3dTest, ABrokenModelAlsoGivesACube) {
    // The top chunk claims four bytes but none follow, so the version number cannot be read.
    save(Bytes{'B', 'B', '3', 'D', 4, 0, 0, 0}, "cut.b3d");
    TMesh* mesh = LoadMesh("cut.b3d");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->CountTriangles(), 12);
    EXPECT_TRUE(logged("ERROR: Cannot load model: cut.b3d (Unexpected end of b3d file)"));
    // Only the cube remains; the failed load left nothing behind.
    EXPECT_EQ(TEntity::entity_list.size(), 1u);
}

TEST_F(B3dTest, LoadMeshCollapsesTheHierarchy) {
    // A root mesh with two child meshes of the same brush and one of another.
    b3d::File file;
    file.brushes = {b3d::Brush{"one", 1, 1, 1, 1, 0, 1, 0, {}}, b3d::Brush{"two", 1, 0, 0, 1, 0, 1, 0, {}}};
    // The root and the left child use brush 0 and the right child uses brush 1. Meshes of the same
    // brush are expected to merge into one surface.
    file.root = meshNode("root", quadMesh(0, 0), {0, 0, 0});
    file.root.scale = {2, 2, 2};
    file.root.children = {meshNode("left", quadMesh(0, 0), {-5, 0, 0}), meshNode("right", quadMesh(0, 1), {5, 0, 1})};

    TPivot* parent = CreatePivot();
    PositionEntity(parent, 0, 100, 0);
    TMesh* flat = LoadMesh(save(file), parent);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(EntityClass(flat), "Mesh");
    EXPECT_EQ(GetParent(flat), parent);
    EXPECT_EQ(CountChildren(flat), 0);
    // Global y comes from the parent pivot, so the collapsed mesh stays placed under it.
    EXPECT_FLOAT_EQ(EntityY(flat, 1), 100);
    // Only the pivot and the collapsed mesh are left in the world.
    EXPECT_EQ(TEntity::entity_list.size(), 2u);

    ASSERT_EQ(CountSurfaces(flat), 2);
    TSurface* one = GetSurface(flat, 1);
    TSurface* two = GetSurface(flat, 2);
    EXPECT_EQ(one->brush.name, "one");
    // The root's quad plus the left child's quad: 8 vertices and 4 triangles.
    EXPECT_EQ(CountVertices(one), 8);
    EXPECT_EQ(CountTriangles(one), 4);
    // Every node transform is in the vertices: the root's scale, then each child's offset
    // scaled by it.
    EXPECT_FLOAT_EQ(VertexX(one, 2), 2);
    // Vertex 4 is the left quad's first vertex: x = (−5 + 0) × 2 = −10. Vertex 6 is its third: (−5
    // + 1) × 2 = −8.
    EXPECT_FLOAT_EQ(VertexX(one, 4), -10);
    EXPECT_FLOAT_EQ(VertexX(one, 6), -8);
    // The right quad's first vertex: x = 5 × 2 = 10. Its z of 1 scales to 2, and unlike pz it
    // keeps its sign.
    EXPECT_FLOAT_EQ(VertexX(two, 0), 10);
    EXPECT_FLOAT_EQ(VertexY(two, 1), 2);
    EXPECT_FLOAT_EQ(VertexZ(two, 0), 2);
}

TEST_F(B3dTest, AThreeDsNameLoadsTheB3dOfThatName) {
    save(b3d::singleMesh("model", quadMesh()), "ship.b3d");
    // Only ship.b3d is on disk. Asking for the .3ds name still loads it.
    TMesh* mesh = LoadAnimMesh("ship.3ds");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(EntityName(mesh), "model");
}

}  // namespace
