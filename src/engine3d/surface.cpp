// TSurface: vertices, triangles and their accessors.
#include "engine3d/surface.h"

#include <algorithm>

namespace {

// Floats per vertex in each array; at() multiplies by these.
constexpr int kCoordFloats = 3;
constexpr int kTexFloats = 2;
constexpr int kNormFloats = 3;
constexpr int kColFloats = 4;

// The smallest capacity, doubling from current, that exceeds count.
int grownCapacity(int current, int count) {
    // Starting at 1 when current is 0 or less keeps the doubling growing: current 4 with count 4
    // gives 8, with count 9 gives 16.
    int capacity = current < 1 ? 1 : current;
    while (capacity <= count) {
        capacity *= 2;
    }
    return capacity;
}

// size_t multiply, so large counts do not overflow int.
size_t at(int index, int floats) { return static_cast<size_t>(index) * static_cast<size_t>(floats); }

}  // namespace

void TSurface::GrowVertices(int count) {
    // Capacity is kept strictly above count; a count equal to capacity grows.
    if (count < vert_array_size) {
        return;
    }
    vert_array_size = grownCapacity(vert_array_size, count);
    vert_coords.resize(at(vert_array_size, kCoordFloats), 0.0f);
    vert_tex_coords0.resize(at(vert_array_size, kTexFloats), 0.0f);
    vert_norm.resize(at(vert_array_size, kNormFloats), 0.0f);
    // The optional arrays grow only once created, so empty keeps its meaning of all defaults.
    if (!vert_tex_coords1.empty()) {
        vert_tex_coords1.resize(at(vert_array_size, kTexFloats), 0.0f);
    }
    if (!vert_col.empty()) {
        vert_col.resize(at(vert_array_size, kColFloats), 0.0f);
    }
}

void TSurface::MakeVertexColours() {
    if (vert_col.empty() && !vert_coords.empty()) {
        // Only existing vertices are made white; later vertices get white from AddVertex while the
        // array is not empty.
        vert_col.resize(at(vert_array_size, kColFloats), 0.0f);
        std::fill(vert_col.begin(), vert_col.begin() + static_cast<std::ptrdiff_t>(at(no_verts, kColFloats)), 1.0f);
    }
}

void TSurface::MakeTexCoords1() {
    // Zero is the default of set 1, so the zeroed room needs no fill.
    if (vert_tex_coords1.empty() && !vert_coords.empty()) {
        vert_tex_coords1.resize(at(vert_array_size, kTexFloats), 0.0f);
    }
}

void TSurface::GrowTriangles(int count) {
    if (count < tri_array_size) {
        return;
    }
    tri_array_size = grownCapacity(tri_array_size, count);
    tris.resize(at(tri_array_size, 3), 0);
}

int TSurface::AddVertex(float x, float y, float z, float u, float v, float /*w*/) {
    // The count rises before growing, so vid = no_verts − 1 is always in room.
    ++no_verts;
    GrowVertices(no_verts);
    const int vid = no_verts - 1;
    float* p = &vert_coords[at(vid, kCoordFloats)];
    p[0] = x;
    p[1] = y;
    // Stored with z negated; VertexZ negates it back.
    p[2] = -z;
    float* t = &vert_tex_coords0[at(vid, kTexFloats)];
    t[0] = u;
    t[1] = v;
    // While vert_col is empty the vertex is white already.
    if (!vert_col.empty()) {
        float* c = &vert_col[at(vid, kColFloats)];
        c[0] = c[1] = c[2] = c[3] = 1.0f;
    }
    return vid;
}

int TSurface::AddTriangle(int v0, int v1, int v2) {
    ++no_tris;
    GrowTriangles(no_tris);
    std::uint16_t* t = &tris[at(no_tris - 1, 3)];
    // The cast keeps the low 16 bits: 70000 is stored as 4464.
    t[0] = static_cast<std::uint16_t>(v2);
    t[1] = static_cast<std::uint16_t>(v1);
    t[2] = static_cast<std::uint16_t>(v0);
    reset_vbo |= kPositions | kTexCoords | kTriangles;
    // The new triangle's number is one less than what is returned.
    return no_tris;
}

int TSurface::VertexCoords(int vid, float x, float y, float z) {
    if (HasVertex(vid)) {
        float* p = &vert_coords[at(vid, kCoordFloats)];
        p[0] = x;
        p[1] = y;
        p[2] = -z;
    }
    reset_vbo |= kPositions;
    return 0;
}

int TSurface::VertexColor(int vid, float red, float green, float blue, float alpha) {
    if (HasVertex(vid)) {
        // The first colour given anywhere makes every vertex white before this one is set.
        MakeVertexColours();
        float* c = &vert_col[at(vid, kColFloats)];
        // Example: 255 stores 1.0; alpha is taken as 0..1 and stored unscaled.
        c[0] = red / 255.0f;
        c[1] = green / 255.0f;
        c[2] = blue / 255.0f;
        c[3] = alpha;
    }
    reset_vbo |= kColours;
    return 0;
}

int TSurface::VertexNormal(int vid, float nx, float ny, float nz) {
    if (HasVertex(vid)) {
        float* n = &vert_norm[at(vid, kNormFloats)];
        n[0] = nx;
        n[1] = ny;
        n[2] = -nz;
    }
    reset_vbo |= kNormals;
    return 0;
}

