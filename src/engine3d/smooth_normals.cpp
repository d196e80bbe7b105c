/*
 * Gives each vertex of one surface a smooth normal in three passes joined by group_of. The first
 * pass maps every vertex to a weld group through a hash map keyed by quantised position. The
 * second adds each triangle's unit face normal to the sums of its three corners' groups. The third
 * writes each vertex's group sum, normalised, so every vertex of a group ends with the same
 * normal.
 */
#include "engine3d/smooth_normals.h"

#include <bit>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

// Three grid cells compared as a whole; the defaulted == lets the map join only keys equal in all
// three.
struct WeldKey {
    std::int64_t x, y, z;
    bool operator==(const WeldKey&) const = default;
};

struct WeldKeyHash {
    size_t operator()(const WeldKey& k) const {
        // Mixes the three cells into one value; equal keys hash alike, and a collision costs only
        // lookup time, never a wrong weld.
        std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<std::uint64_t>(k.y) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
        h ^= static_cast<std::uint64_t>(k.z) + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
        return static_cast<size_t>(h);
    }
};

// The grid cell of one coordinate. Values too large for the grid (and non-finite ones) weld
// only with themselves: their bit pattern, moved out of the range grid cells use.
std::int64_t cell(float c) {
    // In double, q counts steps: with a step of 0.000001, c = 0.0000014 gives q near 1.4 and cell
    // 1, while 0.0000016 gives cell 2.
    const double q = static_cast<double>(c) / static_cast<double>(kWeldStep);
    // The bound keeps llround well inside int64; a NaN fails the comparison and takes the
    // bit-pattern path.
    if (std::fabs(q) < 4.0e18) {
        return std::llround(q);
    }
    // A 32-bit pattern with bit 62 set is at least 2^62 (about 4.6e18), above every grid cell
    // (under 4e18 in size), so it can only equal itself.
    return static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(c)) | (std::int64_t{1} << 62);
}

struct Sum {
    float x = 0, y = 0, z = 0;
};

}  // namespace

// A vert_count of zero or less writes nothing; with no triangles every vertex gets (0, 0, 0).
void SmoothNormals(int tri_count, int vert_count, const std::uint16_t* tris, const float* coords, float* normals) {
    if (vert_count <= 0) {
        return;
    }
    // Group the vertices by position.
    std::unordered_map<WeldKey, int, WeldKeyHash> groups;
    groups.reserve(static_cast<size_t>(vert_count));
    std::vector<int> group_of(static_cast<size_t>(vert_count));
    for (int v = 0; v < vert_count; ++v) {
        const float* p = coords + 3 * static_cast<size_t>(v);
        const WeldKey key{cell(p[0]), cell(p[1]), cell(p[2])};
        // groups.size() is read before the insert, so a new position gets the next number (0, 1, 2
        // … by first appearance) and a repeated one reuses its own.
        const auto [it, added] = groups.try_emplace(key, static_cast<int>(groups.size()));
        group_of[static_cast<size_t>(v)] = it->second;
    }
    std::vector<Sum> sums(groups.size());

    for (int t = 0; t < tri_count; ++t) {
        const std::uint16_t* idx = tris + 3 * static_cast<size_t>(t);
        const int a = idx[0];
        const int b = idx[1];
        const int c = idx[2];
        // The numbers are unsigned 16-bit, so only the upper bound can fail.
        if (a >= vert_count || b >= vert_count || c >= vert_count) {
            continue;
        }
        const float* pa = coords + 3 * static_cast<size_t>(a);
        const float* pb = coords + 3 * static_cast<size_t>(b);
        const float* pc = coords + 3 * static_cast<size_t>(c);
        // (B − A) × (C − B)
        const float ux = pb[0] - pa[0], uy = pb[1] - pa[1], uz = pb[2] - pa[2];
        const float vx = pc[0] - pb[0], vy = pc[1] - pb[1], vz = pc[2] - pb[2];
        // Example: A (0,0,0), B (1,0,0), C (1,1,0) give u (1,0,0), v (0,1,0) and n (0,0,1).
        const float nx = uy * vz - uz * vy;
        const float ny = uz * vx - ux * vz;
        const float nz = ux * vy - uy * vx;
        const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
        // The negated test also catches a NaN length; an overflowed, infinite length is skipped
        // too.
        if (!(len > 0.0f) || !std::isfinite(len)) {
            continue;  // zero area: no direction to add
        }
        // Each corner adds the same unit normal, so a large and a small triangle weigh alike.
        for (int corner : {c, b, a}) {
            Sum& s = sums[static_cast<size_t>(group_of[static_cast<size_t>(corner)])];
            s.x += nx / len;
            s.y += ny / len;
            s.z += nz / len;
        }
    }

    for (int v = 0; v < vert_count; ++v) {
        const Sum& s = sums[static_cast<size_t>(group_of[static_cast<size_t>(v)])];
        // Normals that cancel, as on two faces turned back to back, leave a zero sum.
        const float len = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
        float* n = normals + 3 * static_cast<size_t>(v);
        if (len > 0.0f && std::isfinite(len)) {
            n[0] = s.x / len;
            n[1] = s.y / len;
            n[2] = s.z / len;
        } else {
            n[0] = n[1] = n[2] = 0.0f;
        }
    }
}
