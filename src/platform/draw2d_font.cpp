#include "platform/draw2d_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/byte_stream.h"
#include "platform/draw2d_render.h"
#include "platform/draw2d_state.h"
#include "platform/draw2d_trace.h"
#include "platform/log.h"
#include "platform/utf8.h"

namespace platform {
namespace {

constexpr int kAtlasWidth = 512;

// A glyph picture as rendered, before it is placed in the atlas.
struct Rendered {
    Glyph glyph;
    std::vector<std::uint8_t> coverage;  // width × height, 0..255
};

class FreeTypeFace {
public:
    FreeTypeFace(const std::vector<unsigned char>& bytes, int style) {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            return;
        }
        if (FT_New_Memory_Face(library_, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face_) != 0) {
            face_ = nullptr;
            return;
        }
        if (style & kFontItalic) {
            FT_Matrix shear{0x10000, 0x3333, 0, 0x10000};  // x += 0.2 × y
            FT_Set_Transform(face_, &shear, nullptr);
        }
    }
    ~FreeTypeFace() {
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    FT_Face face() const { return face_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

void copyCoverage(const FT_Bitmap& bitmap, Rendered& out) {
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    out.coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows), 0);
    for (int y = 0; y < rows; ++y) {
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::uint8_t* dst = out.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            } else {
                dst[x] = src[x];
            }
        }
    }
}

// Renders one character; present is false when the font has no glyph for it.
Rendered renderGlyph(FT_Face face, char32_t codePoint, int style, int ascender) {
    Rendered out;
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0) return out;
    const bool smooth = (style & kFontSmoothing) != 0;
    const FT_Int32 loadFlags = smooth ? FT_LOAD_DEFAULT : (FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO);
    if (FT_Load_Glyph(face, index, loadFlags) != 0) return out;
    FT_GlyphSlot slot = face->glyph;
    if (style & kFontBold) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return out;
    out.glyph.present = true;
    out.glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    out.glyph.left = slot->bitmap_left;
    out.glyph.top = ascender - slot->bitmap_top;
    out.glyph.width = static_cast<int>(slot->bitmap.width);
    out.glyph.height = static_cast<int>(slot->bitmap.rows);
    if (out.glyph.width > 0 && out.glyph.height > 0) copyCoverage(slot->bitmap, out);
    return out;
}

// Places the pictures on shelves of an atlas kAtlasWidth wide (wider for a huge glyph) with a
// gap around each, so that filtering and mip-mapping do not pull in a neighbour.
Pixmap packAtlas(std::vector<Rendered>& glyphs, int gap) {
    int atlasWidth = kAtlasWidth;
    for (const Rendered& r : glyphs) atlasWidth = std::max(atlasWidth, r.glyph.width + 2 * gap);
    int x = gap, y = gap, shelf = 0;
    for (Rendered& r : glyphs) {
        if (r.coverage.empty()) continue;
        if (x + r.glyph.width + gap > atlasWidth) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        r.glyph.atlasX = x;
        r.glyph.atlasY = y;
        x += r.glyph.width + gap;
        shelf = std::max(shelf, r.glyph.height);
    }
    Pixmap atlas = Pixmap::create(atlasWidth, std::max(1, y + shelf + gap), PixelFormat::RGBA8888);
    if (atlas.empty()) return atlas;
    // White everywhere, so filtering at a glyph's edge blends toward white, not black.
    for (int row = 0; row < atlas.height(); ++row) {
        std::uint8_t* p = atlas.row(row);
        for (int col = 0; col < atlas.width(); ++col, p += 4) p[0] = p[1] = p[2] = 255;
    }
    for (const Rendered& r : glyphs) {
        for (int row = 0; row < r.glyph.height && !r.coverage.empty(); ++row) {
            std::uint8_t* p = atlas.pixelAt(r.glyph.atlasX, r.glyph.atlasY + row);
            const std::uint8_t* c = r.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(r.glyph.width);
            for (int col = 0; col < r.glyph.width; ++col, p += 4) p[3] = c[col];
        }
    }
    return atlas;
}

