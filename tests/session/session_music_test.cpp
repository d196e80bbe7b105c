// The session's music rotation: when the current track has stopped, the next one starts from its
// beginning at the music volume, and track 7 is followed by track 1.
#include <gtest/gtest.h>

#include <array>

#include "app/precaching.h"
#include "app/settings.h"
#include "app/sounds.h"
#include "headless_session.h"
#include "platform/audio.h"
#include "session/newgame.h"
#include "session/session_music.h"
#include "sound_files.h"

namespace {

using testsupport::HeadlessSession;

// Each test starts the null audio backend and loads one short encoded tone into all seven track
// globals. Afterwards it clears them, frees the backend and puts back the `music` and `precaching`
// globals that the cases overwrite.
class SessionMusic : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(platform::audioStart(platform::AudioBackend::Null), 0);
        constexpr int kRate = platform::kAudioMixRate;
        const testsupport::Bytes ogg =
            testsupport::makeOgg(testsupport::sineWave(220.0, 0.4f, kRate / 10, 2, kRate), 2, kRate, 0.0f);
        // All seven tracks are built from the same bytes, so any track the rotation picks can be
        // started and its volume read back.
        for (TBassStream* track : kTracks) *track = platform::audioStreamCreate(ogg.data(), ogg.size(), true);
    }
    void TearDown() override {
        // The track handles are reset before the backend is freed, so no track global keeps a
        // handle into a backend that no longer exists.
        for (TBassStream* track : kTracks) *track = {};
        platform::audioFree();
        music = savedMusic;
        precaching = 0;
    }

    // Pointers to the globals let the fixture write through them. The array order is track 1 to
    // track 7.
    static constexpr std::array<TBassStream*, 7> kTracks = {&gametrack1, &gametrack2, &gametrack3, &gametrack4,
                                                           &gametrack5, &gametrack6, &gametrack7};
    // Initialised when the fixture is built, before the test body changes `music`, so TearDown can
    // restore the value the suite started with.
    float savedMusic = music;
};

TEST_F(SessionMusic, AStoppedTrackGivesWayToTheNextAndSevenToOne) {
    struct Case {
        const char* what;
        int current;
        bool playing;  // the current track still plays
        float music;
        int precaching;
        int next;  // the track after the call
    };
    // The cases cover a step forward (3 to 4 and 6 to 7), the wrap from 7 to 1, and three cases
    // that must not advance: the track is still playing, music is 0, or precaching is 1.
    const Case cases[] = {
        {"3 stopped", 3, false, 0.6f, 0, 4},  {"7 stopped", 7, false, 0.6f, 0, 1},
        {"6 stopped", 6, false, 0.6f, 0, 7},  {"7 still playing", 7, true, 0.6f, 0, 7},
        {"music off", 7, false, 0, 0, 7},     {"while precaching", 7, false, 0.6f, 1, 7},
    };
    HeadlessSession s;
    newgame& g = s.game();
    // 0.5 differs from every case's music of 0.6. The volume check can therefore tell which of the
    // two values the rotation used.
    g.musicfader = 0.5f;  // the rotation sets the music volume itself, not the faded one
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every track is stopped first, so only the case's `playing` flag decides whether the
        // current track is active.
        for (TBassStream* track : kTracks) platform::audioChannelStop(*track);
        g.currenttrack = c.current;
        if (c.playing) platform::audioChannelPlay(gameTrack(c.current), true);
        music = c.music;
        precaching = c.precaching;
        rotateSessionMusic(g);
        EXPECT_EQ(g.currenttrack, c.next);
        // When the track changed, the new one must play at exactly `c.music`. For example, "7
        // stopped" must leave track 1 playing at 0.6.
        if (c.next != c.current) {
            EXPECT_EQ(platform::audioChannelIsActive(gameTrack(c.next)), platform::AudioActivity::Playing);
            EXPECT_FLOAT_EQ(platform::audioChannelGetVolume(gameTrack(c.next)), c.music);
        } else if (!c.playing) {
            EXPECT_EQ(platform::audioChannelIsActive(gameTrack(c.next)), platform::AudioActivity::Stopped);
        }
    }
}

}  // namespace
