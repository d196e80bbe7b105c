// Memory and mixing cost of the ten music tracks held as streams, and of many sound effects
// playing at once. The tracks are made here: two minutes of stereo 44100 Hz Ogg Vorbis each.
//
// Counters of BM_TenStreamsResident (megabytes of resident memory, from /proc/self/status):
//   tracks_MB     the encoded bytes of the ten tracks (held by the executable in the game)
//   heap_loaded_MB, heap_played_MB
//                 heap in use by the sound layer after creating the ten streams, and after every
//                 stream has also played 20 seconds (from mallinfo2, exact to the byte)
//   rss_before_MB, rss_played_MB
//                 resident size of the whole process before creating the streams and at the end
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "sound_files.h"

namespace {

constexpr int kRate = platform::kAudioMixRate;
constexpr int kTrackSeconds = 120;
constexpr int kTracks = 10;

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

double heapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// A chord with a slow beat and some noise, so the encoder spends a music-like number of bits.
testsupport::Bytes makeTrack(int index) {
    const int frames = kTrackSeconds * kRate;
    std::vector<float> pcm(static_cast<std::size_t>(frames) * 2);
    std::mt19937 noise(static_cast<unsigned>(index));
    std::uniform_real_distribution<float> n(-0.05f, 0.05f);
    const double base = 110.0 * (1.0 + 0.1 * index);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double beat = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 2.0 * t);
        const double v = 0.2 * std::sin(2 * std::numbers::pi * base * t) + 0.15 * std::sin(2 * std::numbers::pi * base * 1.5 * t) +
                         0.1 * beat * std::sin(2 * std::numbers::pi * base * 4.0 * t);
        pcm[static_cast<std::size_t>(2 * i)] = static_cast<float>(v) + n(noise);
        pcm[static_cast<std::size_t>(2 * i + 1)] = static_cast<float>(v * 0.8) + n(noise);
    }
    return testsupport::makeOgg(pcm, 2, kRate, 0.3f);
}

const std::vector<testsupport::Bytes>& tracks() {
    static const std::vector<testsupport::Bytes> all = [] {
        std::vector<testsupport::Bytes> v;
        for (int i = 0; i < kTracks; ++i) v.push_back(makeTrack(i));
        return v;
    }();
    return all;
}

std::vector<platform::AudioChannel> createStreams() {
    std::vector<platform::AudioChannel> streams;
    for (int i = 0; i < kTracks; ++i)
        streams.push_back(platform::audioStreamCreate(tracks()[static_cast<std::size_t>(i)].data(),
                                                      tracks()[static_cast<std::size_t>(i)].size(), i < 2 || i == 9));
    return streams;
}

void BM_TenStreamsResident(benchmark::State& state) {
    double trackBytes = 0;
    for (const auto& t : tracks()) trackBytes += static_cast<double>(t.size());
    for (auto _ : state) {
        platform::audioStart(platform::AudioBackend::Null);
        const double before = residentMegabytes();
        const double heapBefore = heapMegabytes();
        auto streams = createStreams();
        const double heapLoaded = heapMegabytes();
        for (auto s : streams) platform::audioChannelPlay(s, true);
        std::vector<float> out(2 * 4096);
        for (int done = 0; done < 20 * kRate; done += 4096) platform::audioPull(out.data(), 4096);
        const double heapPlayed = heapMegabytes();
        const double played = residentMegabytes();
        benchmark::DoNotOptimize(out.data());
        state.counters["tracks_MB"] = trackBytes / (1024.0 * 1024.0);
        state.counters["heap_loaded_MB"] = heapLoaded - heapBefore;
        state.counters["heap_played_MB"] = heapPlayed - heapBefore;
        state.counters["rss_before_MB"] = before;
        state.counters["rss_played_MB"] = played;
        platform::audioFree();
    }
}
BENCHMARK(BM_TenStreamsResident)->Iterations(1)->Unit(benchmark::kMillisecond);

// One 1024-frame block of output (23 ms of sound) with all ten streams playing.
void BM_MixTenStreams(benchmark::State& state) {
    platform::audioStart(platform::AudioBackend::Null);
    auto streams = createStreams();
    for (auto s : streams) platform::audioChannelPlay(s, true);
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        platform::audioPull(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
    platform::audioFree();
}
BENCHMARK(BM_MixTenStreams)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// One 1024-frame block with N sample channels playing.
void BM_MixSampleChannels(benchmark::State& state) {
    platform::audioStart(platform::AudioBackend::Null);
    const auto wav = testsupport::makeWav(testsupport::constantPcm(1000, 60 * kRate, 1), 1, kRate);
    auto sample = platform::audioSampleLoad(wav.data(), wav.size(), 65535, platform::kAudioSampleTakeOverOldest);
    for (int i = 0; i < state.range(0); ++i) {
        auto ch = platform::audioSampleGetChannel(sample);
        platform::audioChannelSetVolume(ch, 0.01f);
        platform::audioChannelPlay(ch, true);
    }
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        platform::audioPull(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
    platform::audioFree();
}
BENCHMARK(BM_MixSampleChannels)->Arg(16)->Arg(86)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