// How far a halo reaches past its glyph at full strength (it fades out over one pixel more):
// a fifth of the size, and at least 3 pixels, so that even the smallest text is ringed by a
// rim wider than the pixel a glyph may move by when it is put on whole pixels.
int haloRadiusFor(int pixelSize) { return std::max(3, (pixelSize + 4) / 5); }

// An image of one frame that takes the map's pixels as they are: handed over as the only
// handle, an RGBA map is not copied.
ImageRef fontPicturesImage(Pixmap&& pixels, int flags) {
    std::vector<Pixmap> frames;
    frames.push_back(std::move(pixels));
    return Image::fromPixmaps(std::move(frames), flags);
}

// Renders the glyphs at one pixel size into a set of pictures; no atlas when none can be made.
// The gap between glyphs leaves room for the halo and the filter around it. Smooth glyphs are
// filtered; the font's own pictures are also mip-mapped, while those made for the size they
// are drawn at need no smaller levels.
GlyphPictures renderPictures(FT_Face face, int pixelSize, int style, bool mipmapped) {
    GlyphPictures out;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
    out.pixelSize = pixelSize;
    out.ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    out.haloRadius = haloRadiusFor(pixelSize);
    std::vector<Rendered> rendered;
    rendered.reserve(out.glyphs.size());
    for (char32_t c = kFirstFontChar; c <= kLastFontChar; ++c) rendered.push_back(renderGlyph(face, c, style, out.ascender));
    const bool smooth = (style & kFontSmoothing) != 0;
    const int gap = std::max(smooth ? 8 : 1, 2 * out.haloRadius + 2);
    Pixmap atlas = packAtlas(rendered, gap);
    if (atlas.empty()) return out;
    out.atlas = fontPicturesImage(std::move(atlas), smooth ? (kFilteredImage | (mipmapped ? kMipmappedImage : 0)) : 0);
    for (std::size_t i = 0; i < rendered.size(); ++i) out.glyphs[i] = rendered[i].glyph;
    return out;
}

// The halo of every glyph: its coverage spread to each pixel within haloRadius at full
// strength and fading out over one pixel more, the strongest contribution winning. The
// glyph's outline runs through its half-covered pixels, so coverage counts double (up to
// full): the rim is full strength haloRadius out from the outline, not from the solid ink
// within it, which on a light backdrop left its outer part greyed.
Pixmap haloPixels(const GlyphPictures& pictures) {
    const Pixmap& ink = pictures.atlas->pixels(0);
    Pixmap halo = Pixmap::create(ink.width(), ink.height(), PixelFormat::RGBA8888);
    if (halo.empty()) return halo;
    for (int row = 0; row < halo.height(); ++row) {
        std::uint8_t* p = halo.row(row);
        for (int col = 0; col < halo.width(); ++col, p += 4) p[0] = p[1] = p[2] = 255;
    }
    struct Reach {
        int dx, dy;
        float weight;
    };
    const int radius = pictures.haloRadius;
    std::vector<Reach> reach;
    for (int dy = -radius - 1; dy <= radius + 1; ++dy)
        for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
            const float weight = std::clamp(static_cast<float>(radius + 1) - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0f, 1.0f);
            if (weight > 0) reach.push_back({dx, dy, weight});
        }
    for (const Glyph& g : pictures.glyphs) {
        for (int y = g.atlasY; y < g.atlasY + g.height; ++y)
            for (int x = g.atlasX; x < g.atlasX + g.width; ++x) {
                const float coverage = std::min(255.0f, 2.0f * ink.pixelAt(x, y)[3]);
                if (coverage == 0) continue;
                for (const Reach& r : reach) {
                    const int hx = x + r.dx, hy = y + r.dy;
                    if (hx < 0 || hy < 0 || hx >= halo.width() || hy >= halo.height()) continue;
                    std::uint8_t& a = halo.pixelAt(hx, hy)[3];
                    a = std::max(a, static_cast<std::uint8_t>(std::lround(coverage * r.weight)));
                }
            }
    }
    return halo;
}

