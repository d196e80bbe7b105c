// Needs a display (Xvfb with Mesa's software GL in CI); skips without one. The title screen
// drawn for real: pixels are probed in the back buffer before each flip.
#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include "app/first_run.h"
#include "app/fonts.h"
#include "app/game_textures.h"
#include "app/outer_loop.h"
#include "app/resource_loading.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "engine3d/render_backend.h"
#include "menu/newmenu.h"
#include "menu/titlescreen.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/draw2d_state.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/window.h"
#include "pixel_probe.h"
#include "screen_window_fixture.h"
#include "test_fonts.h"

namespace {

class TitleScreenGl : public testsupport::ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        newlogo3tex = loadGameTexture("images/newlogo3.png", 1);
        starstex = loadGameTexture("images/stars.png", 1);
    }
    void TearDown() override {
        newlogo3tex.reset();
        starstex.reset();
        ScreenWindowTest::TearDown();
    }

    // Pixels brighter than 150 on a 10-pixel grid over the logo's part of the screen (above
    // the prompt and the credit line).
    static int brightLogoPixels() {
        int count = 0;
        for (int y = 100; y < 450; y += 10)
            for (int x = 150; x < 650; x += 10) count += brightness(x, y) > 150 ? 1 : 0;
        return count;
    }
};

TEST_F(TitleScreenGl, FadesInFromBlackAndALeftClickEndsIt) {
    titlescreen title;
    title.createent();
    ASSERT_EQ(title.Update(), 0);
    drawTitleFrame(title);
    EXPECT_EQ(brightLogoPixels(), 0);
    int darkest = 0;
    for (int y = 100; y < 450; y += 25)
        for (int x = 150; x < 650; x += 25) darkest = std::max(darkest, brightness(x, y));
    EXPECT_LT(darkest, 8) << "the first frame is black";
    platform::flip();
    for (int frame = 2; frame <= 21; ++frame) {
        ASSERT_EQ(title.Update(), 0);
        drawTitleFrame(title);
        if (frame < 21) platform::flip();
    }
    EXPECT_GT(brightLogoPixels(), 20) << "the logo shows once the fade is over";
    platform::flip();

    platform::pressMouseButton(1);
    EXPECT_EQ(title.Update(), 1);
    title.freeall();
}

// The logo sprite is drawn with forced alpha blending: round the neon, inside the sprite's
// square, the sky's stars show instead of a black box.
TEST_F(TitleScreenGl, TheSkyShowsRoundTheLogo) {
    titlescreen title;
    title.createent();
    for (int frame = 1; frame <= 21; ++frame) {
        ASSERT_EQ(title.Update(), 0);
        drawTitleFrame(title);
        if (frame < 21) platform::flip();
    }
    // The sprite covers 240..560 x 140..460 (scale 40 at distance 100); its corners lie outside
    // the neon ring.
    int lit = 0;
    for (const auto& [left, top] : {std::pair{242, 142}, std::pair{528, 142}, std::pair{242, 428}, std::pair{528, 428}})
        for (int y = top; y < top + 30; ++y)
            for (int x = left; x < left + 30; ++x) lit += brightness(x, y) > 25 ? 1 : 0;
    EXPECT_GT(lit, 200) << "pixels of the sky lit in the corners of the logo's square";
    platform::flip();
    title.freeall();
}

TEST_F(TitleScreenGl, AfterAClickInTheWindowTheProgramGoesOnToTheMenu) {
    // Clicks arrive through SDL's event queue, as a real one does, until the title loop ends.
    std::atomic<bool> titleDone{false};
    std::thread clicker([&] {
        while (!titleDone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = SDL_PRESSED;
            SDL_PushEvent(&e);
        }
    });
    runTitleScreen();
    titleDone = true;
    clicker.join();
    EXPECT_TRUE(TEntity::entity_list.empty()) << "the title scene is freed";

    // The outer loop's first pass: the menu runs on and draws.
    std::shared_ptr<newmenu> menu = newmenu::Create();
    menu->createent();
    platform::DrawRecorder recorder;
    EXPECT_EQ(outerLoopPass(*menu, platform::millisecs()), 0);
    EXPECT_FALSE(recorder.records().empty());
}

}  // namespace
