// The tick of stage 4c under its heaviest loads, logic plus the draw on the null backends, in
// the program a headless run starts (the generated models of the build folder). One iteration
// is one tick; the counters give the median and worst tick in milliseconds and the mean
// population a tick starts with (live enemy objects, and of them sparks and electrodes).
//  - ChallengeStorm (first, see below) and Electrodes: the 47 electrodes of wave ticks 1200 to 2400 all alive at once, at the ends of
//    the tunnel where the script places them (held still there so the ship in the middle
//    lives), each spraying its sparks; the other spawns are dropped. Outside the measured time
//    the electrodes are topped up to 47 (none dies: nothing shoots).
//  - ChallengeStorm: the challenge replayed from its kept recording through its storm, wave
//    ticks 1301 to 2300: sparks out of the centre every tick, the crosses of four bullets every
//    fourth tick, the orbiter groups and their sparks, and the ship dodging and firing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "enemies/electrode.h"
#include "enemies/enemybase.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "headless_run.h"
#include "tick_timing.h"

namespace {

using benchtick::Run;

constexpr int kElectrodes = 47;
constexpr int kWarmUpTicks = 120;

struct Population {
    double enemies = 0, sparks = 0, electrodes = 0;
};
Population countEnemies(newgame& g) {
    Population p;
    for (const std::shared_ptr<enemybase>& e : g.enemylist) {
        p.enemies += 1;
        const std::string name = e->className();
        if (name == "enemybullet2") p.sparks += 1;
        if (name == "electrode") p.electrodes += 1;
    }
    return p;
}

// Times single ticks of the run; prepare() runs before each, outside the measured time.
template <typename Prepare>
void measure(benchmark::State& state, Run& run, Prepare prepare) {
    benchtick::timeTicks(
        state,
        [&](benchtick::Load& load) {
            prepare();
            const Population now = countEnemies(run.game());
            load.add("enemies", now.enemies);
            load.add("sparks", now.sparks);
            load.add("electrodes", now.electrodes);
        },
        [&run] { return run.step(); });
    state.counters["lives_lost"] = run.game().totalliveslost + run.game().liveslost;
    state.counters["last_wave_tick"] = run.game().gametimer;
}

// First: it replays a recording, which must start as a new process does (achievements and
// other program-wide state an earlier run leaves would change its course).
constexpr int kStormFrom = 1301;
constexpr int kStormTicks = 1000;

void BM_Stage4cTick_ChallengeStorm(benchmark::State& state) {
    driver::Options options;
    options.replayPath = BLORPTIDE_SOURCE_DIR
        "/tests/fixtures/replays/4c-challenge-dodging-the-spark-storm-clears-the-orbiters-judged-failed-then-finish.replay";
    Run run(options);
    newgame& g = run.game();
    for (int t = 0; t < 20000 && g.gametimer < kStormFrom; ++t)
        if (!run.step()) break;
    if (g.gametimer != kStormFrom) {
        state.SkipWithError("the replay did not reach the storm");
        return;
    }
    measure(state, run, [] {});
}
BENCHMARK(BM_Stage4cTick_ChallengeStorm)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kStormTicks);

// The storm as the script pours it, none of it shot: the ship waits outside the arena, 1400
// below its centre, beyond the reach of every spark and orbiter (put there again before each
// tick, its collision reset), so no death clears the field.
void BM_Stage4cTick_ChallengeStormUnshot(benchmark::State& state) {
    driver::Options options;
    options.stage = {4, 2};
    options.challenge = true;
    options.seed = 9;
    Run run(options);
    newgame& g = run.game();
    const auto parkShip = [&g] {
        PositionEntity(g.p1->entity, 800, -2000, 0);
        ResetEntity(g.p1->entity);
    };
    for (int t = 0; t < 20000 && g.gametimer < kStormFrom; ++t) {
        if (g.gametimer > 0) parkShip();
        if (!run.step()) break;
    }
    if (g.gametimer != kStormFrom) {
        state.SkipWithError("the script did not reach the storm");
        return;
    }
    measure(state, run, parkShip);
}
BENCHMARK(BM_Stage4cTick_ChallengeStormUnshot)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kStormTicks);

// Tops the electrodes up to 47 at the ends in turn (x 270 or 1310, y 600 - 80 .. 600 + 80),
// drops every waiting marker and keeps the lives.
void holdElectrodes(newgame& g, std::mt19937& rng, int& side) {
    for (auto& marker : g.spawnpointlist) {
        marker->Free();
        g.spawnpointlist.remove(marker);
    }
    g.lives = 3;
    for (int n = static_cast<int>(countEnemies(g).electrodes); n < kElectrodes; ++n) {
        const float x = side == 0 ? 270.0f : 1310.0f;
        side = 1 - side;
        const float y = 600 + static_cast<float>(std::uniform_int_distribution<int>(-80, 80)(rng));
        g.enemylist.addLast(electrode::Create(x, y, "", 0, 0, 0));
    }
}

void BM_Stage4cTick_Electrodes(benchmark::State& state) {
    driver::Options options;
    options.stage = {4, 2};
    options.seed = 9;
    Run run(options);
    newgame& g = run.game();
    benchtick::stepUntilWaveStarts(run, 2000);
    std::mt19937 rng(1234);
    int side = 0;
    for (int t = 0; t < kWarmUpTicks; ++t) {
        holdElectrodes(g, rng, side);
        run.step();
    }
    measure(state, run, [&] { holdElectrodes(g, rng, side); });
}
BENCHMARK(BM_Stage4cTick_Electrodes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
