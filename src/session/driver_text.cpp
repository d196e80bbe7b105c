/*
 * Implements the driver's bounded text helpers: splitting a line into words, whole-text number
 * parsing through std::from_chars, float formatting through std::to_chars, quoting for messages,
 * and whole-file reading and writing. The parsers share parseWhole, which accepts a value only
 * when from_chars consumes every character, and then add their own range checks. The file
 * functions turn stream failures into InputError.
 */
#include "session/driver_text.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace driver {

std::vector<std::string_view> lineWords(std::string_view line) {
    // With no '#', find returns npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    constexpr std::string_view kBlanks = " \t\r";
    std::size_t pos = line.find_first_not_of(kBlanks);
    while (pos != std::string_view::npos) {
        std::size_t end = line.find_first_of(kBlanks, pos);
        // For the last word end is npos, and substr with npos runs to the line's end; "a  b"
        // yields "a" and then "b" from position 3.
        words.push_back(line.substr(pos, end == std::string_view::npos ? end : end - pos));
        pos = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

namespace {

// from_chars over the whole text, or nothing.
template <typename T>
std::optional<T> parseWhole(std::string_view text) {
    // Empty text and text over 64 characters are rejected before from_chars runs.
    if (text.empty() || text.size() > 64) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr != end rejects trailing characters: "12x" parses 12, stops at 'x' and yields nothing.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    auto value = parseWhole<std::int64_t>(text);
    // The range is checked after parsing, so "-5" with min 0 parses and is then rejected.
    if (!value || *value < min || *value > max) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> parseUnsigned(std::string_view text) {
    // No range check here; a leading '-' fails because from_chars takes no sign for unsigned
    // types.
    return parseWhole<std::uint64_t>(text);
}

std::optional<float> parseFloat(std::string_view text, float min, float max) {
    // from_chars also reads "inf" and "nan"; only finite values in range pass.
    auto value = parseWhole<float>(text);
    if (!value || !std::isfinite(*value) || *value < min || *value > max) return std::nullopt;
    return value;
}

std::string formatFloat(float value) {
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // If to_chars fails, ptr is replaced by buffer and the result is an empty string.
    return std::string(buffer, ec == std::errc{} ? ptr : buffer);
}

std::string quoteForMessage(std::string_view text) {
    constexpr std::size_t kShown = 80;
    std::string out;
    for (char c : text.substr(0, kShown)) {
        auto u = static_cast<unsigned char>(c);
        // The cast to unsigned makes bytes 0x80 and above compare as 128..255, so they become '?'
        // like control bytes.
        out += (u < 0x20 || u >= 0x7f) ? '?' : c;
    }
    // A 100-character text shows its first 80 characters followed by "...".
    if (text.size() > kShown) out += "...";
    return "\"" + out + "\"";
}

std::string linePrefix(std::string_view source, int lineNumber) {
    return std::string(source) + ":" + std::to_string(lineNumber) + ": ";
}

std::string readTextFile(const std::string& path) {
    // Binary mode leaves '\r' bytes in place for forEachLine to strip.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError("cannot read " + quoteForMessage(path));
    std::string text;
    char buffer[1 << 16];
    // read fails on the final partial chunk, but gcount still holds its size, so that chunk is
    // appended before the loop ends; 70000 bytes arrive as 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // The limit is checked per chunk, so reading stops at most one buffer past kMaxFileBytes.
        if (text.size() > kMaxFileBytes)
            throw InputError(quoteForMessage(path) + " is larger than " +
                             std::to_string(kMaxFileBytes >> 20) + " MiB");
    }
    // End of file also leaves the stream failed, so only bad() is treated as a read error.
    if (in.bad()) throw InputError("cannot read " + quoteForMessage(path));
    return text;
}

void writeTextFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the stream, so the check below covers a failed open, write or flush.
    out.close();
    if (!out) throw InputError("cannot write " + quoteForMessage(path));
}

}  // namespace driver
