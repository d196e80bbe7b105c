#pragma once
// Image fonts: the glyphs of a TrueType (or other FreeType-readable) font rendered once at a
// pixel size into one RGBA picture (white, coverage in alpha), with their metrics.
//
// Text drawn smaller than the font's size on the screen is drawn from glyph pictures rendered
// for the size it takes there (made on first use, one set per whole pixel size), so small text
// stays as sharp as text drawn at its font's own size; its layout still follows the font's own
// metrics. Upright, each such glyph lands on whole pixels.
//
// A text halo (setTextHalo) is a rim drawn under each glyph, black unless given a grey: the
// glyph's outline widened by a fifth of its size (3 pixels at least) and softened, which parts
// light text from a light backdrop (or, light, dark text from a dark one) without moving or
// recolouring the text.
//
// Style flags: 1 bold (glyphs thickened), 2 italic (slanted), 4 smoothing (anti-aliased
// glyphs, drawn filtered and mip-mapped; without it glyphs are one-bit and drawn unfiltered).
// Glyphs are made for the code points 32 to 255; other characters have no glyph and take no
// room.
//
// All metrics are whole pixels at scale 1: the height is the font's ascender minus its
// descender, a text's width is the sum of its characters' advances (no kerning). They come
// from FreeType and need no GL, so the null backend measures text exactly as a real window.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/draw2d_image.h"

namespace platform {

inline constexpr int kFontBold = 1;
inline constexpr int kFontItalic = 2;
inline constexpr int kFontSmoothing = 4;

struct Glyph {
    bool present = false;
    int advance = 0;        // pixels the pen moves on
    int left = 0, top = 0;  // picture's corner relative to the pen and to the top of the line
    int width = 0, height = 0;
    int atlasX = 0, atlasY = 0;  // where the picture is in the atlas
};

inline constexpr char32_t kFirstFontChar = 32;
inline constexpr char32_t kLastFontChar = 255;

// The font's glyphs rendered at one pixel size and placed in one picture with a gap around
// each; the halo picture, made on first use, has the same places.
struct GlyphPictures {
    int pixelSize = 0;
    int ascender = 0;
    int haloRadius = 0;  // pixels the halo reaches past a glyph's picture (less than the gap)
    std::array<Glyph, kLastFontChar - kFirstFontChar + 1> glyphs{};
    ImageRef atlas;
    mutable ImageRef halo;  // made on first use (ImageFont::haloOf)
};

class ImageFont {
public:
    static constexpr char32_t kFirstChar = kFirstFontChar;
    static constexpr char32_t kLastChar = kLastFontChar;

    // nullptr when the file cannot be read or is not a font, or the size is not positive.
    static std::shared_ptr<ImageFont> load(std::string_view path, int pixelSize, int style);

    int pixelSize() const { return pixelSize_; }
    int style() const { return style_; }
    int height() const { return ascender_ - descender_; }
    int ascender() const { return ascender_; }
    // Width in pixels of UTF-8 text.
    int textWidth(std::string_view text) const;
    // The glyph of a code point; one with present false when the font has none.
    const Glyph& glyph(char32_t codePoint) const;
    // All glyph pictures in one image (flags: filtered and mip-mapped with smoothing).
    const ImageRef& atlas() const { return own_.atlas; }

    // The glyph pictures for text drawn at `scale` (the vertical one): the font's own at scale
    // 1 and above, else those rendered at the size the text takes on the screen, made now if
    // no text took that size before. Their metrics serve drawing only, never layout.
    const GlyphPictures& picturesFor(float scale) const;
    // The halo picture of a set of this font's glyph pictures, made on first use.
    const ImageRef& haloOf(const GlyphPictures& pictures) const;

private:
    ImageFont() = default;
    int pixelSize_ = 0;
    int style_ = 0;
    int ascender_ = 0;
    int descender_ = 0;  // negative below the baseline
    GlyphPictures own_;
    std::shared_ptr<const std::vector<unsigned char>> file_;  // for the smaller renderings
    mutable std::vector<std::unique_ptr<GlyphPictures>> smaller_;
};

using ImageFontRef = std::shared_ptr<ImageFont>;

// Free-function forms.
ImageFontRef loadImageFont(std::string_view path, int pixelSize, int style);
// Of the current font (draw2d_state.h); 0 without one.
int textWidth(std::string_view text);
int textHeight();

// Draws UTF-8 text in the current font with the top-left corner of its first line's box at
// (x, y), under the current colour, alpha, blend, scale and rotation. Nothing without a font.
// While a text halo is set, the glyphs' halo is drawn first, in its grey and alpha blended.
void drawText(std::string_view text, float x, float y);

}  // namespace platform
