/*
 * Builds BMP files byte by byte from a BmpSpec and checks platform::decodeBmp against them.
 * makeBmp turns each spec into a file header, an info header, masks, a palette and the verbatim
 * pixel bytes. bmpCases lists well-formed images with their expected pixels, and two tests run
 * over all of them: one decodes the full files, the other decodes every prefix. The remaining
 * tests hand-build malformed headers and short RLE streams that must be refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "image_encoders.h"
#include "pixmap_probe.h"
#include "platform/pixmap_decode.h"

namespace {

using platform::PixelFormat;
using testimages::Bytes;
using testimages::ByteWriter;
using testimages::Rgba;

// Describes one file for makeBmp; the defaults give a 24-bit uncompressed bottom-up image with the
// 40-byte header. Pixels are copied verbatim, so each case sets its own row order, padding and RLE
// codes.
struct BmpSpec {
    int headerSize = 40;
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::vector<std::uint32_t> masks;    // red, green, blue (, alpha)
    Bytes pixels;                        // as stored, rows padded
};

Bytes makeBmp(const BmpSpec& image) {
    // Works on a copy so coloursUsed can be filled in. The bitCount <= 8 test comes first, so 1u
    // << bitCount is only evaluated for shifts up to 8. An 8-bit image with a 3-entry palette gets
    // coloursUsed 3; a full 256-entry palette leaves it 0.
    BmpSpec s = image;
    // Like a real writer, name a short palette's length.
    if (s.coloursUsed == 0 && s.bitCount <= 8 && s.palette.size() < (1u << s.bitCount))
        s.coloursUsed = static_cast<std::uint32_t>(s.palette.size());
    ByteWriter info;
    // The 12-byte core header holds only 16-bit width and height, planes and bit count: no
    // compression, sizes or colour count, and no top-down flag.
    if (s.headerSize == 12) {
        info.u32(12).u16(static_cast<unsigned>(s.width)).u16(static_cast<unsigned>(s.height)).u16(1).u16(static_cast<unsigned>(s.bitCount));
    } else {
        info.u32(static_cast<std::uint32_t>(s.headerSize)).u32(static_cast<std::uint32_t>(s.width));
        // A negative height marks top-down rows; the image size field is the byte count of pixels
        // as given.
        info.u32(static_cast<std::uint32_t>(s.topDown ? -s.height : s.height)).u16(1).u16(static_cast<unsigned>(s.bitCount));
        info.u32(s.compression).u32(static_cast<std::uint32_t>(s.pixels.size())).u32(2835).u32(2835).u32(s.coloursUsed).u32(0);
        // Headers of 52 bytes or more carry the red, green and blue masks inside the header, and
        // from 56 bytes an alpha mask too. Masks the spec lacks are written as 0, and the rest up
        // to headerSize is zero-filled.
        if (s.headerSize >= 52)
            for (std::size_t i = 0; i < 4 && (i < 3 || s.headerSize >= 56); ++i) info.u32(i < s.masks.size() ? s.masks[i] : 0);
        while (info.bytes.size() < static_cast<std::size_t>(s.headerSize)) info.u8(0);
        // With the 40-byte header, masks follow the header as separate words, as many as the spec
        // lists.
        if (s.headerSize == 40)
            for (std::uint32_t m : s.masks) info.u32(m);
    }
    for (std::uint32_t c : s.palette) {
        // Palette entries are stored blue, green, red, with a fourth zero byte except after the
        // core header.
        info.u8(c & 0xff).u8((c >> 8) & 0xff).u8((c >> 16) & 0xff);
        if (s.headerSize != 12) info.u8(0);
    }
    // Pixel data begins after the 14-byte file header, the info header, any masks and the palette.
    // For example, a 40-byte header with a 3-entry palette gives 14 + 40 + 12 = 66.
    const std::uint32_t offset = static_cast<std::uint32_t>(14 + info.bytes.size());
    ByteWriter file;
    // The file header holds the signature, total size, a zero reserved word and the data offset at
    // byte 10.
    file.u8('B').u8('M').u32(static_cast<std::uint32_t>(offset + s.pixels.size())).u32(0).u32(offset);
    file.append(info.bytes).append(s.pixels);
    return file.bytes;
}

// Expands a 0xRRGGBB palette value to opaque Rgba, e.g. 0x708090 becomes {0x70, 0x80, 0x90, 255}.
Rgba rgb(std::uint32_t c) { return {static_cast<int>(c >> 16), static_cast<int>((c >> 8) & 0xff), static_cast<int>(c & 0xff), 255}; }

// Pairs a spec with the pixel format and the pixels decodeBmp must produce for it.
struct BmpCase {
    const char* name;
    BmpSpec image;
    PixelFormat format;
    std::vector<Rgba> top;  // expected pixels, top row first
    // Bytes at the end the reader can do without: the last stored row's padding, or an end
    // marker after the last row is complete.
    std::size_t optionalTail = 0;
};

// Returns the padding that rounds the final stored row up to a multiple of four bytes. 3 pixels at
// 24 bits give 9 bytes, rounded to 12, so 3; 10 pixels at 1 bit give 2 bytes, so 2.
std::size_t lastRowPadding(const BmpSpec& s) {
    const std::size_t rowBytes = (static_cast<std::size_t>(s.width) * s.bitCount + 7) / 8;
    return (rowBytes + 3) / 4 * 4 - rowBytes;
}

// Within each block one spec is altered and reused, so later cases inherit every field the earlier
// ones set.
std::vector<BmpCase> bmpCases() {
    std::vector<BmpCase> cases;
    {
        BmpSpec s;
        s.width = 3, s.height = 2;
        // Bottom row first; each row 9 bytes + 3 padding. Stored blue, green, red.
        s.pixels = {3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0, 30, 20, 10, 60, 50, 40, 90, 80, 70, 0, 0, 0};
        cases.push_back({"24-bit bottom-up", s, PixelFormat::RGB888,
                         {{10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 255}, {1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}}});
        // The same bytes with a negative height: the first stored row now becomes the top row.
        s.topDown = true;
        cases.push_back({"24-bit top-down", s, PixelFormat::RGB888,
                         {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 255}}});
    }
    {
        BmpSpec s;
        s.width = 2, s.height = 1, s.bitCount = 32;
        s.pixels = {3, 2, 1, 0, 30, 20, 10, 77};  // the fourth byte of plain 32-bit pixels is unused
        cases.push_back({"32-bit plain", s, PixelFormat::RGB888, {{1, 2, 3, 255}, {10, 20, 30, 255}}});
        // With a 124-byte header all four masks sit inside the header. The alpha mask makes the
        // output RGBA8888, with alpha read from each pixel's fourth byte: 0, then 77.
        s.headerSize = 124, s.compression = 3, s.masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
        cases.push_back({"32-bit with alpha mask", s, PixelFormat::RGBA8888, {{1, 2, 3, 0}, {10, 20, 30, 77}}});
        s.headerSize = 40, s.compression = 3, s.masks = {0x000000ff, 0x0000ff00, 0x00ff0000};  // red in the low byte
        cases.push_back({"32-bit bit fields", s, PixelFormat::RGB888, {{3, 2, 1, 255}, {30, 20, 10, 255}}});
    }
    {
        BmpSpec s;
        s.width = 2, s.height = 1, s.bitCount = 16;
        s.pixels = {0x00, 0x7c, 0xff, 0x03};  // 555: pure red, then green 31 and blue 31
        cases.push_back({"16-bit 555", s, PixelFormat::RGB888, {{255, 0, 0, 255}, {0, 255, 255, 255}}});
        s.compression = 3, s.masks = {0xf800, 0x07e0, 0x001f};
        s.pixels = {0x00, 0xf8, 0xe0, 0x07};  // 565: red, green
        cases.push_back({"16-bit 565", s, PixelFormat::RGB888, {{255, 0, 0, 255}, {0, 255, 0, 255}}});
    }
    {
        BmpSpec s;
        // Each 5-byte row is padded to 8, and coloursUsed 3 names the short palette.
        s.width = 5, s.height = 1, s.bitCount = 8, s.coloursUsed = 3;
        s.palette = {0x102030, 0x405060, 0x708090};
        s.pixels = {2, 1, 0, 1, 2, 0, 0, 0};
        cases.push_back({"8-bit palette", s, PixelFormat::RGB888,
                         {rgb(0x708090), rgb(0x405060), rgb(0x102030), rgb(0x405060), rgb(0x708090)}});
    }
    {
        BmpSpec s;
        s.width = 3, s.height = 2, s.bitCount = 4;
        // Only entries 1 and 15 are coloured. The high nibble is the left pixel, and each 3-pixel
        // row takes 2 bytes plus 2 padding.
        s.palette.assign(16, 0);
        s.palette[1] = 0xff0000, s.palette[15] = 0x00ff00;
        s.pixels = {0x1f, 0x10, 0, 0, 0xf1, 0xf0, 0, 0};  // bottom row 1 f 1, top row f 1 f
        cases.push_back({"4-bit palette", s, PixelFormat::RGB888,
                         {rgb(0x00ff00), rgb(0xff0000), rgb(0x00ff00), rgb(0xff0000), rgb(0x00ff00), rgb(0xff0000)}});
    }
    {
        BmpSpec s;
        // Two entries fill the whole 1-bit palette, so coloursUsed stays 0; the most significant
        // bit is the leftmost pixel.
        s.width = 10, s.height = 1, s.bitCount = 1, s.palette = {0x000000, 0xffffff};
        s.pixels = {0xa5, 0x40, 0, 0};  // 1010 0101 01
        std::vector<Rgba> row;
        for (int bit : {1, 0, 1, 0, 0, 1, 0, 1, 0, 1}) row.push_back(bit ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255});
        cases.push_back({"1-bit", s, PixelFormat::RGB888, row});
    }
    {
        BmpSpec s;
        // A full 256-entry palette of 3-byte entries follows the core header; each 2-byte row is
        // padded to 4.
        s.headerSize = 12, s.width = 2, s.height = 2, s.bitCount = 8, s.palette.assign(256, 0);
        s.palette[7] = 0x0a0b0c, s.palette[9] = 0xa0b0c0;
        s.pixels = {7, 9, 0, 0, 9, 7, 0, 0};
        cases.push_back({"core header 8-bit", s, PixelFormat::RGB888, {rgb(0xa0b0c0), rgb(0x0a0b0c), rgb(0x0a0b0c), rgb(0xa0b0c0)}});
    }
    {
        // RLE8, 4 × 3: a run, a literal of three (padded), a line end, a delta, the end marker.
        BmpSpec s;
        s.width = 4, s.height = 3, s.bitCount = 8, s.compression = 1, s.palette = {0x000000, 0x110000, 0x002200, 0x000033};
        s.pixels = {2, 1, 0, 0,           // bottom row: 1 1, then line end
                    0, 3, 2, 3, 1, 0,     // middle row: literal 2 3 1 (padded)
                    0, 2, 1, 1,           // delta right 1, up 1 (to the top row, x 4)
                    0, 1};                // end of bitmap
        // Middle row's last pixel and all of the top row are never written: palette entry 0.
        cases.push_back({"RLE8", s, PixelFormat::RGB888,
                         {rgb(0), rgb(0), rgb(0), rgb(0), rgb(0x002200), rgb(0x000033), rgb(0x110000), rgb(0),
                          rgb(0x110000), rgb(0x110000), rgb(0), rgb(0)}});
    }
    {
        // RLE4, 5 × 1: a run of three alternating 1 and 2, then a literal of three nibbles 3, 1, 2
        // whose last falls outside the row, a line end (which completes the image) and the end marker.
        BmpSpec s;
        s.width = 5, s.height = 1, s.bitCount = 4, s.compression = 2, s.palette = {0x000000, 0x110000, 0x002200, 0x000033};
        s.pixels = {3, 0x12, 0, 3, 0x31, 0x20, 0, 0, 0, 1};
        // The tail of 2 is the end marker, since the line end has already completed the only row.
        cases.push_back({"RLE4", s, PixelFormat::RGB888, {rgb(0x110000), rgb(0x002200), rgb(0x110000), rgb(0x000033), rgb(0x110000)}, 2});
    }
    // Uncompressed files may lose the last row's padding. RLE8 keeps 0 because its end marker is
    // what finishes the unwritten top row.
    for (BmpCase& c : cases)
        if (c.image.compression != 1 && c.image.compression != 2) c.optionalTail = lastRowPadding(c.image);
    return cases;
}

TEST(BmpReader, DecodesEveryDepthLayoutAndCompression) {
    for (const BmpCase& c : bmpCases()) {
        SCOPED_TRACE(c.name);
        const Bytes file = makeBmp(c.image);
        // expectDecoded compares the size, the format and the pixels listed top row first.
        testimages::expectDecoded(platform::decodeBmp(file.data(), file.size()), c.image.width, c.image.height, c.format, c.top);
    }
}

TEST(BmpReader, RefusesEveryTruncationOfAFile) {
    for (const BmpCase& c : bmpCases()) {
        SCOPED_TRACE(c.name);
        const Bytes file = makeBmp(c.image);
        // Every prefix shorter than the file minus optionalTail, down to 0 bytes, must be refused
        // and leave the pixmap empty; every longer prefix short of the full file must decode.
        for (std::size_t n = 0; n < file.size() - c.optionalTail; ++n) {
            const platform::PixmapResult r = platform::decodeBmp(file.data(), n);
            EXPECT_FALSE(r.ok()) << "accepted a prefix of " << n << " of " << file.size() << " bytes";
            EXPECT_TRUE(r.pixmap.empty());
        }
        for (std::size_t n = file.size() - c.optionalTail; n < file.size(); ++n)
            EXPECT_TRUE(platform::decodeBmp(file.data(), n).ok()) << "refused a prefix of " << n;
    }
}

TEST(BmpReader, RefusesMalformedHeaders) {
    BmpSpec base;
    // The base is a 2 × 2 24-bit image with 6-byte rows padded to 8, so 16 bytes. Each case
    // changes one thing from it.
    base.width = 2, base.height = 2;
    base.pixels = Bytes(16, 0);
    // Copies the base, applies the change and builds the file.
    auto with = [&](auto change) {
        BmpSpec s = base;
        change(s);
        return makeBmp(s);
    };
    struct Case {
        const char* name;
        Bytes file;
    };
    std::vector<Case> cases = {
        {"header size 20", with([](BmpSpec& s) { s.headerSize = 20; })},
        {"bit count 7", with([](BmpSpec& s) { s.bitCount = 7; })},
        {"embedded JPEG", with([](BmpSpec& s) { s.compression = 4; })},
        {"RLE8 at 24 bits", with([](BmpSpec& s) { s.compression = 1; })},
        {"zero width", with([](BmpSpec& s) { s.width = 0; })},
        {"negative width", with([](BmpSpec& s) { s.width = -2; })},
        {"zero height", with([](BmpSpec& s) { s.height = 0; })},
        {"too large", with([](BmpSpec& s) { s.width = 20000, s.height = 20000; })},
        {"palette larger than the depth allows", with([](BmpSpec& s) {
             s.bitCount = 1, s.coloursUsed = 3, s.palette = {0, 0, 0};
         })},
    };
    // Byte 10 is the low byte of the data offset. The base offset is 54 and the file is 70 bytes,
    // so 0xff points past the end, while 20 lands inside the info header.
    Bytes offsetPastEnd = makeBmp(base);
    offsetPastEnd[10] = 0xff;
    cases.push_back({"data offset past the end", offsetPastEnd});
    Bytes offsetInHeader = makeBmp(base);
    offsetInHeader[10] = 20;
    cases.push_back({"data offset inside the header", offsetInHeader});
    // Bytes 22 to 25 hold the height, after the 14-byte file header, the header size and the
    // width.
    Bytes minHeight = makeBmp(base);
    minHeight[22] = 0, minHeight[23] = 0, minHeight[24] = 0, minHeight[25] = 0x80;  // height -2^31
    cases.push_back({"height -2^31", minHeight});

    // Every case must fail and leave the pixmap empty.
    for (const Case& c : cases) {
        const platform::PixmapResult r = platform::decodeBmp(c.file.data(), c.file.size());
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_TRUE(r.pixmap.empty()) << c.name;
    }
}

TEST(BmpReader, RefusesRleThatStopsBeforeTheImageEnds) {
    BmpSpec s;
    // A 4 × 2 RLE8 image with a two-entry palette; each run of 4 fills one row.
    s.width = 4, s.height = 2, s.bitCount = 8, s.compression = 1, s.palette = {0, 0xffffff};
    s.pixels = {4, 1, 0, 0, 4, 1};  // no line end or end marker after the second row
    Bytes file = makeBmp(s);
    // The runs cover every pixel, yet with no line end or end marker after the last row the stream
    // is refused.
    EXPECT_FALSE(platform::decodeBmp(file.data(), file.size()).ok());
    s.pixels = {4, 1, 0, 0, 4, 1, 0, 1};
    file = makeBmp(s);
    // Appending the end marker 0, 1 makes the same runs acceptable.
    EXPECT_TRUE(platform::decodeBmp(file.data(), file.size()).ok());
    s.pixels = {4, 1, 0, 0, 0, 9, 1, 1};  // a literal of nine with two bytes behind it
    file = makeBmp(s);
    // A literal of nine indices needs nine data bytes, but only two follow.
    EXPECT_FALSE(platform::decodeBmp(file.data(), file.size()).ok());
}

}  // namespace
