#pragma once
// Decodes a whole WAV or Ogg Vorbis file held in memory into 16-bit PCM at the mix rate.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Interleaved 16-bit frames of one (mono) or two (stereo) channels.
struct PcmBuffer {
    int channels = 1;
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

enum class SoundFileKind { Unknown, Wav, Ogg };

// Tells the file kind from its first bytes, whatever its name says.
SoundFileKind soundFileKind(const unsigned char* data, std::size_t size);

// Nothing when the bytes are not a readable WAV or Ogg Vorbis file. Files with more than two
// channels are mixed down to stereo.
std::optional<PcmBuffer> decodeSoundFile(const unsigned char* data, std::size_t size, int mixRate);

// The verdict of decodeSoundFile without the decoding: nothing for the files it refuses, and
// for the others a buffer of the channel count it would give and no frames.
std::optional<PcmBuffer> checkSoundFile(const unsigned char* data, std::size_t size);

}  // namespace platform
