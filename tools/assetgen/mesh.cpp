/*
 * Builds triangle meshes for the models. MeshBuilder collects b3d vertices and index triangles,
 * and turns each triangle so it faces the way its vertex normals point, so the primitives only
 * need correct normals and not a careful winding. Xf affine transforms place meshes through append
 * and transform, which map points by the matrix and normals through the cofactor matrix. The
 * primitive generators lay out grids of vertices and join them with quads, while the 2D outline
 * helpers feed extrude, where counterClockwise fixes orientation before ear clipping and
 * offsetOutline makes the bevelled front.
 */
#include "mesh.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr float kMeshPi = 3.14159265358979f;
float rad(float deg) { return deg * kMeshPi / 180; }
}  // namespace

// Vectors shorter than 1e-12 become (0,0,-1), pointing at the camera, instead of being divided by
// almost zero, so a zero normal never turns into NaNs in a stored vertex.
V3 normalised(V3 v) {
    float l = std::sqrt(dot(v, v));
    return l > 1e-12f ? v * (1 / l) : V3{0, 0, -1};
}

// Row-major: each output component is one row of m dotted with p, plus that component of t.
V3 Xf::point(V3 p) const {
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z + t.x, m[3] * p.x + m[4] * p.y + m[5] * p.z + t.y,
            m[6] * p.x + m[7] * p.y + m[8] * p.z + t.z};
}

V3 Xf::normal(V3 n) const {
    // Inverse transpose through the cofactor matrix (the determinant's sign is kept so that
    // mirrored transforms still give outward normals).
    std::array<float, 9> c = {m[4] * m[8] - m[5] * m[7], m[5] * m[6] - m[3] * m[8], m[3] * m[7] - m[4] * m[6],
                              m[2] * m[7] - m[1] * m[8], m[0] * m[8] - m[2] * m[6], m[1] * m[6] - m[0] * m[7],
                              m[1] * m[5] - m[2] * m[4], m[2] * m[3] - m[0] * m[5], m[0] * m[4] - m[1] * m[3]};
    // The first row dotted with its own cofactors; only the sign is used below, because normalised
    // removes the scale.
    float det = m[0] * c[0] + m[1] * c[1] + m[2] * c[2];
    V3 r = {c[0] * n.x + c[3] * n.y + c[6] * n.z, c[1] * n.x + c[4] * n.y + c[7] * n.z, c[2] * n.x + c[5] * n.y + c[8] * n.z};
    if (det < 0) r = r * -1;
    return normalised(r);
}

// The result's matrix is next.m times this m, and its translation is this t carried through next,
// so r.point(p) equals n.point(point(p)).
Xf Xf::then(const Xf& n) const {
    Xf r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r.m[i * 3 + j] = n.m[i * 3] * m[j] + n.m[i * 3 + 1] * m[3 + j] + n.m[i * 3 + 2] * m[6 + j];
        }
    }
    r.t = n.point(t);
    return r;
}

Xf translate(float x, float y, float z) {
    Xf r;
    r.t = {x, y, z};
    return r;
}
Xf scale(float x, float y, float z) {
    Xf r;
    r.m = {x, 0, 0, 0, y, 0, 0, 0, z};
    return r;
}
// Angles are in degrees and turn right-handedly about the axis: rotZ(90) maps (1,0,0) to (0,1,0),
// and rotY(90) maps (0,0,1) to (1,0,0).
Xf rotX(float deg) {
    float c = std::cos(rad(deg)), s = std::sin(rad(deg));
    Xf r;
    r.m = {1, 0, 0, 0, c, -s, 0, s, c};
    return r;
}
Xf rotY(float deg) {
    float c = std::cos(rad(deg)), s = std::sin(rad(deg));
    Xf r;
    r.m = {c, 0, s, 0, 1, 0, -s, 0, c};
    return r;
}
Xf rotZ(float deg) {
    float c = std::cos(rad(deg)), s = std::sin(rad(deg));
    Xf r;
    r.m = {c, -s, 0, s, c, 0, 0, 0, 1};
    return r;
}

