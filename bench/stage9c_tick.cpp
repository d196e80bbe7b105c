// The tick of stage 9c's whole wave, logic plus the draw on the null backends, in the program a
// headless run starts (the generated models of the build folder). One iteration is one tick,
// from wave tick 1 to 3000; the counters give the median and worst tick in milliseconds and the
// mean population a tick starts with (live enemy objects, and of them the spinners).
//  - The ship waits outside the arena, 2000 below its centre (put there again before each tick,
//    its collision reset), so no spinner is shot (none bursts) and no death clears the field;
//    the combo is set to 700 just before the judgement, so the bonus rings run on to 3000 and
//    the spinners pile up on their outer orbit (about 860 at the end).
#include <benchmark/benchmark.h>

#include "session/newgame.h"
#include "stages/level9c.h"
#include "headless_run.h"
#include "tick_timing.h"

namespace {

constexpr int kWaveTicks = 2999;  // wave ticks 1 .. 3000
constexpr int kJudgement = 2400;

void BM_Stage9cTick_WholeWave(benchmark::State& state) {
    driver::Options options;
    options.stage = {9, 2};
    options.seed = 9;
    benchtick::Run run(options);
    newgame& g = run.game();
    if (dynamic_cast<level9c*>(g.currentStage()) == nullptr) {
        state.SkipWithError("cell 9c holds no level9c");
        return;
    }
    if (!benchtick::stepUntilWaveStarts(run)) {
        state.SkipWithError("the wave did not start");
        return;
    }
    benchtick::timeTicks(
        state,
        [&](benchtick::Load& load) {
            benchtick::parkShip(g);
            if (g.gametimer == kJudgement - 1) g.combo = 700;
            const auto now = benchtick::countEnemies<1>(g, {"spinner12a"});
            load.add("enemies", now[0]);
            load.add("spinners", now[1]);
        },
        [&run] { return run.step(); });
    state.counters["lives_lost"] = g.totalliveslost + g.liveslost;
    state.counters["last_wave_tick"] = g.gametimer;
    state.counters["spinners_at_end"] = benchtick::countEnemies<1>(g, {"spinner12a"})[1];
}
BENCHMARK(BM_Stage9cTick_WholeWave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kWaveTicks);

}  // namespace
