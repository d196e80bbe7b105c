/*
 * Reads and writes replay files. parseReplay feeds each line to a ReplayReader, which expects the
 * magic line, stage, challenge, seed and ticks in that order. It then takes setting lines until
 * the hash line, and after that every line is input script for appendInputLine. Each setting is
 * checked against kSettingRules and parsed into the variant alternative matching the type of the
 * global its settings column points at. That lets applyReplaySettings assign it straight to that
 * global. formatReplay writes the same layout back, and takeReplayRun copies a replay's run
 * parameters into the Options.
 */
#include "session/driver_replay.h"

#include <algorithm>
#include <optional>

#include "app/settings.h"
#include "app/settings_columns.h"
#include "app/stick_axes.h"
#include "session/driver_hash.h"
#include "session/driver_text.h"

namespace driver {

namespace {

// Together these make the first line, "blorptide-replay 2". formatReplay writes it, and the reader
// demands it before anything else.
constexpr std::string_view kMagic = "blorptide-replay";
constexpr std::string_view kVersion = "2";
// Replays whose hash covered the end state alone.
constexpr std::string_view kStateHashOnlyVersion = "1";

// The settings the simulation reads, with the values a replay may give them. Axis-name settings
// (text) take the names of stick_axes.h; the others are numbers from min to max.
struct SettingRule {
    std::string_view name;
    // The inclusive range for number settings. Axis-name entries leave both at 0, and their bounds
    // are never read, because their global is text.
    float min = 0, max = 0;
};

// Key codes 1..254, on/off flags 0..1, and joystick buttons 0..31, matching the pad button range
// of the input script.
constexpr SettingRule kKey(std::string_view name) { return {name, 1, 254}; }
constexpr SettingRule kFlag(std::string_view name) { return {name, 0, 1}; }
constexpr SettingRule kPadButton(std::string_view name) { return {name, 0, 31}; }

// The table order is the order replaySettingNames and currentReplaySettings give, and so the order
// a recording writes. Every name here must be a settings column, or columnOf throws when it is
// looked up.
constexpr SettingRule kSettingRules[] = {
    kFlag("usejoy"),      kFlag("keysonly"),      kKey("upkey"),
    kKey("downkey"),      kKey("leftkey"),        kKey("rightkey"),
    kKey("shootup"),      kKey("shootdown"),      kKey("shootleft"),
    kKey("shootright"),   kKey("closerangekey"),  {"jMoveXAxis"},
    {"jMoveYAxis"},       {"jFireXAxis"},         {"jFireYAxis"},
    {"jThreshhold", 0, 1}, kPadButton("jFireUpButton"), kPadButton("jFireDownButton"),
    kPadButton("jfireLeftButton"), kPadButton("jFireRightButton"), kPadButton("jsuicideButton"),
    kFlag("xbox"),        {"joystickport", 0, 255}, kFlag("mousetype"),
    kFlag("backgrounds"), {"screenwidth", 320, 16384}, {"screenheight", 200, 16384},
};

// Names reach this from kSettingRules entries, so a miss is a mismatch between two tables rather
// than bad file input; hence a logic_error, not an InputError.
const SettingColumn& columnOf(std::string_view name) {
    for (const auto& column : settingColumns())
        if (name == column.name) return column;
    throw std::logic_error("no settings column " + std::string(name));
}

const SettingRule* findRule(std::string_view name) {
    for (const auto& rule : kSettingRules)
        if (rule.name == name) return &rule;
    return nullptr;
}

// The value text gives a setting, by the type of its global; none when out of range.
std::optional<SettingValue::Value> parseSettingValue(const SettingRule& rule, std::string_view text) {
    // The global's type picks the parse. An int global takes a whole number in the rule's range:
    // under kKey, "39" gives 39 and "255" gives none. A float global takes a float in range. Any
    // other global takes only a text for which nextAxisName returns a non-empty result.
    const auto& global = columnOf(rule.name).loaded;
    if (std::holds_alternative<int*>(global)) {
        auto n = parseInteger(text, static_cast<std::int64_t>(rule.min), static_cast<std::int64_t>(rule.max));
        // The range check happens on the 64-bit value, so the narrowing to int cannot overflow for
        // these bounds.
        if (n) return static_cast<int>(*n);
    } else if (std::holds_alternative<float*>(global)) {
        auto f = parseFloat(text, rule.min, rule.max);
        if (f) return *f;
    } else if (!nextAxisName(std::string(text)).empty()) {
        return std::string(text);
    }
    return std::nullopt;
}

// The inverse of parseSettingValue: the variant's alternative decides the form, so an int setting
// is written without a decimal point.
std::string formatSettingValue(const SettingValue::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return formatFloat(*f);
    return std::get<std::string>(value);
}

// The accepted values, for the error message. Text globals list the axis names; numbers give "min
// to max".
std::string allowedValues(const SettingRule& rule) {
    const auto& global = columnOf(rule.name).loaded;
    if (std::holds_alternative<std::string*>(global)) return "joyx, joyy, joyz, joyr, joyu, joyv or None";
    return formatFloat(rule.min) + " to " + formatFloat(rule.max);
}

// The header lines before the settings, in file order.
enum class Part { Magic, Stage, Challenge, Seed, Ticks, Settings, Input };

// part_ is the next header line expected. Lines with no words are skipped while reading the
// header, and once the hash line is read every line goes to the input script.
class ReplayReader {
public:
    explicit ReplayReader(std::string_view source) : source_(source) {}

