#include "platform/audio_sample_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio.h"
#include "platform/audio_ogg_memory.h"
#include "platform/audio_resampler.h"

namespace platform {
namespace {

// A sample is cut after ten minutes: a tiny file of silence could otherwise unpack to more
// memory than there is.
constexpr std::size_t kMaxSampleFrames = std::size_t{600} * kAudioMixRate;

// Gathers float frames of one or two channels into 16-bit PCM at the mix rate.
class PcmBuilder {
public:
    PcmBuilder(int channels, int rate, int mixRate) : resampler_(channels, rate, mixRate), same_(rate == mixRate) {
        pcm_.channels = channels;
    }

    void add(const float* interleaved, std::size_t frames) {
        if (same_) {
            append(interleaved, frames);
            return;
        }
        resampler_.push(interleaved, frames);
        drain();
    }

    bool full() const { return pcm_.frames() >= kMaxSampleFrames; }

    // Makes room for a source of this many frames at once, so that the samples are not copied
    // again and again while they grow (the source's own count is only trusted up to the cap).
    void expect(std::size_t sourceFrames, int sourceRate, int mixRate) {
        const double frames = static_cast<double>(sourceFrames) * mixRate / std::max(sourceRate, 1) + 64.0;
        const auto capped = static_cast<std::size_t>(std::min(frames, static_cast<double>(kMaxSampleFrames)));
        pcm_.samples.reserve(capped * static_cast<std::size_t>(pcm_.channels));
    }

    PcmBuffer finish() {
        if (!same_) {
            resampler_.finish();
            drain();
        }
        // Only a buffer with much room to spare is copied into a tight one.
        if (pcm_.samples.capacity() - pcm_.samples.size() > pcm_.samples.size() / 8) pcm_.samples.shrink_to_fit();
        return std::move(pcm_);
    }

private:
    void drain() {
        scratch_.resize(4096 * static_cast<std::size_t>(pcm_.channels));
        while (std::size_t n = resampler_.pull(scratch_.data(), 4096)) append(scratch_.data(), n);
    }

    void append(const float* in, std::size_t frames) {
        frames = std::min(frames, kMaxSampleFrames - std::min(kMaxSampleFrames, pcm_.frames()));
        const std::size_t count = frames * static_cast<std::size_t>(pcm_.channels);
        for (std::size_t i = 0; i < count; ++i) {
            const float v = std::isfinite(in[i]) ? std::clamp(in[i], -1.0f, 1.0f) : 0.0f;
            pcm_.samples.push_back(static_cast<std::int16_t>(std::min(std::lround(v * 32768.0f), 32767L)));
        }
    }

    PcmBuffer pcm_;
    Resampler resampler_;
    std::vector<float> scratch_;
    bool same_;
};

// The value of sample i of a WAV buffer in one of the formats SDL's WAV reader hands out.
float wavValue(SDL_AudioFormat format, const Uint8* p, std::size_t i) {
    switch (format) {
        case AUDIO_U8: return (static_cast<float>(p[i]) - 128.0f) / 128.0f;
        case AUDIO_S16LSB: {
            Uint16 v;
            std::memcpy(&v, p + 2 * i, 2);
            return static_cast<float>(static_cast<std::int16_t>(SDL_SwapLE16(v))) / 32768.0f;
        }
        case AUDIO_S32LSB: {
            Uint32 v;
            std::memcpy(&v, p + 4 * i, 4);
            return static_cast<float>(static_cast<std::int32_t>(SDL_SwapLE32(v))) / 2147483648.0f;
        }
        case AUDIO_F32LSB: {
            Uint32 v;
            std::memcpy(&v, p + 4 * i, 4);
            v = SDL_SwapLE32(v);
            float f;
            std::memcpy(&f, &v, 4);
            return std::isfinite(f) ? f : 0.0f;
        }
        default: return 0.0f;
    }
}

// True when every RIFF chunk up to and including "data" lies within the bytes. SDL's reader
// allocates what a chunk header claims before reading it, so a short file claiming gigabytes
// must not reach it.
bool wavChunksFit(const unsigned char* data, std::size_t size) {
    std::size_t pos = 12;
    while (size - pos >= 8) {
        const std::size_t length = static_cast<std::size_t>(data[pos + 4]) | static_cast<std::size_t>(data[pos + 5]) << 8 |
                                   static_cast<std::size_t>(data[pos + 6]) << 16 |
                                   static_cast<std::size_t>(data[pos + 7]) << 24;
        if (length > size - pos - 8) return false;
        if (std::memcmp(data + pos, "data", 4) == 0) return true;
        pos += 8 + length + (length & 1);
        if (pos > size) return false;
    }
    return false;
}

// A WAV file as SDL's reader hands it out; empty when the file is refused.
class WavData {
public:
    WavData(const unsigned char* data, std::size_t size) {
        if (size > static_cast<std::size_t>(INT32_MAX) || !wavChunksFit(data, size)) return;
        SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
        if (rw == nullptr) return;
        if (SDL_LoadWAV_RW(rw, 1, &layout_, &buffer_, &length_) == nullptr) {
            buffer_ = nullptr;
            return;
        }
        const bool known = layout_.format == AUDIO_U8 || layout_.format == AUDIO_S16LSB || layout_.format == AUDIO_S32LSB ||
                           layout_.format == AUDIO_F32LSB;
        if (!known || layout_.channels < 1 || layout_.freq < kMinSourceRate || layout_.freq > kMaxSourceRate) {
            SDL_FreeWAV(buffer_);
            buffer_ = nullptr;
        }
    }
    ~WavData() {
        if (buffer_ != nullptr) SDL_FreeWAV(buffer_);
    }
    WavData(const WavData&) = delete;
    WavData& operator=(const WavData&) = delete;

