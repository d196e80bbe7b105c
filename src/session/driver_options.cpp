/*
 * Turns the program's arguments into Options. parseOptions looks up each word in kFlags, refuses a
 * flag seen before, and for a flag that takes a value hands the next word to storeValue, which
 * parses and stores it. Once all arguments are read, any flag without --headless makes the run
 * windowed, and checkCombination refuses the combinations that cannot run. stageFromName and
 * stageName convert between a StageId and its name, and every failure is an InputError thrown
 * before any Options are returned.
 */
#include "session/driver_options.h"

#include <algorithm>
#include <vector>

#include "session/driver_text.h"

namespace driver {

namespace {

// The highest level a NAME may carry; "final" is this level's c variant.
constexpr int kLastLevel = 15;
// A letter's index here is the sublevel: 'a' 0, 'b' 1, 'c' 2. stageFromName and stageName both
// index it this way.
constexpr std::string_view kVariants = "abc";

enum class Flag { Headless, Stage, Challenge, Seed, Ticks, Input, Record, Replay, ReportEvery };

struct FlagRule {
    std::string_view name;
    Flag flag;
    bool takesValue;
    bool windowed;  // also allowed without --headless
};

// Each flag's spelling, whether the next argument is its value, and whether it is allowed without
// --headless. findFlag and ruleOf search it from the front.
constexpr FlagRule kFlags[] = {
    {"--headless", Flag::Headless, false, false}, {"--stage", Flag::Stage, true, true},
    {"--challenge", Flag::Challenge, false, true}, {"--seed", Flag::Seed, true, false},
    {"--ticks", Flag::Ticks, true, false},         {"--input", Flag::Input, true, false},
    {"--record", Flag::Record, true, true},        {"--replay", Flag::Replay, true, false},
    {"--report-every", Flag::ReportEvery, true, false},
};

const FlagRule* findFlag(std::string_view name) {
    for (const auto& rule : kFlags)
        if (rule.name == name) return &rule;
    return nullptr;
}

// Every Flag enumerator has an entry in kFlags, so the fallback return is not reached.
const FlagRule& ruleOf(Flag flag) {
    for (const auto& rule : kFlags)
        if (rule.flag == flag) return rule;
    return kFlags[0];
}

// Shared by --ticks and --report-every, so both refuse 0 and anything above kMaxTicks with the
// same message, which names the flag.
long parseTickCount(std::string_view flag, std::string_view value) {
    auto n = parseInteger(value, 1, kMaxTicks);
    if (!n)
        throw InputError(std::string(flag) + " needs a whole number from 1 to " +
                         std::to_string(kMaxTicks) + ", not " + quoteForMessage(value));
    return static_cast<long>(*n);
}

void storeValue(Options& o, const FlagRule& rule, std::string_view value) {
    switch (rule.flag) {
        case Flag::Stage: {
            auto stage = stageFromName(value);
            if (!stage)
                throw InputError("--stage needs 1a, 2a .. 15c, final or tutorial, not " +
                                 quoteForMessage(value));
            o.stage = *stage;
            o.stageGiven = true;
            break;
        }
        case Flag::Seed: {
            auto seed = parseUnsigned(value);
            if (!seed) throw InputError("--seed needs a whole number from 0 to 2^64-1, not " + quoteForMessage(value));
            o.seed = *seed;
            break;
        }
        case Flag::Ticks: o.ticks = parseTickCount(rule.name, value); break;
        case Flag::ReportEvery: o.reportEvery = parseTickCount(rule.name, value); break;
        case Flag::Input: o.inputPath = value; break;
        case Flag::Record: o.recordPath = value; break;
        case Flag::Replay: o.replayPath = value; break;
        case Flag::Headless:
        case Flag::Challenge: break;
    }
    // This check runs after the switch, so an empty path has already been stored; the throw
    // abandons the Options, so that store has no effect.
    if ((rule.flag == Flag::Input || rule.flag == Flag::Record || rule.flag == Flag::Replay) &&
        value.empty())
        throw InputError(std::string(rule.name) + " needs a file name");
}

// It runs only after every argument has been read, so the order of the flags on the command line
// does not change the outcome.
void checkCombination(const Options& o, const std::vector<Flag>& seen) {
    for (Flag f : seen) {
        if (o.mode == RunMode::Windowed && !ruleOf(f).windowed)
            throw InputError(std::string(ruleOf(f).name) + " needs --headless");
        // --stage is not in this list, so it may accompany --replay; takeReplayRun later checks
        // that it names the replay's stage.
        bool fromReplay = f == Flag::Challenge || f == Flag::Seed || f == Flag::Ticks || f == Flag::Input;
        if (!o.replayPath.empty() && fromReplay)
            throw InputError(std::string(ruleOf(f).name) + " cannot go with --replay: the replay gives it");
    }
    if (o.mode == RunMode::Headless && !o.stageGiven && o.replayPath.empty())
        throw InputError("--headless needs --stage NAME or --replay FILE");
    // Windowed mode is reached only when some flag was given, so "--challenge" alone lands here.
    if (o.mode == RunMode::Windowed && !o.stageGiven)
        throw InputError("--challenge and --record need --stage NAME");
    if (o.challenge && o.stage == kTutorialStage)
        throw InputError("the tutorial has no challenge");
}

}  // namespace

// Worked example for "12b": the size is 3, 'b' gives variant 1, parseInteger("12", 1, 15) gives
// 12, and the result is {12, 1}. "tutorial" and "final" are matched before the size check, and
// four-character names such as "123a" are refused.
std::optional<StageId> stageFromName(std::string_view name) {
    if (name == "tutorial") return kTutorialStage;
    if (name == "final") return StageId{kLastLevel, 2};
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    std::size_t variant = kVariants.find(name.back());
    // The leading-zero check gives each stage a single spelling: "05a" is refused rather than read
    // as 5a.
    if (variant == std::string_view::npos || name.front() == '0') return std::nullopt;
    auto level = parseInteger(name.substr(0, name.size() - 1), 1, kLastLevel);
    if (!level) return std::nullopt;
    // Level 1 is one stage: the b and c cells of its row hold further 1a objects, not stages of
    // their own.
    if (*level == 1 && variant != 0) return std::nullopt;
    return StageId{static_cast<int>(*level), static_cast<int>(variant)};
}

// "final" is never produced, so {15, 2} comes back as "15c". kVariants.at throws std::out_of_range
// for a sublevel outside 0..2.
std::string stageName(StageId stage) {
    if (stage == kTutorialStage) return "tutorial";
    return std::to_string(stage.level) + kVariants.at(static_cast<std::size_t>(stage.sublevel));
}

Options parseOptions(std::span<const std::string_view> args) {
    Options o;
    std::vector<Flag> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const FlagRule* rule = findFlag(args[i]);
        if (!rule) throw InputError("unknown argument " + quoteForMessage(args[i]));
        // The flag is recorded in seen before its value is checked, so both "given twice" and the
        // combination checks see every flag.
        if (std::find(seen.begin(), seen.end(), rule->flag) != seen.end())
            throw InputError(std::string(rule->name) + " given twice");
        seen.push_back(rule->flag);
        if (rule->flag == Flag::Headless) o.mode = RunMode::Headless;
        if (rule->flag == Flag::Challenge) o.challenge = true;
        if (rule->takesValue) {
            if (i + 1 >= args.size()) throw InputError(std::string(rule->name) + " needs a value");
            // The word after a value-taking flag is consumed as its value even when it looks like
            // a flag: "--record --headless" records to a file named "--headless".
            storeValue(o, *rule, args[++i]);
        }
    }
    // With no arguments at all the mode stays Game, the normal game.
    if (!seen.empty() && o.mode != RunMode::Headless) o.mode = RunMode::Windowed;
    checkCombination(o, seen);
    return o;
}

// argv[0], the program name, is skipped. The views point into argv, but the Options they produce
// hold paths as std::string copies.
Options parseOptions(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseOptions(args);
}

std::string_view usageText() {
    return "usage: blorptide\n"
           "       blorptide --stage NAME [--challenge] [--record FILE]\n"
           "       blorptide --headless --stage NAME [--challenge] [--seed N] [--ticks N]\n"
           "                 [--input FILE] [--record FILE] [--replay FILE] [--report-every N]\n"
           "NAME: 1a, 2a .. 15c, final (15c) or tutorial\n";
}

}  // namespace driver
