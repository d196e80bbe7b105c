// The tick of stage 5c's boss phase, logic plus the draw on the null backends, in the program a
// headless run starts (the generated models of the build folder). One iteration is one tick;
// the counters give the median and worst tick in milliseconds and the mean population a tick
// starts with (live enemy objects, and of them bouncing lasers and corner rockets).
//  - BossPhase: the normal wave from the boss's first tick (3220) until it leaves by itself:
//    a bouncing laser with its two trails every 40 ticks, a cannon beam every 150, and two
//    homing rockets from the corner cannons every 25. The ship waits outside the arena, 1400
//    below its centre (put there again before each tick, its collision reset), so nothing is
//    shot and no death clears the field; the rockets that leave the corridor after it are
//    taken off outside the measured time, and the markers of the earlier wave are dropped.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "enemies/enemybase.h"
#include "engine3d/commands.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/newgame.h"
#include "session/player.h"
#include "headless_run.h"
#include "tick_timing.h"

namespace {

constexpr int kBossFirstTick = 3220;
constexpr int kBossTicks = 700;
constexpr float kRocketsGoBelow = 1000;  // arena y

void BM_Stage5cTick_BossPhase(benchmark::State& state) {
    driver::Options options;
    options.stage = {5, 2};
    options.seed = 9;
    benchtick::Run run(options);
    newgame& g = run.game();
    const auto parkShip = [&g] {
        benchtick::parkShip(g);
        // The rockets home on the parked ship: those that have left the corridor after it go.
        for (auto& e : g.enemylist) {
            if (e->y < kRocketsGoBelow || std::string(e->className()) != "spinner2") continue;
            e->Free();
            g.enemylist.remove(e);
        }
    };
    for (int t = 0; t < 20000 && g.gametimer < kBossFirstTick; ++t) {
        if (g.gametimer > 0) parkShip();
        // The wave before the boss is dropped as it comes, so the measured field is the boss's.
        if (g.gametimer > 0 && g.gametimer < 3100) {
            for (auto& marker : g.spawnpointlist) {
                marker->Free();
                g.spawnpointlist.remove(marker);
            }
        }
        if (!run.step()) break;
    }
    if (g.gametimer != kBossFirstTick) {
        state.SkipWithError("the script did not reach the boss");
        return;
    }
    benchtick::timeTicks(
        state,
        [&](benchtick::Load& load) {
            parkShip();
            const auto now = benchtick::countEnemies<2>(g, {"bouncelaser", "spinner2"});
            load.add("enemies", now[0]);
            load.add("lasers", now[1]);
            load.add("rockets", now[2]);
        },
        [&run] { return run.step(); });
    state.counters["lives_lost"] = g.totalliveslost + g.liveslost;
    state.counters["last_wave_tick"] = g.gametimer;
}
BENCHMARK(BM_Stage5cTick_BossPhase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kBossTicks);

}  // namespace
