/*
 * Tests lookupPath, which resolves a name given in any letter case, with backslashes or with
 * redundant ./ and // parts to the path as spelled on disk, and to an empty string when it is
 * missing. The fixture builds a small mixed-case tree in a temporary folder and changes into it,
 * so relative names resolve there; TearDown restores the old folder. ByteStream::open is checked
 * to find files through the same lookup, also after a littleendian:: prefix.
 */
#include "platform/path_lookup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/byte_stream.h"
#include "platform/paths.h"
#include "temp_dir.h"

namespace {

// Creates or truncates the file and writes text. ASSERT_NE in a void helper returns only from the
// helper, so the calling test carries on after a failure.
void touch(const std::string& path, const std::string& text = "x") {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

// A tree of mixed-case names, and the current folder moved into it for relative names.
class PathLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::createDir(dir_.file("Res/Images")));
        ASSERT_TRUE(platform::createDir(dir_.file("Models")));
        touch(dir_.file("Res/Images/Ship.PNG"), "ship");
        touch(dir_.file("Models/hull.b3d"));
        // Saved before changing folder so that TearDown can return there and later tests do not
        // run inside this test's folder.
        oldDir_ = platform::currentDir();
        ASSERT_TRUE(platform::changeDir(dir_.path()));
    }
    void TearDown() override { platform::changeDir(oldDir_); }

    testsupport::TempDir dir_;
    std::string oldDir_;
};

TEST_F(PathLookupTest, FindsNamesWithOtherCaseAndBackslashes) {
    const struct {
        const char* asked;
        const char* found;
    } cases[] = {
        {"Res/Images/Ship.PNG", "Res/Images/Ship.PNG"},   // as it is
        {"res/images/ship.png", "Res/Images/Ship.PNG"},   // other case
        {"Res\\Images\\Ship.PNG", "Res/Images/Ship.PNG"}, // backslashes
        {"RES\\images/SHIP.png", "Res/Images/Ship.PNG"},  // both, mixed
        {"./res//images/./ship.png", "Res/Images/Ship.PNG"},
        {"models\\..\\res\\images\\ship.png", "Models/../Res/Images/Ship.PNG"},
        {"MODELS", "Models"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::lookupPath(c.asked), c.found) << c.asked;
}

TEST_F(PathLookupTest, AbsoluteNamesStartWithASlash) {
    EXPECT_EQ(platform::lookupPath(dir_.path() + "/RES/images/ship.png"), dir_.path() + "/Res/Images/Ship.PNG");
    // The same name without the leading slash is relative to the current folder, where it is not.
    std::string relative = dir_.path().substr(1) + "/Res/Images/Ship.PNG";
    EXPECT_EQ(platform::lookupPath(relative), "");
}

TEST_F(PathLookupTest, MissingNamesGiveNothing) {
    // Missing names give an empty string; "/" and "." exist, so they come back as asked.
    for (const char* asked : {"", "res/images/boat.png", "res/sounds/ship.png", "res/images/ship.png/x",
                              "Res/Images/Ship.PNG.bak", "res/images/ship.pn", "/", "."})
        EXPECT_EQ(platform::lookupPath(asked), asked[0] == '/' || asked[0] == '.' ? std::string(asked) : "") << asked;
}

TEST_F(PathLookupTest, AnExactMatchWinsOverOneThatDiffersInCase) {
    touch(dir_.file("Models/HULL.b3d"));
    EXPECT_EQ(platform::lookupPath("Models/hull.b3d"), "Models/hull.b3d");
    EXPECT_EQ(platform::lookupPath("Models/HULL.b3d"), "Models/HULL.b3d");
    // Neither matches exactly: the first in byte order.
    EXPECT_EQ(platform::lookupPath("models/Hull.B3D"), "Models/HULL.b3d");
}

TEST_F(PathLookupTest, StreamsOpenFilesNamedWithOtherCaseOrBackslashes) {
    auto s = platform::ByteStream::open("res\\images\\SHIP.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->size(), 4u);
    auto little = platform::ByteStream::open("littleendian::RES/IMAGES/ship.png");
    ASSERT_NE(little, nullptr);
    EXPECT_TRUE(little->littleEndian());
    EXPECT_EQ(platform::ByteStream::open("res/images/none.png"), nullptr);
}

}  // namespace
