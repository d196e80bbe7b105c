#pragma once
// A message that ends the program, shown where the player will see it.
#include <string_view>

namespace platform {

// True when the environment names a display (DISPLAY or WAYLAND_DISPLAY).
bool displayNamed();

// Writes the text to standard error and, when a display is there, also shows it in a message
// box and waits for it to be closed: a game started from a desktop menu has no terminal, and
// would otherwise just vanish. BLORPTIDE_NO_MESSAGE_BOX set (as the tests do) leaves out the
// box.
void showFatalMessage(std::string_view title, std::string_view text);

}  // namespace platform
