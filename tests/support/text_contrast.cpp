/*
 * Measures text contrast in a captured frame. It rebuilds each letter's coverage from the font
 * atlas and the recorded draw position and scale, then splits the covered window pixels into solid
 * letter pixels and a surrounding ring. The luminances of these pixels are read from the frame and
 * compared by contrast ratio and quantile.
 */
#include "text_contrast.h"

#include <algorithm>
#include <cmath>

#include "pixel_probe.h"
#include "platform/draw2d_font.h"
#include "platform/utf8.h"
#include "platform/window.h"

namespace testsupport {

namespace {

double channelLinear(int c) {
    const double v = c / 255.0;
    // This is the sRGB transfer curve: a linear segment near black and a 2.4 power above it.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

}  // namespace

double luminance(const std::uint8_t* rgba) {
    return 0.2126 * channelLinear(rgba[0]) + 0.7152 * channelLinear(rgba[1]) + 0.0722 * channelLinear(rgba[2]);
}

// Example: white (1) against black (0) gives 1.05 / 0.05 = 21, and equal luminances give 1.
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // The index is rounded down, with no interpolation. Example: for 5 values, q 0.5 takes index 2
    // and q 0.9 takes index 3 (3.6 floored). The vector is taken by value, so the caller's order
    // is untouched.
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

CapturedFrame captureBackBuffer() {
    CapturedFrame frame;
    frame.width = platform::graphicsWidth();
    frame.height = platform::graphicsHeight();
    frame.rgba = backBufferRgba();
    return frame;
}

TextCoverage coverageOf(const platform::DrawRecord& r, int margin) {
    const platform::ImageFont& font = *r.state.font;
    const platform::Pixmap& atlas = font.atlas()->pixels(0);
    const float sx = r.state.scaleX, sy = r.state.scaleY;
    TextCoverage out;
    out.x0 = static_cast<int>(std::floor(r.x)) - margin;
    out.y0 = static_cast<int>(std::floor(r.y)) - margin;
    // The extra pixel covers the fractional part of the origin that floor dropped.
    out.w = static_cast<int>(std::ceil(r.width * sx)) + 2 * margin + 1;
    out.h = static_cast<int>(std::ceil(r.height * sy)) + 2 * margin + 1;
    out.c.assign(static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h), 0.0f);
    int pen = 0;
    platform::forEachCodePoint(r.text, [&](char32_t ch) {
        const platform::Glyph& g = font.glyph(ch);
        for (int py = 0; py < out.h; ++py)
            for (int px = 0; px < out.w; ++px) {
                // Each pixel centre is mapped back into unscaled glyph space: the scale is undone,
                // then the pen and the glyph's own offsets are subtracted. The atlas texel is then
                // sampled by truncation.
                const float u = (static_cast<float>(out.x0 + px) + 0.5f - r.x) / sx - static_cast<float>(pen + g.left);
                const float v = (static_cast<float>(out.y0 + py) + 0.5f - r.y) / sy - static_cast<float>(g.top);
                if (u < 0 || v < 0 || u >= static_cast<float>(g.width) || v >= static_cast<float>(g.height)) continue;
                const float a = atlas.pixelAt(g.atlasX + static_cast<int>(u), g.atlasY + static_cast<int>(v))[3] / 255.0f;
                float& cell = out.c[static_cast<std::size_t>(py) * static_cast<std::size_t>(out.w) + static_cast<std::size_t>(px)];
                // Max rather than sum, so overlapping glyphs never exceed full coverage.
                cell = std::max(cell, a);
            }
        pen += g.advance;
    });
    return out;
}

TextPixels textPixels(const TextCoverage& cov, int width, int height) {
    TextPixels out;
    for (int y = cov.y0; y < cov.y0 + cov.h; ++y)
        for (int x = cov.x0; x < cov.x0 + cov.w; ++x) {
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            // A pixel that is itself at least half covered has a nearest distance of 0, so it is
            // never in the ring. Example: the nearest glyph pixel at offset (2, 0) gives 2, which
            // is in the ring; one at (1, 1) gives 1.41, which is not. Outside the coverage box, at
            // returns 0.
            if (cov.at(x, y) >= 0.9f) out.letters.emplace_back(x, y);
            // A value of 99 stands for no half-covered pixel within the 7 by 7 search.
            double nearest = 99;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    if (cov.at(x + dx, y + dy) >= 0.5f) nearest = std::min(nearest, std::hypot(dx, dy));
            if (nearest >= 1.5 && nearest <= 2.5) out.ring.emplace_back(x, y);
        }
    return out;
}

}  // namespace testsupport
