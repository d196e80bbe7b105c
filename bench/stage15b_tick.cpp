// The tick of stage 15b's boss fight in its second pattern (electric shots, grunt rings, ball
// fans), logic plus the draw on the null backends, in the program a headless run starts. One
// iteration is one tick; the counters give the median and worst tick in milliseconds and the
// mean number of enemies and enemy bullets a tick starts with.
//  - Pattern 2: once the wave runs the stage is put straight into phase 2 (boss turned over,
//    vortex gone) and held in pattern 2; the ship waits outside the arena (put there again
//    before each tick). 300 ticks warm the fight up, then 200 are timed.
#include <benchmark/benchmark.h>

#include "engine3d/commands.h"
#include "headless_run.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/level15b.h"
#include "tick_timing.h"

namespace {

constexpr int kWarmTicks = 300, kTimedTicks = 200;

void holdPatternTwo(newgame& g, level15b& stage) {
    PositionEntity(g.p1->entity, 800, -3000, 0);
    ResetEntity(g.p1->entity);
    stage.attackphase = 2;
    if (stage.attackphasetimer >= 480) stage.attackphasetimer = 1;
    stage.timeout = 0;
}

void BM_Stage15bTick_PatternTwo(benchmark::State& state) {
    driver::Options options;
    options.stage = {15, 1};
    options.seed = 3;
    benchtick::Run run(options);
    newgame& g = run.game();
    auto* stage = dynamic_cast<level15b*>(g.currentStage());
    if (stage == nullptr) {
        state.SkipWithError("cell 15b holds no level15b");
        return;
    }
    benchtick::stepUntilWaveStarts(run, 5000);
    stage->phase = 2;
    stage->bossrot = 180;
    stage->attackphasetimer = 1;
    if (stage->vort != nullptr) HideEntity(stage->vort);
    if (stage->shinevort != nullptr) HideEntity(stage->shinevort);
    for (TMesh* orb : {stage->orb, stage->orb2})
        if (orb != nullptr) ShowEntity(orb);
    for (const auto& enemy : g.enemylist) {
        enemy->Free();
        g.enemylist.remove(enemy);
    }
    for (int t = 0; t < kWarmTicks; ++t) {
        holdPatternTwo(g, *stage);
        if (!run.step()) break;
    }
    benchtick::timeTicks(
        state,
        [&](benchtick::Load& load) {
            holdPatternTwo(g, *stage);
            benchtick::addEnemyAndBulletLoad(g, load);
        },
        [&run] { return run.step(); });
    state.counters["wave_tick"] = g.gametimer;
    state.counters["phase"] = stage->phase;
}
BENCHMARK(BM_Stage15bTick_PatternTwo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kTimedTicks);

}  // namespace