    void line(int n, std::string_view text) {
        if (part_ == Part::Input) {
            appendInputLine(replay_.events, text, source_, n);
            return;
        }
        auto words = lineWords(text);
        if (words.empty()) return;
        // Only header lines set n_ and text_, which fail uses to name the offending line. Input
        // lines report their own errors through appendInputLine.
        n_ = n;
        text_ = text;
        header(words);
    }

    // A file that stops before its hash line is refused. An input section with no events is
    // accepted.
    Replay finish() {
        if (part_ != Part::Input)
            throw InputError(std::string(source_) + ": the replay ends before its hash line");
        return std::move(replay_);
    }

private:
    // [[noreturn]] lets each caller use the checked optional right after the failing branch.
    [[noreturn]] void fail(const std::string& reason) const {
        throw InputError(linePrefix(source_, n_) + quoteForMessage(text_) + ": " + reason);
    }

    // Demands exactly two words with the given key: "seed 7" gives "7", while "seed" and "seed 7
    // 8" fail.
    std::string_view value(const std::vector<std::string_view>& words, std::string_view key) const {
        if (words[0] != key || words.size() != 2) fail("expected \"" + std::string(key) + " VALUE\"");
        return words[1];
    }

    // After each fixed part, part_ moves to the next enumerator, so the Part order must match the
    // file order. Settings does not advance this way: it returns, and only the hash line switches
    // it to Input.
    void header(const std::vector<std::string_view>& words) {
        switch (part_) {
            case Part::Magic: {
                const std::string_view version = value(words, kMagic);
                // Version 1 gets its own message before the general version check.
                if (version == kStateHashOnlyVersion)
                    fail("version 1 replays do not cover their stage in their hash; record the run again");
                if (version != kVersion) fail("only version 2 replays can be read");
                break;
            }
            case Part::Stage: {
                auto stage = stageFromName(value(words, "stage"));
                if (!stage) fail("the stage must be 1a, 2a .. 15c, final or tutorial");
                replay_.stage = *stage;
                break;
            }
            case Part::Challenge: {
                auto flag = parseInteger(value(words, "challenge"), 0, 1);
                if (!flag) fail("challenge must be 0 or 1");
                // This check can rely on replay_.stage because the stage line is always read
                // before the challenge line.
                if (*flag == 1 && replay_.stage == kTutorialStage) fail("the tutorial has no challenge");
                replay_.challenge = *flag == 1;
                break;
            }
            case Part::Seed: {
                auto seed = parseUnsigned(value(words, "seed"));
                if (!seed) fail("the seed must be a whole number from 0 to 2^64-1");
                replay_.seed = *seed;
                break;
            }
            case Part::Ticks: {
                auto ticks = parseInteger(value(words, "ticks"), 1, kMaxTicks);
                if (!ticks) fail("ticks must be a whole number from 1 to " + std::to_string(kMaxTicks));
                replay_.ticks = static_cast<long>(*ticks);
                break;
            }
            case Part::Settings:
                if (words[0] == "hash") {
                    auto hash = parseHashHex(value(words, "hash"));
                    if (!hash) fail("the hash must be 16 hex digits");
                    replay_.hash = *hash;
                    part_ = Part::Input;
                } else {
                    setting(words);
                }
                return;
            case Part::Input: return;
        }
        part_ = static_cast<Part>(static_cast<int>(part_) + 1);
    }

