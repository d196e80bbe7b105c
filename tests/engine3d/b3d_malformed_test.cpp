// The B3D reader on files that are cut short or break the format's limits: every such load is
// reported, gives none and leaves nothing in the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "b3d_fixture.h"

namespace {

using engine3dtest::B3dTest;
using engine3dtest::Bytes;
using engine3dtest::findTag;
using engine3dtest::meshNode;
using engine3dtest::putInt;
using engine3dtest::quadMesh;
using engine3dtest::RawB3d;

// A model using every chunk kind: textures, brushes, a mesh with two triangle runs, an
// animation and a bone with keys.
b3d::File fullModel() {
    b3d::File file;
    file.textures = {b3d::Texture{"skin.tga", 1, 2, 0, 0, 1, 1, 0}};
    file.brushes = {b3d::Brush{"a", 1, 1, 1, 1, 0, 1, 0, {0}}, b3d::Brush{"b", 1, 0, 0, 1, 0, 1, 0, {-1}}};
    b3d::Mesh mesh = quadMesh(0, 0);
    mesh.triangleSets.push_back({1, {{2, 1, 0}}});
    file.root = meshNode("root", mesh);
    file.root.animation = b3d::Animation{0, 4, 30};
    b3d::Node bone;
    bone.name = "bone";
    bone.bone = std::vector<b3d::BoneWeight>{{0, 1}, {1, 0.5f}};
    b3d::KeySet keys{1 | 4, {}};
    keys.keys.push_back(b3d::Key{0, {0, 0, 0}, {1, 1, 1}, {1, 0, 0, 0}});
    keys.keys.push_back(b3d::Key{4, {0, 1, 0}, {1, 1, 1}, {1, 0, 0, 0}});
    bone.keys.push_back(keys);
    file.root.children.push_back(bone);
    return file;
}

TEST_F(B3dTest, AFileCutAtAChunkOrEntryGivesWhatWasMadeBeforeTheCut) {
    const Bytes whole = b3d::write(fullModel());
    constexpr size_t kVertex = 32;  // position, normal, one (u, v) set
    constexpr size_t kTriangle = 12;
    constexpr size_t kWeight = 8;
    constexpr size_t kKey = 32;  // frame, position, rotation
    struct Case {
        const char* tag;  // the cut lies in or before this chunk
        int nth;
        size_t offset;  // of the cut from the chunk's tag
        size_t entities;
        int surfaces;
        int triangles;
        int anim;
        size_t bones;
    };
    const Case cases[] = {
        {"VRTS", 0, 0, 1, 0, 0, 0, 0},  // the root mesh, nothing in it
        {"VRTS", 0, 8 + 12 + 2 * kVertex, 1, 0, 0, 0, 0},
        {"TRIS", 0, 0, 1, 0, 0, 0, 0},
        {"TRIS", 0, 8 + 4 + kTriangle, 1, 1, 1, 0, 0},
        {"TRIS", 1, 0, 1, 1, 2, 0, 0},
        {"ANIM", 0, 0, 1, 2, 3, 0, 0},
        {"NODE", 1, 0, 1, 2, 3, 1, 0},
        {"BONE", 0, 0, 1, 2, 3, 1, 0},  // the bone's node read, the bone not yet made
        {"BONE", 0, 8 + kWeight, 2, 2, 3, 1, 1},
        {"KEYS", 0, 0, 2, 2, 3, 1, 1},
        {"KEYS", 0, 8 + 4 + kKey, 2, 2, 3, 1, 1},
    };
    for (const Case& c : cases) {
        const size_t cut = findTag(whole, c.tag, c.nth) + c.offset;
        SCOPED_TRACE(std::string(c.tag) + " +" + std::to_string(c.offset));
        std::string error;
        TMesh* mesh = load(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)), &error);
        ASSERT_NE(mesh, nullptr) << error;
        EXPECT_EQ(error, "");
        EXPECT_EQ(TEntity::entity_list.size(), c.entities);
        EXPECT_EQ(CountSurfaces(mesh), c.surfaces);
        EXPECT_EQ(mesh->CountTriangles(), c.triangles);
        EXPECT_EQ(mesh->anim, c.anim);
        EXPECT_EQ(mesh->bones.size(), c.bones);
        FreeEntity(mesh);
        EXPECT_TRUE(TEntity::entity_list.empty());
    }
    // Cut before its first entity, the file holds no model; that is all that is wrong with it.
    for (const char* tag : {"TEXS", "BRUS", "NODE", "MESH"}) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(findTag(whole, tag)));
        EXPECT_EQ(failure(cut), "No mesh in b3d file") << tag;
    }
}

