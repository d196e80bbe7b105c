// The tick of the 13b challenge under the black heart's first pattern (runs of ring bursts),
// logic plus the draw on the null backends, in the program a headless run starts (the generated
// models of the build folder). One iteration is one tick; the counters give the median and
// worst tick in milliseconds and the mean population a tick starts with (live enemy objects,
// and of them enemy bullets).
//  - PatternOne: the challenge runs until the heart has come out of its marker and ended its
//    quiet ticks; then 280 ticks of its first pattern are measured (it lasts 400 ticks from the
//    heart's first update, the first 40 of them quiet). The ship waits outside the arena (put
//    there again before each tick, its collision reset), so no death clears the field and the
//    heart is never hit.
#include <benchmark/benchmark.h>

#include <memory>

#include "enemies/superbigheart.h"
#include "headless_run.h"
#include "session/newgame.h"
#include "stages/level13b.h"
#include "tick_timing.h"

namespace {

constexpr int kMeasuredTicks = 280;
constexpr int kQuietUntil = 100;  // the heart's time at its first attacking update

void BM_Stage13bTick_BlackHeartPatternOne(benchmark::State& state) {
    driver::Options options;
    options.stage = {13, 1};
    options.challenge = true;
    options.seed = 3;
    benchtick::Run run(options);
    newgame& g = run.game();
    if (dynamic_cast<level13b*>(g.currentStage()) == nullptr) {
        state.SkipWithError("cell 13b holds no level13b");
        return;
    }
    const auto heart =
        benchtick::stepUntilBossReady<superbigheart>(run, [](const superbigheart& h) { return h.time > kQuietUntil; });
    if (heart == nullptr || heart->attackpattern != 1) {
        state.SkipWithError("the black heart did not start its first pattern");
        return;
    }
    benchtick::timeTicks(
        state,
        [&](benchtick::Load& load) {
            benchtick::parkShip(g);
            benchtick::addEnemyAndBulletLoad(g, load);
        },
        [&run] { return run.step(); });
    state.counters["lives_lost"] = g.totalliveslost + g.liveslost;
    state.counters["pattern_at_end"] = heart->attackpattern;
}
BENCHMARK(BM_Stage13bTick_BlackHeartPatternOne)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kMeasuredTicks);

}  // namespace
