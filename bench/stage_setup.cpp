// Every stage's set-up and release, the way a visit from the map makes them: the session built
// (newgame::Create and createent through SessionRunner, with the stage's scene of template
// copies), one tick and its frame, then freeall. On the null backend this is the game's and the
// scene engine's own work; in a window on the GL driver (Mesa's software GL under Xvfb) the
// frame also uploads the scene's surfaces that draw from buffer objects. One table row per
// stage: the median milliseconds of a visit, normal and challenge, over the visits after the
// first (a process visits a stage again after a retry or a new run) and the fastest of them (on a
// busy machine the nearest to the work itself), and the first visit alone.
// BLORPTIDE_BENCH_STAGES="2b 4b" runs only those stages, BLORPTIDE_BENCH_VISITS=N makes N visits
// of each (default 8). Both load the game's resources from the build folder.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/resource_loading.h"
#include "app/startup_state.h"
#include "bench_window.h"
#include "stage_names.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/driver_options.h"
#include "session/session_globals.h"
#include "session/session_runner.h"
#include "stages/stage_params.h"

namespace {

int visits() {
    const char* n = std::getenv("BLORPTIDE_BENCH_VISITS");
    return n != nullptr ? std::max(2, std::atoi(n)) : 8;
}

// Milliseconds of one visit: set-up, one tick and its frame, release.
double visit(driver::StageId stage, int practicemode, bool gl) {
    resetSessionGlobals();
    resetStageParams();
    platform::seedRnd(7);
    const auto start = std::chrono::steady_clock::now();
    {
        SessionRunner runner(stage.level, stage.sublevel, practicemode, 0);
        runner.step();
        if (gl) glFinish();
        runner.finish();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Visits {
    double first = 0, later = 0, best = 0;  // the later ones' median and fastest
};

Visits measure(driver::StageId stage, int practicemode, bool gl) {
    Visits v;
    v.first = visit(stage, practicemode, gl);
    std::vector<double> later;
    for (int k = 1; k < visits(); ++k) later.push_back(visit(stage, practicemode, gl));
    std::sort(later.begin(), later.end());
    v.later = later[later.size() / 2];
    v.best = later.front();
    return v;
}

struct Row {
    std::string stage;
    Visits normal;
    std::optional<Visits> challenge;
};

void setUpEveryStage(benchmark::State& state, bool gl) {
    resFolder = BLORPTIDE_BUILD_DIR "/res";
    loadResources(false);
    platform::useManualClock();
    std::vector<Row> rows;
    for (auto _ : state) {
        for (const std::string& name : benchStageNames()) {
            const std::optional<driver::StageId> stage = driver::stageFromName(name);
            if (!stage) continue;
            Row row{name, measure(*stage, 0, gl), std::nullopt};
            if (*stage != driver::kTutorialStage) row.challenge = measure(*stage, 1, gl);
            rows.push_back(row);
        }
    }
    // The game prints its own lines while it runs: the table comes after them.
    double total = 0, best = 0;
    std::printf("\n%-8s %9s %9s %9s | %9s %9s %9s  (challenge)\n", "stage", "later_ms", "best_ms", "first_ms",
                "later_ms", "best_ms", "first_ms");
    for (const Row& r : rows) {
        std::printf("%-8s %9.2f %9.2f %9.2f", r.stage.c_str(), r.normal.later, r.normal.best, r.normal.first);
        total += r.normal.later;
        best += r.normal.best;
        if (r.challenge) {
            std::printf(" | %9.2f %9.2f %9.2f", r.challenge->later, r.challenge->best, r.challenge->first);
            total += r.challenge->later;
            best += r.challenge->best;
        }
        std::printf("\n");
    }
    state.counters["later_ms_sum"] = total;
    state.counters["best_ms_sum"] = best;
    platform::useRealClock();
    platform::closeGraphics();
}

void BM_StageSetUpGl(benchmark::State& state) {
    if (!openBenchWindow(state, platform::Backend::Sdl)) return;
    setUpEveryStage(state, true);
}
BENCHMARK(BM_StageSetUpGl)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StageSetUpNull(benchmark::State& state) {
    if (!openBenchWindow(state, platform::Backend::Null)) return;
    setUpEveryStage(state, false);
}
BENCHMARK(BM_StageSetUpNull)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
