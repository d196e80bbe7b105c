/*
 * Runs the start-up screens between resource loading and the outer loop in the fixed order set by
 * runFirstRunAndTitle: the profile step, the one-time gamepad set-up, the connection test with
 * upload of queued results, the splash and the title screen. One camera and light, made at the
 * start, serve every screen up to the splash and are freed before the title screen. Each screen
 * loop answers close requests and quit keys, draws a 3D pass and a Begin2D/End2D section, then
 * flips.
 */
#include "app/first_run.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/game_textures.h"
#include "app/logged_scores.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/shutdown.h"
#include "app/skip_input.h"
#include "app/sound_helpers.h"
#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "menu/titlescreen.h"
#include "panels/firstrunjoystickpanel.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_state.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/log.h"
#include "platform/mouse.h"
#include "platform/window.h"
#include "scores/score_service.h"
#include "scores/service_wait.h"
#include "session/effects/glshrap.h"
#include "session/effects/glsprite.h"
#include "session/player.h"
#include "session/quad_batch.h"

namespace {

// The splash fades in by 0.01 per frame up to 2.0, about 200 frames, the second hundred with the
// alpha at or above 1; a skip jumps to 1.5, leaving about 50.
constexpr float kFirstRunFadeEnd = 2.0f;
constexpr float kFirstRunFadeStep = 0.01f;
constexpr float kFirstRunFadeSkipTo = 1.5f;
constexpr int kRingSteps = 100;  // steps of the ship's ring, step i at radius 2.5 i

// The camera and light of the start-up screens, from step 1 to the end of the splash.
struct StartupScene {
    TCamera* camera = nullptr;
    TLight* light = nullptr;
};

// The second PositionEntity decides where the camera ends up; the light is placed only when
// CreateLight returned one.
StartupScene makeStartupScene() {
    StartupScene scene;
    scene.camera = CreateCamera();
    PositionEntity(scene.camera, 0, 0, -20);
    CameraZoom(scene.camera, 0.0016f);
    CameraProjMode(scene.camera, 2);
    PositionEntity(scene.camera, 800, -600, -400);
    CameraRange(scene.camera, 1, 1000);
    scene.light = CreateLight(1);
    if (scene.light != nullptr) PositionEntity(scene.light, 0, 0, -20);
    return scene;
}

// Frees the light before the camera and nulls both, so a second call frees nothing.
void freeStartupScene(StartupScene& scene) {
    if (scene.light != nullptr) FreeEntity(scene.light);
    if (scene.camera != nullptr) FreeEntity(scene.camera);
    scene = {};
}

// What every start-up screen does first in each frame.
void answerQuitRequests() {
    if (platform::appCloseRequested()) quitGame();
    checkQuitKeys();
}

// Draws the status at virtual (10, 570) in the current font and 2D state and flips; the screen is
// cleared afterwards so the next frame begins blank.
void showConnectingFrame(const char* status = "connecting...") {
    RenderWorld();
    Begin2D();
    platform::drawText(status, 10.0f * screenScaleX, 570.0f * screenScaleY);
    End2D();
    platform::flip();
    platform::clearScreen();
}

}  // namespace

int firstPlayStep() {
    if (firstplay != 1) {
        platform::printLine("already played");
        return 1;
    }
    platform::printLine("first play");
    firstplay = 0;
    onlineProfilePrompt();
    saveSettings();
    return 0;
}

// The set-up's effects in one additive quad batch over the 3D frame: its sparks advanced and
// drawn, and while a set-up page is open the ship's ring; then the ship's lines.
void drawFirstRunEffects(firstrunjoystickpanel& panel, const std::array<float, kRingSteps>& ringSteps) {
    quadbatch::begin(quadbatch::Blend::Additive, particletexid);
    for (std::shared_ptr<glshrap> piece : panel.glshraplist) {
        // The || stops at updateTimers: a piece whose timers end is removed without its Update
        // running that frame.
        if (piece->updateTimers() == 1 || piece->Update(panel.explosionlist) == 1) panel.glshraplist.remove(piece);
    }
    for (std::shared_ptr<glsprite> sprite : panel.glspritelist)
        if (sprite->Update() == 1) panel.glspritelist.remove(sprite);
    // The ring is drawn only on phases 1 to 3 and only while the panel holds a player; its lines
    // come after the additive batch has ended, outside it.
    const bool setupPage = panel.phase >= 1 && panel.phase <= 3 && panel.p1;
    if (setupPage) panel.p1->drawring(0.5f, 100, ringSteps.data());
    quadbatch::end();
    if (setupPage) panel.p1->drawlines();
}

