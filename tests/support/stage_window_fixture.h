#pragma once
// A fixture for tests that play a stage in a real window (Xvfb with Mesa's software GL in CI):
// SetUp opens the game's graphics as start-up does, loads the generated resources of the build
// folder and resets the session's and the stages' globals with a fixed seed; TearDown closes
// it all; playUntil and pixelsAround play a stage and probe what it shows. Skipped without a
// DISPLAY. Header only: BLORPTIDE_BUILD_DIR is the test's.
//
// The platform clock is the manual one, as in headless runs: the window's frame limiter then
// moves it on by each frame's 1/60 s instead of sleeping, so every frame is drawn at the time
// a 60 fps run gives it (what the stages draw by the clock included), however fast or slow
// the machine is, and no test waits for the wall clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/game_textures.h"
#include "app/graphics_open.h"
#include "app/images.h"
#include "app/resource_loading.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "engine3d/render_backend.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/window.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "session/session_globals.h"
#include "session/session_runner.h"
#include "stages/stage_params.h"

namespace testsupport {

class StageWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        platform::useManualClock(0);
        platform::selectBackend(platform::Backend::Sdl);
        resetSettingsGlobals();
        screendepth = 2;
        computeScreenScale();
        ASSERT_TRUE(openGameGraphics()) << platform::graphicsFailure();
        resFolder = BLORPTIDE_BUILD_DIR "/res";
        loadResources(false);
        resetSessionGlobals();
        resetStageParams();
        platform::seedRnd(7);
    }
    void TearDown() override {
        platform::useRealClock();
        if (!platform::graphicsOpen()) return;
        backgrounds = 1;
        // The keys, the mouse buttons and the pointer go back as a new process has them: a run
        // played from a replay leaves its held keys and fire button down and the pointer where
        // its input or the display server put it, and a later test's run reads them from its
        // first tick.
        platform::resetKeyboard();
        platform::resetMouse();
        ClearWorld(1, 1, 1);
        // The loaded models, textures and pictures went with the world: forget them, so that a
        // later test of the same program finds no pointer to a freed one (a headless session
        // copies the question-mark model when it is set).
        clearTemplateMeshGlobals();
        clearGameTextureGlobals();
        clearImageGlobals();
        platform::closeGraphics();
        platform::selectBackend(platform::Backend::Null);
        engine3d::setRenderBackend(nullptr);
    }

    // One tick as if the window kept the focus: other tests' windows under the same X server
    // may take it, which pauses a session; these tests are about drawing.
    static bool stepInFocus(SessionRunner& runner) {
        platform::setAppSuspended(false);
        gamePaused = 0;
        return runner.step();
    }

    // One tick in focus whose frame runs every draw call but shades nothing (the rasteriser is
    // off), for ticks no probe looks at. The first frame is shaded all the same: it captures the
    // reflection map later frames show.
    static bool stepUnseen(SessionRunner& runner) {
        setRasterizing(runner.game().updateBGs == 1);
        const bool stepped = stepInFocus(runner);
        setRasterizing(true);
        return stepped;
    }
    // The session's frame drawn the same way.
    static void drawUnseen(newgame& g) {
        setRasterizing(g.updateBGs == 1);
        g.draw();
        setRasterizing(true);
    }

    // Plays in focus until the session's gametimer reaches `gametimer` (at most 3000 ticks).
    // Only the last two frames are shaded, so a probe right after sees a frame as played.
    static void playUntil(SessionRunner& runner, int gametimer) {
        newgame& g = runner.game();
        for (int t = 0; t < 3000 && g.gametimer < gametimer; ++t)
            ASSERT_TRUE(g.gametimer + 2 >= gametimer ? stepInFocus(runner) : stepUnseen(runner));
        ASSERT_EQ(g.gametimer, gametimer);
    }

    // How many back-buffer pixels within `reach` of where `cam` shows the world point pass `test`.
    template <typename Test>
    static int pixelsAround(TCamera* cam, float wx, float wy, float wz, int reach, Test test) {
        CameraProject(cam, wx, wy, wz);
        const int x = static_cast<int>(ProjectedX()), y = static_cast<int>(ProjectedY());
        int n = 0;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) n += test(backBufferPixel(x + dx, y + dy)) ? 1 : 0;
        return n;
    }
    // The same through the play camera.
    template <typename Test>
    static int pixelsAround(newgame& g, float wx, float wy, float wz, int reach, Test test) {
        return pixelsAround(g.cam, wx, wy, wz, reach, test);
    }
    template <typename Test>
    static int pixelsAround(newgame& g, float wx, float wy, int reach, Test test) {
        return pixelsAround(g.cam, wx, wy, 0, reach, test);
    }
};

}  // namespace testsupport
