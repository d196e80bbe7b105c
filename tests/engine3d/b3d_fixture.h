#pragma once
// Models for the reader tests: SceneTest (empty world, temporary current folder, debug log
// captured) plus files written with the B3D writer, a raw chunk builder for what the writer
// cannot express (odd vertex formats, broken sizes, stray bytes), and small model builders.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "b3d/b3d_writer.h"
#include "engine3d/animation.h"
#include "engine3d/bone.h"
#include "engine3d/model.h"
#include "scene_fixture.h"

namespace engine3dtest {

using Bytes = std::vector<std::uint8_t>;

// Chunks by hand: open() returns the offset of the size field that close() fills in.
class RawB3d {
public:
    RawB3d& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff));
        }
        return *this;
    }
    RawB3d& f32(float f) {
        std::uint32_t u = 0;
        std::memcpy(&u, &f, 4);
        return i32(static_cast<std::int32_t>(u));
    }
    RawB3d& str(const std::string& s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        bytes.push_back(0);
        return *this;
    }
    RawB3d& raw(const std::string& s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    size_t open(const char* tag) {
        raw(std::string(tag, 4));
        const size_t at = bytes.size();
        i32(0);
        return at;
    }
    void close(size_t at) { patch(at, static_cast<std::int32_t>(bytes.size() - at - 4)); }
    void patch(size_t at, std::int32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
        }
    }
    // A node header and its fixed values: name, position, unit scale, identity rotation.
    size_t node(const std::string& name, float x = 0, float y = 0, float z = 0) {
        const size_t at = open("NODE");
        str(name).f32(x).f32(y).f32(z).f32(1).f32(1).f32(1).f32(1).f32(0).f32(0).f32(0);
        return at;
    }

    Bytes bytes;
};

// The offset of the n-th occurrence of a four-letter tag (its first byte).
inline size_t findTag(const Bytes& bytes, const char* tag, int nth = 0) {
    for (size_t i = 0; i + 4 <= bytes.size(); ++i) {
        if (std::memcmp(&bytes[i], tag, 4) == 0 && nth-- == 0) {
            return i;
        }
    }
    ADD_FAILURE() << "no " << tag;
    return 0;
}

inline void putInt(Bytes& bytes, size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
    }
}

inline b3d::Vertex vertex(float x, float y, float z, float u = 0, float v = 0) {
    b3d::Vertex out;
    out.x = x;
    out.y = y;
    out.z = z;
    out.nz = -1;
    out.u = u;
    out.v = v;
    return out;
}

// A unit quad in the z = 0 plane facing −z: two triangles on four vertices.
inline b3d::Mesh quadMesh(float x0 = 0, int brush = -1) {
    b3d::Mesh mesh;
    mesh.vertices = {vertex(x0, 0, 0, 0, 1), vertex(x0, 1, 0, 0, 0), vertex(x0 + 1, 1, 0, 1, 0),
                     vertex(x0 + 1, 0, 0, 1, 1)};
    mesh.triangleSets.push_back({brush, {{0, 1, 2}, {0, 2, 3}}});
    return mesh;
}

inline b3d::Node meshNode(const std::string& name, b3d::Mesh mesh, std::array<float, 3> position = {0, 0, 0}) {
    b3d::Node node;
    node.name = name;
    node.position = position;
    node.mesh = std::move(mesh);
    return node;
}

class B3dTest : public SceneTest {
protected:
    // Writes bytes to a file below the temporary folder (the current folder) and returns its
    // path relative to it.
    std::string save(const Bytes& bytes, const std::string& name = "model.b3d") {
        const std::filesystem::path path = std::filesystem::path(dir.path()) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return name;
    }
    std::string save(const b3d::File& file, const std::string& name = "model.b3d") {
        return save(b3d::write(file), name);
    }

    // Loads bytes as a model; error receives the reason of a failed load.
    TMesh* load(const Bytes& bytes, std::string* error = nullptr) {
        return TModel::LoadAnimB3D(save(bytes), nullptr, error);
    }
    TMesh* load(const b3d::File& file, std::string* error = nullptr) { return load(b3d::write(file), error); }

    // The reason a load of bytes fails ("" when it succeeds), checking that a failed load
    // leaves nothing in the world.
    std::string failure(const Bytes& bytes) {
        const size_t before = TEntity::entity_list.size();
        std::string error;
        TMesh* mesh = load(bytes, &error);
        if (mesh == nullptr) {
            EXPECT_EQ(TEntity::entity_list.size(), before) << error;
        } else {
            mesh->FreeEntity();
        }
        return error;
    }
};

}  // namespace engine3dtest
