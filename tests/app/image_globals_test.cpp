/*
 * Tests loading image files from a resource folder into the game's image globals, with the flags
 * of each group and the mid-handle and mask settings in force at load time. It also covers
 * decoding the first group ahead of loadFirstImages, and filling the achievement text and icon
 * tables. Every image is a small BMP written by writeBmp, whatever its file extension, into a
 * temporary folder. The fixture clears the globals and the draw module after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/achievement_tables.h"
#include "app/images.h"
#include "null_platform.h"
#include "platform/draw2d_state.h"
#include "platform/paths.h"
#include "temp_dir.h"

namespace {

// A 24-bit BMP of width × 2 pixels: the top row black, the bottom row white.
void writeBmp(const std::string& path, int width) {
    // Each row is padded to a multiple of 4 bytes: width 6 gives 18 bytes, padded to 20; width 2
    // gives 6, padded to 8.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int dataSize = rowBytes * 2;
    std::vector<std::uint8_t> b;
    auto u16 = [&](unsigned v) { b.push_back(v & 0xff), b.push_back((v >> 8) & 0xff); };
    auto u32 = [&](std::uint32_t v) { u16(v & 0xffff), u16(v >> 16); };
    b.push_back('B'), b.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header, so the pixels start right after
    // them.
    u32(static_cast<std::uint32_t>(54 + dataSize)), u32(0), u32(54);
    // The info header gives a positive height of 2, so rows are stored bottom-up, with 1 plane, 24
    // bits per pixel and no compression.
    u32(40), u32(static_cast<std::uint32_t>(width)), u32(2), u16(1), u16(24), u32(0);
    u32(static_cast<std::uint32_t>(dataSize)), u32(2835), u32(2835), u32(0), u32(0);
    for (int row = 0; row < 2; ++row) {  // bottom row first
        // Row 0 is written first and so is the bottom row, which is white; the top row is black.
        const std::uint8_t v = row == 0 ? 255 : 0;
        for (int i = 0; i < rowBytes; ++i) b.push_back(i < width * 3 ? v : 0);
    }
    // The parent folder is created first so fopen can make the file.
    platform::createDir(path.substr(0, path.rfind('/')));
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

class ImageGlobalsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::resetDrawModule(); }
    void TearDown() override {
        clearImageGlobals();
        clearAchievementTables();
        platform::resetDrawModule();
    }
    testsupport::NullPlatform nullPlatform;
    testsupport::TempDir res;
};

TEST_F(ImageGlobalsTest, LoadsEachGroupIntoItsGlobalsWithTheirFlagsAndTheCurrentSettings) {
    writeBmp(res.file("images/blob.bmp"), 6);
    writeBmp(res.file("images/note.jpg"), 4);  // the format is told by the bytes
    // Auto mid-handle and a black mask are set before the load, so blob's handle is 6 / 2 = 3 and
    // its black pixels get alpha 0.
    platform::setAutoMidHandle(true);
    platform::setMaskColour(0, 0, 0);
    loadFirstImages(res.path());
    ASSERT_NE(blobimg, nullptr);
    EXPECT_EQ(blobimg->flags(), 3);  // -1: the default
    EXPECT_EQ(blobimg->handleX(), 3.0f);
    EXPECT_EQ(blobimg->pixels(0).pixelAt(0, 0)[3], 0);    // black, masked
    EXPECT_EQ(blobimg->pixels(0).pixelAt(0, 1)[3], 255);  // white
    ASSERT_NE(noteimg, nullptr);
    EXPECT_EQ(noteimg->flags(), 3);
    // Files that do not exist leave their globals null instead of failing the load.
    EXPECT_EQ(bonusimg, nullptr);  // missing file: empty global
    EXPECT_EQ(menubuttonimg, nullptr);

    writeBmp(res.file("images/zkshipheader.png"), 2);
    loadSecondImages(res.path());
    ASSERT_NE(zkshipheaderimg, nullptr);
    // The second group's images carry flags 7, where the first group's carry 3.
    EXPECT_EQ(zkshipheaderimg->flags(), 7);
}

// The first group decoded ahead is made into images at loadFirstImages, under the settings in
// force then; a decoding started for another folder is not taken.
TEST_F(ImageGlobalsTest, FirstImagesDecodedAheadAreMadeAtTheirTurn) {
    testsupport::TempDir other;
    writeBmp(res.file("images/blob.bmp"), 6);
    writeBmp(other.file("images/blob.bmp"), 10);
    // Decoding starts before the mask and handle are set, yet the checks below show both applied,
    // so they are taken at loadFirstImages.
    startDecodingFirstImages(res.path());
    platform::setAutoMidHandle(true);
    platform::setMaskColour(0, 0, 0);
    loadFirstImages(res.path());
    ASSERT_NE(blobimg, nullptr);
    EXPECT_EQ(blobimg->width(), 6);
    EXPECT_EQ(blobimg->handleX(), 3.0f);
    EXPECT_EQ(blobimg->pixels(0).pixelAt(0, 0)[3], 0);  // black, masked
    EXPECT_EQ(bonusimg, nullptr);

    // Decoding ahead for another folder is ignored by a load of res, and blob keeps width 6.
    startDecodingFirstImages(other.path());
    loadFirstImages(res.path());
    ASSERT_NE(blobimg, nullptr);
    EXPECT_EQ(blobimg->width(), 6);
    // Taken once: the next load reads the folder again.
    startDecodingFirstImages(other.path());
    loadFirstImages(other.path());
    ASSERT_NE(blobimg, nullptr);
    EXPECT_EQ(blobimg->width(), 10);
    // The file is rewritten at width 4 with no decoding ahead, and the next load reads it afresh.
    writeBmp(other.file("images/blob.bmp"), 4);
    loadFirstImages(other.path());
    ASSERT_NE(blobimg, nullptr);
    EXPECT_EQ(blobimg->width(), 4);
}

TEST_F(ImageGlobalsTest, AchievementTablesHoldTwelveEntriesOfTwenty) {
    // C1 and C2 land at index 2 of the two icon tables, with widths 2 and 4, while index 0 stays
    // null.
    writeBmp(res.file("ach/C1.png"), 2);
    writeBmp(res.file("ach/C2.png"), 4);
    fillAchievementTexts();
    loadAchievementIcons(res.path());
    EXPECT_EQ(achievementTitles[7], "combo king");
    EXPECT_EQ(achievementLines1[7], "get a combo greater than or ");
    EXPECT_EQ(achievementLines2[7], "equal to 10,000");
    EXPECT_EQ(achievementLines2[0], "");
    EXPECT_EQ(achievementTitles[11], "Escape!");
    // The tables are filled only through index 11, so index 12 stays empty.
    EXPECT_EQ(achievementTitles[12], "");
    ASSERT_NE(achievementIcons[2], nullptr);
    ASSERT_NE(achievementIcons2[2], nullptr);
    EXPECT_EQ(achievementIcons[2]->width(), 2);
    EXPECT_EQ(achievementIcons2[2]->width(), 4);
    EXPECT_EQ(achievementIcons[2]->flags(), 7);
    EXPECT_EQ(achievementIcons[0], nullptr);
}

}  // namespace
