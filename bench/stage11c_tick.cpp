// The tick of stage 11c's challenge at its fullest, logic plus the draw on the null backends, in
// the program a headless run starts (the generated models of the build folder). One iteration is
// one tick; the counters give the median and worst tick in milliseconds and the mean number of
// enemy bullets a tick starts with.
//  - Bullet time: the run is played to wave tick 3200 with the ship parked beyond the bullets'
//    border (12000 below the centre, put there again before each tick), then ticks 3200 to 3400 are
//    timed: the column of 31 bullets every 15 ticks, each bullet living 4050 ticks, all of them
//    swung and curled every tick.
#include <benchmark/benchmark.h>

#include "engine3d/commands.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/level11c.h"
#include "headless_run.h"
#include "tick_timing.h"

namespace {

constexpr int kFrom = 3200, kTimedTicks = 200;

// The bullets live up to 8030 from the centre, so the ship waits further out than usual.
void parkBeyondTheBullets(newgame& g) {
    PositionEntity(g.p1->entity, 800, -12000, 0);
    ResetEntity(g.p1->entity);
}

void BM_Stage11cTick_BulletTime(benchmark::State& state) {
    driver::Options options;
    options.stage = {11, 2};
    options.challenge = true;
    options.seed = 9;
    benchtick::Run run(options);
    newgame& g = run.game();
    if (dynamic_cast<level11c*>(g.currentStage()) == nullptr) {
        state.SkipWithError("cell 11c holds no level11c");
        return;
    }
    for (int t = 0; t < 40000 && g.gametimer < kFrom; ++t) {
        parkBeyondTheBullets(g);
        if (!run.step()) break;
    }
    if (g.gametimer < kFrom) {
        state.SkipWithError("the wave did not reach tick 3200");
        return;
    }
    benchtick::timeTicks(
        state,
        [&](benchtick::Load& load) {
            parkBeyondTheBullets(g);
            benchtick::addEnemyAndBulletLoad(g, load);
        },
        [&run] { return run.step(); });
    state.counters["lives_lost"] = g.totalliveslost + g.liveslost;
    state.counters["wave_tick"] = g.gametimer;
}
BENCHMARK(BM_Stage11cTick_BulletTime)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kTimedTicks);

}  // namespace
