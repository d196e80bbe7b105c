// The tick of stage 6b's challenge, logic plus the draw on the null backends, in the program a
// headless run starts (the generated models of the build folder). One iteration is one tick;
// the counters give the median and worst tick in milliseconds and the mean of what a tick
// starts with (hairs, fruit tokens falling).
//  - FullBeard: the opening of the wave with all 615 hairs drawn, the chasing puck steering
//    after the ship and the fruit of the first rows, wave ticks 1 to 600. The ship waits below
//    the beard (its collision reset before each tick) and the puck is put back on the bare
//    forehead before each tick, so it cuts no hair and no death resets the wave.
#include <benchmark/benchmark.h>

#include "engine3d/commands.h"
#include "headless_run.h"
#include "session/player.h"
#include "session/props/puck.h"
#include "tick_timing.h"

namespace {

constexpr int kTicks = 600;

void BM_Stage6bTick_FullBeard(benchmark::State& state) {
    driver::Options options;
    options.stage = {6, 1};
    options.challenge = true;
    options.seed = 5;
    benchtick::Run run(options);
    newgame& g = run.game();
    benchtick::stepUntilWaveStarts(run, 2000);
    const auto hold = [&g] {
        PositionEntity(g.p1->entity, 800, -930, 0);
        ResetEntity(g.p1->entity);
        if (g.puck5b && g.puck5b->entity) {
            PositionEntity(g.puck5b->entity, 800, -520, -30);
            g.puck5b->x = 800;
            g.puck5b->y = 520;
        }
    };
    benchtick::timeTicks(
        state,
        [&](benchtick::Load& load) {
            hold();
            load.add("hairs", static_cast<double>(g.hairlist.count()));
            load.add("fruit", static_cast<double>(g.msdbonuslist.count()));
        },
        [&run] { return run.step(); });
    state.counters["lives_lost"] = g.totalliveslost + g.liveslost;
    state.counters["last_wave_tick"] = g.gametimer;
}
BENCHMARK(BM_Stage6bTick_FullBeard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kTicks);

}  // namespace
