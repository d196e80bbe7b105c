// The tick of the final stage's challenge under the cave boss's two heaviest patterns, logic
// plus the draw on the null backends, in the program a headless run starts (the generated
// models of the build folder). One iteration is one tick; the counters give the median and
// worst tick in milliseconds and the mean population a tick starts with (live enemy objects,
// and of them enemy bullets).
//  - Pattern8 and Pattern9: the challenge is run until the cave boss has come down and
//    attacks; then its pattern is set to 8 (twin fountains, rings, aimed diamonds) or 9 (the
//    last stand) and 1100 ticks of it are measured. The ship waits outside the arena (put
//    there again before each tick, its collision reset), so no death clears the field and the
//    boss is never hit.
#include <benchmark/benchmark.h>

#include <memory>

#include "enemies/caveboss.h"
#include "session/newgame.h"
#include "stages/level15c.h"
#include "headless_run.h"
#include "tick_timing.h"

namespace {

constexpr int kMeasuredTicks = 1100;  // inside one 1200-tick period

void runPattern(benchmark::State& state, int pattern) {
    driver::Options options;
    options.stage = {15, 2};
    options.challenge = true;
    options.seed = 5;
    benchtick::Run run(options);
    newgame& g = run.game();
    if (dynamic_cast<level15c*>(g.currentStage()) == nullptr) {
        state.SkipWithError("cell 15c holds no level15c");
        return;
    }
    const auto boss =
        benchtick::stepUntilBossReady<caveboss>(run, [](const caveboss& b) { return b.beginattack != 0; });
    if (boss == nullptr) {
        state.SkipWithError("the cave boss did not start its attack");
        return;
    }
    boss->attackpattern = pattern;
    boss->attacktimer = 0;
    benchtick::timeTicks(
        state,
        [&](benchtick::Load& load) {
            benchtick::parkShip(g);
            benchtick::addEnemyAndBulletLoad(g, load);
        },
        [&run] { return run.step(); });
    state.counters["lives_lost"] = g.totalliveslost + g.liveslost;
    state.counters["pattern_at_end"] = boss->attackpattern;
}

void BM_Stage15cTick_CaveBossPattern8(benchmark::State& state) { runPattern(state, 8); }
void BM_Stage15cTick_CaveBossPattern9(benchmark::State& state) { runPattern(state, 9); }
BENCHMARK(BM_Stage15cTick_CaveBossPattern8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kMeasuredTicks);
BENCHMARK(BM_Stage15cTick_CaveBossPattern9)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kMeasuredTicks);

}  // namespace
