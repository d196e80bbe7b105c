#include "engine3d/sweep_tests.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// The smaller root of a·t² + b·t + c = 0, or false when there is none (a must not be 0).
bool smallerRoot(float a, float b, float c, float& t) {
    const float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f) {
        return false;
    }
    const float root = std::sqrt(disc);
    t = std::min((-b - root) / (2.0f * a), (-b + root) / (2.0f * a));
    return true;
}

// The sphere against the edge from a to b of a face with unit normal n, whose edge plane has
// the unit normal e (pointing into the face). Works in the edge's frame: x along e, y along
// the edge, z along n, so the edge is the local y axis. The far corner b is left to the next
// edge, which starts there.
bool sweepEdge(const CLine& line, float r, const CVector& a, const CVector& b, const CVector& n, const CVector& e,
               CContact& contact) {
    const float edgeLength = (b - a).length();
    if (!(edgeLength > 0.0f)) {
        return false;
    }
    const CVector j = (b - a).normalised();
    const auto local = [&](const CVector& p) {
        const CVector q = p - a;
        return CVector{e.dot(q), j.dot(q), n.dot(q)};
    };
    const CVector s = local(line.o);
    const CVector v = local(line.o + line.d) - s;

    // The infinite cylinder of radius r around the edge.
    const float a2 = v.x * v.x + v.z * v.z;
    if (a2 == 0.0f) {
        return false;
    }
    float t = 0;
    if (!smallerRoot(a2, 2.0f * (s.x * v.x + s.z * v.z), s.x * s.x + s.z * s.z - r * r, t) || t > contact.hit_time) {
        return false;
    }
    const float y = s.y + v.y * t;
    if (y > edgeLength) {
        return false;
    }
    CVector localNormal{s.x + v.x * t, 0.0f, s.z + v.z * t};
    if (y < 0.0f) {
        // Before the edge's start: the sphere meets the corner a instead.
        const float cornerA = a2 + v.y * v.y;
        if (cornerA == 0.0f) {
            return false;
        }
        if (!smallerRoot(cornerA, 2.0f * s.dot(v), s.dot(s) - r * r, t) || t > contact.hit_time) {
            return false;
        }
        localNormal = s + v * t;
    }
    const CVector normal = (e * localNormal.x + j * localNormal.y + n * localNormal.z).normalised();
    return engine3d::acceptContact(line, t, normal, contact);
}

// The face test shared by triangles and box faces: the convex polygon of N corners with unit
// normal n, whose plane the sphere reaches at time t. Returns true when the face or (with
// r > 0) one of its edges was accepted.
template <size_t N>
bool sweepFace(const CLine& line, float r, const std::array<CVector, N>& corners, const CVector& n, float t,
               CContact& contact) {
    const CVector p = line.at(t);
    std::array<CPlane, N> edgePlanes;
    bool inside = true;
    for (size_t i = 0; i < N; ++i) {
        const CVector& a = corners[i];
        const CVector& b = corners[(i + 1) % N];
        edgePlanes[i] = CPlane::Through(a + n, b, a);
        inside = inside && edgePlanes[i].distance(p) >= 0.0f;
    }
    if (inside) {
        return engine3d::acceptContact(line, t, n, contact);
    }
    if (r <= 0.0f) {
        return false;
    }
    bool accepted = false;
    for (size_t i = 0; i < N; ++i) {
        accepted = sweepEdge(line, r, corners[i], corners[(i + 1) % N], n, edgePlanes[i].n, contact) || accepted;
    }
    return accepted;
}

// The face's unit normal, or false for a face without area.
bool faceNormal(const CVector& p0, const CVector& p1, const CVector& p2, CVector& n) {
    const CVector cross = (p1 - p0).cross(p2 - p0);
    if (!(cross.length() > 0.0f)) {
        return false;
    }
    n = cross.normalised();
    return allFinite(n);
}

// The time at which the sphere's surface reaches the face's plane.
float planeTime(const CLine& line, float r, const CVector& corner, const CVector& n) {
    return (n.dot(line.o - corner) - r) / -n.dot(line.d);
}

}  // namespace

