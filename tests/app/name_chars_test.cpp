/*
 * Checks that isNameChar accepts exactly the one-character strings made of a space, a digit or an
 * ASCII letter.
 */
#include "app/name_chars.h"

#include <gtest/gtest.h>

namespace {

TEST(IsNameChar, BlanksDigitsAndAsciiLettersOnly) {
    int allowed = 0;
    for (int c = 0; c < 256; ++c) allowed += isNameChar(std::string(1, static_cast<char>(c)));
    // 1 space, 10 digits and 52 letters make 63.
    EXPECT_EQ(allowed, 63);
    for (const char* text : {" ", "0", "9", "a", "z", "A", "Z"}) EXPECT_EQ(isNameChar(text), 1) << text;
    for (const char* text : {"_", "-", ".", "\xC3\xA9", "ab", "", "/", ":", "@", "[", "`", "{"}) {
        EXPECT_EQ(isNameChar(text), 0) << text;
    }
}

}  // namespace
