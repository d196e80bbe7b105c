// TSurface: the buffer objects that mirror the vertex arrays of large surfaces.
#include <algorithm>
#include <span>
#include <vector>

#include "engine3d/render_backend.h"
#include "engine3d/surface.h"

using engine3d::BufferTarget;
using engine3d::renderBackend;

namespace {

constexpr int kBufferCount = 6;

// Uploads count elements of the array, or as many as it holds (an animated buffer carries
// positions only), so an upload never reads past the array.
template <class T>
void upload(unsigned name, BufferTarget target, const std::vector<T>& array, size_t count) {
    const size_t n = std::min(count, array.size());
    renderBackend().uploadBuffer(name, target, array.data(), n * sizeof(T));
}

// Uploads the colours or texture set 1, which a surface leaves unstored while every vertex has
// the same value: the buffer then gets count copies of it, as if stored. A positions-only
// buffer (no normals) uploads nothing for them, as before.
void surfaceBuffersUploadOptional(unsigned name, const std::vector<float>& array, size_t count, float unstored,
                                  bool has_attributes) {
    if (!array.empty() || !has_attributes) {
        upload(name, BufferTarget::Array, array, count);
        return;
    }
    const std::vector<float> filled(count, unstored);
    upload(name, BufferTarget::Array, filled, count);
}

}  // namespace

TSurface::~TSurface() { FreeVBO(); }

bool TSurface::BuffersStale() const {
    return vbo_id[0] == 0 || reset_vbo != 0 || uploaded_verts_ != no_verts || uploaded_tris_ != no_tris;
}

int TSurface::UpdateVBO() {
    if (vbo_id[0] == 0) {
        renderBackend().createBuffers(std::span<unsigned>(vbo_id.data(), kBufferCount));
        reset_vbo = -1;
    }
    int bits = reset_vbo;
    // A changed vertex count makes every vertex buffer the wrong length, not only the parts
    // whose bits were set (growing a surface flags positions, texture coordinates and
    // triangles but not normals and colours).
    if (bits == -1 || uploaded_verts_ != no_verts) {
        bits = kAllParts;
    }
    if (uploaded_tris_ != no_tris) {
        bits |= kTriangles;
    }
    const auto verts = static_cast<size_t>(no_verts);
    if ((bits & kPositions) != 0) {
        upload(vbo_id[0], BufferTarget::Array, vert_coords, verts * 3);
    }
    if ((bits & kTexCoords) != 0) {
        upload(vbo_id[1], BufferTarget::Array, vert_tex_coords0, verts * 2);
        surfaceBuffersUploadOptional(vbo_id[2], vert_tex_coords1, verts * 2, 0.0f, !vert_norm.empty());
    }
    if ((bits & kNormals) != 0) {
        upload(vbo_id[3], BufferTarget::Array, vert_norm, verts * 3);
    }
    if ((bits & kColours) != 0) {
        surfaceBuffersUploadOptional(vbo_id[4], vert_col, verts * 4, 1.0f, !vert_norm.empty());
    }
    if ((bits & kTriangles) != 0) {
        upload(vbo_id[5], BufferTarget::ElementArray, tris, static_cast<size_t>(no_tris) * 3);
    }
    uploaded_verts_ = no_verts;
    uploaded_tris_ = no_tris;
    reset_vbo = 0;
    return 0;
}

int TSurface::FreeVBO() {
    if (vbo_id[0] != 0) {
        renderBackend().deleteBuffers(std::span<const unsigned>(vbo_id.data(), kBufferCount));
        vbo_id.fill(0);
        uploaded_verts_ = 0;
        uploaded_tris_ = 0;
    }
    return 0;
}
