/*
 * Tests virtualKeyFromScancode, which maps SDL scancodes to the integer key codes the keyboard
 * module uses. It checks a table of expected pairs and that unknown or out-of-range scancodes give
 * 0. It also scans all scancodes to check that every code is below kKeyCodeCount and that only two
 * codes are shared by two keys.
 */
#include "platform/keycodes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>

namespace {

struct ScancodeCase {
    SDL_Scancode scancode;
    int code;
};

TEST(KeyCodes, ScancodesMapToVirtualKeyCodes) {
    // Keypad Enter deliberately shares 13 with Return. F13 follows F12 as 124.
    const ScancodeCase cases[] = {
        {SDL_SCANCODE_A, 65},          {SDL_SCANCODE_Q, 81},         {SDL_SCANCODE_F, 70},
        {SDL_SCANCODE_Z, 90},          {SDL_SCANCODE_0, 48},         {SDL_SCANCODE_1, 49},
        {SDL_SCANCODE_9, 57},          {SDL_SCANCODE_RETURN, 13},    {SDL_SCANCODE_KP_ENTER, 13},
        {SDL_SCANCODE_ESCAPE, 27},     {SDL_SCANCODE_SPACE, 32},     {SDL_SCANCODE_BACKSPACE, 8},
        {SDL_SCANCODE_TAB, 9},         {SDL_SCANCODE_LEFT, 37},      {SDL_SCANCODE_UP, 38},
        {SDL_SCANCODE_RIGHT, 39},      {SDL_SCANCODE_DOWN, 40},      {SDL_SCANCODE_F1, 112},
        {SDL_SCANCODE_F12, 123},       {SDL_SCANCODE_F13, 124},      {SDL_SCANCODE_LGUI, 91},
        {SDL_SCANCODE_RGUI, 92},       {SDL_SCANCODE_LSHIFT, 160},   {SDL_SCANCODE_RSHIFT, 161},
        {SDL_SCANCODE_LCTRL, 162},     {SDL_SCANCODE_RCTRL, 163},    {SDL_SCANCODE_LALT, 164},
        {SDL_SCANCODE_RALT, 165},      {SDL_SCANCODE_KP_0, 96},      {SDL_SCANCODE_KP_9, 105},
        {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107}, {SDL_SCANCODE_KP_MINUS, 109},
        {SDL_SCANCODE_KP_PERIOD, 110}, {SDL_SCANCODE_KP_DIVIDE, 111}, {SDL_SCANCODE_SEMICOLON, 186},
        {SDL_SCANCODE_EQUALS, 187},    {SDL_SCANCODE_COMMA, 188},    {SDL_SCANCODE_MINUS, 189},
        {SDL_SCANCODE_PERIOD, 190},    {SDL_SCANCODE_SLASH, 191},    {SDL_SCANCODE_GRAVE, 192},
        {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220}, {SDL_SCANCODE_RIGHTBRACKET, 221},
        {SDL_SCANCODE_APOSTROPHE, 222}, {SDL_SCANCODE_NONUSBACKSLASH, 226}, {SDL_SCANCODE_PAGEUP, 33},
        {SDL_SCANCODE_PAGEDOWN, 34},   {SDL_SCANCODE_END, 35},       {SDL_SCANCODE_HOME, 36},
        {SDL_SCANCODE_INSERT, 45},     {SDL_SCANCODE_DELETE, 46},    {SDL_SCANCODE_CAPSLOCK, 20},
        {SDL_SCANCODE_PAUSE, 19},      {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_SCROLLLOCK, 145},
    };
    for (const ScancodeCase& c : cases) {
        // The scancode's name is added to any failure message.
        EXPECT_EQ(platform::virtualKeyFromScancode(c.scancode), c.code) << SDL_GetScancodeName(c.scancode);
    }
}

TEST(KeyCodes, UnknownAndOutOfRangeScancodesHaveNoCode) {
    EXPECT_EQ(platform::virtualKeyFromScancode(SDL_SCANCODE_UNKNOWN), 0);
    // -1 and SDL_NUM_SCANCODES lie just outside SDL's range and must give 0 rather than index past
    // a table.
    EXPECT_EQ(platform::virtualKeyFromScancode(-1), 0);
    EXPECT_EQ(platform::virtualKeyFromScancode(SDL_NUM_SCANCODES), 0);
    // Keypad equals is a real scancode with no code assigned.
    EXPECT_EQ(platform::virtualKeyFromScancode(SDL_SCANCODE_KP_EQUALS), 0);
}

// Two physical keys with one code would make a key panel unable to tell them apart; only
// the two Return keys and the two backslash places share theirs on purpose.
TEST(KeyCodes, NoTwoKeysShareACodeExceptTheKnownPairs) {
    std::map<int, int> scancodesPerCode;
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
        int code = platform::virtualKeyFromScancode(s);
        // 0 marks a scancode with no code and is left out of the count.
        if (code == 0) continue;
        EXPECT_LT(code, platform::kKeyCodeCount);
        ++scancodesPerCode[code];
    }
    for (const auto& [code, count] : scancodesPerCode) {
        // 13 comes from Return and keypad Enter. 220 comes from backslash and one other scancode.
        // Every other code must come from exactly one scancode.
        int expected = (code == 13 || code == 220) ? 2 : 1;
        EXPECT_EQ(count, expected) << "code " << code;
    }
}

}  // namespace
