#pragma once
// Replay files: a headless run's start, the settings the simulation reads, the check of its end
// (replayCheck: the end state's hash folded with the stage and the challenge flag, so a replay
// given another stage fails it), and its input.
//   blorptide-replay 2
//   stage 1a
//   challenge 0
//   seed 7
//   ticks 900
//   setting usejoy 0            (one line per setting of replaySettingNames(), any order)
//   ...
//   hash 0123456789abcdef       (16 hex digits)
//   120 key 39 down             (the input script, driver_input.h)
// The header lines come in this order; blank lines and '#' comments may stand anywhere. A
// setting missing from the file keeps its default. Unknown settings, a setting given twice, bad
// values and a malformed header are InputErrors naming the line. Version 1 files, whose hash was
// the end state's alone, are refused: their stage could be changed unnoticed.
//
// Headless runs never open the player's database: applyDefaultSettings gives the settings of a
// new database, then applyReplaySettings the replay's.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "session/driver_input.h"
#include "session/driver_options.h"

namespace driver {

struct SettingValue {
    using Value = std::variant<int, float, std::string>;
    std::string name;
    Value value;
    bool operator==(const SettingValue&) const = default;
};

struct Replay {
    StageId stage;
    bool challenge = false;
    std::uint64_t seed = kDefaultSeed;
    long ticks = kDefaultTicks;
    std::vector<SettingValue> settings;
    std::uint64_t hash = 0;  // replayCheck of the run
    std::vector<InputEvent> events;
    bool operator==(const Replay&) const = default;
};

// What a replay's hash line holds: the hash of the run's end state folded with the run's stage
// and challenge flag.
std::uint64_t replayCheck(StageId stage, bool challenge, std::uint64_t endHash);

// The names of the settings a replay carries, in the order a recording writes them.
const std::vector<std::string_view>& replaySettingNames();

// Reads a replay. Throws InputError.
Replay parseReplay(std::string_view text, std::string_view source);
// Writes a replay; parseReplay reads it back as the same replay.
std::string formatReplay(const Replay& replay);

// Every settings global at the value of a new database's settings row.
void applyDefaultSettings();
// Sets the globals of the replay's settings.
void applyReplaySettings(const std::vector<SettingValue>& settings);
// The current value of every replay setting, for a recording.
std::vector<SettingValue> currentReplaySettings();

// Takes the stage, challenge flag, seed and tick count of a replay into the options; an
// InputError when --stage named another stage.
void takeReplayRun(Options& options, const Replay& replay);

}  // namespace driver
