// Frames of stage 1a at 800 × 600 on the GL driver (Mesa's software GL under Xvfb) through the
// busiest stretch of its wave, wave ticks 2160 to 2400: fourteen markers at a time along two
// edges, the corner jets shedding sixteen sparks a tick, the rock field and the tunnel behind
// the arena. The session runs to wave tick 2040 without drawing and draws 120 ticks unmeasured
// (pieces that advance only when drawn pile up in undrawn ticks and would make the first
// measured frames slow); then each frame is one tick (Update) and the whole frame (draw,
// glFinish). The manual clock is in force so the window's
// 60 Hz limiter paces nothing: the figures are what the machine can draw. Reported: frames per
// second, median and 5th percentile (the slow frames), over the 240 frames, and the number of
// glow pieces alive at the end.
// Run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1; without a display the benchmark is skipped.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "app/graphics_open.h"
#include "bench_window.h"
#include "app/resource_loading.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/newgame.h"
#include "session/session_globals.h"
#include "session/session_runner.h"
#include "stages/stage_params.h"

namespace {

constexpr int kFrom = 2160;
constexpr int kTo = 2400;
constexpr int kWarmUp = 120;  // ticks drawn, not measured, before kFrom

void BM_Stage1aBusiestStretch(benchmark::State& state) {
    if (!openBenchWindow(state, platform::Backend::Sdl)) return;
    resFolder = BLORPTIDE_BUILD_DIR "/res";
    loadResources(false);
    platform::useManualClock();
    std::vector<double> frameSeconds;
    double sparks = 0;
    for (auto _ : state) {
        resetSessionGlobals();
        resetStageParams();
        platform::seedRnd(7);
        SessionRunner runner(1, 0, 0, 0);
        newgame& g = runner.game();
        for (int t = 0; t < 5000 && g.gametimer < kFrom - kWarmUp; ++t) g.Update();
        // What piled up in the undrawn ticks (pieces that advance when drawn) drains here.
        while (g.gametimer < kFrom && g.Update() == 0) g.draw();
        frameSeconds.clear();
        const auto passStart = std::chrono::steady_clock::now();
        while (g.gametimer < kTo) {
            const auto start = std::chrono::steady_clock::now();
            if (g.Update() == 1) break;
            g.draw();
            glFinish();
            frameSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        sparks = static_cast<double>(g.glshriplist.count());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - passStart).count());
    }
    if (frameSeconds.empty()) {
        state.SkipWithError("the wave did not reach its busiest stretch");
        return;
    }
    std::vector<double> sorted = frameSeconds;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double slow = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];  // 95th percentile time
    state.counters["frames"] = static_cast<double>(sorted.size());
    state.counters["sparks_at_end"] = sparks;  // glow pieces alive on the last frame
    state.counters["fps_median"] = 1.0 / median;
    state.counters["fps_p5"] = 1.0 / slow;
    platform::useRealClock();
    platform::closeGraphics();
}
BENCHMARK(BM_Stage1aBusiestStretch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
