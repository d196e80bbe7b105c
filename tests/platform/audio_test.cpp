/*
 * Tests the platform audio layer: WAV and Ogg samples and Ogg streams read from byte buffers, the
 * channels that samples hand out, the play, pause, stop and volume states of channels, and the mix
 * pulled as interleaved stereo floats. Most tests start the Null backend, where channels advance
 * only when audioPull is called. This lets a test pull an exact number of frames and read their
 * levels one by one. Failures are read afterwards through audioLastError. The lifecycle tests
 * start and free the layer themselves, covering a failed start, handles from an earlier start, the
 * device backend's own thread, and the Silent backend compared with Null.
 */
#include "platform/audio.h"
#include "platform/audio_sample_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "sound_files.h"
#include "temp_dir.h"

namespace {

using platform::AudioActivity;
using platform::AudioChannel;
using platform::AudioSample;
using testsupport::Bytes;

// The mix rate that all output is converted to.
constexpr int kRate = platform::kAudioMixRate;
// 16384 out of 32768 is half of full scale, so a constant wave of kHalf at volume 1 mixes to 0.5.
constexpr std::int16_t kHalf = 16384;  // 0.5 as a 16-bit sample

// Interleaved stereo output pulled from the null backend.
struct Output {
    std::vector<float> samples;
    float left(int frame) const { return samples[static_cast<std::size_t>(2 * frame)]; }
    float right(int frame) const { return samples[static_cast<std::size_t>(2 * frame + 1)]; }
    int frames() const { return static_cast<int>(samples.size() / 2); }
    // Largest magnitude on either side over [from, to).
    float peak(int from, int to) const {
        float p = 0.0f;
        for (int i = from; i < to; ++i) p = std::max({p, std::fabs(left(i)), std::fabs(right(i))});
        return p;
    }
};

Output pull(int frames) {
    // The buffer is filled with -9 first, so any frame the pull failed to write would stand out.
    Output out{std::vector<float>(static_cast<std::size_t>(2 * frames), -9.0f)};
    EXPECT_TRUE(platform::audioPull(out.samples.data(), frames));
    return out;
}

// By default a sample may hand out up to four channels and is loaded with no flags.
AudioSample loadSample(const Bytes& bytes, int maxChannels = 4, unsigned flags = 0) {
    return platform::audioSampleLoad(bytes.data(), bytes.size(), maxChannels, flags);
}

// A channel of a freshly loaded sample.
AudioChannel channelOf(const Bytes& bytes) { return platform::audioSampleGetChannel(loadSample(bytes)); }

Bytes constantWav(int frames, std::int16_t value = kHalf, int rate = kRate) {
    return testsupport::makeWav(testsupport::constantPcm(value, frames, 1), 1, rate);
}

class NullAudioTest : public ::testing::Test {
protected:
    // Every test in this fixture starts the Null backend and frees it afterwards. The start must
    // return 0.
    void SetUp() override { ASSERT_EQ(platform::audioStart(platform::AudioBackend::Null), 0); }
    void TearDown() override { platform::audioFree(); }
};

// A 0.5 mono sample at volume 0.5 gives 0.25 on both sides. After its 1000 frames the output is
// silent and the channel reports Stopped.
TEST_F(NullAudioTest, WavSamplePlaysOnceAtItsVolumeThenStops) {
    AudioChannel ch = channelOf(constantWav(1000));
    ASSERT_TRUE(ch);
    EXPECT_EQ(platform::audioChannelIsActive(ch), AudioActivity::Stopped);
    EXPECT_FLOAT_EQ(platform::audioChannelGetVolume(ch), 1.0f);
    ASSERT_TRUE(platform::audioChannelSetVolume(ch, 0.5f));
    ASSERT_TRUE(platform::audioChannelPlay(ch, false));
    EXPECT_EQ(platform::audioChannelIsActive(ch), AudioActivity::Playing);

    Output out = pull(1500);
    for (int i : {0, 500, 999}) {
        EXPECT_FLOAT_EQ(out.left(i), 0.25f) << i;
        EXPECT_FLOAT_EQ(out.right(i), 0.25f) << i;
    }
    EXPECT_EQ(out.peak(1000, 1500), 0.0f);
    EXPECT_EQ(platform::audioChannelIsActive(ch), AudioActivity::Stopped);
}

// Rate and channel layout are converted to 44100 Hz stereo; stereo keeps its sides apart.
TEST_F(NullAudioTest, WavOfOtherRatesAndLayoutsIsConverted) {
    struct Case {
        int rate;
        int channels;
        int frames;
        int expectedFrames;
    };
    // expectedFrames is frames times 44100 over the source rate. For example, 960 frames at 48000
    // give 882. The last non-zero left frame must lie within 4 of that count.
    for (const Case& c : {Case{kRate, 2, 1000, 1000}, Case{22050, 1, 500, 1000}, Case{11025, 2, 250, 1000},
                          Case{48000, 1, 960, 882}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels");
        std::vector<std::int16_t> pcm;
        for (int i = 0; i < c.frames; ++i) {
            pcm.push_back(kHalf);
            if (c.channels == 2) pcm.push_back(-kHalf / 2);
        }
        AudioChannel ch = channelOf(testsupport::makeWav(pcm, c.channels, c.rate));
        ASSERT_TRUE(ch);
        platform::audioChannelPlay(ch, true);
        Output out = pull(c.expectedFrames + 200);
        int last = 0;
        for (int i = 0; i < out.frames(); ++i)
            if (out.left(i) != 0.0f) last = i;
        EXPECT_NEAR(last + 1, c.expectedFrames, 4);
        const int mid = c.expectedFrames / 2;
        EXPECT_NEAR(out.left(mid), 0.5f, 0.01f);
        // Stereo keeps its right side at -kHalf/2, which is -0.25. Mono is copied to both sides at
        // 0.5.
        EXPECT_NEAR(out.right(mid), c.channels == 2 ? -0.25f : 0.5f, 0.01f);
    }
}

TEST_F(NullAudioTest, OggSampleDecodesToItsLengthAndLoudness) {
    // kRate/5 frames is a fifth of a second. The peak tolerance of 0.05 allows for lossy Ogg
    // encoding.
    const int frames = kRate / 5;
    Bytes ogg = testsupport::makeOgg(testsupport::sineWave(440.0, 0.5f, frames, 2, kRate), 2, kRate);
    AudioChannel ch = channelOf(ogg);
    ASSERT_TRUE(ch);
    platform::audioChannelPlay(ch, false);
    Output out = pull(frames + 100);
    EXPECT_NEAR(out.peak(0, frames), 0.5f, 0.05f);
    EXPECT_GT(out.peak(frames - 200, frames), 0.3f);  // still sounding at its end
    EXPECT_EQ(out.peak(frames, frames + 100), 0.0f);
    EXPECT_EQ(platform::audioChannelIsActive(ch), AudioActivity::Stopped);
}

// The file kind comes from the bytes; streams take Ogg Vorbis only.
TEST_F(NullAudioTest, BytesThatAreNoSoundFileAreRefused) {
    Bytes wav = constantWav(100);
    Bytes ogg = testsupport::makeOgg(testsupport::sineWave(300.0, 0.3f, 2000, 1, kRate), 1, kRate);
    Bytes truncatedOgg(ogg.begin(), ogg.begin() + 40);
    Bytes riffNotWave = wav;
    // Bytes 8 to 11 of a RIFF file name its form type. Writing "AVI " there keeps the RIFF header
    // but no longer marks it as a WAVE file.
    std::copy_n("AVI ", 4, riffNotWave.begin() + 8);
    Bytes overlongWav = wav;  // its data chunk claims 2 GB
    std::copy_n("\xff\xff\xff\x7f", 4, overlongWav.begin() + 40);
    Bytes garbage(500, 0x5a);
    struct Case {
        const char* what;
        const Bytes* bytes;
        bool sample;
        bool stream;
    };
    // A WAV must load as a sample but not as a stream, while the Ogg must load as both. Every
    // rejected sample must leave the Format error.
    for (const Case& c : {Case{"wav", &wav, true, false}, Case{"ogg", &ogg, true, true},
                          Case{"truncated ogg", &truncatedOgg, false, false},
                          Case{"riff that is no wave", &riffNotWave, false, false},
                          Case{"wav claiming more than it holds", &overlongWav, false, false},
                          Case{"garbage", &garbage, false, false}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(static_cast<bool>(loadSample(*c.bytes)), c.sample);
        if (!c.sample) {
            EXPECT_EQ(platform::audioLastError(), static_cast<int>(platform::AudioError::Format));
        }
        EXPECT_EQ(static_cast<bool>(platform::audioStreamCreate(c.bytes->data(), c.bytes->size(), false)), c.stream);
    }
    // A null buffer of size 0 must be refused by both the sample and the stream loader.
    EXPECT_FALSE(platform::audioSampleLoad(nullptr, 0, 1, 0));
    EXPECT_FALSE(platform::audioStreamCreate(nullptr, 0, true));
}

// A chained file whose second part has fewer channels than its first plays both parts.
TEST_F(NullAudioTest, ChainedOggWithFewerChannelsLaterPlaysThrough) {
    // 4000 stereo frames are followed by 4000 mono frames. Frames 6000 to 7900 fall inside the
    // mono part, and 7000 must be equal on both sides.
    Bytes chained = testsupport::makeOgg(testsupport::sineWave(440.0, 0.5f, 4000, 2, kRate), 2, kRate, 0.4f, 1);
    Bytes mono = testsupport::makeOgg(testsupport::sineWave(660.0, 0.5f, 4000, 1, kRate), 1, kRate, 0.4f, 2);
    chained.insert(chained.end(), mono.begin(), mono.end());
    AudioChannel sample = channelOf(chained);
    AudioChannel stream = platform::audioStreamCreate(chained.data(), chained.size(), false);
    ASSERT_TRUE(sample && stream);
    for (AudioChannel ch : {sample, stream}) {
        platform::audioChannelPlay(ch, true);
        Output out = pull(8000 + 2000);
        EXPECT_GT(out.peak(6000, 7900), 0.3f);
        EXPECT_NEAR(out.left(7000), out.right(7000), 1e-6f);  // the mono part is on both sides
        EXPECT_EQ(platform::audioChannelIsActive(ch), AudioActivity::Stopped);
    }
}

// Each channel adds 0.25. a starts 100 frames before b, so a ends 900 frames into the second pull,
// after which only b sounds.
TEST_F(NullAudioTest, ChannelsOfOneSamplePlayIndependently) {
    AudioSample s = loadSample(constantWav(1000, kHalf / 2));
    AudioChannel a = platform::audioSampleGetChannel(s);
    AudioChannel b = platform::audioSampleGetChannel(s);
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);
    platform::audioChannelPlay(a, true);
    pull(100);
    platform::audioChannelPlay(b, true);
    Output out = pull(950);
    EXPECT_FLOAT_EQ(out.left(0), 0.5f);    // both
    EXPECT_FLOAT_EQ(out.left(899), 0.5f);  // both
    EXPECT_FLOAT_EQ(out.left(900), 0.25f);  // a has ended
    EXPECT_EQ(platform::audioChannelIsActive(a), AudioActivity::Stopped);
    EXPECT_EQ(platform::audioChannelIsActive(b), AudioActivity::Playing);
}

// With two channels allowed and no flags, a third request fails with NoChannel. With
// kAudioSampleTakeOverOldest, the channel that started playing first is stopped and handed back.
TEST_F(NullAudioTest, FullSampleTakesOverItsOldestChannelOnlyWhenAllowed) {
    Bytes wav = constantWav(5000);
    AudioSample strict = loadSample(wav, 2, 0);
    ASSERT_TRUE(platform::audioSampleGetChannel(strict) && platform::audioSampleGetChannel(strict));
    EXPECT_FALSE(platform::audioSampleGetChannel(strict));
    EXPECT_EQ(platform::audioLastError(), static_cast<int>(platform::AudioError::NoChannel));

    AudioSample lenient = loadSample(wav, 2, platform::kAudioSampleTakeOverOldest);
    AudioChannel first = platform::audioSampleGetChannel(lenient);
    AudioChannel second = platform::audioSampleGetChannel(lenient);
    platform::audioChannelPlay(second, true);
    pull(10);
    platform::audioChannelSetVolume(first, 0.3f);
    platform::audioChannelPlay(first, true);
    pull(10);
    // Both play; the second started first, so it is taken over and comes back fresh.
    AudioChannel third = platform::audioSampleGetChannel(lenient);
    EXPECT_EQ(third, second);
    EXPECT_EQ(platform::audioChannelIsActive(second), AudioActivity::Stopped);
    EXPECT_EQ(platform::audioChannelIsActive(first), AudioActivity::Playing);
    // An idle channel is preferred over a playing one.
    EXPECT_EQ(platform::audioSampleGetChannel(lenient), second);
}

// The sample allows one channel. Freeing it must silence it at once and make its handle fail every
// call, including a second free. The sample then gives a channel with a different handle.
TEST_F(NullAudioTest, AFreedChannelFallsSilentItsHandleDiesAndItsSampleMayGiveANewOne) {
    AudioSample s = loadSample(constantWav(5000), 1, 0);
    AudioChannel looping = platform::audioSampleGetChannel(s);
    ASSERT_TRUE(looping);
    platform::audioChannelPlay(looping, true);
    EXPECT_FLOAT_EQ(pull(10).left(5), 0.5f);
    ASSERT_FALSE(platform::audioSampleGetChannel(s)) << "the one allowed channel is taken";

    EXPECT_TRUE(platform::audioChannelFree(looping));
    EXPECT_FLOAT_EQ(pull(10).left(5), 0.0f) << "silent at once";
    EXPECT_EQ(platform::audioChannelIsActive(looping), AudioActivity::Stopped);
    EXPECT_FALSE(platform::audioChannelPlay(looping, true)) << "the handle is dead";
    EXPECT_FLOAT_EQ(pull(10).left(5), 0.0f);
    EXPECT_FALSE(platform::audioChannelFree(looping)) << "freeing twice is refused";

    AudioChannel again = platform::audioSampleGetChannel(s);
    EXPECT_TRUE(again) << "the sample hands out a channel in its place";
    EXPECT_NE(again, looping);
}

// Every case plays 600 of 1000 frames and then plays again. Continuing leaves 400 frames, while
// restart or a stop in between leaves all 1000.
TEST_F(NullAudioTest, PlayContinuesPausedOrPlayingChannelsAndRestartStartsOver) {
    struct Case {
        const char* what;
        void (*interrupt)(AudioChannel);
        bool restart;
        int framesLeft;  // after the second play, of 1000
    };
    const Case cases[] = {
        {"play again", [](AudioChannel) {}, false, 400},
        {"restart", [](AudioChannel) {}, true, 1000},
        {"pause then play", [](AudioChannel c) { platform::audioChannelPause(c); }, false, 400},
        {"pause then restart", [](AudioChannel c) { platform::audioChannelPause(c); }, true, 1000},
        {"stop then play", [](AudioChannel c) { platform::audioChannelStop(c); }, false, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioChannel ch = channelOf(constantWav(1000));
        platform::audioChannelPlay(ch, false);
        pull(600);
        c.interrupt(ch);
        // Only a paused or stopped channel is checked for 300 silent frames. The pause cases then
        // show that the position was kept through them.
        if (platform::audioChannelIsActive(ch) != AudioActivity::Playing) {
            EXPECT_EQ(pull(300).peak(0, 300), 0.0f);  // paused or stopped: silent, position kept
        }
        platform::audioChannelPlay(ch, c.restart);
        Output out = pull(c.framesLeft + 50);
        // The last remaining frame must still sound at 0.5, and the fifty frames after it must be
        // silent.
        EXPECT_FLOAT_EQ(out.left(c.framesLeft - 1), 0.5f);
        EXPECT_EQ(out.peak(c.framesLeft, c.framesLeft + 50), 0.0f);
        EXPECT_EQ(platform::audioChannelIsActive(ch), AudioActivity::Stopped);
        platform::audioChannelStop(ch);
    }
}

// Pausing a channel that is not playing leaves it Stopped. Once a channel has ended, play without
// restart starts over and gives all 1000 frames.
TEST_F(NullAudioTest, PauseReportsPausedAndAChannelThatEndedPlaysAgainFromItsStart) {
    AudioChannel ch = channelOf(constantWav(1000));
    platform::audioChannelPause(ch);  // not playing: nothing to pause
    EXPECT_EQ(platform::audioChannelIsActive(ch), AudioActivity::Stopped);
    platform::audioChannelPlay(ch, false);
    platform::audioChannelPause(ch);
    EXPECT_EQ(platform::audioChannelIsActive(ch), AudioActivity::Paused);
    platform::audioChannelPlay(ch, false);
    pull(1000);
    EXPECT_EQ(platform::audioChannelIsActive(ch), AudioActivity::Stopped);
    platform::audioChannelPlay(ch, false);
    Output out = pull(1000);
    EXPECT_FLOAT_EQ(out.left(999), 0.5f);
}

// The slide is linear over milliseconds converted to frames: 100 ms is 4410 frames, so going from
// 1 to 0 reads 0.5 after 2205 frames. The 0.4 to 1.5 case shows that a target above 1 is reached
// as given.
TEST_F(NullAudioTest, VolumeSlideReachesItsTargetInTheGivenTime) {
    struct Case {
        float from, to;
        int milliseconds;
    };
    for (const Case& c : {Case{1.0f, 0.0f, 100}, Case{0.0f, 0.8f, 1000}, Case{0.2f, 0.6f, 1}, Case{0.4f, 1.5f, 20}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " in " << c.milliseconds << " ms");
        const int frames = kRate * c.milliseconds / 1000;
        AudioChannel ch = channelOf(constantWav(frames + kRate / 10));
        platform::audioChannelSetVolume(ch, c.from);
        platform::audioChannelPlay(ch, true);
        ASSERT_TRUE(platform::audioChannelSlideVolume(ch, c.to, c.milliseconds));
        EXPECT_FLOAT_EQ(platform::audioChannelGetVolume(ch), c.from);  // moves with the output only
        Output first = pull(frames / 2);
        // mid uses the whole-frame half, frames/2 over frames, so an odd frame count still gives
        // the exact volume after the first pull.
        const float mid = c.from + (c.to - c.from) * static_cast<float>(frames / 2) / static_cast<float>(frames);
        EXPECT_NEAR(platform::audioChannelGetVolume(ch), mid, 1e-4f);
        EXPECT_NEAR(first.left(frames / 2 - 1), 0.5f * mid, 1e-4f);  // the output follows the ramp
        Output rest = pull(frames - frames / 2 + 10);
        EXPECT_FLOAT_EQ(platform::audioChannelGetVolume(ch), c.to);
        EXPECT_NEAR(rest.left(frames - frames / 2 - 1), 0.5f * c.to, 1e-4f);
        EXPECT_NEAR(rest.left(frames - frames / 2 + 5), 0.5f * c.to, 1e-6f);
        platform::audioChannelStop(ch);
    }
}

// A slide advances during pulls even on a stopped channel. audioChannelSetVolume cancels a running
// slide, a zero-time slide applies at once, and a negative volume reads back as 0.
TEST_F(NullAudioTest, SlideRunsOnStoppedChannelsAndASetVolumeEndsIt) {
    AudioChannel ch = channelOf(constantWav(100));
    platform::audioChannelSlideVolume(ch, 0.0f, 10);
    pull(kRate / 100);
    EXPECT_FLOAT_EQ(platform::audioChannelGetVolume(ch), 0.0f);

    platform::audioChannelSlideVolume(ch, 1.0f, 10);
    pull(kRate / 200);
    platform::audioChannelSetVolume(ch, 0.25f);
    pull(kRate / 100);
    EXPECT_FLOAT_EQ(platform::audioChannelGetVolume(ch), 0.25f);

    platform::audioChannelSlideVolume(ch, 0.7f, 0);  // no time: at once
    EXPECT_FLOAT_EQ(platform::audioChannelGetVolume(ch), 0.7f);
    platform::audioChannelSetVolume(ch, -1.0f);
    EXPECT_FLOAT_EQ(platform::audioChannelGetVolume(ch), 0.0f);
}

// A volume that is no finite number (a damaged setting, a division by zero) is silence: the
// output never carries NaN or noise.
TEST_F(NullAudioTest, NonFiniteVolumesAreSilence) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 5 ms is about 220 frames. Checking silence only from frame 300 leaves room for the slide
    // case, while every sample must be finite from the start.
    for (float bad : {inf, -inf, nan}) {
        SCOPED_TRACE(bad);
        AudioChannel ch = channelOf(constantWav(1000));
        for (bool slide : {false, true}) {
            if (slide)
                platform::audioChannelSlideVolume(ch, bad, 5);
            else
                platform::audioChannelSetVolume(ch, bad);
            platform::audioChannelPlay(ch, true);
            Output out = pull(500);
            for (float v : out.samples) ASSERT_TRUE(std::isfinite(v));
            EXPECT_EQ(out.peak(300, 500), 0.0f);
            EXPECT_EQ(platform::audioChannelGetVolume(ch), 0.0f);
        }
        platform::audioChannelStop(ch);
    }
}

class StreamTest : public NullAudioTest {
protected:
    // kFrames is a tenth of a second at the mix rate.
    static constexpr int kFrames = kRate / 10;
    // A rising tone, so that each stretch of the sound differs from the others.
    static const Bytes& tone(int rate = kRate) {
        // Function statics encode each tone only once per run, on first use.
        static const Bytes at44 = make(kRate);
        static const Bytes at22 = make(22050);
        return rate == kRate ? at44 : at22;
    }
    static Bytes make(int rate) {
        // The frame count is scaled by the rate, so the 22050 Hz tone, with 2205 frames, lasts the
        // same tenth of a second.
        const int frames = kFrames * rate / kRate;
        return testsupport::makeOgg(testsupport::sineWave(300.0, 0.5f, frames, 2, rate, 2000.0), 2, rate);
    }
};

TEST_F(StreamTest, UnloopedStreamEndsAndLoopedStreamWraps) {
    AudioChannel once = platform::audioStreamCreate(tone().data(), tone().size(), false);
    AudioChannel looped = platform::audioStreamCreate(tone().data(), tone().size(), true);
    ASSERT_TRUE(once && looped);

    platform::audioChannelPlay(once, false);
    Output single = pull(kFrames + 1000);
    EXPECT_GT(single.peak(kFrames - 500, kFrames), 0.3f);
    EXPECT_EQ(single.peak(kFrames, kFrames + 1000), 0.0f);
    EXPECT_EQ(platform::audioChannelIsActive(once), AudioActivity::Stopped);

    platform::audioChannelPlay(looped, false);
    Output wrapped = pull(3 * kFrames + 1000);
    EXPECT_EQ(platform::audioChannelIsActive(looped), AudioActivity::Playing);
    // On each lap, every seventh frame of the first 1000 must match the unlooped stream's opening
    // frames.
    for (int lap = 1; lap <= 3; ++lap)
        for (int i = 0; i < 1000; i += 7) ASSERT_NEAR(wrapped.left(lap * kFrames + i), single.left(i), 1e-3f) << lap;
}

TEST_F(StreamTest, EndedStreamPlaysAgainFromItsStart) {
    AudioChannel once = platform::audioStreamCreate(tone().data(), tone().size(), false);
    platform::audioChannelPlay(once, false);
    Output first = pull(kFrames + 10);
    platform::audioChannelPlay(once, false);
    Output second = pull(kFrames + 10);
    for (int i = 0; i < kFrames; i += 13) ASSERT_NEAR(second.left(i), first.left(i), 1e-3f);
    // A restart while playing goes back to the start too.
    platform::audioChannelPlay(once, true);
    pull(kFrames / 2);
    platform::audioChannelPlay(once, true);
    Output third = pull(1000);
    for (int i = 0; i < 1000; i += 13) ASSERT_NEAR(third.left(i), first.left(i), 1e-3f);
}

// The 22050 Hz stream must end near kFrames at the mix rate. The 100-frame margins on each side of
// the end allow for resampling.
TEST_F(StreamTest, StreamOfAnotherRateIsResampledAsItPlays) {
    AudioChannel once = platform::audioStreamCreate(tone(22050).data(), tone(22050).size(), false);
    AudioChannel looped = platform::audioStreamCreate(tone(22050).data(), tone(22050).size(), true);
    platform::audioChannelPlay(once, false);
    Output out = pull(kFrames + 1000);
    EXPECT_GT(out.peak(kFrames - 500, kFrames - 100), 0.3f);
    EXPECT_EQ(out.peak(kFrames + 100, kFrames + 1000), 0.0f);
    EXPECT_EQ(platform::audioChannelIsActive(once), AudioActivity::Stopped);
    platform::audioChannelPlay(looped, false);
    out = pull(3 * kFrames);
    EXPECT_GT(out.peak(2 * kFrames + 100, 2 * kFrames + 600), 0.3f);
    EXPECT_EQ(platform::audioChannelIsActive(looped), AudioActivity::Playing);
}

// An unknown SDL driver name makes the device start fail with an error that audioLastError also
// reports. After that every call is expected to fail, report Stopped or volume 0, leave the output
// buffer untouched, and accept audioFree twice.
TEST(AudioLifecycleTest, FailedStartLeavesEveryCallHarmless) {
    testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    const int error = platform::audioStart(platform::AudioBackend::Device);
    EXPECT_NE(error, 0);
    EXPECT_EQ(platform::audioLastError(), error);
    EXPECT_FALSE(platform::audioStarted());

    Bytes wav = constantWav(100);
    AudioSample sample = loadSample(wav);
    EXPECT_FALSE(sample);
    EXPECT_EQ(platform::audioLastError(), static_cast<int>(platform::AudioError::NotStarted));
    AudioChannel ch = platform::audioSampleGetChannel(sample);
    EXPECT_FALSE(ch);
    EXPECT_FALSE(platform::audioStreamCreate(wav.data(), wav.size(), true));
    // Besides the empty handle, two handles that this run never issued are tried.
    for (AudioChannel c : {ch, AudioChannel{1}, AudioChannel{12345}}) {
        EXPECT_FALSE(platform::audioChannelPlay(c, true));
        EXPECT_FALSE(platform::audioChannelPause(c));
        EXPECT_FALSE(platform::audioChannelStop(c));
        EXPECT_FALSE(platform::audioChannelSetVolume(c, 1.0f));
        EXPECT_FALSE(platform::audioChannelSlideVolume(c, 1.0f, 100));
        EXPECT_EQ(platform::audioChannelIsActive(c), AudioActivity::Stopped);
        EXPECT_EQ(platform::audioChannelGetVolume(c), 0.0f);
    }
    std::vector<float> out(20, 3.0f);
    EXPECT_FALSE(platform::audioPull(out.data(), 10));
    EXPECT_EQ(out[0], 3.0f);
    platform::audioFree();
    platform::audioFree();
}

// A second start without a free returns AlreadyStarted. A handle from before a free must keep
// failing with the Handle error even after a new start, and the new start issues a different
// handle.
TEST(AudioLifecycleTest, HandlesOfAnEarlierStartStayDead) {
    Bytes wav = constantWav(100);
    ASSERT_EQ(platform::audioStart(platform::AudioBackend::Null), 0);
    EXPECT_EQ(platform::audioStart(platform::AudioBackend::Null), static_cast<int>(platform::AudioError::AlreadyStarted));
    AudioChannel old = channelOf(wav);
    ASSERT_TRUE(old);
    platform::audioFree();
    EXPECT_FALSE(platform::audioChannelPlay(old, true));

    ASSERT_EQ(platform::audioStart(platform::AudioBackend::Null), 0);
    AudioChannel fresh = channelOf(wav);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(platform::audioChannelPlay(old, true));
    EXPECT_EQ(platform::audioLastError(), static_cast<int>(platform::AudioError::Handle));
    EXPECT_EQ(platform::audioChannelIsActive(fresh), AudioActivity::Stopped);
    platform::audioFree();
}

// With SDL's silent "dummy" driver the device backend mixes on SDL's own audio thread.
TEST(AudioLifecycleTest, DeviceBackendMixesOnItsOwnThread) {
    testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    if (platform::audioStart(platform::AudioBackend::Device) != 0) GTEST_SKIP() << "no dummy audio driver";
    AudioChannel ch = channelOf(constantWav(kRate / 20));
    ASSERT_TRUE(platform::audioChannelPlay(ch, true));
    std::vector<float> out(20);
    // With the device backend, audioPull must return false, because the device thread pulls the
    // mix.
    EXPECT_FALSE(platform::audioPull(out.data(), 10));  // the device pulls, not the caller
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (platform::audioChannelIsActive(ch) == AudioActivity::Playing && std::chrono::steady_clock::now() < deadline) {
        platform::audioChannelSetVolume(ch, 0.5f);  // the game thread keeps calling meanwhile
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(platform::audioChannelIsActive(ch), AudioActivity::Stopped);
    platform::audioFree();
    EXPECT_FALSE(platform::audioStarted());
}

}  // namespace

// audioSampleLoadAll must give one result per file, in file order: an empty result for the junk
// bytes with the Format error, and handles that rise in file order for the rest.
TEST_F(NullAudioTest, LoadingManyFilesAtOnceGivesWhatLoadingThemOneByOneGives) {
    const Bytes quiet = constantWav(100, 1000);
    const Bytes loud = constantWav(300, kHalf);
    const Bytes ogg = testsupport::makeOgg(testsupport::sineWave(440, 0.5f, 4410, 1, kRate), 1, kRate);
    const Bytes junk = {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'};
    std::vector<platform::AudioFileBytes> files;
    for (const Bytes* b : {&quiet, &junk, &loud, &ogg}) files.push_back({b->data(), b->size()});
    for (int i = 0; i < 20; ++i) files.push_back({loud.data(), loud.size()});

    const std::vector<AudioSample> samples = platform::audioSampleLoadAll(files, 2, 0);
    ASSERT_EQ(samples.size(), files.size());
    EXPECT_FALSE(samples[1]);  // the bytes that are no sound file
    EXPECT_EQ(platform::audioLastError(), static_cast<int>(platform::AudioError::Format));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i == 1) continue;
        ASSERT_TRUE(samples[i]) << i;
        if (i > 0) {
            // Index 2 is compared with index 0, because the junk at index 1 has no handle.
            EXPECT_GT(samples[i].id, samples[i == 2 ? 0 : i - 1].id) << "handles in file order";
        }
    }
    // Each sample holds its own file: the loud one plays at its level for its length.
    const AudioChannel channel = platform::audioSampleGetChannel(samples[2]);
    ASSERT_TRUE(platform::audioChannelPlay(channel, true));
    const Output out = pull(400);
    // The loud sample lasts 300 frames at 0.5. It must sound mid-way and be silent from frame 310.
    EXPECT_NEAR(out.left(150), 0.5f, 0.01f);
    EXPECT_EQ(out.peak(310, 400), 0.0f);
}

// This test never starts the layer, so the batch load must give an empty sample and the NotStarted
// error.
TEST(AudioLifecycleTest, LoadingManyFilesBeforeTheStartGivesEmptySamples) {
    const Bytes wav = testsupport::makeWav(testsupport::constantPcm(100, 10, 1), 1, kRate);
    const auto samples = platform::audioSampleLoadAll({{wav.data(), wav.size()}}, 1, 0);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_FALSE(samples[0]);
    EXPECT_EQ(platform::audioLastError(), static_cast<int>(platform::AudioError::NotStarted));
}

namespace {

// Files the sample decoder takes or refuses, for comparing the silent backend's verdict.
struct SoundCase {
    const char* what;
    Bytes bytes;
};

std::vector<SoundCase> soundCases() {
    const Bytes wav = constantWav(100);
    const Bytes ogg = testsupport::makeOgg(testsupport::sineWave(300.0, 0.3f, 2000, 2, kRate), 2, kRate);
    Bytes riffNotWave = wav;
    std::copy_n("AVI ", 4, riffNotWave.begin() + 8);
    Bytes overlongWav = wav;  // its data chunk claims 2 GB
    std::copy_n("\xff\xff\xff\x7f", 4, overlongWav.begin() + 40);
    // A rate of 10 Hz is outside what samples are accepted at.
    Bytes tooSlowWav = constantWav(100, kHalf, 10);  // a rate no sample is taken at
    Bytes adpcmWav = wav;                            // a format the mixer cannot read
    // Byte 20 of a canonical WAV header holds the format code. Setting it to 2 gives a format the
    // mixer cannot read.
    adpcmWav[20] = 2;
    return {{"mono wav", wav},
            {"three-channel wav", testsupport::makeWav(testsupport::constantPcm(kHalf, 50, 3), 3, 22050)},
            {"stereo ogg", ogg},
            {"truncated ogg", Bytes(ogg.begin(), ogg.begin() + 40)},
            {"ogg cut after its headers", Bytes(ogg.begin(), ogg.begin() + static_cast<long>(ogg.size() / 2))},
            {"riff that is no wave", riffNotWave},
            {"wav claiming more than it holds", overlongWav},
            {"wav of a rate out of range", tooSlowWav},
            {"wav of an unreadable format", adpcmWav},
            {"garbage", Bytes(500, 0x5a)},
            {"nothing", Bytes{}}};
}

// The check the silent backend makes takes and refuses what decoding does, with its channels.
TEST(SoundFileCheckTest, TakesAndRefusesWhatDecodingDoesWithoutDecoding) {
    for (const SoundCase& c : soundCases()) {
        SCOPED_TRACE(c.what);
        const auto decoded = platform::decodeSoundFile(c.bytes.data(), c.bytes.size(), kRate);
        const auto checked = platform::checkSoundFile(c.bytes.data(), c.bytes.size());
        ASSERT_EQ(checked.has_value(), decoded.has_value());
        if (!checked) continue;
        EXPECT_EQ(checked->channels, decoded->channels);
        EXPECT_GT(decoded->frames(), 0u);
        EXPECT_EQ(checked->frames(), 0u);
    }
}

// What play reads of the sound layer (handles, errors, channel states) is the same on the
// silent backend as on the null one, which never advances a channel without a pull either;
// only the output is missing.
TEST(AudioLifecycleTest, SilentBackendGivesTheHandlesAndStatesOfTheNullOne) {
    const std::vector<SoundCase> cases = soundCases();
    std::vector<platform::AudioFileBytes> files;
    for (const SoundCase& c : cases) files.push_back({c.bytes.data(), c.bytes.size()});
    struct Seen {
        std::vector<std::uint32_t> handles;  // as offsets from the first handle of the start
        std::vector<int> errors;
        std::vector<AudioActivity> states;
        bool pulled = false;
    };
    // Starts a backend, runs the same loads, channel requests, plays and stream creations on it,
    // and records what the layer reports before freeing it.
    const auto play = [&](platform::AudioBackend backend) {
        Seen seen;
        EXPECT_EQ(platform::audioStart(backend), 0);
        // The first channel handle of the start is the base, so handles are compared as offsets
        // and the runs can be compared however handle numbering begins. A failed call's 0 stays 0.
        const std::uint32_t first = platform::audioSampleGetChannel(loadSample(constantWav(10))).id;
        const auto note = [&](std::uint32_t id) {
            seen.handles.push_back(id == 0 ? 0 : id - first);
            seen.errors.push_back(platform::audioLastError());
        };
        for (const SoundCase& c : cases) note(loadSample(c.bytes, 2, platform::kAudioSampleTakeOverOldest).id);
        for (AudioSample s : platform::audioSampleLoadAll(files, 2, 0)) {
            note(s.id);
            const AudioChannel ch = platform::audioSampleGetChannel(s);
            note(ch.id);
            platform::audioChannelPlay(ch, true);
            seen.states.push_back(platform::audioChannelIsActive(ch));
        }
        for (const SoundCase& c : cases) note(platform::audioStreamCreate(c.bytes.data(), c.bytes.size(), true).id);
        std::vector<float> out(200, 3.0f);
        seen.pulled = platform::audioPull(out.data(), 100);
        platform::audioFree();
        return seen;
    };
    const Seen null = play(platform::AudioBackend::Null);
    const Seen silent = play(platform::AudioBackend::Silent);
    EXPECT_EQ(silent.handles, null.handles);
    EXPECT_EQ(silent.errors, null.errors);
    EXPECT_EQ(silent.states, null.states);
    // Both backends must report the same handles, errors and states. Only the Null backend's pull
    // may succeed.
    EXPECT_TRUE(null.pulled);
    EXPECT_FALSE(silent.pulled);
}

}  // namespace
