#pragma once
// The incoming message of the intro and end screens: a header line that blinks over the screen
// overlay, eleven lines that type themselves out letter by letter, and once the last line is
// complete a prompt to continue that cannot be skipped ahead of.
//
// A screen holds a TypedMessage (its fields keep the names the screens use) and runs
// messageFrame once per frame between Begin2D and End2D, after its own 3D work.
#include <array>
#include <span>
#include <string>
#include <string_view>

inline constexpr int kMessageLines = 11;
// A line at this height is typed (its characters count, one per frame) but never drawn.
inline constexpr int kUndrawnLine = -1;

struct TypedMessage {
    int time = 0;   // frame counter, +1 per frame
    int done = 0;   // 1 once the player confirmed
    int ready = 0;  // 1 once input was flushed after the last line
    int flash = 0;  // blink state of the header line
    std::array<int, kMessageLines> linepos{};         // characters shown of each line
    std::array<std::string, kMessageLines> str{};     // str1 … str11 (UTF-8)
};

struct MessageLook {
    std::string_view header;                  // the blinking line at (40, 20)
    std::array<int, kMessageLines> lineY;     // design y of each line, or kUndrawnLine
    bool additiveOverlay;                     // the overlay in light blending, else alpha
};

// One frame from the blink on: flash toggles every 15 frames (every 5 while the left mouse
// button or, with usejoy 1, the fire-down button is held); time + 1; the overlay at alpha 0.6;
// the header while flash is 1; from time 90 the typing (typeLines, fliptileendsnd at gain 0.4
// every 4th frame while the last line is incomplete) with each line drawn from x 40 at scale
// 0.75 as far as it is typed; once the last line is complete, the first frame flushes keys,
// mouse and gamepad buttons 0 to 15 and sets ready, and later frames show the prompt (the A
// button with usejoy 1, else "Click to continue") and take its confirmation: yes3snd, done 1.
// Returns done.
int messageFrame(TypedMessage& m, const MessageLook& look);

// Typing of one frame: each line gains one character (up to its length) once the line before
// it is complete, the lines taken in order, so a line gets its first character in the frame in
// which the line before it completes. Lengths count characters, not bytes.
void typeLines(std::span<const std::string> lines, std::span<int> linepos);

// The number of characters (code points) of a UTF-8 text, and its first n characters.
int characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, int n);
