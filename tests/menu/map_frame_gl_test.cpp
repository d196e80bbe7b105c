// Needs a display (Xvfb with Mesa's software GL in CI); skips without one. The map drawn for
// real; each frame is read from the back buffer before it is flipped.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/fonts.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "engine3d/global.h"
#include "engine3d/render_backend.h"
#include "menu/newmenu.h"
#include "platform/backend.h"
#include "platform/draw2d_state.h"
#include "platform/random.h"
#include "platform/window.h"
#include "pixel_probe.h"
#include "test_fonts.h"

namespace {

class MapFrameGl : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        platform::selectBackend(platform::Backend::Sdl);
        resetSettingsGlobals();
        platform::seedRnd(11);
    }
    void TearDown() override {
        if (!platform::graphicsOpen()) return;
        menu.reset();
        ClearWorld(1, 1, 1);
        platform::closeGraphics();
        platform::selectBackend(platform::Backend::Null);
        engine3d::setRenderBackend(nullptr);
        platform::resetDrawModule();
        resetSettingsGlobals();
    }

    void open(int width, int height) {
        if (platform::graphicsOpen()) {
            menu.reset();
            ClearWorld(1, 1, 1);
            platform::closeGraphics();
        }
        ClearWorld(1, 1, 1);
        platform::resetDrawModule();
        Graphics3D(width, height, 32, 2, 60, -1);
        ASSERT_TRUE(platform::graphicsOpen()) << platform::graphicsFailure();
        TGlobal::width = width;
        TGlobal::height = height;
        screenScaleX = static_cast<float>(width) / 800.0f;
        screenScaleY = static_cast<float>(height) / 600.0f;
        screenScaleDiff = screenScaleX - screenScaleY;
        ASSERT_TRUE(testsupport::registerTestFonts());
        buildFonts();
        menu = newmenu::Create();
        menu->createent();
    }

    // One frame of the map, read before it is flipped; rows from the bottom up, RGBA.
    std::vector<std::uint8_t> shownFrame() {
        menu->drawFrame();
        auto rgba = testsupport::backBufferRgba();
        platform::flip();
        return rgba;
    }

    // Pixels where blue leads red by more than 10: the blue-green of the normal floor.
    static int blueGreenPixels(const std::vector<std::uint8_t>& rgba) {
        int n = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) n += rgba[i + 2] > rgba[i] + 10 ? 1 : 0;
        return n;
    }

    // Only the floor is left to draw: the sky, the icons and the ship hidden.
    void floorOnly() {
        HideEntity(menu->stars);
        HideEntity(menu->playerIcon);
        for (TMesh* icon : menu->levelIcons)
            if (icon) HideEntity(icon);
        menu->fadealpha = 0;
        menu->fadeout = 0;
    }

    std::shared_ptr<newmenu> menu;
};

TEST_F(MapFrameGl, TheMapRendersItsFloorBlueToGreenInNormalMode) {
    open(800, 600);
    floorOnly();
    const auto frame = shownFrame();
    EXPECT_GT(blueGreenPixels(frame), 1000);
}

TEST_F(MapFrameGl, WithExpertModeNoFloorPixelIsBlueGreen) {
    expert = 1;
    open(800, 600);
    ASSERT_EQ(menu->expertmode, 1);
    floorOnly();
    int lit = 0;
    const auto frame = shownFrame();
    for (std::size_t i = 0; i + 3 < frame.size(); i += 4) lit += frame[i] > 40 ? 1 : 0;
    EXPECT_GT(lit, 1000) << "the floor shows";
    EXPECT_EQ(blueGreenPixels(frame), 0);
}

TEST_F(MapFrameGl, AFadeAlphaOfOneBlackensTheWholeWindowAtAnySize) {
    auto brightest = [](const std::vector<std::uint8_t>& frame) {
        int b = 0;
        for (std::size_t i = 0; i + 3 < frame.size(); i += 4) b = std::max({b, int{frame[i]}, int{frame[i + 1]}, int{frame[i + 2]}});
        return b;
    };
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{640, 480}}) {
        open(w, h);
        menu->fadealpha = 0;
        EXPECT_GT(brightest(shownFrame()), 100) << w << "x" << h << ": the map shows without the fade";
        menu->fadealpha = 1;
        EXPECT_EQ(brightest(shownFrame()), 0) << w << "x" << h;
    }
}

}  // namespace
