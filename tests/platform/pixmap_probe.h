#pragma once
// Reads one pixel of any format as RGBA, for comparing decoded images in tests.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "platform/pixmap.h"
#include "platform/pixmap_convert.h"
#include "platform/pixmap_decode.h"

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

// Checks a decode's success, size, format and every pixel (expected top row first).
inline void expectDecoded(const platform::PixmapResult& r, int width, int height, platform::PixelFormat format,
                          const std::vector<Rgba>& expected) {
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.pixmap.width(), width);
    ASSERT_EQ(r.pixmap.height(), height);
    EXPECT_EQ(r.pixmap.format(), format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            EXPECT_EQ(rgbaAt(r.pixmap, x, y), expected[static_cast<std::size_t>(y * width + x)]) << "at " << x << "," << y;
}

}  // namespace testimages
