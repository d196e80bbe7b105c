#pragma once
// The program's window icon: a glowing ring, drawn in code.
#include <cstdint>
#include <vector>

inline constexpr int kWindowIconSize = 32;

// kWindowIconSize × kWindowIconSize pixels, 4 bytes each (R G B A), row by row.
std::vector<std::uint8_t> windowIconPixels();

// Sets the icon of the window now open and of every window opened later.
void setGameWindowIcon();
