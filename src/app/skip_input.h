#pragma once
// The skip of the start-up fades (the loading screen and the first-run intro).
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/mouse.h"

// Space, Escape or a left click since the last frame; all three are read every time, so none
// of them stays pending for the next reader.
inline bool skipPressed() {
    const int space = platform::keyHit(platform::vk::kSpace);
    const int escape = platform::keyHit(platform::vk::kEscape);
    const int click = platform::mouseHit(1);
    return space + escape + click > 0;
}