// Stores the normal already normalised and returns the new vertex's position in verts_; vertices
// are never removed, so returned indices stay valid.
int MeshBuilder::vertex(V3 p, V3 n, float u, float v) {
    n = normalised(n);
    b3d::Vertex vx;
    vx.x = p.x;
    vx.y = p.y;
    vx.z = p.z;
    vx.nx = n.x;
    vx.ny = n.y;
    vx.nz = n.z;
    vx.u = u;
    vx.v = v;
    verts_.push_back(vx);
    return static_cast<int>(verts_.size()) - 1;
}

// Drops triangles whose squared face-cross length is below 1e-14, and swaps b and c when
// cross(b-a, c-a) points against the sum of the three vertex normals; for example a face cross of
// (0,0,-1) with normals of (0,0,1) gets swapped. Indices are not range-checked.
void MeshBuilder::triangle(int a, int b, int c) {
    auto P = [&](int i) { return V3{verts_[i].x, verts_[i].y, verts_[i].z}; };
    auto N = [&](int i) { return V3{verts_[i].nx, verts_[i].ny, verts_[i].nz}; };
    V3 face = cross(P(b) - P(a), P(c) - P(a));
    if (dot(face, face) < 1e-14f) return;  // degenerate
    if (dot(face, N(a) + N(b) + N(c)) < 0) std::swap(b, c);
    tris_.push_back({a, b, c});
}

void MeshBuilder::append(const MeshBuilder& o, const Xf& xf) {
    // The other builder's indices are shifted by this builder's vertex count so they land on the
    // copies added below.
    int base = static_cast<int>(verts_.size());
    for (const auto& v : o.verts_) {
        V3 p = xf.point({v.x, v.y, v.z});
        V3 n = xf.normal({v.nx, v.ny, v.nz});
        vertex(p, n, v.u, v.v);
    }
    // Triangles go back through triangle(), so their winding is worked out again after the
    // transform, and any that a flattening scale made degenerate are dropped.
    for (const auto& t : o.tris_) triangle(t[0] + base, t[1] + base, t[2] + base);
}

// Builds into a fresh builder so that append never reads from the vectors it is writing to.
void MeshBuilder::transform(const Xf& xf) {
    MeshBuilder copy;
    copy.append(*this, xf);
    *this = std::move(copy);
}

// Every triangle goes into a single triangle set.
b3d::Mesh MeshBuilder::toMesh() const {
    b3d::Mesh m;
    m.vertices = verts_;
    b3d::TriangleSet set;
    set.triangles = tris_;
    m.triangleSets.push_back(std::move(set));
    return m;
}

