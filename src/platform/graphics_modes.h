#pragma once
// The display modes of the main display.
#include <vector>

namespace platform {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int depth = 0;  // bits per pixel as stored (32 for 8-bit RGB in 32-bit words)
    int rate = 0;   // refresh rate in Hz, 0 when unknown
};

// In the backend's order (SDL: largest first). Empty when no display can be reached.
std::vector<DisplayMode> listDisplayModes();

}  // namespace platform
