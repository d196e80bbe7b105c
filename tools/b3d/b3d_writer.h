#pragma once
// Writer of B3D model files: a chunked little-endian format of textures, brushes and a node
// tree whose nodes carry a mesh or a bone, with animation keys. Coordinates are in the
// left-handed model convention (x right, y up, z away from the viewer); a triangle (a, b, c)
// faces the side where (b - a) x (c - a) points, computed with the usual component formula.
// Used by the asset generator and by tests that need model files.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace b3d {

struct Texture {
    std::string file;
    int flags = 1;
    int blend = 2;
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;  // radians
};

struct Brush {
    std::string name;
    float red = 1, green = 1, blue = 1, alpha = 1;
    float shininess = 0;
    int blend = 1;
    int fx = 0;
    std::vector<int> textures;  // ids into File::textures, -1 = none
};

struct Vertex {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;
    float red = 1, green = 1, blue = 1, alpha = 1;
    float u = 0, v = 0;
};

struct TriangleSet {
    int brush = -1;
    std::vector<std::array<int, 3>> triangles;
};

struct Mesh {
    int brush = -1;
    bool hasNormals = true;
    bool hasColours = false;
    int texCoordSets = 1;  // 0 or 1 set of (u, v)
    std::vector<Vertex> vertices;
    std::vector<TriangleSet> triangleSets;
};

struct BoneWeight {
    int vertex = 0;
    float weight = 0;
};

struct Key {
    int frame = 0;
    std::array<float, 3> position{0, 0, 0};
    std::array<float, 3> scale{1, 1, 1};
    std::array<float, 4> rotation{1, 0, 0, 0};  // w, x, y, z
};

struct KeySet {
    int flags = 0;  // 1 position, 2 scale, 4 rotation
    std::vector<Key> keys;
};

struct Animation {
    int flags = 0;
    int frames = 0;
    float fps = 60;
};

struct Node {
    std::string name;
    std::array<float, 3> position{0, 0, 0};
    std::array<float, 3> scale{1, 1, 1};
    std::array<float, 4> rotation{1, 0, 0, 0};  // w, x, y, z
    std::optional<Mesh> mesh;
    std::optional<std::vector<BoneWeight>> bone;  // a bone node (mutually exclusive with mesh)
    std::vector<KeySet> keys;
    std::optional<Animation> animation;
    std::vector<Node> children;
};

struct File {
    int version = 1;
    std::vector<Texture> textures;
    std::vector<Brush> brushes;
    Node root;
};

// Serialises the file. Chunk order inside a node: MESH or BONE, KEYS, ANIM, child NODEs.
std::vector<std::uint8_t> write(const File& file);

// A one-node file holding the given mesh (the common case).
File singleMesh(std::string name, Mesh mesh);

}  // namespace b3d
