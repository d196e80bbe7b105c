/*
 * Defines one global per sound channel and music stream from the header's lists and fills them
 * from embedded files. loadSounds clears each global, gathers the files that exist, decodes all
 * samples in one call and hands each found entry the channel of the sample at the same position;
 * music streams are made one at a time afterwards. resetSoundGlobals empties the same globals
 * again.
 */
#include "app/sounds.h"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/embedded_files.h"
#include "platform/log.h"

// Each list entry expands to an empty handle global; the header declares the same names extern.
#define BLORPTIDE_DEFINE_CHANNEL(name, file) TBassChannel name;
#define BLORPTIDE_DEFINE_STREAM(name, file, loops) TBassStream name;
BLORPTIDE_SOUND_CHANNELS(BLORPTIDE_DEFINE_CHANNEL)
BLORPTIDE_MUSIC_STREAMS(BLORPTIDE_DEFINE_STREAM)
#undef BLORPTIDE_DEFINE_CHANNEL
#undef BLORPTIDE_DEFINE_STREAM

TBassSample flamethrowersample;

namespace {

// Every sample allows this many channels; when all exist, a new one takes over the oldest.
constexpr int kMaxChannelsPerSample = 65535;

struct SoundEntry {
    TBassChannel* channel;
    std::string_view file;
};

struct MusicEntry {
    TBassStream* stream;
    std::string_view file;
    bool loops;
};

#define BLORPTIDE_CHANNEL_ENTRY(name, file) SoundEntry{&name, file},
#define BLORPTIDE_STREAM_ENTRY(name, file, loops) MusicEntry{&name, file, loops},
const SoundEntry kChannels[] = {BLORPTIDE_SOUND_CHANNELS(BLORPTIDE_CHANNEL_ENTRY)};
const MusicEntry kSoundsStreams[] = {BLORPTIDE_MUSIC_STREAMS(BLORPTIDE_STREAM_ENTRY)};
#undef BLORPTIDE_CHANNEL_ENTRY
#undef BLORPTIDE_STREAM_ENTRY

// A sound added to a list without raising the header's count fails to build here.
static_assert(std::size(kChannels) == kSoundChannelCount);
static_assert(std::size(kSoundsStreams) == kMusicStreamCount);

const platform::EmbeddedFile* findSoundFile(std::string_view name) {
    const platform::EmbeddedFile* file = platform::findEmbeddedFile(name);
    if (file == nullptr) platform::debugLog("missing embedded sound: " + std::string(name));
    return file;
}

}  // namespace

bool startAudio(platform::AudioBackend backend) {
    int error = platform::audioStart(backend);
    // Any nonzero code counts as failure and is logged with its number.
    if (error != 0) platform::debugLog("cant intitialise bass : " + std::to_string(error));
    return error == 0;
}

void loadSounds() {
    flamethrowersample = {};
    std::vector<const SoundEntry*> found;
    std::vector<platform::AudioFileBytes> files;
    for (const SoundEntry& entry : kChannels) {
        *entry.channel = {};
        const platform::EmbeddedFile* file = findSoundFile(entry.file);
        if (file == nullptr) continue;
        // found and files grow in step, so samples[i] belongs to found[i]: with the second of
        // three files missing, samples[1] is the third entry's.
        found.push_back(&entry);
        files.push_back({file->data, file->size});
    }
    // Decoding the samples is the longest part of resource loading; the sound layer spreads it
    // over a few threads and hands the samples back in list order.
    const std::vector<TBassSample> samples =
        platform::audioSampleLoadAll(files, kMaxChannelsPerSample, platform::kAudioSampleTakeOverOldest);
    for (std::size_t i = 0; i < found.size(); ++i) {
        *found[i]->channel = platform::audioSampleGetChannel(samples[i]);
        // Compares the global's address, not the handle value, so only the flamethrower entry
        // matches.
        if (found[i]->channel == &flamethrowersnd) flamethrowersample = samples[i];
    }
    for (const MusicEntry& entry : kSoundsStreams) {
        *entry.stream = {};
        const platform::EmbeddedFile* file = findSoundFile(entry.file);
        if (file == nullptr) continue;
        *entry.stream = platform::audioStreamCreate(file->data, file->size, entry.loops);
    }
}

void resetSoundGlobals() {
    for (const SoundEntry& entry : kChannels) *entry.channel = {};
    for (const MusicEntry& entry : kSoundsStreams) *entry.stream = {};
    flamethrowersample = {};
}
