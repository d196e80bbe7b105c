/*
 * Tests how sounds are loaded and played, and how music is faded, against the Null audio backend,
 * whose mix the test pulls by hand as interleaved stereo floats. Every embedded file name is
 * registered with synthetic data: names under `music/` get a short Ogg sine tone, and all other
 * names get a WAV of constant samples, so the pulled output shows each channel's volume. The
 * channel and stream lists are built from the same X-macro lists the game uses. `SoundsTest`
 * resets the settings and sound globals, turns precaching off and collects debug log lines.
 * `TearDown` frees audio and sets precaching back to 1.
 */
#include "app/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/embedded_names.h"
#include "app/precaching.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "platform/embedded_files.h"
#include "platform/log.h"
#include "sound_files.h"
#include "temp_dir.h"

namespace {

using platform::AudioActivity;
using testsupport::Bytes;

constexpr int kRate = platform::kAudioMixRate;
// Effects last 1000 frames and tracks a quarter of a second, so a test can pull just past either
// end.
constexpr int kEffectFrames = 1000;
constexpr int kMusicFrames = kRate / 4;

// Pairs the macro name, for failure messages, with a pointer to the global channel and the
// embedded file it is made from.
struct NamedChannel {
    const char* name;
    TBassChannel* channel;
    std::string_view file;
};
#define CHANNEL_ENTRY(name, file) NamedChannel{#name, &name, file},
// Stream entries drop the `loops` argument; looping is checked by playback in
// `OnlyMenuAndTitleMusicLoop`.
#define STREAM_ENTRY(name, file, loops) NamedChannel{#name, &name, file},
const std::vector<NamedChannel> kChannels = {BLORPTIDE_SOUND_CHANNELS(CHANNEL_ENTRY)};
const std::vector<NamedChannel> kStreams = {BLORPTIDE_MUSIC_STREAMS(STREAM_ENTRY)};
#undef CHANNEL_ENTRY
#undef STREAM_ENTRY

// Every effect is a 0.5 constant WAV, whatever its name says; every track a short Ogg tone.
const Bytes& effectBytes() {
    // A function-local static builds the buffer once, on first use, and every registration in
    // every test reuses it.
    static const Bytes bytes = testsupport::makeWav(testsupport::constantPcm(16384, kEffectFrames, 1), 1, kRate);
    return bytes;
}

const Bytes& musicBytes() {
    static const Bytes bytes =
        testsupport::makeOgg(testsupport::sineWave(220.0, 0.4f, kMusicFrames, 2, kRate), 2, kRate, 0.0f);
    return bytes;
}

void registerAllSoundFiles() {
    for (std::string_view name : embeddedFileNames) {
        // Only the `music/` prefix selects the tone; `sfx/` names and the font names all get the
        // effect WAV.
        const Bytes& bytes = name.starts_with("music/") ? musicBytes() : effectBytes();
        platform::registerEmbeddedFile(std::string(name), bytes.data(), bytes.size());
    }
}

std::vector<float> pull(int frames) {
    // Two floats per frame (stereo), so element 0 is the left sample of the first frame; a failed
    // pull fails the test.
    std::vector<float> out(static_cast<std::size_t>(2 * frames));
    EXPECT_TRUE(platform::audioPull(out.data(), frames));
    return out;
}

float volumeOf(TBassChannel channel) { return platform::audioChannelGetVolume(channel); }
AudioActivity activityOf(TBassChannel channel) { return platform::audioChannelIsActive(channel); }

class SoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::clearEmbeddedFiles();
        resetSettingsGlobals();
        resetSoundGlobals();
        // Off because `playSound` stays silent while precaching is set (see
        // `PlaySoundIsSilentWhileSoundIsOffOrPrecaching`).
        precaching = 0;
        platform::setDebugLogHandler([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        platform::setDebugLogHandler({});
        platform::audioFree();
        resetSoundGlobals();
        platform::clearEmbeddedFiles();
        precaching = 1;
    }
    void startAndLoadAll() {
        // An ASSERT in this void helper ends only the helper, so the calling test goes on after a
        // failed start.
        ASSERT_TRUE(startAudio(platform::AudioBackend::Null));
        registerAllSoundFiles();
        loadSounds();
    }
    std::vector<std::string> log;
};

TEST(EmbeddedNamesTest, TableHoldsMusicThenEffectsThenFontsOnceEach) {
    // Ten music tracks, 36 WAV effects, 65 Ogg effects and 2 fonts add up to 113, and the set
    // check shows no name is repeated.
    ASSERT_EQ(embeddedFileNames.size(), 113u);
    EXPECT_EQ(std::set<std::string_view>(embeddedFileNames.begin(), embeddedFileNames.end()).size(), 113u);
    EXPECT_EQ(embeddedFileNames[0], "music/Vantrelo - Suicide Via Toilet Cleaning Oatmeals.ogg");
    EXPECT_EQ(embeddedFileNames[9], "music/dirtysex.ogg");
    EXPECT_EQ(embeddedFileNames[10], "sfx/ArrowTwangBass.wav");
    EXPECT_EQ(embeddedFileNames[110], "sfx/bleeps.ogg");
    EXPECT_EQ(embeddedFileNames[111], "pType.TTF");
    EXPECT_EQ(embeddedFileNames[112], "QG01.TTF");
    auto count = [](auto pred) { return std::count_if(embeddedFileNames.begin(), embeddedFileNames.end(), pred); };
    EXPECT_EQ(count([](std::string_view n) { return n.starts_with("music/") && n.ends_with(".ogg"); }), 10);
    EXPECT_EQ(count([](std::string_view n) { return n.starts_with("sfx/") && n.ends_with(".wav"); }), 36);
    EXPECT_EQ(count([](std::string_view n) { return n.starts_with("sfx/") && n.ends_with(".ogg"); }), 65);
    // Every channel and stream is made from a registered file; music files feed only streams.
    for (const auto& list : {kChannels, kStreams})
        for (const NamedChannel& c : list)
            EXPECT_NE(std::find(embeddedFileNames.begin(), embeddedFileNames.end(), c.file), embeddedFileNames.end())
                << c.name;
    EXPECT_EQ(kChannels.size(), 86u);
    EXPECT_EQ(kStreams.size(), 10u);
    EXPECT_EQ(std::count_if(kChannels.begin(), kChannels.end(), [](const NamedChannel& c) { return c.file == "sfx/ohhh.ogg"; }), 2);
}

TEST_F(SoundsTest, EveryChannelAndStreamIsMadeAndTheirOwn) {
    startAndLoadAll();
    std::set<std::uint32_t> ids;
    for (const auto& list : {kChannels, kStreams})
        for (const NamedChannel& c : list) {
            EXPECT_TRUE(*c.channel) << c.name;
            ids.insert(c.channel->id);
        }
    // 96 distinct ids show that no two globals share a channel, including the two made from the
    // same file.
    EXPECT_EQ(ids.size(), 96u);
    EXPECT_TRUE(log.empty());
    // Flame throwers take channels of their own from the kept sample.
    ASSERT_TRUE(flamethrowersample);
    TBassChannel flame = platform::audioSampleGetChannel(flamethrowersample);
    EXPECT_TRUE(flame);
    // The flame thrower channel is taken from the sample `flamethrowersample`, apart from all 96
    // named channels.
    EXPECT_EQ(ids.count(flame.id), 0u);
}

TEST_F(SoundsTest, BothOhhhChannelsSoundAtTheSameTime) {
    startAndLoadAll();
    for (TBassChannel ch : {ohhhsnd, ohhhsnd2}) {
        platform::audioChannelSetVolume(ch, 0.5f);
        platform::audioChannelPlay(ch, true);
    }
    EXPECT_FLOAT_EQ(pull(10)[0], 0.5f);  // 0.5 × 0.5, twice
    EXPECT_EQ(activityOf(ohhhsnd), AudioActivity::Playing);
    EXPECT_EQ(activityOf(ohhhsnd2), AudioActivity::Playing);
}

TEST_F(SoundsTest, OnlyMenuAndTitleMusicLoop) {
    startAndLoadAll();
    for (const NamedChannel& s : kStreams) platform::audioChannelPlay(*s.channel, false);
    // A quarter second plus a tenth runs past the end of every track, so only looping streams are
    // still playing.
    pull(kMusicFrames + kRate / 10);
    for (const NamedChannel& s : kStreams) {
        const bool loops = s.channel == &menumusic || s.channel == &titlemusic || s.channel == &menumusic2;
        EXPECT_EQ(activityOf(*s.channel), loops ? AudioActivity::Playing : AudioActivity::Stopped) << s.name;
    }
}

TEST_F(SoundsTest, MissingFilesAreLoggedAndLeaveSilentChannels) {
    ASSERT_TRUE(startAudio(platform::AudioBackend::Null));
    registerAllSoundFiles();
    // Names are exact, case included.
    platform::clearEmbeddedFiles();
    platform::registerEmbeddedFile("sfx/errorbuzz.ogg", effectBytes().data(), effectBytes().size());
    loadSounds();
    for (const auto& list : {kChannels, kStreams})
        for (const NamedChannel& c : list) EXPECT_FALSE(*c.channel) << c.name;
    EXPECT_FALSE(flamethrowersample);
    EXPECT_EQ(log.size(), 96u);
    EXPECT_NE(std::find(log.begin(), log.end(), "missing embedded sound: sfx/ErrorBuzz.ogg"), log.end());
    sound = music = 1.0f;
    playSound(errorbuzzsnd, 1, 1.0f);
    playSound(cra2snd, 1, 1.0f);
    muteMusic(3);
    resumeMusic(3);
    // The calls on channels that were never made still leave the mix silent.
    EXPECT_EQ(pull(100)[0], 0.0f);
}

struct VolumeCase {
    const char* name;
    TBassChannel* channel;
    float sound;
    float gain;
    float expected;
};

TEST_F(SoundsTest, PlaySoundVolumeIsSoundTimesHalfTheGainOrAFixedFactor) {
    startAndLoadAll();
    // The general rule is sound × gain × 0.5; for example, zap2 gives 0.6 × 0.5 × 0.5 = 0.15. The
    // listed channels ignore gain and use a fixed factor: cra2 0.1 whatever sound is, rezin 0.8 ×
    // 0.25 = 0.2, warp 0.8 × 0.35 = 0.28, and chink 0.8 × 0.56 = 0.448. The first ohhh channel
    // follows the rule, while the second uses 0.8 × 0.15 = 0.12.
    const VolumeCase cases[] = {
        {"unlisted", &bshotsnd, 1.0f, 1.0f, 0.5f},
        {"unlisted, gain 2", &bshotsnd, 1.0f, 2.0f, 1.0f},
        {"unlisted, sound 0.6, gain 0.5", &zap2snd, 0.6f, 0.5f, 0.15f},
        {"first ohhh channel", &ohhhsnd, 1.0f, 0.4f, 0.2f},
        {"cra2", &cra2snd, 1.0f, 1.0f, 0.1f},
        {"cra2, gain 0.2", &cra2snd, 1.0f, 0.2f, 0.1f},
        {"iloveyou", &iloveyousnd, 0.8f, 3.0f, 0.6f},
        {"rezin", &rezinsnd, 0.8f, 1.0f, 0.2f},
        {"speedupnoise", &speedupnoisesnd, 0.8f, 1.0f, 0.2f},
        {"mineactive", &mineactivesnd, 0.8f, 1.0f, 0.2f},
        {"warp", &warpsnd, 0.8f, 1.0f, 0.28f},
        {"endnoise", &endnoisesnd, 0.8f, 1.0f, 0.32f},
        {"complete", &completesnd, 0.8f, 1.0f, 0.24f},
        {"chink", &chinksnd, 0.8f, 0.1f, 0.448f},
        {"pshot", &pshotsnd, 0.8f, 1.0f, 0.28f},
        {"explosion2", &explosion2snd, 0.8f, 1.0f, 0.28f},
        {"heart", &heartsnd, 0.8f, 1.0f, 0.28f},
        {"second ohhh channel", &ohhhsnd2, 0.8f, 1.0f, 0.12f},
    };
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        sound = c.sound;
        playSound(*c.channel, 1, c.gain);
        EXPECT_NEAR(volumeOf(*c.channel), c.expected, 1e-6f);
        EXPECT_EQ(activityOf(*c.channel), AudioActivity::Playing);
        // The output carries the volume: the effect files are a constant 0.5.
        EXPECT_NEAR(pull(1)[0], std::min(0.5f * c.expected, 1.0f), 1e-4f);
        // Stopping the channel keeps it out of the next case's pull.
        platform::audioChannelStop(*c.channel);
    }
}

