#include "platform/random.h"

#include <cmath>

namespace platform {
namespace {
// xoshiro128** seeded through splitmix64: small, fast and identical on every platform.
uint32_t randomState[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};

uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t splitmix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void seedRnd(uint64_t seed) {
    uint64_t s = seed;
    uint64_t a = splitmix(s), b = splitmix(s);
    randomState[0] = static_cast<uint32_t>(a);
    randomState[1] = static_cast<uint32_t>(a >> 32);
    randomState[2] = static_cast<uint32_t>(b);
    randomState[3] = static_cast<uint32_t>(b >> 32);
    if ((randomState[0] | randomState[1] | randomState[2] | randomState[3]) == 0) randomState[0] = 1;
}

uint32_t randomBits() {
    const uint32_t result = rotl(randomState[1] * 5, 7) * 9;
    const uint32_t t = randomState[1] << 9;
    randomState[2] ^= randomState[0];
    randomState[3] ^= randomState[1];
    randomState[1] ^= randomState[2];
    randomState[0] ^= randomState[3];
    randomState[2] ^= t;
    randomState[3] = rotl(randomState[3], 11);
    return result;
}

int Rand(int a, int b) {
    if (a > b) {
        int t = a;
        a = b;
        b = t;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    // Multiply-shift maps 32 random bits onto the span without a modulo bias worth noticing.
    const uint64_t r = (static_cast<uint64_t>(randomBits()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(r));
}

int Rand(int a) { return Rand(1, a); }

float Rnd(float a, float b) {
    // An empty range still takes its number, so that every call advances the sequence by one.
    if (a == b) {
        randomBits();
        return a;
    }
    const double u = static_cast<double>(randomBits() >> 8) * (1.0 / 16777216.0);  // [0, 1)
    const double lo = a < b ? a : b, hi = a < b ? b : a;
    float v = static_cast<float>(lo + (hi - lo) * u);
    if (v >= static_cast<float>(hi)) v = std::nextafter(static_cast<float>(hi), static_cast<float>(lo));
    if (v < static_cast<float>(lo)) v = static_cast<float>(lo);
    return v;
}

float Rnd(float a) { return Rnd(0.0f, a); }

}  // namespace platform
