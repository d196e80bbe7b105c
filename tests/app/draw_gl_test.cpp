// Needs a display (Xvfb with Mesa's software GL in CI); skips without one.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/glow_lines.h"
#include "app/settings.h"
#include "pixel_probe.h"
#include "platform/backend.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_state.h"
#include "platform/window.h"
#include "test_fonts.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

class DrawGl : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        platform::selectBackend(platform::Backend::Sdl);
        ASSERT_TRUE(platform::openGraphics(kWidth, kHeight, false)) << platform::graphicsFailure();
        platform::resetDrawModule();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override {
        if (!platform::graphicsOpen()) return;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        platform::closeGraphics();
        platform::resetDrawModule();
        resetSettingsGlobals();
    }

    // Brightness of the red channel at GL window coordinates (x, y), y up as in this test's
    // projection.
    static int redAt(int x, int y) { return testsupport::backBufferPixel(x, kHeight - 1 - y)[0]; }
};

TEST_F(DrawGl, GlowLineFillsASquareEndedBandOfItsWidth) {
    // The scene's projection for this test: one unit per pixel, y up.
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, 0, kHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor4f(1, 1, 1, 1);

    platform::setLineWidth(10);  // half-width 0.4 × 10 = 4
    drawGlowLine(50, 150, 0, 350, 150, 0);
    for (int dy : {-3, 0, 3}) EXPECT_GT(redAt(200, 150 + dy), 200) << dy;
    for (int dy : {-6, 6}) EXPECT_LT(redAt(200, 150 + dy), 50) << dy;
    EXPECT_GT(redAt(52, 150), 200);
    EXPECT_LT(redAt(46, 150), 50);   // square ends, no caps
    EXPECT_LT(redAt(354, 150), 50);

    platform::setLineWidth(40);  // drawGlowLine2: half-width 0.05 × 40 = 2
    drawGlowLine2(200, 20, 0, 200, 120, 0);
    EXPECT_GT(redAt(200, 70), 200);
    EXPECT_GT(redAt(201, 70), 200);
    EXPECT_LT(redAt(204, 70), 50);
    EXPECT_LT(redAt(195, 70), 50);

    // It leaves the caller's state as it found it, polygon smoothing off.
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_SMOOTH));
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 40.0f);
}

TEST_F(DrawGl, CentredTextSitsOnItsPointAtTheScreenScale) {
    ASSERT_TRUE(testsupport::registerTestFonts());
    buildFonts();
    // A 400 × 300 window: the virtual screen at half size.
    screenScaleX = static_cast<float>(kWidth) / 800.0f;
    screenScaleY = static_cast<float>(kHeight) / 600.0f;
    platform::begin2DState();
    resetDrawState();
    platform::setScale(screenScaleX * 2, screenScaleY * 2);
    drawText("HOHOHO", 400 * screenScaleX, 300 * screenScaleY, 1);
    platform::end2DState();

    std::array<int, 4> box = {kWidth, kHeight, -1, -1};  // x0, y0, x1, y1 in GL coordinates
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (redAt(x, y) > 128) box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    ASSERT_GE(box[2], 0) << "nothing drawn";
    // Capitals: the ink is centred across, and a little below the middle of the line box.
    EXPECT_NEAR((box[0] + box[2]) / 2.0, 200.0, 3.0);
    EXPECT_NEAR(box[2] - box[0] + 1, fontSmall->textWidth("HOHOHO"), 6.0);
    const int inkMiddle = kHeight - 1 - (box[1] + box[3]) / 2;  // back to y down
    EXPECT_GE(inkMiddle, 148);
    EXPECT_LE(inkMiddle, 158);
}

}  // namespace
