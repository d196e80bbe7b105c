#pragma once
// Decoding PNG, JPEG, BMP and TGA images into pixel maps, from memory or from a path.
//
// The format is told by the bytes, never by the file name. Every decoder checks the sizes it
// reads against the data it has and against the size limits, and reports a refusal as an
// error text; none of them reads past its input or crashes on a corrupt file.
//
// Decoded formats: PNG and TGA with alpha give RGBA8888, without alpha RGB888 (grey images
// I8); JPEG gives RGB888 or I8; BMP gives RGB888, or RGBA8888 when the file has an alpha mask.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/pixmap.h"

namespace platform {

enum class ImageFormat { Unknown, Png, Jpeg, Bmp, Tga };

struct PixmapDecodeLimits {
    std::int64_t maxPixels = kMaxPixmapPixels;  // never above kMaxPixmapPixels
    // Decode into RGBA8888 whatever the file holds (alpha 255 where it has none): a caller
    // that needs RGBA (every texture) then gets the map it uploads from the decoder, with no
    // second map converted from the first. PNG rows are expanded by the decoder itself.
    bool rgba = false;
};

struct PixmapResult {
    Pixmap pixmap;      // empty on failure
    std::string error;  // why decoding failed; empty on success
    // Whether the image has alpha of its own (the format it decodes to without `rgba` is
    // RGBA8888 or A8), also when it was decoded into RGBA.
    bool sourceAlpha = false;
    bool ok() const { return error.empty(); }
};

// The format the leading bytes announce (a TGA, which has no signature, by a plausible header).
ImageFormat detectImageFormat(const void* data, std::size_t size);

// Decodes whatever of the four formats the bytes hold.
PixmapResult decodePixmap(const void* data, std::size_t size, const PixmapDecodeLimits& limits = {});

// Reads a file through the stream layer ("incbin::NAME" for embedded files; names on disk are
// found as platform/path_lookup.h describes) and decodes it.
PixmapResult loadPixmap(std::string_view path, const PixmapDecodeLimits& limits = {});

// The single decoders, for callers (and fuzzing) that know the format.
PixmapResult decodePng(const void* data, std::size_t size, const PixmapDecodeLimits& limits = {});
PixmapResult decodeJpeg(const void* data, std::size_t size, const PixmapDecodeLimits& limits = {});
PixmapResult decodeBmp(const void* data, std::size_t size, const PixmapDecodeLimits& limits = {});
PixmapResult decodeTga(const void* data, std::size_t size, const PixmapDecodeLimits& limits = {});

}  // namespace platform
