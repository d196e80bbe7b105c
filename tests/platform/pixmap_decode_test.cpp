/*
 * Tests that image decoding picks its decoder from the bytes rather than the file name, for PNG,
 * JPEG, BMP and TGA. Every sample encodes the same 2 × 2 picture, so expectSamplePicture checks
 * them all, with slack only for JPEG's lossy encoding. Decoding is tried from memory, from disk
 * files with misleading names, from embedded files, from names in another case with backslashes,
 * and from randomly damaged bytes. With damaged bytes, a result must be either a success with a
 * non-empty map or a failure with an empty one.
 */
#include "platform/pixmap_decode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "image_encoders.h"
#include "pixmap_probe.h"
#include "platform/embedded_files.h"
#include "platform/paths.h"
#include "temp_dir.h"
#include "file_bytes.h"

namespace {

using platform::ImageFormat;
using testimages::Bytes;

using testsupport::writeFile;

// One small image of each format, all showing the same 2 × 2 picture:
// red, green on top; blue, white below.
struct Sample {
    ImageFormat format;
    Bytes bytes;
};

// PNG and JPEG bytes come from the test encoders. BMP and TGA are written by hand with ByteWriter,
// one call per header field.
std::vector<Sample> samples() {
    testimages::PngSpec png{2, 2, 2, 8, false, {{255, 0, 0, 0, 255, 0}, {0, 0, 255, 255, 255, 255}}, {}, {}};
    testimages::ByteWriter bmp;
    bmp.u8('B').u8('M').u32(70).u32(0).u32(54);
    bmp.u32(40).u32(2).u32(2).u16(1).u16(24).u32(0).u32(16).u32(0).u32(0).u32(0).u32(0);
    bmp.append({255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0});  // bottom row first, padded
    testimages::ByteWriter tga;
    tga.u8(0).u8(0).u8(2).u16(0).u16(0).u8(0).u16(0).u16(0).u16(2).u16(2).u8(24).u8(0x20);
    tga.append({0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255});
    const Bytes rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    // The order is relied on elsewhere: the disk test pairs each sample with a name by index, and
    // the embedded test takes index 2 as the BMP and 3 as the TGA.
    return {{ImageFormat::Png, testimages::encodePng(png)},
            {ImageFormat::Jpeg, testimages::encodeJpeg(2, 2, 3, rgb, 100)},
            {ImageFormat::Bmp, bmp.bytes},
            {ImageFormat::Tga, tga.bytes}};
}

void expectSamplePicture(const platform::Pixmap& p, bool lossy) {
    ASSERT_EQ(p.width(), 2);
    ASSERT_EQ(p.height(), 2);
    // JPEG may shift each channel slightly, so it passes within 12 per channel; the other formats
    // must match exactly.
    const int tolerance = lossy ? 12 : 0;
    EXPECT_TRUE(testimages::near(testimages::rgbaAt(p, 0, 0), {255, 0, 0, 255}, tolerance));
    EXPECT_TRUE(testimages::near(testimages::rgbaAt(p, 1, 0), {0, 255, 0, 255}, tolerance));
    EXPECT_TRUE(testimages::near(testimages::rgbaAt(p, 0, 1), {0, 0, 255, 255}, tolerance));
    EXPECT_TRUE(testimages::near(testimages::rgbaAt(p, 1, 1), {255, 255, 255, 255}, tolerance));
}

TEST(PixmapDecode, TheBytesChooseTheDecoder) {
    for (const Sample& s : samples()) {
        SCOPED_TRACE(static_cast<int>(s.format));
        EXPECT_EQ(platform::detectImageFormat(s.bytes.data(), s.bytes.size()), s.format);
        const platform::PixmapResult r = platform::decodePixmap(s.bytes.data(), s.bytes.size());
        ASSERT_TRUE(r.ok()) << r.error;
        expectSamplePicture(r.pixmap, s.format == ImageFormat::Jpeg);
    }
    // Plain text padded with zeros carries no image signature, so detection gives Unknown and
    // decoding fails; a null pointer with size 0 must fail too.
    const Bytes text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(platform::detectImageFormat(text.data(), text.size()), ImageFormat::Unknown);
    EXPECT_FALSE(platform::decodePixmap(text.data(), text.size()).ok());
    EXPECT_FALSE(platform::decodePixmap(nullptr, 0).ok());
}

// Asked for RGBA, every format decodes into RGBA8888 with the same picture; none of the
// samples has alpha of its own.
TEST(PixmapDecode, EveryFormatDecodesIntoRgbaWhenAsked) {
    for (const Sample& s : samples()) {
        SCOPED_TRACE(static_cast<int>(s.format));
        const platform::PixmapResult r = platform::decodePixmap(s.bytes.data(), s.bytes.size(), {.rgba = true});
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.pixmap.format(), platform::PixelFormat::RGBA8888);
        EXPECT_FALSE(r.sourceAlpha);
        expectSamplePicture(r.pixmap, s.format == ImageFormat::Jpeg);
    }
}

