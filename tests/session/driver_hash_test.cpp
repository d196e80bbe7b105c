/*
 * Checks StateHash, a 64-bit FNV-1a hash built up by chained add calls and read with value(),
 * along with the helpers that write a hash as hex and read it back. Every add call feeds raw bytes
 * into the same running hash. Integers go in as their little-endian bytes, floats as their bit
 * pattern, and strings with a trailing zero byte. hashHex always writes sixteen lowercase digits,
 * and parseHashHex accepts only exactly sixteen hex digits, in either case.
 */
#include "session/driver_hash.h"

#include <gtest/gtest.h>

#include <cmath>

using driver::StateHash;

// A fresh hash equals the FNV-1a 64-bit offset basis, and the one- and six-byte inputs are
// standard FNV-1a vectors, so any change to the prime, the basis or the xor-then-multiply order
// fails here.
TEST(DriverHash, FnvOneATestVectors) {
    EXPECT_EQ(StateHash().value(), 0xcbf29ce484222325ull);
    EXPECT_EQ(StateHash().addBytes("a").value(), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(StateHash().addBytes("foobar").value(), 0x85944171f73967e8ull);
}

// 0x64636261 written little-endian is the bytes 61 62 63 64, which is "abcd", so each check proves
// the byte order as well as the width: four bytes for addInt and eight for addInt64.
TEST(DriverHash, NumbersGoInAsLittleEndianBytes) {
    EXPECT_EQ(StateHash().addInt(0x64636261).value(), StateHash().addBytes("abcd").value());
    EXPECT_EQ(StateHash().addInt64(0x6867666564636261).value(), StateHash().addBytes("abcdefgh").value());
    // -1 in two's complement is four 0xff bytes, so addInt hashes the 32-bit representation with
    // no sign extension to 64 bits.
    EXPECT_EQ(StateHash().addInt(-1).value(), StateHash().addBytes("\xff\xff\xff\xff").value());
    // 1.0f is 0x3f800000.
    EXPECT_EQ(StateHash().addFloat(1.0f).value(), StateHash().addInt(0x3f800000).value());
}

// 0.0f and -0.0f compare equal but differ in the sign bit, and nextafter changes only the last
// mantissa bit. Hashing the bits keeps states that differ by such bits from sharing a hash.
TEST(DriverHash, EqualFloatsWithOtherBitsHashApart) {
    EXPECT_NE(StateHash().addFloat(0.0f).value(), StateHash().addFloat(-0.0f).value());
    EXPECT_NE(StateHash().addFloat(1.0f).value(), StateHash().addFloat(std::nextafter(1.0f, 2.0f)).value());
}

TEST(DriverHash, StringsAreDelimited) {
    EXPECT_NE(StateHash().addString("ab").addString("c").value(),
              StateHash().addString("a").addString("bc").value());
    EXPECT_EQ(StateHash().addString("ab").value(), StateHash().addBytes(std::string_view("ab\0", 3)).value());
}

// Each rejected string fails for its own reason: length 0, 1 or 17, a sign, a 0x prefix, a leading
// space, or a non-hex digit in an otherwise sixteen-character string. The parser returns something
// that tests false when it refuses.
TEST(DriverHash, HexForm) {
    EXPECT_EQ(driver::hashHex(0xcbf29ce484222325ull), "cbf29ce484222325");
    EXPECT_EQ(driver::hashHex(1), "0000000000000001");
    EXPECT_EQ(driver::parseHashHex("CBF29CE484222325"), 0xcbf29ce484222325ull);
    for (std::string_view bad : {"", "1", "00000000000000001", "-000000000000001", "+000000000000001",
                                 "0x00000000000001", " 000000000000001", "000000000000000g"})
        EXPECT_FALSE(driver::parseHashHex(bad)) << bad;
}
