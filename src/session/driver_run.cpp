/*
 * Prepares and closes a headless run. loadHeadlessInput resets the settings and takes its events
 * from a replay or from an input script; a replay also overrides the options' run and the
 * settings. beginRecording captures the options and current settings before the run starts.
 * finishRecording adds the tick count, the check and the events, then writes the file. judgeRun
 * recomputes the run's check and compares it with the replay's.
 */
#include "session/driver_run.h"

#include "session/driver_hash.h"
#include "session/driver_text.h"

namespace driver {

RunInput loadHeadlessInput(Options& options) {
    // Defaults come first, so a replay's settings, applied after them, are the only changes; a
    // script run keeps the defaults alone.
    applyDefaultSettings();
    RunInput input;
    if (!options.replayPath.empty()) {
        Replay replay = parseReplay(readTextFile(options.replayPath), options.replayPath);
        // The replay's run is written into options here, which is why options is taken by
        // non-const reference.
        takeReplayRun(options, replay);
        applyReplaySettings(replay.settings);
        input.events = std::move(replay.events);
        input.replayPath = options.replayPath;
        // expectedCheck is set only on this path, so judgeRun treats any run without a replay as
        // passing.
        input.expectedCheck = replay.hash;
        input.replayTicks = replay.ticks;
    } else if (!options.inputPath.empty()) {
        input.events = parseInputScript(readTextFile(options.inputPath), options.inputPath);
    }
    return input;
}

Replay beginRecording(const Options& options) {
    Replay recording;
    recording.stage = options.stage;
    recording.challenge = options.challenge;
    recording.seed = options.seed;
    recording.ticks = options.ticks;
    recording.settings = currentReplaySettings();
    return recording;
}

void finishRecording(Replay& recording, const std::string& path, long ticks, std::uint64_t endHash,
                     std::vector<InputEvent> events) {
    recording.ticks = ticks;
    // The stored check combines stage, challenge and end hash exactly as judgeRun recomputes it,
    // so a replay matches only if the run ends on the same state under the same stage and
    // challenge.
    recording.hash = replayCheck(recording.stage, recording.challenge, endHash);
    recording.events = std::move(events);
    writeTextFile(path, formatReplay(recording));
}

RunVerdict judgeRun(const RunInput& input, const Options& options, long ticks, std::uint64_t endHash) {
    // An empty verdict is exitCode kExitOk with no message.
    if (!input.expectedCheck) return {};
    const std::uint64_t check = replayCheck(options.stage, options.challenge, endHash);
    if (check == *input.expectedCheck) return {};
    // The replay keeps the check of its end alone, so where the runs parted is not known.
    return {kExitHashMismatch,
            input.replayPath + ": the run ends on hash " + hashHex(check) + " after " + std::to_string(ticks) +
                " of " + std::to_string(input.replayTicks) + " ticks, but the replay recorded " +
                hashHex(*input.expectedCheck) + " (stage " + stageName(options.stage) + ", challenge " +
                (options.challenge ? "1" : "0") +
                "); the replay holds no hash of an earlier tick, so the last tick that matched is unknown"};
}

}  // namespace driver
