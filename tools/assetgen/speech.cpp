/*
 * Speaks a line by running the espeak-ng program, which writes a temporary WAV file. The file is
 * read back as mono, resampled to the requested rate, trimmed of quiet ends, padded and
 * normalised. If the directory cannot be made, the program fails to start or exits non-zero, or
 * its output does not decode, a synthetic buzz of similar length is returned instead, so callers
 * always get audio.
 */
#include "speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "file_set.h"
#include "synth.h"

extern char** environ;

namespace assetgen {
namespace {

std::uint32_t le32(const Bytes& b, size_t at) {
    // Little-endian read; the caller must make sure bytes at through at + 3 exist.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Reads 16-bit PCM mono or stereo WAV bytes into mono samples.
bool decodeWav(const Bytes& b, Audio& out) {
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF") return false;
    // Chunks are walked from just past the 12-byte RIFF header. A "fmt " chunk must come before
    // "data", or bits stays 0 and decoding fails.
    size_t at = 12;
    int channels = 0, bits = 0, rate = 0;
    while (at + 8 <= b.size()) {
        std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        size_t size = le32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && body + 16 <= b.size()) {
            channels = b[body + 2] | (b[body + 3] << 8);
            rate = static_cast<int>(le32(b, body + 4));
            bits = b[body + 14] | (b[body + 15] << 8);
        } else if (id == "data") {
            if (bits != 16 || channels < 1) return false;
            size = std::min(size, b.size() - body);
            // Only the first channel of each frame is kept. For stereo a frame is 4 bytes, so 4000
            // data bytes give 1000 mono samples.
            size_t frames = size / (2 * channels);
            out.sampleRate = rate;
            out.channels = 1;
            out.samples.resize(frames);
            for (size_t i = 0; i < frames; ++i) {
                auto v = static_cast<std::int16_t>(b[body + i * 2 * channels] | (b[body + i * 2 * channels + 1] << 8));
                out.samples[i] = v / 32768.0f;
            }
            // A data chunk with no whole frame counts as failure.
            return frames > 0;
        }
        // Chunk bodies are padded to an even length, so an odd size skips one extra byte.
        at = body + size + (size & 1);
    }
    return false;
}

// Linear interpolation between neighbouring input samples, with the upper neighbour clamped at the
// last sample. Example: 100 samples at 44100 Hz to 22050 Hz gives 50, and output i reads input 2i.
Audio resample(const Audio& in, int rate) {
    if (in.sampleRate == rate) return in;
    Audio out;
    out.sampleRate = rate;
    out.channels = 1;
    size_t n = static_cast<size_t>(static_cast<double>(in.samples.size()) * rate / in.sampleRate);
    out.samples.resize(n);
    for (size_t i = 0; i < n; ++i) {
        double src = static_cast<double>(i) * in.sampleRate / rate;
        size_t k = static_cast<size_t>(src);
        double f = src - static_cast<double>(k);
        float a = in.samples[std::min(k, in.samples.size() - 1)], c = in.samples[std::min(k + 1, in.samples.size() - 1)];
        out.samples[i] = static_cast<float>(a + (c - a) * f);
    }
    return out;
}

Audio vowelStandIn(const SpeechLine& line, int rate) {
    // A voice-like buzz through two formant filters, about as long as the line.
    Audio a;
    a.sampleRate = rate;
    // Longer text gives a longer buzz: "game over" (9 characters) lasts 0.25 + 0.54 = 0.79 s.
    float seconds = 0.25f + 0.06f * static_cast<float>(line.text.size());
    a.samples.resize(static_cast<size_t>(seconds * rate));
    Rng rng(7);
    SvFilter f1, f2;
    f1.set(700, 6, static_cast<float>(rate));
    f2.set(1200, 6, static_cast<float>(rate));
    double phase = 0;
    for (size_t i = 0; i < a.samples.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        // The buzz pitch is 110 Hz plus the line's pitch setting, so a pitch of 50 gives 160 Hz.
        phase += (110 + line.pitch) / static_cast<double>(rate);
        float src = oscillator(Wave::Saw, phase, rng);
        // The envelope rises over 50 ms and falls over the last 125 ms.
        float env = std::min(1.0f, t * 20) * std::min(1.0f, (seconds - t) * 8);
        f1.lowpass(src);
        f2.lowpass(src);
        a.samples[i] = (f1.bandpass() + 0.6f * f2.bandpass()) * env;
    }
    normalise(a.samples, 0.8f);
    return a;
}

}  // namespace

Audio speak(const SpeechLine& line, int sampleRate) {
    char dirTemplate[] = "/tmp/assetgen-speech-XXXXXX";
    // mkdtemp fills in the XXXXXX, so each call gets its own directory and calls running at once
    // do not share output files.
    char* dir = mkdtemp(dirTemplate);
    Audio result;
    bool ok = false;
    if (dir) {
        std::string out = std::string(dir) + "/line.wav";
        std::string speed = std::to_string(line.speed), pitch = std::to_string(line.pitch);
        // Arguments go straight to the program (no shell), so the text is never interpreted.
        std::vector<std::string> args = {"espeak-ng", "-v", line.voice, "-s", speed, "-p", pitch, "-w", out, line.text};
        std::vector<char*> argv;
        for (auto& s : args) argv.push_back(s.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The program's stdout and stderr go to /dev/null.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid;
        // posix_spawnp looks the program up on PATH; the call then blocks until it exits.
        if (posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) ok = decodeWav(readFile(out), result);
        }
        posix_spawn_file_actions_destroy(&actions);
        std::error_code ec;
        // The directory is removed whatever the outcome, and any removal error is ignored.
        std::filesystem::remove_all(dir, ec);
    }
    if (!ok) return vowelStandIn(line, sampleRate);
    result = resample(result, sampleRate);
    // Trim leading and trailing silence, then normalise.
    auto& s = result.samples;
    // Samples below 0.01 count as silence. An all-quiet line ends up empty and then holds only the
    // 50 ms of padding (1102 samples at 22050 Hz).
    size_t first = 0, last = s.size();
    while (first < last && std::fabs(s[first]) < 0.01f) ++first;
    while (last > first && std::fabs(s[last - 1]) < 0.01f) --last;
    s = std::vector<float>(s.begin() + static_cast<long>(first), s.begin() + static_cast<long>(last));
    s.resize(s.size() + static_cast<size_t>(sampleRate / 20), 0.0f);
    normalise(s, 0.85f);
    return result;
}

}  // namespace assetgen
