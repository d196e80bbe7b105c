// TMesh: operations on the vertices and triangles of every surface.
#include <algorithm>
#include <utility>

#include "engine3d/mesh.h"
#include "engine3d/smooth_normals.h"

namespace {

// Appends source's vertices (position, colour, normal, both texture sets) and triangles (each
// index plus offset) to target, growing target's arrays as AddVertex and AddTriangle would.
// Colours and texture set 1 stay unstored while neither surface stores them. target may be
// source itself.
void appendGeometry(TSurface& target, const TSurface& source, int offset) {
    // All three sizes are read before anything grows, so when target is source the original
    // geometry is appended exactly once. first is the index of the first appended vertex; no_verts
    // is only advanced at the end.
    const auto nv = static_cast<size_t>(source.no_verts);
    const auto nt = static_cast<size_t>(source.no_tris);
    const auto first = static_cast<size_t>(target.no_verts);
    if (nv > 0) {
        target.GrowVertices(target.no_verts + source.no_verts);
        // Turning colours or texture set 1 on in target makes them stored for its existing
        // vertices too. copyFloats then fills only the appended part, using 1.0 for each colour
        // channel or 0 for coordinates when source stores none.
        if (!source.vert_col.empty()) {
            target.MakeVertexColours();
        }
        if (!source.vert_tex_coords1.empty()) {
            target.MakeTexCoords1();
        }
        // A source array left unstored gives every vertex its value.
        auto copyFloats = [&](std::vector<float>& to, const std::vector<float>& from, size_t per_vertex,
                              float unstored) {
            if (to.empty()) {
                return;  // neither stores it
            }
            for (size_t i = 0; i < nv * per_vertex; ++i) {
                to[first * per_vertex + i] = from.empty() ? unstored : from[i];
            }
        };
        copyFloats(target.vert_coords, source.vert_coords, 3, 0.0f);
        copyFloats(target.vert_col, source.vert_col, 4, 1.0f);
        copyFloats(target.vert_norm, source.vert_norm, 3, 0.0f);
        copyFloats(target.vert_tex_coords0, source.vert_tex_coords0, 2, 0.0f);
        copyFloats(target.vert_tex_coords1, source.vert_tex_coords1, 2, 0.0f);
        target.no_verts += source.no_verts;
    }
    if (nt > 0) {
        const auto first_entry = static_cast<size_t>(target.no_tris) * 3;
        target.GrowTriangles(target.no_tris + source.no_tris);
        for (size_t i = 0; i < nt * 3; ++i) {
            // Each index is shifted by offset so it addresses the appended vertices, then narrowed
            // to the 16-bit type tris holds.
            target.tris[first_entry + i] = static_cast<std::uint16_t>(source.tris[i] + offset);
        }
        target.no_tris += source.no_tris;
    }
}

// Applies the 3 × 3 part of m (and, for points, its translation) to the float triple at p.
void transform(const TMatrix& m, float* p, bool point) {
    const auto& g = m.grid;
    // The triple is copied out first because p is overwritten row by row.
    const float x = p[0];
    const float y = p[1];
    const float z = p[2];
    for (int r = 0; r < 3; ++r) {
        p[r] = g[0][r] * x + g[1][r] * y + g[2][r] * z + (point ? g[3][r] : 0.0f);
    }
}

// Normals always get only the 3 × 3 part and are not renormalised; positions get the translation
// only when translate is true.
void transformSurface(TSurface& surf, const TMatrix& m, bool translate) {
    for (int v = 0; v < surf.no_verts; ++v) {
        transform(m, &surf.vert_coords[static_cast<size_t>(v) * 3], translate);
        transform(m, &surf.vert_norm[static_cast<size_t>(v) * 3], false);
    }
}

}  // namespace

