#pragma once
// Converts interleaved float frames from one rate to another, a piece at a time, by cubic
// (Catmull-Rom) interpolation. Positions are kept as exact fractions, so a long sound does not
// drift, and a sound fed in one piece or in many comes out the same.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Sound files of rates outside this range are refused.
inline constexpr int kMinSourceRate = 1000;
inline constexpr int kMaxSourceRate = 384000;

class Resampler {
public:
    Resampler(int channels, int fromRate, int toRate);

    // Adds input frames.
    void push(const float* interleaved, std::size_t frames);
    // Marks the end of the input, so that its last frames can come out.
    void finish();
    // Takes up to maxFrames output frames; returns how many were written.
    std::size_t pull(float* interleaved, std::size_t maxFrames);
    // Forgets all input, as if newly made.
    void reset();

private:
    int channels_;
    std::int64_t fromRate_;
    std::int64_t toRate_;
    std::vector<float> frames_;  // input; frame 0 is the one before the current one
    std::size_t current_ = 1;    // input frame at or before the next output position
    std::int64_t fraction_ = 0;  // how far past current_, in units of 1 / toRate_
    bool started_ = false;  // the first input frame has come
    bool finished_ = false;
};

}  // namespace platform
