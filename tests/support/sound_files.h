#pragma once
// Sound files made in memory for tests and benchmarks: PCM WAV and Ogg Vorbis bytes, and a few
// simple signals to put in them.
#include <cstdint>
#include <vector>

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// A 16-bit PCM WAV file of interleaved samples.
Bytes makeWav(const std::vector<std::int16_t>& interleaved, int channels, int rate);

// An Ogg Vorbis file of interleaved float samples (-1..1), encoded at the given VBR quality.
// Files of different serial numbers may be chained by putting their bytes one after the other.
Bytes makeOgg(const std::vector<float>& interleaved, int channels, int rate, float quality = 0.4f, int serial = 1);

// `frames` frames of the same value on every channel.
std::vector<std::int16_t> constantPcm(std::int16_t value, int frames, int channels);

// A sine of the given frequency and amplitude on every channel; with a non-zero sweep the
// frequency rises by that many Hz per second.
std::vector<float> sineWave(double frequency, float amplitude, int frames, int channels, int rate,
                            double sweep = 0.0);

}  // namespace testsupport
