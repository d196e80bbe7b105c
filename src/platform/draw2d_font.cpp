#include "platform/draw2d_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cstring>
#include <string>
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
    FreeTypeFace(const std::vector<unsigned char>& bytes) {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            return;
        }
        if (FT_New_Memory_Face(library_, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face_) != 0) {
            face_ = nullptr;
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

}  // namespace

std::shared_ptr<ImageFont> ImageFont::load(std::string_view path, int pixelSize, int style) {
    if (pixelSize <= 0) return nullptr;
    std::vector<unsigned char> bytes;
    if (!readWholeFile(path, bytes) || bytes.empty()) {
        debugLog("font " + std::string(path) + ": cannot be read");
        return nullptr;
    }
    FreeTypeFace ft(bytes);
    FT_Face face = ft.face();
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        debugLog("font " + std::string(path) + ": not a usable font");
        return nullptr;
    }
    if (style & kFontItalic) {
        FT_Matrix shear{0x10000, 0x3333, 0, 0x10000};  // x += 0.2 × y
        FT_Set_Transform(face, &shear, nullptr);
    }

    std::shared_ptr<ImageFont> font(new ImageFont());
    font->pixelSize_ = pixelSize;
    font->style_ = style;
    font->ascender_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    font->descender_ = static_cast<int>(face->size->metrics.descender >> 6);

    std::vector<Rendered> rendered;
    rendered.reserve(font->glyphs_.size());
    for (char32_t c = kFirstChar; c <= kLastChar; ++c) rendered.push_back(renderGlyph(face, c, style, font->ascender_));

    const bool smooth = (style & kFontSmoothing) != 0;
    Pixmap atlas = packAtlas(rendered, smooth ? 8 : 1);
    if (atlas.empty()) return nullptr;
    font->atlas_ = Image::fromPixmaps({atlas}, smooth ? (kFilteredImage | kMipmappedImage) : 0);
    if (!font->atlas_) return nullptr;
    for (std::size_t i = 0; i < rendered.size(); ++i) font->glyphs_[i] = rendered[i].glyph;
    return font;
}

const Glyph& ImageFont::glyph(char32_t codePoint) const {
    static const Glyph none;
    if (codePoint < kFirstChar || codePoint > kLastChar) return none;
    return glyphs_[codePoint - kFirstChar];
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
    const Transform2 t = currentTransform();
    const auto atlasWidth = static_cast<float>(font->atlas()->width());
    const auto atlasHeight = static_cast<float>(font->atlas()->height());
    std::vector<render2d::TexturedVertex> quads;
    int pen = 0;
    forEachCodePoint(text, [&](char32_t c) {
        const Glyph& g = font->glyph(c);
        if (g.width > 0 && g.height > 0) {
            const auto x0 = static_cast<float>(pen + g.left), y0 = static_cast<float>(g.top);
            const float x1 = x0 + static_cast<float>(g.width), y1 = y0 + static_cast<float>(g.height);
            const float u0 = static_cast<float>(g.atlasX) / atlasWidth;
            const float v0 = static_cast<float>(g.atlasY) / atlasHeight;
            const float u1 = static_cast<float>(g.atlasX + g.width) / atlasWidth;
            const float v1 = static_cast<float>(g.atlasY + g.height) / atlasHeight;
            const Point2 a = t.apply(x, y, x0, y0), b = t.apply(x, y, x1, y0), cc = t.apply(x, y, x1, y1),
                         d = t.apply(x, y, x0, y1);
            quads.push_back({a.x, a.y, u0, v0});
            quads.push_back({b.x, b.y, u1, v0});
            quads.push_back({cc.x, cc.y, u1, v1});
            quads.push_back({d.x, d.y, u0, v1});
        }
        pen += g.advance;
    });
    render2d::texturedQuads(font->atlas()->texture(0), quads.data(), quads.size());
}

}  // namespace platform
