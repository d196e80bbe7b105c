/*
 * Provides a float RGBA canvas for generated art, plus helpers that draw on it. Pixel channels
 * hold light and may exceed 1 until toRgba8 clamps them. Shapes are signed distance functions that
 * are negative inside, combined by union or outline and drawn as glowing neon lines or antialiased
 * fills. Blur, noise, edge fading and FreeType text act on the same canvas, and toRgba8 finally
 * quantises it to 8 bits.
 */
#include "image.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

Rgba hsv(float h, float s, float v) {
    // The hue is wrapped into 0..360 even when negative, then split into six 60-degree sectors.
    // Example: -30 becomes 330, which gives 5.5, so sector 5 (default).
    h = std::fmod(std::fmod(h, 360.0f) + 360.0f, 360.0f) / 60.0f;
    int i = static_cast<int>(h);
    float f = h - static_cast<float>(i);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return rgb(v, t, p);
        case 1: return rgb(q, v, p);
        case 2: return rgb(p, v, t);
        case 3: return rgb(p, q, v);
        case 4: return rgb(t, p, v);
        default: return rgb(v, p, q);
    }
}

Rgba mix(Rgba a, Rgba b, float t) {
    // t is not clamped, so values outside 0..1 extrapolate.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Alpha is kept, so only the light is scaled.
Rgba scaled(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Image::Image(int width, int height, Rgba fill) : w_(width), h_(height), px_(static_cast<size_t>(width) * height, fill) {}

// Colour is added, not blended, so repeated light can push channels above 1. Alpha combines like
// layering: 0.5 plus 0.5 gives 0.75.
void Image::addLight(int x, int y, Rgba c, float intensity) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || intensity <= 0) return;
    Rgba& p = at(x, y);
    p.r += c.r * intensity;
    p.g += c.g * intensity;
    p.b += c.b * intensity;
    float a = std::min(1.0f, intensity * c.a);
    p.a = p.a + a * (1 - p.a);
}

// Unlike addLight, paint moves each channel toward c by t (capped at 1), so it can darken.
void Image::paint(int x, int y, Rgba c, float t) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || t <= 0) return;
    t = std::min(t, 1.0f);
    Rgba& p = at(x, y);
    p.r += (c.r - p.r) * t;
    p.g += (c.g - p.g) * t;
    p.b += (c.b - p.b) * t;
    p.a += (c.a - p.a) * t;
}

// Source pixels overwrite the target without blending; only parts off the target are skipped.
void Image::blit(const Image& src, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y) {
        for (int x = 0; x < src.w_; ++x) {
            int tx = dx + x, ty = dy + y;
            if (tx >= 0 && ty >= 0 && tx < w_ && ty < h_) at(tx, ty) = src.at(x, y);
        }
    }
}

Image Image::resized(int width, int height) const {
    Image out(width, height);
    float sx = static_cast<float>(w_) / width, sy = static_cast<float>(h_) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Average the source pixels this pixel covers (at least one).
            int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
            int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
            Rgba acc;
            int n = 0;
            for (int yy = y0; yy < std::min(y1, h_); ++yy) {
                for (int xx = x0; xx < std::min(x1, w_); ++xx) {
                    const Rgba& p = at(xx, yy);
                    acc.r += p.r; acc.g += p.g; acc.b += p.b; acc.a += p.a;
                    ++n;
                }
            }
            // A target pixel with no source pixels keeps the default fill.
            if (n) out.at(x, y) = {acc.r / n, acc.g / n, acc.b / n, acc.a / n};
        }
    }
    return out;
}

namespace {
float saturate(float v) { return std::clamp(v, 0.0f, 1.0f); }
// A negative end coordinate means the full extent of the image. All four edges are then clamped to
// the image.
void clipBox(const Image& img, int& x0, int& y0, int& x1, int& y1) {
    if (x1 < 0) x1 = img.width();
    if (y1 < 0) y1 = img.height();
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(img.width(), x1);
    y1 = std::min(img.height(), y1);
}
}  // namespace

