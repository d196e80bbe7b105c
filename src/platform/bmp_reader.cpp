// Our own BMP reader: 1, 4 and 8-bit palette images (uncompressed, RLE8 and RLE4), 16 and
// 32-bit images with default or explicit channel masks, 24-bit images; bottom-up and top-down
// rows; the OS/2 core header and the Windows headers from 40 bytes up.
#include <array>
#include <bit>
#include <vector>

#include "platform/decode_support.h"
#include "platform/pixmap_decode.h"

namespace platform {
namespace {

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6 };

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

// One channel given by a bit mask, scaled to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;  // largest value after the shift

    explicit Channel(std::uint32_t m = 0) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    std::uint8_t get(std::uint32_t pixel) const {
        if (max == 0) return 0;
        const std::uint64_t v = (pixel & mask) >> shift;
        return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
    }
};

struct BmpHeader {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t coloursUsed = 0;
    std::uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
    bool hasMasks = false;
    int paletteEntrySize = 4;
};

bool validCombination(const BmpHeader& h) {
    switch (h.compression) {
        case kRgb: return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 ||
                          h.bitCount == 24 || h.bitCount == 32;
        case kRle8: return h.bitCount == 8;
        case kRle4: return h.bitCount == 4;
        case kBitfields:
        case kAlphaBitfields: return h.bitCount == 16 || h.bitCount == 32;
        default: return false;
    }
}

// Reads the info header that follows the file header; leaves the reader at the palette.
std::string readHeader(decode::LeReader& r, BmpHeader& h) {
    const std::size_t start = r.pos();
    const std::uint32_t size = r.u32();
    if (size == 12) {  // OS/2 core header
        h.width = r.u16();
        h.height = r.u16();
        r.u16();  // planes
        h.bitCount = r.u16();
        h.paletteEntrySize = 3;
    } else if (size >= 40 && size <= 1024) {
        h.width = r.s32();
        const std::int32_t height = r.s32();
        h.topDown = height < 0;
        h.height = height < 0 ? -std::int64_t{height} : height;
        r.u16();  // planes
        h.bitCount = r.u16();
        h.compression = r.u32();
        r.skip(12);  // image size, resolution
        h.coloursUsed = r.u32();
        r.u32();  // important colours
        if (size >= 52) {
            for (int i = 0; i < 3; ++i) h.masks[i] = r.u32();
            if (size >= 56) h.masks[3] = r.u32();
            h.hasMasks = true;
        }
        r.seek(start + size);
        if (size == 40 && (h.compression == kBitfields || h.compression == kAlphaBitfields)) {
            const int count = h.compression == kAlphaBitfields ? 4 : 3;
            for (int i = 0; i < count; ++i) h.masks[i] = r.u32();
            h.hasMasks = true;
        }
    } else {
        return "unsupported header size " + std::to_string(size);
    }
    if (r.failed()) return "header is truncated";
    if (!validCombination(h))
        return "unsupported bit count " + std::to_string(h.bitCount) + " with compression " +
               std::to_string(h.compression);
    return std::string();
}

// Channel masks for 16 and 32-bit pixels: the file's for bit fields, else the defaults (an
// alpha mask in a newer header is honoured for plain 32-bit pixels too).
std::array<Channel, 4> channelsFor(const BmpHeader& h) {
    std::uint32_t m[4];
    if (h.bitCount == 16) {
        m[0] = 0x7c00, m[1] = 0x03e0, m[2] = 0x001f, m[3] = 0;
    } else {
        m[0] = 0x00ff0000, m[1] = 0x0000ff00, m[2] = 0x000000ff, m[3] = 0;
    }
    if (h.compression == kBitfields || h.compression == kAlphaBitfields) {
        for (int i = 0; i < 3; ++i) m[i] = h.masks[i];
    }
    if (h.hasMasks) m[3] = h.masks[3];
    if (h.bitCount == 16) {
        for (auto& v : m) v &= 0xffff;
    }
    return {Channel(m[0]), Channel(m[1]), Channel(m[2]), Channel(m[3])};
}

void putRgb(std::uint8_t* d, const Rgb& c, bool alpha) {
    d[0] = c.r;
    d[1] = c.g;
    d[2] = c.b;
    if (alpha) d[3] = 255;
}