TEST_F(B3dTest, AFileCutInsideAValueIsReported) {
    const Bytes whole = b3d::write(fullModel());
    ASSERT_EQ(failure(whole), "");
    std::vector<size_t> chunkStarts;
    for (const char* tag : {"TEXS", "BRUS", "NODE", "MESH", "VRTS", "TRIS", "ANIM", "BONE", "KEYS"}) {
        for (int nth = 0; nth < 2; ++nth) {
            for (size_t i = 0, seen = 0; i + 4 <= whole.size(); ++i) {
                if (std::memcmp(&whole[i], tag, 4) == 0 && seen++ == static_cast<size_t>(nth)) {
                    chunkStarts.push_back(i);
                }
            }
        }
    }
    for (size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        const std::string error = failure(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n)));
        const bool atChunk = std::find(chunkStarts.begin(), chunkStarts.end(), n) != chunkStarts.end();
        if (n < 4) {
            EXPECT_EQ(error, "Invalid b3d file");
        } else if (atChunk) {
            EXPECT_NE(error, "Unexpected end of b3d file");
        } else {
            // Any other cut ends a model early or lies inside a number or a string.
            EXPECT_TRUE(error == "" || error == "No mesh in b3d file" || error == "Unexpected end of b3d file")
                << error;
        }
    }
    EXPECT_TRUE(TEntity::entity_list.empty());
}

TEST_F(B3dTest, ChunkSizesMustFitTheFile) {
    const Bytes whole = b3d::write(fullModel());
    struct Case {
        const char* tag;
        int nth;
        std::int32_t size;
        const char* error;
    };
    const Case cases[] = {
        {"BB3D", 0, -1, "Invalid b3d chunk size"},
        {"NODE", 0, -8, "Invalid b3d chunk size"},
        {"NODE", 1, 1 << 30, "Unexpected end of b3d file"},
        {"VRTS", 0, 0x7fffffff, "Unexpected end of b3d file"},
        {"KEYS", 0, -2147483647 - 1, "Invalid b3d chunk size"},
    };
    for (const Case& c : cases) {
        Bytes bytes = whole;
        putInt(bytes, findTag(bytes, c.tag, c.nth) + 4, c.size);
        EXPECT_EQ(failure(bytes), c.error) << c.tag << " " << c.size;
    }
    // A file longer by its own account than it is was cut: chunks may reach to the end it
    // states, not beyond.
    Bytes cut = whole;
    putInt(cut, 4, static_cast<std::int32_t>(whole.size() - 8 + 100));
    EXPECT_EQ(failure(cut), "");
    const size_t lastNode = findTag(cut, "NODE", 1);
    putInt(cut, lastNode + 4, static_cast<std::int32_t>(whole.size() - lastNode - 8 + 100));
    EXPECT_EQ(failure(cut), "");
    putInt(cut, lastNode + 4, static_cast<std::int32_t>(whole.size() - lastNode - 8 + 101));
    EXPECT_EQ(failure(cut), "Unexpected end of b3d file");
    // Sizes that fit but are wrong only decide where nodes end.
    Bytes shorter = whole;
    putInt(shorter, findTag(shorter, "NODE", 1) + 4, 0);
    EXPECT_EQ(failure(shorter), "");
}

TEST_F(B3dTest, IdsMustNameWhatWasReadBefore) {
    struct Case {
        const char* what;
        const char* tag;
        size_t offset;  // of the id, from the tag
        std::int32_t id;
        const char* error;
    };
    const size_t firstTexture = 8 + 4 + 2 + 4 * 7;  // header, count, name "a", colour ... fx
    const Case cases[] = {
        {"mesh brush", "MESH", 8, 2, "Invalid b3d brush id"},
        {"mesh brush far off", "MESH", 8, 1 << 30, "Invalid b3d brush id"},
        {"triangle brush", "TRIS", 8, 5, "Invalid b3d brush id"},
        {"brush texture", "BRUS", firstTexture, 1, "Invalid b3d texture id"},
        {"triangle vertex", "TRIS", 12, 4, "Invalid b3d vertex id"},
        {"negative triangle vertex", "TRIS", 16, -1, "Invalid b3d vertex id"},
        {"brush texture count", "BRUS", 8, -3, "Invalid b3d brush texture count"},
    };
    for (const Case& c : cases) {
        Bytes bytes = b3d::write(fullModel());
        putInt(bytes, findTag(bytes, c.tag) + c.offset, c.id);
        EXPECT_EQ(failure(bytes), c.error) << c.what;
    }
    // Negative ids mean none; a bone naming a vertex no surface holds is ignored.
    Bytes bytes = b3d::write(fullModel());
    putInt(bytes, findTag(bytes, "MESH") + 8, -7);
    putInt(bytes, findTag(bytes, "BRUS") + firstTexture, -2);
    putInt(bytes, findTag(bytes, "BONE") + 8, 1000);
    EXPECT_EQ(failure(bytes), "");
}

