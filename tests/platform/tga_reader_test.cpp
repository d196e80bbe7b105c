/*
 * Checks the TGA reader on files built by makeTga from a TgaSpec. Each image type, depth, origin
 * corner and run-length packet layout must decode to the listed pixels, top row first. The same
 * case table drives a test that refuses every shorter prefix of each file. A third test refuses
 * malformed headers and colour-map indices out of range. Every refusal must leave the pixmap
 * empty.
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

// The defaults give an uncompressed 24-bit true-colour image (type 2) with its origin at the
// bottom left. The map and pixels hold raw stored bytes.
struct TgaSpec {
    int imageType = 2;
    int width = 0;
    int height = 0;
    int depth = 24;
    int descriptor = 0;
    Bytes id;
    int mapType = 0;
    int mapFirst = 0;
    int mapEntryBits = 0;
    Bytes map;     // colour map as stored
    Bytes pixels;  // as stored (packets for RLE types)
};

Bytes makeTga(const TgaSpec& s) {
    // Bytes per map entry, rounded up: 24 bits gives 3, 32 gives 4, and 15 or 16 give 2.
    const int entryBytes = (s.mapEntryBits + 7) / 8;
    ByteWriter w;
    w.u8(static_cast<unsigned>(s.id.size())).u8(static_cast<unsigned>(s.mapType)).u8(static_cast<unsigned>(s.imageType));
    // The map length is counted in entries, not bytes; with no entry size it is written as 0
    // rather than dividing by zero.
    w.u16(static_cast<unsigned>(s.mapFirst)).u16(entryBytes ? static_cast<unsigned>(s.map.size()) / entryBytes : 0);
    // The entry size is followed by two zero origin fields.
    w.u8(static_cast<unsigned>(s.mapEntryBits)).u16(0).u16(0);
    w.u16(static_cast<unsigned>(s.width)).u16(static_cast<unsigned>(s.height));
    w.u8(static_cast<unsigned>(s.depth)).u8(static_cast<unsigned>(s.descriptor));
    // After the 18-byte header come the id, the map and the pixel data, in that order.
    w.append(s.id).append(s.map).append(s.pixels);
    return w.bytes;
}

struct TgaCase {
    const char* name;
    TgaSpec image;
    PixelFormat format;
    std::vector<Rgba> top;  // expected pixels, top row first
};

std::vector<TgaCase> tgaCases() {
    std::vector<TgaCase> cases;
    const Rgba a{1, 2, 3, 255}, b{4, 5, 6, 255}, c{7, 8, 9, 255}, d{10, 11, 12, 255};
    {
        TgaSpec s;
        s.width = 2, s.height = 2;
        // The stored order is a, b then c, d, each in BGR. With the default bottom origin, the
        // first stored row is the bottom, so the top row is c, d.
        s.pixels = {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10};  // bottom row first, blue first
        cases.push_back({"24-bit from the bottom", s, PixelFormat::RGB888, {c, d, a, b}});
        // Descriptor bit 0x20 puts the first stored row at the top; bit 0x10 stores each row right
        // to left.
        s.descriptor = 0x20;
        cases.push_back({"24-bit from the top", s, PixelFormat::RGB888, {a, b, c, d}});
        s.descriptor = 0x30;
        cases.push_back({"24-bit from the top, right to left", s, PixelFormat::RGB888, {b, a, d, c}});
        s.descriptor = 0x10;
        cases.push_back({"24-bit from the bottom, right to left", s, PixelFormat::RGB888, {d, c, b, a}});
        s.descriptor = 0x20;
        s.id = {'h', 'i', '!'};
        // The map is still written and its length counted, so the reader must skip past it to
        // reach the pixels.
        s.mapType = 1, s.mapEntryBits = 24, s.map = {0, 0, 0, 1, 1, 1};  // a map a true-colour image ignores
        cases.push_back({"24-bit with an id and an unused map", s, PixelFormat::RGB888, {a, b, c, d}});
    }
    {
        TgaSpec s;
        // 0x28 means top origin plus 8 alpha bits, so the fourth byte of each pixel is alpha.
        s.width = 2, s.height = 1, s.depth = 32, s.descriptor = 0x28;
        s.pixels = {3, 2, 1, 0, 6, 5, 4, 200};
        cases.push_back({"32-bit", s, PixelFormat::RGBA8888, {{1, 2, 3, 0}, {4, 5, 6, 200}}});
    }
    {
        TgaSpec s;
        s.width = 2, s.height = 1, s.depth = 16, s.descriptor = 0x21;  // one alpha bit
        s.pixels = {0x00, 0x7c, 0xe0, 0x83};                           // red, transparent; green, opaque
        cases.push_back({"16-bit with alpha bit", s, PixelFormat::RGBA8888, {{255, 0, 0, 0}, {0, 255, 0, 255}}});
        // The low descriptor bits give the alpha bit count. With 1, the top bit is alpha and the
        // result is RGBA8888; with 0, the same bytes decode opaque as RGB888.
        s.descriptor = 0x20;
        cases.push_back({"16-bit without alpha", s, PixelFormat::RGB888, {{255, 0, 0, 255}, {0, 255, 0, 255}}});
        s.depth = 15;
        cases.push_back({"15-bit", s, PixelFormat::RGB888, {{255, 0, 0, 255}, {0, 255, 0, 255}}});
    }
    {
        TgaSpec s;
        s.imageType = 1, s.width = 3, s.height = 1, s.depth = 8, s.descriptor = 0x20;
        // mapFirst 2 makes the first stored entry index 2, so index 2 is a and index 3 is b.
        s.mapType = 1, s.mapFirst = 2, s.mapEntryBits = 24, s.map = {3, 2, 1, 6, 5, 4};  // entries 2 and 3
        s.pixels = {3, 2, 3};
        cases.push_back({"colour-mapped", s, PixelFormat::RGB888, {b, a, b}});
        // 32-bit entries carry alpha: entry 2 gets alpha 50, which makes the result RGBA8888.
        s.mapEntryBits = 32, s.map = {3, 2, 1, 50, 6, 5, 4, 255};
        cases.push_back({"colour-mapped with alpha", s, PixelFormat::RGBA8888, {b, {1, 2, 3, 50}, b}});
        s.imageType = 9, s.mapEntryBits = 24, s.map = {3, 2, 1, 6, 5, 4};
        // In a packet header the high bit marks a run, and the low seven bits plus one give the
        // pixel count.
        s.pixels = {0x81, 3, 0x00, 2};  // a run of two entry-3 pixels, one raw entry-2 pixel
        cases.push_back({"colour-mapped RLE", s, PixelFormat::RGB888, {b, b, a}});
    }
    {
        TgaSpec s;
        s.imageType = 3, s.width = 2, s.height = 2, s.depth = 8, s.descriptor = 0x20;
        s.pixels = {0, 80, 160, 255};
        cases.push_back({"grey", s, PixelFormat::I8,
                         {{0, 0, 0, 255}, {80, 80, 80, 255}, {160, 160, 160, 255}, {255, 255, 255, 255}}});
        // The width is 2, so the run of three fills the top row and the first pixel of the next
        // row.
        s.imageType = 11, s.pixels = {0x82, 80, 0x00, 9};  // run of three crossing a row, one raw
        cases.push_back({"grey RLE", s, PixelFormat::I8,
                         {{80, 80, 80, 255}, {80, 80, 80, 255}, {80, 80, 80, 255}, {9, 9, 9, 255}}});
    }
    {
        TgaSpec s;
        s.imageType = 10, s.width = 3, s.height = 2, s.depth = 24;
        // Raw packet of two, then a run of four that crosses from the bottom row into the top.
        s.pixels = {0x01, 3, 2, 1, 6, 5, 4, 0x83, 9, 8, 7};
        // With the bottom origin, the bottom row is a, b, c and the top row is the last three run
        // pixels. Top-first order is therefore c, c, c, a, b, c.
        cases.push_back({"24-bit RLE", s, PixelFormat::RGB888, {c, c, c, a, b, c}});
    }
    return cases;
}

TEST(TgaReader, DecodesEveryTypeDepthAndOrigin) {
    for (const TgaCase& c : tgaCases()) {
        SCOPED_TRACE(c.name);
        const Bytes file = makeTga(c.image);
        testimages::expectDecoded(platform::decodeTga(file.data(), file.size()), c.image.width, c.image.height, c.format, c.top);
    }
}

TEST(TgaReader, RefusesEveryTruncationOfAFile) {
    for (const TgaCase& c : tgaCases()) {
        SCOPED_TRACE(c.name);
        const Bytes file = makeTga(c.image);
        // Every prefix shorter than the whole file must fail, from the empty file up to one
        // missing final byte.
        for (std::size_t n = 0; n < file.size(); ++n) {
            const platform::PixmapResult r = platform::decodeTga(file.data(), n);
            EXPECT_FALSE(r.ok()) << "accepted a prefix of " << n << " of " << file.size() << " bytes";
            EXPECT_TRUE(r.pixmap.empty());
        }
    }
}

TEST(TgaReader, RefusesMalformedHeadersAndIndices) {
    TgaSpec base;
    // A valid 2 x 2 24-bit image with all-zero pixels; each case below changes one thing in a copy
    // of it.
    base.width = 2, base.height = 2, base.pixels = Bytes(12, 0);
    auto with = [&](auto change) {
        TgaSpec s = base;
        change(s);
        return makeTga(s);
    };
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"image type 4", with([](TgaSpec& s) { s.imageType = 4; })},
        {"no image data", with([](TgaSpec& s) { s.imageType = 0; })},
        {"depth 12", with([](TgaSpec& s) { s.depth = 12; })},
        {"grey at 24 bits", with([](TgaSpec& s) { s.imageType = 3; })},
        {"colour-mapped without a map", with([](TgaSpec& s) { s.imageType = 1, s.depth = 8; })},
        {"zero width", with([](TgaSpec& s) { s.width = 0; })},
        {"too large", with([](TgaSpec& s) { s.width = 65535, s.height = 65535; })},
        {"index outside the map", with([](TgaSpec& s) {
             // The map starts at index 1 and holds one entry, so only index 1 is valid and the
             // pixel index 0 must be refused.
             s.imageType = 1, s.depth = 8, s.mapType = 1, s.mapFirst = 1, s.mapEntryBits = 24;
             s.map = {1, 2, 3}, s.pixels = {1, 1, 0, 1};  // 0 lies below the map's first entry
         })},
    };
    for (const auto& c : cases) {
        const platform::PixmapResult r = platform::decodeTga(c.file.data(), c.file.size());
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_TRUE(r.pixmap.empty()) << c.name;
    }
}

}  // namespace