TEST_F(SoundsTest, PlaySoundIsSilentWhileSoundIsOffOrPrecaching) {
    startAndLoadAll();
    struct Case {
        float sound;
        int precaching;
    };
    // A sound level of zero, a negative sound level and precaching each leave the preset 0.9
    // volume untouched and the channel stopped.
    for (const Case& c : {Case{0.0f, 0}, Case{-0.5f, 0}, Case{1.0f, 1}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", precaching " << c.precaching);
        sound = c.sound;
        precaching = c.precaching;
        platform::audioChannelSetVolume(multisnd, 0.9f);
        playSound(multisnd, 1, 1.0f);
        EXPECT_FLOAT_EQ(volumeOf(multisnd), 0.9f);
        EXPECT_EQ(activityOf(multisnd), AudioActivity::Stopped);
    }
}

TEST_F(SoundsTest, PlaySoundRestartsOnlyWhenAsked) {
    startAndLoadAll();
    sound = 1.0f;
    for (int restart : {0, 1}) {
        SCOPED_TRACE(restart);
        playSound(lasersnd, 1, 1.0f);
        pull(600);
        playSound(lasersnd, restart, 1.0f);
        // Without a restart the second call keeps the position at 600, leaving 400 frames; with
        // one it starts over at 1000. Pulling one frame short and then one more shows the effect
        // ends on exactly that frame.
        const int left = restart == 1 ? kEffectFrames : kEffectFrames - 600;
        pull(left - 1);
        EXPECT_EQ(activityOf(lasersnd), AudioActivity::Playing);
        pull(1);
        EXPECT_EQ(activityOf(lasersnd), AudioActivity::Stopped);
    }
}

