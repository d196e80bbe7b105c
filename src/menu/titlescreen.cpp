/*
 * Runs the title screen's scene. createent builds the camera, light, logo, sky sphere and 50 star
 * tiles around x −1000. Update advances the drift and watches for confirmation on each pass.
 * draw2d lays the fade, credit and prompt over the rendered frame, and freeall releases
 * everything. timer is shared by Update (tile sway) and draw2d (prompt blink). Input is flushed on
 * entry and again on confirmation, so a press that ended an earlier screen, or this one, is not
 * counted again.
 */
#include "menu/titlescreen.h"

#include "app/display_toggle.h"
#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/game_textures.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "engine3d/commands.h"
#include "menu/star_tile.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/log.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/window.h"

const char* const kTitleCredit = "Blorptide - a game by the Blorptide team - 2009 to 2011";

namespace {

constexpr int kTitlescreenFlushedJoyButtons = 15;
constexpr float kTitlescreenSceneX = -1000;
constexpr float kTitlescreenFadeStep = 0.05f;
constexpr DriftLayout kTileLayout = {.floorY = -7, .ceilingY = 87, .alphaMax = 0.2f};


// The joyHit results are thrown away. The calls only use up presses queued on buttons 0 to 14, so
// those presses cannot confirm this screen.
void titlescreenForgetInput() {
    platform::flushMouse();
    platform::flushKeys();
    if (usejoy == 1)
        for (int button = 0; button < kTitlescreenFlushedJoyButtons; ++button) platform::joyHit(button, joystickport);
}

// The mouse is read first. With a left click pending, the gamepad and Return hits go unread this
// pass and are then dropped by the flush in Update.
bool titlescreenConfirmHit() {
    return platform::mouseHit(1) > 0 || (usejoy == 1 && platform::joyHit(jFireDownButton, joystickport) > 0) ||
           platform::keyHit(platform::vk::kReturn) > 0;
}

void followTitleMusic() {
    // With music at 0 or below, the channel is left untouched: it is neither started nor silenced.
    if (music <= 0) return;
    // The channel is started again whenever it has stopped, so the title music keeps going for as
    // long as the screen runs.
    if (platform::audioChannelIsActive(titlemusic) == platform::AudioActivity::Stopped) {
        platform::audioChannelPlay(titlemusic, false);
        platform::audioChannelSetVolume(titlemusic, music);
    }
    // Suspended, the music plays on silently and comes back when the window is active again.
    platform::audioChannelSetVolume(titlemusic, platform::appSuspended() ? 0.0f : music);
}

template <typename T>
void freeEntity(T*& entity) {
    // Nulling the pointer lets freeall run on a partly built scene, or a second time, without
    // freeing an entity twice.
    if (entity != nullptr) FreeEntity(entity);
    entity = nullptr;
}

}  // namespace

int titlescreen::createent() {
    platform::debugLog("title screen");
    playSound(ohhhsnd, 1, 1.0f);
    titlescreenForgetInput();

    cam = CreateCamera();
    PositionEntity(cam, kTitlescreenSceneX, 0, -100);
    light = CreateLight(1);
    PositionEntity(light, kTitlescreenSceneX, 0, -100);

    logosprite = CreateSprite();
    EntityTexture(logosprite, newlogo3tex);
    ScaleSprite(logosprite, 40, 40);
    EntityFX(logosprite, 33);  // full-bright, forced alpha blending
    PositionEntity(logosprite, kTitlescreenSceneX, 0, 0);

    skysphere1 = CreateSphere(16);
    ScaleTexture(starstex, 0.25f, 0.25f);
    EntityTexture(skysphere1, starstex);
    EntityAlpha(skysphere1, 0.6f);
    ScaleEntity(skysphere1, 280, 280, 280);
    PositionEntity(skysphere1, kTitlescreenSceneX, 0, 1);
    FlipMesh(skysphere1);  // seen from inside

    // Only the first kTiles of the 100 slots are built. The rest stay null, and freeall also walks
    // only the first kTiles.
    for (int i = 0; i < kTiles; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        flralpha[slot] = 0;
        flr[slot] = makeDriftTile(flrsurf[slot], i, kTileLayout);
        // Red 255 and green 50, with blue passed as 100 + Rand(−60, 180), i.e. between 40 and 280.
        EntityColor(flr[slot], 255, 50, static_cast<float>(100 + platform::Rand(-60, 180)));
        EntityShininess(flr[slot], 1);
    }
    return 0;
}

int titlescreen::Update() {
    displayToggle();
    followTitleMusic();
    // timer is 1 on the first pass. draw2d reads the same count for its blink.
    timer += 1;
    TurnEntity(skysphere1, 0, -0.01f, 0);
    for (int i = 0; i < kTiles; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        driftStarTile(flr[slot], flralpha[slot], i, timer, kTileLayout);
    }
    // Returning 1 tells the owner to stop drawing frames. The two sounds and the second flush
    // happen only on that pass.
    if (!titlescreenConfirmHit()) return 0;
    playSound(ahhhsnd, 1, 1.0f);
    playSound(fliptileendsnd, 1, 1.0f);
    titlescreenForgetInput();
    return 1;
}

int titlescreen::draw2d() {
    // The rectangle starts opaque and loses 0.05 per frame, so it is gone after 20 frames. Each
    // frame draws with the alpha it had before that frame's step.
    platform::setAlpha(fadealpha);
    platform::setColour(0, 0, 0);
    if (fadealpha > 0) fadealpha -= kTitlescreenFadeStep;
    // The whole window, whatever its size: 800 × 600 design units at the screen scale.
    platform::setScale(screenScaleX, screenScaleY);
    platform::drawRect(0, 0, 800, 600);
    resetDrawState();

    platform::setImageFont(fontSmall);
    platform::setScale(0.6f * screenScaleX, 0.6f * screenScaleY);
    drawText(kTitleCredit, 400 * screenScaleX, 570 * screenScaleY, 1);

    // The alpha swings between 0.2 and 1, with 8° per frame giving one full blink every 45 frames.
    platform::setAlpha(0.6f + 0.4f * sinDeg(8 * static_cast<float>(timer)));
    if (usejoy == 1) {
        drawText("press", 400 * screenScaleX, 480 * screenScaleY, 1);
        platform::setScale(0.45f * screenScaleX, 0.45f * screenScaleY);
        platform::drawImage(xboxaimg, 400 * screenScaleX, 500 * screenScaleY);
    } else {
        // The spaces in the text leave room for the mouse image drawn at x 382 just after it.
        drawText("click          to start", 400 * screenScaleX, 490 * screenScaleY, 1);
        platform::setScale(0.22f * screenScaleX, 0.22f * screenScaleY);
        platform::drawImage(mouseleftimg, 382 * screenScaleX, 490 * screenScaleY);
    }
    resetDrawState();
    return 0;
}

int titlescreen::freeall() {
    freeEntity(cam);
    freeEntity(light);
    freeEntity(skysphere1);
    for (int i = 0; i < kTiles; ++i) {
        freeEntity(flr[static_cast<std::size_t>(i)]);
        flrsurf[static_cast<std::size_t>(i)] = nullptr;
    }
    // The music is paused only if it is playing at this point.
    if (platform::audioChannelIsActive(titlemusic) == platform::AudioActivity::Playing)
        platform::audioChannelPause(titlemusic);
    freeEntity(logosprite);
    return 0;
}
