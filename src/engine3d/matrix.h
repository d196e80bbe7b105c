#pragma once
// TMatrix: the 4 x 4 float matrix that holds every entity's placement.
//
// grid[c][r] is column c, row r: columns 0, 1 and 2 are the transformed X, Y and Z axes and
// column 3 is the translation; row 3 is the homogeneous row (0, 0, 0, 1 for an affine matrix).
// In memory the 16 floats are column-major (grid[c][r] is float 4c + r), the order OpenGL
// loads. A point p is transformed as grid x p (column vectors).
//
// The matrices describe the engine's internal right-handed space, where every Z (and pitch)
// is stored negated; the entity operations convert at their boundary.
//
// A new TMatrix holds 16 zeros; it is not an identity until LoadIdentity runs. All operations
// post-multiply (this := this x operand) and, except Copy and Inverse, return 0.

struct TMatrix {
    float grid[4][4] = {};

    int LoadIdentity();
    // A new matrix with the same 16 values.
    TMatrix Copy() const;
    // Copies m's 16 values into this matrix.
    int Overwrite(const TMatrix& m);
    // The inverse of a rigid transform: the transposed 3 x 3 part and the translation carried
    // back through it. Exact only when the 3 x 3 part is a pure rotation (a scaled matrix gets
    // its 3 x 3 part transposed, not inverted).
    TMatrix Inverse() const;
    // this := this x m for rows 0 to 2; row 3 is left untouched (both are taken as affine).
    int Multiply(const TMatrix& m);
    int Translate(float x, float y, float z);
    int Scale(float x, float y, float z);
    // this := this x yaw(ry) x pitch(rx) x roll(rz), angles in degrees.
    int Rotate(float rx, float ry, float rz);
    // Single-axis rotations: about X, Y and Z.
    int RotatePitch(float angle);
    int RotateYaw(float angle);
    int RotateRoll(float angle);
};
