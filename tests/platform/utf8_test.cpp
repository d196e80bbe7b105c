#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, DecodesOneToFourByteSequences) {
    EXPECT_EQ(platform::decodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              (std::u32string{U'a', U'\u00E9', U'\u20AC', U'\U0001F600'}));
}

TEST(Utf8, SkipsMalformedBytes) {
    // A stray continuation byte, a truncated sequence, an overlong form and a surrogate.
    EXPECT_EQ(platform::decodeUtf8("\x80x\xC3"), std::u32string{U'x'});
    EXPECT_EQ(platform::decodeUtf8("\xC0\xAFy"), std::u32string{U'y'});
    EXPECT_EQ(platform::decodeUtf8("\xED\xA0\x80z"), std::u32string{U'z'});
}

}  // namespace