// Draws an SDF as a neon tube in the clipped box. Each pixel gets inner fill light, an exponential
// glow beyond the line edge, and the line itself whitened toward its centre by hotCore.
void drawNeon(Image& img, const Sdf& sdf, const NeonStyle& s, int x0, int y0, int x1, int y1) {
    clipBox(img, x0, y0, x1, y1);
    Rgba white = rgb(1, 1, 1, s.colour.a);
    // A fill colour with zero alpha means fill in the line colour.
    Rgba fillColour = s.fillColour.a > 0 ? s.fillColour : s.colour;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float d = sdf(x + 0.5f, y + 0.5f);
            float ad = std::fabs(d);
            float half = s.lineWidth * 0.5f;
            // The line has a one-pixel antialiased edge. Example, lineWidth 4 (half 2): at
            // distance 1 line is 1, at 2.25 it is 0.25, at 2.5 it is 0.
            float line = saturate(half + 0.5f - ad);
            // The floor of 0.01 keeps a zero glow width from dividing by zero.
            float glow = s.glowStrength * std::exp(-std::max(0.0f, ad - half) / std::max(0.01f, s.glow));
            // Fill ramps in over the first pixel inside the shape edge.
            if (s.fill > 0 && d < 0) img.addLight(x, y, fillColour, s.fill * saturate(-d));
            // Glow is weighted by 1 - line so it does not add to the line's own light. Tiny glow
            // values are skipped.
            if (glow > 0.002f) img.addLight(x, y, s.colour, glow * (1 - line));
            if (line > 0) {
                float core = saturate(1 - ad / std::max(0.5f, half));
                img.addLight(x, y, mix(s.colour, white, s.hotCore * core), line);
            }
        }
    }
}

// Example: a pixel centre on the edge (d 0) is half painted, and one at d -0.5 or deeper is fully
// painted.
void fillShape(Image& img, const Sdf& sdf, Rgba colour, int x0, int y0, int x1, int y1) {
    clipBox(img, x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float d = sdf(x + 0.5f, y + 0.5f);
            img.paint(x, y, colour, saturate(0.5f - d));
        }
    }
}

Sdf sdCircle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf sdRing(float cx, float cy, float r) {
    // The result is never negative, so a ring has no inside: drawNeon draws only its line and
    // fillShape covers only a half-pixel band.
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r); };
}

Sdf sdBox(float cx, float cy, float hw, float hh, float round) {
    return [=](float x, float y) {
        // Shrinking the half extents by round and then subtracting round again gives corners of
        // radius round.
        float qx = std::fabs(x - cx) - hw + round, qy = std::fabs(y - cy) - hh + round;
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - round;
    };
}

Sdf sdSegment(float ax, float ay, float bx, float by) {
    return [=](float x, float y) {
        float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        float len2 = dx * dx + dy * dy;
        // A zero-length segment measures from its first point.
        float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(px - dx * t, py - dy * t);
    };
}

Sdf sdPolygon(std::vector<std::pair<float, float>> v) {
    // The distance is the nearest edge distance. The sign comes from even-odd parity of edge
    // crossings on a horizontal line through the point, so vertex order does not matter.
    return [v = std::move(v)](float x, float y) {
        float d = 1e30f;
        bool inside = false;
        size_t n = v.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            float ex = v[j].first - v[i].first, ey = v[j].second - v[i].second;
            float wx = x - v[i].first, wy = y - v[i].second;
            float len2 = ex * ex + ey * ey;
            float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
            d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
            bool c1 = y >= v[i].second, c2 = y < v[j].second;
            float cross = ex * wy - ey * wx;
            if ((c1 && c2 && cross > 0) || (!c1 && !c2 && cross < 0)) inside = !inside;
        }
        return inside ? -d : d;
    };
}

