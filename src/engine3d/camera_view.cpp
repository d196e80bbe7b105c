// TCamera: projection, view matrix, frustum planes and point projection, all on the CPU.
#include <cmath>

#include "engine3d/camera.h"
#include "engine3d/degrees.h"
#include "engine3d/global.h"
#include "engine3d/projection.h"

using engine3d::atanDeg;
using engine3d::tanDeg;

int TCamera::Update() {
    float dx = 0.0f;
    float dy = 0.0f;
    if (TGlobal::antialias != 0) {
        const int pass = TGlobal::aa_pass;
        // The jitter offset is used only while antialiasing is on and the pass is 0..15; otherwise
        // the projection is not shifted.
        if (pass >= 0 && pass < 16) {
            dx = TGlobal::jitter[pass][0];
            dy = TGlobal::jitter[pass][1];
        }
    }
    const float aspect = static_cast<float>(vwidth) / static_cast<float>(vheight);
    // Zoom sets the horizontal view. tan(fovy/2) is 1/(aspect·zoom), so accPerspective's
    // right/near comes to 1/zoom. Zoom 1 gives a 90° horizontal field at any aspect.
    const float fovy = static_cast<float>(2.0 * atanDeg(1.0 / (aspect * zoom)));
    accPerspective(fovy, aspect, range_near, range_far, dx, dy, 0.0f, 0.0f, 1.0f);

    // The view transform is the inverse of the camera's placement.
    const TMatrix view = mat.Inverse();
    // The grid is copied in its own order, so grid[3][0..2], the translation, lands in
    // mod_mat[12..14] as column-major OpenGL expects.
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            mod_mat[4 * c + r] = view.grid[c][r];
        }
    }
    viewport[0] = vx;
    viewport[1] = vy;
    viewport[2] = vwidth;
    viewport[3] = vheight;
    ExtractFrustum();
    return 0;
}

int TCamera::accPerspective(float fovy, float aspect, float near, float far, float pdx, float pdy, float edx,
                            float edy, float focus) {
    const float top = static_cast<float>(near * tanDeg(fovy / 2.0));
    const float bottom = -top;
    const float right = top * aspect;
    const float left = -right;
    return accFrustum(left, right, bottom, top, near, far, pdx, pdy, edx, edy, focus);
}

int TCamera::accFrustum(float left, float right, float bottom, float top, float near, float far, float pdx, float pdy,
                        float edx, float edy, float focus) {
    // The pixel jitter is scaled to near-plane units by the view width per pixel. For example, a
    // width of 2, vwidth 800 and pdx 0.5 shift the volume by -0.00125.
    const float dx = -(pdx * (right - left) / static_cast<float>(vwidth) + edx * near / focus);
    const float dy = -(pdy * (top - bottom) / static_cast<float>(vheight) + edy * near / focus);
    if (proj_mode == 1) {
        engine3d::frustumMatrix(left + dx, right + dx, bottom + dy, top + dy, near, far, proj_mat);
    } else if (proj_mode == 2) {
        engine3d::orthoMatrix(left + dx, right + dx, bottom + dy, top + dy, near, far, proj_mat);
    } else {
        engine3d::identityMatrix(proj_mat);
    }
    // The eye offset goes into the modelview, which Update then replaces by the view matrix.
    engine3d::identityMatrix(mod_mat);
    mod_mat[12] = -edx;
    mod_mat[13] = -edy;
    return 0;
}

int TCamera::ExtractFrustum() {
    float proj[16];
    float modl[16];
    for (int i = 0; i < 16; ++i) {
        proj[i] = static_cast<float>(proj_mat[i]);
        modl[i] = static_cast<float>(mod_mat[i]);
    }
    float clip[16];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // clip is the modelview followed by the projection, so its planes are expressed in the
            // modelview's input space.
            clip[4 * i + j] = modl[4 * i + 0] * proj[0 + j] + modl[4 * i + 1] * proj[4 + j] +
                              modl[4 * i + 2] * proj[8 + j] + modl[4 * i + 3] * proj[12 + j];
        }
    }
    // Row 3 of the clip matrix plus or minus rows 0 (x), 1 (y) and 2 (z).
    struct PlaneRule {
        int row;
        float sign;
    };
    // Sign -1 on row 0 gives w − x ≥ 0, the right plane; the pairs follow the order right, left,
    // bottom, top, far, near.
    constexpr PlaneRule rules[6] = {{0, -1.0f}, {0, 1.0f}, {1, 1.0f}, {1, -1.0f}, {2, -1.0f}, {2, 1.0f}};
    for (int p = 0; p < 6; ++p) {
        for (int i = 0; i < 4; ++i) {
            frustum[p][i] = clip[3 + 4 * i] + rules[p].sign * clip[rules[p].row + 4 * i];
        }
        // Normalising makes a·x + b·y + c·z + d a true distance, which the bounding-sphere radius
        // is compared against.
        const float len =
            std::sqrt(frustum[p][0] * frustum[p][0] + frustum[p][1] * frustum[p][1] + frustum[p][2] * frustum[p][2]);
        for (float& v : frustum[p]) {
            v /= len;
        }
    }
    return 0;
}

float TCamera::EntityInFrustum(const TEntity* ent) const {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float radius = 0.0f;
    ent->BoundingSphereNew(x, y, z, radius);
    // z is flipped into the internal space that the planes use.
    z = -z;
    float distance = 0.0f;
    for (const auto& plane : frustum) {
        distance = plane[0] * x + plane[1] * y + plane[2] * z + plane[3];
        // A sphere wholly behind any plane, including one just touching it from outside, is
        // rejected at once.
        if (distance <= -radius) {
            return 0.0f;
        }
    }
    // The last plane is the near plane.
    return distance + radius;
}

float TCamera::EntityInView(TEntity* ent) {
    ent->GetBounds();
    return EntityInFrustum(ent);
}

int TCamera::CameraProject(float x, float y, float z) {
    double wx = 0.0;
    double wy = 0.0;
    double wz = 0.0;
    // z is negated into internal space; a failed projection reports window coordinates 0.
    if (!engine3d::projectPoint(x, y, -z, mod_mat, proj_mat, viewport, wx, wy, wz)) {
        wx = wy = wz = 0.0;
    }
    projected_x = static_cast<float>(wx - vx);
    // y is flipped to count down from the viewport's top. For example, vy 300, vheight 200 and wy
    // 450 give 50.
    projected_y = static_cast<float>((vy + vheight) - wy);
    projected_z = static_cast<float>(wz);
    return 0;
}

int TCamera::CameraUnproject(float wx, float wy, float wz, float& x, float& y, float& z) const {
    double ox = 0.0;
    double oy = 0.0;
    double oz = 0.0;
    if (!engine3d::unprojectPoint(wx, wy, wz, mod_mat, proj_mat, viewport, ox, oy, oz)) {
        return 0;
    }
    x = static_cast<float>(ox);
    y = static_cast<float>(oy);
    // z is negated back to user-facing coordinates.
    z = static_cast<float>(-oz);
    return 1;
}
