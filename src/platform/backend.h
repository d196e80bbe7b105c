#pragma once
// Which backend serves the window, graphics modes and input: SDL (the default, a real window
// and devices) or null (no window and no GL; input fed by code through the delivery functions
// of keyboard.h, mouse.h, joystick.h and window.h; a fixed list of display modes). Headless
// runs and tests select the null backend, usually together with the manual clock.
#include <vector>

#include "platform/graphics_modes.h"

namespace platform {

enum class Backend { Sdl, Null };

// Closes open graphics, then switches. Input state is kept.
void selectBackend(Backend backend);
Backend activeBackend();

// The modes the null backend reports (tests set their own; the default is a few common sizes
// at 32 bits and 60 Hz).
void setNullDisplayModes(const std::vector<DisplayMode>& modes);

}  // namespace platform
