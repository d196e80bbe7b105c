#pragma once
// For tests that draw one of the game's 2D-and-3D screens (title, end of game) in a real window
// (Xvfb with Mesa's software GL in CI): SetUp opens an 800 × 600 window with the scene engine at
// screen scale 1, the tests' stand-in font under the game's font names, a fixed seed and the
// build folder's resources; TearDown closes it all. A test class loads the textures and models
// its screen needs after calling SetUp, and frees them before calling TearDown. Skipped without
// a DISPLAY. Header only: BLORPTIDE_BUILD_DIR is the test's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/fonts.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "engine3d/render_backend.h"
#include "pixel_probe.h"
#include "platform/backend.h"
#include "platform/draw2d_state.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/window.h"
#include "test_fonts.h"

namespace testsupport {

class ScreenWindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        platform::selectBackend(platform::Backend::Sdl);
        ClearWorld(1, 1, 1);
        resetSettingsGlobals();
        resetStartupState();
        platform::resetDrawModule();
        Graphics3D(kWidth, kHeight, 32, 2, 60, -1);
        ASSERT_TRUE(platform::graphicsOpen()) << platform::graphicsFailure();
        TGlobal::width = kWidth;
        TGlobal::height = kHeight;
        screenScaleX = 1;
        screenScaleY = 1;
        platform::seedRnd(3);
        ASSERT_TRUE(registerTestFonts());
        buildFonts();
        resFolder = std::string(BLORPTIDE_BUILD_DIR) + "/res";
        platform::resetKeyboard();
        platform::resetMouse();
    }
    void TearDown() override {
        if (!platform::graphicsOpen()) return;
        ClearWorld(1, 1, 1);
        platform::closeGraphics();
        platform::selectBackend(platform::Backend::Null);
        engine3d::setRenderBackend(nullptr);
        platform::resetDrawModule();
        resetSettingsGlobals();
        resetStartupState();
    }

    // The brightest channel of a window pixel.
    static int brightness(int x, int y) {
        const Rgb rgb = backBufferPixel(x, y);
        return std::max({rgb[0], rgb[1], rgb[2]});
    }
};

}  // namespace testsupport
