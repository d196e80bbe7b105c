#pragma once
// Where a drawn text's letters fall in a captured window frame and how light they and the
// pixels around them are, for tests that measure a text's contrast against what lies behind it
// (the HUD over the stages, panel labels over their plates).
//
// Where the letters are is worked out from the font's own glyph pictures and the place and scale
// the text was drawn with (a DrawRecord of the draw); the surround is a ring 1.5 to 2.5 pixels
// out from the glyphs.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/draw2d_trace.h"

namespace testsupport {

// Relative luminance (0..1) of an sRGB colour.
double luminance(const std::uint8_t* rgba);
// Contrast ratio of two relative luminances (1 to 21).
double contrast(double a, double b);
// The value at fraction q (0..1) of the sorted values; 0 when there are none.
double quantile(std::vector<double> values, double q);

// A captured back buffer (rows bottom up) read by window pixel, y down.
struct CapturedFrame {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    }
    double lum(int x, int y) const { return luminance(at(x, y)); }
};

// The back buffer of the open window as it stands.
CapturedFrame captureBackBuffer();

// Coverage (0..1) of a drawn text's letters at the centre of each window pixel, from the font's
// own glyph pictures, over the text's box widened by `margin` pixels.
struct TextCoverage {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<float> c;
    float at(int x, int y) const {
        if (x < x0 || y < y0 || x >= x0 + w || y >= y0 + h) return 0;
        return c[static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x - x0)];
    }
};
TextCoverage coverageOf(const platform::DrawRecord& text, int margin);

// The letters' pixels (fully covered) and the ring around them (no glyph pixel of half
// coverage or more nearer than 1.5 pixels, one within 2.5), inside a window of the given size.
struct TextPixels {
    std::vector<std::pair<int, int>> letters, ring;
};
TextPixels textPixels(const TextCoverage& coverage, int width, int height);

}  // namespace testsupport
