// Needs a display (Xvfb with Mesa's software GL in CI); skips without one. The end-of-game
// screen drawn for real: pixels are probed in the back buffer before each flip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/fonts.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "engine3d/render_backend.h"
#include "menu/gameoverscreen.h"
#include "menu/screen_loop.h"
#include "pixel_probe.h"
#include "screen_window_fixture.h"
#include "platform/backend.h"
#include "platform/draw2d_state.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/newgame.h"
#include "template_models.h"
#include "test_fonts.h"

namespace {

// SetUp loads the star and asteroid textures and a template for asteroid1mesh after the window
// opens, and turns auto-submit off. TearDown releases them in reverse order before closing the
// window.
class GameOverScreenGl : public testsupport::ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        // If the base fixture skipped (no display) or failed, nothing is loaded, since there is no
        // GL context.
        if (IsSkipped() || HasFatalFailure()) return;
        starstex = loadGameTexture("images/stars.png", 1);
        astex = loadGameTexture("images/astex.png", 1);
        templates = std::make_unique<testsupport::TemplateModels>(std::initializer_list<TMesh**>{&asteroid1mesh});
        autosub = 0;
    }
    void TearDown() override {
        templates.reset();
        starstex.reset();
        astex.reset();
        ScreenWindowTest::TearDown();
    }

    // Pixels on a 4-pixel grid of the box brighter than 200 / darker than 60.
    static int countPixels(int x0, int y0, int x1, int y1, bool bright) {
        // Samples every fourth pixel in each direction. The box from (250, 270) to (550, 330)
        // gives 75 × 15 = 1125 samples.
        int n = 0;
        for (int y = y0; y < y1; y += 4)
            for (int x = x0; x < x1; x += 4) {
                const int b = brightness(x, y);
                n += bright ? (b > 200 ? 1 : 0) : (b < 60 ? 1 : 0);
            }
        return n;
    }

    std::unique_ptr<testsupport::TemplateModels> templates;
};

TEST_F(GameOverScreenGl, TheWhiteFlashWithGameOverThenTheStatisticsOverTheRocks) {
    newgame game;
    game.score = 4200;
    GameOverScreen screen;
    screen.createent();
    // The 60th frame is not flipped, so the back buffer still holds it for the brightness probes.
    for (int frame = 1; frame <= 60; ++frame) {
        screen.drawFrame(game);
        if (frame < 60) platform::flip();
    }
    EXPECT_GT(brightness(40, 40), 240) << "the flash covers the screen in white";
    EXPECT_GT(brightness(760, 560), 240);
    EXPECT_GT(countPixels(250, 270, 550, 330, false), 20) << "\"Game Over\" in black in the middle";
    // Flips only after probing, so the probes read the drawn frame.
    platform::flip();

    // A confirmation cuts the flash short; once the statistics run, a second one shows them all.
    platform::pressKey(13);
    platform::releaseKey(13);
    // Draws until the statistics phase starts. The 400-frame cap keeps the loop finite.
    for (int frame = 0; frame < 400 && screen.phase == 0; ++frame) {
        screen.drawFrame(game);
        platform::flip();
    }
    // The rest of the test needs the statistics phase, so it stops here if phase never reached 1.
    ASSERT_EQ(screen.phase, 1);
    platform::pressKey(13);
    platform::releaseKey(13);
    // Three frames after the second confirmation. The last is again left unflipped for the probes.
    for (int frame = 0; frame < 3; ++frame) {
        screen.drawFrame(game);
        if (frame < 2) platform::flip();
    }
    // The second confirmation only shows the statistics; it does not start the closing fade.
    EXPECT_EQ(screen.fadeout, 0);
    EXPECT_LT(brightness(40, 40), 200) << "the flash is gone";
    EXPECT_LT(brightness(760, 20), 200);
    EXPECT_GT(countPixels(95, 145, 200, 175, true), 3) << "\"Score: \" in white";
    EXPECT_GT(countPixels(340, 60, 460, 100, true), 3) << "\"Stats\" in white";
    EXPECT_GT(countPixels(300, 430, 500, 455, true), 3) << "\"Earth Destroyed!\"";
    platform::flip();
    screen.freeall();
}

}  // namespace
