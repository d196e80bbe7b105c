#pragma once
// TQuaternion: conversions from rotation quaternions (as read from model files) to matrices and
// Euler angles, and spherical interpolation. Type functions only; no instance is ever made.
//
// Component orders differ on purpose: the conversions take w first, Slerp takes w last.
#include "engine3d/matrix.h"

struct TQuaternion {
    // Writes the rotation of (w, x, y, z) into the 3 x 3 part of m and sets grid[3][3] to 1;
    // the other six elements keep their values. Every element of m strictly inside
    // ±0.0001 is then snapped to exactly 0.
    static void QuatToMat(float w, float x, float y, float z, TMatrix& m);

    // The pitch, yaw and roll (degrees) of the quaternion's rotation, read from the snapped
    // matrix with the entity convention: yaw, then pitch, then roll.
    static void QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw, float& roll);

    // Interpolates from a to b by t along the shorter arc into c. Returns 1 (and c = a) when
    // every component of a is within 0.001 of b's, else 0. Nearly parallel inputs fall back
    // to linear interpolation.
    static int Slerp(float ax, float ay, float az, float aw, float bx, float by, float bz, float bw, float& cx,
                     float& cy, float& cz, float& cw, float t);
};
