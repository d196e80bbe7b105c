// TEntity queries: positions, angles, scales, distances and the space transforms.
#include <cmath>

#include "engine3d/degrees.h"
#include "engine3d/entity.h"

using engine3d::atan2Deg;

namespace {

// Matrix elements this close to 0 count as 0 in the global angle queries.
float snapped(float v) { return std::fabs(v) <= 0.0001f ? 0.0f : v; }

}  // namespace

// Global values come from the matrix's translation row, so they are only as current as the last
// RefreshMatrix; z is negated back to user space in both branches.
float TEntity::EntityX(int glob) const { return glob == 1 ? mat.grid[3][0] : px; }
float TEntity::EntityY(int glob) const { return glob == 1 ? mat.grid[3][1] : py; }
float TEntity::EntityZ(int glob) const { return glob == 1 ? -mat.grid[3][2] : -pz; }

float TEntity::EntityPitch(int glob) const {
    if (glob != 1) {
        return -rx;
    }
    const auto& g = mat.grid;
    // Pitch is taken from row 2: the angle of its y component against the length of its x and z
    // components.
    const float pitch = static_cast<float>(atan2Deg(g[2][1], std::sqrt(g[2][0] * g[2][0] + g[2][2] * g[2][2])));
    return snapped(pitch);
}

float TEntity::EntityYaw(int glob) const {
    if (glob != 1) {
        return ry;
    }
    // Snapping first settles the sign near the back: a row 2 of (-0.00005, y, -1) would give about
    // -179.997, but snapped it becomes atan2(0, -1), that is 180.
    return static_cast<float>(atan2Deg(snapped(mat.grid[2][0]), snapped(mat.grid[2][2])));
}

float TEntity::EntityRoll(int glob) const {
    if (glob != 1) {
        return rz;
    }
    // Roll compares the y components of rows 0 and 1, with the same snapping.
    return static_cast<float>(atan2Deg(snapped(mat.grid[0][1]), snapped(mat.grid[1][1])));
}

float TEntity::GlobalScaleProduct(int axis) const {
    float s = 1.0f;
    // The walk starts at this entity, so a scale of 2 under a parent of 3 gives 6; any axis other
    // than 0 or 1 reads z.
    for (const TEntity* e = this; e != nullptr; e = e->parent) {
        s *= axis == 0 ? e->sx : axis == 1 ? e->sy : e->sz;
    }
    return s;
}

float TEntity::EntityScaleX(int glob) const { return glob == 1 ? GlobalScaleProduct(0) : sx; }
float TEntity::EntityScaleY(int glob) const { return glob == 1 ? GlobalScaleProduct(1) : sy; }
float TEntity::EntityScaleZ(int glob) const { return glob == 1 ? GlobalScaleProduct(2) : sz; }

float TEntity::GetMatElement(int row, int column) const {
    // Indices outside 0..3 return 0 instead of reading past the grid.
    if (row < 0 || row > 3 || column < 0 || column > 3) {
        return 0.0f;
    }
    return mat.grid[row][column];
}

float TEntity::EntityDistanceSquared(const TEntity* other) const {
    // These are read straight from the matrices, so z is not negated; the sign of a difference
    // does not change its square. other must not be null.
    const float dx = other->mat.grid[3][0] - mat.grid[3][0];
    const float dy = other->mat.grid[3][1] - mat.grid[3][1];
    const float dz = other->mat.grid[3][2] - mat.grid[3][2];
    return dx * dx + dy * dy + dz * dz;
}

float TEntity::EntityDistanceSquared0(const TEntity* other) const {
    const float dx = other->EntityX(1) - EntityX(1);
    const float dy = other->EntityY(1) - EntityY(1);
    const float dz = other->EntityZ(1) - EntityZ(1);
    return dx * dx + dy * dy + dz * dz;
}

float TEntity::EntityDistance(const TEntity* other) const { return std::sqrt(EntityDistanceSquared(other)); }

