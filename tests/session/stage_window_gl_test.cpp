// Stage 1a in a real window (Xvfb with Mesa's software GL in CI): after the fly-in the ship is
// on the screen where the play camera projects it, over a dark floor; held right, it is drawn
// where it went, beside the arena's wall.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/graphics_open.h"
#include "app/resource_loading.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "engine3d/render_backend.h"
#include "pixel_probe.h"
#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/session_globals.h"
#include "session/session_runner.h"
#include "stages/stage_params.h"

namespace {

class StageWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        platform::selectBackend(platform::Backend::Sdl);
        resetSettingsGlobals();
        screendepth = 2;
        computeScreenScale();
        ASSERT_TRUE(openGameGraphics());
        resFolder = BLORPTIDE_BUILD_DIR "/res";
        loadResources(false);
        resetSessionGlobals();
        resetStageParams();
        platform::seedRnd(7);
    }
    void TearDown() override {
        if (!platform::graphicsOpen()) return;
        platform::resetKeyboard();
        ClearWorld(1, 1, 1);
        platform::closeGraphics();
        platform::selectBackend(platform::Backend::Null);
        engine3d::setRenderBackend(nullptr);
    }

    // The brightest channel of the pixel where the play camera shows the world point, after
    // the scene is rendered again into the back buffer.
    static int brightnessAt(newgame& g, float wx, float wy) {
        CameraProject(g.cam, wx, wy, 0);
        const int x = static_cast<int>(ProjectedX());
        const int y = static_cast<int>(ProjectedY());
        int best = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const testsupport::Rgb rgb = testsupport::backBufferPixel(x + dx, y + dy);
                best = std::max({best, rgb[0], rgb[1], rgb[2]});
            }
        return best;
    }
};

// Other tests' windows under the same X server may take the focus, which pauses a session;
// this test is about drawing, so each tick runs as if the window kept it.
bool stepInFocus(SessionRunner& runner) {
    platform::setAppSuspended(false);
    gamePaused = 0;
    return runner.step();
}

TEST_F(StageWindow, ShowsTheArenaWallAndTheShipMovingRight) {
    SessionRunner runner(1, 0, 0, 0);
    newgame& g = runner.game();
    for (int t = 0; t < 700; ++t) ASSERT_TRUE(stepInFocus(runner));
    ASSERT_GT(g.gametimer, 0) << "the wave has begun";

    RenderWorld();
    const float startX = EntityX(g.p1->entity, 1);
    const float startY = EntityY(g.p1->entity, 1);
    EXPECT_GT(brightnessAt(g, startX, startY), 40) << "the ship at its start";
    EXPECT_LT(brightnessAt(g, 800, -600 - 200), 40) << "open floor below the ship";

    // Held right, the ship crosses the arena to the wall; the camera follows a quarter of it,
    // which brings the wall's right-hand stretch into view.
    platform::pressKey(39);
    for (int t = 0; t < 120; ++t) ASSERT_TRUE(stepInFocus(runner));
    RenderWorld();
    const float movedX = EntityX(g.p1->entity, 1);
    EXPECT_GT(movedX, startX + 300);
    EXPECT_GT(brightnessAt(g, movedX, EntityY(g.p1->entity, 1)), 40) << "the ship where it went";
    // A point of the diamond's upper-right wall, a fifth of the way from its right corner
    // (the wall's inner corner at (1180, -610), the tube's middle 12 units outside it).
    EXPECT_GT(brightnessAt(g, 1103 + 9, -533 + 9), 40) << "the wall";
}

}  // namespace
