#pragma once
// Running independent pieces of work on a few worker threads, for loading only: the call
// returns when every piece is done, and no thread outlives it.
#include <cstddef>
#include <functional>
#include <thread>

namespace platform {

// At most this many threads work at once (the caller's thread among them).
inline constexpr unsigned kMaxLoadThreads = 4;

// Calls work(i) for every i in 0 .. count - 1, each exactly once, spread over up to
// kMaxLoadThreads threads (fewer on smaller machines). work must not touch shared state
// unguarded; results belong in per-index slots.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

// Work run on a thread of its own while the thread that started it goes on, for preparing the
// next piece of loading while the current one is used: wait() returns once the work is done,
// and so does the destructor, so no thread outlives its handle. The work may itself call
// parallelFor; it must not touch what the starting thread uses meanwhile.
class BackgroundWork {
public:
    BackgroundWork() = default;
    explicit BackgroundWork(std::function<void()> work);
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork() { wait(); }

    // Waits for the work started last, then starts this one.
    void start(std::function<void()> work);
    void wait();

private:
    std::thread thread_;
};

}  // namespace platform