Sdf sdStar(float cx, float cy, float outer, float inner, int points, float rotationDeg) {
    std::vector<std::pair<float, float>> v;
    for (int i = 0; i < points * 2; ++i) {
        // The star alternates outer and inner points 180/points degrees apart, starting with an
        // outer point at rotationDeg. Example: 5 points gives 10 vertices 36 degrees apart.
        // Because y grows downward, increasing angles turn clockwise on screen.
        float a = (rotationDeg + 180.0f * i / points) * 3.14159265f / 180.0f;
        float r = (i % 2) ? inner : outer;
        v.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return sdPolygon(std::move(v));
}

Sdf sdUnion(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Sdf sdOutline(Sdf a) {
    // Taking the absolute value turns a filled shape into just its boundary line.
    return [=](float x, float y) { return std::fabs(a(x, y)); };
}

// Each of the three passes blurs rows then columns with a running sum. Example: radius 6 gives r
// 3, a 7-pixel box.
void gaussianBlur(Image& img, float radius) {
    // Three box blurs approximate a Gaussian.
    int r = std::max(1, static_cast<int>(radius / 1.7f));
    int w = img.width(), h = img.height();
    // One buffer of the longer side is reused for every row and column.
    std::vector<Rgba> tmp(static_cast<size_t>(std::max(w, h)));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            Rgba acc;
            // The window is primed for x 0. Clamped reads repeat the edge pixel beyond the image.
            for (int x = -r; x <= r; ++x) {
                const Rgba& p = img.at(std::clamp(x, 0, w - 1), y);
                acc.r += p.r; acc.g += p.g; acc.b += p.b; acc.a += p.a;
            }
            for (int x = 0; x < w; ++x) {
                float k = 1.0f / (2 * r + 1);
                tmp[x] = {acc.r * k, acc.g * k, acc.b * k, acc.a * k};
                const Rgba& add = img.at(std::min(x + r + 1, w - 1), y);
                const Rgba& sub = img.at(std::max(x - r, 0), y);
                acc.r += add.r - sub.r; acc.g += add.g - sub.g; acc.b += add.b - sub.b; acc.a += add.a - sub.a;
            }
            // The row is written back only after it is fully summed, so later sums read unblurred
            // values.
            for (int x = 0; x < w; ++x) img.at(x, y) = tmp[x];
        }
        for (int x = 0; x < w; ++x) {
            Rgba acc;
            for (int y = -r; y <= r; ++y) {
                const Rgba& p = img.at(x, std::clamp(y, 0, h - 1));
                acc.r += p.r; acc.g += p.g; acc.b += p.b; acc.a += p.a;
            }
            for (int y = 0; y < h; ++y) {
                float k = 1.0f / (2 * r + 1);
                tmp[y] = {acc.r * k, acc.g * k, acc.b * k, acc.a * k};
                const Rgba& add = img.at(x, std::min(y + r + 1, h - 1));
                const Rgba& sub = img.at(x, std::max(y - r, 0));
                acc.r += add.r - sub.r; acc.g += add.g - sub.g; acc.b += add.b - sub.b; acc.a += add.a - sub.a;
            }
            for (int y = 0; y < h; ++y) img.at(x, y) = tmp[y];
        }
    }
}

void addNoise(Image& img, std::uint32_t seed, float amount) {
    // Each seed gives a repeatable sequence; seed 0 still starts from the nonzero state 1.
    std::uint32_t s = seed * 2654435761u + 1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            s ^= s << 13; s ^= s >> 17; s ^= s << 5;
            // The noise lies in ±amount/2. The same offset goes to all three channels, so it is
            // grey. Channels are floored at 0 only, and alpha is untouched.
            float n = (static_cast<float>(s & 0xffff) / 65535.0f - 0.5f) * amount;
            Rgba& p = img.at(x, y);
            p.r = std::max(0.0f, p.r + n); p.g = std::max(0.0f, p.g + n); p.b = std::max(0.0f, p.b + n);
        }
    }
}

void fadeEdges(Image& img, float clear, float ramp, EdgeFade shape) {
    const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Distance inwards from the border, measured to the pixel's outer side.
            const float inside = shape == EdgeFade::Round
                                     ? std::min(w, h) / 2 - std::hypot(px - w / 2, py - h / 2) - 0.5f
                                     : std::min({px, py, w - px, h - py}) - 0.5f;
            const float t = saturate((inside - clear) / std::max(ramp, 0.01f));
            // This smoothstep gives the ramp soft ends. Alpha is scaled with the colour.
            const float k = t * t * (3 - 2 * t);
            Rgba& p = img.at(x, y);
            p = {p.r * k, p.g * k, p.b * k, p.a * k};
        }
    }
}

