// TMesh: the cube, sphere, cylinder and cone, with exact vertex order, texture coordinates
// and triangle order.
#include <vector>

#include "engine3d/degrees.h"
#include "engine3d/mesh.h"

using engine3d::cosDeg;
using engine3d::sinDeg;

namespace {

float cosd(float a) { return static_cast<float>(cosDeg(a)); }
float sind(float a) { return static_cast<float>(sinDeg(a)); }

// A vertex with both texture sets at (u, v).
int addVertex2(TSurface* s, float x, float y, float z, float u, float v) {
    // The second texture set (index 1) gets the same u, v as the first, so both sets map
    // identically.
    const int vid = s->AddVertex(x, y, z, u, v);
    s->VertexTexCoords(vid, u, v, 0.0f, 1);
    return vid;
}

struct CubeVertex {
    float x, y, z, nx, ny, nz, u, v;
};

// There are 24 vertices, four per cube face, so each face carries its own normal and texture
// corners instead of sharing the eight cube corners.
constexpr CubeVertex kCubeVertices[24] = {
    {-1, -1, -1, 0, 0, -1, 0, 1}, {-1, 1, -1, 0, 0, -1, 0, 0}, {1, 1, -1, 0, 0, -1, 1, 0},
    {1, -1, -1, 0, 0, -1, 1, 1},  {-1, -1, 1, 0, 0, 1, 1, 1},  {-1, 1, 1, 0, 0, 1, 1, 0},
    {1, 1, 1, 0, 0, 1, 0, 0},     {1, -1, 1, 0, 0, 1, 0, 1},   {-1, -1, 1, 0, -1, 0, 0, 1},
    {-1, 1, 1, 0, 1, 0, 0, 0},    {1, 1, 1, 0, 1, 0, 1, 0},    {1, -1, 1, 0, -1, 0, 1, 1},
    {-1, -1, -1, 0, -1, 0, 0, 0}, {-1, 1, -1, 0, 1, 0, 0, 1},  {1, 1, -1, 0, 1, 0, 1, 1},
    {1, -1, -1, 0, -1, 0, 1, 0},  {-1, -1, 1, -1, 0, 0, 0, 1}, {-1, 1, 1, -1, 0, 0, 0, 0},
    {1, 1, 1, 1, 0, 0, 1, 0},     {1, -1, 1, 1, 0, 0, 1, 1},   {-1, -1, -1, -1, 0, 0, 1, 1},
    {-1, 1, -1, -1, 0, 0, 1, 0},  {1, 1, -1, 1, 0, 0, 0, 0},   {1, -1, -1, 1, 0, 0, 0, 1},
};

// Two triangles per face index kCubeVertices by position, so reordering the vertex table changes
// which corners these name.
constexpr int kCubeTriangles[12][3] = {{0, 1, 2},    {0, 2, 3},    {6, 5, 4},    {7, 6, 4},
                                       {14, 13, 9},  {10, 14, 9},  {8, 12, 15},  {8, 15, 11},
                                       {22, 18, 19}, {23, 22, 19}, {16, 17, 21}, {16, 21, 20}};

// The point at longitude a and polar angle p of the unit sphere.
struct Point {
    float x, y, z;
};
// At a = 90 the point lies in the y–z plane: p = 0 gives the top pole (0, 1, 0) and p = 90 gives
// (0, 0, 1).
Point ringPoint(float a, float p) { return {-cosd(a) * sind(p), cosd(p), sind(a) * sind(p)}; }

// The most sphere segments whose 8s² − 4s vertices 16-bit indices can address.
constexpr int kMaxSphereSegments = 90;

}  // namespace

TMesh* TMesh::CreateCube(TEntity* parent) {
    TMesh* mesh = CreateMesh(parent);
    TSurface* s = mesh->CreateSurface();
    for (const CubeVertex& c : kCubeVertices) {
        const int vid = addVertex2(s, c.x, c.y, c.z, c.u, c.v);
        s->VertexNormal(vid, c.nx, c.ny, c.nz);
    }
    for (const auto& t : kCubeTriangles) {
        s->AddTriangle(t[0], t[1], t[2]);
    }
    return mesh;
}

