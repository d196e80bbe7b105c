#pragma once
// CSweep: one entity's move from its old position to its new one as an ellipsoid, and the
// response to each contact (stop, slide, or slide with the horizontal travel limited).
//
// The ellipsoid (rx, ry, rx) becomes a sphere of radius rx by scaling Y by g = rx / ry; every
// detection and response runs in that scaled space and results are scaled back. A sweep
// repeats detect-and-respond until a detection finds nothing or the response says stop; after
// ten responses, or when wedged between two planes facing the same way, it gives up and the
// entity goes back to where it started.
#include "engine3d/sweep_tests.h"

struct CMeshTree;

struct CSweep {
    CVector target_pos;    // where the mover wants to end (scaled space)
    CVector safe_pos;      // the last position known to be free (scaled space)
    CVector radii;         // (rx, ry, rx)
    CVector fallback_pos;  // the start, unscaled: where the mover goes when the sweep gives up
    CMatrix3 scale_matrix;  // diag(1, g, 1): into the scaled space
    float sphere_radius = 0;
    float inv_y_scale = 1;
    float y_scale = 1;
    int plane_count = 0;
    CPlane planes[2];  // the surfaces slid along so far
    CLine sweep_line;  // the segment the next detection tests
    CVector direction0;  // the first direction, kept for the whole sweep
    float travel_left = 0;
    float travel_left_xz = 0;
    int step_count = 0;  // responses so far
    // The target's shape for sphere (method 1) and box (method 3) tests.
    float target_radius = 1;
    CBox target_box{{1, 1, 1}, {1, 1, 1}};

    // A sweep from old position o to new position n with the given radii. An ellipsoid that
    // cannot be scaled to a sphere (a zero or negative radius) is swept unscaled.
    static CSweep Create(const CVector& n, const CVector& o, const CVector& radii);

    void SetTarget(float radius, const CBox& box);

    // Tests the target placed by transform (its space to world) with method 1 (sphere of
    // target_radius at its origin), 2 (its tree's triangles; none without a tree) or 3
    // (target_box in its space). Returns true when it gave the best contact so far, which
    // contact then holds; sphere and box contacts carry surface and triangle 0.
    bool Detect(CContact& contact, CTransform transform, const CMeshTree* tree, int method) const;

    // The point where the mover touches the surface of contact, in world units; read it
    // before Respond, which moves the sweep on.
    CVector ContactPoint(const CContact& contact) const;

    // Applies the response (1 stop, 2 slide, 3 slide with horizontal travel limited, other
    // values slide without limit) to the contact. Returns true when the sweep must detect
    // again along its new sweep_line.
    bool Respond(const CContact& contact, int response);

    // The final world position, or false when the entity must not be moved (no contact).
    bool Final(CVector& position) const;

private:
    // Steps of Respond: the crease between the stored plane and the new plane.
    void SlideIntoCrease(const CPlane& p);
};

namespace engine3d {

// Runs the method test on the line and radius as they are (no ellipsoid scaling); the pick
// uses it. tree may be null; sphere and box targets read target_radius and target_box.
bool detectMethod(const CLine& line, float radius, CContact& contact, const CTransform& transform,
                  const CMeshTree* tree, int method, float targetRadius, const CBox& targetBox);

}  // namespace engine3d
