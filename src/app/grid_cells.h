#pragma once
// Cells of a uniform grid of 32 units for the broad phases that find overlapping boxes
// (rectOverlapsRect's test, x against the other's x + w on each side): two boxes that test as
// overlapping always share a cell, because floor is monotonic, so a broad phase that visits
// only the boxes sharing a cell with the query skips nothing that could overlap it.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gridcells {

constexpr float kPerUnit = 1.0f / 32;
constexpr int kMaxSpan = 8;  // cells along an axis; a wider box is "wide": a candidate of every query
constexpr float kMaxCell = 1 << 24;

// The cells from edge a to edge b (either order); false when the span is not a few finite cells.
inline bool span(float a, float b, int& first, int& last) {
    if (std::isnan(a) || std::isnan(b)) return false;  // std::min and max would drop it
    const float lo = std::floor(std::min(a, b) * kPerUnit);
    const float hi = std::floor(std::max(a, b) * kPerUnit);
    if (!(lo >= -kMaxCell && hi <= kMaxCell && hi - lo < kMaxSpan)) return false;
    first = static_cast<int>(lo);
    last = static_cast<int>(hi);
    return true;
}

// A cell's bucket among `buckets` (a power of two): cells far apart may share one, which only
// adds candidates.
inline std::size_t bucketOf(int cx, int cy, std::size_t buckets) {
    const auto h = static_cast<std::uint32_t>(cx) * 73856093u ^ static_cast<std::uint32_t>(cy) * 19349663u;
    return h % buckets;
}

}  // namespace gridcells