    void setting(const std::vector<std::string_view>& words) {
        if (words[0] != "setting" || words.size() != 3) fail("expected \"setting NAME VALUE\" or \"hash HEX\"");
        const SettingRule* rule = findRule(words[1]);
        if (!rule) fail("unknown setting");
        // A duplicate is found by scanning the settings read so far.
        for (const auto& s : replay_.settings)
            if (s.name == rule->name) fail("setting given twice");
        auto value = parseSettingValue(*rule, words[2]);
        if (!value) fail(std::string(rule->name) + " must be " + allowedValues(*rule));
        replay_.settings.push_back({std::string(rule->name), *value});
    }

    std::string_view source_;
    Part part_ = Part::Magic;
    Replay replay_;
    int n_ = 0;
    std::string_view text_;
};

}  // namespace

// Folding the stage name and challenge flag in means the same end state under another stage or
// challenge flag gives another value, so an edited stage line fails the check.
std::uint64_t replayCheck(StageId stage, bool challenge, std::uint64_t endHash) {
    return StateHash()
        .addString(stageName(stage))
        .addInt(challenge ? 1 : 0)
        .addInt64(static_cast<std::int64_t>(endHash))
        .value();
}

// Built once, on the first call, from the table, so the names keep its order.
const std::vector<std::string_view>& replaySettingNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& rule : kSettingRules) out.push_back(rule.name);
        return out;
    }();
    return names;
}

Replay parseReplay(std::string_view text, std::string_view source) {
    ReplayReader reader(source);
    forEachLine(text, source, [&](int n, std::string_view line) { reader.line(n, line); });
    return reader.finish();
}

// Settings are written in vector order, and the reader keeps file order, so the parsed Replay
// compares equal to the one written, settings included.
std::string formatReplay(const Replay& r) {
    std::string out = std::string(kMagic) + " " + std::string(kVersion) + "\n";
    out += "stage " + stageName(r.stage) + "\n";
    out += "challenge " + std::string(r.challenge ? "1" : "0") + "\n";
    out += "seed " + std::to_string(r.seed) + "\n";
    out += "ticks " + std::to_string(r.ticks) + "\n";
    for (const auto& s : r.settings) out += "setting " + s.name + " " + formatSettingValue(s.value) + "\n";
    out += "hash " + hashHex(r.hash) + "\n";
    return out + formatInputScript(r.events);
}

// resetSettingsGlobals runs first. A column's default is then assigned only when its type matches
// the global's; a string global also takes a const char* default. A column whose default matches
// neither keeps the value the reset left.
void applyDefaultSettings() {
    resetSettingsGlobals();
    for (const auto& column : settingColumns()) {
        std::visit(
            [](auto* global, auto value) {
                using G = std::remove_pointer_t<decltype(global)>;
                using V = decltype(value);
                constexpr bool text = std::is_same_v<G, std::string> && std::is_same_v<V, const char*>;
                if constexpr (std::is_same_v<G, V> || text) *global = value;
            },
            column.loaded, column.defaultValue);
    }
}

// A value is assigned only when its variant alternative is the global's type. parseSettingValue
// chose the alternative from that type, so parsed settings always match; a mismatching hand-built
// value is skipped without error.
void applyReplaySettings(const std::vector<SettingValue>& settings) {
    for (const auto& s : settings) {
        std::visit(
            [](auto* global, const auto& value) {
                using G = std::remove_pointer_t<decltype(global)>;
                if constexpr (std::is_same_v<G, std::decay_t<decltype(value)>>) *global = value;
            },
            columnOf(s.name).loaded, s.value);
    }
}

// The variant alternative follows the global's pointer type, so the result parses back through
// parseSettingValue into the same alternative.
std::vector<SettingValue> currentReplaySettings() {
    std::vector<SettingValue> out;
    for (const auto& rule : kSettingRules) {
        std::visit([&](auto* global) { out.push_back({std::string(rule.name), *global}); },
                   columnOf(rule.name).loaded);
    }
    return out;
}

// reportEvery, recordPath, inputPath and the events are left alone; only the four run parameters
// come from the replay.
void takeReplayRun(Options& options, const Replay& replay) {
    if (options.stageGiven && options.stage != replay.stage)
        throw InputError("--stage " + stageName(options.stage) + " differs from the replay's stage " +
                         stageName(replay.stage));
    options.stage = replay.stage;
    options.challenge = replay.challenge;
    options.seed = replay.seed;
    options.ticks = replay.ticks;
}

}  // namespace driver
