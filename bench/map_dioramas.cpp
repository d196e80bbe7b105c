// One drawn frame of the level-select map with all 43 stages visited, so every diorama is
// built, animated and its line art drawn: on the GL driver at 800 × 600 (Mesa's software GL
// under Xvfb) and on the null backend (the scene engine's and the menu's own work, nothing
// rasterised). The camera stands over level 8, where the most dioramas are near. Both load the
// game's resources from the build folder. Reported: milliseconds per frame.
// Run the GL case under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1; without a display it is skipped.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/graphics_open.h"
#include "bench_window.h"
#include "app/level_profiles.h"
#include "app/resource_loading.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "menu/newmenu.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/window.h"

namespace {

void visitEveryStage() {
    for (auto& level : levelProfiles)
        for (auto& stage : level) stage.visited = 1;
}

void drawFrames(benchmark::State& state, bool gl) {
    resFolder = BLORPTIDE_BUILD_DIR "/res";
    loadResources(false);
    visitEveryStage();
    platform::useManualClock();
    platform::seedRnd(3);
    auto menu = newmenu::Create();
    menu->createent();
    const auto& p = menu->points[7][1];
    menu->cursorx = menu->targetx = menu->playerx = p->x;
    menu->cursory = menu->targety = menu->playery = p->y;
    PositionEntity(menu->cam, p->x, p->y, -300);
    menu->fadealpha = 0;
    for (auto _ : state) {
        menu->bgtimer += 1;
        menu->drawFrame();
        if (gl) glFinish();
        platform::flip();
    }
    state.counters["particles"] = static_cast<double>(menu->particleList.count());
    menu->freeall();
    menu.reset();
    platform::useRealClock();
    platform::closeGraphics();
}

void BM_MapAllVisitedFrameGl(benchmark::State& state) {
    if (!openBenchWindow(state, platform::Backend::Sdl)) return;
    drawFrames(state, true);
}
BENCHMARK(BM_MapAllVisitedFrameGl)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_MapAllVisitedFrameNull(benchmark::State& state) {
    if (!openBenchWindow(state, platform::Backend::Null)) return;
    drawFrames(state, false);
}
BENCHMARK(BM_MapAllVisitedFrameNull)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
