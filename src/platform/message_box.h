#pragma once
// A message that ends the program, shown where the player will see it.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// True when the environment names a display (DISPLAY or WAYLAND_DISPLAY).
bool displayNamed();

// Writes the text to standard error and, when a display is there, also shows it in a message
// box and waits for it to be closed: a game started from a desktop menu has no terminal, and
// would otherwise just vanish. The box's text is wrapped (wrapMessageText with
// kMessageBoxColumns) so that the box fits a screen 800 pixels wide; the message box sizes
// itself to its longest line. BLORPTIDE_NO_MESSAGE_BOX set (as the tests do) leaves out the
// box.
void showFatalMessage(std::string_view title, std::string_view text);

// The longest line of a message box's text, in characters.
inline constexpr std::size_t kMessageBoxColumns = 60;

// The text with its lines broken at spaces so that none is longer than `columns` characters
// (counted in UTF-8 code points); the text's own line breaks stay. A word longer than a line (a
// long file path) is broken after a '/' where it can be, else at the limit.
std::string wrapMessageText(std::string_view text, std::size_t columns);

}  // namespace platform
