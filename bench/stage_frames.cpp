// Every stage's frame at 800 × 600 on the GL driver (Mesa's software GL under Xvfb), one table
// row per stage in one run. Each stage starts with seed 7 and runs undrawn to wave tick 1500
// (the ship stands where it starts and its lives are topped up between ticks, so the session
// goes on into the busy part of the wave whatever hits it), draws 120 ticks unmeasured (pieces
// that advance only when drawn catch up: the warp-in's black full-window fade counts drawn
// frames, stays opaque for 70 and is gone 40 later), then measures 180 frames of one tick each.
//
// Per stage: frames per second (median, and the 5th percentile: the slow frames), fragments
// shaded per frame (GL_ARB_pipeline_statistics_query; they do not change with the machine's
// load), overdraw (fragments / window pixels), the draw calls and the vertices submitted a
// frame (medians; the cost that grows with the number of things drawn rather than with their
// size), and the share of the frame spent in the
// simulation (Update), the 3D scene (RenderWorld), the glow, alpha and line passes, the 2D
// overlay and the flip. Each section ends with glFinish, so its time is its own.
//
// Run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1; pin it (taskset -c 0,1, LP_NUM_THREADS=2)
// to see a small machine. BLORPTIDE_BENCH_STAGES="1a 6c" runs only those stages;
// BLORPTIDE_BENCH_FRAMES=N measures N frames a stage instead of 180 (the fragments need few).
// BLORPTIDE_BENCH_SHOTS=DIR writes the back buffer of the first and the last measured frame of
// each stage as DIR/<stage>-<frame>.ppm (before the flip), so that two builds' pictures can be
// compared pixel by pixel: every stage draws the same ticks from the same seed.
// BLORPTIDE_BENCH_LAYERS=1 draws one more frame per stage after the measured ones with every
// draw call counted alone (layer_breakdown.h) and prints the ten layers that shade most, with
// their share of the frame's fragments and of its time. BLORPTIDE_BENCH_LAYERS=pixels also reads
// the back buffer before and after each draw and counts the pixels it changed (summed over the
// layer's draws): a layer that shades fragments but changes no pixel is not seen.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/resource_loading.h"
#include "app/startup_state.h"
#include "app/settings.h"
#include "bench_window.h"
#include "stage_names.h"
#include "fragment_counter.h"
#include "layer_breakdown.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/draw_sections.h"
#include "session/driver_options.h"
#include "session/newgame.h"
#include "session/session_globals.h"
#include "session/session_runner.h"
#include "stages/stage_params.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrom = 1500;
constexpr int kWarmUp = 120;
constexpr int kDefaultFrames = 180;

int measuredFrames() {
    const char* n = std::getenv("BLORPTIDE_BENCH_FRAMES");
    const int frames = n != nullptr ? std::atoi(n) : kDefaultFrames;
    return frames > 0 ? frames : kDefaultFrames;
}
constexpr double kWindowPixels = 800.0 * 600.0;

enum Part { Sim, Scene, Passes, Overlay, Flip, kParts };
constexpr std::array<const char*, kParts> kPartNames = {"sim", "3d", "passes", "2d", "flip"};

// The frame being measured: the time each section ended and the fragments it shaded.
struct FrameProbe {
    Clock::time_point mark;
    std::array<double, kParts> seconds{};
    std::array<std::uint64_t, kParts> fragments{};
    std::uint64_t vertices = 0;
    std::unique_ptr<testsupport::FragmentCounter> counter;
    std::unique_ptr<testsupport::FragmentCounter> vertexCounter;

    void start() {
        seconds = {};
        fragments = {};
        vertices = 0;
        mark = Clock::now();
    }
    // Ends a part: waits for GL, books the time and the fragments, starts counting the next.
    void end(Part part, bool countNext) {
        glFinish();
        const Clock::time_point now = Clock::now();
        seconds[part] = std::chrono::duration<double>(now - mark).count();
        if (counter) fragments[part] = counter->count();
        if (vertexCounter) vertices += vertexCounter->count();
        counter.reset();
        vertexCounter.reset();
        if (countNext) {
            counter = std::make_unique<testsupport::FragmentCounter>();
            vertexCounter = std::make_unique<testsupport::FragmentCounter>(GL_VERTICES_SUBMITTED_ARB);
        }
        mark = Clock::now();
    }
};

