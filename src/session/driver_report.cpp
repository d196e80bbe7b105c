/*
 * Builds the JSON lines a headless run prints. jsonString escapes text, and JsonLine appends
 * "key":value pairs to one growing string, tracking where commas go and how many objects are open.
 * formatReport writes a Report's fields through it in a fixed order, and str() closes whatever is
 * still open.
 */
#include "session/driver_report.h"

#include <cmath>

#include "session/driver_hash.h"
#include "session/driver_text.h"

namespace driver {

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Compared as unsigned so bytes from 0x80 up, negative as a signed char, are not taken for
        // control characters.
        auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    constexpr std::string_view kHex = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[u >> 4];
                    out += kHex[u & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// first_ keeps a comma away from an object's first field. The json text goes in verbatim, so the
// caller must pass valid JSON.
JsonLine& JsonLine::raw(std::string_view key, std::string_view json) {
    if (!first_) text_ += ',';
    first_ = false;
    text_ += jsonString(key);
    text_ += ':';
    text_ += json;
    return *this;
}

JsonLine& JsonLine::field(std::string_view key, std::string_view value) {
    return raw(key, jsonString(value));
}

JsonLine& JsonLine::field(std::string_view key, bool value) { return raw(key, value ? "true" : "false"); }

JsonLine& JsonLine::field(std::string_view key, float value) {
    return raw(key, std::isfinite(value) ? formatFloat(value) : "null");
}

JsonLine& JsonLine::field(std::string_view key, const std::map<std::string, int>& counts) {
    beginObject(key);
    for (const auto& [name, count] : counts) field(name, count);
    return endObject();
}

// raw writes "key":{, then first_ is reset so the first field inside gets no comma.
JsonLine& JsonLine::beginObject(std::string_view key) {
    raw(key, "{");
    ++depth_;
    first_ = true;
    return *this;
}

// An extra call at depth 0 does nothing, so the outer brace str() adds is never doubled. first_ is
// cleared so the next sibling gets its comma.
JsonLine& JsonLine::endObject() {
    if (depth_ == 0) return *this;
    text_ += '}';
    --depth_;
    first_ = false;
    return *this;
}

// Closes every open nested object and the outer one without changing text_. After beginObject("a")
// alone, text_ is {"a":{ and depth_ 1, so two braces are added: {"a":{}}.
std::string JsonLine::str() const { return text_ + std::string(static_cast<std::size_t>(depth_) + 1, '}'); }

std::string_view reportStateName(ReportState state) {
    switch (state) {
        case ReportState::Arrival: return "arrival";
        case ReportState::Wave: return "wave";
        case ReportState::Exit: return "exit";
        case ReportState::Warp: return "warp";
        case ReportState::Dying: return "dying";
        case ReportState::Ended: return "ended";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

std::string_view sessionEndName(SessionEnd end) {
    switch (end) {
        case SessionEnd::Running: return "running";
        case SessionEnd::GameOver: return "gameover";
        case SessionEnd::Completed: return "completed";
        case SessionEnd::Challenge: return "challenge";
        case SessionEnd::Quit: return "quit";
    }
    return "";
}

std::string formatReport(const Report& r) {
    JsonLine line;
    line.field("tick", r.tick)
        .field("gametimer", r.gametimer)
        .field("state", reportStateName(r.state))
        .field("level", r.level)
        .field("sublevel", r.sublevel)
        .field("score", r.score)
        .field("lives", r.lives)
        .field("combo", r.combo)
        .field("multiplier", r.multiplier)
        .field("enemies", r.enemies)
        .field("bullets", r.bullets)
        .field("missiles", r.missiles)
        .field("pickups", r.pickups)
        .beginObject("ship")
        .field("x", r.shipx)
        .field("y", r.shipy)
        .endObject()
        .beginObject("exits")
        .field("b", r.exits.b)
        .field("c", r.exits.c)
        .field("unlocked", r.exits.unlocked)
        .endObject()
        .beginObject("stage");
    // The visitor picks the overload by alternative: int64 goes to the integral template, float to
    // the float field. The vector keeps the stage's own order, unlike the map used for enemies.
    for (const auto& [name, counter] : r.stage)
        std::visit([&, &name = name](auto value) { line.field(name, value); }, counter);
    line.endObject();
    if (!r.challenge.empty()) line.field("challenge", r.challenge);
    line.field("hash", hashHex(r.hash));
    // Only the last line carries final and end.
    if (r.final) line.field("final", true).field("end", sessionEndName(r.end));
    return line.str();
}

}  // namespace driver
