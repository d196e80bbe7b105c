#pragma once
// The mixer behind the sound layer: owns the samples, the channels taken from them and the
// streams, and sums whatever plays into stereo float output. Not locked: the caller serialises
// access (see audio.cpp).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_sample_decoder.h"
#include "platform/audio_stream_source.h"

namespace platform {

class AudioMixer {
public:
    // firstHandle: the number of the first handle given out, so that handles of an earlier
    // mixer are never taken for ones of this mixer.
    AudioMixer(int rate, std::uint32_t firstHandle);

    AudioSample loadSample(const void* data, std::size_t size, int maxChannels, unsigned flags, AudioError& error);
    // Keeps decoded sound as a new sample; nothing (Format) keeps nothing.
    AudioSample addSample(std::optional<PcmBuffer> pcm, int maxChannels, unsigned flags, AudioError& error);
    AudioChannel takeChannel(AudioSample sample, AudioError& error);
    AudioChannel createStream(const void* data, std::size_t size, bool loop, AudioError& error);

    bool play(AudioChannel channel, bool restart);
    bool pause(AudioChannel channel);
    bool stop(AudioChannel channel);
    // Stops a channel taken from a sample and gives it back: the handle is dead afterwards and
    // the sample may hand out a new channel in its place. Streams are not freed this way.
    bool freeChannel(AudioChannel channel);
    AudioActivity activity(AudioChannel channel) const;
    bool setVolume(AudioChannel channel, float volume);
    float volume(AudioChannel channel) const;
    bool slideVolume(AudioChannel channel, float target, int milliseconds);

    // Writes the next frames of output (2 × frames floats, clipped to -1..1) and moves every
    // volume slide on by that time.
    void mix(float* stereoOut, int frames);

    // The next handle number that a later mixer may start from.
    std::uint32_t nextHandle() const { return nextHandle_; }

private:
    struct Sample {
        std::shared_ptr<const PcmBuffer> pcm;
        int maxChannels = 1;
        unsigned flags = 0;
        std::vector<std::uint32_t> channels;
    };
    struct Voice {
        std::shared_ptr<const PcmBuffer> pcm;         // for a sample channel
        std::unique_ptr<AudioStreamSource> stream;  // for a stream
        std::size_t position = 0;                   // next frame of pcm
        bool atStart = true;                        // the stream is at its first frame
        AudioActivity state = AudioActivity::Stopped;
        std::uint64_t startedAt = 0;  // mixer clock when last started from the beginning
        float volume = 1.0f;
        float slideTarget = 1.0f;
        std::int64_t slideFramesLeft = 0;
    };

    Voice* find(AudioChannel channel);
    const Voice* find(AudioChannel channel) const;
    void rewind(Voice& voice);
    // Adds the voice's next frames into out; returns false when it ran to its end.
    bool mixVoice(Voice& voice, float* out, int frames);
    int fill(Voice& voice, float* dst, int frames);
    static void advanceSlide(Voice& voice, int frames);

    int rate_;
    std::uint32_t nextHandle_;
    std::uint64_t clock_ = 0;  // frames mixed so far
    std::unordered_map<std::uint32_t, Sample> samples_;
    std::unordered_map<std::uint32_t, Voice> voices_;
    std::vector<float> scratch_;
};

}  // namespace platform
