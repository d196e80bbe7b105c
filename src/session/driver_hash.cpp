/*
 * Implements the FNV-1a state hash and its 16-digit hex form, which parseHashHex reads back.
 */
#include "session/driver_hash.h"

#include <bit>
#include <charconv>

namespace driver {

StateHash& StateHash::addBytes(std::string_view bytes) {
    for (char c : bytes) {
        // FNV-1a mixes each byte in with an XOR and then multiplies by the prime, in that order.
        value_ ^= static_cast<unsigned char>(c);
        value_ *= kPrime;
    }
    return *this;
}

StateHash& StateHash::addLittleEndian(std::uint64_t bits, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        value_ ^= (bits >> (8 * i)) & 0xffu;
        value_ *= kPrime;
    }
    return *this;
}

StateHash& StateHash::addInt(std::int32_t value) {
    // bit_cast keeps the two's-complement bits, so -1 goes in as four bytes of 0xff.
    return addLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
}

StateHash& StateHash::addInt64(std::int64_t value) {
    return addLittleEndian(std::bit_cast<std::uint64_t>(value), 8);
}

StateHash& StateHash::addFloat(float value) {
    return addLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
}

StateHash& StateHash::addString(std::string_view text) {
    addBytes(text);
    // The terminating 0 byte separates strings added one after another.
    return addLittleEndian(0, 1);
}

std::string hashHex(std::uint64_t hash) {
    std::string out(16, '0');
    constexpr std::string_view kDigits = "0123456789abcdef";
    // Digits are filled from the last one, shifting 4 bits at each step, so leading zeros stay.
    // For example, 0x1f gives "000000000000001f".
    for (int i = 15; i >= 0; --i, hash >>= 4) out[static_cast<std::size_t>(i)] = kDigits[hash & 0xf];
    return out;
}

std::optional<std::uint64_t> parseHashHex(std::string_view text) {
    if (text.size() != 16) return std::nullopt;
    std::uint64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Requiring the whole text to be consumed rejects a "0x" prefix, a sign or any stray
    // character.
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace driver