float TEntity::DeltaYaw(const TEntity* other) const {
    const float dx = other->EntityX(1) - EntityX(1);
    const float dz = other->EntityZ(1) - EntityZ(1);
    return static_cast<float>(-atan2Deg(dx, dz));
}

float TEntity::DeltaPitch(const TEntity* other) const {
    const float dx = other->EntityX(1) - EntityX(1);
    const float dy = other->EntityY(1) - EntityY(1);
    const float dz = other->EntityZ(1) - EntityZ(1);
    // An entity straight above gives a positive dy and a horizontal length of 0, so the result is
    // -90.
    return static_cast<float>(-atan2Deg(dy, std::sqrt(dx * dx + dz * dz)));
}

namespace {

// Carries (x, y, z) in the user-facing space of source (world when none) into the space of
// dest (world when none); w 1 for points, 0 for vectors.
void transformBetween(float x, float y, float z, float w, const TEntity* source, const TEntity* dest) {
    // Into the internal space.
    float v[3] = {x, y, -z};
    auto apply = [&v, w](const TMatrix& m) {
        const auto& g = m.grid;
        float out[3];
        for (int r = 0; r < 3; ++r) {
            // Each output component sums column r against v, with row 3 weighted by w, so grid[3]
            // acts as the translation and a w of 0 leaves it out.
            out[r] = g[0][r] * v[0] + g[1][r] * v[1] + g[2][r] * v[2] + g[3][r] * w;
        }
        v[0] = out[0];
        v[1] = out[1];
        v[2] = out[2];
    };
    if (source != nullptr) {
        apply(source->mat);
    }
    if (dest != nullptr) {
        // The inverse of the chain root .. dest, built from the local values of each step.
        TMatrix inverse;
        inverse.LoadIdentity();
        // Walking from dest up to the root, each step's inverse scale, rotations and translation
        // are added to the matrix in turn; every local scale on the chain must be nonzero.
        for (const TEntity* e = dest; e != nullptr; e = e->parent) {
            inverse.Scale(1.0f / e->sx, 1.0f / e->sy, 1.0f / e->sz);
            inverse.RotateRoll(-e->rz);
            inverse.RotatePitch(-e->rx);
            inverse.RotateYaw(-e->ry);
            inverse.Translate(-e->px, -e->py, -e->pz);
        }
        apply(inverse);
    }
    // The result goes into the static tformed_x, tformed_y and tformed_z, shared by all entities,
    // so it must be read before the next TForm call; z is negated back to user space.
    TEntity::tformed_x = v[0];
    TEntity::tformed_y = v[1];
    TEntity::tformed_z = -v[2];
}

}  // namespace

int TEntity::TFormPoint(float x, float y, float z, const TEntity* source, const TEntity* dest) {
    transformBetween(x, y, z, 1.0f, source, dest);
    return 0;
}

int TEntity::TFormVector(float x, float y, float z, const TEntity* source, const TEntity* dest) {
    transformBetween(x, y, z, 0.0f, source, dest);
    return 0;
}

int TEntity::TFormNormal(float x, float y, float z, const TEntity* source, const TEntity* dest) {
    transformBetween(x, y, z, 0.0f, source, dest);
    // The result is scaled to length 1, so it must not be zero: (0, 3, 4) becomes (0, 0.6, 0.8).
    const float len = std::sqrt(tformed_x * tformed_x + tformed_y * tformed_y + tformed_z * tformed_z);
    tformed_x /= len;
    tformed_y /= len;
    tformed_z /= len;
    return 0;
}

int TEntity::BoundingSphereNew(float& x, float& y, float& z, float& radius) const {
    x = EntityX(1);
    y = EntityY(1);
    z = EntityZ(1);
    // The radius is the absolute cull_radius, not multiplied by any scale.
    radius = std::fabs(cull_radius);
    return 0;
}
