#pragma once
// Geometry helpers for the collision tests: triangles and quads gathered into a CMeshInfo, and
// a check that no coordinate went NaN or infinite.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine3d/mesh_tree.h"

namespace engine3dtest {

// Appends one surface holding the given triangles (three corners each, in order).
inline void addTriangles(CMeshInfo& info, int surface_no, const std::vector<CVector>& corners) {
    std::vector<int> indices;
    std::vector<float> coords;
    for (size_t i = 0; i < corners.size(); ++i) {
        indices.push_back(static_cast<int>(i));
        coords.insert(coords.end(), {corners[i].x, corners[i].y, corners[i].z});
    }
    info.AddSurface(surface_no, indices, coords);
}

// The quad a, b, c, d as the triangles (a, b, c) and (a, c, d); it faces the side from which
// a, b, c, d run clockwise (the collision normal (b − a) × (c − a)).
inline std::vector<CVector> quad(CVector a, CVector b, CVector c, CVector d) { return {a, b, c, a, c, d}; }

inline bool finite(const CVector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace engine3dtest
