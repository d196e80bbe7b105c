/*
 * Keeps decoded samples, the channels taken from them and the streams in two maps keyed by handle
 * numbers from one counter, and adds every playing voice into stereo float output. Each sample
 * holds its PCM through a shared pointer that each of its channels also holds. It also lists its
 * channel ids, so takeChannel can cap their number and freeChannel can give one back; streams live
 * only in voices_. mix moves time on: it fills each playing voice through fill and mixVoice, stops
 * voices that ran out, moves volume slides on and advances clock_, which play stamps into
 * startedAt for picking a channel to take over.
 */
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Starting at 1 at least keeps handle 0 out of use, which takeChannel relies on to mean that no
// channel is chosen yet.
AudioMixer::AudioMixer(int rate, std::uint32_t firstHandle) : rate_(rate), nextHandle_(std::max(firstHandle, 1u)) {}

AudioSample AudioMixer::loadSample(const void* data, std::size_t size, int maxChannels, unsigned flags,
                                   AudioError& error) {
    // Decoding at the mixer's own rate lets fill play one stored frame per output frame, with no
    // resampling while mixing.
    return addSample(decodeSoundFile(static_cast<const unsigned char*>(data), size, rate_), maxChannels, flags,
                     error);
}

AudioSample AudioMixer::addSample(std::optional<PcmBuffer> pcm, int maxChannels, unsigned flags,
                                  AudioError& error) {
    // error is written only on failure; on success it keeps whatever the caller passed in.
    if (!pcm || maxChannels < 1) {
        error = AudioError::Format;
        return {};
    }
    // Samples and voices draw from the same counter, so their numbers come from one sequence.
    std::uint32_t id = nextHandle_++;
    Sample& s = samples_[id];
    s.pcm = std::make_shared<const PcmBuffer>(std::move(*pcm));
    s.maxChannels = maxChannels;
    s.flags = flags;
    return AudioSample{id};
}

AudioChannel AudioMixer::takeChannel(AudioSample sample, AudioError& error) {
    auto it = samples_.find(sample.id);
    if (it == samples_.end()) {
        error = AudioError::Handle;
        return {};
    }
    Sample& s = it->second;
    // Below the cap a fresh voice is made: Stopped, at volume 1, silent until play is called.
    if (static_cast<int>(s.channels.size()) < s.maxChannels) {
        std::uint32_t id = nextHandle_++;
        voices_[id].pcm = s.pcm;
        s.channels.push_back(id);
        return AudioChannel{id};
    }
    if ((s.flags & kAudioSampleTakeOverOldest) == 0) {
        error = AudioError::NoChannel;
        return {};
    }
    // Every allowed channel exists: take an idle one, or else the one started longest ago.
    std::uint32_t chosen = 0;
    // The first Stopped channel wins at once; otherwise the smallest startedAt wins, and a tie
    // keeps the earlier one in the list. Example: startedAt 300, 100, 100 picks the second.
    for (std::uint32_t id : s.channels) {
        const Voice& v = voices_.at(id);
        if (v.state == AudioActivity::Stopped) {
            chosen = id;
            break;
        }
        if (chosen == 0 || v.startedAt < voices_.at(chosen).startedAt) chosen = id;
    }
    Voice& v = voices_.at(chosen);
    // Resetting to a default Voice clears position, state, volume and slide, so the taken-over
    // channel is Stopped and must be played again like a new one.
    v = Voice{};
    v.pcm = s.pcm;
    return AudioChannel{chosen};
}

// A stream voice is listed under no sample, so freeChannel returns false for it and it stays in
// voices_.
AudioChannel AudioMixer::createStream(const void* data, std::size_t size, bool loop, AudioError& error) {
    auto source = AudioStreamSource::open(static_cast<const unsigned char*>(data), size, rate_, loop);
    if (!source) {
        error = AudioError::Format;
        return {};
    }
    std::uint32_t id = nextHandle_++;
    voices_[id].stream = std::move(source);
    return AudioChannel{id};
}

AudioMixer::Voice* AudioMixer::find(AudioChannel channel) {
    auto it = voices_.find(channel.id);
    return it == voices_.end() ? nullptr : &it->second;
}

const AudioMixer::Voice* AudioMixer::find(AudioChannel channel) const {
    auto it = voices_.find(channel.id);
    return it == voices_.end() ? nullptr : &it->second;
}

// atStart spares the stream a rewind when nothing was read since the last one; fill clears it on
// every stream read.
void AudioMixer::rewind(Voice& v) {
    v.position = 0;
    if (v.stream && !v.atStart) {
        v.stream->rewind();
        v.atStart = true;
    }
}

bool AudioMixer::play(AudioChannel channel, bool restart) {
    Voice* v = find(channel);
    if (v == nullptr) return false;
    // Resuming a Paused voice keeps its position and startedAt; only a restart or a Stopped voice,
    // including one that ran to its end, goes back to the first frame.
    if (restart || v->state == AudioActivity::Stopped) {
        rewind(*v);
        v->startedAt = clock_;
    }
    v->state = AudioActivity::Playing;
    return true;
}

bool AudioMixer::pause(AudioChannel channel) {
    Voice* v = find(channel);
    if (v == nullptr) return false;
    if (v->state == AudioActivity::Playing) v->state = AudioActivity::Paused;
    return true;
}

bool AudioMixer::stop(AudioChannel channel) {
    Voice* v = find(channel);
    if (v == nullptr) return false;
    v->state = AudioActivity::Stopped;
    return true;
}

