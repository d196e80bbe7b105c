// Frames of the final stage's challenge at 800 × 600 on the GL driver (Mesa's software GL under
// Xvfb) while the cave boss fires its last pattern (9: a ring of 36 every 4 ticks and two aimed
// rings from the orbs), the field at its fullest. The challenge runs undrawn until the boss
// attacks; then its pattern is set to 9, and 300 ticks are drawn unmeasured so that the bullets
// fill the arena and the pieces that advance only when drawn catch up; then each of 600 frames
// is one tick (Update) and the whole frame (draw, glFinish). The ship waits outside the arena
// (put there before each tick, its collision reset), so no death clears the field; the camera is
// held where it stood over the arena. The manual clock is in force so the window's 60 Hz
// limiter paces nothing. Reported: frames per second, median and 5th percentile (the slow
// frames), and the mean number of live enemy objects and of enemy bullets a frame starts with.
// Run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1; without a display the benchmark is skipped.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/resource_loading.h"
#include "app/startup_state.h"
#include "bench_window.h"
#include "enemies/caveboss.h"
#include "engine3d/commands.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/session_globals.h"
#include "session/session_runner.h"
#include "stages/level15c.h"
#include "stages/stage_params.h"

namespace {

constexpr int kWarmUp = 300;
constexpr int kFrames = 600;

std::shared_ptr<caveboss> findBoss(newgame& g) {
    for (const auto& e : g.enemylist)
        if (auto boss = std::dynamic_pointer_cast<caveboss>(e)) return boss;
    return nullptr;
}

// The ship 2000 below the arena with its collision reset, and the camera back where it stood.
void parkShipKeepCamera(newgame& g, float camx, float camy) {
    PositionEntity(g.p1->entity, 800, -2000, 0);
    ResetEntity(g.p1->entity);
    g.camx = camx;
    g.camy = camy;
}

void BM_Stage15cCaveBossPattern9Frames(benchmark::State& state) {
    if (!openBenchWindow(state, platform::Backend::Sdl)) return;
    resFolder = BLORPTIDE_BUILD_DIR "/res";
    loadResources(false);
    platform::useManualClock();
    std::vector<double> frameSeconds;
    double enemies = 0, bullets = 0;
    int livesLost = 0;
    std::string failure;
    for (auto _ : state) {
        resetSessionGlobals();
        resetStageParams();
        platform::seedRnd(5);
        SessionRunner runner(15, 2, 1, 0);
        newgame& g = runner.game();
        if (dynamic_cast<level15c*>(g.currentStage()) == nullptr) {
            failure = "cell 15c holds no level15c";
            break;
        }
        std::shared_ptr<caveboss> boss;
        for (int t = 0; t < 20000 && (boss == nullptr || boss->beginattack == 0); ++t) {
            if (g.Update() == 1) break;
            boss = findBoss(g);
        }
        if (boss == nullptr || boss->beginattack == 0) {
            failure = "the cave boss did not start its attack";
            break;
        }
        boss->attackpattern = 9;
        boss->attacktimer = 0;
        const float camx = g.camx, camy = g.camy;
        for (int t = 0; t < kWarmUp; ++t) {
            parkShipKeepCamera(g, camx, camy);
            g.Update();
            g.draw();
        }
        frameSeconds.clear();
        enemies = bullets = 0;
        const auto passStart = std::chrono::steady_clock::now();
        for (int t = 0; t < kFrames; ++t) {
            parkShipKeepCamera(g, camx, camy);
            for (const auto& e : g.enemylist) {
                enemies += 1;
                if (std::string(e->className()) == "enemybullet") bullets += 1;
            }
            const auto start = std::chrono::steady_clock::now();
            if (g.Update() == 1) break;
            g.draw();
            glFinish();
            frameSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        livesLost = g.totalliveslost + g.liveslost;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - passStart).count());
    }
    platform::useRealClock();
    platform::closeGraphics();
    if (!failure.empty() || frameSeconds.empty()) {
        state.SkipWithError(failure.empty() ? "no frame was drawn" : failure.c_str());
        return;
    }
    std::vector<double> sorted = frameSeconds;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double slow = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];  // 95th percentile time
    const auto frames = static_cast<double>(sorted.size());
    state.counters["frames"] = frames;
    state.counters["fps_median"] = 1.0 / median;
    state.counters["fps_p5"] = 1.0 / slow;
    state.counters["enemies"] = enemies / frames;
    state.counters["bullets"] = bullets / frames;
    state.counters["lives_lost"] = livesLost;
}
BENCHMARK(BM_Stage15cCaveBossPattern9Frames)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
