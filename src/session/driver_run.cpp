#include "session/driver_run.h"

#include "session/driver_text.h"

namespace driver {

RunInput loadHeadlessInput(Options& options) {
    applyDefaultSettings();
    RunInput input;
    if (!options.replayPath.empty()) {
        Replay replay = parseReplay(readTextFile(options.replayPath), options.replayPath);
        takeReplayRun(options, replay);
        applyReplaySettings(replay.settings);
        input.events = std::move(replay.events);
        input.expectedHash = replay.hash;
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

void finishRecording(Replay& recording, const std::string& path, long ticks, std::uint64_t hash,
                     std::vector<InputEvent> events) {
    recording.ticks = ticks;
    recording.hash = hash;
    recording.events = std::move(events);
    writeTextFile(path, formatReplay(recording));
}

int exitCodeFor(const RunInput& input, std::uint64_t endHash) {
    return input.expectedHash && *input.expectedHash != endHash ? kExitHashMismatch : kExitOk;
}

}  // namespace driver
