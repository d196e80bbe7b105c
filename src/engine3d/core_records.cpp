/*
 * Implements the matrix and transform inverses of the collision core, and the mirror from an
 * entity matrix into user-facing space.
 */
#include "engine3d/core_records.h"

CMatrix3 CMatrix3::transposed() const { return {{i.x, j.x, k.x}, {i.y, j.y, k.y}, {i.z, j.z, k.z}}; }

float CMatrix3::determinant() const { return i.dot(j.cross(k)); }

CMatrix3 CMatrix3::inverse() const {
    // The rows of the inverse are the cross products of the columns over the determinant.
    const float invDet = 1.0f / determinant();
    // Row 0 is j×k over det because (j×k)·i = det while (j×k)·j = (j×k)·k = 0; the three rows are
    // built as columns, then transposed.
    const CVector r0 = j.cross(k) * invDet;
    const CVector r1 = k.cross(i) * invDet;
    const CVector r2 = i.cross(j) * invDet;
    return CMatrix3{r0, r1, r2}.transposed();
}

CTransform CTransform::inverse() const {
    const CMatrix3 inv = m.inverse();
    return {inv, -(inv * v)};
}

CTransform CTransform::rigidInverse() const {
    const CMatrix3 inv = CMatrix3{m.i.normalised(), m.j.normalised(), m.k.normalised()}.transposed();
    return {inv, -(inv * v)};
}

namespace engine3d {

CTransform transformFromEntityMatrix(const TMatrix& g) {
    const auto& m = g.grid;
    return CTransform{CMatrix3{{m[0][0], m[0][1], -m[0][2]}, {m[1][0], m[1][1], -m[1][2]}, {-m[2][0], -m[2][1], m[2][2]}},
                      {m[3][0], m[3][1], -m[3][2]}};
}

}  // namespace engine3d
