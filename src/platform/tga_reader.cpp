// Our own TGA reader: colour-mapped (8-bit indices into a 15, 16, 24 or 32-bit map), true
// colour (15, 16, 24, 32-bit) and grey (8-bit) images, each uncompressed or run-length encoded,
// with the origin bits (top or bottom first, left or right first) honoured.
#include <array>
#include <vector>

#include "platform/decode_support.h"
#include "platform/pixmap_decode.h"

namespace platform {
namespace {

// Header fields in the order the file stores them, each widened to int; decodeTga fills them and
// validHeader checks them before anything else reads them.
struct TgaHeader {
    int idLength = 0;
    int mapType = 0;
    int imageType = 0;
    int mapFirst = 0;
    int mapLength = 0;
    int mapEntryBits = 0;
    int width = 0;
    int height = 0;
    int depth = 0;
    int descriptor = 0;

    int kind() const { return imageType & 7; }  // 1 colour-mapped, 2 true colour, 3 grey
    // Bit 8 of the image type marks run-length encoding, so type 10 is encoded true colour (10 & 7
    // = 2, 10 & 8 set).
    bool rle() const { return (imageType & 8) != 0; }
    // The low four descriptor bits; only whether they are nonzero is used, to treat the top bit of
    // 16-bit colours as alpha and to choose an RGBA output.
    int alphaBits() const { return descriptor & 15; }
    // With 0x20 clear the first stored row is the bottom row of the picture.
    bool topFirst() const { return (descriptor & 0x20) != 0; }
    // With 0x10 set each stored row runs from the right edge to the left.
    bool rightFirst() const { return (descriptor & 0x10) != 0; }
};

using Rgba = std::array<std::uint8_t, 4>;

// Scales a 5-bit channel to 0..255 with rounding: 31 gives (7905 + 15) / 31 = 255, and 16 gives
// 4095 / 31 = 132.
std::uint8_t from5(unsigned v) { return static_cast<std::uint8_t>((v * 255 + 15) / 31); }

// One stored colour (little-endian, blue first) of the given bit depth as RGBA.
Rgba colourOf(const std::uint8_t* p, int bits, bool sixteenBitAlpha) {
    switch (bits) {
        case 15:
        case 16: {
            // Two bytes low first, laid out as one alpha bit, then five bits each of red, green
            // and blue; 0x7C00 is full red.
            const unsigned v = p[0] | (p[1] << 8);
            // 15-bit colours, and 16-bit colours from images whose descriptor declares no alpha
            // bits, come out opaque.
            const std::uint8_t a = (bits == 16 && sixteenBitAlpha) ? ((v & 0x8000) ? 255 : 0) : 255;
            return {from5((v >> 10) & 31), from5((v >> 5) & 31), from5(v & 31), a};
        }
        case 24: return {p[2], p[1], p[0], 255};
        // validHeader leaves only 32 bits for this case, read as blue, green, red, alpha.
        default: return {p[2], p[1], p[0], p[3]};
    }
}

bool validHeader(const TgaHeader& h) {
    // The mask ~0x0b lets through only image types 0 to 3 and 8 to 11; types 0 and 8 then fail the
    // kind check below.
    if (h.mapType > 1 || (h.imageType & ~0x0b) != 0) return false;
    switch (h.kind()) {
        case 1:
            // A colour-mapped image needs a map and 8-bit indices, so one index byte addresses at
            // most 256 entries.
            return h.mapType == 1 && h.depth == 8 &&
                   (h.mapEntryBits == 15 || h.mapEntryBits == 16 || h.mapEntryBits == 24 || h.mapEntryBits == 32);
        case 2: return h.depth == 15 || h.depth == 16 || h.depth == 24 || h.depth == 32;
        case 3: return h.depth == 8;
        default: return false;
    }
}

// Grey becomes one byte per pixel. For the others the map's entry size counts for mapped images
// and the pixel depth for the rest: 32 bits, or 16 bits with alpha bits declared, give RGBA;
// everything else gives RGB.
PixelFormat formatOf(const TgaHeader& h) {
    if (h.kind() == 3) return PixelFormat::I8;
    const int bits = h.kind() == 1 ? h.mapEntryBits : h.depth;
    if (bits == 32 || (bits == 16 && h.alphaBits() > 0)) return PixelFormat::RGBA8888;
    return PixelFormat::RGB888;
}

// Places pixels in the map in file order, following the origin bits.
class PixelSink {
public:
    // A negative step makes right-to-left rows start at the last column and move left.
    PixelSink(Pixmap& out, const TgaHeader& h)
        : out_(out), h_(h), bpp_(out.bytesPerPixel()), step_(h.rightFirst() ? -bpp_ : bpp_) {
        startRow();
    }

