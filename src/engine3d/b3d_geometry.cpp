// B3D reader: meshes, their vertices and their triangle runs.
#include <algorithm>
#include <limits>

#include "engine3d/b3d_reader.h"
#include "engine3d/brush.h"
#include "engine3d/mesh.h"
#include "engine3d/model.h"
#include "engine3d/smooth_normals.h"
#include "engine3d/surface.h"

namespace engine3d {

namespace {

// Texture coordinate sets and components a vertex keeps; the rest are read and dropped.
constexpr int kStoredTexCoordSets = 2;
constexpr int kStoredTexCoordComponents = 3;
// Triangles store 16-bit vertex numbers.
constexpr int kMaxSurfaceVertices = 65536;

// The vertex capacity AddVertex alone gives verts (the smallest power of two above its
// vertex count; arrays empty while it has none), when verts has more.
void fitVertexCapacity(TSurface& verts) {
    int capacity = 1;
    while (verts.no_verts > 0 && capacity <= verts.no_verts) {
        capacity *= 2;
    }
    if (capacity >= verts.vert_array_size) {
        return;
    }
    const auto floats = [&](int per_vertex) {
        return verts.no_verts > 0 ? static_cast<std::size_t>(capacity) * static_cast<std::size_t>(per_vertex) : 0;
    };
    verts.vert_array_size = capacity;
    verts.vert_coords.resize(floats(3));
    verts.vert_tex_coords0.resize(floats(2));
    verts.vert_norm.resize(floats(3));
    // Colours and texture set 1 stay unstored until a vertex brings its own.
    if (!verts.vert_tex_coords1.empty()) {
        verts.vert_tex_coords1.resize(floats(2));
    }
    if (!verts.vert_col.empty()) {
        verts.vert_col.resize(floats(4));
    }
}

}  // namespace

const std::shared_ptr<TBrush>& B3dReader::BrushAt(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= brushes_.size()) {
        Fail(b3d_reason::kBrushId);
    }
    return brushes_[static_cast<size_t>(id)];
}

void B3dReader::ReadMesh() {
    // Negative brush ids mean none; others must name a brush read before.
    mesh_brush_ = ReadInt();
    if (mesh_brush_ >= 0) {
        BrushAt(mesh_brush_);
    }
    mesh_ = MakeMesh();
    // Triangles of this mesh may only use this mesh's vertices.
    pending_.reset();
    surf_ = nullptr;
    run_open_ = false;
}

void B3dReader::ReadVertices() {
    vrts_flags_ = ReadInt();
    const int sets = ReadInt();
    const int components = ReadInt();
    const bool normals = (vrts_flags_ & 1) != 0;
    const bool colours = (vrts_flags_ & 2) != 0;
    // One vertex must fit in the chunk: this bounds the texture coordinates read per vertex
    // (sets times components, however large the counts). A set's components must fit too, even
    // when there are no sets: the bytes skipped per set are reckoned from that count.
    const std::int64_t tex_floats = static_cast<std::int64_t>(sets) * components;
    if (sets < 0 || components < 0 || components > chunk_size_ / 4 || tex_floats > chunk_size_ / 4) {
        Fail(b3d_reason::kVertexFormat);
    }
    const std::int64_t vertex_bytes = 4 * (3 + (normals ? 3 : 0) + (colours ? 4 : 0) + tex_floats);
    if (vertex_bytes > chunk_size_) {
        Fail(b3d_reason::kVertexFormat);
    }
    const int kept_sets = std::min(sets, kStoredTexCoordSets);
    const int kept_components = std::min(components, kStoredTexCoordComponents);
    const auto skipped_per_set = static_cast<std::size_t>(4 * (components - kept_components));
    const auto dropped_sets_bytes = static_cast<std::size_t>(4 * (tex_floats - std::int64_t{kept_sets} * components));

    pending_ = std::make_unique<TSurface>();
    TSurface& verts = *pending_;
    // The arrays take the vertices the chunk holds at once rather than doubling vertex by
    // vertex: growing one by one ends at the same capacity, the smallest power of two above the
    // count. The chunk's three counts are read already; the room is bounded by the file.
    const std::int64_t bytes_left = std::min<std::int64_t>(std::int64_t{chunk_size_} - 12,
                                                           static_cast<std::int64_t>(in_.size() - in_.pos()));
    verts.GrowVertices(static_cast<int>(std::clamp<std::int64_t>(bytes_left / vertex_bytes, 0, kMaxSurfaceVertices)));
    while (MoreEntries()) {
        if (static_cast<std::int64_t>(in_.size() - in_.pos()) < vertex_bytes) {
            Fail(b3d_reason::kTruncated);  // the file ends inside this vertex
        }
        const float x = in_.readFloat();
        const float y = in_.readFloat();
        const float z = in_.readFloat();
        if (normals) {
            last_nx_ = in_.readFloat();
            last_ny_ = in_.readFloat();
            last_nz_ = in_.readFloat();
        }
        float red = 1;
        float green = 1;
        float blue = 1;
        float alpha = 1;
        if (colours) {
            red = in_.readFloat();
            green = in_.readFloat();
            blue = in_.readFloat();
            alpha = in_.readFloat();
        }
        // u, v and w of sets 0 and 1; further components and sets are skipped.
        float tex[kStoredTexCoordSets][kStoredTexCoordComponents] = {};
        for (int j = 0; j < kept_sets; ++j) {
            for (int c = 0; c < kept_components; ++c) {
                tex[j][c] = in_.readFloat();
            }
            in_.seek(in_.pos() + skipped_per_set);
        }
        in_.seek(in_.pos() + dropped_sets_bytes);
        CheckRead();

        const int vid = verts.AddVertex(x, y, z);
        if (colours) {
            verts.VertexColor(vid, red * 255.0f, green * 255.0f, blue * 255.0f, alpha);
        }
        // Without normals in the file the vertex takes the last one read; UpdateNormals
        // replaces it once the triangles are known.
        verts.VertexNormal(vid, last_nx_, last_ny_, last_nz_);
        for (int j = 0; j < kept_sets; ++j) {
            verts.VertexTexCoords(vid, tex[j][0], tex[j][1], tex[j][2], j);
        }
    }
    // The entries can end before the chunk does (at bytes that read as a tag): the room for
    // vertices that never came is given back.
    fitVertexCapacity(verts);
}


