// Loading work spread over threads: every piece run once, and background work joined.
#include "platform/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

TEST(Parallel, EveryPieceRunsOnceAndTheCallReturnsWhenAllAreDone) {
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{100}}) {
        std::vector<std::atomic<int>> runs(count);
        platform::parallelFor(count, [&](std::size_t i) { ++runs[i]; });
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << i << " of " << count;
    }
}

// Background work is done when wait() returns; starting again waits for the work before; the
// handle's end waits too; a handle that never started waits for nothing.
TEST(Parallel, BackgroundWorkIsJoinedBeforeItsResultsAreRead) {
    platform::BackgroundWork idle;
    idle.wait();

    std::vector<int> order;
    {
        platform::BackgroundWork work([&order] {
            std::vector<int> pieces(50, 0);
            platform::parallelFor(pieces.size(), [&](std::size_t i) { pieces[i] = 1; });
            order.push_back(static_cast<int>(pieces.size()));
        });
        work.start([&order] { order.push_back(2); });
        work.wait();
        EXPECT_EQ(order, (std::vector<int>{50, 2}));
        work.start([&order] { order.push_back(3); });
    }
    EXPECT_EQ(order, (std::vector<int>{50, 2, 3}));
}

}  // namespace
