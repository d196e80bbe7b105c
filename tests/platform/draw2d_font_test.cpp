/*
 * Tests fonts loaded by platform::loadImageFont from the registered test font file at a pixel size
 * and a style bitmask. The checks cover text width, vertical metrics, per-glyph boxes and the
 * alpha coverage in the font's atlas picture, and show that the atlas flags follow the smoothing
 * bit. The fixture resets the draw module before and after every test, so a font made current with
 * setImageFont does not carry into the next test. The last test uses the module-level textWidth
 * and textHeight, which measure with the current font and return 0 when there is none.
 */
#include "platform/draw2d_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "null_platform.h"
#include "platform/draw2d_state.h"
#include "platform/embedded_files.h"
#include "test_fonts.h"

namespace {

using platform::ImageFont;
using platform::ImageFontRef;

class ImageFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::resetDrawModule();
        // The fonts must be registered again after each reset, because the tests load them by
        // testsupport::kTestFontPath.
        ASSERT_TRUE(testsupport::registerTestFonts()) << "missing " << testsupport::kTestFontFile;
    }
    void TearDown() override { platform::resetDrawModule(); }

    // It uses EXPECT_NE because Google Test's fatal ASSERT macros only compile in functions
    // returning void. Callers then ASSERT on the result themselves.
    static ImageFontRef load(int size, int style) {
        ImageFontRef font = platform::loadImageFont(testsupport::kTestFontPath, size, style);
        EXPECT_NE(font, nullptr);
        return font;
    }

    testsupport::NullPlatform nullPlatform;
};

TEST_F(ImageFontTest, TextWidthIsTheSumOfTheCharactersAdvances) {
    ImageFontRef font = load(20, 5);
    ASSERT_NE(font, nullptr);
    const int h = font->textWidth("H");
    EXPECT_GT(h, 5);
    EXPECT_EQ(font->textWidth(""), 0);
    // Four copies of H measure exactly four times one copy, and a split string measures the sum of
    // its pieces, so the width has no kerning or rounding between characters.
    EXPECT_EQ(font->textWidth("HHHH"), 4 * h);
    EXPECT_EQ(font->textWidth("Hi there"), font->textWidth("Hi") + font->textWidth(" ") + font->textWidth("there"));
    EXPECT_GT(font->textWidth(" "), 0);
    EXPECT_LT(font->textWidth("iiii"), font->textWidth("WWWW"));
}

TEST_F(ImageFontTest, HeightIsAscenderToDescenderAtThePixelSize) {
    for (int size : {10, 20, 40}) {
        ImageFontRef font = load(size, 5);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->pixelSize(), size);
        // For size 20, the height must lie between 20 and 30 and the ascender must be above 10 and
        // below the height.
        EXPECT_GE(font->height(), size);
        EXPECT_LE(font->height(), size * 3 / 2);
        EXPECT_GT(font->ascender(), size / 2);
        EXPECT_LT(font->ascender(), font->height());
    }
}

TEST_F(ImageFontTest, DoubleSizeMeasuresAboutDoubleWidth) {
    const std::string text = "Achievement Unlocked!";
    ImageFontRef small = load(20, 5);
    ImageFontRef large = load(40, 5);
    ASSERT_TRUE(small && large);
    // Hinting rounds each advance to a whole pixel, so allow one pixel per character.
    EXPECT_NEAR(large->textWidth(text), 2 * small->textWidth(text), static_cast<double>(text.size()));
}

TEST_F(ImageFontTest, BoldThickensAndWidensTheGlyphs) {
    ImageFontRef plain = load(20, platform::kFontSmoothing);
    ImageFontRef bold = load(20, platform::kFontSmoothing | platform::kFontBold);
    ASSERT_TRUE(plain && bold);
    EXPECT_GT(bold->textWidth("Blorptide"), plain->textWidth("Blorptide"));
    // More ink: the sum of the coverage of the glyph's picture.
    auto ink = [](const ImageFontRef& font, char c) {
        const platform::Glyph& g = font->glyph(static_cast<unsigned char>(c));
        // pixels(0) is the atlas picture the glyphs are cut from, and index 3 of a pixel is its
        // alpha coverage.
        const platform::Pixmap& atlas = font->atlas()->pixels(0);
        long sum = 0;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) sum += atlas.pixelAt(g.atlasX + x, g.atlasY + y)[3];
        return sum;
    };
    // Bold must carry more than 110% of the plain ink. The integer *11/10 rounds the plain sum
    // down before comparing.
    EXPECT_GT(ink(bold, 'l'), ink(plain, 'l') * 11 / 10);
    EXPECT_GT(ink(bold, 'O'), ink(plain, 'O') * 11 / 10);
}

