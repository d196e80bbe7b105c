#include "platform/audio.h"

#include <SDL.h>

#include <memory>
#include <mutex>
#include <optional>

#include "platform/audio_mixer.h"
#include "platform/audio_sample_decoder.h"
#include "platform/parallel.h"

namespace platform {
namespace {

struct AudioSystem {
    std::mutex mutex;  // guards everything below; the device callback takes it too
    std::unique_ptr<AudioMixer> mixer;
    AudioBackend backend = AudioBackend::Null;
    SDL_AudioDeviceID device = 0;
    AudioError lastError = AudioError::None;
    std::uint32_t nextHandle = 1;  // carried from one start to the next
};

AudioSystem& audioSystem() {
    static AudioSystem s;
    return s;
}

void SDLCALL deviceCallback(void*, Uint8* stream, int length) {
    auto& s = audioSystem();
    std::lock_guard lock(s.mutex);
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = length / static_cast<int>(2 * sizeof(float));
    if (s.mixer) {
        s.mixer->mix(out, frames);
    } else {
        SDL_memset(stream, 0, static_cast<std::size_t>(length));
    }
}

// Opens the default output device; SDL converts our 44100 Hz float stereo to whatever it needs.
AudioError openDevice(SDL_AudioDeviceID& device) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return AudioError::Driver;
    SDL_AudioSpec want{};
    want.freq = kAudioMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &deviceCallback;
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // Without a device the subsystem stays up until SDL_Quit: quitting it here would wait for
    // the audio driver's device-watching thread to wake (about 100 ms with ALSA), a wait every
    // start-up on a machine without sound would pay for nothing.
    if (device == 0) return AudioError::Device;
    return AudioError::None;
}

// Runs f on the mixer under the lock, or returns fallback when the layer is not started.
template <typename F, typename R>
R withMixer(R fallback, F&& f) {
    auto& s = audioSystem();
    std::lock_guard lock(s.mutex);
    if (!s.mixer) {
        s.lastError = AudioError::NotStarted;
        return fallback;
    }
    return f(*s.mixer, s.lastError);
}

// The silent backend never mixes, so its samples keep no sound: only the verdict is taken.
bool decodesSound() {
    auto& s = audioSystem();
    std::lock_guard lock(s.mutex);
    return s.backend != AudioBackend::Silent;
}

std::optional<PcmBuffer> decodeBytes(const AudioFileBytes& file, bool decode) {
    const auto* data = static_cast<const unsigned char*>(file.data);
    return decode ? decodeSoundFile(data, file.size, kAudioMixRate) : checkSoundFile(data, file.size);
}

}  // namespace

int audioStart(AudioBackend backend) {
    auto& s = audioSystem();
    {
        std::lock_guard lock(s.mutex);
        if (s.mixer) {
            s.lastError = AudioError::AlreadyStarted;
            return static_cast<int>(s.lastError);
        }
    }
    SDL_AudioDeviceID device = 0;
    AudioError error = backend == AudioBackend::Device ? openDevice(device) : AudioError::None;
    {
        std::lock_guard lock(s.mutex);
        s.lastError = error;
        if (error != AudioError::None) return static_cast<int>(error);
        s.mixer = std::make_unique<AudioMixer>(kAudioMixRate, s.nextHandle);
        s.backend = backend;
        s.device = device;
    }
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    return 0;
}

void audioFree() {
    auto& s = audioSystem();
    SDL_AudioDeviceID device = 0;
    {
        std::lock_guard lock(s.mutex);
        device = s.device;
        s.device = 0;
    }
    // Closing waits for a running callback, which takes the lock: close outside of it.
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::lock_guard lock(s.mutex);
    if (s.mixer) s.nextHandle = s.mixer->nextHandle();
    s.mixer.reset();
}

bool audioStarted() {
    auto& s = audioSystem();
    std::lock_guard lock(s.mutex);
    return s.mixer != nullptr;
}

int audioLastError() {
    auto& s = audioSystem();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(s.lastError);
}

