/*
 * Tests the 2D draw state without GL: clamping of alpha and colour, choice of blend mode, the
 * scale-then-rotate transform, pairing of section begins and ends, nesting of draw recorders, and
 * what a reset restores. Teardown ends a section before resetting, which the section test shows is
 * ignored when none is open.
 */
#include "platform/draw2d_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "null_platform.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_trace.h"

namespace {

class DrawStateTest : public ::testing::Test {
protected:
    void SetUp() override { platform::resetDrawModule(); }
    void TearDown() override {
        platform::end2DState();
        platform::resetDrawModule();
    }
    testsupport::NullPlatform nullPlatform;
};

// Alpha is held in [0, 1], and NaN becomes 0. Colour parts are held in 0 to 255. Blend numbers 0
// and 6 leave the mode as it was.
TEST_F(DrawStateTest, AlphaAndColoursAreClampedAndUnknownBlendModesIgnored) {
    const auto& s = platform::drawState();
    platform::setAlpha(1.7f);
    EXPECT_EQ(s.alpha, 1.0f);
    platform::setAlpha(-0.2f);
    EXPECT_EQ(s.alpha, 0.0f);
    platform::setAlpha(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(s.alpha, 0.0f);
    platform::setAlpha(0.25f);
    EXPECT_EQ(s.alpha, 0.25f);

    platform::setColour(300, -5, 128);
    EXPECT_EQ(s.red, 255);
    EXPECT_EQ(s.green, 0);
    EXPECT_EQ(s.blue, 128);

    platform::setBlend(4);
    EXPECT_EQ(s.blend, platform::BlendMode::Light);
    platform::setBlend(0);
    platform::setBlend(6);
    EXPECT_EQ(s.blend, platform::BlendMode::Light);
    platform::setBlend(platform::BlendMode::Shade);
    EXPECT_EQ(s.blend, platform::BlendMode::Shade);
}

// apply adds a local offset to the point (10, 20), first scaled and then turned clockwise with y
// pointing down. For example, at 90 degrees with scale (2, 3), local (0, 1) scales to (0, 3) and
// turns to (-3, 0), giving (7, 20).
TEST_F(DrawStateTest, ScaleAndRotationTurnClockwiseOnTheScreen) {
    struct Case {
        float rotation, sx, sy, lx, ly, wantX, wantY;
    };
    const Case cases[] = {
        {0, 1, 1, 3, 4, 13, 24},
        {0, 2, 0.5f, 3, 4, 16, 22},
        {90, 2, 3, 1, 0, 10, 22},   // +x turns to +y (down)
        {90, 2, 3, 0, 1, 7, 20},    // +y turns to −x
        {180, 1, 1, 5, 0, 5, 20},
        {-90, 1, 1, 1, 0, 10, 19},
    };
    for (const Case& c : cases) {
        platform::setRotation(c.rotation);
        platform::setScale(c.sx, c.sy);
        const platform::Point2 p = platform::currentTransform().apply(10, 20, c.lx, c.ly);
        EXPECT_NEAR(p.x, c.wantX, 1e-4) << c.rotation << " " << c.lx << "," << c.ly;
        EXPECT_NEAR(p.y, c.wantY, 1e-4) << c.rotation << " " << c.lx << "," << c.ly;
    }
}

// A second begin does not nest: one end closes the section. With the null platform nothing is
// drawn to GL.
TEST_F(DrawStateTest, SectionsPairUpWithoutGl) {
    EXPECT_FALSE(platform::in2DState());
    platform::end2DState();  // without a begin: ignored
    EXPECT_FALSE(platform::in2DState());
    platform::begin2DState();
    platform::begin2DState();
    EXPECT_TRUE(platform::in2DState());
    platform::end2DState();
    EXPECT_FALSE(platform::in2DState());
    EXPECT_FALSE(platform::drawingToGl());
}

// Recorders stack. While the inner one lives it takes every call, including the colour-change-free
// clear, and none reaches the outer one. Once the inner one is destroyed, the outer one hears
// calls again, so it holds only the two rectangles.
TEST_F(DrawStateTest, TheNewestRecorderHearsTheDrawCalls) {
    platform::DrawRecorder outer;
    platform::drawRect(1, 2, 3, 4);
    {
        platform::DrawRecorder inner;
        platform::setColour(9, 8, 7);
        platform::drawLine(5, 6, 7, 8);
        platform::drawOval(0, 0, 10, 20);
        platform::clearScreen();
        ASSERT_EQ(inner.records().size(), 3u);
        EXPECT_EQ(inner.records()[0].kind, platform::DrawKind::Line);
        EXPECT_EQ(inner.records()[0].width, 7.0f);  // a line records its end point
        EXPECT_EQ(inner.records()[0].state.red, 9);
        EXPECT_EQ(inner.records()[1].kind, platform::DrawKind::Oval);
        EXPECT_EQ(inner.records()[2].kind, platform::DrawKind::Clear);
    }
    platform::drawRect(5, 5, 1, 1);
    ASSERT_EQ(outer.records().size(), 2u);
    EXPECT_EQ(outer.records()[0].kind, platform::DrawKind::Rect);
    EXPECT_EQ(outer.records()[1].x, 5.0f);
}

// A reset puts back line width 1, a black clear colour, alpha blending, a black mask, no automatic
// mid handle and default flags 3. Setting the flags to -1 afterwards leaves them at 3.
TEST_F(DrawStateTest, ResetPutsBackTheStartValues) {
    platform::setLineWidth(7);
    platform::setClearColour(1, 2, 3);
    platform::setMaskColour(4, 5, 6);
    platform::setAutoMidHandle(true);
    platform::setAutoImageFlags(1);
    platform::resetDrawModule();
    EXPECT_EQ(platform::drawState().lineWidth, 1.0f);
    EXPECT_EQ(platform::drawState().clearRed, 0);
    EXPECT_EQ(platform::drawState().blend, platform::BlendMode::Alpha);
    EXPECT_EQ(platform::imageLoadSettings().maskRed, 0);
    EXPECT_FALSE(platform::imageLoadSettings().autoMidHandle);
    EXPECT_EQ(platform::imageLoadSettings().defaultFlags, 3);
    platform::setAutoImageFlags(-1);
    EXPECT_EQ(platform::imageLoadSettings().defaultFlags, 3);
}

}  // namespace
