#include "app/sound_helpers.h"

#include <array>

#include "app/precaching.h"
#include "app/settings.h"

namespace {

// Channels that play at `sound` × a fixed factor whatever gain they are given.
struct FixedVolume {
    const TBassChannel* channel;
    float factor;
};

const std::array<FixedVolume, 13> kFixedVolumes{{
    {&iloveyousnd, 0.5f * 1.5f},
    {&rezinsnd, 0.5f * 0.5f},
    {&speedupnoisesnd, 0.5f * 0.5f},
    {&mineactivesnd, 0.5f * 0.5f},
    {&warpsnd, 0.5f * 0.7f},
    {&endnoisesnd, 0.5f * 0.8f},
    {&completesnd, 0.5f * 0.6f},
    {&chinksnd, 0.8f * 0.7f},
    {&pshotsnd, 0.5f * 0.7f},
    {&cra2snd, 0.5f * 0.2f},
    {&explosion2snd, 0.5f * 0.7f},
    {&heartsnd, 0.5f * 0.7f},
    {&ohhhsnd2, 0.5f * 0.3f},
}};

// Sounds a session may leave playing for a long time; they are faded with the music.
const std::array<const TBassChannel*, 3> kLongPlayingChannels{&bleepssnd, &cockpitalarm3snd, &cockpitalarm4snd};

const TBassStream* soundHelpersGameTrack(int track) {
    static const std::array<const TBassStream*, 7> tracks{&gametrack1, &gametrack2, &gametrack3, &gametrack4,
                                                          &gametrack5, &gametrack6, &gametrack7};
    return track >= 1 && track <= 7 ? tracks[static_cast<std::size_t>(track - 1)] : nullptr;
}

// Slides every long-playing channel that is playing to the given volume over 1 ms.
void slidePlayingLongChannels(float volume) {
    for (const TBassChannel* channel : kLongPlayingChannels)
        if (platform::audioChannelIsActive(*channel) == platform::AudioActivity::Playing)
            platform::audioChannelSlideVolume(*channel, volume, 1);
}

}  // namespace

void playSound(TBassChannel channel, int restart, float gain) {
    if (!(sound > 0.0f) || precaching != 0) return;
    float volume = sound * 0.5f * gain;
    // An empty handle (a sound that failed to load) matches no entry.
    if (channel)
        for (const FixedVolume& fixed : kFixedVolumes)
            if (*fixed.channel == channel) volume = sound * fixed.factor;
    platform::audioChannelSetVolume(channel, volume);
    platform::audioChannelPlay(channel, restart == 1);
}

void muteMusic(int track) {
    if (music > 0.0f)
        if (const TBassStream* stream = soundHelpersGameTrack(track)) platform::audioChannelSlideVolume(*stream, 0.0f, 1);
    slidePlayingLongChannels(0.0f);
}

void resumeMusic(int track) {
    if (music > 0.0f)
        if (const TBassStream* stream = soundHelpersGameTrack(track)) platform::audioChannelSlideVolume(*stream, music, 1000);
    slidePlayingLongChannels(sound);
}
