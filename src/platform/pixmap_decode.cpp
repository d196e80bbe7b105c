/*
 * Identifies an image by its leading bytes, hands it to the matching decoder, and can widen the
 * result to RGBA8888. loadPixmap reads the file, decodePixmap checks for input and converts, and
 * decodeAnyFormat dispatches on detectImageFormat. Errors travel as text in PixmapResult.
 * loadPixmap prefixes them with the path.
 */
#include "platform/pixmap_decode.h"

#include <cstring>
#include <vector>

#include "platform/byte_stream.h"
#include "platform/decode_support.h"
#include "platform/pixmap_convert.h"

namespace platform {

namespace decode {

// Returns an empty string when the size passes, else the reason. For example, 20000 by 10 gives
// "image of 20000 x 10 is too large", because one side exceeds kMaxPixmapSide.
std::string checkSize(std::int64_t width, std::int64_t height, const PixmapDecodeLimits& limits) {
    if (width <= 0 || height <= 0) return "image has no pixels";
    if (!pixmapSizeAllowed(width, height, limits.maxPixels))
        return "image of " + std::to_string(width) + " x " + std::to_string(height) + " is too large";
    return std::string();
}

}  // namespace decode

namespace {

// A TGA has no signature: accept a header whose fields are all ones a writer could produce.
bool plausibleTgaHeader(const std::uint8_t* b, std::size_t size) {
    // 18 is the size of the fixed TGA header, so shorter data cannot be a TGA.
    if (size < 18) return false;
    const int colourMapType = b[1];
    const int imageType = b[2];
    const int mapEntryBits = b[7];
    // Header fields are little-endian 16-bit values.
    const int width = b[12] | (b[13] << 8);
    const int height = b[14] | (b[15] << 8);
    const int depth = b[16];
    if (colourMapType > 1 || width == 0 || height == 0) return false;
    // Clearing bit 3 folds the run-length-encoded types (9, 10, 11) onto their plain ones (1, 2,
    // 3).
    switch (imageType & ~8) {
        case 1:  // colour-mapped
            return colourMapType == 1 && depth == 8 &&
                   (mapEntryBits == 15 || mapEntryBits == 16 || mapEntryBits == 24 || mapEntryBits == 32);
        case 2:  // true colour
            return depth == 15 || depth == 16 || depth == 24 || depth == 32;
        case 3:  // grey
            return depth == 8;
        default:
            return false;
    }
}

}  // namespace

// Signatures are tested first and the TGA guess last. Data starting with "BM" is taken as BMP even
// when its bytes would also pass as a TGA header.
ImageFormat detectImageFormat(const void* data, std::size_t size) {
    const auto* b = static_cast<const std::uint8_t*>(data);
    static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::memcmp(b, kPng, 8) == 0) return ImageFormat::Png;
    // A JPEG starts with the start-of-image marker FF D8 followed by the FF of the next marker.
    if (size >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff) return ImageFormat::Jpeg;
    if (size >= 2 && b[0] == 'B' && b[1] == 'M') return ImageFormat::Bmp;
    if (plausibleTgaHeader(b, size)) return ImageFormat::Tga;
    return ImageFormat::Unknown;
}

namespace {

PixmapResult decodeAnyFormat(const void* data, std::size_t size, const PixmapDecodeLimits& limits) {
    switch (detectImageFormat(data, size)) {
        case ImageFormat::Png: return decodePng(data, size, limits);
        case ImageFormat::Jpeg: return decodeJpeg(data, size, limits);
        case ImageFormat::Bmp: return decodeBmp(data, size, limits);
        case ImageFormat::Tga: return decodeTga(data, size, limits);
        case ImageFormat::Unknown: break;
    }
    return decode::failure("unknown image format");
}

}  // namespace

PixmapResult decodePixmap(const void* data, std::size_t size, const PixmapDecodeLimits& limits) {
    if (data == nullptr || size == 0) return decode::failure("no image data");
    PixmapResult r = decodeAnyFormat(data, size, limits);
    // The decoders that cannot expand rows themselves convert once here.
    if (limits.rgba && r.ok() && r.pixmap.format() != PixelFormat::RGBA8888) {
        r.pixmap = toRgba(std::move(r.pixmap));
        if (r.pixmap.empty()) return decode::failure("out of memory");
    }
    return r;
}

PixmapResult loadPixmap(std::string_view path, const PixmapDecodeLimits& limits) {
    std::vector<unsigned char> bytes;
    // An unreadable file fails before any decoding, with the path in the message.
    if (!readWholeFile(path, bytes)) return decode::failure("cannot open " + std::string(path));
    PixmapResult r = decodePixmap(bytes.data(), bytes.size(), limits);
    // Decoder errors get the path in front, for example "ui/ship.png: unknown image format".
    if (!r.ok()) r.error = std::string(path) + ": " + r.error;
    return r;
}

}  // namespace platform