// The long-playing channels, the in-game tracks and how they stand before a fade.
class MusicFadeTest : public SoundsTest {
protected:
    // Two tracks play at the music level, and `bleepssnd` and `cockpitalarm4snd` play at 0.3.
    // `cockpitalarm3snd` is set to 0.7 but left stopped, to show that stopped channels are not
    // touched.
    void SetUp() override {
        SoundsTest::SetUp();
        startAndLoadAll();
        sound = 0.8f;
        music = 0.6f;
        for (TBassStream* track : {&gametrack1, &gametrack3}) {
            platform::audioChannelSetVolume(*track, 0.6f);
            platform::audioChannelPlay(*track, true);
        }
        for (TBassChannel* ch : {&bleepssnd, &cockpitalarm4snd}) {
            platform::audioChannelSetVolume(*ch, 0.3f);
            platform::audioChannelPlay(*ch, true);
        }
        platform::audioChannelSetVolume(cockpitalarm3snd, 0.7f);  // not playing
    }
    // Integer division rounds down, so the extra frame makes each pull last at least one
    // millisecond whatever the mix rate.
    static constexpr int kOneMillisecond = kRate / 1000 + 1;
};

TEST_F(MusicFadeTest, MuteMusicSilencesTheTrackAndThePlayingLongChannelsAtOnce) {
    // Track number 3 selects `gametrack3` only, and `gametrack1` keeps its volume.
    muteMusic(3);
    pull(kOneMillisecond);
    EXPECT_FLOAT_EQ(volumeOf(gametrack3), 0.0f);
    EXPECT_EQ(activityOf(gametrack3), AudioActivity::Playing);  // plays on, silent
    EXPECT_FLOAT_EQ(volumeOf(gametrack1), 0.6f);
    EXPECT_FLOAT_EQ(volumeOf(bleepssnd), 0.0f);
    EXPECT_FLOAT_EQ(volumeOf(cockpitalarm4snd), 0.0f);
    EXPECT_EQ(activityOf(bleepssnd), AudioActivity::Playing);
    EXPECT_FLOAT_EQ(volumeOf(cockpitalarm3snd), 0.7f);
}

