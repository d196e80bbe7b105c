/*
 * Streams an in-memory Ogg file as stereo float frames at the mix rate. read either writes
 * decode's interleaved output straight into the caller's buffer or, when the rates differ, decodes
 * chunks of kChunkFrames into scratch_ and passes them through the resampler. ended_ stops
 * decoding once the file runs out, until rewind resets the file, the resampler and the flag.
 */
#include "platform/audio_stream_source.h"

#include <cmath>

namespace platform {
namespace {
constexpr int kChunkFrames = 1024;
}  // namespace

std::unique_ptr<AudioStreamSource> AudioStreamSource::open(const unsigned char* data, std::size_t size, int mixRate,
                                                           bool loop) {
    std::unique_ptr<AudioStreamSource> source(new AudioStreamSource());
    if (!source->file_.open(data, size)) return nullptr;
    if (source->file_.rate() != mixRate) {
        // Two channels, as decode always writes stereo; scratch_ fits one chunk of 1024 frames
        // times 2 floats.
        source->resampler_.emplace(2, source->file_.rate(), mixRate);
        source->scratch_.resize(static_cast<std::size_t>(kChunkFrames) * 2);
    }
    source->loop_ = loop;
    return source;
}

int AudioStreamSource::decode(float* out, int maxFrames) {
    float** pcm = nullptr;
    int channels = 0;
    int n = file_.readFloat(&pcm, maxFrames, channels);
    // A looping source rewinds at the end and reads again at once, so it returns 0 only when the
    // rewind fails or the file yields nothing.
    if (n == 0 && loop_ && file_.rewind()) n = file_.readFloat(&pcm, maxFrames, channels);
    if (n <= 0) return 0;
    // Mono plays on both sides; of more than two channels the first two are kept.
    const int right = channels > 1 ? 1 : 0;
    auto clean = [](float v) { return std::isfinite(v) ? v : 0.0f; };  // damaged data can decode to NaN
    for (int i = 0; i < n; ++i) {
        out[2 * i] = clean(pcm[0][i]);
        out[2 * i + 1] = clean(pcm[right][i]);
    }
    return n;
}

int AudioStreamSource::read(float* out, int frames) {
    int written = 0;
    while (written < frames) {
        if (!resampler_) {
            if (ended_) break;
            int n = decode(out + 2 * written, frames - written);
            if (n == 0) ended_ = true;
            written += n;
            continue;
        }
        written += static_cast<int>(resampler_->pull(out + 2 * written, static_cast<std::size_t>(frames - written)));
        // After finish, the next pass pulls the resampler's remaining tail, then ended_ ends the
        // loop.
        if (written >= frames || ended_) break;
        int n = decode(scratch_.data(), kChunkFrames);
        if (n == 0) {
            resampler_->finish();
            ended_ = true;
        } else {
            resampler_->push(scratch_.data(), static_cast<std::size_t>(n));
        }
    }
    return written;
}

void AudioStreamSource::rewind() {
    file_.rewind();
    if (resampler_) resampler_->reset();
    ended_ = false;
}

}  // namespace platform
