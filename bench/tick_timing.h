#pragma once
// Timing single game ticks for the tick benchmarks: one benchmark iteration is one tick. What
// a tick starts with is set up outside the measured time; the counters give the median and
// the worst tick in milliseconds and the mean of each load figure over the measured ticks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace benchtick {

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t mid = v.size() / 2;
    return v.size() % 2 == 1 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

// Means over the measured ticks of what each tick started with.
class Load {
public:
    void add(const char* name, double value) { sums_[name] += value; }
    void report(benchmark::State& state, std::size_t ticks) const {
        const auto n = static_cast<double>(std::max<std::size_t>(ticks, 1));
        for (const auto& [name, sum] : sums_) state.counters[name] = sum / n;
    }

private:
    std::map<std::string, double> sums_;
};

// Per iteration: prepare(load) outside the measured time, then one measured step(), which
// returns false once the session has ended (the benchmark then stops with an error). Sets
// median_ms, worst_ms and the load means.
template <typename Prepare, typename Step>
void timeTicks(benchmark::State& state, Prepare prepare, Step step) {
    std::vector<double> ms;
    Load load;
    for (auto _ : state) {
        prepare(load);
        const auto start = std::chrono::steady_clock::now();
        const bool running = step();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000);
        if (!running) {
            state.SkipWithError("the session ended");
            break;
        }
    }
    state.counters["median_ms"] = median(ms);
    state.counters["worst_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    load.report(state, ms.size());
}

}  // namespace benchtick
