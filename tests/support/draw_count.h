#pragma once
// How many numbers a step takes from the program's random generator: the generator is seeded,
// the step runs, and the next two raw numbers are looked up in the seed's own sequence. Every
// Rand and Rnd takes exactly one raw number, so the place found is the count of draws the step
// made. The tests that pin a class's draws compare it with the count its description gives.
#include <cstdint>
#include <functional>

#include "platform/random.h"

namespace testsupport {

// -1 when the step took more than `limit` numbers.
inline int drawsMadeBy(const std::function<void()>& step, uint64_t seed = 20261217, int limit = 200000) {
    platform::seedRnd(seed);
    step();
    const uint32_t next = platform::randomBits(), after = platform::randomBits();
    platform::seedRnd(seed);
    uint32_t a = platform::randomBits();
    for (int k = 0; k <= limit; ++k) {
        const uint32_t b = platform::randomBits();
        if (a == next && b == after) return k;
        a = b;
    }
    return -1;
}

}  // namespace testsupport
