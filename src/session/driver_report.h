#pragma once
// The JSON lines a headless run prints: a small writer for one-line JSON objects, and the
// report line of a tick built with it.
#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "session/session_runner.h"

namespace driver {

// Builds one JSON object on one line: fields in the order added, nested objects by
// beginObject/endObject. Strings are escaped as JSON requires; floats are written so they
// read back as the same float (NaN and infinities, which JSON lacks, as null).
class JsonLine {
public:
    JsonLine& field(std::string_view key, std::string_view value);
    JsonLine& field(std::string_view key, const char* value) { return field(key, std::string_view(value)); }
    JsonLine& field(std::string_view key, bool value);
    JsonLine& field(std::string_view key, float value);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    JsonLine& field(std::string_view key, T value) {
        return raw(key, std::to_string(value));
    }
    // A nested object of whole numbers, keys in map order.
    JsonLine& field(std::string_view key, const std::map<std::string, int>& counts);

    JsonLine& beginObject(std::string_view key);
    JsonLine& endObject();

    // The object so far, closed (open nested objects too); no newline.
    std::string str() const;

private:
    JsonLine& raw(std::string_view key, std::string_view json);
    std::string text_ = "{";
    int depth_ = 0;
    bool first_ = true;
};

// The JSON form of a string, quotes included.
std::string jsonString(std::string_view text);

// What the session is doing, as the report names it.
enum class ReportState { Arrival, Wave, Exit, Warp, Dying, Ended };
std::string_view reportStateName(ReportState state);
std::string_view sessionEndName(SessionEnd end);

struct ExitsReport {
    int b = 0;
    int c = 0;
    int unlocked = 0;
};

// A stage's own counters, by field name.
using StageCounter = std::variant<std::int64_t, float>;

struct Report {
    long tick = 0;
    int gametimer = 0;
    ReportState state = ReportState::Arrival;
    int level = 0, sublevel = 0;
    std::int64_t score = 0;
    int lives = 0, combo = 0, multiplier = 0;
    std::map<std::string, int> enemies;  // class name -> count
    int bullets = 0, missiles = 0, pickups = 0;
    float shipx = 0, shipy = 0;  // the ship in arena units (x right, y down)
    ExitsReport exits;
    std::vector<std::pair<std::string, StageCounter>> stage;
    std::string challenge;  // "met" or "failed" once a challenge has been judged, else empty
    std::uint64_t hash = 0;
    bool final = false;                  // the last line: adds "final": true and "end"
    SessionEnd end = SessionEnd::Running;
};

// The report as one JSON line, no newline: tick, gametimer, state, level, sublevel, score,
// lives, combo, multiplier, enemies, bullets, missiles, pickups, ship (x, y), exits, stage,
// challenge (only once judged), hash (16 hex digits, a string) and on the last line final and
// end.
std::string formatReport(const Report& report);

}  // namespace driver
