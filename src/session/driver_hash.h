#pragma once
// The state hash of headless runs: 64-bit FNV-1a over the bytes of the values added, in order.
// Numbers go in as their little-endian bytes and floats by their bits, so the same state gives
// the same hash on every machine and a change in any bit changes it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace driver {

class StateHash {
public:
    static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;

    // The raw bytes, nothing else (the FNV-1a test vectors hash this way).
    StateHash& addBytes(std::string_view bytes);
    StateHash& addInt(std::int32_t value);     // 4 bytes
    StateHash& addInt64(std::int64_t value);   // 8 bytes
    StateHash& addFloat(float value);          // its 4 bytes of bits
    // The bytes and a terminating 0, so "ab" then "c" differs from "a" then "bc".
    StateHash& addString(std::string_view text);

    std::uint64_t value() const { return value_; }

private:
    StateHash& addLittleEndian(std::uint64_t bits, int bytes);
    std::uint64_t value_ = kOffsetBasis;
};

// 16 lowercase hex digits.
std::string hashHex(std::uint64_t hash);
// Exactly 16 hex digits (either case); none otherwise.
std::optional<std::uint64_t> parseHashHex(std::string_view text);

}  // namespace driver