TEST_F(B3dTest, TrianglesNeedTheirMeshAndVertices) {
    RawB3d f;
    const size_t top = f.open("BB3D");
    f.i32(1);
    const size_t node = f.node("n");
    const size_t tris = f.open("TRIS");
    f.i32(-1).i32(0).i32(0).i32(0);
    f.close(tris);
    f.close(node);
    f.close(top);
    EXPECT_EQ(failure(f.bytes), "Invalid b3d vertex id");

    // A mesh without vertices of its own does not borrow the previous mesh's.
    b3d::File file = b3d::singleMesh("first", quadMesh());
    file.root.children.push_back(meshNode("second", quadMesh()));
    Bytes bytes = b3d::write(file);
    const size_t vrts = findTag(bytes, "VRTS", 1);
    bytes[vrts] = 'x';  // now skipped byte by byte, vertices and all
    EXPECT_EQ(failure(bytes), "Invalid b3d vertex id");
}

TEST_F(B3dTest, NestingIsLimitedToAHundredLevels) {
    auto nested = [](int depth) {
        b3d::Node node = meshNode("leaf", quadMesh());
        for (int i = 1; i < depth; ++i) {
            b3d::Node outer;
            outer.name = "level";
            outer.children.push_back(std::move(node));
            node = std::move(outer);
        }
        b3d::File file;
        file.root = std::move(node);
        return b3d::write(file);
    };
    std::string error;
    TMesh* deep = load(nested(100), &error);
    ASSERT_NE(deep, nullptr) << error;
    EXPECT_EQ(TEntity::entity_list.size(), 100u);
    FreeEntity(deep);
    EXPECT_EQ(failure(nested(101)), "Invalid b3d node nesting");
    EXPECT_EQ(failure(nested(5000)), "Invalid b3d node nesting");
}

TEST_F(B3dTest, FurtherTopLevelNodesAreFreedAndReported) {
    // The first node is the model; a second one (a mesh with a child mesh) and a third (a
    // bone) are made outside it and freed at the end of the load.
    b3d::File file = b3d::singleMesh("one", quadMesh());
    const Bytes first = b3d::write(file);
    b3d::File other = b3d::singleMesh("two", quadMesh());
    other.root.children.push_back(meshNode("under two", quadMesh()));
    b3d::File bone;
    bone.root.name = "three";
    bone.root.bone = std::vector<b3d::BoneWeight>{{0, 1}};
    Bytes bytes = first;
    for (const b3d::File& more : {other, bone}) {
        const Bytes extra = b3d::write(more);
        bytes.insert(bytes.end(), extra.begin() + static_cast<std::ptrdiff_t>(findTag(extra, "NODE")), extra.end());
    }
    putInt(bytes, 4, static_cast<std::int32_t>(bytes.size() - 8));

    std::string error;
    TMesh* mesh = load(bytes, &error);
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(EntityName(mesh), "one");
    EXPECT_EQ(CountChildren(mesh), 0);
    EXPECT_EQ(CountSurfaces(mesh), 1);
    ASSERT_EQ(TEntity::entity_list.size(), 1u);
    EXPECT_EQ(TEntity::entity_list.front(), mesh);
    const auto warnings = std::count_if(log.begin(), log.end(), [](const std::string& l) {
        return l.rfind("WARNING: Model ", 0) == 0;
    });
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(logged("WARNING: Model model.b3d has 2 more top-level node(s); only the first is loaded"));
    FreeEntity(mesh);

    // LoadMesh takes the same model.
    TMesh* flat = LoadMesh(save(bytes, "flat.b3d"));
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->CountTriangles(), 2);
    EXPECT_EQ(TEntity::entity_list.size(), 1u);
}

