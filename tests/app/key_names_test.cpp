/*
 * Checks keyName, which turns an integer key code into a display name: a sample of codes against
 * their expected names, codes that give the empty string, and a count over codes 0 to 255 that
 * fixes the number of named codes at 104.
 */
#include "app/key_names.h"

#include <gtest/gtest.h>

namespace {

// One expected pair; the name is compared with keyName's result through EXPECT_EQ, so a mismatch
// prints both texts.
struct KeyNameCase {
    int code;
    const char* name;
};

TEST(KeyName, NamesOfTheTable) {
    const KeyNameCase cases[] = {
        {8, "Backspace"},       {9, "Tab"},           {12, "Clear"},          {13, "Return"},
        {19, "Pause"},          {20, "Caps Lock"},    {32, "Space"},          {33, "Page Up"},
        {40, "Down"},           {41, "Select"},       {42, "'print"},         {44, "Screen"},
        {47, "Help"},           {48, "0"},            {57, "9"},              {65, "A"},
        {90, "Z"},              {96, "Numpad 0"},     {105, "Numpad 9"},      {106, "Numpad *"},
        {107, "Numpad +"},      {109, "Numpad -"},    {110, "Numpad ."},      {111, "Numpad /"},
        {112, "F1"},            {121, "F10"},         {123, "F12"},           {144, "Num Lock"},
        {145, "Scroll Lock"},   {160, "Shift (Left)"}, {163, "Control (Right)"}, {164, "Alt key (Left)"},
        {186, "Semi-colon"},    {187, "Equals"},      {188, "Comma"},         {189, "Minus"},
        {190, "Period"},        {191, "Slash"},       {192, "Tilde"},         {219, "Bracket (Open)"},
        {221, "Bracket (Close)"}, {222, "Quote"},     {226, "Backslash"},
    };
    // Streaming the code makes a failure report which entry of the table broke.
    for (const KeyNameCase& c : cases) EXPECT_EQ(keyName(c.code), c.name) << c.code;
}

TEST(KeyName, CodesOutsideTheTableHaveTheEmptyName) {
    // The list covers negative codes, codes above 255, and gaps next to the tested runs, such as
    // 58 and 64 around the digits and letters, and 91 and 92 between Z and Numpad 0.
    for (int code : {0, -1, 1, 10, 27, 58, 64, 91, 92, 108, 124, 220, 223, 255, 1000}) {
        EXPECT_EQ(keyName(code), "") << code;
    }
}

TEST(KeyName, TheTableHas104Names) {
    int named = 0;
    // Only codes 0 to 255 are counted, so any name added or removed in that range changes the
    // total and fails the test.
    for (int code = 0; code < 256; ++code) named += keyName(code).empty() ? 0 : 1;
    EXPECT_EQ(named, 104);
}

}  // namespace
