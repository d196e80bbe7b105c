#pragma once
// How many numbers a piece of code draws from the program's one random generator: the generator
// is seeded, the code runs, and the two numbers that come next are looked for in a fresh run of
// the same seed; their place is the count. The generator is left seeded (tests seed it anyway).
#include <cstdint>
#include <functional>

#include "platform/random.h"

namespace testsupport {

// The draws `run` makes, or -1 when it made more than `limit`.
inline int drawsMadeBy(const std::function<void()>& run, std::uint64_t seed = 977, int limit = 200000) {
    platform::seedRnd(seed);
    run();
    const std::uint32_t next = platform::randomBits();
    const std::uint32_t after = platform::randomBits();
    platform::seedRnd(seed);
    std::uint32_t previous = platform::randomBits();
    for (int n = 0; n <= limit; ++n) {
        const std::uint32_t current = platform::randomBits();
        if (previous == next && current == after) return n;
        previous = current;
    }
    return -1;
}

}  // namespace testsupport
