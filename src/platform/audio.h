#pragma once
// The sound layer: samples and Ogg Vorbis streams loaded from memory, mixed to 44100 Hz stereo.
//
// Mixing runs on SDL's audio thread (device backend) or when a caller pulls it (null backend);
// every call here takes the mixer's lock, so the game thread may call them at any time.
// Until audioStart succeeds, and after audioFree, every call does nothing and returns an empty
// or zero result. Handles are never reused, so a handle from an earlier start stays harmless.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A loaded sample: decoded once, played through channels taken from it.
struct AudioSample {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(AudioSample, AudioSample) = default;
};

// One playable voice: a channel of a sample, or a stream.
struct AudioChannel {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(AudioChannel, AudioChannel) = default;
};

enum class AudioBackend {
    Device,  // the system's default output device through SDL
    Null,    // no device; the mixer runs only when audioPull asks for output
    // No device and no output, for runs that compute play and never listen (headless runs):
    // a sample's file is accepted or refused exactly as decoding would, but its sound is not
    // decoded (the sample plays as silence), and audioPull gives nothing. Channels keep their
    // states as with Null, which never change without a pull.
    Silent,
};

enum class AudioError : int {
    None = 0,
    NotStarted = 1,      // the layer has not been started (or start failed)
    AlreadyStarted = 2,  // audioStart called twice without audioFree
    Driver = 3,          // the audio subsystem could not be initialised
    Device = 4,          // the output device could not be opened
    Handle = 5,          // the handle does not name a live sample or channel
    Format = 6,          // the bytes are neither a readable WAV nor a readable Ogg Vorbis file
    NoChannel = 7,       // every channel of the sample is in use and taking one over is not allowed
};

// What a channel is doing.
enum class AudioActivity : int {
    Stopped = 0,  // never played, stopped, or ran to its end
    Playing = 1,
    Paused = 2,
};

// Sample flag: when every allowed channel of the sample exists, a new request takes over the
// channel that has played longest instead of failing.
inline constexpr unsigned kAudioSampleTakeOverOldest = 1u;

inline constexpr int kAudioMixRate = 44100;

// Starts the layer at 44100 Hz. Returns 0 on success, otherwise the AudioError code; after a
// failure the layer stays stopped and every other call is a no-op.
int audioStart(AudioBackend backend = AudioBackend::Device);

// Stops the device and frees every sample, channel and stream.
void audioFree();

bool audioStarted();

// The code of the most recent failure (0 after a success).
int audioLastError();

// Decodes a WAV or Ogg Vorbis file held in memory (told apart by its first bytes). The bytes
// are not kept. At most maxChannels channels may be taken from the sample. Decoding runs
// outside the mixer's lock, so playing sounds go on meanwhile.
AudioSample audioSampleLoad(const void* data, std::size_t size, int maxChannels, unsigned flags);

// One file held in memory.
struct AudioFileBytes {
    const void* data = nullptr;
    std::size_t size = 0;
};

// audioSampleLoad for each file, in order, with the decoding spread over a few worker threads
// that end before it returns. The handles are those loading one by one would give; a file that
// cannot be decoded gives an empty sample.
std::vector<AudioSample> audioSampleLoadAll(const std::vector<AudioFileBytes>& files, int maxChannels,
                                            unsigned flags);

// Takes a new channel of the sample (see kAudioSampleTakeOverOldest for a full sample).
AudioChannel audioSampleGetChannel(AudioSample sample);

// Opens an Ogg Vorbis file held in memory as a stream, decoded bit by bit while it plays. The
// bytes are read in place and must stay valid until audioFree. A looping stream starts again
// from its beginning when it reaches its end; any other channel stops there.
AudioChannel audioStreamCreate(const void* data, std::size_t size, bool loop);

// Plays the channel: from its beginning when restart is set or when it is stopped, otherwise
// it continues where it is (a paused channel resumes).
bool audioChannelPlay(AudioChannel channel, bool restart);
bool audioChannelPause(AudioChannel channel);
// Stops the channel; it next plays from its beginning.
bool audioChannelStop(AudioChannel channel);
// Stops a channel taken from a sample and gives it back to the sample; the handle is dead
// afterwards (calls with it do nothing). False for an unknown handle or a stream.
bool audioChannelFree(AudioChannel channel);
AudioActivity audioChannelIsActive(AudioChannel channel);

// Volume: 1 is the sound as decoded, 0 silence; negative values count as 0. Setting the volume
// ends a slide that is under way.
bool audioChannelSetVolume(AudioChannel channel, float volume);
float audioChannelGetVolume(AudioChannel channel);
// Moves the volume in a straight line to target over the given milliseconds of output; the
// channel need not be playing.
bool audioChannelSlideVolume(AudioChannel channel, float target, int milliseconds);

// Null backend only: runs the mixer for the given number of frames and writes them as
// interleaved stereo floats (2 × frames values). Returns false, writing nothing, otherwise.
bool audioPull(float* stereoOut, int frames);

}  // namespace platform