int TMesh::AddMesh(TMesh* target) {
    // Index walk: the target may share this list and grow it.
    const size_t count = surf_list->size();
    for (size_t i = 0; i < count; ++i) {
        TSurface& source = *(*surf_list)[i];
        // Surfaces with neither vertices nor triangles are skipped. The offset is into's vertex
        // count before appending, so if into holds 24 vertices, source index 0 becomes 24.
        if (source.no_verts == 0 && source.no_tris == 0) {
            continue;
        }
        // Lookup is by brush, so two source surfaces with equal brushes merge into one target
        // surface. Setting reset_vbo to −1 marks every part of it changed.
        TSurface* into = target->FindSurface(source.brush);
        if (into == nullptr) {
            into = target->CreateSurface(nullptr);
            into->brush = source.brush;
        }
        appendGeometry(*into, source, into->no_verts);
        into->reset_vbo = -1;
    }
    target->GeometryChanged(true);
    return 0;
}

int TMesh::FlipMesh() {
    for (auto& surf : *surf_list) {
        for (int t = 0; t < surf->no_tris; ++t) {
            // Swapping the first and third index turns (a, b, c) into (c, b, a), which reverses
            // the winding. Positions are unchanged, hence GeometryChanged(false).
            std::swap(surf->tris[static_cast<size_t>(t) * 3], surf->tris[static_cast<size_t>(t) * 3 + 2]);
        }
        for (int i = 0; i < surf->no_verts * 3; ++i) {
            surf->vert_norm[static_cast<size_t>(i)] = -surf->vert_norm[static_cast<size_t>(i)];
        }
        surf->reset_vbo |= TSurface::kNormals | TSurface::kTriangles;
    }
    GeometryChanged(false);
    return 0;
}

int TMesh::PaintMesh(const TBrush& source) {
    for (auto& surf : *surf_list) {
        surf->brush.PaintFrom(source);
    }
    return 0;
}

int TMesh::FitMesh(float x, float y, float z, float width, float height, float depth, int uniform) {
    const float w = MeshWidth();
    const float h = MeshHeight();
    const float d = MeshDepth();
    // With uniform 1, the axis whose size-to-box ratio is largest fills its box, and the other two
    // shrink by the same ratio and are centred. For a 4 × 2 × 2 mesh in a 2 × 2 × 2 box, wr = 2
    // wins, height and depth become 1, and y and z each move by 0.5.
    if (uniform == 1) {
        const float wr = w / width;
        const float hr = h / height;
        const float dr = d / depth;
        if (wr >= hr && wr >= dr) {
            y += (height - h / wr) / 2.0f;
            z += (depth - d / wr) / 2.0f;
            height = h / wr;
            depth = d / wr;
        } else if (hr > dr) {
            x += (width - w / hr) / 2.0f;
            z += (depth - d / hr) / 2.0f;
            width = w / hr;
            depth = d / hr;
        } else {
            x += (width - w / dr) / 2.0f;
            y += (height - h / dr) / 2.0f;
            width = w / dr;
            height = h / dr;
        }
    }
    // Normals are multiplied by the inverse of each axis's position scale, which keeps them
    // perpendicular under a non-uniform fit; they are not renormalised.
    const float factor[3] = {w / width, h / height, d / depth};
    const float origin[3] = {x, y, z};
    const float size[3] = {width, height, depth};

    // The extremes are taken from the vertices directly, independent of the cached bounds or
    // reset_bounds.
    float lo[3] = {1410065408.0f, 1410065408.0f, 1410065408.0f};
    float hi[3] = {-1410065408.0f, -1410065408.0f, -1410065408.0f};
    for (auto& surf : *surf_list) {
        for (int v = 0; v < surf->no_verts; ++v) {
            const float c[3] = {surf->VertexX(v), surf->VertexY(v), surf->VertexZ(v)};
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], c[a]);
                hi[a] = std::max(hi[a], c[a]);
            }
        }
    }
    for (auto& surf : *surf_list) {
        for (int v = 0; v < surf->no_verts; ++v) {
            const float c[3] = {surf->VertexX(v), surf->VertexY(v), surf->VertexZ(v)};
            float fitted[3];
            for (int a = 0; a < 3; ++a) {
                const float range = hi[a] - lo[a];
                // An axis whose range is under 1e-4 (a flat mesh) maps every vertex to the box
                // origin on that axis rather than dividing by about zero.
                const float fraction = (range > -0.0001f && range < 0.0001f) ? 0.0f : (c[a] - lo[a]) / range;
                fitted[a] = origin[a] + size[a] * fraction;
            }
            surf->VertexCoords(v, fitted[0], fitted[1], fitted[2]);
            surf->VertexNormal(v, surf->VertexNX(v) * factor[0], surf->VertexNY(v) * factor[1],
                               surf->VertexNZ(v) * factor[2]);
        }
        surf->reset_vbo |= TSurface::kPositions | TSurface::kNormals;
    }
    GeometryChanged(true);
    return 0;
}

