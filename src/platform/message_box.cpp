/*
 * Reports a fatal error on standard error and, when a desktop display is named, in an SDL message
 * box too. The box text is split at line breaks and each part is word-wrapped, with widths counted
 * in UTF-8 characters. A word longer than a line is cut at the column limit, preferably just after
 * a slash.
 */
#include "platform/message_box.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/log.h"

namespace platform {

namespace {

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += continuationByte(c) ? 0 : 1;
    return n;
}

// The bytes of the first `count` characters of the text.
std::size_t bytesOf(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    // Stops on the first byte of character number count, so for "héllo" with count 2 it returns 3:
    // one byte for h and two for é.
    for (std::size_t n = 0; at < text.size() && n <= count; ++at) {
        if (!continuationByte(text[at]) && n++ == count) break;
    }
    return at;
}

// Breaks one line of the text (no line breaks in it) into lines.
void wrapLine(std::string_view line, std::size_t columns, std::string& out) {
    std::string current;
    auto flush = [&] {
        out += current;
        out += '\n';
        current.clear();
    };
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        std::string_view word = line.substr(start, end - start);
        start = end + 1;
        // Runs of spaces yield empty words that are skipped here, so they collapse into one space.
        if (word.empty()) continue;
        while (characters(word) > columns) {
            if (!current.empty()) flush();
            std::string_view head = word.substr(0, bytesOf(word, columns));
            const std::size_t slash = head.rfind('/');
            // This breaks paths after a slash: with 10 columns, /usr/local/share/x becomes /usr/,
            // local/ and share/x. A slash in first place is ignored, so a line is never a lone
            // slash.
            if (slash != std::string_view::npos && slash > 0) head = head.substr(0, slash + 1);
            current = head;
            flush();
            word.remove_prefix(head.size());
        }
        if (word.empty()) continue;
        if (current.empty()) {
            current = word;
        } else if (characters(current) + 1 + characters(word) <= columns) {
            current += ' ';
            current += word;
        } else {
            flush();
            current = word;
        }
    }
    // The last line gets no line end; wrapMessageText adds one only between source lines.
    out += current;
}

}  // namespace

bool displayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

std::string wrapMessageText(std::string_view text, std::size_t columns) {
    // With 0 columns, bytesOf would return 0 and the long-word loop would never shorten the word.
    if (columns == 0) columns = 1;
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        wrapLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                 columns, out);
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

void showFatalMessage(std::string_view title, std::string_view text) {
    errorLine(text);
    // Written before any check, so the text always reaches standard error. The environment
    // variable stops the box when it is set to any value, even an empty one.
    if (!displayNamed() || std::getenv("BLORPTIDE_NO_MESSAGE_BOX")) return;
    const std::string t(title);
    const std::string m = wrapMessageText(text, kMessageBoxColumns);
    // Without a window to belong to; a failure leaves the line on standard error alone.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, t.c_str(), m.c_str(), nullptr);
}

}  // namespace platform
