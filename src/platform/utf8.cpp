/*
 * Collects every code point that forEachCodePoint accepts into one string.
 */
#include "platform/utf8.h"

namespace platform {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    forEachCodePoint(text, [&out](char32_t c) { out.push_back(c); });
    return out;
}

}  // namespace platform
