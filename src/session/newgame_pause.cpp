// The pause: the pause key toggles it, the pause menu ("resume", "control", "audio", "restart",
// "quit") and its six panels run while it lasts, and "restart" starts the stage again. The
// owner calls checkpause after every Update, and also while Update is skipped for the pause.
#include <memory>

#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/stick_axes.h"
#include "panels/audio_panel.h"
#include "panels/controls_panel.h"
#include "panels/gamepad_config_panel.h"
#include "panels/key_config_panel.h"
#include "panels/two_choice_panels.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/mouse.h"
#include "platform/window.h"
#include "session/newgame.h"
#include "session/session_globals.h"
#include "stages/borderbase.h"
#include "stages/level11_kit.h"

namespace {

constexpr int kMenuItems = 5;  // resume, control, audio, restart, quit
enum MenuItem { kResume = 0, kControl = 1, kAudio = 2, kRestart = 3, kNewgamePauseQuit = 4 };
constexpr int kNewgamePauseJoyGate = 10;           // joytimer above this before the gamepad acts again
constexpr int kPadPauseDelay = 60;     // drawn frames between two toggles by the pad
constexpr int kNewgamePauseLeftMouse = 1;
constexpr int kRightMouse = 2;

bool padReady(const newgame& g) { return usejoy == 1 && g.joytimer > kNewgamePauseJoyGate; }

bool padHit(const newgame& g, int button, int otherButton) {
    return padReady(g) && (platform::joyHit(button, joystickport) > 0 || platform::joyHit(otherButton, joystickport) > 0);
}

// A back key closes the open panel: Escape hit in this call, the right button, or pad 1.
bool backPressed(const newgame& g, bool escapeHit) {
    return escapeHit || platform::mouseHit(kRightMouse) > 0 || padHit(g, 1, jFireRightButton);
}

}  // namespace

void newgame::createPausePanels() {
    pause_audiopanel = std::make_shared<audiopanel>();
    pause_controlspanel = std::make_shared<controlsPanel>();
    pause_joystickpanel = std::make_shared<joystickconfigpanel>();
    pause_keyspanel = std::make_shared<keyconfigpanel>();
    pause_resetpanel = std::make_shared<pauseresetpanel>();
    pause_quitpanel = std::make_shared<pauseexitpanel>();
}

bool newgame::optionPanelOpen() const {
    return pause_audiopanel->Hidden == 0 || pause_controlspanel->Hidden == 0 || pause_joystickpanel->Hidden == 0 ||
           pause_keyspanel->Hidden == 0;
}

bool newgame::pausePanelOpen() const {
    return optionPanelOpen() || pause_resetpanel->Hidden == 0 || pause_quitpanel->Hidden == 0;
}

void newgame::hidePausePanels() {
    pause_audiopanel->hide();
    pause_controlspanel->hide();
    pause_joystickpanel->hide();
    pause_keyspanel->hide();
    pause_resetpanel->hide();
    pause_quitpanel->hide();
}

void newgame::enterPause() {
    gamePaused = 1;
    pause_iconselected = 0;
    hidePausePanels();
    platform::flushMouse();
    muteMusic(currenttrack);
}

void newgame::leavePause() {
    gamePaused = 0;
    pause_unpause = 0;
    if (borderbase* stage = currentStage()) stage->joytimer = 0;
    platform::flushMouse();
    resumeMusic(currenttrack);
}

int newgame::checkpause() {
    // One read of Escape serves the toggle and the panels' back keys.
    const bool escapeHit = platform::keyHit(platform::vk::kEscape) > 0;

    // Leaving is never blocked; the pause key does not pause while the ship explodes or the
    // game fades out, so that a death cannot be paused away.
    bool toggle = pause_unpause == 1;
    if (!toggle && !optionPanelOpen()) {
        const bool padPause = joypausedelaytime >= kPadPauseDelay && platform::joyDown(jsuicideButton, joystickport);
        const bool mayPause = gamePaused == 1 || (fadeoutscreen == 0 && deathtimer < 1);
        toggle = (escapeHit || padPause) && mayPause;
    }
    if (toggle) {
        platform::flushKeys();
        joypausedelaytime = 0;
        if (gamePaused == 1) leavePause();
        else enterPause();
    }

    if (gamePaused == 1 && pause_keyspanel->Hidden == 0) pause_keyspanel->GetInput();
    if (gamePaused == 1) {
        runPausePanels(escapeHit);
        runPauseMenu();
    }
    return 0;
}