TEST_F(MusicFadeTest, MuteMusicWithMusicOffOrAnotherTrackLeavesTheTracksAlone) {
    struct Case {
        float music;
        int track;
    };
    for (const Case& c : {Case{0.0f, 3}, Case{0.6f, 0}, Case{0.6f, 8}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << ", track " << c.track);
        music = c.music;
        platform::audioChannelSetVolume(bleepssnd, 0.3f);
        muteMusic(c.track);
        pull(kOneMillisecond);
        EXPECT_FLOAT_EQ(volumeOf(gametrack3), 0.6f);
        EXPECT_FLOAT_EQ(volumeOf(gametrack1), 0.6f);
        EXPECT_FLOAT_EQ(volumeOf(bleepssnd), 0.0f);
    }
}

TEST_F(MusicFadeTest, ResumeMusicBringsTheTrackBackOverASecond) {
    muteMusic(3);
    pull(kOneMillisecond);
    // Playing long channels return to `sound` at once. The track climbs from 0 to 0.6 over `kRate`
    // frames, so after half a second it is near 0.3.
    resumeMusic(3);
    pull(kOneMillisecond);
    EXPECT_FLOAT_EQ(volumeOf(bleepssnd), 0.8f);  // to `sound`
    EXPECT_FLOAT_EQ(volumeOf(cockpitalarm4snd), 0.8f);
    EXPECT_FLOAT_EQ(volumeOf(cockpitalarm3snd), 0.7f);
    pull(kRate / 2 - kOneMillisecond);
    EXPECT_NEAR(volumeOf(gametrack3), 0.3f, 1e-3f);
    pull(kRate / 2);
    EXPECT_FLOAT_EQ(volumeOf(gametrack3), 0.6f);
}

