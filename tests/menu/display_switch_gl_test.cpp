// Needs a display (Xvfb with Mesa's software GL in CI); skips without one. The graphics panel's
// "apply" and the system key with F reopen the real window at the chosen size: one
// "Reloading..." frame, then the map renders again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/graphics_modes.h"
#include "engine3d/render_backend.h"
#include "game_window.h"
#include "menu_fixture.h"
#include "pixel_probe.h"
#include "platform/backend.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"

namespace {

class DisplaySwitchGl : public MenuTest {
protected:
    void SetUp() override {
        // The skip comes before MenuTest::SetUp, so nothing is left to undo. TearDown then returns
        // early because menu is still empty.
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        MenuTest::SetUp();
        platform::selectBackend(platform::Backend::Sdl);
        // Sets the stored setup row to 800 × 600 so the window opens at that size.
        exec("UPDATE setupData SET screenwidth = 800, screenheight = 600, screendepth = 7 WHERE id = 1");
        ASSERT_TRUE(testsupport::openGameWindowLikeStartup());
        // A counter of 2 picks the second mode, 1024 × 768, as the later width and height checks
        // show.
        graphicsModes = {graphicsMode::Create(800, 600, 32), graphicsMode::Create(1024, 768, 32)};
        build();
        // Zero fade values keep the map from being covered when the first frame is read.
        menu->fadealpha = 0;
        menu->fadeout = 0;
    }
    void TearDown() override {
        if (!menu) return;
        menu.reset();
        // Teardown runs in roughly the reverse order of setup: the scene is cleared, the window is
        // closed and the backends are reset.
        ClearWorld(1, 1, 1);
        platform::closeGraphics();
        platform::selectBackend(platform::Backend::Null);
        engine3d::setRenderBackend(nullptr);
        graphicsModes.clear();
        MenuTest::TearDown();
    }

    // One map frame read before the flip: how many pixels are lit, and the frame's size.
    std::pair<int, std::size_t> mapFrame() {
        menu->fadealpha = 0;
        menu->drawFrame();
        // The back buffer is read before the flip because its contents are not defined after a
        // buffer swap.
        const auto rgba = testsupport::backBufferRgba();
        platform::flip();
        int lit = 0;
        // A pixel counts as lit when R + G + B exceeds 60. size / 4 is the pixel count, for
        // example 786432 at 1024 × 768.
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) lit += rgba[i] + rgba[i + 1] + rgba[i + 2] > 60 ? 1 : 0;
        return {lit, rgba.size() / 4};
    }

    // How often "Reloading..." is drawn while the code runs.
    template <typename F>
    int reloadingFrames(F&& run) {
        // The recorder captures draw calls only while it exists, which limits the count to what
        // run does.
        platform::DrawRecorder recorder;
        run();
        int n = 0;
        for (const auto& r : recorder.records()) n += r.kind == platform::DrawKind::Text && r.text == "Reloading..." ? 1 : 0;
        return n;
    }
};

TEST_F(DisplaySwitchGl, ApplyWithAnotherModeAndTheSystemKeyWithFReopenAtTheChosenSize) {
    EXPECT_GT(mapFrame().first, 1000) << "the map shows at the start";

    menu->graphpanel.Reset();
    menu->graphpanel.graphicsModeCounter = 2;
    menu->graphpanel.Update();
    PanelCodes apply;
    // Graphics code 0 is taken as the panel's apply.
    apply.graphics = 0;
    EXPECT_EQ(reloadingFrames([&] { menu->reactToCodes(apply); }), 1);
    EXPECT_EQ(platform::graphicsWidth(), 1024);
    EXPECT_EQ(platform::graphicsHeight(), 768);
    // The new width is also written back to the setup row.
    EXPECT_EQ(queryInt("SELECT screenwidth FROM setupData WHERE id = 1"), 1024);
    const auto [lit, pixels] = mapFrame();
    EXPECT_EQ(pixels, 1024u * 768u);
    EXPECT_GT(lit, 1000) << "the map renders again";

    const int depthBefore = menu->graphpanel.displayDepth;
    EXPECT_EQ(reloadingFrames([&] {
                  // The system key is held while F is tapped. reactToCodes runs with empty codes,
                  // so only the held key combination can trigger the switch.
                  platform::pressKey(platform::vk::kLeftSystem);
                  platform::pressKey(platform::vk::kF);
                  platform::releaseKey(platform::vk::kF);
                  menu->reactToCodes(PanelCodes{});
                  // The system key is released only after the call, so it is still down while the
                  // menu reacts.
                  platform::releaseKey(platform::vk::kLeftSystem);
              }),
              1);
    EXPECT_NE(menu->graphpanel.displayDepth, depthBefore);
    // The key combination changes the panel's display depth, and the global screendepth follows
    // it. The width stays at the mode chosen before.
    EXPECT_EQ(screendepth, menu->graphpanel.displayDepth);
    EXPECT_EQ(platform::graphicsWidth(), 1024) << "at the size chosen before";
    EXPECT_GT(mapFrame().first, 1000);
}

}  // namespace
