#pragma once
// The swept-sphere tests of the collision core: a sphere of radius r moving along a CLine
// against a sphere, a triangle (with its edges and corners) or a box. Every test ends in the
// same contact rule, so that among many candidates the earliest contact wins and, on equal
// times, the candidate tested last.
//
// All positions are in one space (the sweep's), user-facing coordinates.
#include <cmath>

#include "engine3d/core_records.h"

// True when no component is a NaN or an infinity.
inline bool allFinite(const CVector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The best contact of one detection.
struct CContact {
    float hit_time = 1;  // fraction of the line at the contact
    CVector normal;      // unit normal from the surface hit toward the sphere
    int surface_no = 0;  // mesh surface number (from 1) of a polygon contact
    int tri_index = 0;   // triangle number within that surface

    static CContact Create() { return CContact{}; }
};

// An axis-aligned box by its smallest and largest corner.
struct CBox {
    CVector min;
    CVector max;

    // True when the two boxes share a point on every axis (touching counts). A NaN bound
    // never overlaps anything: each comparison with NaN is false.
    bool overlaps(const CBox& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    // Grows the box to hold p.
    void expand(const CVector& p) {
        min.Update(p.x < min.x ? p.x : min.x, p.y < min.y ? p.y : min.y, p.z < min.z ? p.z : min.z);
        max.Update(p.x > max.x ? p.x : max.x, p.y > max.y ? p.y : max.y, p.z > max.z ? p.z : max.z);
    }
};

// The points p with n·p + d = 0; n·p + d is p's signed distance.
struct CPlane {
    CVector n;
    float d = 0;

    // The plane through three points: n = normalise((p1 − p0) × (p2 − p0)), d = −n·p0.
    static CPlane Through(const CVector& p0, const CVector& p1, const CVector& p2) {
        const CVector normal = (p1 - p0).cross(p2 - p0).normalised();
        return CPlane{normal, -normal.dot(p0)};
    }
    float distance(const CVector& p) const { return n.dot(p) + d; }
};

namespace engine3d {

// The contact rule: the contact at time t with unit normal n replaces the best so far when
// t is not later than it, the line moves into the surface (n·d < 0) and its origin lies at
// most 0.001 behind the plane through the contact. Non-finite values are never accepted.
bool acceptContact(const CLine& line, float t, const CVector& n, CContact& contact);

// A sphere of radius r against a sphere of radius targetRadius centred at centre.
bool sweepSphere(const CLine& line, float r, const CVector& centre, float targetRadius, CContact& contact);

// A sphere against the triangle t0, t1, t2. Only the side its normal (t1 − t0) × (t2 − t0)
// faces collides; with r > 0 its edges and corners are tested when the face is missed.
// Triangles without area never collide.
bool sweepTriangle(const CLine& line, float r, const CVector& t0, const CVector& t1, const CVector& t2,
                   CContact& contact);

// A sphere against the box placed by transform; the transform's scale is ignored (its axes
// are normalised). The accepted normal is given in the line's space.
bool sweepBox(const CLine& line, float r, const CTransform& transform, const CBox& box, CContact& contact);

// A sphere against the box carried by a general affine transform into the line's space (the
// faces become parallelograms); used where that space is scaled, such as the y-scaled space
// in which an ellipsoid mover sweeps as a sphere.
bool sweepMappedBox(const CLine& line, float r, const CTransform& transform, const CBox& box, CContact& contact);

}  // namespace engine3d
