// The start-refusal message box's text: wrapped so the box fits a screen 800 pixels wide.
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Splits at every '\n' and keeps empty pieces, so "a\n\nb" gives three lines and "" gives one
// empty line; the wrapped text is then compared line by line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// Each case gives a text, a column limit and the lines expected. For example, "one two three four"
// at 9 columns: "one two" is 7 wide, and adding " three" would make 13, so "three" starts a line;
// "three four" would be 10, so "four" goes alone.
TEST(MessageBoxText, LinesBreakAtSpacesWithinTheWidthAndKeepTheTextsOwnBreaks) {
    struct Case {
        std::string text;
        std::size_t columns;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"short text", 20, {"short text"}},
        {"one two three four", 9, {"one two", "three", "four"}},
        {"exactly nine", 12, {"exactly nine"}},
        {"first line\nsecond line", 40, {"first line", "second line"}},
        {"a\n\nb", 40, {"a", "", "b"}},
        // A path longer than a line breaks after a folder; a word without one at the limit.
        {"file /home/someone/.local/share/game/ZK3D.dtb here", 20,
         {"file", "/home/someone/", ".local/share/game/", "ZK3D.dtb here"}},
        {"abcdefghijklmnop", 6, {"abcdef", "ghijkl", "mnop"}},
        // Characters, not bytes: five two-byte letters fit five columns.
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 x", 5, {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "x"}},
        {"", 10, {""}},
    };
    // SCOPED_TRACE adds the input text to any failure, since every case goes through the same
    // assertion.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(linesOf(platform::wrapMessageText(c.text, c.columns)), c.lines);
    }
}

// Wraps the full message at the box's own column count and checks its shape rather than exact
// lines.
TEST(MessageBoxText, ALockedDatabaseMessageWithALongPathFitsTheBox) {
    const std::string text =
        "Blorptide cannot start: The settings database /home/a-player-with-a-long-name/.local/share/"
        "blorptide/ZK3D.dtb is in use by another program (database is locked).\nClose that program "
        "and start the game again.";
    const std::string wrapped = platform::wrapMessageText(text, platform::kMessageBoxColumns);
    std::string words;
    for (const std::string& line : linesOf(wrapped)) {
        // size() counts bytes; this text has only one-byte characters, so bytes equal columns.
        EXPECT_LE(line.size(), platform::kMessageBoxColumns) << line;
        words += line;
    }
    std::string unwrapped = text;
    // Spaces are dropped on both sides because a break may swallow the space it replaces; newlines
    // are dropped only from the original, since linesOf already removed them from the wrapped
    // lines.
    std::erase(unwrapped, ' ');
    std::erase(unwrapped, '\n');
    std::erase(words, ' ');
    EXPECT_EQ(words, unwrapped) << "nothing is lost or reordered";
}

}  // namespace
