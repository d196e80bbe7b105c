#pragma once
// The command line of the stage runs:
//   blorptide --headless --stage NAME [--challenge] [--seed N] [--ticks N] [--input FILE]
//             [--record FILE] [--replay FILE] [--report-every N]
//   blorptide --stage NAME [--challenge] [--record FILE]
// and no arguments at all for the normal game. NAME is 1a, or 2a .. 15c (level 2 to 15, variant
// a, b or c), `final` (another name of 15c) or `tutorial` (level 16): the 43 stages. Unknown flags, a flag given
// twice, a missing or bad value and flags that do not go together are InputErrors (exit code 2).
//
// With --replay the stage, challenge flag, seed and tick count come from the replay file, so
// --challenge, --seed, --ticks and --input are refused beside it; --stage may still be given and
// must then name the replay's stage (takeReplayRun checks).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace driver {

struct StageId {
    int level = 1;     // 1..15, 16 the tutorial
    int sublevel = 0;  // 0, 1, 2 for a, b, c
    bool operator==(const StageId&) const = default;
};
inline constexpr StageId kTutorialStage{16, 0};

// The stage a NAME names, or none (also for 1b and 1c, which name no stage).
std::optional<StageId> stageFromName(std::string_view name);
// The canonical name: "1a" .. "15c", "tutorial".
std::string stageName(StageId stage);

enum class RunMode {
    Game,      // no arguments: the normal game
    Headless,  // --headless: one stage on the null backends, JSON lines on standard output
    Windowed,  // --stage without --headless: the real game straight in a stage
};

inline constexpr std::uint64_t kDefaultSeed = 1;
inline constexpr long kDefaultTicks = 3600;      // one simulated minute
inline constexpr long kMaxTicks = 100'000'000;   // about 19 simulated days

struct Options {
    RunMode mode = RunMode::Game;
    StageId stage;
    bool stageGiven = false;  // --stage was on the command line
    bool challenge = false;
    std::uint64_t seed = kDefaultSeed;
    long ticks = kDefaultTicks;
    std::string inputPath;   // empty: no input script
    std::string recordPath;  // empty: no recording
    std::string replayPath;  // empty: no replay
    long reportEvery = 0;    // 0: only the final JSON line
};

// Parses the arguments after the program name. Throws InputError.
Options parseOptions(std::span<const std::string_view> args);
Options parseOptions(int argc, const char* const* argv);

// The usage lines, for the message after an InputError.
std::string_view usageText();

}  // namespace driver