// The panels' frames, their results, and the back keys of the open one.
void newgame::runPausePanels(bool escapeHit) {
    const int audio = pause_audiopanel->Update();
    const int controls = pause_controlspanel->Update();
    const int pad = pause_joystickpanel->Update();
    const int keys = pause_keyspanel->Update();
    const int reset = pause_resetpanel->Update();
    const int quit = pause_quitpanel->Update();
    joytimer += 1;

    if (audio == 0) pause_audiopanel->hide();
    if (quit == 0) pause_quitpanel->hide();
    if (reset == 0) pause_resetpanel->hide();
    if (controls == 0) pause_controlspanel->hide();
    if (controls == 2) {
        pause_controlspanel->hide();
        pause_keyspanel->Reset();
    }
    if (reset == 1) restartFromPause();
    if (quit == 1) pause_confirmquit = 1;
    if (controls == 1) {
        pause_controlspanel->hide();
        platform::showPointer();
        pause_joystickpanel->Reset();
    }
    if (pad == 0) {
        pause_joystickpanel->hide();
        platform::hidePointer();
        pause_controlspanel->Reset();
    }
    if (keys == 0) {
        pause_keyspanel->hide();
        pause_controlspanel->Reset();
    }

    // Back keys, in the order controls, restart, audio, gamepad, keys; the quit panel has none.
    auto backCloses = [&](int hidden) {
        if (hidden != 0 || !backPressed(*this, escapeHit)) return false;
        joytimer = 0;
        return true;
    };
    if (backCloses(pause_controlspanel->Hidden)) pause_controlspanel->hide();
    if (backCloses(pause_resetpanel->Hidden)) pause_resetpanel->hide();
    if (backCloses(pause_audiopanel->Hidden)) pause_audiopanel->hide();
    if (pad != 0 && backCloses(pause_joystickpanel->Hidden)) {
        pause_joystickpanel->hide();
        platform::hidePointer();
        pause_controlspanel->Reset();
    }
    if (backCloses(pause_keyspanel->Hidden)) {
        pause_keyspanel->hide();
        platform::hidePointer();
        pause_controlspanel->Reset();
    }
}

// The menu itself, while no panel is open: up and down wrap, a confirm acts on the item.
void newgame::runPauseMenu() {
    if (pausePanelOpen()) return;
    const bool up = platform::keyHit(platform::vk::kUp) > 0 || platform::keyHit(upkey) > 0 ||
                    (padReady(*this) && moveAxisY() < -jThreshhold);
    if (up) {
        pause_iconselected = (pause_iconselected + kMenuItems - 1) % kMenuItems;
        joytimer = 0;
        playSound(fliptileendsnd, 1, 1.0f);
    }
    const bool down = platform::keyHit(platform::vk::kDown) > 0 || platform::keyHit(downkey) > 0 ||
                      (padReady(*this) && moveAxisY() > jThreshhold);
    if (down) {
        pause_iconselected = (pause_iconselected + 1) % kMenuItems;
        joytimer = 0;
        playSound(fliptileendsnd, 1, 1.0f);
    }
    const bool confirm = platform::keyHit(platform::vk::kReturn) > 0 || platform::keyHit(platform::vk::kSpace) > 0 ||
                         platform::mouseHit(kNewgamePauseLeftMouse) > 0 || padHit(*this, 0, jFireDownButton);
    if (!confirm) return;
    joytimer = 0;
    switch (pause_iconselected) {
        case kResume: pause_unpause = 1; break;
        case kControl: pause_controlspanel->Reset(); break;
        case kAudio: pause_audiopanel->Reset(); break;
        case kRestart: pause_resetpanel->Reset(); break;
        case kNewgamePauseQuit: pause_quitpanel->Reset(); break;
        default: break;
    }
}

// "restart": the stage starts again as a retry; the life the retry takes is given first, so the
// lives stay as they were, and the pause ends on the next call. A restart during the ship's
// explosion also ends the explosion's count, so that the pause key works again.
void newgame::restartFromPause() {
    score = 0;
    lives += 1;
    multiplier = 1;
    multicount = 0;
    exitID = -1;
    pause_unpause = 1;
    playerdying = 0;
    deathtimer = 0;
    setupwave();
}

void newgame::keepChallengeAtQuit() {
    if (practicemode != 1) return;
    borderbase* stage = currentStage();
    keepEndlessChallengeScore(level, sublevel, score, stage);
    if (stage != nullptr && stage->gotnewchallengescore == 1) challenge_hasSetHighScore = 1;
}
