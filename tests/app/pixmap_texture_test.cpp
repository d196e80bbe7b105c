/*
 * Tests the helpers that turn a platform::Pixmap into a GL texture. It covers power-of-two
 * rounding, the list of mip level sizes, conversion to RGBA, and the upload itself, both under the
 * Null backend and with a real SDL GL context.
 */
#include "app/pixmap_texture.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/window.h"

namespace {

TEST(PixmapTexture, NextPowerOfTwo) {
    // Values below 1 become 1, exact powers stay as they are, and 257 becomes 512.
    const std::pair<int, int> cases[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 4}, {256, 256}, {257, 512}};
    for (const auto& [n, expected] : cases) EXPECT_EQ(nextPowerOfTwo(n), expected) << n;
    int w = 100, h = 60;
    // Rounds both sides in place: 100 to 128 and 60 to 64.
    nextPowerOfTwoPair(w, h);
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 64);
}

TEST(PixmapTexture, LevelsHalveEachSideDownToOneByOne) {
    // Each level halves both sides, and a side that reaches 1 stays 1. So 128x64 ends at 1x1 after
    // eight levels. With false, only the base level is listed, and a zero side gives no levels.
    const std::vector<std::pair<int, int>> expected = {{128, 64}, {64, 32}, {32, 16}, {16, 8},
                                                       {8, 4},    {4, 2},   {2, 1},   {1, 1}};
    EXPECT_EQ(uploadLevelSizes(100, 60, true), expected);
    EXPECT_EQ(uploadLevelSizes(100, 60, false), (std::vector<std::pair<int, int>>{{128, 64}}));
    EXPECT_EQ(uploadLevelSizes(1, 1, true), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_TRUE(uploadLevelSizes(0, 4, true).empty());
}

TEST(PixmapTexture, ToRgbaCopiesIntoANewMap) {
    // The I8 value 200 becomes red 200 with alpha 255. Converting a map that is already RGBA still
    // gives new pixel storage.
    platform::Pixmap grey = platform::Pixmap::create(3, 2, platform::PixelFormat::I8);
    grey.pixelAt(2, 1)[0] = 200;
    platform::Pixmap rgba = pixmapToRGBA(grey);
    ASSERT_EQ(rgba.format(), platform::PixelFormat::RGBA8888);
    EXPECT_EQ(rgba.width(), 3);
    EXPECT_EQ(rgba.height(), 2);
    EXPECT_EQ(rgba.pixelAt(2, 1)[0], 200);
    EXPECT_EQ(rgba.pixelAt(2, 1)[3], 255);
    platform::Pixmap again = pixmapToRGBA(rgba);
    EXPECT_FALSE(again.sharesPixelsWith(rgba));
}

TEST(PixmapTexture, NothingIsUploadedWithoutGl) {
    // The Null backend has no GL, so no texture is made and the name is 0.
    platform::selectBackend(platform::Backend::Null);
    platform::openGraphics(64, 64, false);
    EXPECT_EQ(uploadPixmapTexture(platform::Pixmap::create(4, 4), 1), 0);
    platform::closeGraphics();
}

// Needs a display (Xvfb with Mesa's software GL in CI).
TEST(PixmapTexture, UploadsEveryLevelAndLeavesTheBindingAlone) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
    platform::selectBackend(platform::Backend::Sdl);
    ASSERT_TRUE(platform::openGraphics(64, 64, false)) << platform::graphicsFailure();
    GLuint other = 0;
    glGenTextures(1, &other);
    glBindTexture(GL_TEXTURE_2D, other);
    // Binds another texture and sets row length 0, so the test can confirm that the upload
    // restores both.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);

    // A window into a wider map: its rows are the parent's pitch apart.
    platform::Pixmap parent = platform::Pixmap::create(200, 60);
    // The window's rows are 200 pixels apart in the parent; the test checks that the unpack row
    // length is 0 again afterwards.
    const int name = uploadPixmapTexture(parent.window(50, 0, 100, 60), 1);
    ASSERT_NE(name, 0);
    GLint bound = 0, rowLength = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
    EXPECT_EQ(static_cast<GLuint>(bound), other);
    EXPECT_EQ(rowLength, 0);

    // Binding the new texture lets its eight levels, 128x64 down to 1x1, be read back.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
    const auto sizes = uploadLevelSizes(100, 60, true);
    for (std::size_t level = 0; level < sizes.size(); ++level) {
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, static_cast<GLint>(level), GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, static_cast<GLint>(level), GL_TEXTURE_HEIGHT, &h);
        EXPECT_EQ(w, sizes[level].first) << level;
        EXPECT_EQ(h, sizes[level].second) << level;
    }
    // The level limit set while the levels went up is GL's default again.
    GLint maxLevel = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
    // 1000 is GL's default GL_TEXTURE_MAX_LEVEL.
    EXPECT_EQ(maxLevel, 1000);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const GLuint names[] = {other, static_cast<GLuint>(name)};
    glDeleteTextures(2, names);
    platform::closeGraphics();
    // Puts the Null backend back for the tests that follow.
    platform::selectBackend(platform::Backend::Null);
}

}  // namespace