TEST_F(B3dTest, FrameNumbersAreChecked) {
    for (std::int32_t frames : {-1, (1 << 16) + 1, 0x7fffffff}) {
        Bytes bytes = b3d::write(fullModel());
        putInt(bytes, findTag(bytes, "ANIM") + 12, frames);
        EXPECT_EQ(failure(bytes), "Invalid b3d frame count") << frames;
    }
    // Keys at frames outside 0 .. the frame count go nowhere.
    Bytes bytes = b3d::write(fullModel());
    const size_t keys = findTag(bytes, "KEYS");
    putInt(bytes, keys + 12, -1);
    putInt(bytes, keys + 12 + 4 + 28, 5);
    TMesh* mesh = load(bytes);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->bones.size(), 1u);
    for (int f = 0; f < mesh->bones[0]->keys->Count(); ++f) {
        EXPECT_EQ(mesh->bones[0]->keys->FlagsAt(f), 0) << f;
    }
    // Many bones of a long animation would need more keys than a load may take.
    b3d::File file = b3d::singleMesh("long", quadMesh());
    file.root.animation = b3d::Animation{0, 1 << 16, 30};
    for (int i = 0; i < 20; ++i) {
        b3d::Node bone;
        bone.name = "b";
        bone.bone = std::vector<b3d::BoneWeight>{};
        file.root.children.push_back(bone);
    }
    EXPECT_EQ(failure(b3d::write(file)), "Too many b3d animation keys");
}

TEST_F(B3dTest, StrayBytesAndChunksAreSkipped) {
    b3d::File file = fullModel();
    Bytes bytes = b3d::write(file);
    // Junk where a chunk should start (after the fixed content of "ANIM"), among it the tag
    // of an unknown chunk.
    const size_t node = findTag(bytes, "NODE", 1);
    const std::string junk = "junkXYZW\x01\x02NOD";
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(node), junk.begin(), junk.end());
    putInt(bytes, 4, static_cast<std::int32_t>(bytes.size() - 8));
    putInt(bytes, findTag(bytes, "NODE") + 4, static_cast<std::int32_t>(bytes.size() - findTag(bytes, "NODE") - 8));
    std::string error;
    TMesh* mesh = load(bytes, &error);
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_EQ(CountSurfaces(mesh), 2);
    EXPECT_EQ(mesh->bones.size(), 1u);
}

TEST_F(B3dTest, ASkeletonWithoutAMeshIsNotAModel) {
    b3d::File file;
    file.root.name = "bone";
    file.root.bone = std::vector<b3d::BoneWeight>{{0, 1}};
    file.root.children.push_back(meshNode("under", quadMesh()));
    EXPECT_EQ(failure(b3d::write(file)), "No mesh in b3d file");
    EXPECT_EQ(failure(b3d::write(b3d::File{})), "No mesh in b3d file");
    EXPECT_TRUE(TEntity::entity_list.empty());
}

TEST_F(B3dTest, TriangleRunsCannotMultiplyTheVertices) {
    // Every run of another brush starts from a copy of all the mesh's vertices; a run whose
    // triangle spans them all keeps them. Small files must not demand huge models.
    b3d::File file;
    file.brushes = {b3d::Brush{"a", 1, 1, 1, 1, 0, 1, 0, {}}, b3d::Brush{"b", 1, 1, 1, 1, 0, 1, 0, {}}};
    b3d::Mesh mesh;
    mesh.texCoordSets = 0;
    const int count = 20000;
    mesh.vertices.resize(count);
    for (int run = 0; run < 120; ++run) {
        mesh.triangleSets.push_back({run % 2, {{0, count - 1, run}}});
    }
    file.root = meshNode("wide", mesh);
    EXPECT_EQ(failure(b3d::write(file)), "Too many b3d vertices");
    file.root.mesh->triangleSets.resize(20);
    EXPECT_EQ(failure(b3d::write(file)), "");
}

TEST_F(B3dTest, VertexFormatsWhoseVertexCannotFitItsChunkAreRefused) {
    // The chunk of fullModel holds four vertices of 32 bytes after its 12-byte header. A count
    // of components no chunk could hold is refused even with no sets to read.
    for (auto [sets, components] : {std::pair{-1, 2}, {1, -2}, {1 << 20, 1 << 11}, {0x7fffffff, 0x7fffffff}, {1, 30},
                                    {0, 0x7fffffff}, {0, 0x40000001}, {0, 36}}) {
        Bytes bytes = b3d::write(fullModel());
        const size_t vrts = findTag(bytes, "VRTS");
        putInt(bytes, vrts + 12, sets);
        putInt(bytes, vrts + 16, components);
        EXPECT_EQ(failure(bytes), "Invalid b3d vertex format") << sets << " " << components;
    }
}

}  // namespace
