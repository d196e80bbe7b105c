/*
 * Converts rotation quaternions to matrices and Euler angles, and interpolates between
 * quaternions. QuatToEuler reads its angles from QuatToMat's snapped matrix, so tiny float noise
 * becomes exact zeros before atan2. Slerp works on its own, with angles in degrees throughout.
 */
#include "engine3d/quaternion.h"

#include <cmath>

#include "engine3d/degrees.h"

using engine3d::acosDeg;
using engine3d::atan2Deg;
using engine3d::sinDeg;

namespace {

void snapNearZero(TMatrix& m) {
    for (auto& column : m.grid) {
        for (float& v : column) {
            // The bounds are strict, so a value of exactly ±0.0001 is kept.
            if (v > -0.0001f && v < 0.0001f) {
                v = 0.0f;
            }
        }
    }
}

}  // namespace

void TQuaternion::QuatToMat(float w, float x, float y, float z, TMatrix& m) {
    m.grid[0][0] = 1.0f - 2.0f * (y * y + z * z);
    m.grid[0][1] = 2.0f * (x * y - w * z);
    m.grid[0][2] = 2.0f * (x * z + w * y);
    m.grid[1][0] = 2.0f * (x * y + w * z);
    m.grid[1][1] = 1.0f - 2.0f * (x * x + z * z);
    m.grid[1][2] = 2.0f * (y * z - w * x);
    m.grid[2][0] = 2.0f * (x * z - w * y);
    m.grid[2][1] = 2.0f * (y * z + w * x);
    m.grid[2][2] = 1.0f - 2.0f * (x * x + y * y);
    m.grid[3][3] = 1.0f;
    snapNearZero(m);
}

void TQuaternion::QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw, float& roll) {
    TMatrix m;
    QuatToMat(w, x, y, z, m);
    const auto& g = m.grid;
    // Pitch is the angle of grid[2][1] against the length of grid[2][0] and grid[2][2]. Yaw and
    // roll each come from atan2 of a single pair of elements.
    pitch = static_cast<float>(atan2Deg(g[2][1], std::sqrt(g[2][0] * g[2][0] + g[2][2] * g[2][2])));
    yaw = static_cast<float>(atan2Deg(g[2][0], g[2][2]));
    roll = static_cast<float>(atan2Deg(g[0][1], g[1][1]));
}

int TQuaternion::Slerp(float ax, float ay, float az, float aw, float bx, float by, float bz, float bw, float& cx,
                       float& cy, float& cz, float& cw, float t) {
    if (std::fabs(ax - bx) < 0.001f && std::fabs(ay - by) < 0.001f && std::fabs(az - bz) < 0.001f &&
        std::fabs(aw - bw) < 0.001f) {
        cx = ax;
        cy = ay;
        cz = az;
        cw = aw;
        return 1;
    }
    float d = ax * bx + ay * by + az * bz + aw * bw;
    if (d <= 0.0f) {
        // The shorter arc runs to −b.
        bx = -bx;
        by = -by;
        bz = -bz;
        bw = -bw;
        d = -d;
    }
    float s0;
    float s1;
    if (1.0f - d > 0.0001f) {
        // acosDeg gives degrees and sinDeg takes them. For example, d 0.5 gives omega 60, and t
        // 0.5 then gives s0 = s1 = sin 30 / sin 60, about 0.577.
        const double omega = acosDeg(d);
        const double sinOmega = sinDeg(omega);
        s0 = static_cast<float>(sinDeg((1.0 - t) * omega) / sinOmega);
        s1 = static_cast<float>(sinDeg(t * omega) / sinOmega);
    } else {
        // As d nears 1, sinOmega nears 0, so the weights become plain linear ones instead of
        // dividing by it.
        s0 = 1.0f - t;
        s1 = t;
    }
    cx = s0 * ax + s1 * bx;
    cy = s0 * ay + s1 * by;
    cz = s0 * az + s1 * bz;
    cw = s0 * aw + s1 * bw;
    return 0;
}
