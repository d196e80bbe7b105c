// Sound bytes of any shape: decoding them as a sample, or playing them as a stream, must end
// in a refusal or in sound, never in a crash or a hang; checking them without decoding must
// refuse exactly what decoding refuses.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_sample_decoder.h"
#include "platform/audio_stream_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = platform::decodeSoundFile(data, size, platform::kAudioMixRate);
    const auto checked = platform::checkSoundFile(data, size);
    if (checked.has_value() != decoded.has_value() || (checked && checked->channels != decoded->channels))
        __builtin_trap();
    if (auto stream = platform::AudioStreamSource::open(data, size, platform::kAudioMixRate, true)) {
        std::vector<float> out(2 * 4096);
        for (int i = 0; i < 64 && stream->read(out.data(), 4096) == 4096; ++i) {
        }
        stream->rewind();
        stream->read(out.data(), 4096);
    }
    return 0;
}