int TSurface::VertexTexCoords(int vid, float u, float v, float /*w*/, int coord_set) {
    if (HasVertex(vid) && (coord_set == 0 || coord_set == 1)) {
        if (coord_set == 1) {
            // Set 1 takes memory on its first write; until then every vertex reads (0, 0).
            MakeTexCoords1();
        }
        float* t = &(coord_set == 0 ? vert_tex_coords0 : vert_tex_coords1)[at(vid, kTexFloats)];
        t[0] = u;
        t[1] = v;
    }
    reset_vbo |= kTexCoords;
    return 0;
}

float TSurface::VertexX(int vid) const { return HasVertex(vid) ? vert_coords[at(vid, kCoordFloats)] : 0.0f; }
float TSurface::VertexY(int vid) const { return HasVertex(vid) ? vert_coords[at(vid, kCoordFloats) + 1] : 0.0f; }
float TSurface::VertexZ(int vid) const {
    // Negating undoes the stored z, giving back the value passed in.
    return HasVertex(vid) ? -vert_coords[at(vid, kCoordFloats) + 2] : 0.0f;
}

// A vertex's colour component (0 red .. 3 alpha) as stored: white while no vertex has a colour.
float TSurface::StoredColour(int vid, int component) const {
    if (!HasVertex(vid)) {
        return 0.0f;
    }
    // An empty array stands for white: 1.0, which VertexRed turns into 255.
    return vert_col.empty() ? 1.0f : vert_col[at(vid, kColFloats) + static_cast<size_t>(component)];
}

float TSurface::VertexRed(int vid) const { return StoredColour(vid, 0) * 255.0f; }
float TSurface::VertexGreen(int vid) const { return StoredColour(vid, 1) * 255.0f; }
float TSurface::VertexBlue(int vid) const { return StoredColour(vid, 2) * 255.0f; }
float TSurface::VertexAlpha(int vid) const { return StoredColour(vid, 3); }

float TSurface::VertexNX(int vid) const { return HasVertex(vid) ? vert_norm[at(vid, kNormFloats)] : 0.0f; }
float TSurface::VertexNY(int vid) const { return HasVertex(vid) ? vert_norm[at(vid, kNormFloats) + 1] : 0.0f; }
float TSurface::VertexNZ(int vid) const { return HasVertex(vid) ? -vert_norm[at(vid, kNormFloats) + 2] : 0.0f; }

float TSurface::VertexU(int vid, int coord_set) const { return StoredTexCoord(vid, coord_set, 0); }

float TSurface::VertexV(int vid, int coord_set) const { return StoredTexCoord(vid, coord_set, 1); }

// Component 0 (u) or 1 (v) of set 0 or 1; (0, 0) for set 1 while no vertex has one.
float TSurface::StoredTexCoord(int vid, int coord_set, int component) const {
    if (!HasVertex(vid) || (coord_set != 0 && coord_set != 1)) {
        return 0.0f;
    }
    const std::vector<float>& coords = coord_set == 0 ? vert_tex_coords0 : vert_tex_coords1;
    // Set 1 still empty reads as 0.
    return coords.empty() ? 0.0f : coords[at(vid, kTexFloats) + static_cast<size_t>(component)];
}

float TSurface::VertexW(int /*vid*/, int /*coord_set*/) const { return 0.0f; }

int TSurface::TriangleVertex(int tri, int corner) const {
    if (tri < 0 || tri >= no_tris || corner < 0 || corner > 2) {
        return 0;
    }
    // Slot 2 − corner undoes the reversal: corner 0 is stored in slot 2.
    return tris[at(tri, 3) + static_cast<size_t>(2 - corner)];
}

namespace {

struct Corners {
    float x0, y0, z0, x1, y1, z1, x2, y2, z2;
};

// Corners in the order given to AddTriangle and in caller coordinates; a triangle out of range
// gives vertex 0 thrice, so a zero normal.
Corners corners(const TSurface& s, int tri) {
    const int a = s.TriangleVertex(tri, 0);
    const int b = s.TriangleVertex(tri, 1);
    const int c = s.TriangleVertex(tri, 2);
    return {s.VertexX(a), s.VertexY(a), s.VertexZ(a), s.VertexX(b), s.VertexY(b),
            s.VertexZ(b), s.VertexX(c), s.VertexY(c), s.VertexZ(c)};
}

}  // namespace

float TSurface::TriangleNX(int tri) const {
    const Corners p = corners(*this, tri);
    // Example: corners (0,0,0), (1,0,0), (1,1,0) make p1 − p0 = (1,0,0) and p2 − p1 = (0,1,0), so
    // NX 0, NY 0, NZ 1.
    return (p.y1 - p.y0) * (p.z2 - p.z1) - (p.z1 - p.z0) * (p.y2 - p.y1);
}

float TSurface::TriangleNY(int tri) const {
    const Corners p = corners(*this, tri);
    return (p.z1 - p.z0) * (p.x2 - p.x1) - (p.x1 - p.x0) * (p.z2 - p.z1);
}

float TSurface::TriangleNZ(int tri) const {
    const Corners p = corners(*this, tri);
    return (p.x1 - p.x0) * (p.y2 - p.y1) - (p.y1 - p.y0) * (p.x2 - p.x1);
}