TEST_F(ImageFontTest, ItalicSlantsTheGlyphs) {
    ImageFontRef upright = load(20, 5);
    ImageFontRef italic = load(20, 5 | platform::kFontItalic);
    ASSERT_TRUE(upright && italic);
    // The slant makes the upright stroke of 'l' at least 3 pixels wider than its upright box.
    EXPECT_GT(italic->glyph('l').width, upright->glyph('l').width + 2);
}

TEST_F(ImageFontTest, CharactersOutsideTheGlyphRangeTakeNoRoom) {
    ImageFontRef font = load(20, 5);
    ASSERT_NE(font, nullptr);
    // The width of "ab" is the reference: characters without a glyph, control characters and bad
    // bytes between a and b must add nothing to it.
    const int ab = font->textWidth("ab");
    EXPECT_GT(font->textWidth("\xC3\xA9"), 0);              // é, U+00E9
    EXPECT_EQ(font->textWidth("a\xE2\x82\xAC" "b"), ab);   // €, U+20AC: no glyph
    EXPECT_EQ(font->textWidth("a\x01\tb"), ab);             // control characters
    EXPECT_EQ(font->textWidth("a\xFF\xFE" "b"), ab);        // malformed UTF-8 bytes
    EXPECT_FALSE(font->glyph(0x20AC).present);
    EXPECT_TRUE(font->glyph('a').present);
}

TEST_F(ImageFontTest, GlyphPicturesStayInsideTheLineBox) {
    ImageFontRef font = load(20, 5);
    ASSERT_NE(font, nullptr);
    const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (char c : chars) {
        const platform::Glyph& g = font->glyph(static_cast<unsigned char>(c));
        SCOPED_TRACE(std::string(1, c));
        ASSERT_TRUE(g.present);
        EXPECT_GT(g.width, 0);
        // A glyph's picture must fit between the top and bottom of the line, and it may overhang
        // its left edge and its advance by at most 2 pixels.
        EXPECT_GE(g.top, 0);
        EXPECT_LE(g.top + g.height, font->height());
        EXPECT_GE(g.left, -2);
        EXPECT_LE(g.left + g.width, g.advance + 2);
    }
}

TEST_F(ImageFontTest, SmoothingDecidesCoverageAndFiltering) {
    ImageFontRef smooth = load(20, 5);
    ImageFontRef sharp = load(20, platform::kFontBold);
    ASSERT_TRUE(smooth && sharp);
    // The style-5 font gets a filtered and mipmapped atlas, while the bold-only style gets no
    // flags.
    EXPECT_EQ(smooth->atlas()->flags(), platform::kFilteredImage | platform::kMipmappedImage);
    EXPECT_EQ(sharp->atlas()->flags(), 0);

    auto alphaLevels = [](const ImageFontRef& font) {
        const platform::Pixmap& p = font->atlas()->pixels(0);
        bool partial = false, full = false;
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x) {
                const int a = p.pixelAt(x, y)[3];
                partial = partial || (a > 0 && a < 255);
                full = full || a == 255;
            }
        }
        return std::pair{partial, full};
    };
    // The smooth font has partial alpha values as well as full ones. The sharp font only has 0 or
    // 255.
    EXPECT_EQ(alphaLevels(smooth), std::pair(true, true));
    EXPECT_EQ(alphaLevels(sharp), std::pair(false, true));
}

TEST_F(ImageFontTest, RefusesWhatIsNoFont) {
    static const char junk[] = "this is not a font file at all";
    // junk.ttf is registered as an embedded file, so "incbin::junk.ttf" finds bytes that are not a
    // font, while "incbin::missing.ttf" finds nothing. Both loads return null.
    platform::registerEmbeddedFile("junk.ttf", junk, sizeof junk);
    EXPECT_EQ(platform::loadImageFont("incbin::junk.ttf", 20, 5), nullptr);
    EXPECT_EQ(platform::loadImageFont("incbin::missing.ttf", 20, 5), nullptr);
    // Pixel sizes of zero and below are refused even for a real font.
    EXPECT_EQ(platform::loadImageFont(testsupport::kTestFontPath, 0, 5), nullptr);
    EXPECT_EQ(platform::loadImageFont(testsupport::kTestFontPath, -4, 5), nullptr);
}

TEST_F(ImageFontTest, CurrentFontMeasuresTextAndNoFontMeasuresNothing) {
    // Before any font is set, measuring gives 0 and drawing does nothing.
    EXPECT_EQ(platform::textWidth("abc"), 0);
    EXPECT_EQ(platform::textHeight(), 0);
    platform::drawText("abc", 1, 2);  // no font: nothing, no crash

    ImageFontRef font = load(20, 5);
    // After setImageFont, the module-level measures give the same results as calling the font
    // directly.
    platform::setImageFont(font);
    EXPECT_EQ(platform::textWidth("abc"), font->textWidth("abc"));
    EXPECT_EQ(platform::textHeight(), font->height());
}

}  // namespace
