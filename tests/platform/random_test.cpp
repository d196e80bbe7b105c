/*
 * Checks the seeded random functions. Rand returns integers between two bounds, inclusive and in
 * either order; Rnd returns floats in the half-open range above its lower bound. Every call of
 * either takes exactly one number from the generator. Each test reseeds with seedRnd first, so
 * every run sees the same draws.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Bounds handed to Rand as a and b, and the smallest and largest values expected from them, with
// lo <= hi.
struct IntRange {
    int a, b, lo, hi;
};

TEST(Random, RandCoversBothEndsInclusiveInEitherOrder) {
    platform::seedRnd(42);
    for (const IntRange& r : {IntRange{1, 3, 1, 3}, IntRange{3, 1, 1, 3}, IntRange{-2, 2, -2, 2},
                              IntRange{5, 5, 5, 5}, IntRange{0, -1, -1, 0}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = platform::Rand(r.a, r.b);
            ASSERT_GE(v, r.lo) << r.a << ".." << r.b;
            ASSERT_LE(v, r.hi) << r.a << ".." << r.b;
            seen.insert(v);
        }
        // With a fixed seed, 2000 draws over at most five values hit every one of them, so the set
        // size proves both ends are reached. The case {0, -1} checks a reversed range.
        EXPECT_EQ(static_cast<int>(seen.size()), r.hi - r.lo + 1) << r.a << ".." << r.b;
    }
}

TEST(Random, RandOverTheWholeIntRangeDoesNotOverflow) {
    platform::seedRnd(7);
    for (int i = 0; i < 1000; ++i) {
        // This span covers 2^32 values, more than an int holds; the loop only has to run without
        // overflow, and its results are discarded.
        int v = platform::Rand(INT32_MIN, INT32_MAX);
        (void)v;
    }
    EXPECT_EQ(platform::Rand(INT32_MAX, INT32_MAX), INT32_MAX);
    EXPECT_EQ(platform::Rand(INT32_MIN, INT32_MIN), INT32_MIN);
}

TEST(Random, RndStaysInHalfOpenRange) {
    platform::seedRnd(1);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 100000; ++i) {
        float v = platform::Rnd(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LT(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // 100000 draws must come within 0.01 of each end of the range.
    EXPECT_LT(lo, -0.99f);
    EXPECT_GT(hi, 0.99f);
    // A tiny range right below a float's next value still stays below its upper end.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(platform::Rnd(1.0f, 1.0000001f), 1.0000001f);
    EXPECT_EQ(platform::Rnd(3.0f, 3.0f), 3.0f);
}

// Every call takes one number, an empty range too: a draw of the same bounds leaves the sequence
// where any other draw would.
TEST(Random, EveryCallTakesOneNumberAnEmptyRangeToo) {
    platform::seedRnd(9);
    platform::randomBits();
    const uint32_t second = platform::randomBits();
    // The unary plus turns each captureless lambda into a function pointer, so the braced list has
    // one element type. Each draw follows a fresh seedRnd(9). If the draw used exactly one number,
    // the next randomBits matches the second value of the plain sequence.
    for (const auto& draw : {+[] { platform::Rnd(3.0f, 3.0f); }, +[] { platform::Rnd(0.0f, 1.0f); },
                             +[] { platform::Rand(5, 5); }, +[] { platform::Rand(-3, 9); }}) {
        platform::seedRnd(9);
        draw();
        EXPECT_EQ(platform::randomBits(), second);
    }
}

TEST(Random, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<int> out;
        for (int i = 0; i < 50; ++i) out.push_back(platform::Rand(0, 1000));
        return out;
    };
    platform::seedRnd(123);
    auto first = draw();
    platform::seedRnd(123);
    EXPECT_EQ(draw(), first);
    platform::seedRnd(124);
    // A different seed must give a different sequence of 50 draws.
    EXPECT_NE(draw(), first);
}

}  // namespace
