// The screenshot writer of the test support: both file kinds, rows turned top first.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/pixmap_convert.h"
#include "platform/pixmap_decode.h"
#include "screenshot.h"
#include "temp_dir.h"

namespace {

// 3 x 2 pixels as OpenGL reads them, bottom row first: the bottom row red, the top row blue,
// the last column of each row grey.
std::vector<std::uint8_t> bottomUpPixels() {
    // Four bytes per pixel, 12 per row. The writer must flip these rows, so that its files hold
    // the blue row first.
    return {255, 0, 0, 255, 255, 0, 0, 255, 90, 90, 90, 255,  // bottom row
            0, 0, 255, 255, 0, 0, 255, 255, 90, 90, 90, 255};  // top row
}

// Reads the whole file; a file that could not be opened yields an empty vector.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Screenshot, APngHoldsTheTopRowFirstWithoutAlpha) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + "/shot.png";
    ASSERT_TRUE(testsupport::writeRgbaImage(path, bottomUpPixels(), 3, 2));
    const auto bytes = fileBytes(path);
    const auto decoded = platform::decodePixmap(bytes.data(), bytes.size());
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    ASSERT_EQ(decoded.pixmap.width(), 3);
    ASSERT_EQ(decoded.pixmap.height(), 2);
    // Converting to RGBA lets the checks compare four channels, whatever format the decoder
    // returned.
    const platform::Pixmap rgba = platform::toRgba(decoded.pixmap);
    const auto at = [&](int x, int y) {
        const std::uint8_t* p = rgba.pixelAt(x, y);
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    // Row 0 is the top row: blue at (0,0) and grey at (2,0), with red only in row 1.
    EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(at(2, 0), (std::vector<int>{90, 90, 90, 255}));
    EXPECT_EQ(at(1, 1), (std::vector<int>{255, 0, 0, 255}));
}

TEST(Screenshot, APpmHoldsItsHeaderThenTheTopRowFirst) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + "/shot.ppm";
    ASSERT_TRUE(testsupport::writeRgbaImage(path, bottomUpPixels(), 3, 2));
    const auto bytes = fileBytes(path);
    const std::string header = "P6\n3 2\n255\n";
    // The header is 11 bytes, followed by 3 x 2 pixels of 3 bytes each; the PPM body drops alpha.
    ASSERT_EQ(bytes.size(), header.size() + 3 * 2 * 3);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(header.size())), header);
    const std::vector<std::uint8_t> pixels(bytes.begin() + static_cast<long>(header.size()), bytes.end());
    // Top row first: two blue pixels and a grey one, then two red pixels and a grey one.
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{0, 0, 255, 0, 0, 255, 90, 90, 90, 255, 0, 0, 255, 0, 0, 90, 90, 90}));
}

TEST(Screenshot, TooFewPixelsOrAnUnwritablePathWriteNothing) {
    testsupport::TempDir dir;
    // A 3 x 3 image needs 36 bytes, but only 24 are given; the second path's folders do not exist.
    EXPECT_FALSE(testsupport::writeRgbaImage(dir.path() + "/short.png", bottomUpPixels(), 3, 3));
    EXPECT_FALSE(testsupport::writeRgbaImage(dir.path() + "/no/such/folder/shot.png", bottomUpPixels(), 3, 2));
    // The short file is either never created or left empty.
    EXPECT_TRUE(fileBytes(dir.path() + "/short.png").empty());
}

}  // namespace
