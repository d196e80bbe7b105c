/*
 * Implements the TMatrix operations in place on grid, each post-multiplying the stored matrix by
 * an implied operand. Translate adds a combination of the axis columns to column 3, Scale
 * multiplies the axis columns, and the three rotations mix one pair of axis columns through
 * turnColumns. Multiply and the rotations write rows 0 to 2 only, so row 3 keeps what it held. A
 * default TMatrix is all zeros, so callers start from LoadIdentity.
 */
#include "engine3d/matrix.h"

#include "engine3d/degrees.h"

using engine3d::cosDeg;
using engine3d::sinDeg;

int TMatrix::LoadIdentity() {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            grid[c][r] = c == r ? 1.0f : 0.0f;
        }
    }
    return 0;
}

TMatrix TMatrix::Copy() const { return *this; }

int TMatrix::Overwrite(const TMatrix& m) {
    *this = m;
    return 0;
}

TMatrix TMatrix::Inverse() const {
    TMatrix out;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            out.grid[c][r] = grid[r][c];
        }
        out.grid[c][3] = 0.0f;
    }
    out.grid[3][3] = 1.0f;
    for (int r = 0; r < 3; ++r) {
        // The new translation is −Rᵀt: minus the old translation dotted with old column r. For
        // example, an identity rotation with translation (2, 0, 0) gives (−2, 0, 0).
        out.grid[3][r] = -(grid[3][0] * grid[r][0] + grid[3][1] * grid[r][1] + grid[3][2] * grid[r][2]);
    }
    return out;
}

int TMatrix::Multiply(const TMatrix& m) {
    // Every entry reads whole rows of grid, so results go to scratch first; writing in place would
    // feed updated values into later entries.
    float result[4][3];
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r) {
            result[c][r] = grid[0][r] * m.grid[c][0] + grid[1][r] * m.grid[c][1] + grid[2][r] * m.grid[c][2] +
                           grid[3][r] * m.grid[c][3];
        }
    }
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r) {
            grid[c][r] = result[c][r];
        }
    }
    return 0;
}

int TMatrix::Translate(float x, float y, float z) {
    for (int r = 0; r < 3; ++r) {
        // The offset is taken in the matrix's own frame: after Scale(2, 2, 2) on an identity,
        // Translate(1, 0, 0) adds 2 to grid[3][0].
        grid[3][r] += x * grid[0][r] + y * grid[1][r] + z * grid[2][r];
    }
    return 0;
}

int TMatrix::Scale(float x, float y, float z) {
    for (int r = 0; r < 3; ++r) {
        grid[0][r] *= x;
        grid[1][r] *= y;
        grid[2][r] *= z;
    }
    return 0;
}

namespace {

// Turns the column pair (a, b) by the angle: a' = c·a + s·b, b' = −s·a + c·b.
void turnColumns(float (&a)[4], float (&b)[4], float angle) {
    const float c = static_cast<float>(cosDeg(angle));
    const float s = static_cast<float>(sinDeg(angle));
    for (int r = 0; r < 3; ++r) {
        const float oldA = a[r];
        const float oldB = b[r];
        a[r] = c * oldA + s * oldB;
        b[r] = -s * oldA + c * oldB;
    }
}

}  // namespace

int TMatrix::RotatePitch(float angle) {
    turnColumns(grid[1], grid[2], angle);
    return 0;
}

int TMatrix::RotateYaw(float angle) {
    // Yaw turns X toward −Z: the pair (Z, X) turns the way (Y, Z) does for pitch.
    turnColumns(grid[2], grid[0], angle);
    return 0;
}

int TMatrix::RotateRoll(float angle) {
    turnColumns(grid[0], grid[1], angle);
    return 0;
}

int TMatrix::Rotate(float rx, float ry, float rz) {
    // Each call post-multiplies, so points are turned by roll first and by yaw last.
    RotateYaw(ry);
    RotatePitch(rx);
    RotateRoll(rz);
    return 0;
}