// One quad per glyph of the text, from the pictures of the size the text takes on screen,
// pen positions from the font's own metrics; the halo's quads reach haloRadius further out.
// Pictures made for a smaller size, drawn upright, are drawn pixel for pixel (stretched only
// across when the scale differs between the axes), each glyph's corner on a whole pixel.
void drawGlyphQuads(const ImageFont& font, const GlyphPictures& pictures, std::string_view text, float x, float y,
                    bool halo) {
    const Transform2 t = currentTransform();
    const DrawState& state = drawState();
    const ImageRef& image = halo ? font.haloOf(pictures) : pictures.atlas;
    const auto atlasWidth = static_cast<float>(image->width());
    const auto atlasHeight = static_cast<float>(image->height());
    const bool own = &pictures == &font.picturesFor(1.0f);
    const bool pixelForPixel = !own && state.rotation == 0.0f;
    // Font pixels per picture pixel, and screen pixels per picture pixel drawn pixel for pixel.
    const float ratio = static_cast<float>(font.pixelSize()) / static_cast<float>(pictures.pixelSize);
    const float down = state.scaleY < 0 ? -1.0f : 1.0f;
    const float across = state.scaleY != 0 ? state.scaleX / std::fabs(state.scaleY) : 0.0f;
    const int reach = halo ? pictures.haloRadius : 0;
    std::vector<render2d::TexturedVertex> quads;
    int pen = 0;
    forEachCodePoint(text, [&](char32_t c) {
        const Glyph& g = font.glyph(c);
        const Glyph& p = c >= kFirstFontChar && c <= kLastFontChar ? pictures.glyphs[c - kFirstFontChar] : g;
        if (p.width > 0 && p.height > 0) {
            // The picture's corner and size in its own pixels, relative to the pen on the baseline.
            const auto left = static_cast<float>(p.left - reach), top = static_cast<float>(p.top - reach - pictures.ascender);
            const auto width = static_cast<float>(p.width + 2 * reach), height = static_cast<float>(p.height + 2 * reach);
            Point2 a, b, cc, d;
            if (pixelForPixel) {
                const Point2 baseline = t.apply(x, y, static_cast<float>(pen), static_cast<float>(font.ascender()));
                a = {std::round(baseline.x + left * across), std::round(baseline.y + top * down)};
                b = {a.x + width * across, a.y};
                cc = {b.x, a.y + height * down};
                d = {a.x, cc.y};
            } else {
                const float x0 = static_cast<float>(pen) + left * ratio;
                const float y0 = static_cast<float>(font.ascender()) + top * ratio;
                const float x1 = x0 + width * ratio, y1 = y0 + height * ratio;
                a = t.apply(x, y, x0, y0);
                b = t.apply(x, y, x1, y0);
                cc = t.apply(x, y, x1, y1);
                d = t.apply(x, y, x0, y1);
            }
            const float u0 = static_cast<float>(p.atlasX - reach) / atlasWidth;
            const float v0 = static_cast<float>(p.atlasY - reach) / atlasHeight;
            const float u1 = static_cast<float>(p.atlasX + p.width + reach) / atlasWidth;
            const float v1 = static_cast<float>(p.atlasY + p.height + reach) / atlasHeight;
            quads.push_back({a.x, a.y, u0, v0});
            quads.push_back({b.x, b.y, u1, v0});
            quads.push_back({cc.x, cc.y, u1, v1});
            quads.push_back({d.x, d.y, u0, v1});
        }
        pen += g.advance;
    });
    render2d::texturedQuads(image->texture(0), quads.data(), quads.size());
}

}  // namespace