// With no vertices, lo stays at 1e9 and hi at -1e9, so lo is greater than hi.
void MeshBuilder::bounds(V3& lo, V3& hi) const {
    lo = {1e9f, 1e9f, 1e9f};
    hi = {-1e9f, -1e9f, -1e9f};
    for (const auto& v : verts_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
}

// Lays out (rings+1) x (segments+1) vertices; the seam column is doubled at 0 and 2π so u reaches
// 1. Each pole ring collapses to one point, so half of each pole quad is degenerate and is
// dropped: with 16 segments and 10 rings that gives 187 vertices and 320 − 32 = 288 triangles.
MeshBuilder sphere(float r, int segments, int rings) {
    MeshBuilder m;
    std::vector<int> idx;
    for (int j = 0; j <= rings; ++j) {
        float phi = kMeshPi * j / rings;  // from -z pole (towards camera) to +z
        for (int i = 0; i <= segments; ++i) {
            float th = 2 * kMeshPi * i / segments;
            V3 n = {std::sin(phi) * std::cos(th), std::sin(phi) * std::sin(th), -std::cos(phi)};
            idx.push_back(m.vertex(n * r, n, static_cast<float>(i) / segments, static_cast<float>(j) / rings));
        }
    }
    for (int j = 0; j < rings; ++j) {
        for (int i = 0; i < segments; ++i) {
            // Vertex (ring j, segment i) sits at idx[j * (segments + 1) + i].
            int a = idx[j * (segments + 1) + i], b = idx[j * (segments + 1) + i + 1];
            int c = idx[(j + 1) * (segments + 1) + i + 1], d = idx[(j + 1) * (segments + 1) + i];
            m.quad(a, b, c, d);
        }
    }
    return m;
}

// The tube circle's centre runs around the Z axis at radius R; n is the unit direction from that
// centre out to the surface, so the position is dir*R + n*r.
MeshBuilder torus(float R, float r, int segments, int sides) {
    MeshBuilder m;
    std::vector<int> idx;
    for (int i = 0; i <= segments; ++i) {
        float th = 2 * kMeshPi * i / segments;
        V3 dir = {std::cos(th), std::sin(th), 0};
        for (int j = 0; j <= sides; ++j) {
            float ph = 2 * kMeshPi * j / sides;
            V3 n = dir * std::cos(ph) + V3{0, 0, std::sin(ph)};
            idx.push_back(m.vertex(dir * R + n * r, n, static_cast<float>(i) / segments, static_cast<float>(j) / sides));
        }
    }
    for (int i = 0; i < segments; ++i) {
        for (int j = 0; j < sides; ++j) {
            int a = idx[i * (sides + 1) + j], b = idx[(i + 1) * (sides + 1) + j];
            int c = idx[(i + 1) * (sides + 1) + j + 1], d = idx[i * (sides + 1) + j + 1];
            m.quad(a, b, c, d);
        }
    }
    return m;
}

MeshBuilder lathe(const std::vector<P2>& profile, int segments) {
    // Normals from the profile's tangents: rotate the 2D tangent by 90 degrees outward.
    MeshBuilder m;
    size_t n = profile.size();
    std::vector<P2> normals(n);
    for (size_t k = 0; k < n; ++k) {
        // Central differences inside the profile, one-sided at the two ends, where the index is
        // clamped.
        P2 a = profile[k == 0 ? 0 : k - 1], b = profile[k + 1 < n ? k + 1 : n - 1];
        float dr = b[0] - a[0], dz = b[1] - a[1];
        // Outward for a profile walking from the front (small z) to the back: (dz, -dr).
        float l = std::hypot(dr, dz);
        // A step straight back in z (dr = 0, dz > 0) gives (1, 0), straight out from the axis;
        // repeated points fall back to (0, -1), facing the camera.
        normals[k] = l > 0 ? P2{dz / l, -dr / l} : P2{0, -1};
    }
    std::vector<int> idx;
    for (int i = 0; i <= segments; ++i) {
        float th = 2 * kMeshPi * i / segments;
        float c = std::cos(th), s = std::sin(th);
        for (size_t k = 0; k < n; ++k) {
            // Spins the (radius, z) point and its normal about the Z axis by th; v runs from 0 to
            // 1 along the profile.
            V3 p = {profile[k][0] * c, profile[k][0] * s, profile[k][1]};
            V3 nn = {normals[k][0] * c, normals[k][0] * s, normals[k][1]};
            idx.push_back(m.vertex(p, nn, static_cast<float>(i) / segments, static_cast<float>(k) / (n - 1)));
        }
    }
    for (int i = 0; i < segments; ++i) {
        for (size_t k = 0; k + 1 < n; ++k) {
            // Vertex (angle step i, profile point k) sits at idx[i * n + k].
            int a = idx[i * n + k], b = idx[(i + 1) * n + k], c = idx[(i + 1) * n + k + 1], d = idx[i * n + k + 1];
            m.quad(a, b, c, d);
        }
    }
    return m;
}

// The shoelace sum gives twice the signed area, which is negative for a clockwise outline, and
// then the points are reversed. An empty outline comes back unchanged because the loop never runs.
std::vector<P2> counterClockwise(std::vector<P2> o) {
    float area = 0;
    for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) area += o[j][0] * o[i][1] - o[i][0] * o[j][1];
    if (area < 0) std::reverse(o.begin(), o.end());
    return o;
}