TextMask renderText(const std::string& fontFile, const std::string& text, int pixelSize) {
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType did not start");
    FT_Face face;
    if (FT_New_Face(lib, fontFile.c_str(), 0, &face)) {
        FT_Done_FreeType(lib);
        throw std::runtime_error("cannot open font " + fontFile);
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    // FreeType metrics are 26.6 fixed point, so shifting by 6 gives whole pixels.
    int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    int descent = static_cast<int>(-face->size->metrics.descender >> 6);
    int pen = 0;
    std::vector<int> xs;
    // The text is taken byte by byte. A byte whose glyph fails to load keeps its pen position but
    // adds no advance.
    for (char ch : text) {
        xs.push_back(pen);
        if (FT_Load_Char(face, static_cast<unsigned char>(ch), FT_LOAD_DEFAULT)) continue;
        pen += static_cast<int>(face->glyph->advance.x >> 6);
    }
    TextMask m;
    // The +2 and the +1 offsets below leave a one-pixel border. Empty text still gives a
    // 2-pixel-wide mask.
    m.width = std::max(1, pen + 2);
    m.height = ascent + descent + 2;
    m.coverage.assign(static_cast<size_t>(m.width) * m.height, 0.0f);
    for (size_t i = 0; i < text.size(); ++i) {
        if (FT_Load_Char(face, static_cast<unsigned char>(text[i]), FT_LOAD_RENDER)) continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        int ox = xs[i] + face->glyph->bitmap_left + 1;
        int oy = ascent - face->glyph->bitmap_top + 1;
        for (unsigned r = 0; r < bm.rows; ++r) {
            for (unsigned c = 0; c < bm.width; ++c) {
                int x = ox + static_cast<int>(c), y = oy + static_cast<int>(r);
                if (x < 0 || y < 0 || x >= m.width || y >= m.height) continue;
                float v = bm.buffer[r * bm.pitch + c] / 255.0f;
                float& dst = m.coverage[static_cast<size_t>(y) * m.width + x];
                // Max keeps overlapping glyph bitmaps from summing above 1.
                dst = std::max(dst, v);
            }
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return m;
}

void drawText(Image& img, const std::string& fontFile, const std::string& text, float cx, float cy, int pixelSize,
              Rgba colour, float glow, float maxWidth) {
    TextMask m = renderText(fontFile, text, pixelSize);
    float scale = 1;
    // Example: a 300-pixel mask with maxWidth 240 gives scale 0.8 and w 240. The height shrinks by
    // the same factor.
    if (maxWidth > 0 && m.width > maxWidth) scale = maxWidth / m.width;
    int w = static_cast<int>(m.width * scale), h = static_cast<int>(m.height * scale);
    // Work in a small layer around the text only: the glow never reaches further than this.
    int margin = static_cast<int>(std::ceil(glow * 3)) + 2;
    int left = static_cast<int>(cx - w / 2.0f) - margin, top = static_cast<int>(cy - h / 2.0f) - margin;
    Image layer(w + 2 * margin, h + 2 * margin);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Nearest-sample lookup back into the unscaled mask.
            int sx = std::min(m.width - 1, static_cast<int>(x / scale)), sy = std::min(m.height - 1, static_cast<int>(y / scale));
            float c = m.coverage[static_cast<size_t>(sy) * m.width + sx];
            // White light of alpha 1 leaves the layer alpha equal to the coverage.
            if (c > 0) layer.addLight(x + margin, y + margin, rgb(1, 1, 1), c);
        }
    }
    Image halo = layer;
    if (glow > 0) gaussianBlur(halo, glow);
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            float core = layer.at(x, y).a, g = glow > 0 ? halo.at(x, y).a : 0.0f;
            // Halo light is boosted by 1.6 and kept off pixels the letters already cover. The
            // letters themselves are drawn 55% of the way toward white.
            if (g > 0.001f) img.addLight(left + x, top + y, colour, g * 1.6f * (1 - core));
            if (core > 0) img.addLight(left + x, top + y, mix(colour, rgb(1, 1, 1), 0.55f), core);
        }
    }
}

std::vector<std::uint8_t> toRgba8(const Image& img, bool maskBlack) {
    std::vector<std::uint8_t> out(static_cast<size_t>(img.width()) * img.height() * 4);
    auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    size_t i = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Rgba& p = img.at(x, y);
            std::uint8_t r = q(p.r), g = q(p.g), b = q(p.b), a = q(p.a);
            if (maskBlack) {
                // The pixels hold light (colour times coverage): store the colour itself with the
                // coverage as alpha, so glows fade over whatever is behind them; what would be
                // black, or has no coverage, is the transparent mask colour.
                float k = p.a > 0 ? 1.0f / std::min(1.0f, p.a) : 0.0f;
                r = q(p.r * k);
                g = q(p.g * k);
                b = q(p.b * k);
                if (a == 0 || (r | g | b) == 0) r = g = b = a = 0;
            }
            out[i++] = r; out[i++] = g; out[i++] = b; out[i++] = a;
        }
    }
    return out;
}

}  // namespace assetgen
