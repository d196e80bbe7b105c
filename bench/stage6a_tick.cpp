// The tick of stage 6a's bonus run, logic plus the draw on the null backends, in the program a
// headless run starts (the generated models of the build folder). One iteration is one tick;
// the counters give the median and worst tick in milliseconds and the mean population a tick
// starts with (live enemy objects, the 10-segment snakes, the snake2s and their segments).
//  - BonusRun: the normal wave played to 2400 with the combo held at the upper target, so the
//    judgement unlocks both exits and the run from 2401 pours a snake2 out of the centre every
//    5 ticks among the 10-segment snakes of the second half, with a fast trailer every 200.
//    Nothing shoots: the ship waits outside the arena, switching every 150 ticks between two
//    points 1800 apart, beyond the reach of the chasers (put there again before each tick,
//    its collision reset), so no death clears the field.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "enemies/enemybase.h"
#include "enemies/snake.h"
#include "engine3d/commands.h"
#include "headless_run.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "tick_timing.h"

namespace {

using benchtick::Run;

constexpr int kJudgement = 2400;
constexpr int kHeldCombo = 300;
constexpr int kBonusTicks = 590;
constexpr int kSwitchEvery = 150;

void BM_Stage6aTick_BonusRun(benchmark::State& state) {
    driver::Options options;
    options.stage = {6, 0};
    options.seed = 9;
    Run run(options);
    newgame& g = run.game();
    for (int t = 0; t < 20000 && g.gametimer <= kJudgement; ++t) {
        if (g.gametimer > 0) benchtick::parkShipByTurns(g, kSwitchEvery);
        if (g.gametimer >= kJudgement - 10) g.combo = kHeldCombo;
        if (!run.step()) break;
    }
    if (g.gametimer != kJudgement + 1 || exitsunlocked != 2) {
        state.SkipWithError("the wave did not reach its bonus run");
        return;
    }
    benchtick::timeTicks(
        state,
        [&](benchtick::Load& load) {
            benchtick::parkShipByTurns(g, kSwitchEvery);
            double enemies = 0, snakes = 0, snake2s = 0, segments = 0;
            for (const std::shared_ptr<enemybase>& e : g.enemylist) {
                enemies += 1;
                const std::string name = e->className();
                if (name == "snake2") snake2s += 1;
                if (const auto* s = dynamic_cast<const snake*>(e.get())) {
                    snakes += 1;
                    segments += s->body.segs;
                }
            }
            load.add("enemies", enemies);
            load.add("snakes", snakes);
            load.add("snake2s", snake2s);
            load.add("segments", segments);
        },
        [&run] { return run.step(); });
    state.counters["lives_lost"] = g.totalliveslost + g.liveslost;
    state.counters["last_wave_tick"] = g.gametimer;
}
BENCHMARK(BM_Stage6aTick_BonusRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kBonusTicks);

}  // namespace