// Uncompressed rows, bottom-up unless the header says top-down. The caller has checked that
// the data holds them all.
std::string readRows(decode::LeReader& r, const BmpHeader& h, const std::array<Rgb, 256>& palette, Pixmap& out) {
    const std::uint64_t rowBits = static_cast<std::uint64_t>(h.width) * h.bitCount;
    const std::uint64_t stride = (rowBits + 31) / 32 * 4;
    const std::uint64_t lastRow = (rowBits + 7) / 8;  // the last row may lack its padding

    const bool alpha = out.format() == PixelFormat::RGBA8888;
    const int outBpp = out.bytesPerPixel();
    const std::array<Channel, 4> ch = channelsFor(h);
    const std::size_t base = r.pos();
    const int width = static_cast<int>(h.width);
    for (int i = 0; i < h.height; ++i) {
        r.seek(base + stride * static_cast<std::uint64_t>(i));
        const std::uint8_t* s = r.take(i + 1 == h.height ? lastRow : stride);
        if (!s) return "pixel data is truncated";
        std::uint8_t* d = out.row(h.topDown ? i : static_cast<int>(h.height) - 1 - i);
        for (int x = 0; x < width; ++x, d += outBpp) {
            switch (h.bitCount) {
                case 1: putRgb(d, palette[(s[x >> 3] >> (7 - (x & 7))) & 1], alpha); break;
                case 4: putRgb(d, palette[(s[x >> 1] >> ((x & 1) ? 0 : 4)) & 15], alpha); break;
                case 8: putRgb(d, palette[s[x]], alpha); break;
                case 24: putRgb(d, Rgb{s[3 * x + 2], s[3 * x + 1], s[3 * x]}, alpha); break;
                default: {
                    const std::uint8_t* p = s + static_cast<std::size_t>(x) * (h.bitCount / 8);
                    std::uint32_t v = p[0] | (std::uint32_t{p[1]} << 8);
                    if (h.bitCount == 32) v |= (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
                    d[0] = ch[0].get(v);
                    d[1] = ch[1].get(v);
                    d[2] = ch[2].get(v);
                    if (alpha) d[3] = ch[3].get(v);
                }
            }
        }
    }
    return std::string();
}

// RLE8 and RLE4 into palette indices, then through the palette. Pixels the runs never reach
// (after a delta, an early line end or the end marker) keep palette entry 0.
std::string readRle(decode::LeReader& r, const BmpHeader& h, const std::array<Rgb, 256>& palette, Pixmap& out) {
    const bool four = h.compression == kRle4;
    const std::int64_t width = h.width;
    const std::int64_t height = h.height;
    std::vector<std::uint8_t> index(static_cast<std::size_t>(width * height), 0);
    std::int64_t x = 0, y = 0;  // y counts rows in file order
    auto put = [&](std::uint8_t v) {
        if (x < width && y < height) index[static_cast<std::size_t>(y * width + x)] = v;
        ++x;
    };
    while (y < height) {
        if (r.remaining() < 2) return "RLE data is truncated";
        const std::uint8_t count = r.u8();
        const std::uint8_t value = r.u8();
        if (count > 0) {
            for (int k = 0; k < count; ++k) put(four ? ((k & 1) ? value & 15 : value >> 4) : value);
        } else if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            break;
        } else if (value == 2) {  // delta
            if (r.remaining() < 2) return "RLE data is truncated";
            x += r.u8();
            y += r.u8();
        } else {  // a literal run of `value` pixels, padded to a 16-bit boundary
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            const std::uint8_t* s = r.take(bytes + (bytes & 1));
            if (!s) return "RLE data is truncated";
            for (int k = 0; k < value; ++k) put(four ? ((k & 1) ? s[k / 2] & 15 : s[k / 2] >> 4) : s[k]);
        }
    }
    const bool alpha = out.format() == PixelFormat::RGBA8888;
    for (std::int64_t row = 0; row < height; ++row) {
        std::uint8_t* d = out.row(static_cast<int>(h.topDown ? row : height - 1 - row));
        const std::uint8_t* s = index.data() + row * width;
        for (std::int64_t i = 0; i < width; ++i, d += out.bytesPerPixel()) putRgb(d, palette[s[i]], alpha);
    }
    return std::string();
}

}  // namespace

PixmapResult decodeBmp(const void* data, std::size_t size, const PixmapDecodeLimits& limits) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (data == nullptr || size < 14 || bytes[0] != 'B' || bytes[1] != 'M')
        return decode::failure("BMP: no BMP signature");
    decode::LeReader r(bytes, size);
    r.skip(10);
    const std::uint32_t dataOffset = r.u32();
    BmpHeader h;
    if (std::string why = readHeader(r, h); !why.empty()) return decode::failure("BMP: " + why);
    if (std::string why = decode::checkSize(h.width, h.height, limits); !why.empty())
        return decode::failure("BMP: " + why);

    std::array<Rgb, 256> palette{};
    if (h.bitCount <= 8) {
        const std::uint32_t most = 1u << h.bitCount;
        const std::uint32_t count = h.coloursUsed ? h.coloursUsed : most;
        if (count > most) return decode::failure("BMP: palette has too many colours");
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* e = r.take(static_cast<std::size_t>(h.paletteEntrySize));
            if (!e) return decode::failure("BMP: palette is truncated");
            palette[i] = Rgb{e[2], e[1], e[0]};
        }
    }
    if (dataOffset < r.pos() || !r.seek(dataOffset)) return decode::failure("BMP: bad pixel data offset");

    const bool rle = h.compression == kRle8 || h.compression == kRle4;
    if (!rle) {
        // Checked before the map is made, so a short file claiming a huge image costs nothing.
        const std::uint64_t rowBits = static_cast<std::uint64_t>(h.width) * h.bitCount;
        const std::uint64_t needed = (rowBits + 31) / 32 * 4 * static_cast<std::uint64_t>(h.height - 1) + (rowBits + 7) / 8;
        if (r.remaining() < needed) return decode::failure("BMP: pixel data is truncated");
    }
    const bool alpha = (h.bitCount == 16 || h.bitCount == 32) && channelsFor(h)[3].mask != 0;
    Pixmap out = Pixmap::create(static_cast<int>(h.width), static_cast<int>(h.height),
                                alpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888);
    if (out.empty()) return decode::failure("BMP: out of memory");
    const std::string why = rle ? readRle(r, h, palette, out) : readRows(r, h, palette, out);
    if (!why.empty()) return decode::failure("BMP: " + why);
    return decode::success(std::move(out));
}

}  // namespace platform
