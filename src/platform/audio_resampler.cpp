#include "platform/audio_resampler.h"

#include <algorithm>

namespace platform {

Resampler::Resampler(int channels, int fromRate, int toRate)
    : channels_(std::max(channels, 1)), fromRate_(std::max(fromRate, 1)), toRate_(std::max(toRate, 1)) {
    reset();
}

void Resampler::reset() {
    // A frame stands before the first one (a copy of it, once it comes), so that the first
    // frames can be interpolated like all others.
    frames_.assign(static_cast<std::size_t>(channels_), 0.0f);
    started_ = false;
    current_ = 1;
    fraction_ = 0;
    finished_ = false;
}

void Resampler::push(const float* in, std::size_t frames) {
    if (finished_ || frames == 0) return;
    if (!started_) {
        std::copy(in, in + channels_, frames_.begin());
        started_ = true;
    }
    frames_.insert(frames_.end(), in, in + frames * static_cast<std::size_t>(channels_));
}

void Resampler::finish() {
    if (finished_) return;
    finished_ = true;
    // The last frame is repeated twice so that positions up to it can be interpolated.
    const std::size_t ch = static_cast<std::size_t>(channels_);
    if (frames_.size() / ch < 2) return;  // no input at all
    std::vector<float> last(frames_.end() - static_cast<std::ptrdiff_t>(ch), frames_.end());
    for (int i = 0; i < 2; ++i) frames_.insert(frames_.end(), last.begin(), last.end());
}

std::size_t Resampler::pull(float* out, std::size_t maxFrames) {
    const std::size_t ch = static_cast<std::size_t>(channels_);
    const std::size_t available = frames_.size() / ch;
    const float scale = 1.0f / static_cast<float>(toRate_);
    std::size_t written = 0;
    while (written < maxFrames && current_ + 2 < available) {
        const float t = static_cast<float>(fraction_) * scale;
        const float* xm1 = &frames_[(current_ - 1) * ch];
        const float* x0 = xm1 + ch;
        const float* x1 = x0 + ch;
        const float* x2 = x1 + ch;
        for (std::size_t c = 0; c < ch; ++c)
            out[written * ch + c] =
                x0[c] + 0.5f * t *
                            (x1[c] - xm1[c] +
                             t * (2.0f * xm1[c] - 5.0f * x0[c] + 4.0f * x1[c] - x2[c] +
                                  t * (3.0f * (x0[c] - x1[c]) + x2[c] - xm1[c])));
        ++written;
        fraction_ += fromRate_;
        current_ += static_cast<std::size_t>(fraction_ / toRate_);
        fraction_ %= toRate_;
    }
    // Drop the input no longer needed, keeping the frame before the current one.
    if (current_ > 1) {
        const std::size_t drop = std::min(current_ - 1, available);
        frames_.erase(frames_.begin(), frames_.begin() + static_cast<std::ptrdiff_t>(drop * ch));
        current_ -= drop;
    }
    return written;
}

}  // namespace platform
