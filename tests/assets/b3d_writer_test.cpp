// The B3D writer's output read back with the independent chunk walker: chunk order and
// nesting, sizes, padding of brush texture lists, vertex layouts and geometry round trips.
#include "b3d/b3d_writer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "decoders.h"

namespace {

using assettest::Chunk;
using assettest::walkB3d;

b3d::Mesh triangleMesh(bool colours) {
    b3d::Mesh m;
    m.hasColours = colours;
    m.vertices = {{0, 0, 0, 0, 0, -1}, {0, 1, 0, 0, 0, -1}, {1, 0, 0, 0, 0, -1}, {1, 1, 0, 0, 0, -1}};
    m.triangleSets = {{-1, {{0, 1, 2}}}, {0, {{2, 1, 3}}}};
    return m;
}

std::string trail(const std::vector<Chunk>& chunks) {
    std::string s;
    for (const auto& c : chunks) s += std::string(static_cast<size_t>(c.depth), '.') + c.tag + " ";
    return s;
}

TEST(B3dWriter, NodeContentsComeInTheOrderTheReaderExpects) {
    b3d::File f;
    f.textures = {{"skin.png", 1, 2, 0, 0, 1, 1, 0}, {"detail.png", 65537, 2, 0.5f, 0, 2, 2, 1.5707964f}};
    f.brushes = {{"two", 1, 1, 1, 1, 0, 1, 0, {0, 1}}, {"one", 1, 0.5f, 0.5f, 1, 0.2f, 3, 1, {1}}};
    f.root.name = "body";
    f.root.mesh = triangleMesh(true);
    f.root.mesh->brush = 1;
    f.root.animation = b3d::Animation{0, 10, 30};
    b3d::Node bone;
    bone.name = "arm";
    bone.bone = std::vector<b3d::BoneWeight>{{0, 0.5f}, {3, 1.0f}};
    b3d::KeySet keys;
    keys.flags = 1 | 4;
    keys.keys = {{0, {0, 0, 0}, {1, 1, 1}, {1, 0, 0, 0}}, {10, {1, 2, 3}, {1, 1, 1}, {0.7071f, 0, 0, 0.7071f}}};
    bone.keys.push_back(keys);
    f.root.children.push_back(bone);

    auto model = walkB3d(b3d::write(f));
    ASSERT_TRUE(model.error.empty()) << model.error;
    EXPECT_EQ(model.version, 1);
    EXPECT_EQ(trail(model.chunks), "TEXS BRUS NODE .MESH ..VRTS ..TRIS ..TRIS .ANIM .NODE ..BONE ..KEYS ");
    // TEXS: name + 0, flags, blend, five floats per entry.
    EXPECT_EQ(model.chunks[0].size, (9 + 28) + (11 + 28));
    // BRUS: the count once, then per brush name + 0, five floats, blend, fx and two texture ids
    // (the brush with one texture is padded with -1).
    EXPECT_EQ(model.chunks[1].size, 4 + (4 + 20 + 8 + 8) + (4 + 20 + 8 + 8));
    // KEYS: flags, then frame + position + rotation per key.
    EXPECT_EQ(model.chunks.back().size, 4 + 2 * (4 + 12 + 16));
    EXPECT_EQ(model.chunks[9].size, 2 * 8u);  // BONE: vertex id and weight per entry
}

TEST(B3dWriter, VertexLayoutFollowsTheFlags) {
    for (bool colours : {false, true}) {
        b3d::File f = b3d::singleMesh("quad", triangleMesh(colours));
        auto model = walkB3d(b3d::write(f));
        ASSERT_TRUE(model.error.empty()) << model.error;
        ASSERT_EQ(model.meshes.size(), 1u);
        const auto& mesh = model.meshes[0];
        ASSERT_EQ(mesh.positions.size(), 12u);
        EXPECT_EQ(mesh.positions[4], 1.0f);  // vertex 1 y
        EXPECT_EQ(mesh.normals[2], -1.0f);
        EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 2, 1, 3}));
        // 12 header bytes + 4 vertices of position, normal, (colour) and one (u, v) set.
        size_t stride = 4 * (3 + 3 + (colours ? 4 : 0) + 2);
        EXPECT_EQ(model.chunks[2].tag, "VRTS");
        EXPECT_EQ(model.chunks[2].size, 12 + 4 * stride);
    }
}

TEST(B3dWriter, EmptyNodeHoldsOnlyItsHeaderAndChildren) {
    b3d::File f;
    f.root.name = "group";
    f.root.position = {1, 2, 3};
    b3d::Node child;
    child.name = "part";
    child.mesh = triangleMesh(false);
    f.root.children.push_back(child);
    auto bytes = b3d::write(f);
    auto model = walkB3d(bytes);
    ASSERT_TRUE(model.error.empty()) << model.error;
    EXPECT_EQ(trail(model.chunks), "NODE .NODE ..MESH ...VRTS ...TRIS ...TRIS ");
    // Header fields of the root node: "group\0", then position x at byte 12 + 8 + 6.
    float x;
    std::memcpy(&x, &bytes[12 + 8 + 6], 4);
    EXPECT_EQ(x, 1.0f);
}

}  // namespace
