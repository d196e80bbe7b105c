#pragma once
// What the headless driver's command line and file formats share: the error every bad input
// raises (the driver exits with code 2 on it), splitting a line into words, bounded numbers, and
// reading and writing whole files with a size limit. Everything here treats its text as outside
// input: numbers are range-checked, lines and files are bounded, and a line quoted in an error
// message is cut short and stripped of control characters.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

// Exit codes of a headless run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitHashMismatch = 1;
inline constexpr int kExitBadInput = 2;

// A bad command line, input script or replay; what() is the message for standard error.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Limits on outside text.
inline constexpr std::size_t kMaxLineLength = 256;
inline constexpr std::size_t kMaxFileBytes = 64u << 20;

// Words of a line before any '#' (a comment runs to the end of the line), split at spaces,
// tabs and carriage returns. A blank or comment-only line has none.
std::vector<std::string_view> lineWords(std::string_view line);

// A decimal whole number within min..max (no sign for min >= 0, no spaces, no leading '+');
// none for anything else.
std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t min, std::int64_t max);
std::optional<std::uint64_t> parseUnsigned(std::string_view text);
// A finite decimal float within min..max.
std::optional<float> parseFloat(std::string_view text, float min, float max);
// The shortest text that reads back as the same float.
std::string formatFloat(float value);

// A piece of outside text fit for a message: at most 80 characters, control and non-ASCII bytes
// shown as '?'.
std::string quoteForMessage(std::string_view text);

// Calls visit(lineNumber, line) for each line of text (numbered from 1, without its '\n' or
// a '\r' before it). A line longer than kMaxLineLength is an InputError naming source and line.
template <typename Visit>
void forEachLine(std::string_view text, std::string_view source, Visit&& visit);

// The contents of a file; an InputError when it cannot be read or is over kMaxFileBytes.
std::string readTextFile(const std::string& path);
// Writes text to a file, replacing it; an InputError when that fails.
void writeTextFile(const std::string& path, std::string_view text);

// "SOURCE:LINE: " for messages about one line.
std::string linePrefix(std::string_view source, int lineNumber);

template <typename Visit>
void forEachLine(std::string_view text, std::string_view source, Visit&& visit) {
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > kMaxLineLength)
            throw InputError(linePrefix(source, lineNumber) + "line longer than " +
                             std::to_string(kMaxLineLength) + " characters");
        visit(lineNumber, line);
    }
}

}  // namespace driver
