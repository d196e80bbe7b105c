#pragma once
// TSurface: one drawable piece of a mesh. Growable vertex arrays (positions, two texture
// coordinate sets, normals, colours, and for animated buffers up to four bone numbers and
// weights per vertex), a triangle list of unsigned 16-bit vertex numbers, the surface's own
// brush, and the buffer objects that mirror the arrays for large surfaces with bits saying
// which parts changed since the last upload.
//
// Positions and normals are taken and returned left-handed and stored with z negated; colours
// are taken and returned as 0..255 (alpha 0..1) and stored as 0..1. Colours and texture set 1
// take no memory until a vertex gets one of its own (most models have neither): while vert_col
// is empty every vertex is white, and while vert_tex_coords1 is empty every vertex's set 1 is
// (0, 0). Each triangle is stored in the reverse of the order given to AddTriangle, so front
// faces stay counter-clockwise once z is negated. Vertex and triangle numbers count from 0;
// keeping them in range is the caller's part.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine3d/brush.h"

class TSurface {
public:
    // Change bits of reset_vbo; −1 means every part.
    static constexpr int kPositions = 1;
    static constexpr int kTexCoords = 2;  // both sets
    static constexpr int kNormals = 4;
    static constexpr int kColours = 8;
    static constexpr int kTriangles = 16;
    static constexpr int kAllParts = 31;

    int no_verts = 0;
    int no_tris = 0;
    std::vector<std::uint16_t> tris;       // 3 per triangle, reversed
    std::vector<float> vert_coords;        // x, y, stored z
    std::vector<float> vert_tex_coords0;   // u, v
    std::vector<float> vert_tex_coords1;   // u, v; empty while every vertex has (0, 0)
    std::vector<float> vert_norm;          // nx, ny, stored nz
    std::vector<float> vert_col;           // red, green, blue, alpha, 0..1; empty while all white
    // Animated buffers: 1-based positions in the mesh's bones (0 none), strongest first, and
    // their weights.
    std::vector<int> vert_bone1_no, vert_bone2_no, vert_bone3_no, vert_bone4_no;
    std::vector<float> vert_weight1, vert_weight2, vert_weight3, vert_weight4;
    TBrush brush;
    // Buffer object names: 0 positions, 1 texture set 0, 2 texture set 1, 3 normals,
    // 4 colours, 5 triangles; entry 0 is nonzero exactly while the surface holds buffers.
    std::array<unsigned, 7> vbo_id{};
    int vert_array_size = 1;  // vertex capacity of the vertex arrays
    int tri_array_size = 1;   // triangle capacity of tris
    int vmin = 1000000;       // smallest and largest vertex number a loaded triangle list used
    int vmax = 0;
    int reset_vbo = -1;       // change bits since the last upload
    int alpha_enable = 0;     // 1 = drawn blended (set by the mesh's Alpha)

    TSurface() = default;
    TSurface(const TSurface&) = delete;
    TSurface& operator=(const TSurface&) = delete;
    // Deletes the buffer objects.
    ~TSurface();

    // Sort order that puts opaque surfaces before blended ones: 1 when other's alpha_enable
    // is smaller, −1 when larger, 0 otherwise (and for none).
    int Compare(const TSurface* other) const;
    // An independent copy without buffer objects (reset_vbo −1, alpha_enable 0).
    std::unique_ptr<TSurface> Copy() const;
    int PaintSurface(const TBrush& source);
    // Empties the vertices (not the bone data) and/or the triangles; every part is then
    // uploaded again.
    int ClearSurface(int clear_verts = 1, int clear_tris = 1);

    // Appends a vertex (colour white, normal and texture set 1 zero); w is not kept. Returns
    // the new vertex number.
    int AddVertex(float x, float y, float z, float u = 0, float v = 0, float w = 0);
    // Appends a triangle (the low 16 bits of each number); returns no_tris.
    int AddTriangle(int v0, int v1, int v2);
    int CountVertices() const { return no_verts; }
    int CountTriangles() const { return no_tris; }

    // Out-of-range vertex numbers are the caller's fault; the setters below ignore them and
    // the getters give 0 rather than touching memory outside the arrays.
    bool HasVertex(int vid) const { return vid >= 0 && vid < no_verts; }
    int VertexCoords(int vid, float x, float y, float z);
    int VertexColor(int vid, float red, float green, float blue, float alpha = 1);
    int VertexNormal(int vid, float nx, float ny, float nz);
    // Sets texture set 0 or 1 (w is not kept; other sets store nothing).
    int VertexTexCoords(int vid, float u, float v, float w = 0, int coord_set = 0);
    float VertexX(int vid) const;
    float VertexY(int vid) const;
    float VertexZ(int vid) const;
    float VertexRed(int vid) const;
    float VertexGreen(int vid) const;
    float VertexBlue(int vid) const;
    float VertexAlpha(int vid) const;
    float VertexNX(int vid) const;
    float VertexNY(int vid) const;
    float VertexNZ(int vid) const;
    float VertexU(int vid, int coord_set = 0) const;
    float VertexV(int vid, int coord_set = 0) const;
    float VertexW(int vid, int coord_set = 0) const;
    // The vertex given as corner 0, 1 or 2 to AddTriangle.
    int TriangleVertex(int tri, int corner) const;
    // Normals are recomputed by the mesh; nothing to do here.
    int UpdateNormals() { return 0; }
    // The components of the triangle's face normal (p1 − p0) × (p2 − p1), not normalised.
    float TriangleNX(int tri) const;
    float TriangleNY(int tri) const;
    float TriangleNZ(int tri) const;

    // Makes the buffer objects when there are none and uploads the changed parts. A vertex or
    // triangle count that differs from the last upload's uploads every part, so no buffer is
    // ever shorter than what the draw reads.
    int UpdateVBO();
    // Deletes the buffer objects (and clears the names).
    int FreeVBO();
    // True when the buffers are missing or behind the arrays.
    bool BuffersStale() const;

    // Rebuilds the triangle list without triangle tri; returns 0.
    static int RemoveTri(TSurface* surf, int tri);
    // Drops the vertices no triangle uses and renumbers the triangles; vertex alpha becomes 1
    // and bone data is not renumbered. Returns 0.
    static int RemoveVerts(TSurface* surf);

    // Makes room for count vertices (the capacity doubles until it exceeds count) or count
    // triangles, keeping the contents and zeroing new room.
    void GrowVertices(int count);
    void GrowTriangles(int count);
    // Give vert_col or vert_tex_coords1 its values while it is empty and the surface has vertex
    // arrays: white or (0, 0) for every vertex, the room zeroed as growing leaves it.
    void MakeVertexColours();
    void MakeTexCoords1();

private:
    float StoredColour(int vid, int component) const;
    float StoredTexCoord(int vid, int coord_set, int component) const;

    int uploaded_verts_ = 0;  // counts at the last upload
    int uploaded_tris_ = 0;
};
