/*
 * Tests the 2D helpers against a recording draw module: drawText's centring, drawTextRight's
 * alignment, resetDrawState, rect drawing and buildFonts. The fixture resets the draw module,
 * registers the test fonts, loads one image font of size 20 and style 5, and makes it current. A
 * DrawRecorder collects each draw, so a test reads its kind, text, position and the draw state at
 * that moment.
 */
#include "app/draw_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/geometry.h"
#include "null_platform.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_state.h"
#include "platform/draw2d_trace.h"
#include "platform/embedded_files.h"
#include "test_fonts.h"

namespace {

class DrawHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset first so that scale, font or other state left by an earlier test does not carry
        // in.
        platform::resetDrawModule();
        ASSERT_TRUE(testsupport::registerTestFonts());
        font = platform::loadImageFont(testsupport::kTestFontPath, 20, 5);
        ASSERT_NE(font, nullptr);
        platform::setImageFont(font);
    }
    void TearDown() override { platform::resetDrawModule(); }

    // The first of some texts whose width is odd (or even).
    std::string textOfWidthParity(bool odd) const {
        for (const char* t : {"a", "i", "l", "ab", "Hello", "mi", "wide", "Blorptide", "xyz", "Wm", "loading..."}) {
            if ((font->textWidth(t) % 2 == 1) == odd) return t;
        }
        // An empty result goes with a recorded failure, so a test never passes on a missing
        // candidate.
        ADD_FAILURE() << "no text of that parity";
        return "";
    }

    // Expects exactly one draw since the last clear and returns the first one.
    const platform::DrawRecord& onlyRecord() const {
        EXPECT_EQ(recorder.records().size(), 1u);
        return recorder.records().front();
    }

    testsupport::NullPlatform nullPlatform;
    platform::ImageFontRef font;
    platform::DrawRecorder recorder;
};

TEST_F(DrawHelpersTest, DrawTextCentresOnXAlwaysAndOnYOnlyWhenAsked) {
    const std::string odd = textOfWidthParity(true);
    const std::string even = textOfWidthParity(false);
    const int oddWidth = font->textWidth(odd);
    const int evenWidth = font->textWidth(even);
    const int height = font->height();
    struct Case {
        std::string text;
        float x, y;
        int centred;
        float sx, sy;
        float wantX, wantY;
    };
    // Worked case: for an odd width of 9, (9 - 1) / 2 = 4, so x 400 becomes 396. At scale 2, an
    // even width of 10 moves x left by 10 / 2 × 2 = 10.
    const std::vector<Case> cases = {
        // Half an odd width is whole pixels, rounded toward zero.
        {odd, 400, 300, 0, 1, 1, 400.0f - static_cast<float>((oddWidth - 1) / 2), 300},
        {odd, 400, 300, 1, 1, 1, 400.0f - static_cast<float>((oddWidth - 1) / 2), 300.0f - static_cast<float>(height / 2)},
        // At scale 2 the start moves a whole width left.
        {even, 400, 300, 0, 2, 2, 400.0f - static_cast<float>(evenWidth), 300},
        {even, 800, 600, 1, 2, 0.5f, 800.0f - static_cast<float>(evenWidth), 600.0f - 0.5f * static_cast<float>(height / 2)},
        {odd, 10, 20, 2, 0.35f, 0.35f, 10.0f - 0.35f * static_cast<float>(oddWidth / 2), 20},  // only 1 centres on y
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " centred " + std::to_string(c.centred) + " scale " + std::to_string(c.sx));
        recorder.clear();
        platform::setScale(c.sx, c.sy);
        drawText(c.text, c.x, c.y, c.centred);
        const platform::DrawRecord& r = onlyRecord();
        EXPECT_EQ(r.kind, platform::DrawKind::Text);
        EXPECT_EQ(r.text, c.text);
        EXPECT_FLOAT_EQ(r.x, c.wantX);
        EXPECT_FLOAT_EQ(r.y, c.wantY);
        EXPECT_EQ(r.state.scaleX, c.sx);  // the helper leaves the scale alone
    }
}

