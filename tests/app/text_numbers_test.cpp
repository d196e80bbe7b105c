/*
 * Tests that text-to-number conversion skips leading blanks, reads a sign and digits, stops at the
 * first other character, and clamps to the type's range.
 */
#include "app/text_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextNumbers, ReadsLeadingBlanksASignAndDigitsUpToTheFirstOtherCharacter) {
    struct Case {
        std::string text;
        long long value;
    };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"-", 0}, {"42", 42}, {"  \t42x7", 42}, {"+8", 8}, {"-15", -15}, {"0059", 59},
        {"9223372036854775807", 9223372036854775807LL}, {"99999999999999999999", 9223372036854775807LL},
        {"-99999999999999999999", -9223372036854775807LL - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(textToInt64(c.text), c.value) << '"' << c.text << '"';
    // The int version clamps to the 32-bit range in the same way.
    EXPECT_EQ(textToInt("99999999999"), 2147483647);
    EXPECT_EQ(textToInt("-99999999999"), -2147483647 - 1);
    EXPECT_EQ(textToInt("-7"), -7);
}

}  // namespace
