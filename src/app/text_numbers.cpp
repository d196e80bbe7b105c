/*
 * Parses a decimal integer by hand. It skips C white space, reads at most one sign, then builds
 * the value from the digits as a negative number so that the minimum int64 can be reached,
 * stopping at either end of the range on overflow. textToInt narrows the result by clamping it to
 * int.
 */
#include "app/text_numbers.h"

#include <algorithm>
#include <limits>

std::int64_t textToInt64(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulated as a negative number, whose range holds the largest magnitude.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Example: with value at -922337203685477580, the digit 9 gives (kMin + 9) / 10 =
        // -922337203685477579, so value is smaller and the result sticks at kMin; the digit 8
        // gives exactly kMin.
        value = value < (kMin + digit) / 10 ? kMin : value * 10 - digit;
    }
    if (negative) return value;
    // The magnitude of kMin has no positive int64, so an unsigned overflow reads as the maximum.
    return value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
}

int textToInt(std::string_view text) {
    const std::int64_t v = textToInt64(text);
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
