// Feeds every image decoder, and the format sniffing in front of them, with arbitrary bytes.
// A decoded map then goes through conversion, masking, a window and a resize.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/pixmap.h"
#include "platform/pixmap_convert.h"
#include "platform/pixmap_decode.h"
#include "platform/pixmap_resize.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void exercise(const platform::PixmapResult& r) {
    if (!r.ok()) {
        check(r.pixmap.empty());
        return;
    }
    const platform::Pixmap& p = r.pixmap;
    check(!p.empty() && p.width() > 0 && p.height() > 0);
    check(p.pitch() >= p.width() * p.bytesPerPixel());
    // Small maps only: the rest is about the decoders, not about resampling speed.
    if (static_cast<std::int64_t>(p.width()) * p.height() > 256 * 256) return;
    platform::Pixmap rgba = platform::toRgba(p);
    check(!rgba.empty());
    check(platform::applyMaskColour(rgba, 0, 0, 0));
    platform::Pixmap cell = rgba.window(p.width() / 3, p.height() / 3, p.width() - p.width() / 3, p.height() - p.height() / 3);
    check(!cell.empty());
    platform::Pixmap grown = platform::resizePixmap(cell, 37, 64);
    check(grown.width() == 37 && grown.height() == 64);
    check(!platform::resizePixmap(p, 1, 1).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::PixmapDecodeLimits limits;
    limits.maxPixels = std::int64_t{1} << 22;  // keeps each run's memory and time small
    exercise(platform::decodePixmap(data, size, limits));
    exercise(platform::decodePng(data, size, limits));
    exercise(platform::decodeJpeg(data, size, limits));
    exercise(platform::decodeBmp(data, size, limits));
    exercise(platform::decodeTga(data, size, limits));
    return 0;
}
