// TMesh: bounds, bounding sphere, extents and the blending decision.
#include <algorithm>
#include <cmath>

#include "engine3d/mesh.h"
#include "engine3d/texture.h"

void TMesh::GetBounds() {
    // The bounds are recomputed only when reset_bounds is 1. A mesh with no vertices keeps the
    // ±1e9 starting values, so its width comes out as −2e9.
    if (reset_bounds != 1) {
        return;
    }
    reset_bounds = 0;
    min_x = min_y = min_z = 1000000000.0f;
    max_x = max_y = max_z = -1000000000.0f;
    for (const auto& surf : *surf_list) {
        for (int v = 0; v < surf->no_verts; ++v) {
            const float x = surf->VertexX(v);
            const float y = surf->VertexY(v);
            const float z = surf->VertexZ(v);
            min_x = std::min(min_x, x);
            min_y = std::min(min_y, y);
            min_z = std::min(min_z, z);
            max_x = std::max(max_x, x);
            max_y = std::max(max_y, y);
            max_z = std::max(max_z, z);
        }
    }
    // A negative cull_radius is one fixed by MeshCullRadius and is left alone. Otherwise it is the
    // half-diagonal of a cube on the longest side: a 2 × 2 × 1 box gives r = 1 and cull_radius =
    // √3 ≈ 1.73.
    if (cull_radius >= 0.0f) {
        const float w = max_x - min_x;
        const float h = max_y - min_y;
        const float d = max_z - min_z;
        float extent = d;
        if (w >= h && w >= d) {
            extent = w;
        } else if (h >= w && h >= d) {
            extent = h;
        }
        const float r = extent / 2.0f;
        cull_radius = std::sqrt(3.0f * r * r);
    }
}

// Uses the bounds as they stand, without calling GetBounds. The fabs at the end keeps a fixed,
// negative cull radius positive.
int TMesh::BoundingSphereNew(float& x, float& y, float& z, float& radius) const {
    // The box centre (left-handed) carried through the global matrix (internal space).
    const float cx = (min_x + max_x) / 2.0f;
    const float cy = (min_y + max_y) / 2.0f;
    // The centre's z is negated to carry the left-handed bounds into the internal space of mat,
    // and the resulting z is negated back.
    const float cz = -(min_z + max_z) / 2.0f;
    const auto& g = mat.grid;
    x = g[0][0] * cx + g[1][0] * cy + g[2][0] * cz + g[3][0];
    y = g[0][1] * cx + g[1][1] * cy + g[2][1] * cz + g[3][1];
    z = -(g[0][2] * cx + g[1][2] * cy + g[2][2] * cz + g[3][2]);
    // Uses the largest absolute axis scale, so the sphere still encloses the mesh under
    // non-uniform or mirrored scaling.
    const float scale =
        std::max({std::fabs(EntityScaleX(1)), std::fabs(EntityScaleY(1)), std::fabs(EntityScaleZ(1))});
    radius = std::fabs(cull_radius) * scale;
    return 0;
}

float TMesh::MeshWidth() {
    // GetBounds runs first, so the extent reflects any flagged geometry change; MeshHeight and
    // MeshDepth do the same.
    GetBounds();
    return max_x - min_x;
}

float TMesh::MeshHeight() {
    GetBounds();
    return max_y - min_y;
}

float TMesh::MeshDepth() {
    GetBounds();
    return max_z - min_z;
}

namespace {

// Whether a brush alone makes its mesh blended.
bool blendedBrush(const TBrush& b) {
    // Any of these brush settings, or flag 2 on the first texture, makes the brush blended.
    if (b.alpha < 1.0f || b.blend == 2 || b.blend == 3 || (b.fx & 32) != 0) {
        return true;
    }
    return b.tex[0] != nullptr && (b.tex[0]->flags & 2) != 0;
}

}  // namespace

int TMesh::Alpha() {
    // Once one surface is blended every later surface is marked blended too.
    int blended = blendedBrush(brush) ? 1 : 0;
    for (auto& surf : *surf_list) {
        surf->alpha_enable = 0;
        if (blendedBrush(surf->brush) || fade_alpha != 0.0f) {
            blended = 1;
        }
        if (blended == 1) {
            surf->alpha_enable = 1;
        }
    }
    return blended;
}

int TMesh::EntityBlend(int mode) {
    brush.blend = mode;
    for (auto& surf : *surf_list) {
        surf->brush.blend = mode;
    }
    return 0;
}