TEST_F(MusicFadeTest, ResumeMusicOfAnotherTrackRestoresOnlyTheLongChannels) {
    platform::audioChannelSetVolume(gametrack3, 0.1f);
    platform::audioChannelSetVolume(bleepssnd, 0.0f);
    // Track 8 touches neither track, but `bleepssnd` is still raised from 0 to `sound` (0.8).
    resumeMusic(8);
    pull(kRate);
    EXPECT_FLOAT_EQ(volumeOf(gametrack3), 0.1f);
    EXPECT_FLOAT_EQ(volumeOf(gametrack1), 0.6f);
    EXPECT_FLOAT_EQ(volumeOf(bleepssnd), 0.8f);
}

TEST_F(SoundsTest, WithoutASoundDeviceTheGameGoesOnSilently) {
    // An unknown SDL audio driver makes the Device backend fail to open, which logs a single line
    // ending in the backend's last error code.
    testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(startAudio(platform::AudioBackend::Device));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "cant intitialise bass : " + std::to_string(platform::audioLastError()));
    registerAllSoundFiles();
    loadSounds();
    for (const NamedChannel& c : kChannels) EXPECT_FALSE(*c.channel) << c.name;
    EXPECT_EQ(log.size(), 1u);  // files were found; nothing more is reported
    sound = music = 1.0f;
    playSound(chinksnd, 1, 1.0f);
    muteMusic(1);
    resumeMusic(1);
    EXPECT_EQ(activityOf(chinksnd), AudioActivity::Stopped);
}

}  // namespace