AudioSample audioSampleLoad(const void* data, std::size_t size, int maxChannels, unsigned flags) {
    // A layer that is not started reports so without decoding anything.
    if (!audioStarted()) return withMixer(AudioSample{}, [](AudioMixer&, AudioError&) { return AudioSample{}; });
    std::optional<PcmBuffer> pcm = decodeBytes(AudioFileBytes{data, size}, decodesSound());
    return withMixer(AudioSample{}, [&](AudioMixer& m, AudioError& e) {
        e = AudioError::None;
        return m.addSample(std::move(pcm), maxChannels, flags, e);
    });
}

std::vector<AudioSample> audioSampleLoadAll(const std::vector<AudioFileBytes>& files, int maxChannels,
                                            unsigned flags) {
    std::vector<AudioSample> samples(files.size());
    if (!audioStarted()) return withMixer(samples, [&](AudioMixer&, AudioError&) { return samples; });
    std::vector<std::optional<PcmBuffer>> decoded(files.size());
    const bool decode = decodesSound();
    parallelFor(files.size(), [&](std::size_t i) { decoded[i] = decodeBytes(files[i], decode); });
    return withMixer(samples, [&](AudioMixer& m, AudioError& e) {
        e = AudioError::None;
        AudioError worst = AudioError::None;
        for (std::size_t i = 0; i < files.size(); ++i) {
            samples[i] = m.addSample(std::move(decoded[i]), maxChannels, flags, e);
            if (e != AudioError::None) worst = e;
        }
        e = worst;
        return samples;
    });
}

AudioChannel audioSampleGetChannel(AudioSample sample) {
    return withMixer(AudioChannel{}, [&](AudioMixer& m, AudioError& e) {
        e = AudioError::None;
        return m.takeChannel(sample, e);
    });
}

AudioChannel audioStreamCreate(const void* data, std::size_t size, bool loop) {
    return withMixer(AudioChannel{}, [&](AudioMixer& m, AudioError& e) {
        e = AudioError::None;
        return m.createStream(data, size, loop, e);
    });
}

namespace {
// The channel operations report an unknown handle the same way.
template <typename F>
bool onChannel(F&& f) {
    return withMixer(false, [&](AudioMixer& m, AudioError& e) {
        bool ok = f(m);
        e = ok ? AudioError::None : AudioError::Handle;
        return ok;
    });
}
}  // namespace

bool audioChannelPlay(AudioChannel channel, bool restart) {
    return onChannel([&](AudioMixer& m) { return m.play(channel, restart); });
}

bool audioChannelPause(AudioChannel channel) {
    return onChannel([&](AudioMixer& m) { return m.pause(channel); });
}

bool audioChannelStop(AudioChannel channel) {
    return onChannel([&](AudioMixer& m) { return m.stop(channel); });
}

bool audioChannelFree(AudioChannel channel) {
    return onChannel([&](AudioMixer& m) { return m.freeChannel(channel); });
}

AudioActivity audioChannelIsActive(AudioChannel channel) {
    return withMixer(AudioActivity::Stopped, [&](AudioMixer& m, AudioError&) { return m.activity(channel); });
}

bool audioChannelSetVolume(AudioChannel channel, float volume) {
    return onChannel([&](AudioMixer& m) { return m.setVolume(channel, volume); });
}

float audioChannelGetVolume(AudioChannel channel) {
    return withMixer(0.0f, [&](AudioMixer& m, AudioError&) { return m.volume(channel); });
}

bool audioChannelSlideVolume(AudioChannel channel, float target, int milliseconds) {
    return onChannel([&](AudioMixer& m) { return m.slideVolume(channel, target, milliseconds); });
}

bool audioPull(float* stereoOut, int frames) {
    auto& s = audioSystem();
    std::lock_guard lock(s.mutex);
    if (!s.mixer || s.backend != AudioBackend::Null || stereoOut == nullptr || frames < 0) return false;
    s.mixer->mix(stereoOut, frames);
    return true;
}

}  // namespace platform
