/*
 * Checks platform::Resampler, which takes interleaved frames through push, gives out converted
 * frames through pull, and flushes what it holds on finish. The resample helper feeds the input in
 * pieces of a chosen size and drains after every push, so different chunkings can be compared. The
 * tests cover length and pitch across rate pairs, output that must not depend on piece size, reuse
 * after reset, and empty input.
 */
#include "platform/audio_resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// pull returns how many frames it wrote, at most 512. The drain loop stops when it returns 0 and
// copies n times channels samples each time.
std::vector<float> resample(platform::Resampler& r, const std::vector<float>& in, int channels, std::size_t piece) {
    std::vector<float> out;
    std::vector<float> buffer(512 * static_cast<std::size_t>(channels));
    const std::size_t frames = in.size() / static_cast<std::size_t>(channels);
    auto drain = [&] {
        while (std::size_t n = r.pull(buffer.data(), 512))
            out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n) * channels);
    };
    for (std::size_t start = 0; start < frames; start += piece) {
        const std::size_t n = std::min(piece, frames - start);
        r.push(in.data() + start * static_cast<std::size_t>(channels), n);
        drain();
    }
    r.finish();
    drain();
    return out;
}

// Generates a mono sine of hz at rate, with frames samples starting at phase 0.
std::vector<float> sine(double hz, int rate, int frames) {
    std::vector<float> v(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    return v;
}

// Each case converts half a second of a 440 Hz sine. The output length must be frames times
// to/from within one frame; for example, 11025 frames at 22050 to 44100 gives 22050. Eight samples
// at each end are skipped so edge effects are not counted.
TEST(Resampler, LengthFollowsTheRateRatioAndASineKeepsItsPitch) {
    struct Case {
        int from, to;
    };
    for (const Case& c : {Case{22050, 44100}, Case{48000, 44100}, Case{11025, 44100}, Case{32000, 44100}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        const int frames = c.from / 2;
        platform::Resampler r(1, c.from, c.to);
        std::vector<float> out = resample(r, sine(440.0, c.from, frames), 1, 4096);
        EXPECT_NEAR(static_cast<double>(out.size()), static_cast<double>(frames) * c.to / c.from, 1.0);
        double worst = 0.0;
        for (std::size_t i = 8; i + 8 < out.size(); ++i)
            worst = std::max(worst, std::fabs(out[i] - std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / c.to)));
        EXPECT_LT(worst, 0.01);
    }
}

// A stream is resampled in the pieces its decoder happens to give; the pieces must not show.
TEST(Resampler, PiecesOfAnySizeGiveTheSameOutput) {
    std::vector<float> stereo;
    for (float v : sine(1000.0, 22050, 5000)) {
        stereo.push_back(v);
        stereo.push_back(-0.5f * v);
    }
    platform::Resampler whole(2, 22050, 44100);
    const std::vector<float> expected = resample(whole, stereo, 2, 5000);
    // Every piece size must give output identical, float for float, to the single 5000-frame push.
    // A resampler used and then reset must do the same.
    for (std::size_t piece : {1u, 7u, 333u, 1024u}) {
        platform::Resampler r(2, 22050, 44100);
        EXPECT_EQ(resample(r, stereo, 2, piece), expected) << piece;
    }
    platform::Resampler reused(2, 22050, 44100);
    resample(reused, stereo, 2, 100);
    reused.reset();
    EXPECT_EQ(resample(reused, stereo, 2, 100), expected);
}

// With nothing pushed, finish must give no frames.
TEST(Resampler, NoInputGivesNoOutput) {
    platform::Resampler r(2, 22050, 44100);
    EXPECT_TRUE(resample(r, {}, 2, 10).empty());
}

}  // namespace
