/*
 * Runs the one-time startup load in a fixed order. Decoding of the first images starts on other
 * threads. Then the fonts come up along with a temporary camera and light, and the fade plays.
 * After that the images, game textures, achievement texts and icons, sounds, warp stars and level
 * data load. Once the progress is read, the save check runs, a cleared frame replaces the loading
 * text, the input mode is chosen, and precaching drops to 0.
 */
#include "app/resource_loading.h"

#include "app/achievement_logo.h"
#include "app/achievement_tables.h"
#include "app/challenge_texts.h"
#include "app/draw_helpers.h"
#include "app/enemy_descriptions.h"
#include "app/excoords.h"
#include "app/fonts.h"
#include "app/game_textures.h"
#include "app/images.h"
#include "app/level_data.h"
#include "app/level_profiles.h"
#include "app/precaching.h"
#include "app/save_check.h"
#include "app/settings.h"
#include "app/shutdown.h"
#include "app/skip_input.h"
#include "app/sounds.h"
#include "app/startup_state.h"
#include "app/warp_stars.h"
#include "engine3d/commands.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_state.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/mouse.h"
#include "platform/window.h"

namespace {

constexpr float kResourceLoadingFadeEnd = 2.0f;
constexpr float kResourceLoadingFadeStep = 0.01f;
constexpr float kResourceLoadingFadeSkipTo = 1.5f;

void drawLoadingText(float fade) {
    platform::setImageFont(fontSmall);
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setAlpha(fade);
    platform::setScale(screenScaleX, screenScaleY);
    // Positions are on the virtual 800 × 600 screen scaled to the window, so 400 is its horizontal
    // middle.
    drawText("loading...", 400.0f * screenScaleX, 300.0f * screenScaleY, 1);
    platform::setScale(0.5f * screenScaleX, 0.5f * screenScaleY);
    drawText("please wait...", 400.0f * screenScaleX, 350.0f * screenScaleY, 1);
    // The scale is left at 0.35 after the text; loadResources sets it back to 1 once the fade
    // ends.
    platform::setScale(0.35f * screenScaleX, 0.35f * screenScaleY);
}

void showClearedFrame() {
    RenderWorld();
    Begin2D();
    platform::clearScreen();
    End2D();
    platform::flip();
}

}  // namespace

void showLoadingFade() {
    float fade = 0.0f;
    while (fade < kResourceLoadingFadeEnd) {
        // Both quit paths are checked on every fade frame, so the program can be left while the
        // loading screen is showing.
        if (platform::appCloseRequested()) quitGame();
        checkQuitKeys();
        RenderWorld();
        fade += kResourceLoadingFadeStep;
        Begin2D();
        drawLoadingText(fade);
        End2D();
        // The skip is tested after the frame is drawn, so the frame that sees it still shows the
        // fade value from before the jump.
        if (skipPressed()) fade = kResourceLoadingFadeSkipTo;
        platform::flip();
    }
}

void chooseInputMode() {
    if (usejoy == 1 && joystickCount > 0) {
        inputModeFlag = 0;
    } else if (usejoy == 0 && keysonly == 1) {
        inputModeFlag = 1;
    }
}

void loadResources(bool showFade) {
    // The first images' files decode meanwhile on other threads: only the pixels are read
    // ahead; the images are made at their turn below.
    startDecodingFirstImages(resFolder);
    buildFonts();
    createExcoords();

    // The camera is kept until the game textures are loaded, and the light only through the fade.
    // CreateLight may return null, so each use of the light is guarded.
    TCamera* camera = CreateCamera();
    PositionEntity(camera, 0, 0, -20);
    TLight* light = CreateLight(1);
    if (light != nullptr) PositionEntity(light, 0, 0, -20);
    if (showFade) showLoadingFade();
    if (light != nullptr) FreeEntity(light);
    platform::setScale(1.0f, 1.0f);
    platform::setImageFont(fontSmall);
    platform::setAutoMidHandle(true);
    platform::setMaskColour(0, 0, 0);

    // This makes the images from the pixels whose decoding startDecodingFirstImages began, so it
    // must come after that call.
    loadFirstImages(resFolder);
    loadGameTextures();
    FreeEntity(camera);

    fillAchievementTexts();
    // The list is emptied before the icons load, so loading again does not add a second set of
    // icons to it.
    achievementLogoList.clear();
    loadAchievementIcons(resFolder);
    loadSecondImages(resFolder);
    loadSounds();
    createWarpStars();

    resetLevelProfiles();
    loadLevelData();
    levelProgressLoaded = 1;
    // With the settings and the progress read, try their writes now: a file that cannot be
    // saved to is reported at start, not after a whole play.
    checkSavesPossible();
    setChallengeDescriptions();
    createEnemyDescriptions();

    // This replaces the last fade frame, which otherwise stays on screen, with a cleared one
    // before play begins.
    showClearedFrame();
    chooseInputMode();
    precaching = 0;
}
