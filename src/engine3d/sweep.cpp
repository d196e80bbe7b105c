#include "engine3d/sweep.h"

#include <cmath>

#include "engine3d/mesh_tree.h"

namespace {

// Past ten responses in one sweep the mover gives up.
constexpr int kMaxResponses = 10;
// Planes whose normals agree this closely (or oppose) form no crease to slide along.
constexpr float kParallel = 0.999999f;
// How far the plane a mover slides along is kept off the surface.
constexpr float kClearance = 0.001f;
// Slides shorter than this end the sweep.
constexpr float kMinSlide = 0.000001f;

}  // namespace

namespace engine3d {

bool detectMethod(const CLine& line, float radius, CContact& contact, const CTransform& transform,
                  const CMeshTree* tree, int method, float targetRadius, const CBox& targetBox) {
    bool accepted = false;
    switch (method) {
        case 1:
            accepted = sweepSphere(line, radius, transform.v, targetRadius, contact);
            break;
        case 2:
            return tree != nullptr && tree->Sweep(line, radius, transform, contact);
        case 3:
            accepted = sweepBox(line, radius, transform, targetBox, contact);
            break;
        default:
            return false;
    }
    if (accepted) {
        contact.surface_no = 0;
        contact.tri_index = 0;
    }
    return accepted;
}

}  // namespace engine3d

CSweep CSweep::Create(const CVector& n, const CVector& o, const CVector& radii) {
    float g = 1.0f;
    if (radii.x != radii.y) {
        g = radii.x / radii.y;
        if (!std::isfinite(g) || !(g > 0.0f)) {
            g = 1.0f;  // no sphere to scale to: sweep the shape as a sphere of radius rx
        }
    }
    CSweep s;
    s.target_pos = {n.x, n.y * g, n.z};
    s.safe_pos = {o.x, o.y * g, o.z};
    s.radii = radii;
    s.fallback_pos = o;
    s.scale_matrix = CMatrix3{{1, 0, 0}, {0, g, 0}, {0, 0, 1}};
    s.sphere_radius = radii.x;
    s.inv_y_scale = 1.0f / g;
    s.y_scale = g;
    s.direction0 = s.target_pos - s.safe_pos;
    s.sweep_line = CLine{s.safe_pos, s.direction0};
    s.travel_left = s.direction0.length();
    s.travel_left_xz = std::sqrt(s.direction0.x * s.direction0.x + s.direction0.z * s.direction0.z);
    return s;
}

void CSweep::SetTarget(float radius, const CBox& box) {
    target_radius = radius;
    target_box = box;
}

bool CSweep::Detect(CContact& contact, CTransform transform, const CMeshTree* tree, int method) const {
    if (y_scale != 1.0f && method == 3) {
        // The box keeps its own size (its target's scale is dropped, as for a sphere mover), but
        // it must be squeezed by y_scale with the rest of the scene: carry its corners into the
        // scaled space rather than the line into the box's.
        const CTransform rigid{{transform.m.i.normalised(), transform.m.j.normalised(), transform.m.k.normalised()},
                               transform.v};
        const CTransform mapped{scale_matrix * rigid.m, scale_matrix * rigid.v};
        if (!engine3d::sweepMappedBox(sweep_line, sphere_radius, mapped, target_box, contact)) {
            return false;
        }
        contact.surface_no = 0;
        contact.tri_index = 0;
        return true;
    }
    if (y_scale != 1.0f) {
        transform.m = scale_matrix * transform.m;
        transform.v = scale_matrix * transform.v;
    }
    return engine3d::detectMethod(sweep_line, sphere_radius, contact, transform, tree, method, target_radius,
                                  target_box);
}

CVector CSweep::ContactPoint(const CContact& contact) const {
    CVector p = sweep_line.at(contact.hit_time) - contact.normal * sphere_radius;
    p.y *= inv_y_scale;
    return p;
}

bool CSweep::Respond(const CContact& contact, int response) {
    const int k = step_count++;
    if (k == kMaxResponses - 1) {
        return false;
    }
    const CVector& n = contact.normal;
    const CVector& o = sweep_line.o;
    const CVector& d = sweep_line.d;

    // The plane through the sphere's centre at the contact, kept a little off the surface.
    const CPlane plane{n, -n.dot(sweep_line.at(contact.hit_time)) - kClearance};
    const float g = -(n.dot(o) + plane.d) / n.dot(d);
    if (g > 0.0f) {
        safe_pos = o + d * g;
        travel_left *= 1.0f - g;
        travel_left_xz *= 1.0f - g;
    }
    if (response == 1) {
        target_pos = safe_pos;
        return false;
    }

    const CVector projected = target_pos - n * plane.distance(target_pos);
    if (plane_count == 0) {
        target_pos = projected;
    } else if (plane_count == 1) {
        if (planes[0].distance(projected) >= 0.0f) {
            target_pos = projected;
            plane_count = 0;
        } else if (std::fabs(planes[0].n.dot(n)) >= kParallel) {
            step_count = kMaxResponses;  // wedged: give up
            return false;
        } else {
            SlideIntoCrease(plane);
        }
    } else {
        if (planes[0].distance(projected) >= 0.0f && planes[1].distance(projected) >= 0.0f) {
            target_pos = projected;
            plane_count = 0;
        } else {
            target_pos = safe_pos;
            return false;
        }
    }

    CVector m = target_pos - safe_pos;
    if (m.dot(direction0) <= 0.0f) {
        target_pos = safe_pos;  // the slide would turn back
        return false;
    }
    if (response == 2) {
        const float length = m.length();
        if (length <= kMinSlide) {
            target_pos = safe_pos;
            return false;
        }
        if (length > travel_left) {
            m = m * (travel_left / length);
        }
    } else if (response == 3) {
        const float horizontal = std::sqrt(m.x * m.x + m.z * m.z);
        if (horizontal <= kMinSlide) {
            target_pos = safe_pos;
            return false;
        }
        if (horizontal > travel_left_xz) {
            m = m * (travel_left_xz / horizontal);
        }
    }
    sweep_line = CLine{safe_pos, m};
    target_pos = safe_pos + m;
    planes[plane_count] = plane;
    ++plane_count;
    return true;
}

void CSweep::SlideIntoCrease(const CPlane& p) {
    const CPlane& q = planes[0];
    const CVector& n = p.n;
    const CVector line = n.cross(q.n).normalised();  // direction of the crease
    CVector onP = n * -p.d;
    onP = onP - n * p.distance(onP);
    const CVector u = n.cross(line);  // within P, across the crease
    const CVector c = onP + u * (-(q.n.dot(onP) + q.d) / q.n.dot(u));  // a point on both planes
    target_pos = c + line * ((target_pos - c).dot(line) / line.dot(line));
}

bool CSweep::Final(CVector& position) const {
    if (step_count == 0) {
        return false;
    }
    if (step_count >= kMaxResponses) {
        position = fallback_pos;
        return true;
    }
    position = {target_pos.x, target_pos.y * inv_y_scale, target_pos.z};
    if (!allFinite(position)) {
        position = fallback_pos;
    }
    return true;
}
