#include "platform/parallel.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t i; (i = next++) < count;) work(i);
    };
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    const std::size_t threads = std::min<std::size_t>(std::min(cores, kMaxLoadThreads), count);
    std::vector<std::thread> helpers;
    // SDL keeps a thread's error text (set, say, by a refused WAV file) in thread-local storage
    // that it frees by itself only for threads it started: free it before a helper ends.
    for (std::size_t k = 1; k < threads; ++k) helpers.emplace_back([&run] {
        run();
        SDL_TLSCleanup();
    });
    run();
    for (std::thread& t : helpers) t.join();
}

BackgroundWork::BackgroundWork(std::function<void()> work) { start(std::move(work)); }

void BackgroundWork::start(std::function<void()> work) {
    wait();
    // As for parallelFor's helpers: SDL's error text of this thread is freed before it ends.
    thread_ = std::thread([work = std::move(work)] {
        work();
        SDL_TLSCleanup();
    });
}

void BackgroundWork::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace platform
