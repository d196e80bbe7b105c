#pragma once
// The steps of a stage run around the session itself: what a headless run reads before it
// starts (settings, input, the replay's run), what --record writes at the end, and the exit code
// a replay's check decides. The run loop itself (session_runner.h) calls, per tick t:
// InputPlayer::applyThrough(t) (or InputSampler::sample(t) in the windowed game), then the
// session's step, then the report line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/driver_input.h"
#include "session/driver_options.h"
#include "session/driver_replay.h"
#include "session/driver_text.h"

namespace driver {

struct RunInput {
    std::vector<InputEvent> events;
    // With --replay: the file, its check (replayCheck) and the ticks it ran.
    std::string replayPath;
    std::optional<std::uint64_t> expectedCheck;
    long replayTicks = 0;
};

// For a headless run: every setting at its default and then the replay's; the events of
// --input or of the replay; with --replay, its stage, challenge flag, seed and tick count taken
// into options. Throws InputError.
RunInput loadHeadlessInput(Options& options);

// The recording of a run about to start: its stage, challenge flag and seed, and the settings
// as they are now (settings changed during the run do not count).
Replay beginRecording(const Options& options);
// Completes the recording with the ticks run, the check of the end hash and the input, and
// writes it to path. Throws InputError when the file cannot be written.
void finishRecording(Replay& recording, const std::string& path, long ticks, std::uint64_t endHash,
                     std::vector<InputEvent> events);

// How a run that ended on endHash after `ticks` ticks stands against its replay: kExitOk, or
// kExitHashMismatch with the message for standard error. Runs without a replay are always
// kExitOk.
struct RunVerdict {
    int exitCode = kExitOk;
    std::string message;
};
RunVerdict judgeRun(const RunInput& input, const Options& options, long ticks, std::uint64_t endHash);

}  // namespace driver
