// Needs a display (Xvfb with Mesa's software GL in CI); skips without one.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_image.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "fragment_counter.h"
#include "pixel_probe.h"
#include "platform/window.h"
#include "test_fonts.h"

namespace {

using platform::Image;
using platform::ImageRef;
using platform::Pixmap;
using platform::PixelFormat;
using testsupport::Rgb;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

class Draw2dGl : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        platform::selectBackend(platform::Backend::Sdl);
        ASSERT_TRUE(platform::openGraphics(kWidth, kHeight, false)) << platform::graphicsFailure();
        platform::resetDrawModule();
        platform::begin2DState();
        platform::clearScreen();
    }
    void TearDown() override {
        if (!platform::graphicsOpen()) return;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        platform::end2DState();
        GLint depth = -1;
        glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 0);
        platform::closeGraphics();
        platform::resetDrawModule();
    }

    static Rgb pixel(int x, int y) { return testsupport::backBufferPixel(x, y); }
    static void expectPixel(int x, int y, Rgb want, int tolerance = 3) {
        testsupport::expectBackBufferPixel(x, y, want, tolerance);
    }

    // The smallest box around the pixels brighter than half in a region; x1/y1 < x0 when none.
    struct Box {
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    };
    static Box litBox(int left, int top, int right, int bottom) {
        const std::vector<std::uint8_t> rgba = testsupport::backBufferRgba();
        Box box;
        for (int y = std::max(0, top); y <= std::min(kHeight - 1, bottom); ++y) {
            for (int x = std::max(0, left); x <= std::min(kWidth - 1, right); ++x) {
                const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)) * 4;
                if (rgba[i] > 128) {
                    box.x0 = std::min(box.x0, x);
                    box.x1 = std::max(box.x1, x);
                    box.y0 = std::min(box.y0, y);
                    box.y1 = std::max(box.y1, y);
                }
            }
        }
        return box;
    }

    static ImageRef solidImage(int width, int height, Rgb colour, int alpha = 255, int flags = 0) {
        Pixmap p = Pixmap::create(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint8_t* d = p.pixelAt(x, y);
                d[0] = static_cast<std::uint8_t>(colour[0]);
                d[1] = static_cast<std::uint8_t>(colour[1]);
                d[2] = static_cast<std::uint8_t>(colour[2]);
                d[3] = static_cast<std::uint8_t>(alpha);
            }
        return Image::fromPixmaps({p}, flags);
    }
};

TEST_F(Draw2dGl, FilledRectangleCoversExactlyItsPixels) {
    platform::setColour(255, 0, 0);
    platform::drawRect(100, 50, 40, 20);
    expectPixel(100, 50, {255, 0, 0});
    expectPixel(139, 69, {255, 0, 0});
    expectPixel(99, 50, {0, 0, 0});
    expectPixel(140, 50, {0, 0, 0});
    expectPixel(100, 49, {0, 0, 0});
    expectPixel(100, 70, {0, 0, 0});
}

TEST_F(Draw2dGl, ScaleAndRotationTurnShapesAroundTheirPoint) {
    platform::setColour(0, 255, 0);
    platform::setScale(2, 1);
    platform::setRotation(90);
    platform::drawRect(200, 100, 30, 10);  // now 10 wide to the left, 60 tall downwards
    expectPixel(195, 130, {0, 255, 0});
    expectPixel(191, 158, {0, 255, 0});
    expectPixel(205, 130, {0, 0, 0});
    expectPixel(195, 165, {0, 0, 0});
    expectPixel(185, 130, {0, 0, 0});
}

