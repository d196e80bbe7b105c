/*
 * Serialises a File into B3D bytes. ChunkWriter appends little-endian integers, raw float bits and
 * zero-terminated strings to one buffer. Each chunk gets a zero size field when opened, which
 * close patches once its contents are written, so closes must come in the reverse order of opens.
 * write wraps everything in a BB3D chunk holding the version, then TEXS and BRUS when they are
 * non-empty, then the node tree, which is walked with an explicit stack so each NODE chunk stays
 * open until its whole subtree is written.
 */
#include "b3d_writer.h"

#include <algorithm>
#include <cstring>

namespace b3d {
namespace {

class ChunkWriter {
public:
    void i32(std::int32_t v) {
        // Lowest byte first: 0x01020304 is written as 04 03 02 01, and -1 as four ff bytes.
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff));
    }
    void f32(float f) {
        std::uint32_t u;
        // The float's bit pattern is copied unchanged and written as a 32-bit integer.
        std::memcpy(&u, &f, 4);
        i32(static_cast<std::int32_t>(u));
    }
    void str(const std::string& s) {
        for (char c : s) bytes_.push_back(static_cast<std::uint8_t>(c));
        bytes_.push_back(0);
    }
    // Opens a chunk; returns the offset of its size field for close().
    std::size_t open(const char tag[5]) {
        // Only the four tag characters are written, not the literal's terminating zero.
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(tag[i]));
        std::size_t at = bytes_.size();
        i32(0);
        return at;
    }
    void close(std::size_t sizeAt) {
        // The size counts only the bytes after the size field, not the tag or the field itself; a
        // TEXS chunk holding one texture named a.png comes to 6 + 8 + 20 = 34.
        auto size = static_cast<std::uint32_t>(bytes_.size() - sizeAt - 4);
        for (int i = 0; i < 4; ++i) bytes_[sizeAt + i] = static_cast<std::uint8_t>((size >> (8 * i)) & 0xff);
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

void writeTextures(ChunkWriter& w, const std::vector<Texture>& textures) {
    if (textures.empty()) return;
    auto at = w.open("TEXS");
    for (const auto& t : textures) {
        w.str(t.file);
        w.i32(t.flags);
        w.i32(t.blend);
        w.f32(t.x);
        w.f32(t.y);
        w.f32(t.scaleX);
        w.f32(t.scaleY);
        w.f32(t.rotation);
    }
    w.close(at);
}

void writeBrushes(ChunkWriter& w, const std::vector<Brush>& brushes) {
    if (brushes.empty()) return;
    std::size_t n = 0;
    // Every brush record has n texture slots, n being the longest list; with lists of 2 and 0 ids,
    // the second brush writes -1, -1.
    for (const auto& b : brushes) n = std::max(n, b.textures.size());
    auto at = w.open("BRUS");
    w.i32(static_cast<std::int32_t>(n));
    for (const auto& b : brushes) {
        w.str(b.name);
        w.f32(b.red);
        w.f32(b.green);
        w.f32(b.blue);
        w.f32(b.alpha);
        w.f32(b.shininess);
        w.i32(b.blend);
        w.i32(b.fx);
        for (std::size_t i = 0; i < n; ++i) w.i32(i < b.textures.size() ? b.textures[i] : -1);
    }
    w.close(at);
}

void writeMesh(ChunkWriter& w, const Mesh& m) {
    auto meshAt = w.open("MESH");
    w.i32(m.brush);
    auto vrtsAt = w.open("VRTS");
    // Bit 1 marks normals and bit 2 colours; the third value is the number of components per
    // texture coordinate set.
    w.i32((m.hasNormals ? 1 : 0) | (m.hasColours ? 2 : 0));
    w.i32(m.texCoordSets);
    w.i32(2);
    for (const auto& v : m.vertices) {
        w.f32(v.x);
        w.f32(v.y);
        w.f32(v.z);
        if (m.hasNormals) {
            w.f32(v.nx);
            w.f32(v.ny);
            w.f32(v.nz);
        }
        if (m.hasColours) {
            w.f32(v.red);
            w.f32(v.green);
            w.f32(v.blue);
            w.f32(v.alpha);
        }
        // The same u, v pair is repeated for each set, and with zero sets none is written.
        for (int s = 0; s < m.texCoordSets; ++s) {
            w.f32(v.u);
            w.f32(v.v);
        }
    }
    w.close(vrtsAt);
    for (const auto& set : m.triangleSets) {
        auto trisAt = w.open("TRIS");
        w.i32(set.brush);
        for (const auto& t : set.triangles) {
            w.i32(t[0]);
            w.i32(t[1]);
            w.i32(t[2]);
        }
        w.close(trisAt);
    }
    w.close(meshAt);
}

// Opens the node's chunk and writes everything of it but its children; returns where the chunk
// is closed.
std::size_t openNode(ChunkWriter& w, const Node& n) {
    auto at = w.open("NODE");
    w.str(n.name);
    for (float f : n.position) w.f32(f);
    for (float f : n.scale) w.f32(f);
    for (float f : n.rotation) w.f32(f);
    // A node with a mesh writes no BONE chunk, even if bone is set.
    if (n.mesh) {
        writeMesh(w, *n.mesh);
    } else if (n.bone) {
        auto boneAt = w.open("BONE");
        for (const auto& bw : *n.bone) {
            w.i32(bw.vertex);
            w.f32(bw.weight);
        }
        w.close(boneAt);
    }
    for (const auto& ks : n.keys) {
        auto keysAt = w.open("KEYS");
        w.i32(ks.flags);
        for (const auto& k : ks.keys) {
            w.i32(k.frame);
            // Only the flagged parts follow the frame: flags 5 writes the frame, then 3 position
            // and 4 rotation values.
            if (ks.flags & 1) for (float f : k.position) w.f32(f);
            if (ks.flags & 2) for (float f : k.scale) w.f32(f);
            if (ks.flags & 4) for (float f : k.rotation) w.f32(f);
        }
        w.close(keysAt);
    }
    if (n.animation) {
        auto animAt = w.open("ANIM");
        w.i32(n.animation->flags);
        w.i32(n.animation->frames);
        w.f32(n.animation->fps);
        w.close(animAt);
    }
    return at;
}

// Walks the tree with a stack of its own rather than by recursion: a test file may nest
// thousands of nodes, deeper than the call stack allows.
void writeNode(ChunkWriter& w, const Node& root) {
    struct Open {
        const Node* node;
        std::size_t nextChild;
        std::size_t closeAt;
    };
    std::vector<Open> open{{&root, 0, openNode(w, root)}};
    while (!open.empty()) {
        // top is used only before push_back, which may reallocate open; the next pass of the loop
        // fetches it again.
        Open& top = open.back();
        if (top.nextChild < top.node->children.size()) {
            const Node& child = top.node->children[top.nextChild++];
            open.push_back({&child, 0, openNode(w, child)});
        } else {
            w.close(top.closeAt);
            open.pop_back();
        }
    }
}

}  // namespace

std::vector<std::uint8_t> write(const File& file) {
    ChunkWriter w;
    auto at = w.open("BB3D");
    w.i32(file.version);
    writeTextures(w, file.textures);
    writeBrushes(w, file.brushes);
    writeNode(w, file.root);
    w.close(at);
    return w.take();
}

// The file has no textures or brushes, so write emits no TEXS or BRUS chunk for it.
File singleMesh(std::string name, Mesh mesh) {
    File f;
    f.root.name = std::move(name);
    f.root.mesh = std::move(mesh);
    return f;
}

}  // namespace b3d
