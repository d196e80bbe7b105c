#include <SDL.h>

#include "platform/sdl_backend.h"

namespace platform::sdl {

std::vector<DisplayMode> displayModes() {
    std::vector<DisplayMode> modes;
    if (!ensureVideo()) return modes;
    int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        // Depth as stored: 8-bit RGB lives in 32-bit pixels.
        modes.push_back({m.w, m.h, static_cast<int>(SDL_BYTESPERPIXEL(m.format)) * 8, m.refresh_rate});
    }
    return modes;
}

}  // namespace platform::sdl
