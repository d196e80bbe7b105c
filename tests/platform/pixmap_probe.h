#pragma once
// Reads one pixel of any format as RGBA, for comparing decoded images in tests.
#include <array>
#include <cstdint>
#include <cstdlib>

#include "platform/pixmap.h"
#include "platform/pixmap_convert.h"

namespace testimages {

using Rgba = std::array<int, 4>;

inline Rgba rgbaAt(const platform::Pixmap& p, int x, int y) {
    platform::Pixmap one = platform::toRgba(p.window(x, y, 1, 1));
    if (one.empty()) return {-1, -1, -1, -1};
    const std::uint8_t* d = one.pixels();
    return {d[0], d[1], d[2], d[3]};
}

inline bool near(const Rgba& a, const Rgba& b, int tolerance) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

}  // namespace testimages
