#pragma once
// Direction angles of TVector (the flat commands VectorYaw and VectorPitch) and CVector, the
// point-or-direction record of the collision core, with the arithmetic the core needs.
// Both work in the user-facing, left-handed space (x right, y up, z into the screen).
#include <cmath>

struct TVector {
    // The yaw (degrees) that faces the direction: ATan2(−x, z). y is ignored.
    static float VectorYaw(float x, float y, float z);
    // The pitch (degrees) that faces the direction: ATan2(√(x² + z²), y) − 90, with results
    // within ±0.0001 of 0 made exactly 0. Straight up is −90.
    static float VectorPitch(float x, float y, float z);
};

struct CVector {
    float x = 0, y = 0, z = 0;

    static CVector Create(float x, float y, float z) { return CVector{x, y, z}; }
    // Overwrites the fields of an existing record (the engine keeps its records for the run).
    void Update(float nx, float ny, float nz) {
        x = nx;
        y = ny;
        z = nz;
    }

    CVector operator+(const CVector& o) const { return {x + o.x, y + o.y, z + o.z}; }
    CVector operator-(const CVector& o) const { return {x - o.x, y - o.y, z - o.z}; }
    CVector operator-() const { return {-x, -y, -z}; }
    CVector operator*(float s) const { return {x * s, y * s, z * s}; }
    float dot(const CVector& o) const { return x * o.x + y * o.y + z * o.z; }
    CVector cross(const CVector& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // This vector divided by its length; a zero vector gives non-finite components.
    CVector normalised() const {
        const float len = length();
        return {x / len, y / len, z / len};
    }
};
