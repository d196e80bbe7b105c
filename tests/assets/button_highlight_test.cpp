// Checks that the chosen button's label reads through its highlight's pulse. A panel draws the
// plain plate under every button at scale (0.45, 0.5), the highlight plate over the chosen one
// at alpha `highlightstrength`, and the labels centred on the buttons in the small font at
// scale 0.6: the chosen label in grey 255 x `highlightstrength`, so it pulses from black over
// the plain plate to white over the highlight. The test lays the game's own glyphs of the
// labels on the two pictures, composes the plates as the 2D layer blends them over the dark
// space behind the panels, and measures the label's contrast against the plate under its ink
// at every frame of the 30-frame pulse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/fonts.h"
#include "decoders.h"
#include "platform/draw2d_font.h"
#include "test_fonts.h"

namespace {
namespace button_highlight {

const std::string kRes = std::string(BLORPTIDE_BUILD_DIR) + "/res/";
constexpr float kPlateScaleX = 0.45f, kPlateScaleY = 0.5f, kLabelScale = 0.6f;

double linear(double v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of an sRGB colour.
double luminance(const double rgb[3]) { return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]); }

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Where a label's ink falls on the plate: plate pixels under the glyph pixels whose coverage
// is above half, the label centred on the plate's middle as the panels draw it.
std::vector<std::pair<int, int>> inkOnPlate(const platform::ImageFont& font, std::string_view label, int plateWidth, int plateHeight) {
    const platform::Pixmap& atlas = font.atlas()->pixels(0);
    const float left = -static_cast<float>(font.textWidth(label) / 2) * kLabelScale;
    const float top = -static_cast<float>(font.height() / 2) * kLabelScale;
    std::vector<std::pair<int, int>> ink;
    int pen = 0;
    for (const char c : label) {
        const platform::Glyph& g = font.glyph(static_cast<unsigned char>(c));
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx) {
                if (atlas.row(g.atlasY + gy)[(g.atlasX + gx) * 4 + 3] <= 128) continue;
                const float dx = left + (static_cast<float>(pen + g.left + gx) + 0.5f) * kLabelScale;
                const float dy = top + (static_cast<float>(g.top + gy) + 0.5f) * kLabelScale;
                const int px = static_cast<int>(std::floor(plateWidth / 2.0f + dx / kPlateScaleX));
                const int py = static_cast<int>(std::floor(plateHeight / 2.0f + dy / kPlateScaleY));
                if (px >= 0 && py >= 0 && px < plateWidth && py < plateHeight) ink.emplace_back(px, py);
            }
        pen += g.advance;
    }
    return ink;
}

// The frames of one pulse (of 30) at which the chosen label keeps a contrast of at least
// `least` against the mean luminance of the plate under its ink.
int readableFrames(const assettest::Picture& plain, const assettest::Picture& highlight, const std::vector<std::pair<int, int>>& ink,
                   double least, std::string& table) {
    // The space behind the panels' buttons: their dark body fill.
    const double behind[3] = {5, 10, 26};
    int readable = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        const double strength = 0.5 + 0.5 * std::sin(frame * 12.0 * 3.14159265358979 / 180);
        double plateLight = 0;
        for (const auto& [x, y] : ink) {
            const std::uint8_t* p = &plain.rgba[(static_cast<size_t>(y) * plain.width + x) * 4];
            const std::uint8_t* h = &highlight.rgba[(static_cast<size_t>(y) * highlight.width + x) * 4];
            const double pa = p[3] / 255.0, ha = h[3] / 255.0 * strength;
            double rgb[3];
            for (int c = 0; c < 3; ++c) {
                const double underPlain = behind[c] * (1 - pa) + p[c] * pa;
                rgb[c] = underPlain * (1 - ha) + h[c] * ha;
            }
            plateLight += luminance(rgb);
        }
        plateLight /= static_cast<double>(ink.size());
        const double grey = std::floor(255 * strength);
        const double labelRgb[3] = {grey, grey, grey};
        const double ratio = contrast(luminance(labelRgb), plateLight);
        readable += ratio >= least ? 1 : 0;
        table += " " + std::to_string(static_cast<int>(ratio * 10) / 10.0).substr(0, 4);
    }
    return readable;
}

}  // namespace button_highlight

TEST(ButtonHighlight, TheChosenLabelReadsForMostOfItsPulseWithTheGamesFont) {
    // Most of the pulse's frames (18 of 30) keep the contrast of 4.5 to 1 that small text
    // needs: only the frames where the label's grey passes the plate's may lose it. Black and
    // white plates would keep it for 20 frames.
    ASSERT_TRUE(testsupport::registerGameFonts(std::string(BLORPTIDE_BUILD_DIR) + "/embedded"));
    buildFonts();
    ASSERT_TRUE(fontSmall);
    const assettest::Picture plain = assettest::decodePng(assettest::readBytes(button_highlight::kRes + "images/buttonhighlight.png"));
    const assettest::Picture highlight = assettest::decodePng(assettest::readBytes(button_highlight::kRes + "images/menubutton.png"));
    ASSERT_TRUE(plain.error.empty() && highlight.error.empty());
    ASSERT_EQ(plain.width, highlight.width);
    ASSERT_EQ(plain.height, highlight.height);
    for (const char* label : {"Start", "Back", "resume", "Yes!", "Quit"}) {
        SCOPED_TRACE(label);
        const auto ink = button_highlight::inkOnPlate(*fontSmall, label, plain.width, plain.height);
        ASSERT_GT(ink.size(), 20u) << "the label has no ink on the plate";
        std::string ratios;
        const int readable = button_highlight::readableFrames(plain, highlight, ink, 4.5, ratios);
        EXPECT_GE(readable, 18) << "contrast at each frame of the pulse:" << ratios;
    }
    fontSmall.reset();
    fontLarge.reset();
    fontAlt.reset();
}

}  // namespace