int TMesh::ScaleMesh(float x, float y, float z) {
    // Normals are left as they are, so only the position bit is set.
    for (auto& surf : *surf_list) {
        for (int v = 0; v < surf->no_verts; ++v) {
            float* p = &surf->vert_coords[static_cast<size_t>(v) * 3];
            p[0] *= x;
            p[1] *= y;
            p[2] *= z;
        }
        surf->reset_vbo |= TSurface::kPositions;
    }
    GeometryChanged(true);
    return 0;
}

int TMesh::RotateMesh(float pitch, float yaw, float roll) {
    TMatrix m;
    m.LoadIdentity();
    // Pitch is negated because the internal space stores pitch negated. The turn is about the
    // mesh's local origin, since translate is false.
    m.Rotate(-pitch, yaw, roll);
    for (auto& surf : *surf_list) {
        transformSurface(*surf, m, false);
        surf->reset_vbo |= TSurface::kPositions | TSurface::kNormals;
    }
    GeometryChanged(true);
    return 0;
}

int TMesh::PositionMesh(float x, float y, float z) {
    for (auto& surf : *surf_list) {
        for (int v = 0; v < surf->no_verts; ++v) {
            float* p = &surf->vert_coords[static_cast<size_t>(v) * 3];
            p[0] += x;
            p[1] += y;
            // z is subtracted to match the negated Z of the internal space, as RotateMesh negates
            // pitch.
            p[2] -= z;
        }
        surf->reset_vbo |= TSurface::kPositions;
    }
    GeometryChanged(true);
    return 0;
}

int TMesh::UpdateNormals() {
    // Empty surfaces skip SmoothNormals but are still flagged. Positions do not move, so neither
    // the collision tree nor the bounds are flagged.
    for (auto& surf : *surf_list) {
        if (surf->no_verts > 0) {
            SmoothNormals(surf->no_tris, surf->no_verts, surf->tris.data(), surf->vert_coords.data(),
                          surf->vert_norm.data());
        }
        surf->reset_vbo |= TSurface::kNormals;
    }
    return 0;
}

int TMesh::TransformMesh(const TMatrix& matrix) {
    // The moved vertices and normals are flagged so that buffers and bounds follow them.
    for (auto& surf : *surf_list) {
        transformSurface(*surf, matrix, true);
        surf->reset_vbo |= TSurface::kPositions | TSurface::kNormals;
    }
    GeometryChanged(true);
    return 0;
}

TMesh* TMesh::CollapseAnimMesh(TMesh* target) {
    // A target made here comes from the plain constructor, with no AddToWorld, so it is outside
    // the world's lists.
    if (target == nullptr) {
        target = new TMesh();
    }
    // This mesh's own vertices are rewritten by mat before they are appended, so the source meshes
    // keep their transformed positions afterwards.
    TransformMesh(mat);
    AddMesh(target);
    return CollapseChildren(this, target);
}

TMesh* TMesh::CollapseChildren(TEntity* ent, TMesh* target) {
    // Every descendant is visited depth first. Non-mesh entities contribute nothing themselves,
    // but their mesh descendants are still collected, each transformed by its own mat.
    for (TEntity* child : ent->child_list) {
        if (auto* mesh = dynamic_cast<TMesh*>(child)) {
            mesh->TransformMesh(mesh->mat);
            mesh->AddMesh(target);
        }
        CollapseChildren(child, target);
    }
    return target;
}
