/*
 * Turns a key code into the text shown for it. Digits, letters, numpad digits and F1 to F12 are
 * built from their code ranges; other keys are looked up in a fixed table, and unknown codes give
 * empty text.
 */
#include "app/key_names.h"

#include <string_view>

namespace {

struct NamedKey {
    int code;
    std::string_view name;
};

// Keys whose names are not made from a run of letters, digits or numbers.
constexpr NamedKey kNamedKeys[] = {
    {8, "Backspace"},
    {9, "Tab"},
    {12, "Clear"},
    {13, "Return"},
    {19, "Pause"},
    {20, "Caps Lock"},
    {32, "Space"},
    {33, "Page Up"},
    {34, "Page Down"},
    {35, "End"},
    {36, "Home"},
    {37, "Left"},
    {38, "Up"},
    {39, "Right"},
    {40, "Down"},
    {41, "Select"},
    {42, "'print"},
    {43, "Execute"},
    {44, "Screen"},
    {45, "Insert"},
    {46, "Delete"},
    {47, "Help"},
    {106, "Numpad *"},
    {107, "Numpad +"},
    {109, "Numpad -"},
    {110, "Numpad ."},
    {111, "Numpad /"},
    {144, "Num Lock"},
    {145, "Scroll Lock"},
    {160, "Shift (Left)"},
    {161, "Shift (Right)"},
    {162, "Control (Left)"},
    {163, "Control (Right)"},
    {164, "Alt key (Left)"},
    {165, "Alt key (Right)"},
    {186, "Semi-colon"},
    {187, "Equals"},
    {188, "Comma"},
    {189, "Minus"},
    {190, "Period"},
    {191, "Slash"},
    {192, "Tilde"},
    {219, "Bracket (Open)"},
    {221, "Bracket (Close)"},
    {222, "Quote"},
    {226, "Backslash"},
};

}  // namespace

std::string keyName(int code) {
    // These codes equal the ASCII values of their characters, so code 55 gives "7" and 71 gives
    // "G".
    if (code >= 48 && code <= 57) return std::string(1, static_cast<char>(code));  // "0".."9"
    if (code >= 65 && code <= 90) return std::string(1, static_cast<char>(code));  // "A".."Z"
    // Example: 100 gives "Numpad 4".
    if (code >= 96 && code <= 105) return "Numpad " + std::to_string(code - 96);
    // The offset is 111 so that 112 gives "F1" and 123 gives "F12".
    if (code >= 112 && code <= 123) return "F" + std::to_string(code - 111);
    // This is a linear search of the table; the first entry with a matching code wins.
    for (const NamedKey& key : kNamedKeys) {
        if (key.code == code) return std::string(key.name);
    }
    // Codes in no range and not in the table, such as 124, end here.
    return {};
}