namespace {

// Ear clipping of a simple counter-clockwise polygon.
std::vector<std::array<int, 3>> triangulate(const std::vector<P2>& poly) {
    std::vector<int> idx(poly.size());
    for (size_t i = 0; i < poly.size(); ++i) idx[i] = static_cast<int>(i);
    std::vector<std::array<int, 3>> out;
    // The z part of (b−a) × (c−a): positive when the path a→b→c turns left, as it does at a convex
    // corner of a counter-clockwise polygon.
    auto crossAt = [&](int a, int b, int c) {
        return (poly[b][0] - poly[a][0]) * (poly[c][1] - poly[a][1]) - (poly[b][1] - poly[a][1]) * (poly[c][0] - poly[a][0]);
    };
    // A strict test, so points lying on an ear's edges do not block it.
    auto inside = [&](int p, int a, int b, int c) {
        return crossAt(a, b, p) > 0 && crossAt(b, c, p) > 0 && crossAt(c, a, p) > 0;
    };
    // Caps the outer passes at 10000.
    int guard = 0;
    while (idx.size() > 3 && guard++ < 10000) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i], c = idx[(i + 1) % idx.size()];
            // Reflex and nearly straight corners cannot be ears.
            if (crossAt(a, b, c) <= 1e-9f) continue;
            bool ear = true;
            for (int p : idx) {
                if (p != a && p != b && p != c && inside(p, a, b, c)) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            out.push_back({a, b, c});
            // Removes the ear's tip, then rescans from the first corner.
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // give up on a broken polygon rather than loop
    }
    // The last three corners make the final triangle; all output indices refer to poly.
    if (idx.size() == 3) out.push_back({idx[0], idx[1], idx[2]});
    return out;
}

}  // namespace

MeshBuilder extrude(const std::vector<P2>& outlineIn, float z0, float z1, float bevel, float smoothAngle) {
    MeshBuilder m;
    std::vector<P2> outline = counterClockwise(outlineIn);
    // offsetOutline puts the points back in counter-clockwise order, which does not change an
    // outline that is already counter-clockwise, so front[i] keeps matching outline[i]. A negative
    // d pulls the front inward by the bevel.
    std::vector<P2> front = bevel > 0 ? offsetOutline(outline, -bevel) : outline;
    size_t n = outline.size();
    // The side walls start bevel deeper than the front cap; the bevel band fills the gap from z0
    // to z0 + bevel.
    float fz = z0, sideZ0 = z0 + bevel;
    // Front cap (faces -z, towards the camera).
    {
        std::vector<int> ids;
        // Cap UVs map x and y from [-1, 1] to [0, 1], with v flipped: the point (1, 1) gets (1,
        // 0).
        for (const auto& p : front) ids.push_back(m.vertex({p[0], p[1], fz}, {0, 0, -1}, p[0] * 0.5f + 0.5f, 0.5f - p[1] * 0.5f));
        for (auto t : triangulate(front)) m.triangle(ids[t[0]], ids[t[1]], ids[t[2]]);
    }
    // Back cap.
    {
        std::vector<int> ids;
        for (const auto& p : outline) ids.push_back(m.vertex({p[0], p[1], z1}, {0, 0, 1}, p[0] * 0.5f + 0.5f, 0.5f - p[1] * 0.5f));
        for (auto t : triangulate(outline)) m.triangle(ids[t[0]], ids[t[1]], ids[t[2]]);
    }
    // Side walls (and the bevel band), with smooth normals across gentle corners.
    std::vector<P2> edgeN(n);
    for (size_t i = 0; i < n; ++i) {
        P2 a = outline[i], b = outline[(i + 1) % n];
        float dx = b[0] - a[0], dy = b[1] - a[1], l = std::hypot(dx, dy);
        // Turns the edge direction by −90°, which points out of a counter-clockwise polygon: the
        // edge from (0,0) to (1,0) gets (0,−1).
        edgeN[i] = l > 0 ? P2{dy / l, -dx / l} : P2{0, 0};  // outward for CCW
    }
    float cosLimit = std::cos(smoothAngle * kMeshPi / 180);
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        // A corner equal to edge is the edge's start, whose neighbour is the previous edge;
        // otherwise it is the end, shared with the next edge. Edge normals within smoothAngle of
        // each other are summed (vertex() normalises the sum); otherwise the edge keeps its own
        // normal, which gives a crease, as at the 90° corners of a square under the default 35°.
        auto vertexNormal = [&](size_t corner, size_t edge) {
            size_t other = corner == edge ? (edge + n - 1) % n : (edge + 1) % n;
            P2 a = edgeN[edge], b = edgeN[other];
            if (a[0] * b[0] + a[1] * b[1] >= cosLimit) return P2{a[0] + b[0], a[1] + b[1]};
            return a;
        };
        P2 ni = vertexNormal(i, i), nj = vertexNormal(j, i);
        float u0 = static_cast<float>(i) / n, u1 = static_cast<float>(i + 1) / n;
        // Each side quad has its own four vertices, so neighbouring walls can carry different
        // normals at the same corner.
        int a = m.vertex({outline[i][0], outline[i][1], sideZ0}, {ni[0], ni[1], 0}, u0, 0);
        int b = m.vertex({outline[j][0], outline[j][1], sideZ0}, {nj[0], nj[1], 0}, u1, 0);
        int c = m.vertex({outline[j][0], outline[j][1], z1}, {nj[0], nj[1], 0}, u1, 1);
        int d = m.vertex({outline[i][0], outline[i][1], z1}, {ni[0], ni[1], 0}, u0, 1);
        m.quad(a, b, c, d);
        if (bevel > 0) {
            // Bevel normals lean toward the camera by a z of −1.2 before normalising; the band's v
            // runs from 0 to 0.1.
            V3 bi = normalised({ni[0], ni[1], -1.2f}), bj = normalised({nj[0], nj[1], -1.2f});
            int e = m.vertex({front[i][0], front[i][1], fz}, bi, u0, 0);
            int f = m.vertex({front[j][0], front[j][1], fz}, bj, u1, 0);
            int g = m.vertex({outline[j][0], outline[j][1], sideZ0}, bj, u1, 0.1f);
            int h = m.vertex({outline[i][0], outline[i][1], sideZ0}, bi, u0, 0.1f);
            m.quad(e, f, g, h);
        }
    }
    return m;
}