void B3dReader::ReadTriangles() {
    const int brush_id = ReadInt();
    if (brush_id >= 0) {
        BrushAt(brush_id);
    }
    if (mesh_ == nullptr) {
        Fail(b3d_reason::kVertexId);  // triangles outside any mesh name no vertices
    }
    if (prev_tag_ != "TRIS" || brush_id != tris_brush_ || !run_open_) {
        if (prev_tag_ == "TRIS") {
            EndTriangleRun();
        }
        SpendVertices(pending_ != nullptr ? pending_->no_verts : 0);
        surf_ = mesh_->CreateSurface();
        if (pending_ != nullptr) {
            // The triangles are checked against every vertex; the run's end copies the ones
            // they use.
            surf_->no_verts = pending_->no_verts;
            surf_->vert_array_size = pending_->vert_array_size;
        }
        run_open_ = true;
    }
    tris_brush_ = brush_id;

    TSurface& surf = *surf_;
    const int count = surf.no_verts;
    while (MoreEntries()) {
        const int v0 = in_.readInt();
        const int v1 = in_.readInt();
        const int v2 = in_.readInt();
        CheckRead();
        if (v0 < 0 || v0 >= count || v1 < 0 || v1 >= count || v2 < 0 || v2 >= count) {
            Fail(b3d_reason::kVertexId);
        }
        surf.vmin = std::min({surf.vmin, v0, v1, v2});
        surf.vmax = std::max({surf.vmax, v0, v1, v2});
        if (surf.vmax - surf.vmin >= kMaxSurfaceVertices) {
            Fail(b3d_reason::kSurfaceSize);
        }
        surf.AddTriangle(v0, v1, v2);
    }

    if (mesh_brush_ >= 0) {
        mesh_->PaintEntity(*BrushAt(mesh_brush_));
    }
    if (brush_id >= 0) {
        surf.PaintSurface(*BrushAt(brush_id));
    }
    if (PeekTag() != "TRIS") {
        EndTriangleRun();
    }
}

void B3dReader::EndTriangleRun() {
    if (run_open_ && surf_ != nullptr) {
        if (pending_ != nullptr) {
            TModel::TrimVerts(*surf_, *pending_);
        }
        if ((vrts_flags_ & 1) == 0) {
            // Vertices without normals get smooth ones. Surfaces never share normals, so
            // each surface is done once, when its run ends.
            SmoothNormals(surf_->no_tris, surf_->no_verts, surf_->tris.data(), surf_->vert_coords.data(),
                          surf_->vert_norm.data());
            surf_->reset_vbo |= TSurface::kNormals;
        }
        mesh_->GeometryChanged(true);
    }
    run_open_ = false;
}

void B3dReader::SpendVertices(std::int64_t count) {
    vertex_copies_ += count;
    if (vertex_copies_ > kMaxVertexCopies) {
        Fail(b3d_reason::kVertexBudget);
    }
}

}  // namespace engine3d

int TModel::TrimVerts(TSurface& surf, const TSurface& verts) {
    if (surf.no_tris == 0) {
        surf.vert_coords = verts.vert_coords;
        surf.vert_col = verts.vert_col;
        surf.vert_norm = verts.vert_norm;
        surf.vert_tex_coords0 = verts.vert_tex_coords0;
        surf.vert_tex_coords1 = verts.vert_tex_coords1;
        return 0;
    }
    const int first = surf.vmin;
    const int count = surf.vmax - surf.vmin + 1;
    const int capacity = count + 1;
    // The used vertices, then one of room holding what verts has at number count: the arrays
    // that cutting a whole copy in place leaves. verts has room for count + 1 vertices, as its
    // capacity exceeds vmax. An array verts leaves unstored (colours, texture set 1) stays so.
    auto cut = [&](std::vector<float>& to, const std::vector<float>& from, int floats) {
        if (from.empty()) {
            to.clear();
            return;
        }
        const auto at = [&](int vertex) { return from.begin() + static_cast<std::ptrdiff_t>(vertex) * floats; };
        to.reserve(static_cast<size_t>(capacity) * static_cast<size_t>(floats));
        to.assign(at(first), at(first + count));
        to.insert(to.end(), at(count), at(capacity));
    };
    cut(surf.vert_coords, verts.vert_coords, 3);
    cut(surf.vert_tex_coords0, verts.vert_tex_coords0, 2);
    cut(surf.vert_tex_coords1, verts.vert_tex_coords1, 2);
    cut(surf.vert_norm, verts.vert_norm, 3);
    cut(surf.vert_col, verts.vert_col, 4);
    surf.vert_array_size = capacity;
    surf.no_verts = count;
    const auto offset = static_cast<std::uint16_t>(first);
    const size_t indices = static_cast<size_t>(surf.no_tris) * 3;
    for (size_t i = 0; i < indices; ++i) {
        surf.tris[i] = static_cast<std::uint16_t>(surf.tris[i] - offset);
    }
    surf.reset_vbo = -1;
    return 0;
}
