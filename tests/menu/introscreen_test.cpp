// The intro before the tutorial: the transmission sound on the second frame, nothing typed
// before frame 90, clicks ignored until the last line is complete, "Message:" never drawn and
// the pound sign of the reward line typed as one character.
#include "menu/introscreen.h"

#include <gtest/gtest.h>

#include <string>

#include "app/precaching.h"
#include "app/settings.h"
#include "app/sounds.h"
#include "app/startup_state.h"
#include "menu_fixture.h"
#include "platform/audio.h"
#include "platform/draw2d_trace.h"
#include "platform/mouse.h"
#include "sound_files.h"

namespace {

// One press and release of mouse button 1, fed to the next Update.
class IntroScreen : public MenuTest {
protected:
    void click() {
        platform::pressMouseButton(1);
        platform::releaseMouseButton(1);
    }
};

// Runs on the null audio backend with a generated WAV as the transmission sound. sound and
// precaching are shared globals, so they are saved and restored at the end.
TEST_F(IntroScreen, TheTransmissionSoundPlaysOnTheSecondFrameAndTypingWaitsForFrame90) {
    ASSERT_TRUE(startAudio(platform::AudioBackend::Null));
    const auto wav = testsupport::makeWav(testsupport::constantPcm(1000, 44100, 1), 1, 44100);
    transmissionsnd = platform::audioSampleGetChannel(platform::audioSampleLoad(wav.data(), wav.size(), 1, 0));
    const float soundBefore = sound;
    const int precachingBefore = precaching;
    sound = 1;
    precaching = 0;

    introscreen intro;
    intro.createent();
    // The first Update does not start the sound; the second does.
    intro.Update();
    EXPECT_EQ(platform::audioChannelIsActive(transmissionsnd), platform::AudioActivity::Stopped);
    intro.Update();
    EXPECT_EQ(platform::audioChannelIsActive(transmissionsnd), platform::AudioActivity::Playing);
    // Every Update that leaves time below 89 keeps the first line untyped.
    while (intro.time < 89) {
        intro.Update();
        EXPECT_EQ(intro.linepos[0], 0) << "time " << intro.time;
    }
    intro.Update();
    EXPECT_EQ(intro.time, 90);
    EXPECT_EQ(intro.linepos[0], 1) << "the first character as time reaches 90";
    intro.Free();

    platform::audioFree();
    transmissionsnd = {};
    sound = soundBefore;
    precaching = precachingBefore;
}

TEST_F(IntroScreen, ClicksBeforeTheLastLineAreIgnoredAndMessageIsNeverDrawn) {
    screenPassHook = {};
    introscreen intro;
    intro.createent();
    platform::DrawRecorder recorder;
    int frames = 0;
    // Clicks on every frame. Update must keep returning 0 until ready. The 3000-frame cap keeps
    // the loop finite.
    while (intro.ready == 0 && frames < 3000) {
        ++frames;
        click();
        EXPECT_EQ(intro.Update(), 0) << "frame " << frames;
    }
    ASSERT_EQ(intro.ready, 1);
    EXPECT_EQ(intro.linepos[10], characterCount(intro.str[10]));
    // The reward line is typed to its character count, so the pound sign counts as one character.
    EXPECT_EQ(intro.linepos[9], characterCount("Reward: Crisp £5 note and some biscuits"));
    for (const auto& r : recorder.records()) {
        // find returning something other than 0 means no drawn text begins with "Message".
        ASSERT_NE(r.text.find("Message"), 0u) << "\"" << r.text << "\" drawn";
    }
    bool rewardDrawn = false;
    for (const auto& r : recorder.records()) rewardDrawn = rewardDrawn || r.text == "Reward: Crisp £5 note and some biscuits";
    EXPECT_TRUE(rewardDrawn);
    // The clicks made while typing are not kept, so this Update right after ready still returns 0.
    EXPECT_EQ(intro.Update(), 0) << "the clicks were flushed";
    click();
    // A fresh click after the message is complete ends the screen.
    EXPECT_EQ(intro.Update(), 1);
    intro.Free();
}

}  // namespace
