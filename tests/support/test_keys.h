#pragma once
// The virtual-key codes the tests press by name: the game's own (platform/keycodes.h) and the
// few more that only the tests name; and the tap of a key.
#include "platform/keyboard.h"
#include "platform/keycodes.h"

namespace testkeys {

using platform::vk::kDown;
using platform::vk::kEscape;
using platform::vk::kLeftSystem;
using platform::vk::kQ;
using platform::vk::kReturn;
using platform::vk::kSpace;
using platform::vk::kUp;
constexpr int kBackspace = 8;
constexpr int kLeft = 37;
constexpr int kRight = 39;
constexpr int kW = 87;

// A key pressed and released at once: one hit waits for the next reader, nothing stays held.
inline void tap(int key) {
    platform::pressKey(key);
    platform::releaseKey(key);
}

}  // namespace testkeys
