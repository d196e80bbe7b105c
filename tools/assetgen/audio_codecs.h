#pragma once
// Encoders for the sound files: 16-bit PCM WAV by hand, Ogg Vorbis through libvorbisenc.
#include "file_set.h"

#include <vector>

namespace assetgen {

struct Audio {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved, -1..1
    double seconds() const { return samples.empty() ? 0.0 : static_cast<double>(samples.size()) / channels / sampleRate; }
};

Bytes encodeWav(const Audio& audio);
// quality: libvorbisenc VBR quality (-0.1 .. 1). serial makes the stream serial number fixed.
Bytes encodeOgg(const Audio& audio, float quality, int serial);

}  // namespace assetgen