// Returns an empty mesh for fewer than two points. Each path point gets a ring of sides+1 vertices
// around a tangent taken from its neighbours, which wrap for closed paths and are clamped at the
// ends of open ones.
MeshBuilder tube(const std::vector<V3>& path, float radius, bool closed, int sides) {
    MeshBuilder m;
    size_t n = path.size();
    if (n < 2) return m;
    std::vector<int> idx;
    V3 prevSide = {0, 0, 0};
    for (size_t k = 0; k < n; ++k) {
        V3 a = path[closed ? (k + n - 1) % n : (k == 0 ? 0 : k - 1)];
        V3 b = path[closed ? (k + 1) % n : std::min(k + 1, n - 1)];
        V3 t = normalised(b - a);
        // Frame: a side vector perpendicular to the tangent, kept continuous along the path.
        V3 ref = std::fabs(t.z) < 0.9f ? V3{0, 0, 1} : V3{1, 0, 0};
        V3 side = normalised(cross(t, ref));
        if (k > 0 && dot(side, prevSide) < 0) side = side * -1;
        if (k > 0) {
            // After the first ring, the side vector becomes the previous side with its tangent
            // component removed, which keeps the rings from twisting along the path.
            V3 s2 = normalised(prevSide - t * dot(prevSide, t));
            if (dot(s2, s2) > 0.5f) side = s2;
        }
        prevSide = side;
        V3 up = normalised(cross(side, t));
        for (int j = 0; j <= sides; ++j) {
            float ph = 2 * kMeshPi * j / sides;
            V3 nn = side * std::cos(ph) + up * std::sin(ph);
            idx.push_back(m.vertex(path[k] + nn * radius, nn, static_cast<float>(k) / n, static_cast<float>(j) / sides));
        }
    }
    // A closed path adds one more band, from the last ring back to the first.
    size_t rings = closed ? n : n - 1;
    for (size_t k = 0; k < rings; ++k) {
        size_t k2 = (k + 1) % n;
        for (int j = 0; j < sides; ++j) {
            int a = idx[k * (sides + 1) + j], b = idx[k2 * (sides + 1) + j];
            int c = idx[k2 * (sides + 1) + j + 1], d = idx[k * (sides + 1) + j + 1];
            m.quad(a, b, c, d);
        }
    }
    if (!closed) {
        // Round caps.
        for (int end = 0; end < 2; ++end) {
            size_t k = end ? n - 1 : 0;
            V3 t = normalised(end ? path[n - 1] - path[n - 2] : path[0] - path[1]);
            MeshBuilder cap = sphere(radius, sides, 6);
            m.append(cap, translate(path[k].x, path[k].y, path[k].z));
            (void)t;
        }
    }
    return m;
}

