#pragma once
// The plain records of the collision core beside CVector (vector.h): a swept line, a 3 x 3
// matrix given by its columns and an affine transform, with the products and inverses the
// collision, tree and pick code use. The core works in the user-facing space (the values
// EntityX/Y/Z report) and knows nothing of entities; transformFromEntityMatrix is the one
// bridge from an entity's internal matrix.
//
// Intermediate matrices and transforms are returned by value: no scratch storage is shared.
#include "engine3d/matrix.h"
#include "engine3d/vector.h"

// The points origin + direction × t for t in [0, 1].
struct CLine {
    CVector o;
    CVector d;

    static CLine Create(float ox, float oy, float oz, float dx, float dy, float dz) {
        return CLine{{ox, oy, oz}, {dx, dy, dz}};
    }
    void Update(float ox, float oy, float oz, float dx, float dy, float dz) {
        o.Update(ox, oy, oz);
        d.Update(dx, dy, dz);
    }
    CVector at(float t) const { return o + d * t; }
};

// A 3 x 3 matrix by its column vectors i, j, k.
struct CMatrix3 {
    CVector i{1, 0, 0};
    CVector j{0, 1, 0};
    CVector k{0, 0, 1};

    static CMatrix3 Create(const CVector& i, const CVector& j, const CVector& k) { return CMatrix3{i, j, k}; }
    void Update(const CVector& ni, const CVector& nj, const CVector& nk) {
        i = ni;
        j = nj;
        k = nk;
    }

    CVector operator*(const CVector& p) const { return i * p.x + j * p.y + k * p.z; }
    // Applies this matrix to each column of m.
    CMatrix3 operator*(const CMatrix3& m) const { return {*this * m.i, *this * m.j, *this * m.k}; }
    CMatrix3 transposed() const;
    float determinant() const;
    // The adjugate divided by the determinant: the full inverse, valid for scaled and sheared
    // matrices. A singular matrix gives non-finite values.
    CMatrix3 inverse() const;
};

// Point p maps to matrix × p + v.
struct CTransform {
    CMatrix3 m;
    CVector v;

    static CTransform Create(const CMatrix3& m, const CVector& v) { return CTransform{m, v}; }
    void Update(const CMatrix3& nm, const CVector& nv) {
        m = nm;
        v = nv;
    }

    CVector operator*(const CVector& p) const { return m * p + v; }
    // The transform that applies t first, then this.
    CTransform operator*(const CTransform& t) const { return {m * t.m, m * t.v + v}; }
    // Full inverse of a general affine transform.
    CTransform inverse() const;
    // Inverse of a rigid transform: the axes are normalised first and then transposed, so any
    // scale in the matrix is dropped.
    CTransform rigidInverse() const;
};

namespace engine3d {

// Expresses an entity's world matrix g (internal space, z negated) in the user-facing space
// by mirroring Z on both sides: i = (g00, g01, −g02), j = (g10, g11, −g12),
// k = (−g20, −g21, g22), v = (g30, g31, −g32), with gCR = g.grid[C][R].
CTransform transformFromEntityMatrix(const TMatrix& g);

}  // namespace engine3d