namespace engine3d {

bool acceptContact(const CLine& line, float t, const CVector& n, CContact& contact) {
    if (!std::isfinite(t) || !allFinite(n) || t > contact.hit_time) {
        return false;
    }
    const float nd = n.dot(line.d);
    if (nd >= 0.0f || -t * nd < -0.001f) {
        return false;
    }
    contact.hit_time = t;
    contact.normal = n;
    return true;
}

bool sweepSphere(const CLine& line, float r, const CVector& centre, float targetRadius, CContact& contact) {
    const float a = line.d.dot(line.d);
    if (a == 0.0f) {
        return false;
    }
    const CVector s = line.o - centre;
    const float reach = r + targetRadius;
    float t = 0;
    if (!smallerRoot(a, 2.0f * line.d.dot(s), s.dot(s) - reach * reach, t) || t > contact.hit_time) {
        return false;
    }
    return acceptContact(line, t, (s + line.d * t).normalised(), contact);
}

bool sweepTriangle(const CLine& line, float r, const CVector& t0, const CVector& t1, const CVector& t2,
                   CContact& contact) {
    CVector n;
    if (!faceNormal(t0, t1, t2, n) || !(n.dot(line.d) < 0.0f)) {
        return false;
    }
    const float t = planeTime(line, r, t0, n);
    if (t > contact.hit_time) {
        return false;
    }
    return sweepFace(line, r, std::array<CVector, 3>{t0, t1, t2}, n, t, contact);
}

bool sweepMappedBox(const CLine& line, float r, const CTransform& transform, const CBox& box, CContact& contact) {
    const float det = transform.m.determinant();
    if (!std::isfinite(det) || det == 0.0f) {
        return false;
    }
    std::array<CVector, 8> corner;
    for (int k = 0; k < 8; ++k) {
        corner[static_cast<size_t>(k)] = transform * CVector{(k & 1) ? box.max.x : box.min.x,
                                                             (k & 2) ? box.max.y : box.min.y,
                                                             (k & 4) ? box.max.z : box.min.z};
    }
    // A mirroring transform turns the faces' winding over.
    static constexpr int kFaces[6][4] = {{2, 3, 1, 0}, {3, 7, 5, 1}, {7, 6, 4, 5}, {6, 2, 0, 4}, {6, 7, 3, 2}, {0, 1, 5, 4}};
    bool accepted = false;
    for (const auto& face : kFaces) {
        std::array<CVector, 4> f{corner[static_cast<size_t>(face[0])], corner[static_cast<size_t>(face[1])],
                                 corner[static_cast<size_t>(face[2])], corner[static_cast<size_t>(face[3])]};
        if (det < 0.0f) {
            std::swap(f[1], f[3]);
        }
        CVector n;
        if (!faceNormal(f[0], f[1], f[2], n) || !(n.dot(line.d) < 0.0f)) {
            continue;
        }
        const float t = planeTime(line, r, f[0], n);
        if (t > contact.hit_time) {
            continue;
        }
        accepted = sweepFace(line, r, f, n, t, contact) || accepted;
    }
    return accepted;
}

bool sweepBox(const CLine& line, float r, const CTransform& transform, const CBox& box, CContact& contact) {
    const CMatrix3 axes{transform.m.i.normalised(), transform.m.j.normalised(), transform.m.k.normalised()};
    if (!allFinite(axes.i) || !allFinite(axes.j) || !allFinite(axes.k)) {
        return false;  // a target scaled to nothing on some axis
    }
    const CTransform inverse = transform.rigidInverse();
    const CVector origin = inverse * line.o;
    const CLine local{origin, inverse * (line.o + line.d) - origin};

    std::array<CVector, 8> corner;
    for (int k = 0; k < 8; ++k) {
        corner[static_cast<size_t>(k)] = {(k & 1) ? box.max.x : box.min.x, (k & 2) ? box.max.y : box.min.y,
                                          (k & 4) ? box.max.z : box.min.z};
    }
    static constexpr int kFaces[6][4] = {{2, 3, 1, 0}, {3, 7, 5, 1}, {7, 6, 4, 5}, {6, 2, 0, 4}, {6, 7, 3, 2}, {0, 1, 5, 4}};

    CContact best = contact;  // in the box's space until the end
    bool accepted = false;
    for (const auto& face : kFaces) {
        const std::array<CVector, 4> f{corner[static_cast<size_t>(face[0])], corner[static_cast<size_t>(face[1])],
                                       corner[static_cast<size_t>(face[2])], corner[static_cast<size_t>(face[3])]};
        CVector n;
        if (!faceNormal(f[0], f[1], f[2], n) || !(n.dot(local.d) < 0.0f)) {
            continue;
        }
        // A face plane reached later than the best contact means the box is reached later
        // still: the sphere enters the box only after crossing every facing plane.
        const float t = planeTime(local, r, f[0], n);
        if (t > best.hit_time) {
            break;
        }
        accepted = sweepFace(local, r, f, n, t, best) || accepted;
    }
    if (accepted) {
        contact = best;
        contact.normal = axes * best.normal;
    }
    return accepted;
}

}  // namespace engine3d
