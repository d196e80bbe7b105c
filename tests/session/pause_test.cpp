// The pause in-process: toggling it, its menu, its six panels and the restart of the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "headless_session.h"
#include "panels/audio_panel.h"
#include "panels/controls_panel.h"
#include "panels/gamepad_config_panel.h"
#include "panels/key_config_panel.h"
#include "panels/two_choice_panels.h"
#include "app/fonts.h"
#include "app/precaching.h"
#include "app/settings.h"
#include "app/sounds.h"
#include "platform/audio.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/mouse.h"
#include "session/newgame.h"
#include "session/session_globals.h"
#include "session/session_runner.h"
#include "sound_files.h"
#include "test_fonts.h"
#include "wave_scenario.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::hitKey;
using testsupport::loseShipToTrap;

constexpr int kLeftArrow = 37;
constexpr int kRightArrow = 39;
constexpr int kRightMouse = 2;

// Each hitKey is one full key hit, so this steps a menu times entries.
void hitTimes(HeadlessSession& s, int code, int times) {
    for (int i = 0; i < times; ++i) hitKey(s, code);
}

// A session in its wave, paused with the menu on "resume".
struct Paused {
    HeadlessSession s{2, 0};
    newgame& g = s.game();
    // tickUntilWave first puts the session in play, so Escape opens the pause instead of being
    // gated.
    Paused() {
        s.tickUntilWave();
        hitKey(s, platform::vk::kEscape);
    }
    // Moves the menu to item and confirms it.
    void choose(int item) {
        // Items count down from "resume" at 0, so item is the number of Down presses.
        hitTimes(s, platform::vk::kDown, item);
        hitKey(s, platform::vk::kReturn);
    }
};

TEST(Pause, EscapeEntersAndLeavesThePauseAndTheTickStandsStillMeanwhile) {
    Paused p;
    EXPECT_EQ(gamePaused, 1);
    EXPECT_EQ(p.g.pause_iconselected, 0);
    const int wave = p.g.gametimer;
    // The timer stands still through 30 paused ticks. After Escape, one tick moves it on by
    // exactly 1.
    p.s.tick(30);
    EXPECT_EQ(p.g.gametimer, wave);
    hitKey(p.s, platform::vk::kEscape);
    EXPECT_EQ(gamePaused, 0);
    p.s.tick();
    EXPECT_EQ(p.g.gametimer, wave + 1);  // the call that leaves comes after the skipped Update
}

struct GateCase {
    const char* name;
    int deathtimer;
    int fadeoutscreen;
    int pauses;
};

class PauseKeyGate : public ::testing::TestWithParam<GateCase> {};

// Escape is pressed and released, then checkpause is called directly. Only the row with deathtimer
// 0 and fadeoutscreen 0 pauses. gamePaused is a global, so it is reset for the next row.
TEST_P(PauseKeyGate, ThePauseKeyDoesNotPauseWhileTheShipExplodesOrTheGameFadesOut) {
    const GateCase c = GetParam();
    HeadlessSession s(2, 0);
    s.tickUntilWave();
    newgame& g = s.game();
    g.deathtimer = c.deathtimer;
    g.fadeoutscreen = c.fadeoutscreen;
    platform::pressKey(platform::vk::kEscape);
    platform::releaseKey(platform::vk::kEscape);
    g.checkpause();
    EXPECT_EQ(gamePaused, c.pauses);
    gamePaused = 0;
}