    bool ok() const { return buffer_ != nullptr; }
    const SDL_AudioSpec& layout() const { return layout_; }
    const Uint8* buffer() const { return buffer_; }
    Uint32 length() const { return length_; }
    // The channels a sample keeps: of more than two, the first two.
    int keptChannels() const { return std::min<int>(layout_.channels, 2); }

private:
    SDL_AudioSpec layout_{};
    Uint8* buffer_ = nullptr;
    Uint32 length_ = 0;
};

std::optional<PcmBuffer> decodeWav(const unsigned char* data, std::size_t size, int mixRate) {
    const WavData wav(data, size);
    if (!wav.ok()) return std::nullopt;
    const SDL_AudioFormat format = wav.layout().format;
    const std::size_t channels = wav.layout().channels;
    const std::size_t frames = wav.length() / (SDL_AUDIO_BITSIZE(format) / 8) / channels;
    const auto kept = static_cast<std::size_t>(wav.keptChannels());
    PcmBuilder builder(static_cast<int>(kept), wav.layout().freq, mixRate);
    builder.expect(frames, wav.layout().freq, mixRate);
    std::vector<float> piece;
    constexpr std::size_t kPiece = 4096;
    for (std::size_t start = 0; start < frames && !builder.full(); start += kPiece) {
        const std::size_t n = std::min(kPiece, frames - start);
        piece.resize(n * kept);
        for (std::size_t f = 0; f < n; ++f)
            for (std::size_t c = 0; c < kept; ++c)
                piece[f * kept + c] = wavValue(format, wav.buffer(), (start + f) * channels + c);
        builder.add(piece.data(), n);
    }
    return builder.finish();
}

std::optional<PcmBuffer> decodeOgg(const unsigned char* data, std::size_t size, int mixRate) {
    OggMemoryFile file;
    if (!file.open(data, size)) return std::nullopt;
    const int kept = std::min(file.channels(), 2);
    PcmBuilder builder(kept, file.rate(), mixRate);
    builder.expect(static_cast<std::size_t>(file.totalFrames()), file.rate(), mixRate);
    std::vector<float> piece;
    float** pcm = nullptr;
    int channels = 0;
    for (int n; !builder.full() && (n = file.readFloat(&pcm, 4096, channels)) > 0;) {
        piece.resize(static_cast<std::size_t>(n * kept));
        for (int f = 0; f < n; ++f)
            for (int c = 0; c < kept; ++c) piece[static_cast<std::size_t>(f * kept + c)] = pcm[std::min(c, channels - 1)][f];
        builder.add(piece.data(), static_cast<std::size_t>(n));
    }
    return builder.finish();
}

// An Ogg Vorbis file decodes as far as it can once it opens, so opening is the verdict.
std::optional<PcmBuffer> checkOgg(const unsigned char* data, std::size_t size) {
    OggMemoryFile file;
    if (!file.open(data, size)) return std::nullopt;
    PcmBuffer pcm;
    pcm.channels = std::min(file.channels(), 2);
    return pcm;
}

std::optional<PcmBuffer> checkWav(const unsigned char* data, std::size_t size) {
    const WavData wav(data, size);
    if (!wav.ok()) return std::nullopt;
    PcmBuffer pcm;
    pcm.channels = wav.keptChannels();
    return pcm;
}

}  // namespace

SoundFileKind soundFileKind(const unsigned char* data, std::size_t size) {
    if (data == nullptr) return SoundFileKind::Unknown;
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0)
        return SoundFileKind::Wav;
    if (looksLikeOgg(data, size)) return SoundFileKind::Ogg;
    return SoundFileKind::Unknown;
}

std::optional<PcmBuffer> decodeSoundFile(const unsigned char* data, std::size_t size, int mixRate) {
    switch (soundFileKind(data, size)) {
        case SoundFileKind::Wav: return decodeWav(data, size, mixRate);
        case SoundFileKind::Ogg: return decodeOgg(data, size, mixRate);
        case SoundFileKind::Unknown: break;
    }
    return std::nullopt;
}

std::optional<PcmBuffer> checkSoundFile(const unsigned char* data, std::size_t size) {
    switch (soundFileKind(data, size)) {
        case SoundFileKind::Wav: return checkWav(data, size);
        case SoundFileKind::Ogg: return checkOgg(data, size);
        case SoundFileKind::Unknown: break;
    }
    return std::nullopt;
}

}  // namespace platform
