#pragma once
// An Ogg Vorbis file in memory decoded a little at a time into stereo float frames at the mix
// rate; only the decoder's state and small buffers are held, never the whole sound.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio_ogg_memory.h"
#include "platform/audio_resampler.h"

namespace platform {

class AudioStreamSource {
public:
    // Nothing when the bytes are not a readable Ogg Vorbis file. The bytes are read in place.
    static std::unique_ptr<AudioStreamSource> open(const unsigned char* data, std::size_t size, int mixRate,
                                                   bool loop);

    // Writes up to frames stereo frames; fewer means the sound has ended (a looping source
    // ends only when its file holds no sound at all).
    int read(float* stereoOut, int frames);

    // Goes back to the first frame.
    void rewind();

    bool loops() const { return loop_; }

private:
    AudioStreamSource() = default;
    // Decodes the next frames of the file as interleaved stereo, wrapping to the start when
    // looping. Returns 0 at the end.
    int decode(float* stereoOut, int maxFrames);

    OggMemoryFile file_;
    std::optional<Resampler> resampler_;  // only when the file's rate is not the mix rate
    std::vector<float> scratch_;
    bool loop_ = false;
    bool ended_ = false;
};

}  // namespace platform