INSTANTIATE_TEST_SUITE_P(ByState, PauseKeyGate,
                         ::testing::Values(GateCase{"playing", 0, 0, 1}, GateCase{"exploding", 1, 0, 0},
                                           GateCase{"fadingOut", 0, 1, 0}),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST(PauseMenu, UpOnResumeHighlightsQuitAndDownWrapsBack) {
    Paused p;
    hitKey(p.s, platform::vk::kUp);
    // Up from "resume" wraps to "quit" at 4, and Down from there wraps back to 0.
    EXPECT_EQ(p.g.pause_iconselected, 4);
    hitKey(p.s, platform::vk::kDown);
    EXPECT_EQ(p.g.pause_iconselected, 0);
}

// Where a text drawn centred has its middle (to the pixel the centring rounds to).
float centreX(const platform::DrawRecord& r) { return r.x + r.width * r.state.scaleX / 2; }
float centreY(const platform::DrawRecord& r) { return r.y + r.height * r.state.scaleY / 2; }

// The texts a tick draws, in order, with the colour each was drawn in.
std::vector<platform::DrawRecord> textsOfATick(HeadlessSession& s) {
    // The recorder is local to this function, so only the draws of this one tick are kept.
    platform::DrawRecorder recorder;
    s.tick();
    std::vector<platform::DrawRecord> texts;
    for (const platform::DrawRecord& r : recorder.records())
        if (r.kind == platform::DrawKind::Text) texts.push_back(r);
    return texts;
}

TEST(PauseMenu, ShowsThePausedHeaderAndFiveButtonsUntilAPanelOpens) {
    // The fonts give the texts real widths for the centring checks. precaching is set back to 1 at
    // the end.
    ASSERT_TRUE(testsupport::registerTestFonts());
    buildFonts();
    precaching = 0;  // the start-up warm-up is over
    Paused p;
    hitKey(p.s, platform::vk::kDown);  // "control" selected
    const auto texts = textsOfATick(p.s);
    const char* expected[] = {"paused", "resume", "control", "audio", "restart", "quit"};
    auto at = std::find_if(texts.begin(), texts.end(), [](const auto& r) { return r.text == "paused"; });
    ASSERT_NE(at, texts.end()) << "the header";
    EXPECT_NEAR(centreX(*at), 400, 1);
    EXPECT_NEAR(centreY(*at), 175, 1);
    ASSERT_GE(texts.end() - at, 6);
    // The labels follow the header in draw order, centred at x 400 and y 250, 300, 350, 400 and
    // 450.
    for (int i = 1; i < 6; ++i) {
        const platform::DrawRecord& label = at[i];
        EXPECT_EQ(label.text, expected[i]);
        EXPECT_NEAR(centreX(label), 400, 1);  // centring keeps whole pixels
        EXPECT_NEAR(centreY(label), 250.0f + 50.0f * static_cast<float>(i - 1), 1) << label.text;
        // The selected label pulses in grey; the others are black.
        if (i == 2) {
            EXPECT_EQ(label.state.red, static_cast<int>(255 * p.g.pause_highlightstrength));
        } else {
            EXPECT_EQ(label.state.red, 0) << label.text;
        }
    }

    p.choose(1);  // from "control" one more down: the audio panel opens
    ASSERT_EQ(p.g.pause_audiopanel->Hidden, 0);
    const auto withPanel = textsOfATick(p.s);
    EXPECT_EQ(std::count_if(withPanel.begin(), withPanel.end(), [](const auto& r) { return r.text == "paused"; }), 0)
        << "the menu gives way to its open panel";
    precaching = 1;
}

TEST(PauseMenu, ResumeLeavesOnTheNextCall) {
    Paused p;
    // Choosing resume only sets pause_unpause. The next tick clears it and gamePaused.
    p.choose(0);
    EXPECT_EQ(p.g.pause_unpause, 1);
    p.s.tick();
    EXPECT_EQ(gamePaused, 0);
    EXPECT_EQ(p.g.pause_unpause, 0);
}

TEST(PauseRestart, ScoreZeroSameLivesAndThePauseEndsOnTheNextCall) {
    Paused p;
    p.g.score = 5000;
    p.g.multiplier = 4;
    const int lives = p.g.lives;
    // Item 3 opens the restart panel. Left picks "restart" and Return confirms, which zeroes score
    // and timer, resets multiplier to 1, keeps lives and frees the stage once to rebuild it.
    p.choose(3);
    ASSERT_EQ(p.g.pause_resetpanel->Hidden, 0);
    hitKey(p.s, kLeftArrow);  // "restart"
    hitKey(p.s, platform::vk::kReturn);
    EXPECT_EQ(p.g.score, 0);
    EXPECT_EQ(p.g.multiplier, 1);
    EXPECT_EQ(p.g.lives, lives);
    EXPECT_EQ(p.g.gametimer, 0);
    EXPECT_EQ(p.s.stage().freeCalls, 1);  // the same stage, rebuilt
    p.s.tick();
    EXPECT_EQ(gamePaused, 0);
}

TEST(PauseRestart, DuringTheShipsExplosionEndsItSoThePauseKeyWorksAgain) {
    HeadlessSession s(2, 0);
    s.tickUntilWave();
    newgame& g = s.game();
    loseShipToTrap(s);
    s.tick(5);
    // Escape is gated while the ship explodes, so the pause is entered directly here. The same
    // restart keys follow.
    g.enterPause();
    hitTimes(s, platform::vk::kDown, 3);
    hitKey(s, platform::vk::kReturn);
    hitKey(s, kLeftArrow);
    hitKey(s, platform::vk::kReturn);
    s.tick();
    EXPECT_EQ(gamePaused, 0);
    // After the restart the death state is cleared, so Escape pauses again.
    EXPECT_EQ(g.playerdying, 0);
    EXPECT_EQ(g.deathtimer, 0);
    hitKey(s, platform::vk::kEscape);
    EXPECT_EQ(gamePaused, 1);
    gamePaused = 0;
}

TEST(PausePanels, EscapeWithTheAudioPanelOpenClosesOnlyThePanel) {
    Paused p;
    p.choose(2);
    ASSERT_EQ(p.g.pause_audiopanel->Hidden, 0);
    // With the audio panel open, Escape hides only the panel and the game stays paused.
    hitKey(p.s, platform::vk::kEscape);
    EXPECT_EQ(p.g.pause_audiopanel->Hidden, 1);
    EXPECT_EQ(gamePaused, 1);
}

// The pause's audio panel: Right on the music row raises `music` by 0.05, and leaving the pause
// slides the silenced track up to the new volume over a second.
TEST(PausePanels, TheAudioPanelRaisesTheMusicAndPlayResumesWithTheTrackSlidingToIt) {
    // The null backend mixes nothing audible; the test pulls samples by hand with audioPull.
    ASSERT_EQ(platform::audioStart(platform::AudioBackend::Null), 0);
    constexpr int kRate = platform::kAudioMixRate;
    // A 220 Hz sine, encoded as Ogg at the mix rate, serves as the current track.
    const testsupport::Bytes ogg =
        testsupport::makeOgg(testsupport::sineWave(220.0, 0.4f, kRate * 3, 2, kRate), 2, kRate, 0.0f);
    music = 0.5f;
    {
        Paused p;
        TBassStream* tracks[] = {&gametrack1, &gametrack2, &gametrack3, &gametrack4,
                                 &gametrack5, &gametrack6, &gametrack7};
        ASSERT_GE(p.g.currenttrack, 1);
        // currenttrack is 1-based, so track 1 is gametrack1.
        TBassStream& track = *tracks[p.g.currenttrack - 1];
        track = platform::audioStreamCreate(ogg.data(), ogg.size(), true);
        platform::audioChannelPlay(track, true);
        platform::audioChannelSetVolume(track, 0.0f);  // as the pause left it
        p.choose(2);
        ASSERT_EQ(p.g.pause_audiopanel->Hidden, 0);
        hitKey(p.s, platform::vk::kDown);  // "Done" → the music row
        hitKey(p.s, kRightArrow);
        EXPECT_NEAR(music, 0.55f, 1e-6f);
        EXPECT_EQ(p.g.pause_audiopanel->Hidden, 0);
        hitKey(p.s, platform::vk::kReturn);  // confirming a row leaves the panel open
        EXPECT_EQ(p.g.pause_audiopanel->Hidden, 0);
        // Item 0 is "Done", so Return on it closes the panel.
        p.g.pause_audiopanel->iconselected = 0;
        hitKey(p.s, platform::vk::kReturn);
        EXPECT_EQ(p.g.pause_audiopanel->Hidden, 1);
        // With no panel open, Escape leaves the pause and the slide starts.
        hitKey(p.s, platform::vk::kEscape);
        EXPECT_EQ(gamePaused, 0);
        std::vector<float> out(static_cast<std::size_t>(2 * kRate));  // room for a second of stereo
        // Each pull is half a second of frames. The slide is linear: 0.55 / 2 = 0.275 at the
        // midpoint, and 0.55 once the second has passed.
        platform::audioPull(out.data(), kRate / 2);
        EXPECT_NEAR(platform::audioChannelGetVolume(track), 0.275f, 0.01f) << "half way after half a second";
        platform::audioPull(out.data(), kRate / 2 + 10);
        EXPECT_NEAR(platform::audioChannelGetVolume(track), 0.55f, 1e-5f);
        // The track is emptied before audioFree shuts the backend down.
        track = {};
    }
    platform::audioFree();
}

TEST(PausePanels, EscapeWithTheRestartOrQuitPanelOpenLeavesThePause) {
    // Items 3 and 4 are the restart and quit panels. Unlike the audio panel, Escape with either of
    // them open ends the whole pause.
    for (int item : {3, 4}) {
        Paused p;
        p.choose(item);
        hitKey(p.s, platform::vk::kEscape);
        EXPECT_EQ(gamePaused, 0) << "item " << item;
    }
}

TEST(PausePanels, TheRightButtonClosesTheOpenPanel) {
    Paused p;
    p.choose(3);
    ASSERT_EQ(p.g.pause_resetpanel->Hidden, 0);
    // Pressing and releasing right takes effect on the next tick. It hides the panel but keeps the
    // game paused.
    platform::pressMouseButton(kRightMouse);
    platform::releaseMouseButton(kRightMouse);
    p.s.tick();
    EXPECT_EQ(p.g.pause_resetpanel->Hidden, 1);
    EXPECT_EQ(gamePaused, 1);
}

TEST(PausePanels, TheControlsPanelHandsOverToTheGamepadAndKeyPanelsAndGetsThemBack) {
    Paused p;
    p.choose(1);
    ASSERT_EQ(p.g.pause_controlspanel->Hidden, 0);
    p.s.tick(11);  // the controls panel takes no confirm in its first ten frames of the pause
    // Entry 1 hands over to the gamepad panel, and that panel's Return returns to controls. Entry
    // 2 opens the keys panel, which Escape closes back to controls.
    p.g.pause_controlspanel->iconselected = 1;
    hitKey(p.s, platform::vk::kReturn);
    EXPECT_EQ(p.g.pause_controlspanel->Hidden, 1);
    EXPECT_EQ(p.g.pause_joystickpanel->Hidden, 0);
    hitKey(p.s, platform::vk::kReturn);  // the gamepad panel's "back"
    EXPECT_EQ(p.g.pause_joystickpanel->Hidden, 1);
    EXPECT_EQ(p.g.pause_controlspanel->Hidden, 0);
    p.g.pause_controlspanel->iconselected = 2;
    hitKey(p.s, platform::vk::kReturn);
    EXPECT_EQ(p.g.pause_keyspanel->Hidden, 0);
    hitKey(p.s, platform::vk::kEscape);  // back from the keys
    EXPECT_EQ(p.g.pause_keyspanel->Hidden, 1);
    EXPECT_EQ(p.g.pause_controlspanel->Hidden, 0);
    EXPECT_EQ(gamePaused, 1);
}

TEST(PauseQuit, AConfirmedQuitEndsTheSession) {
    Paused p;
    p.choose(4);
    ASSERT_EQ(p.g.pause_quitpanel->Hidden, 0);
    // Left picks "Quit". Return is pressed and released by hand, so the tick that reads it is the
    // one that returns false and ends the runner with Quit.
    hitKey(p.s, kLeftArrow);  // "Quit"
    platform::pressKey(platform::vk::kReturn);
    platform::releaseKey(platform::vk::kReturn);
    EXPECT_FALSE(p.s.tick());
    EXPECT_EQ(p.g.pause_confirmquit, 1);
    EXPECT_EQ(p.s.runner().end(), SessionEnd::Quit);
}

}  // namespace
