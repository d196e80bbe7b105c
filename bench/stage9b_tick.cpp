// The tick of stage 9b's challenge in its generator window (wave ticks 6151 to 6949), logic
// plus the draw on the null backends, in the program a headless run starts (the generated
// models of the build folder). One iteration is one tick; the counters give the median and
// worst tick in milliseconds and the mean population a tick starts with (live enemy objects,
// and of them the generators and the grunts they release), and the mean tick in three bands of
// the live enemy count.
//  - Generators: the wave clock is moved to 6150 on the first wave tick, so the window's rule
//    runs from its start: an uncapped generator every 50 ticks releasing a grunt every 12th
//    tick of its own, none of them capped by the count check. The ship waits outside the arena,
//    2000 below its centre (put there again before each tick, its collision reset), so nothing
//    is shot and no death clears the field.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "session/newgame.h"
#include "headless_run.h"
#include "tick_timing.h"

namespace {

constexpr int kWindowStart = 6150;
constexpr int kWindowTicks = 6949 - kWindowStart;

void BM_Stage9bTick_Generators(benchmark::State& state) {
    driver::Options options;
    options.stage = {9, 1};
    options.challenge = true;
    options.seed = 9;
    benchtick::Run run(options);
    newgame& g = run.game();
    if (!benchtick::stepUntilWaveStarts(run)) {
        state.SkipWithError("the wave did not start");
        return;
    }
    g.gametimer = kWindowStart;
    // The tick's milliseconds by the live enemy count it started with: below 500, 500 to 999,
    // 1000 and above.
    std::array<double, 3> bandMs{}, bandTicks{};
    std::size_t band = 0;
    benchtick::timeTicks(
        state,
        [&](benchtick::Load& load) {
            benchtick::parkShip(g);
            const auto now = benchtick::countEnemies<2>(g, {"newGenerator", "grunt"});
            load.add("enemies", now[0]);
            load.add("generators", now[1]);
            load.add("grunts", now[2]);
            band = now[0] < 500 ? 0 : now[0] < 1000 ? 1 : 2;
        },
        [&] {
            const auto start = std::chrono::steady_clock::now();
            const bool running = run.step();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            bandMs[band] += took.count() * 1000;
            bandTicks[band] += 1;
            return running;
        });
    const char* names[] = {"ms_below_500", "ms_500_to_999", "ms_from_1000"};
    for (std::size_t b = 0; b < 3; ++b) state.counters[names[b]] = bandTicks[b] > 0 ? bandMs[b] / bandTicks[b] : 0;
    state.counters["end_enemies"] = static_cast<double>(g.enemylist.count());
    state.counters["lives_lost"] = g.totalliveslost + g.liveslost;
}
BENCHMARK(BM_Stage9bTick_Generators)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kWindowTicks);

}  // namespace