    // True once every stored row has been written; put must not be called after that, since
    // startRow leaves the write pointer on the finished row.
    bool full() const { return fileRow_ >= h_.height; }
    void put(const Rgba& c) {
        // A one-byte format keeps only the red channel; grey pixels arrive with red, green and
        // blue equal, so nothing is lost.
        switch (bpp_) {
            case 1: d_[0] = c[0]; break;
            case 3: d_[0] = c[0], d_[1] = c[1], d_[2] = c[2]; break;
            default: d_[0] = c[0], d_[1] = c[1], d_[2] = c[2], d_[3] = c[3]; break;
        }
        d_ += step_;
        // At the end of a row the pointer is placed again through pixelAt, not by stepping on, so
        // the pixmap's row layout does not matter.
        if (++col_ == h_.width) {
            ++fileRow_;
            startRow();
        }
    }

private:
    void startRow() {
        col_ = 0;
        if (full()) return;
        // A bottom-first file of height 4 sends its row 0 to y 3 and its row 3 to y 0.
        const int y = h_.topFirst() ? fileRow_ : h_.height - 1 - fileRow_;
        d_ = out_.pixelAt(h_.rightFirst() ? h_.width - 1 : 0, y);
    }

    Pixmap& out_;
    // Held by reference, so the header must outlive the sink; in decodeTga both are locals of the
    // same call.
    const TgaHeader& h_;
    int bpp_;
    int step_;
    int fileRow_ = 0;
    int col_ = 0;
    std::uint8_t* d_ = nullptr;
};

}  // namespace

PixmapResult decodeTga(const void* data, std::size_t size, const PixmapDecodeLimits& limits) {
    // 18 bytes is the fixed header: 1 + 1 + 1 + 2 + 2 + 1 + 4 + 2 + 2 + 1 + 1.
    if (data == nullptr || size < 18) return decode::failure("TGA: header is truncated");
    decode::LeReader r(static_cast<const std::uint8_t*>(data), size);
    TgaHeader h;
    h.idLength = r.u8();
    h.mapType = r.u8();
    h.imageType = r.u8();
    h.mapFirst = r.u16();
    h.mapLength = r.u16();
    h.mapEntryBits = r.u8();
    r.skip(4);  // x and y origin on screen
    h.width = r.u16();
    h.height = r.u16();
    h.depth = r.u8();
    h.descriptor = r.u8();
    // The type is checked before the size limits, and both before the image id is skipped or any
    // memory is taken.
    if (!validHeader(h)) return decode::failure("TGA: unsupported image type or depth");
    if (std::string why = decode::checkSize(h.width, h.height, limits); !why.empty())
        return decode::failure("TGA: " + why);
    // The image id sits between the header and the colour map; its bytes are passed over.
    if (!r.skip(static_cast<std::size_t>(h.idLength))) return decode::failure("TGA: image id is truncated");

    // The colour map; a true-colour or grey image may carry one too, which is skipped.
    std::vector<Rgba> map;
    if (h.mapType == 1) {
        // Bits rounded up to whole bytes: 15 and 16 give 2, 24 gives 3, 32 gives 4. Only mapped
        // images had their entry size checked already, so a map of 8-bit entries on a true-colour
        // image is refused here.
        const int entryBytes = (h.mapEntryBits + 7) / 8;
        if (entryBytes < 2 || entryBytes > 4) return decode::failure("TGA: bad colour map entry size");
        // At most 65535 entries of 4 bytes, so the product fits in size_t.
        const std::uint8_t* m = r.take(static_cast<std::size_t>(h.mapLength) * entryBytes);
        if (!m) return decode::failure("TGA: colour map is truncated");
        // Other kinds take the map bytes only to step past them.
        if (h.kind() == 1) {
            map.reserve(static_cast<std::size_t>(h.mapLength));
            for (int i = 0; i < h.mapLength; ++i)
                map.push_back(colourOf(m + i * entryBytes, h.mapEntryBits, h.alphaBits() > 0));
        }
    }

    // Bytes per stored pixel or index: 8 gives 1, 15 and 16 give 2, 24 gives 3, 32 gives 4.
    const int pixelBytes = (h.depth + 7) / 8;
    const std::int64_t total = std::int64_t{h.width} * h.height;
    // Each run packet of 1 + pixelBytes bytes gives at most 128 pixels; refuse early what the
    // data cannot possibly fill.
    const std::int64_t most = h.rle() ? static_cast<std::int64_t>(r.remaining() / (1 + pixelBytes)) * 128
                                      : static_cast<std::int64_t>(r.remaining() / pixelBytes);
    if (total > most) return decode::failure("TGA: pixel data is truncated");

    Pixmap out = Pixmap::create(h.width, h.height, formatOf(h));
    // An empty pixmap is read as a failed allocation.
    if (out.empty()) return decode::failure("TGA: out of memory");
    PixelSink sink(out, h);
    // A bad index is only noted here; the pixel becomes opaque black, decoding goes on, and the
    // failure is reported once after the loop.
    bool badIndex = false;
    auto decodePixel = [&](const std::uint8_t* p) -> Rgba {
        if (h.kind() == 3) return {p[0], p[0], p[0], 255};
        if (h.kind() == 1) {
            // Indices count from mapFirst: with mapFirst 16 the byte 20 selects entry 4, and any
            // byte below 16 is out of range.
            const int i = p[0] - h.mapFirst;
            if (i < 0 || i >= static_cast<int>(map.size())) {
                badIndex = true;
                return {0, 0, 0, 255};
            }
            return map[static_cast<std::size_t>(i)];
        }
        return colourOf(p, h.depth, h.alphaBits() > 0);
    };

    while (!sink.full()) {
        int count = 1;
        bool repeat = false;
        if (h.rle()) {
            // The high bit marks a repeat and the low seven bits hold count minus one: 0x83
            // repeats one pixel 4 times, while 0x05 is followed by 6 literal pixels.
            const std::uint8_t packet = r.u8();
            count = (packet & 127) + 1;
            repeat = (packet & 128) != 0;
        }
        if (repeat) {
            const std::uint8_t* p = r.take(static_cast<std::size_t>(pixelBytes));
            if (!p) return decode::failure("TGA: pixel data is truncated");
            const Rgba c = decodePixel(p);
            // A packet may run across row ends, since put moves to the next row by itself; pixels
            // past the last row are dropped instead of written.
            for (int k = 0; k < count && !sink.full(); ++k) sink.put(c);
        } else {
            for (int k = 0; k < count && !sink.full(); ++k) {
                const std::uint8_t* p = r.take(static_cast<std::size_t>(pixelBytes));
                if (!p) return decode::failure("TGA: pixel data is truncated");
                sink.put(decodePixel(p));
            }
        }
        // The packet byte comes from r.u8, which gives no pointer to test; checking failed() after
        // each packet refuses data that ran out there.
        if (r.failed()) return decode::failure("TGA: pixel data is truncated");
    }
    if (badIndex) return decode::failure("TGA: colour index outside the colour map");
    return decode::success(std::move(out));
}

}  // namespace platform