// Searches every sample's channel list in turn; a handle found in none, such as a stream, yields
// false and is left alone.
bool AudioMixer::freeChannel(AudioChannel channel) {
    for (auto& [id, sample] : samples_) {
        auto it = std::find(sample.channels.begin(), sample.channels.end(), channel.id);
        if (it == sample.channels.end()) continue;
        sample.channels.erase(it);
        voices_.erase(channel.id);
        return true;
    }
    return false;
}

AudioActivity AudioMixer::activity(AudioChannel channel) const {
    const Voice* v = find(channel);
    return v == nullptr ? AudioActivity::Stopped : v->state;
}

namespace {

// A volume the mixer can use: negative and non-finite values (which would turn every sample
// into NaN or noise) count as silence.
float usableVolume(float volume) { return std::isfinite(volume) ? std::max(volume, 0.0f) : 0.0f; }

}  // namespace

bool AudioMixer::setVolume(AudioChannel channel, float volume) {
    Voice* v = find(channel);
    if (v == nullptr) return false;
    v->volume = usableVolume(volume);
    // Setting a volume directly cancels any slide in progress.
    v->slideFramesLeft = 0;
    return true;
}

float AudioMixer::volume(AudioChannel channel) const {
    const Voice* v = find(channel);
    return v == nullptr ? 0.0f : v->volume;
}

bool AudioMixer::slideVolume(AudioChannel channel, float target, int milliseconds) {
    Voice* v = find(channel);
    if (v == nullptr) return false;
    target = usableVolume(target);
    // Computed in 64 bits so a long time cannot overflow; e.g. 250 ms at 48000 Hz is 12000 frames.
    // Times under one frame, or negative, jump straight to the target.
    std::int64_t frames = static_cast<std::int64_t>(std::max(milliseconds, 0)) * rate_ / 1000;
    if (frames <= 0) {
        v->volume = target;
        v->slideFramesLeft = 0;
    } else {
        v->slideTarget = target;
        v->slideFramesLeft = frames;
    }
    return true;
}

// Moves linearly: each call covers frames / slideFramesLeft of the remaining gap. Example: volume
// 0, target 1, 1000 frames left and 250 mixed gives 0.25 with 750 left.
void AudioMixer::advanceSlide(Voice& v, int frames) {
    if (v.slideFramesLeft <= 0) return;
    if (frames >= v.slideFramesLeft) {
        v.volume = v.slideTarget;
        v.slideFramesLeft = 0;
        return;
    }
    v.volume += (v.slideTarget - v.volume) * static_cast<float>(frames) / static_cast<float>(v.slideFramesLeft);
    v.slideFramesLeft -= frames;
}

// Writes interleaved stereo into dst and returns the frames written. Mono is copied to both sides,
// and 16-bit values are scaled by 1/32768, so -32768 becomes -1.0.
int AudioMixer::fill(Voice& v, float* dst, int frames) {
    if (v.stream) {
        v.atStart = false;
        return v.stream->read(dst, frames);
    }
    const PcmBuffer& pcm = *v.pcm;
    std::size_t left = pcm.frames() - std::min(v.position, pcm.frames());
    int n = static_cast<int>(std::min<std::size_t>(left, static_cast<std::size_t>(frames)));
    const std::int16_t* src = pcm.samples.data() + v.position * static_cast<std::size_t>(pcm.channels);
    constexpr float kScale = 1.0f / 32768.0f;
    for (int i = 0; i < n; ++i) {
        if (pcm.channels == 1) {
            dst[2 * i] = dst[2 * i + 1] = static_cast<float>(src[i]) * kScale;
        } else {
            dst[2 * i] = static_cast<float>(src[2 * i]) * kScale;
            dst[2 * i + 1] = static_cast<float>(src[2 * i + 1]) * kScale;
        }
    }
    v.position += static_cast<std::size_t>(n);
    return n;
}

// Frames past n get nothing from this voice. During a slide, frame i gets the gain that
// advanceSlide will reach after i + 1 frames; the volume field itself changes only in
// advanceSlide.
bool AudioMixer::mixVoice(Voice& v, float* out, int frames) {
    int n = fill(v, scratch_.data(), frames);
    const float* src = scratch_.data();
    if (v.slideFramesLeft > 0) {
        const float step = (v.slideTarget - v.volume) / static_cast<float>(v.slideFramesLeft);
        for (int i = 0; i < n; ++i) {
            float gain = i + 1 >= v.slideFramesLeft ? v.slideTarget : v.volume + step * static_cast<float>(i + 1);
            out[2 * i] += src[2 * i] * gain;
            out[2 * i + 1] += src[2 * i + 1] * gain;
        }
    } else {
        for (int i = 0; i < 2 * n; ++i) out[i] += src[i] * v.volume;
    }
    // A sample channel ends with its last frame; a stream once it has no more to give.
    return n == frames && (v.stream || v.position < v.pcm->frames());
}

// out must hold 2 × frames floats. scratch_ grows to the largest block seen and is shared by each
// voice in turn.
void AudioMixer::mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    if (scratch_.size() < 2 * static_cast<std::size_t>(frames)) scratch_.resize(2 * static_cast<std::size_t>(frames));
    for (auto& [id, v] : voices_) {
        // A voice that runs out in this block becomes Stopped, so a later play starts it from the
        // beginning.
        if (v.state == AudioActivity::Playing && !mixVoice(v, out, frames)) v.state = AudioActivity::Stopped;
        // Slides move on for every voice, even one not playing, so a paused voice's fade still
        // ends on time.
        advanceSlide(v, frames);
    }
    // Clipping is done once on the sum, so voices are never clipped one by one.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    clock_ += static_cast<std::uint64_t>(frames);
}

}  // namespace platform