TEST_F(Draw2dGl, BlendModesCombineWithTheScreenAsTheyShould) {
    struct Case {
        const char* name;
        int mode;
        float alpha;
        Rgb want;
    };
    // Colour (200, 100, 0) over grey 100.
    const Case cases[] = {
        {"solid", 1, 0.5f, {200, 100, 0}},
        {"mask, alpha one half", 2, 0.5f, {200, 100, 0}},
        {"mask, alpha below one half", 2, 0.4f, {100, 100, 100}},
        {"alpha", 3, 0.5f, {150, 100, 50}},
        {"light", 4, 0.5f, {200, 150, 100}},
        {"shade", 5, 0.5f, {78, 39, 0}},
    };
    platform::setClearColour(100, 100, 100);
    platform::clearScreen();
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::setBlend(c.mode);
        platform::setAlpha(c.alpha);
        platform::setColour(200, 100, 0);
        platform::drawRect(static_cast<float>(x), 0, 20, 20);
        expectPixel(x + 10, 10, c.want);
        x += 30;
    }
}

// A draw that cannot change a pixel (alpha 0 under alpha or light blending, black under light
// blending) shades nothing: a full-window fade at rest would otherwise cost a whole window of
// fragments every frame on software GL. Every other draw still reaches GL.
TEST_F(Draw2dGl, DrawsThatCannotChangeAPixelShadeNoFragments) {
    if (!testsupport::FragmentCounter::available()) GTEST_SKIP() << "no pipeline statistics";
    struct Case {
        const char* name;
        int mode;
        float alpha;
        Rgb colour;
        bool shades;
    };
    const Case cases[] = {
        {"alpha 0, alpha blending", 3, 0.0f, {255, 0, 0}, false},
        {"alpha 0, light blending", 4, 0.0f, {255, 0, 0}, false},
        {"black, light blending", 4, 1.0f, {0, 0, 0}, false},
        {"alpha 0, solid", 1, 0.0f, {255, 0, 0}, true},
        {"alpha 0, shade", 5, 0.0f, {255, 0, 0}, true},
        {"black, alpha blending", 3, 1.0f, {0, 0, 0}, true},
        {"faint, alpha blending", 3, 0.01f, {255, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::setClearColour(100, 100, 100);
        platform::clearScreen();
        platform::flush2D();
        platform::setBlend(c.mode);
        platform::setAlpha(c.alpha);
        platform::setColour(c.colour[0], c.colour[1], c.colour[2]);
        testsupport::FragmentCounter fragments;
        platform::drawRect(0, 0, kWidth, kHeight);
        platform::flush2D();
        const std::uint64_t shaded = fragments.count();
        if (c.shades) {
            EXPECT_GE(shaded, static_cast<std::uint64_t>(kWidth * kHeight));
        } else {
            EXPECT_EQ(shaded, 0u);
            expectPixel(kWidth / 2, kHeight / 2, {100, 100, 100});
        }
    }
}

TEST_F(Draw2dGl, MaskedImageShowsTheScreenThroughTheMaskColour) {
    Pixmap p = Pixmap::create(2, 2, PixelFormat::RGB888);
    const std::uint8_t pixels[] = {0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0};
    std::copy(std::begin(pixels), std::end(pixels), p.pixels());
    ImageRef image = Image::fromPixmaps({p}, platform::kMaskedImage);
    ASSERT_NE(image, nullptr);
    platform::setClearColour(0, 0, 255);
    platform::clearScreen();
    platform::setScale(10, 10);
    platform::drawImage(image, 50, 50);
    expectPixel(55, 55, {0, 0, 255});
    expectPixel(65, 55, {255, 255, 255});
    expectPixel(55, 65, {255, 255, 255});
    expectPixel(65, 65, {0, 0, 255});
    expectPixel(75, 55, {0, 0, 255});  // outside the picture
}

TEST_F(Draw2dGl, AlphaBlendedImagesMixByTheirOwnAlphaAndTheStateAlpha) {
    platform::setClearColour(0, 0, 255);
    platform::clearScreen();
    platform::setScale(20, 20);
    platform::drawImage(solidImage(1, 1, {255, 0, 0}, 128), 100, 100);
    expectPixel(110, 110, {128, 0, 127});
    platform::setAlpha(0.5f);
    platform::drawImage(solidImage(1, 1, {0, 255, 0}), 200, 100);
    expectPixel(210, 110, {0, 128, 127});
}

TEST_F(Draw2dGl, ImagesAreDrawnByTheirHandleAndFrame) {
    Pixmap red = Pixmap::create(10, 10), green = Pixmap::create(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            std::uint8_t* r = red.pixelAt(x, y);
            std::uint8_t* g = green.pixelAt(x, y);
            r[0] = 255, r[3] = 255;
            g[1] = 255, g[3] = 255;
        }
    ImageRef image = Image::fromPixmaps({red, green}, 0);
    image->midHandle();
    platform::drawImage(image, 200, 200, 1);
    expectPixel(195, 195, {0, 255, 0});
    expectPixel(204, 204, {0, 255, 0});
    expectPixel(194, 200, {0, 0, 0});
    expectPixel(205, 200, {0, 0, 0});
    platform::drawImage(image, 300, 200, 0);
    expectPixel(300, 200, {255, 0, 0});
}

TEST_F(Draw2dGl, TextLiesInsideItsMeasuredBox) {
    ASSERT_TRUE(testsupport::registerTestFonts());
    platform::setImageFont(platform::loadImageFont(testsupport::kTestFontPath, 20, 5));
    ASSERT_NE(platform::imageFont(), nullptr);
    const int width = platform::textWidth("HHHH");
    const int ascender = platform::imageFont()->ascender();
    platform::drawText("HHHH", 100, 120);
    const Box box = litBox(80, 100, 100 + width + 20, 120 + 40);
    // The ink starts and ends within a few pixels of the measured width (side bearings).
    EXPECT_GE(box.x0, 100);
    EXPECT_LE(box.x0, 104);
    EXPECT_LT(box.x1, 100 + width);
    EXPECT_GE(box.x1, 100 + width - 5);
    // Capitals stand on the baseline, below the top of the line box.
    EXPECT_GT(box.y0, 120);
    EXPECT_EQ(box.y1, 120 + ascender - 1);

    // Twice the scale, twice the ink.
    platform::clearScreen();
    platform::setScale(2, 2);
    platform::drawText("HHHH", 10, 150);
    const Box big = litBox(0, 140, kWidth - 1, kHeight - 1);
    EXPECT_NEAR(big.x1 - big.x0 + 1, 2 * (box.x1 - box.x0 + 1), 3);
    EXPECT_NEAR(big.y1 - big.y0 + 1, 2 * (box.y1 - box.y0 + 1), 3);
}

// Text drawn smaller than its font's size comes from glyph pictures made for the size it takes
// on the screen: about as many of its pixels are fully lit as in the font rendered at that size
// and drawn at scale 1, where a shrunk large picture smears each stroke over grey pixels. The
// text starts at a fractional pixel, as centred text does.
TEST_F(Draw2dGl, SmallTextIsAsSharpAsTheFontRenderedAtItsSize) {
    ASSERT_TRUE(testsupport::registerTestFonts());
    const auto font = platform::loadImageFont(testsupport::kTestFontPath, 20, 5);
    ASSERT_NE(font, nullptr);
    const std::string text = "Hamburgefonstiv";
    auto fullyLit = [](int top) {
        const std::vector<std::uint8_t> rgba = testsupport::backBufferRgba();
        int n = 0;
        for (int y = top; y < top + 30; ++y)
            for (int x = 0; x < kWidth; ++x) n += rgba[(static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)) * 4] >= 230 ? 1 : 0;
        return n;
    };
    for (const float scale : {0.5f, 0.42f, 0.3f}) {
        const int size = static_cast<int>(std::lround(20 * scale));
        platform::clearScreen();
        platform::setImageFont(platform::loadImageFont(testsupport::kTestFontPath, size, 5));
        platform::setScale(1, 1);
        platform::drawText(text, 20, 20);
        const int atItsSize = fullyLit(15);
        platform::setImageFont(font);
        platform::setScale(scale, scale);
        platform::drawText(text, 20.37f, 120.61f);
        const int shrunk = fullyLit(115);
        EXPECT_GE(shrunk, atItsSize * 8 / 10) << "scale " << scale << ", pixels fully lit at its size " << atItsSize;
        // The layout is the font's own: the text still ends where its measured width says.
        const Box box = litBox(0, 115, kWidth - 1, 145);
        EXPECT_NEAR(box.x1, 20.37f + scale * static_cast<float>(font->textWidth(text)), 3) << "scale " << scale;
    }
}

// A text halo blends its grey (black unless given) into the backdrop around the letters at its
// strength and touches nothing far from them, keeps the letters themselves in their colour,
// and is drawn only while set.
TEST_F(Draw2dGl, TextHaloDarkensOnlyAroundTheLetters) {
    const struct {
        float halo;
        int haloGrey, backdrop, ink;
    } cases[] = {
        {0.0f, 0, 200, 255},    // no halo
        {0.9f, 0, 200, 255},    // a dark rim under light letters on a light backdrop
        {0.9f, 255, 40, 0},     // a light rim under dark letters on a dark backdrop
        {0.5f, 255, 40, 100},   // half strength: half way to its grey
    };
    ASSERT_TRUE(testsupport::registerTestFonts());
    platform::setImageFont(platform::loadImageFont(testsupport::kTestFontPath, 20, 5));
    for (const float scale : {1.0f, 0.5f}) {
        platform::clearScreen();
        platform::setTextHalo(0);
        platform::setColour(255, 255, 255);
        platform::setScale(scale, scale);
        platform::drawText("I", 100, 100);
        const Box ink = litBox(80, 80, 160, 160);
        ASSERT_LE(ink.x0, ink.x1) << "scale " << scale;
        const int middle = (ink.y0 + ink.y1) / 2;
        for (const auto& c : cases) {
            platform::setScale(1, 1);
            platform::setTextHalo(0);
            platform::setColour(c.backdrop, c.backdrop, c.backdrop);
            platform::drawRect(0, 0, kWidth, kHeight);
            platform::setColour(c.ink, c.ink, c.ink);
            platform::setScale(scale, scale);
            platform::setTextHalo(c.halo, c.haloGrey);
            platform::drawText("I", 100, 100);
            const std::string what = "scale " + std::to_string(scale) + ", halo " + std::to_string(c.halo) + " of grey " + std::to_string(c.haloGrey);
            const int beside = static_cast<int>(std::lround(static_cast<float>(c.backdrop) + c.halo * static_cast<float>(c.haloGrey - c.backdrop)));
            expectPixel((ink.x0 + ink.x1) / 2, middle, {c.ink, c.ink, c.ink}, 3);
            EXPECT_NEAR(pixel(ink.x0 - 2, middle)[0], beside, 3) << what;
            EXPECT_NEAR(pixel(ink.x1 + 2, middle)[0], beside, 3) << what;
            EXPECT_NEAR(pixel(ink.x0 - 12, middle)[0], c.backdrop, 3) << what;
        }
    }
    platform::setTextHalo(0);
}

TEST_F(Draw2dGl, LinesOvalsAndClear) {
    platform::setColour(255, 255, 255);
    platform::drawLine(10, 200, 100, 200);
    expectPixel(50, 200, {255, 255, 255});
    expectPixel(50, 202, {0, 0, 0});
    platform::setLineWidth(5);
    platform::drawLine(10, 250, 100, 250);
    expectPixel(50, 252, {255, 255, 255});
    expectPixel(50, 256, {0, 0, 0});

    platform::drawOval(100, 100, 60, 40);
    expectPixel(130, 120, {255, 255, 255});
    expectPixel(103, 120, {255, 255, 255});
    expectPixel(130, 138, {255, 255, 255});
    expectPixel(102, 102, {0, 0, 0});
    expectPixel(157, 137, {0, 0, 0});

    platform::setClearColour(10, 20, 30);
    platform::clearScreen();
    expectPixel(130, 120, {10, 20, 30});
}

TEST_F(Draw2dGl, SmoothedLinesShadeTheirEdgesAndLeaveGlsSmoothingAsTheyFoundIt) {
    // The levels of the pixels across a steep white line, 2 wide, on black: one column of a
    // line from (40, 20) to (60, 280), at a row that falls between pixel centres.
    const auto levelsAcross = [](int x0) {
        platform::clearScreen();
        platform::drawLine(static_cast<float>(x0), 20, static_cast<float>(x0 + 20), 280);
        std::vector<int> levels;
        for (int x = x0; x < x0 + 20; ++x) levels.push_back(pixel(x, 150)[0]);
        return levels;
    };
    const auto partial = [](const std::vector<int>& levels) {
        return std::count_if(levels.begin(), levels.end(), [](int v) { return v > 16 && v < 239; });
    };
    platform::setColour(255, 255, 255);
    platform::setLineWidth(2);
    const std::vector<int> jagged = levelsAcross(40);
    EXPECT_EQ(partial(jagged), 0) << "an unsmoothed line is all or nothing";

    glHint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
    platform::setLineSmoothing(true);
    const std::vector<int> smooth = levelsAcross(40);
    EXPECT_GE(partial(smooth), 2) << "the smoothed line's two edges";
    GLint hint = 0;
    glGetIntegerv(GL_LINE_SMOOTH_HINT, &hint);
    EXPECT_EQ(hint, GL_FASTEST);
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));

    // Off again, lines are drawn as before.
    platform::setLineSmoothing(false);
    EXPECT_EQ(levelsAcross(40), jagged);
}

