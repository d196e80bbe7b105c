/*
 * Checks the PNG reader against files built by the test encoder. Each colour type and bit depth,
 * interlacing, and transparency through tRNS must decode to the listed pixels, either in the
 * reader's own format or straight into RGBA. One case table from pngCases feeds both decoding
 * tests; each test encodes the spec and compares the result through expectDecoded. The remaining
 * tests use one small RGB file and check three things: every truncated prefix is refused with an
 * empty pixmap, a spoiled IHDR byte is refused, and the pixel limit is inclusive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "image_encoders.h"
#include "pixmap_probe.h"
#include "platform/pixmap_decode.h"

namespace {

using platform::PixelFormat;
using testimages::Bytes;
using testimages::PngSpec;
using testimages::Rgba;

// One decoding case: the spec the encoder writes, the format the reader should pick on its own,
// and the expected pixels in RGBA whatever that format is.
struct PngCase {
    const char* name;
    PngSpec image;
    PixelFormat format;
    std::vector<Rgba> pixels;  // row by row, as RGBA
};

std::vector<PngCase> pngCases() {
    std::vector<PngCase> cases;
    {
        // Colour type 2 at 8 bits, 3 x 2, gives three RGB triples per row; the reader keeps
        // RGB888, and the expected list adds opaque alpha.
        PngSpec s{3, 2, 2, 8, false, {{255, 0, 0, 0, 255, 0, 0, 0, 255}, {1, 2, 3, 250, 251, 252, 9, 99, 199}}, {}, {}};
        cases.push_back({"rgb8", s, PixelFormat::RGB888,
                         {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {1, 2, 3, 255}, {250, 251, 252, 255}, {9, 99, 199, 255}}});
    }
    {
        PngSpec s{2, 1, 6, 8, false, {{10, 20, 30, 0, 40, 50, 60, 128}}, {}, {}};
        cases.push_back({"rgba8", s, PixelFormat::RGBA8888, {{10, 20, 30, 0}, {40, 50, 60, 128}}});
    }
    {
        PngSpec s{2, 2, 0, 8, false, {{0, 77}, {200, 255}}, {}, {}};
        // Grey decodes to I8, and the expected RGBA repeats each grey level in all three colour
        // channels.
        cases.push_back({"grey8", s, PixelFormat::I8, {{0, 0, 0, 255}, {77, 77, 77, 255}, {200, 200, 200, 255}, {255, 255, 255, 255}}});
    }
    {
        PngSpec s{2, 1, 4, 8, false, {{90, 0, 180, 255}}, {}, {}};
        cases.push_back({"grey+alpha", s, PixelFormat::RGBA8888, {{90, 90, 90, 0}, {180, 180, 180, 255}}});
    }
    {
        // 1-bit grey: 0b10100000 -> white, black, white
        PngSpec s{3, 1, 0, 1, false, {{0xa0}}, {}, {}};
        cases.push_back({"grey1", s, PixelFormat::I8, {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}});
    }
    {
        // 4-bit palette, entry 1 half transparent through tRNS.
        PngSpec s{3, 1, 3, 4, false, {{0x12, 0x00}}, {5, 6, 7, 100, 110, 120, 200, 210, 220}, {255, 128}};
        // The packed indices 1, 2, 0 pick the second, third and first entries. tRNS lists alpha
        // for entries 0 and 1 only, so entry 2, beyond its end, decodes opaque. Because alpha is
        // present, the reader picks RGBA8888.
        cases.push_back({"palette4+trns", s, PixelFormat::RGBA8888, {{100, 110, 120, 128}, {200, 210, 220, 255}, {5, 6, 7, 255}}});
    }
    {
        PngSpec s{2, 1, 3, 8, false, {{1, 0}}, {5, 6, 7, 100, 110, 120}, {}};
        // Without tRNS a palette image decodes to RGB888; indices 1 and 0 pick the second and
        // first palette entries.
        cases.push_back({"palette8", s, PixelFormat::RGB888, {{100, 110, 120, 255}, {5, 6, 7, 255}}});
    }
    {
        // 16-bit RGB keeps the high byte of each sample.
        PngSpec s{1, 1, 2, 16, false, {{0x12, 0x34, 0xab, 0xcd, 0xff, 0xff}}, {}, {}};
        cases.push_back({"rgb16", s, PixelFormat::RGB888, {{0x12, 0xab, 0xff, 255}}});
    }
    {
        // Grey with a tRNS key: the key value becomes transparent.
        PngSpec s{2, 1, 0, 8, false, {{7, 8}}, {}, {0, 7}};
        cases.push_back({"grey+key", s, PixelFormat::RGBA8888, {{7, 7, 7, 0}, {8, 8, 8, 255}}});
    }
    {
        // A 9 x 9 interlaced image: 9 is not a multiple of 8, so the interlace passes end in
        // partial blocks. Rows and expected pixels are built in the same loop; red and green step
        // by 25 up to 200, so the uint8_t casts never wrap.
        PngSpec s{9, 9, 2, 8, true, {}, {}, {}};
        PngCase c{"interlaced", s, PixelFormat::RGB888, {}};
        for (int y = 0; y < 9; ++y) {
            Bytes row;
            for (int x = 0; x < 9; ++x) {
                const int r = x * 25, g = y * 25, b = (x * y) % 256;
                row.insert(row.end(), {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)});
                c.pixels.push_back({r, g, b, 255});
            }
            c.image.rows.push_back(row);
        }
        cases.push_back(c);
    }
    return cases;
}

TEST(PngReader, DecodesEveryColourTypeToTheExpectedPixels) {
    for (const PngCase& c : pngCases()) {
        SCOPED_TRACE(c.name);
        const Bytes file = testimages::encodePng(c.image);
        const platform::PixmapResult r = platform::decodePng(file.data(), file.size());
        testimages::expectDecoded(r, c.image.width, c.image.height, c.format, c.pixels);
        // sourceAlpha must be set exactly for the cases whose own format is RGBA8888, and that
        // includes alpha that comes only from a tRNS chunk.
        EXPECT_EQ(r.sourceAlpha, c.format == PixelFormat::RGBA8888);
    }
}

// Asked for RGBA, the reader expands every colour type itself to the same pixels, and still
// tells whether the file had alpha of its own.
TEST(PngReader, DecodesEveryColourTypeStraightIntoRgba) {
    for (const PngCase& c : pngCases()) {
        SCOPED_TRACE(c.name);
        const Bytes file = testimages::encodePng(c.image);
        const platform::PixmapResult r = platform::decodePng(file.data(), file.size(), {.rgba = true});
        testimages::expectDecoded(r, c.image.width, c.image.height, PixelFormat::RGBA8888, c.pixels);
        EXPECT_EQ(r.sourceAlpha, c.format == PixelFormat::RGBA8888);
        EXPECT_TRUE(r.pixmap.ownsAllPixels());
    }
}

// 4 x 4 RGB rows of 12 bytes each; every byte of row y is y * 60, giving 0, 60, 120 and 180.
Bytes smallRgbPng() {
    PngSpec s{4, 4, 2, 8, false, {}, {}, {}};
    for (int y = 0; y < 4; ++y) s.rows.push_back(Bytes(12, static_cast<std::uint8_t>(y * 60)));
    return testimages::encodePng(s);
}

TEST(PngReader, RefusesEveryTruncationOfAFile) {
    const Bytes file = smallRgbPng();
    // Every prefix, from 0 bytes up to one byte short of the whole file, must fail and leave the
    // pixmap empty.
    for (std::size_t n = 0; n < file.size(); ++n) {
        const platform::PixmapResult r = platform::decodePng(file.data(), n);
        EXPECT_FALSE(r.ok()) << "prefix of " << n << " of " << file.size() << " bytes";
        EXPECT_TRUE(r.pixmap.empty());
    }
}

TEST(PngReader, RefusesADamagedImageChunk) {
    Bytes file = smallRgbPng();
    // The IHDR chunk's data starts at byte 16; spoiling its width breaks the chunk's CRC.
    file[18] ^= 0x40;
    // Byte 18 is the third of the width's four big-endian bytes, so the width 4 becomes 0x4004 and
    // the stored CRC no longer matches. The failure text must mention PNG.
    const platform::PixmapResult r = platform::decodePng(file.data(), file.size());
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("PNG"), std::string::npos);
}

TEST(PngReader, RefusesImagesAboveTheSizeLimit) {
    PngSpec s{300, 2, 0, 8, false, {Bytes(300, 1), Bytes(300, 2)}, {}, {}};
    const Bytes file = testimages::encodePng(s);
    platform::PixmapDecodeLimits limits;
    // 300 x 2 is 600 pixels: a limit of 599 refuses the file and 600 accepts it, so maxPixels is
    // an inclusive bound.
    limits.maxPixels = 599;
    EXPECT_FALSE(platform::decodePng(file.data(), file.size(), limits).ok());
    limits.maxPixels = 600;
    EXPECT_TRUE(platform::decodePng(file.data(), file.size(), limits).ok());
}

}  // namespace
