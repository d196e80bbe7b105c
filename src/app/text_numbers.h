#pragma once
// Reading a number out of a text, by the one rule the whole program uses: leading white space,
// an optional sign, then the digits up to the first other character. A text with no digits
// reads as 0; a value beyond the range of the result stops at its nearest end.
#include <cstdint>
#include <string_view>

std::int64_t textToInt64(std::string_view text);
int textToInt(std::string_view text);
