/*
 * Builds and applies 4 x 4 projection matrices on the CPU. frustumMatrix and orthoMatrix fill a
 * matrix from scratch, and multiplyMatrices and invertMatrix combine them. projectPoint carries a
 * point through modelview, projection, perspective division and viewport. unprojectPoint goes the
 * opposite way by inverting projection × modelview.
 */
#include "engine3d/projection.h"

#include <cmath>

namespace engine3d {

void identityMatrix(Mat4d out) {
    for (int i = 0; i < 16; ++i) {
        // Indices 0, 5, 10 and 15 are where the column equals the row (4c + c = 5c), so only the
        // diagonal gets 1.
        out[i] = (i % 5 == 0) ? 1.0 : 0.0;
    }
}

void multiplyMatrices(const Mat4d a, const Mat4d b, Mat4d out) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                // Row r of a times column c of b. For example out[4] (column 1, row 0) sums
                // a[0]·b[4], a[4]·b[5], a[8]·b[6] and a[12]·b[7].
                sum += a[4 * k + r] * b[4 * c + k];
            }
            out[4 * c + r] = sum;
        }
    }
}

bool invertMatrix(const Mat4d m, Mat4d out) {
    // Cofactor expansion: inv[i] is the cofactor of the transposed position over the determinant.
    double inv[16];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // The determinant expands along m[0] to m[3], which is column 0 in column-major order, against
    // the cofactors already in inv.
    const double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // Zero, infinite or NaN determinants return before out is written, so callers keep their old
    // matrix.
    if (det == 0.0 || !std::isfinite(det)) {
        return false;
    }
    for (int i = 0; i < 16; ++i) {
        out[i] = inv[i] / det;
    }
    return true;
}

void frustumMatrix(double left, double right, double bottom, double top, double near, double far, Mat4d out) {
    for (int i = 0; i < 16; ++i) {
        out[i] = 0.0;
    }
    // Column 2 holds the off-centre shift and the −1 that makes clip w equal to −z in eye space;
    // the later division by w turns this into perspective.
    out[0] = 2.0 * near / (right - left);
    out[5] = 2.0 * near / (top - bottom);
    out[8] = (right + left) / (right - left);
    out[9] = (top + bottom) / (top - bottom);
    out[10] = -(far + near) / (far - near);
    out[11] = -1.0;
    out[14] = -2.0 * far * near / (far - near);
}

void orthoMatrix(double left, double right, double bottom, double top, double near, double far, Mat4d out) {
    identityMatrix(out);
    out[0] = 2.0 / (right - left);
    out[5] = 2.0 / (top - bottom);
    out[10] = -2.0 / (far - near);
    // The translation terms go in column 3 (elements 12 to 14), so the centre of the box maps to
    // the origin.
    out[12] = -(right + left) / (right - left);
    out[13] = -(top + bottom) / (top - bottom);
    out[14] = -(far + near) / (far - near);
}

namespace {

// v' = m × v for a column vector of four.
void transformVector(const Mat4d m, const double v[4], double out[4]) {
    for (int r = 0; r < 4; ++r) {
        out[r] = m[r] * v[0] + m[4 + r] * v[1] + m[8 + r] * v[2] + m[12 + r] * v[3];
    }
}

}  // namespace

bool projectPoint(double x, double y, double z, const Mat4d model, const Mat4d proj, const int viewport[4],
                  double& wx, double& wy, double& wz) {
    const double object[4] = {x, y, z, 1.0};
    double eye[4];
    double clip[4];
    transformVector(model, object, eye);
    transformVector(proj, eye, clip);
    // A zero w, as from an all-zero matrix, would be divided by, so the function returns before
    // any output is written.
    if (clip[3] == 0.0) {
        return false;
    }
    const double nx = clip[0] / clip[3];
    const double ny = clip[1] / clip[3];
    const double nz = clip[2] / clip[3];
    // NDC −1..1 maps onto the viewport. With viewport (0, 0, 800, 600), nx 0 gives wx 400 and ny
    // −1 gives wy 0; depth goes to 0..1.
    wx = viewport[0] + viewport[2] * (nx + 1.0) / 2.0;
    wy = viewport[1] + viewport[3] * (ny + 1.0) / 2.0;
    wz = (nz + 1.0) / 2.0;
    return true;
}

bool unprojectPoint(double wx, double wy, double wz, const Mat4d model, const Mat4d proj, const int viewport[4],
                    double& x, double& y, double& z) {
    double combined[16];
    double inverse[16];
    multiplyMatrices(proj, model, combined);
    // A zero-width or zero-height viewport is also rejected, since the NDC step below divides by
    // both.
    if (!invertMatrix(combined, inverse) || viewport[2] == 0 || viewport[3] == 0) {
        return false;
    }
    // This is the inverse of the viewport mapping: wx 400 in an 800-wide viewport at 0 gives 0,
    // and depth 1 gives 1.
    const double ndc[4] = {(wx - viewport[0]) * 2.0 / viewport[2] - 1.0, (wy - viewport[1]) * 2.0 / viewport[3] - 1.0,
                           wz * 2.0 - 1.0, 1.0};
    double object[4];
    transformVector(inverse, ndc, object);
    if (object[3] == 0.0) {
        return false;
    }
    x = object[0] / object[3];
    y = object[1] / object[3];
    z = object[2] / object[3];
    return true;
}

}  // namespace engine3d
