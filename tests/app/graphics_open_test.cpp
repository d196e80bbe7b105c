/*
 * Tests computeScreenScale and the opening of the graphics mode held in the settings globals. When
 * the saved mode fails, the code falls back to an 800 × 600 window. useMode sets the screen
 * globals and the current-mode globals alike, then recomputes the scale. Debug-log lines are
 * collected into log so that failures can be checked.
 */
#include "app/graphics_open.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/settings.h"
#include "null_platform.h"
#include "platform/log.h"
#include "platform/window.h"

namespace {

class GraphicsOpen : public ::testing::Test {
protected:
    void SetUp() override {
        resetSettingsGlobals();
        platform::setDebugLogHandler([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        platform::setDebugLogHandler({});
        resetSettingsGlobals();
    }

    void useMode(int width, int height, int mode) {
        screenwidth = currentModeWidth = width;
        screenheight = currentModeHeight = height;
        screendepth = currentModeDepth = mode;
        computeScreenScale();
    }

    testsupport::NullPlatform platform_;
    std::vector<std::string> log;
};

TEST_F(GraphicsOpen, ScaleFactorsFollowTheScreenSize) {
    struct Case {
        int width, height;
        float x, y, diff;
    };
    // Scales are width / 800 and height / 600, and diff is their difference: 1280 × 720 gives 1.6,
    // 1.2 and 0.4.
    for (const Case c : {Case{800, 600, 1.0f, 1.0f, 0.0f}, Case{1024, 768, 1.28f, 1.28f, 0.0f},
                         Case{1280, 720, 1.6f, 1.2f, 0.4f}, Case{1600, 1200, 2.0f, 2.0f, 0.0f}}) {
        useMode(c.width, c.height, 7);
        EXPECT_FLOAT_EQ(screenScaleX, c.x);
        EXPECT_FLOAT_EQ(screenScaleY, c.y);
        EXPECT_NEAR(screenScaleDiff, c.diff, 1e-6f);
    }
}

TEST_F(GraphicsOpen, OpensTheSavedModeFullScreenOnlyForModesZeroAndOne) {
    for (int mode : {0, 1, 7, 2}) {
        useMode(1024, 768, mode);
        ASSERT_TRUE(openGameGraphics());
        EXPECT_EQ(platform::graphicsWidth(), 1024);
        // Modes 0 and 1 open full screen; 7 and 2 open in a window.
        EXPECT_EQ(platform::graphicsFullScreen(), mode == 0 || mode == 1) << mode;
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(GraphicsOpen, AModeThatCannotBeOpenedFallsBackToAnEightHundredBySixHundredWindow) {
    useMode(2560, 1440, 1);
    std::vector<std::vector<int>> calls;
    // A display that offers nothing but an 800 × 600 window.
    const bool opened = openGameGraphicsWith([&](int w, int h, int depth, int mode, int rate, int flags) {
        calls.push_back({w, h, depth, mode, rate, flags});
        if (w == 800 && h == 600 && mode == 7) platform::openGraphics(w, h, false, rate);
    });
    ASSERT_TRUE(opened);
    ASSERT_EQ(calls.size(), 2u);
    // The first call carries the saved size with depth 32, rate 60 and flags -1; the second
    // carries the fallback.
    EXPECT_EQ(calls[0], (std::vector<int>{2560, 1440, 32, 1, 60, -1}));
    EXPECT_EQ(calls[1], (std::vector<int>{800, 600, 32, 7, 60, -1}));
    // After the fallback, the screen and current-mode globals hold 800 × 600 mode 7, and the scale
    // returns to 1.
    EXPECT_EQ(screenwidth, 800);
    EXPECT_EQ(screenheight, 600);
    EXPECT_EQ(screendepth, 7);
    EXPECT_EQ(currentModeWidth, 800);  // what the next save of the settings keeps
    EXPECT_EQ(currentModeDepth, 7);
    EXPECT_FLOAT_EQ(screenScaleX, 1.0f);
    EXPECT_FLOAT_EQ(screenScaleY, 1.0f);
    ASSERT_EQ(log.size(), 1u);
    // The single log line names the size that failed.
    EXPECT_NE(log[0].find("2560 x 1440"), std::string::npos);
}

TEST_F(GraphicsOpen, ReportsFailureWhenNotEvenTheFallbackOpens) {
    useMode(1024, 768, 7);
    // An opener that opens nothing makes both attempts fail, so the call returns false and no
    // graphics are open.
    EXPECT_FALSE(openGameGraphicsWith([](int, int, int, int, int, int) {}));
    EXPECT_FALSE(platform::graphicsOpen());
}

}  // namespace