TMesh* TMesh::CreateSphere(int segments, TEntity* parent) {
    // Counts outside 2..100 give no mesh at all, while LoadAnimMesh falls back to a cube.
    if (segments < 2 || segments > 100) {
        return nullptr;
    }
    // Counts 91..100 are accepted but built as 90, which needs 8·90² − 4·90 = 64440 vertices; 91
    // would need 65884.
    const int s = segments > kMaxSphereSegments ? kMaxSphereSegments : segments;
    TMesh* mesh = CreateMesh(parent);
    TSurface* surf = mesh->CreateSurface();
    // div is both the longitude step (2s columns round the circle) and the polar step (s rows from
    // pole to pole, since 360/(2s) = 180/s); for s = 8 that is 22.5°.
    const float div = 360.0f / static_cast<float>(2 * s);
    const float udiv = 1.0f / static_cast<float>(2 * s);
    const float vdiv = 1.0f / static_cast<float>(s);
    // u runs from 1 down to 0 across the 2s columns, and a starts at 90°, so the first column
    // begins at +z.
    float u = 1.0f;
    float a = 90.0f;

    if (s == 2) {
        // A double cone: both poles joined to the equator.
        for (int i = 0; i < 2 * s; ++i) {
            // Each column gets its own pole vertex at the column's centre u, so each pole triangle
            // keeps its own slice of the texture.
            const int n = surf->AddVertex(0, 1, 0, u - udiv / 2.0f, 0);
            const int so = surf->AddVertex(0, -1, 0, u - udiv / 2.0f, 1);
            const int v0 = surf->AddVertex(-cosd(a), 0, sind(a), u, 0.5f);
            a += div;
            // Only this branch wraps a back into 0..360; the other paths let it grow past 360.
            if (a >= 360.0f) {
                a -= 360.0f;
            }
            u -= udiv;
            const int v1 = surf->AddVertex(-cosd(a), 0, sind(a), u, 0.5f);
            surf->AddTriangle(n, v0, v1);
            surf->AddTriangle(v1, v0, so);
        }
        mesh->UpdateNormals();
        return mesh;
    }

    // The caps: one triangle per segment at each pole.
    for (int i = 0; i < 2 * s; ++i) {
        // The poles join the first ring at polar angle div; the bottom vertex mirrors y and takes
        // v = 1 − vdiv. Cap vertices set only the first texture set, while band vertices set both.
        const int n = surf->AddVertex(0, 1, 0, u - udiv / 2.0f, 0);
        const int so = surf->AddVertex(0, -1, 0, u - udiv / 2.0f, 1);
        Point p = ringPoint(a, div);
        const int v0t = surf->AddVertex(p.x, p.y, p.z, u, vdiv);
        const int v0b = surf->AddVertex(p.x, -p.y, p.z, u, 1.0f - vdiv);
        a += div;
        u -= udiv;
        p = ringPoint(a, div);
        const int v1t = surf->AddVertex(p.x, p.y, p.z, u, vdiv);
        const int v1b = surf->AddVertex(p.x, -p.y, p.z, u, 1.0f - vdiv);
        surf->AddTriangle(n, v0t, v1t);
        surf->AddTriangle(v1b, v0b, so);
    }

    // The bands between the caps.
    u = 1.0f;
    // These are reset so the bands start at the caps' longitude and u and meet their edges.
    a = 90.0f;
    for (int i = 0; i < 2 * s; ++i) {
        float m = 1.0f;
        float tv = vdiv;
        // s − 2 bands fill the rows between the caps: band j spans polar angles j·div to (j+1)·div
        // and v from j·vdiv to (j+1)·vdiv. For s = 8 that gives six bands from 22.5° to 157.5°.
        for (int j = 1; j <= s - 2; ++j) {
            Point p = ringPoint(a, div * m);
            // Each quad gets four fresh vertices, none shared with its neighbours.
            const int t0 = addVertex2(surf, p.x, p.y, p.z, u, tv);
            p = ringPoint(a, div * (m + 1.0f));
            const int b0 = addVertex2(surf, p.x, p.y, p.z, u, tv + vdiv);
            p = ringPoint(a + div, div * m);
            const int t1 = addVertex2(surf, p.x, p.y, p.z, u - udiv, tv);
            p = ringPoint(a + div, div * (m + 1.0f));
            const int b1 = addVertex2(surf, p.x, p.y, p.z, u - udiv, tv + vdiv);
            surf->AddTriangle(t1, t0, b0);
            surf->AddTriangle(b1, t1, b0);
            tv += vdiv;
            m += 1.0f;
        }
        u -= udiv;
        a += div;
    }
    mesh->UpdateNormals();
    return mesh;
}