// Each segment adds a side triangle from its base edge to the tip and a base triangle facing back
// along the axis, with no vertices shared. Side normals lean along the axis by slope = radius /
// length (radius 1 and length 2 give 0.5), and the tip normal averages the two edge normals.
MeshBuilder cone(V3 base, V3 tip, float radius, int segments) {
    MeshBuilder m;
    V3 axis = tip - base;
    float len = std::sqrt(dot(axis, axis));
    V3 t = normalised(axis);
    V3 ref = std::fabs(t.z) < 0.9f ? V3{0, 0, 1} : V3{1, 0, 0};
    V3 s = normalised(cross(t, ref)), u = normalised(cross(s, t));
    float slope = radius / len;
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kMeshPi * i / segments, a1 = 2 * kMeshPi * (i + 1) / segments;
        V3 d0 = s * std::cos(a0) + u * std::sin(a0), d1 = s * std::cos(a1) + u * std::sin(a1);
        V3 n0 = normalised(d0 + t * slope), n1 = normalised(d1 + t * slope), nt = normalised(n0 + n1);
        int a = m.vertex(base + d0 * radius, n0), b = m.vertex(base + d1 * radius, n1), c = m.vertex(tip, nt);
        m.triangle(a, b, c);
        int ca = m.vertex(base + d0 * radius, t * -1), cb = m.vertex(base + d1 * radius, t * -1), cc = m.vertex(base, t * -1);
        m.triangle(ca, cb, cc);
    }
    return m;
}

// For each face, c is the face centre, and ea and eb are two in-face edge directions scaled by the
// half-sizes: a is y for the x faces and x for the others, and b = f × a. The result is 24
// vertices and 12 triangles.
MeshBuilder box(float hx, float hy, float hz) {
    MeshBuilder m;
    const V3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const V3& f : n) {
        V3 a = std::fabs(f.x) > 0 ? V3{0, 1, 0} : V3{1, 0, 0};
        V3 b = cross(f, a);
        V3 c = {f.x * hx, f.y * hy, f.z * hz};
        V3 ea = {a.x * hx, a.y * hy, a.z * hz}, eb = {b.x * hx, b.y * hy, b.z * hz};
        int i0 = m.vertex(c - ea - eb, f, 0, 0), i1 = m.vertex(c + ea - eb, f, 1, 0);
        int i2 = m.vertex(c + ea + eb, f, 1, 1), i3 = m.vertex(c - ea + eb, f, 0, 1);
        m.quad(i0, i1, i2, i3);
    }
    return m;
}

// The profile goes from the front pole (0, −half−radius) along a quarter circle to (radius,
// −half), then from (radius, half) to the back pole (0, half+radius), 14 points in all; rotY(90)
// then turns the lathe's Z axis onto X.
MeshBuilder capsule(float length, float radius, int segments) {
    std::vector<P2> profile;
    int steps = 6;
    float half = length / 2;
    for (int i = 0; i <= steps; ++i) {
        float a = kMeshPi / 2 * i / steps;
        profile.push_back({radius * std::sin(a), -half - radius * std::cos(a)});
    }
    for (int i = 0; i <= steps; ++i) {
        float a = kMeshPi / 2 * i / steps;
        profile.push_back({radius * std::cos(a), half + radius * std::sin(a)});
    }
    MeshBuilder m = lathe(profile, segments);
    m.transform(rotY(90));
    return m;
}

