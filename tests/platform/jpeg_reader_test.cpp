/*
 * Tests decodeJpeg on JPEG files that encodeJpeg builds in memory. Baseline and progressive colour
 * files must decode to RGB888, and grey files to I8. Truncated files, corrupted frame headers and
 * CMYK files must fail. Pixel checks go through rgbaAt and near with a tolerance, because JPEG is
 * lossy.
 */
#include <gtest/gtest.h>

#include "image_encoders.h"
#include "pixmap_probe.h"
#include "platform/pixmap_decode.h"

namespace {

using platform::PixelFormat;
using testimages::Bytes;
using testimages::Rgba;

// 32 × 32 RGB in four flat quadrants: red, green / blue, white.
const Rgba kQuadrants[4] = {{220, 30, 30, 255}, {30, 200, 40, 255}, {20, 40, 210, 255}, {250, 250, 250, 255}};

// Packs a 32×32 RGB image row by row, 3072 bytes in all. The quadrant index is (y>=16)×2 +
// (x>=16): (20, 5) picks 1 (green) and (5, 20) picks 2 (blue).
Bytes quadrantPixels() {
    Bytes px;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const Rgba& c = kQuadrants[(y >= 16) * 2 + (x >= 16)];
            px.insert(px.end(), {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2])});
        }
    return px;
}

TEST(JpegReader, DecodesBaselineAndProgressiveColourImages) {
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const Bytes file = testimages::encodeJpeg(32, 32, 3, quadrantPixels(), 95, progressive);
        const platform::PixmapResult r = platform::decodeJpeg(file.data(), file.size());
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.pixmap.width(), 32);
        EXPECT_EQ(r.pixmap.height(), 32);
        // Each sample point below lies 8 pixels inside its 16×16 quadrant, away from the blurred
        // colour borders.
        EXPECT_EQ(r.pixmap.format(), PixelFormat::RGB888);
        // Lossy: the middle of each quadrant is close to its colour.
        EXPECT_TRUE(testimages::near(testimages::rgbaAt(r.pixmap, 8, 8), kQuadrants[0], 10));
        EXPECT_TRUE(testimages::near(testimages::rgbaAt(r.pixmap, 24, 8), kQuadrants[1], 10));
        EXPECT_TRUE(testimages::near(testimages::rgbaAt(r.pixmap, 8, 24), kQuadrants[2], 10));
        EXPECT_TRUE(testimages::near(testimages::rgbaAt(r.pixmap, 24, 24), kQuadrants[3], 10));
    }
}

TEST(JpegReader, GreyImageDecodesAsIntensity) {
    Bytes px(16 * 8);
    // With a width of 16, i % 16 is the column. Columns 0–7 are 40 and columns 8–15 are 200.
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = (i % 16) < 8 ? 40 : 200;
    const Bytes file = testimages::encodeJpeg(16, 8, 1, px);
    const platform::PixmapResult r = platform::decodeJpeg(file.data(), file.size());
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.pixmap.format(), PixelFormat::I8);
    // x = 2 and x = 13 stay clear of the step between the two halves at x = 8.
    EXPECT_TRUE(testimages::near(testimages::rgbaAt(r.pixmap, 2, 4), {40, 40, 40, 255}, 6));
    EXPECT_TRUE(testimages::near(testimages::rgbaAt(r.pixmap, 13, 4), {200, 200, 200, 255}, 6));
}

TEST(JpegReader, RefusesTruncatedFilesInsteadOfPaddingThem) {
    const Bytes file = testimages::encodeJpeg(32, 32, 3, quadrantPixels());
    // Every cut, from inside the headers to just before the end marker.
    for (std::size_t n = 0; n + 2 <= file.size(); n += (n < 700 ? 7 : 1)) {
        const platform::PixmapResult r = platform::decodeJpeg(file.data(), n);
        EXPECT_FALSE(r.ok()) << "prefix of " << n << " of " << file.size() << " bytes";
        EXPECT_TRUE(r.pixmap.empty());
    }
}

TEST(JpegReader, RefusesCorruptMarkersAndSizes) {
    const Bytes good = testimages::encodeJpeg(32, 32, 3, quadrantPixels());
    // Find the frame header (FF C0) to spoil it.
    std::size_t sof = 0;
    // The search starts at 2 to skip the start-of-image marker. The file is baseline, so its frame
    // marker is FF C0.
    for (std::size_t i = 2; i + 1 < good.size(); ++i)
        if (good[i] == 0xff && good[i + 1] == 0xc0) {
            sof = i;
            break;
        }
    ASSERT_GT(sof, 0u);

    Bytes zeroHeight = good;
    // The frame header is laid out as marker (2 bytes), length (2), precision (1), height at
    // +5..+6, width at +7..+8 and component count at +9.
    zeroHeight[sof + 5] = 0, zeroHeight[sof + 6] = 0;  // height 0
    Bytes badComponents = good;
    badComponents[sof + 9] = 7;  // seven components
    Bytes huge = good;
    // All four bytes set to FF make both height and width 65535.
    huge[sof + 5] = 0xff, huge[sof + 6] = 0xff, huge[sof + 7] = 0xff, huge[sof + 8] = 0xff;  // 65535 × 65535
    for (const Bytes* b : {&zeroHeight, &badComponents, &huge}) {
        const platform::PixmapResult r = platform::decodeJpeg(b->data(), b->size());
        EXPECT_FALSE(r.ok());
        // Every refusal must also come with an error message.
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(JpegReader, RefusesColourSpacesOtherThanGreyAndRgb) {
    // A four-component (CMYK) file.
    Bytes px(8 * 8 * 4, 100);
    const Bytes file = testimages::encodeJpeg(8, 8, 4, px);
    const platform::PixmapResult r = platform::decodeJpeg(file.data(), file.size());
    EXPECT_FALSE(r.ok());
}

}  // namespace
