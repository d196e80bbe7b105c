#pragma once
// Small helpers of the wave scripts for the arena points they spawn at.
#include <array>
#include <cstddef>

// A coordinate cut to its whole part (toward zero), as the wave scripts place their spawns.
inline float truncated(float v) { return static_cast<float>(static_cast<int>(v)); }

// Entry i of a table of coordinates or headings, i an int counter or random pick.
template <std::size_t N>
float pick(const std::array<float, N>& table, int i) {
    return table[static_cast<std::size_t>(i)];
}