std::vector<P2> circleOutline(float r, int n, float startDeg) {
    std::vector<P2> o;
    for (int i = 0; i < n; ++i) {
        float a = rad(startDeg) + 2 * kMeshPi * i / n;
        o.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return o;
}

// Makes 2*points vertices π/points apart, outer at even steps and inner at odd ones; a start of
// 90° puts the first tip on +y.
std::vector<P2> starOutline(float outer, float inner, int points, float startDeg) {
    std::vector<P2> o;
    for (int i = 0; i < points * 2; ++i) {
        float a = rad(startDeg) + kMeshPi * i / points;
        float r = i % 2 ? inner : outer;
        o.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return o;
}

// Four points per tooth as fractions of the tooth pitch: the root at 0, up to the outer radius by
// 0.15, along the top to 0.45 and down to the inner radius at 0.6, with a straight gap to the next
// tooth's root.
std::vector<P2> gearOutline(float outer, float inner, int teeth) {
    std::vector<P2> o;
    for (int i = 0; i < teeth; ++i) {
        float a = 2 * kMeshPi * i / teeth, w = 2 * kMeshPi / teeth;
        auto at = [&](float r, float f) { return P2{r * std::cos(a + w * f), r * std::sin(a + w * f)}; };
        o.push_back(at(inner, 0));
        o.push_back(at(outer, 0.15f));
        o.push_back(at(outer, 0.45f));
        o.push_back(at(inner, 0.6f));
    }
    return o;
}

std::vector<P2> ellipseOutline(float rx, float ry, int n) {
    std::vector<P2> o;
    for (int i = 0; i < n; ++i) {
        float a = 2 * kMeshPi * i / n;
        o.push_back({rx * std::cos(a), ry * std::sin(a)});
    }
    return o;
}

// The corner arcs run top-right, top-left, bottom-left, bottom-right, each sweeping 90° in steps+1
// points, for 4*(steps+1) counter-clockwise points; straight edges join the arcs.
std::vector<P2> roundedRect(float hw, float hh, float r, int steps) {
    std::vector<P2> o;
    const float cx[4] = {hw - r, -hw + r, -hw + r, hw - r}, cy[4] = {hh - r, hh - r, -hh + r, -hh + r};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= steps; ++i) {
            float a = kMeshPi / 2 * c + kMeshPi / 2 * i / steps;
            o.push_back({cx[c] + r * std::cos(a), cy[c] + r * std::sin(a)});
        }
    }
    return o;
}

// Moves each corner along the bisector of its two edge normals by d / cos(half the angle), which
// is a miter join. A square corner gets normals (1,0) and (0,1) and cosHalf 0.707, so it moves by
// (d, d).
std::vector<P2> offsetOutline(const std::vector<P2>& in, float d) {
    std::vector<P2> o = counterClockwise(in), out;
    size_t n = o.size();
    for (size_t i = 0; i < n; ++i) {
        P2 a = o[(i + n - 1) % n], b = o[i], c = o[(i + 1) % n];
        auto nrm = [](P2 p, P2 q) {
            float dx = q[0] - p[0], dy = q[1] - p[1], l = std::hypot(dx, dy);
            return l > 0 ? P2{dy / l, -dx / l} : P2{0, 0};
        };
        P2 n1 = nrm(a, b), n2 = nrm(b, c);
        P2 m = {n1[0] + n2[0], n1[1] + n2[1]};
        float l = std::hypot(m[0], m[1]);
        // When the two normals cancel, as at a hairpin turn, the bisector is undefined and the
        // first edge's normal is used.
        if (l < 1e-6f) {
            out.push_back({b[0] + n1[0] * d, b[1] + n1[1] * d});
            continue;
        }
        m = {m[0] / l, m[1] / l};
        // Keeping cosHalf at 0.35 or more limits a sharp corner's miter to about 2.86·d.
        float cosHalf = std::max(0.35f, m[0] * n1[0] + m[1] * n1[1]);
        out.push_back({b[0] + m[0] * d / cosHalf, b[1] + m[1] * d / cosHalf});
    }
    return out;
}

}  // namespace assetgen