TEST(PixmapDecode, LoadsFromDiskWhateverTheFileIsCalled) {
    testsupport::TempDir dir;
    const char* misleading[] = {"a.tga", "b.png", "c.jpg", "d.bmp"};  // each holds another format
    const std::vector<Sample> all = samples();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string path = dir.file(misleading[i]);
        writeFile(path, all[i].bytes);
        const platform::PixmapResult r = platform::loadPixmap(path);
        ASSERT_TRUE(r.ok()) << path << ": " << r.error;
        expectSamplePicture(r.pixmap, all[i].format == ImageFormat::Jpeg);
    }
    const platform::PixmapResult missing = platform::loadPixmap(dir.file("missing.png"));
    EXPECT_FALSE(missing.ok());
    // The failure message names the file that could not be read.
    EXPECT_NE(missing.error.find("missing.png"), std::string::npos);
}

TEST(PixmapDecode, LoadsEmbeddedFilesAndNamesWrittenForAnotherSystem) {
    const std::vector<Sample> all = samples();
    platform::clearEmbeddedFiles();
    // Registered under the bare name, without the incbin:: prefix that loadPixmap is given;
    // clearing before and after keeps other tests from seeing a leftover file.
    platform::registerEmbeddedFile("pic.bmp", all[2].bytes.data(), all[2].bytes.size());
    const platform::PixmapResult embedded = platform::loadPixmap("incbin::pic.bmp");
    platform::clearEmbeddedFiles();
    ASSERT_TRUE(embedded.ok()) << embedded.error;
    expectSamplePicture(embedded.pixmap, false);

    testsupport::TempDir dir;
    ASSERT_TRUE(platform::createDir(dir.file("Res/Images")));
    writeFile(dir.file("Res/Images/Ship.TGA"), all[3].bytes);
    const platform::PixmapResult r = platform::loadPixmap(dir.path() + "/res\\images\\ship.tga");
    ASSERT_TRUE(r.ok()) << r.error;
    expectSamplePicture(r.pixmap, false);
}

// Random damage to valid files: every decoder must either refuse or give a whole map, and
// never read outside its input (run under the sanitizers in the fuzzing build).
TEST(PixmapDecode, DamagedFilesNeverCrashAndNeverGiveHalfAMap) {
    // A fixed seed damages the same bytes on every run, so a failure repeats.
    std::mt19937 rng(12345);
    for (const Sample& s : samples()) {
        for (int round = 0; round < 400; ++round) {
            Bytes b = s.bytes;
            // Each round overwrites 1 to 4 bytes at random places with random values.
            const int hits = 1 + static_cast<int>(rng() % 4);
            for (int h = 0; h < hits; ++h) b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
            const platform::PixmapResult r = platform::decodePixmap(b.data(), b.size());
            if (r.ok()) {
                ASSERT_FALSE(r.pixmap.empty());
                ASSERT_GT(r.pixmap.width(), 0);
                ASSERT_GT(r.pixmap.height(), 0);
            } else {
                ASSERT_TRUE(r.pixmap.empty());
            }
        }
    }
}

}  // namespace