void firstRunGamepadSetup() {
    if (joystickCount < 1 || firstjoy != 0) return;
    usejoy = 1;
    firstrunjoystickpanel panel;
    Collisions(1, 2, 2, 2);
    Collisions(2, 1, 2, 2);
    std::array<float, kRingSteps> ringSteps{};
    // Radius table for the ring: step i is 2.5 i, so step 99 is 247.5.
    for (int i = 0; i < kRingSteps; ++i) ringSteps[static_cast<std::size_t>(i)] = static_cast<float>(i) * 2.5f;
    int finished = 0;
    while (finished == 0) {
        // A close request ends the program with the settings saved, as in every other loop.
        answerQuitRequests();
        UpdateWorld(1);
        ClearCollisions();
        RenderWorld();
        drawFirstRunEffects(panel, ringSteps);
        Begin2D();
        // Returns 0 while the set-up goes on; it runs inside the 2D section because it draws the
        // panel's pages.
        finished = panel.Update();
        End2D();
        platform::flip();
    }
    firstjoy = 1;
    panel.Free();
}

void testScoreService(int mayTest) {
    if (autosub != 1) {
        scoreServiceOnline = 0;
    } else if (mayTest == 0) {
        // The profile prompt ran during this start and left the service's state behind.
    } else if (wexoProfileId == 0) {
        scoreServiceOnline = 0;
        platform::printLine("no profile");
    } else {
        std::string error;
        // While the scope lives, each waiting stage of the blocking check redraws the connecting
        // frame with that stage's text.
        const ServiceWaitScope waiting({[](ServiceWaitStage stage) { showConnectingFrame(serviceWaitText(stage)); }});
        if (checkProfileConnection(error, playername, playerpassword, caBundlePath, wexoProfileId) == 1) {
            scoreServiceOnline = 1;
            platform::printLine("can connect");
        } else {
            scoreServiceOnline = 0;
            platform::printLine("no connection");
        }
    }
    if (scoreServiceOnline != 1) return;
    // The queue is read only to learn whether anything waits; sendLoggedScores does the sending
    // itself.
    std::vector<loggedScore> queued;
    loadLoggedScores(queued);
    if (queued.empty()) return;
    platform::printLine("found logged, will upload");
    sendLoggedScores("", playername, playerpassword, wexoProfileId, caBundlePath, 1);
}

void dropMissingGamepad() {
    if (usejoy == 1 && joystickCount == 0) {
        usejoy = 0;
        keysonly = 0;
    }
}

void showStudioSplash() {
    float fade = 0.0f;
    playSound(yes3snd, 1, 1.0f);
    while (fade < kFirstRunFadeEnd) {
        answerQuitRequests();
        RenderWorld();
        fade += kFirstRunFadeStep;
        Begin2D();
        platform::setImageFont(fontLarge);
        platform::setBlend(platform::BlendMode::Alpha);
        platform::setAlpha(fade);
        platform::setScale(0.8f * screenScaleX, 0.8f * screenScaleY);
        drawText("Quennet's Games", 400.0f * screenScaleX, 300.0f * screenScaleY, 1);
        platform::setImageFont(fontSmall);
        platform::setScale(0.8f * screenScaleX, 0.8f * screenScaleY);
        drawText("- 2011 -", 400.0f * screenScaleX, 350.0f * screenScaleY, 1);
        // This last scale stays set after the loop ends; runFirstRunAndTitle sets it back to 1.
        platform::setScale(0.35f * screenScaleX, 0.35f * screenScaleY);
        End2D();
        if (skipPressed()) fade = kFirstRunFadeSkipTo;
        platform::flip();
    }
}

void drawTitleFrame(titlescreen& title) {
    platform::clearScreen();
    RenderWorld();
    Begin2D();
    title.draw2d();
    End2D();
}

void runTitleScreen() {
    titlescreen title;
    title.createent();
    // Update turns nonzero once the player confirms; the entities made by createent are freed only
    // after that.
    while (title.Update() == 0) {
        answerQuitRequests();
        drawTitleFrame(title);
        platform::flip();
    }
    title.freeall();
}

void runFirstRunAndTitle() {
    StartupScene scene = makeStartupScene();
    // The result tells testScoreService whether to test: 0 right after the prompt, which has
    // already set the service state.
    const int mayTest = firstPlayStep();
    firstRunGamepadSetup();
    showConnectingFrame();
    testScoreService(mayTest);
    dropMissingGamepad();
    showStudioSplash();
    // Freed before the title screen; scale and font are reset because the splash left its 0.35
    // scale behind.
    freeStartupScene(scene);
    platform::setScale(1.0f, 1.0f);
    platform::setImageFont(fontSmall);
    runTitleScreen();
}