TMesh* TMesh::CreateCylinder(int segments, int solid, TEntity* parent) {
    // Fewer than three segments gives no mesh; 3 already makes a triangular prism.
    if (segments < 3 || segments > 100) {
        return nullptr;
    }
    const int s = segments;
    TMesh* mesh = CreateMesh(parent);
    TSurface* tube = mesh->CreateSurface();
    const float div = 360.0f / static_cast<float>(s);
    const float udiv = 1.0f / static_cast<float>(s);

    if (solid == 1) {
        // Both caps as fans around their first vertex, top and bottom vertices in pairs.
        TSurface* caps = mesh->CreateSurface();
        int t0 = 0;
        int b0 = 0;
        int prev_t = 0;
        int prev_b = 0;
        for (int k = 0; k < s; ++k) {
            const float a = 90.0f + static_cast<float>(k) * div;
            const float x = -cosd(a);
            const float z = sind(a);
            // This is a planar mapping: x and z in −1..1 become u and v in 0..1; the first vertex,
            // x = 0 and z = 1, gets (0.5, 1).
            const float cu = x / 2.0f + 0.5f;
            const float cv = z / 2.0f + 0.5f;
            const int t = addVertex2(caps, x, 1, z, cu, cv);
            const int b = addVertex2(caps, x, -1, z, cu, cv);
            if (k == 0) {
                t0 = t;
                b0 = b;
            } else if (k >= 2) {
                caps->AddTriangle(t0, prev_t, t);
                caps->AddTriangle(b, prev_b, b0);
            }
            prev_t = t;
            prev_b = b;
        }
    }

    // The tube: rings of s + 1 vertices, the last repeating the first position.
    std::vector<int> top;
    std::vector<int> bottom;
    float a = 90.0f;
    float u = 1.0f;
    // k runs to s inclusive, giving s + 1 vertices whose u goes from 1 to 0, so the seam has u = 1
    // on one side and u = 0 on the other.
    for (int k = 0; k <= s; ++k) {
        top.push_back(addVertex2(tube, -cosd(a), 1, sind(a), u, 0));
        a += div;
        u -= udiv;
    }
    a = 90.0f;
    u = 1.0f;
    for (int k = 0; k <= s; ++k) {
        bottom.push_back(addVertex2(tube, -cosd(a), -1, sind(a), u, 1));
        a += div;
        u -= udiv;
    }
    // Segment k joins columns k − 1 and k of both rings with two triangles, so s = 4 gives eight.
    for (size_t k = 1; k <= static_cast<size_t>(s); ++k) {
        tube->AddTriangle(top[k], top[k - 1], bottom[k - 1]);
        tube->AddTriangle(bottom[k], top[k], bottom[k - 1]);
    }
    mesh->UpdateNormals();
    return mesh;
}

TMesh* TMesh::CreateCone(int segments, int solid, TEntity* parent) {
    if (segments < 3 || segments > 100) {
        return nullptr;
    }
    const int s = segments;
    TMesh* mesh = CreateMesh(parent);
    TSurface* side = mesh->CreateSurface();
    // With any solid value other than 1 there is no base surface, and addRim returns at once.
    TSurface* base = solid == 1 ? mesh->CreateSurface() : nullptr;
    const float div = 360.0f / static_cast<float>(s);
    const float udiv = 1.0f / static_cast<float>(s);
    float u = 1.0f;
    float a = 90.0f;

    int base_first = 0;
    int base_prev = 0;
    int base_count = 0;
    // The base's rim follows the side's angles; from the third vertex on each closes a fan
    // triangle (the last has zero area, its vertex repeating the first position).
    auto addRim = [&](float angle) {
        if (base == nullptr) {
            return;
        }
        const float x = -cosd(angle);
        const float z = sind(angle);
        // Base vertices use the same planar mapping as the cylinder caps but set only the first
        // texture set.
        const int vid = base->AddVertex(x, -1, z, x / 2.0f + 0.5f, z / 2.0f + 0.5f);
        if (base_count == 0) {
            base_first = vid;
        } else if (base_count >= 2) {
            base->AddTriangle(vid, base_prev, base_first);
        }
        base_prev = vid;
        ++base_count;
    };

    // Each segment has its own apex; neighbouring segments share their rim vertex.
    int apex = addVertex2(side, 0, 1, 0, u - udiv / 2.0f, 0);
    int rim = addVertex2(side, -cosd(a), -1, sind(a), u, 1);
    addRim(a);
    a += div;
    int next = addVertex2(side, -cosd(a), -1, sind(a), u - udiv, 1);
    addRim(a);
    // The first segment is emitted before the loop because it alone creates its starting rim
    // vertex; the loop adds the other s − 1.
    side->AddTriangle(next, apex, rim);
    for (int k = 1; k < s; ++k) {
        rim = next;
        u -= udiv;
        // The apex sits at the segment's centre u, u − udiv/2, with v = 0.
        apex = addVertex2(side, 0, 1, 0, u - udiv / 2.0f, 0);
        a += div;
        next = addVertex2(side, -cosd(a), -1, sind(a), u - udiv, 1);
        addRim(a);
        side->AddTriangle(next, apex, rim);
    }
    mesh->UpdateNormals();
    return mesh;
}