FrameProbe gProbe;

// Where the frame being drawn is written when it is finished, or empty.
std::string gShotPath;

// The back buffer as a binary PPM, top row first.
void writeBackBuffer(const std::string& path) {
    constexpr int kW = 800, kH = 600;
    std::vector<unsigned char> rgb(static_cast<std::size_t>(kW) * kH * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kW, kH, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << kW << ' ' << kH << "\n255\n";
    for (int y = kH - 1; y >= 0; --y)
        out.write(reinterpret_cast<const char*>(rgb.data()) + static_cast<std::ptrdiff_t>(y) * kW * 3, kW * 3);
}

void onSection(drawsections::Section section) {
    switch (section) {
    case drawsections::Section::Scene: gProbe.end(Scene, true); break;
    case drawsections::Section::Passes: gProbe.end(Passes, true); break;
    case drawsections::Section::Overlay:
        gProbe.end(Overlay, false);
        if (!gShotPath.empty()) writeBackBuffer(gShotPath);
        break;
    }
}

// The layer frame's sections, for the layers' labels.
void onLayerSection(drawsections::Section section) {
    switch (section) {
    case drawsections::Section::Scene: layers::setSection("passes"); break;
    case drawsections::Section::Passes: layers::setSection("2d"); break;
    case drawsections::Section::Overlay: layers::setSection("flip"); break;
    }
}

bool layersWanted() {
    const char* on = std::getenv("BLORPTIDE_BENCH_LAYERS");
    return on != nullptr && *on != '\0' && *on != '0';
}

struct Row {
    std::string stage;
    std::size_t frames = 0;
    double fpsMedian = 0, fpsP5 = 0;
    double fragments = 0;  // per frame, median
    double drawCalls = 0;  // per frame, median
    double vertices = 0;   // per frame, median
    std::array<double, kParts> share{};
    std::array<double, kParts> fragmentShare{};
};

template <typename T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::optional<Row> measureStage(const std::string& name) {
    const std::optional<driver::StageId> stage = driver::stageFromName(name);
    if (!stage) return std::nullopt;
    resetSessionGlobals();
    resetStageParams();
    platform::seedRnd(7);
    SessionRunner runner(stage->level, stage->sublevel, 0, 0);
    newgame& g = runner.game();
    for (int t = 0; t < 6000 && g.gametimer < kFrom; ++t) {
        g.lives = 3;
        if (g.Update() == 1) return std::nullopt;
    }
    for (int t = 0; t < kWarmUp; ++t) {
        g.lives = 3;
        if (g.Update() == 1) return std::nullopt;
        g.draw();
    }
    std::vector<double> frameSeconds;
    std::vector<double> fragments;
    std::vector<double> drawCalls;
    std::vector<double> vertices;
    std::array<double, kParts> seconds{};
    std::array<double, kParts> partFragments{};
    drawsections::setHook(onSection);
    const char* shots = std::getenv("BLORPTIDE_BENCH_SHOTS");
    const int frames = measuredFrames();
    for (int f = 0; f < frames; ++f) {
        g.lives = 3;
        gShotPath.clear();
        if (shots != nullptr && (f == 0 || f == frames - 1))
            gShotPath = std::string(shots) + "/" + name + "-" + std::to_string(f) + ".ppm";
        gProbe.start();
        const bool ended = g.Update() == 1;
        gProbe.end(Sim, true);
        if (ended) break;
        layers::takeDrawCalls();
        g.draw();  // ends Scene, Passes and Overlay through the hook, then flips
        gProbe.end(Flip, false);
        drawCalls.push_back(static_cast<double>(layers::takeDrawCalls()));
        vertices.push_back(static_cast<double>(gProbe.vertices));
        double frame = 0;
        std::uint64_t shaded = 0;
        for (int p = 0; p < kParts; ++p) {
            frame += gProbe.seconds[p];
            seconds[p] += gProbe.seconds[p];
            shaded += gProbe.fragments[p];
            partFragments[p] += static_cast<double>(gProbe.fragments[p]);
        }
        frameSeconds.push_back(frame);
        fragments.push_back(static_cast<double>(shaded));
    }
    drawsections::setHook(nullptr);
    gShotPath.clear();
    gProbe.counter.reset();
    gProbe.vertexCounter.reset();
    if (layersWanted()) {
        g.lives = 3;
        if (g.Update() != 1) {
            drawsections::setHook(onLayerSection);
            layers::start(std::string(std::getenv("BLORPTIDE_BENCH_LAYERS")) == "pixels");
            g.draw();
            layers::stop();
            drawsections::setHook(nullptr);
            layers::print(name);
        }
    }
    runner.finish();
    if (frameSeconds.empty()) return std::nullopt;
    Row row;
    row.stage = name;
    row.frames = frameSeconds.size();
    std::vector<double> sorted = frameSeconds;
    std::sort(sorted.begin(), sorted.end());
    row.fpsMedian = 1.0 / sorted[sorted.size() / 2];
    row.fpsP5 = 1.0 / sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
    row.fragments = median(fragments);
    row.drawCalls = median(drawCalls);
    row.vertices = median(vertices);
    double total = 0, totalFragments = 0;
    for (int p = 0; p < kParts; ++p) {
        total += seconds[p];
        totalFragments += partFragments[p];
    }
    for (int p = 0; p < kParts; ++p) {
        row.share[p] = total > 0 ? seconds[p] / total : 0;
        row.fragmentShare[p] = totalFragments > 0 ? partFragments[p] / totalFragments : 0;
    }
    return row;
}

void BM_StageFrames(benchmark::State& state) {
    if (!openBenchWindow(state, platform::Backend::Sdl)) return;
    if (!testsupport::FragmentCounter::available()) {
        state.SkipWithError("GL_ARB_pipeline_statistics_query is missing");
        return;
    }
    layers::wrapGlew();
    resFolder = BLORPTIDE_BUILD_DIR "/res";
    loadResources(false);
    platform::useManualClock();
    std::vector<Row> rows;
    for (auto _ : state) {
        rows.clear();
        const Clock::time_point start = Clock::now();
        for (const std::string& name : benchStageNames()) {
            if (std::optional<Row> row = measureStage(name)) rows.push_back(*row);
            else std::printf("%-8s did not reach its busy part\n", name.c_str());
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::printf("\n%-8s %6s %8s %7s %12s %9s %6s %9s |", "stage", "frames", "fps_med", "fps_p5", "fragments",
                "overdraw", "draws", "vertices");
    for (const char* part : kPartNames) std::printf(" %6s", part);
    std::printf(" | fragments: 3d passes 2d\n");
    for (const Row& r : rows) {
        std::printf("%-8s %6zu %8.1f %7.1f %12.0f %9.2f %6.0f %9.0f |", r.stage.c_str(), r.frames, r.fpsMedian,
                    r.fpsP5, r.fragments, r.fragments / kWindowPixels, r.drawCalls, r.vertices);
        for (double share : r.share) std::printf(" %5.1f%%", share * 100);
        std::printf(" | %5.1f%% %5.1f%% %5.1f%%\n", r.fragmentShare[Scene] * 100, r.fragmentShare[Passes] * 100,
                    r.fragmentShare[Overlay] * 100);
    }
    std::fflush(stdout);
    state.counters["stages"] = static_cast<double>(rows.size());
    platform::useRealClock();
    platform::closeGraphics();
}
BENCHMARK(BM_StageFrames)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