std::shared_ptr<ImageFont> ImageFont::load(std::string_view path, int pixelSize, int style) {
    if (pixelSize <= 0) return nullptr;
    auto bytes = std::make_shared<std::vector<unsigned char>>();
    if (!readWholeFile(path, *bytes) || bytes->empty()) {
        debugLog("font " + std::string(path) + ": cannot be read");
        return nullptr;
    }
    FreeTypeFace ft(*bytes, style);
    FT_Face face = ft.face();
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        debugLog("font " + std::string(path) + ": not a usable font");
        return nullptr;
    }
    std::shared_ptr<ImageFont> font(new ImageFont());
    font->pixelSize_ = pixelSize;
    font->style_ = style;
    font->ascender_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    font->descender_ = static_cast<int>(face->size->metrics.descender >> 6);
    font->own_ = renderPictures(face, pixelSize, style, true);
    if (!font->own_.atlas) return nullptr;
    font->file_ = std::move(bytes);
    return font;
}

const Glyph& ImageFont::glyph(char32_t codePoint) const {
    static const Glyph none;
    if (codePoint < kFirstChar || codePoint > kLastChar) return none;
    return own_.glyphs[codePoint - kFirstChar];
}

const GlyphPictures& ImageFont::picturesFor(float scale) const {
    const long onScreen = std::lround(static_cast<double>(pixelSize_) * std::fabs(static_cast<double>(scale)));
    if (!(onScreen < pixelSize_) || onScreen < 1) return own_;
    const int size = static_cast<int>(onScreen);
    for (const auto& pictures : smaller_)
        if (pictures->pixelSize == size) return *pictures;
    FreeTypeFace ft(*file_, style_);
    auto pictures = std::make_unique<GlyphPictures>(ft.face() ? renderPictures(ft.face(), size, style_, false) : GlyphPictures{});
    // A size the font cannot be rendered at draws from the font's own pictures.
    if (!pictures->atlas) return own_;
    smaller_.push_back(std::move(pictures));
    return *smaller_.back();
}

const ImageRef& ImageFont::haloOf(const GlyphPictures& pictures) const {
    if (!pictures.halo) pictures.halo = fontPicturesImage(haloPixels(pictures), pictures.atlas->flags());
    return pictures.halo;
}

int ImageFont::textWidth(std::string_view text) const {
    int width = 0;
    forEachCodePoint(text, [&](char32_t c) { width += glyph(c).advance; });
    return width;
}

ImageFontRef loadImageFont(std::string_view path, int pixelSize, int style) {
    return ImageFont::load(path, pixelSize, style);
}

int textWidth(std::string_view text) {
    const ImageFontRef& font = imageFont();
    return font ? font->textWidth(text) : 0;
}

int textHeight() {
    const ImageFontRef& font = imageFont();
    return font ? font->height() : 0;
}

void drawText(std::string_view text, float x, float y) {
    const ImageFontRef& font = imageFont();
    if (!font) return;
    if (drawRecording()) {
        DrawRecord record;
        record.kind = DrawKind::Text;
        record.x = x;
        record.y = y;
        record.width = static_cast<float>(font->textWidth(text));
        record.height = static_cast<float>(font->height());
        record.text = std::string(text);
        record.state = drawState();
        recordDraw(std::move(record));
    }
    if (!render2d::available()) return;
    const DrawState state = drawState();
    const GlyphPictures& pictures = font->picturesFor(state.scaleY);
    if (state.textHalo > 0.0f) {
        setColour(state.textHaloGrey, state.textHaloGrey, state.textHaloGrey);
        setAlpha(state.textHalo * state.alpha);
        setBlend(BlendMode::Alpha);
        drawGlyphQuads(*font, pictures, text, x, y, true);
        setColour(state.red, state.green, state.blue);
        setAlpha(state.alpha);
        setBlend(state.blend);
    }
    drawGlyphQuads(*font, pictures, text, x, y, false);
}

}  // namespace platform
