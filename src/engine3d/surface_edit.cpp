// TSurface: copying, painting, clearing and rebuilding the triangle and vertex lists.
#include <array>

#include "engine3d/surface.h"

// Orders surfaces by alpha_enable alone: returns 1 when this surface's value is higher than
// other's, -1 when lower, and 0 when they are equal or other is null; for example, this 1 against
// other 0 gives 1.
int TSurface::Compare(const TSurface* other) const {
    if (other == nullptr) {
        return 0;
    }
    if (other->alpha_enable < alpha_enable) {
        return 1;
    }
    return other->alpha_enable > alpha_enable ? -1 : 0;
}

// Copies the geometry, bone indices and weights, brush, array sizes and bounds; the buffer ids and
// upload bookkeeping are not assigned here.
std::unique_ptr<TSurface> TSurface::Copy() const {
    auto copy = std::make_unique<TSurface>();
    copy->no_verts = no_verts;
    copy->no_tris = no_tris;
    copy->tris = tris;
    copy->vert_coords = vert_coords;
    copy->vert_tex_coords0 = vert_tex_coords0;
    copy->vert_tex_coords1 = vert_tex_coords1;
    copy->vert_norm = vert_norm;
    copy->vert_col = vert_col;
    copy->vert_bone1_no = vert_bone1_no;
    copy->vert_bone2_no = vert_bone2_no;
    copy->vert_bone3_no = vert_bone3_no;
    copy->vert_bone4_no = vert_bone4_no;
    copy->vert_weight1 = vert_weight1;
    copy->vert_weight2 = vert_weight2;
    copy->vert_weight3 = vert_weight3;
    copy->vert_weight4 = vert_weight4;
    copy->brush = brush;
    copy->vert_array_size = vert_array_size;
    copy->tri_array_size = tri_array_size;
    copy->vmin = vmin;
    copy->vmax = vmax;
    return copy;
}

int TSurface::PaintSurface(const TBrush& source) {
    brush.PaintFrom(source);
    return 0;
}

// Each flag clears its own part and resets that array size to 1; reset_vbo becomes -1 even when
// neither flag is set, so the next UpdateVBO uploads every part.
int TSurface::ClearSurface(int clear_verts, int clear_tris) {
    if (clear_verts != 0) {
        no_verts = 0;
        vert_coords.clear();
        vert_tex_coords0.clear();
        vert_tex_coords1.clear();
        vert_norm.clear();
        vert_col.clear();
        vert_array_size = 1;
    }
    if (clear_tris != 0) {
        no_tris = 0;
        tris.clear();
        tri_array_size = 1;
    }
    reset_vbo = -1;
    return 0;
}

// Rebuilds the triangle list without triangle tri and keeps the rest in order, so later triangles
// move down one place: removing 1 of 0..3 makes old 2 and 3 into 1 and 2. A tri outside the range
// removes nothing, but the list is still rebuilt.
int TSurface::RemoveTri(TSurface* surf, int tri) {
    std::vector<std::array<int, 3>> kept;
    kept.reserve(static_cast<size_t>(surf->no_tris));
    for (int t = 0; t < surf->no_tris; ++t) {
        if (t != tri) {
            kept.push_back({surf->TriangleVertex(t, 0), surf->TriangleVertex(t, 1), surf->TriangleVertex(t, 2)});
        }
    }
    surf->ClearSurface(0, 1);
    for (const auto& v : kept) {
        surf->AddTriangle(v[0], v[1], v[2]);
    }
    return 0;
}

// Drops every vertex that no kept triangle uses and renumbers the rest in their old order; colours
// come back with alpha 1.
int TSurface::RemoveVerts(TSurface* surf) {
    struct Vertex {
        float x, y, z, nx, ny, nz, r, g, b, u0, v0, u1, v1;
    };
    const int old_count = surf->no_verts;
    // Holds -1 for unused, then 0 for used, then each used vertex's new index: with five vertices
    // and one triangle 1, 3, 4 it ends as -1, 0, -1, 1, 2.
    std::vector<int> new_number(static_cast<size_t>(old_count), -1);
    std::vector<std::array<int, 3>> triangles;
    triangles.reserve(static_cast<size_t>(surf->no_tris));
    for (int t = 0; t < surf->no_tris; ++t) {
        const std::array<int, 3> v{surf->TriangleVertex(t, 0), surf->TriangleVertex(t, 1),
                                   surf->TriangleVertex(t, 2)};
        // A triangle naming a vertex the surface does not have cannot be renumbered.
        if (!surf->HasVertex(v[0]) || !surf->HasVertex(v[1]) || !surf->HasVertex(v[2])) {
            // The triangle is dropped, and its vertices stay unmarked unless another triangle uses
            // them.
            continue;
        }
        for (int vid : v) {
            new_number[static_cast<size_t>(vid)] = 0;
        }
        triangles.push_back(v);
    }
    std::vector<Vertex> used;
    for (int vid = 0; vid < old_count; ++vid) {
        if (new_number[static_cast<size_t>(vid)] < 0) {
            continue;
        }
        new_number[static_cast<size_t>(vid)] = static_cast<int>(used.size());
        used.push_back({surf->VertexX(vid), surf->VertexY(vid), surf->VertexZ(vid), surf->VertexNX(vid),
                        surf->VertexNY(vid), surf->VertexNZ(vid), surf->VertexRed(vid), surf->VertexGreen(vid),
                        surf->VertexBlue(vid), surf->VertexU(vid, 0), surf->VertexV(vid, 0), surf->VertexU(vid, 1),
                        surf->VertexV(vid, 1)});
    }
    // The vertices are copied out first because this clear empties the arrays they are read from.
    surf->ClearSurface(1, 1);
    for (const Vertex& v : used) {
        const int vid = surf->AddVertex(v.x, v.y, v.z);
        surf->VertexNormal(vid, v.nx, v.ny, v.nz);
        surf->VertexColor(vid, v.r, v.g, v.b, 1.0f);
        surf->VertexTexCoords(vid, v.u0, v.v0, 0.0f, 0);
        surf->VertexTexCoords(vid, v.u1, v.v1, 0.0f, 1);
    }
    // Triangles go back in their old order with each corner mapped through new_number; every
    // corner was marked, so no index is -1.
    for (const auto& v : triangles) {
        surf->AddTriangle(new_number[static_cast<size_t>(v[0])], new_number[static_cast<size_t>(v[1])],
                          new_number[static_cast<size_t>(v[2])]);
    }
    return 0;
}
