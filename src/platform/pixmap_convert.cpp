/*
 * Converts any pixmap to RGBA8888 and replaces alpha by an exact colour key. The lvalue toRgba
 * always builds a new packed map. The rvalue overload reuses the map when nobody else can see it.
 * applyMaskColour expects the RGBA result and rewrites only alpha.
 */
#include "platform/pixmap_convert.h"

#include <cstring>
#include <utility>

namespace platform {

Pixmap toRgba(const Pixmap& source) {
    if (source.empty()) return Pixmap();
    // No zero fill is needed, because the loop below writes every byte of every row.
    Pixmap out = Pixmap::createForOverwrite(source.width(), source.height(), PixelFormat::RGBA8888);
    if (out.empty()) return out;
    const int w = source.width();
    // Works row by row through row(), because a window source keeps its parent's wider pitch while
    // the output rows are packed.
    for (int y = 0; y < source.height(); ++y) {
        const std::uint8_t* s = source.row(y);
        std::uint8_t* d = out.row(y);
        switch (source.format()) {
            case PixelFormat::RGBA8888:
                std::memcpy(d, s, static_cast<std::size_t>(w) * 4);
                break;
            case PixelFormat::RGB888:
                for (int x = 0; x < w; ++x, s += 3, d += 4) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                    d[3] = 255;
                }
                break;
            case PixelFormat::I8:
                for (int x = 0; x < w; ++x, ++s, d += 4) {
                    d[0] = d[1] = d[2] = *s;
                    d[3] = 255;
                }
                break;
            case PixelFormat::A8:
                for (int x = 0; x < w; ++x, ++s, d += 4) {
                    // Alpha-only pixels become white, so a tint applied to them later shows its
                    // own colour.
                    d[0] = d[1] = d[2] = 255;
                    d[3] = *s;
                }
                break;
        }
    }
    return out;
}

Pixmap toRgba(Pixmap&& source) {
    // Only a sole, packed owner is handed back. A shared map or a window goes through the copy, so
    // other handles never see the result change.
    if (source.format() == PixelFormat::RGBA8888 && source.ownsAllPixels()) return std::move(source);
    return toRgba(static_cast<const Pixmap&>(source));
}

bool applyMaskColour(Pixmap& rgba, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    if (rgba.empty() || rgba.format() != PixelFormat::RGBA8888) return false;
    for (int y = 0; y < rgba.height(); ++y) {
        std::uint8_t* p = rgba.row(y);
        for (int x = 0; x < rgba.width(); ++x, p += 4)
            p[3] = (p[0] == red && p[1] == green && p[2] == blue) ? 0 : 255;
    }
    return true;
}

}  // namespace platform
