// The tick of stage 10c's frenzy, logic plus the draw on the null backends, in the program a
// headless run starts (the generated models of the build folder). One iteration is one tick;
// the counters give the median and worst tick in milliseconds and the mean population a tick
// starts with (live enemy objects, and of them the swarm and the heart).
//  - Frenzy: the grid is taken as finished on the first wave tick (phase2 set, the frenzy clock
//    at 0), so the whole frenzy runs: a wotsit10c every 4 ticks, the heart at frenzy tick 1200
//    firing its volleys. The ship waits outside the arena, 2000 below its centre (put there again
//    before each tick, its collision reset), so nothing is shot and no death clears the field.
#include <benchmark/benchmark.h>

#include "session/newgame.h"
#include "stages/level10c.h"
#include "headless_run.h"
#include "tick_timing.h"

namespace {

constexpr int kFrenzyTicks = 1700;  // the heart arrives about 1440 ticks in

void BM_Stage10cTick_Frenzy(benchmark::State& state) {
    driver::Options options;
    options.stage = {10, 2};
    options.seed = 9;
    benchtick::Run run(options);
    newgame& g = run.game();
    auto* stage = dynamic_cast<level10c*>(g.currentStage());
    if (stage == nullptr) {
        state.SkipWithError("cell 10c holds no level10c");
        return;
    }
    if (!benchtick::stepUntilWaveStarts(run)) {
        state.SkipWithError("the wave did not start");
        return;
    }
    stage->gridindex = level10c::kTiles;
    stage->phase2 = 1;
    stage->hearttimer = 0;
    benchtick::timeTicks(
        state,
        [&](benchtick::Load& load) {
            benchtick::parkShip(g);
            const auto now = benchtick::countEnemies<2>(g, {"wotsit10c", "bigheart"});
            load.add("enemies", now[0]);
            load.add("swarm", now[1]);
            load.add("hearts", now[2]);
        },
        [&run] { return run.step(); });
    state.counters["lives_lost"] = g.totalliveslost + g.liveslost;
    state.counters["frenzy_ticks"] = stage->hearttimer;
}
BENCHMARK(BM_Stage10cTick_Frenzy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kFrenzyTicks);

}  // namespace