TEST_F(Draw2dGl, SectionsRestoreTheStateTheyFoundAndNeverGrowTheStacks) {
    platform::end2DState();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glViewport(10, 10, 50, 50);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glScalef(2, 2, 2);
    glMatrixMode(GL_MODELVIEW);

    for (int i = 0; i < 50; ++i) {
        platform::begin2DState();
        platform::begin2DState();  // ignored
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], kWidth);
        platform::setBlend(4);
        platform::drawRect(0, 0, 5, 5);
        platform::end2DState();
        platform::end2DState();  // ignored
    }
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 10);
    EXPECT_EQ(viewport[2], 50);
    GLfloat projection[16] = {};
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    EXPECT_EQ(projection[0], 2.0f);
    GLint depths[4] = {};
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depths[0]);
    glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &depths[1]);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depths[2]);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depths[3]);
    EXPECT_EQ(depths[0], 0);
    EXPECT_EQ(depths[1], 0);
    EXPECT_EQ(depths[2], 1);
    EXPECT_EQ(depths[3], 1);
    // The 2D state itself carries over from section to section.
    EXPECT_EQ(platform::drawState().blend, platform::BlendMode::Light);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    platform::begin2DState();
}

TEST_F(Draw2dGl, ReopeningTheGraphicsInsideASectionLosesNothing) {
    ImageRef image = solidImage(4, 4, {0, 255, 255});
    platform::drawImage(image, 10, 10);
    // The graphics are reopened while the 2D section is open; its end is then ignored.
    ASSERT_TRUE(platform::openGraphics(kWidth, kHeight, false)) << platform::graphicsFailure();
    platform::end2DState();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    platform::begin2DState();
    platform::clearScreen();
    platform::drawImage(image, 20, 20);  // the texture made before is still there
    expectPixel(21, 21, {0, 255, 255});
}

// A new context can get the address the closed one had (it did, now and then, after other
// tests of the same program). The section's end must be ignored after every reopening all the
// same, or it pops stacks the new context never pushed.
TEST_F(Draw2dGl, EveryReopeningInsideASectionLeavesTheNewContextsStacksAlone) {
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(platform::openGraphics(kWidth, kHeight, false)) << platform::graphicsFailure();
        platform::end2DState();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "reopening " << i;
        GLint depth = -1;
        glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 0) << "reopening " << i;
        platform::begin2DState();
    }
}

}  // namespace
