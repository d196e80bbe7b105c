// The tick of stage 14b's second phase, logic plus the draw on the null backends, in the program
// a headless run starts (the generated models of the build folder). One iteration is one tick;
// the counters give the median and worst tick in milliseconds and the mean population a tick
// starts with (live enemy objects, enemy bullets, homing ships).
//  - PhaseTwo: the core is worn out on wave tick 100, so from then on the arms fade, eight
//    bullets leave the centre every 4 ticks after the first 120 phase ticks and a homing ship
//    comes from the rim every 5. Nothing shoots: the ship waits outside the arena, switching
//    every 150 ticks between two points 1800 apart (put there again before each tick, its
//    collision reset), so no death clears the field.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "enemies/enemybase.h"
#include "engine3d/commands.h"
#include "headless_run.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/level14b.h"
#include "tick_timing.h"

namespace {

using benchtick::Run;

constexpr int kCoreOut = 100;
constexpr int kWarmUp = 400;  // wave ticks before timing: the rings and ships are running
constexpr int kPhaseTicks = 1000;
constexpr int kSwitchEvery = 150;

void BM_Stage14bTick_PhaseTwo(benchmark::State& state) {
    driver::Options options;
    options.stage = {14, 1};
    options.seed = 9;
    Run run(options);
    newgame& g = run.game();
    for (int t = 0; t < 20000 && g.gametimer < kWarmUp; ++t) {
        if (g.gametimer > 0) benchtick::parkShipByTurns(g, kSwitchEvery);
        if (g.gametimer == kCoreOut) static_cast<level14b&>(*g.currentStage()).coreenergy = -1;
        if (!run.step()) break;
    }
    if (g.gametimer != kWarmUp || static_cast<level14b&>(*g.currentStage()).phase1 != 0) {
        state.SkipWithError("the wave did not reach its second phase");
        return;
    }
    benchtick::timeTicks(
        state,
        [&](benchtick::Load& load) {
            benchtick::parkShipByTurns(g, kSwitchEvery);
            double enemies = 0, bullets = 0, ships = 0;
            for (const std::shared_ptr<enemybase>& e : g.enemylist) {
                enemies += 1;
                const std::string name = e->className();
                if (name == "enemybullet") bullets += 1;
                if (name == "ship14b") ships += 1;
            }
            load.add("enemies", enemies);
            load.add("bullets", bullets);
            load.add("ships", ships);
        },
        [&run] { return run.step(); });
    state.counters["last_wave_tick"] = g.gametimer;
}
BENCHMARK(BM_Stage14bTick_PhaseTwo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kPhaseTicks);

}  // namespace
