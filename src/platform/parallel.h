#pragma once
// Running independent pieces of work on a few worker threads, for loading only: the call
// returns when every piece is done, and no thread outlives it.
#include <cstddef>
#include <functional>

namespace platform {

// At most this many threads work at once (the caller's thread among them).
inline constexpr unsigned kMaxLoadThreads = 4;

// Calls work(i) for every i in 0 .. count - 1, each exactly once, spread over up to
// kMaxLoadThreads threads (fewer on smaller machines). work must not touch shared state
// unguarded; results belong in per-index slots.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace platform
