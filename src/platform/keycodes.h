#pragma once
// Keys are named by Windows virtual-key codes throughout the game (13 Return, 27 Escape,
// 32 Space, 65 A ...). The SDL backend maps each physical key, by its SDL scancode (its place on
// a US keyboard), to one of these codes.

namespace platform {

// The codes that code refers to by name; settings hold others as plain numbers.
namespace vk {
constexpr int kReturn = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kUp = 38;
constexpr int kDown = 40;
constexpr int kF = 70;
constexpr int kQ = 81;
constexpr int kLeftSystem = 91;    // left Super ("Windows") key
constexpr int kRightSystem = 92;   // right Super key
constexpr int kLeftAlt = 164;
constexpr int kRightAlt = 165;
}  // namespace vk

// Key codes run from 1 to kKeyCodeCount - 1.
constexpr int kKeyCodeCount = 256;

// The virtual-key code of an SDL scancode; 0 for a key the game has no code for.
int virtualKeyFromScancode(int scancode);

}  // namespace platform