TEST_F(DrawHelpersTest, DrawTextRightEndsTheTextAtX) {
    const std::string text = "combo";
    const int width = font->textWidth(text);
    for (float sx : {1.0f, 0.75f, 2.0f}) {
        recorder.clear();
        platform::setScale(sx, 1.3f);
        drawTextRight(text, 790, 10);
        const platform::DrawRecord& r = onlyRecord();
        // The start is x minus the width scaled by sx, e.g. a width of 40 at sx 0.75 starts 30
        // left of 790; sy has no effect on y.
        EXPECT_FLOAT_EQ(r.x, 790.0f - static_cast<float>(width) * sx);
        EXPECT_FLOAT_EQ(r.y, 10.0f);
        EXPECT_FLOAT_EQ(r.x + r.width * sx, 790.0f);
    }
}

TEST_F(DrawHelpersTest, WithoutAFontNothingIsDrawn) {
    // With no current font, neither helper records any draw.
    platform::setImageFont(nullptr);
    drawText("hello", 400, 300, 1);
    drawTextRight("hello", 400, 300);
    EXPECT_TRUE(recorder.records().empty());
}

TEST_F(DrawHelpersTest, ResetDrawStatePutsBackBlendAlphaScaleRotationAndColour) {
    platform::setBlend(4);
    platform::setAlpha(0.3f);
    platform::setScale(2, 3);
    platform::setRotation(45);
    platform::setColour(1, 2, 3);
    platform::setLineWidth(6);
    resetDrawState();
    const platform::DrawState& s = platform::drawState();
    EXPECT_EQ(s.blend, platform::BlendMode::Alpha);
    EXPECT_EQ(s.alpha, 1.0f);
    EXPECT_EQ(s.scaleX, 1.0f);
    EXPECT_EQ(s.scaleY, 1.0f);
    EXPECT_EQ(s.rotation, 0.0f);
    // Each channel is back at 255, i.e. white.
    EXPECT_EQ(s.red + s.green + s.blue, 3 * 255);
    // Not part of the reset.
    EXPECT_EQ(s.lineWidth, 6.0f);
    EXPECT_EQ(s.font, font);
}

TEST_F(DrawHelpersTest, RectDrawsItselfFilledInTheCurrentUnits) {
    platform::setScale(2, 2);
    // The rectangle's values are recorded as given, not multiplied by the scale; the scale travels
    // in the recorded state.
    rect::Create(1, 2, 3, 4).draw();
    const platform::DrawRecord& r = onlyRecord();
    EXPECT_EQ(r.kind, platform::DrawKind::Rect);
    EXPECT_EQ(r.x, 1.0f);
    EXPECT_EQ(r.y, 2.0f);
    EXPECT_EQ(r.width, 3.0f);
    EXPECT_EQ(r.height, 4.0f);
    EXPECT_EQ(r.state.scaleX, 2.0f);
}

TEST(GameFontsTest, BuildsTheThreeFontsAndSelectsTheSmallOne) {
    testsupport::NullPlatform nullPlatform;
    platform::resetDrawModule();
    ASSERT_TRUE(testsupport::registerTestFonts());
    // Expects pixel sizes 20, 40 and 20, all in style 5, with the small font left current.
    buildFonts();
    ASSERT_TRUE(fontSmall && fontLarge && fontAlt);
    EXPECT_EQ(fontSmall->pixelSize(), 20);
    EXPECT_EQ(fontLarge->pixelSize(), 40);
    EXPECT_EQ(fontAlt->pixelSize(), 20);
    for (const auto& f : {fontSmall, fontLarge, fontAlt}) EXPECT_EQ(f->style(), 5);
    EXPECT_EQ(platform::imageFont(), fontSmall);

    // Rebuilding (as after reopening the graphics) makes new fonts; without the files they are empty.
    platform::clearEmbeddedFiles();
    buildFonts();
    EXPECT_FALSE(fontSmall || fontLarge || fontAlt);
    EXPECT_EQ(platform::textWidth("text"), 0);
    // Reset so the empty font selection does not reach later tests.
    platform::resetDrawModule();
}

}  // namespace
