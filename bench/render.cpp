// Cost of the 3D frame at 800 × 600 on the GL driver (Mesa's software GL under Xvfb): 2,000
// textured cubes made with CopyMesh and lit by a directional light, seen by a perspective
// background camera, and 2,000 additive textured sprites seen by an orthographic play camera
// that clears only depth, as the game layers its two cameras. Sprites are full-bright, so both
// cameras take them (FX meshes are never frustum-culled). One iteration is RenderWorld followed
// by glFinish; "fps" is frames per second. The arguments are the numbers of meshes and sprites:
// the whole scene, each half alone, and an empty world. Run under xvfb-run with
// LIBGL_ALWAYS_SOFTWARE=1; without a display the benchmark is skipped.
//
// BM_PlainGlReference draws the same whole scene as plain OpenGL would at best (plain_gl_scene.h),
// and the run ends with the ratio of the whole scene's frame time to it.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine3d/commands.h"
#include "plain_gl_scene.h"
#include "platform/backend.h"
#include "platform/window.h"

namespace {

constexpr int kMeshes = 2000;
constexpr int kSprites = 2000;

void buildScene(int meshes, int sprites) {
    std::mt19937 rng(7);
    auto uniform = [&rng](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };

    TCamera* background = CreateCamera();
    CameraRange(background, 1, 1000);
    TCamera* play = CreateCamera();
    CameraClsMode(play, 0, 1);
    CameraProjMode(play, 2);
    CameraRange(play, 1, 4000);
    CameraZoom(play, 0.0025f);  // 800 × 600 world units
    PositionEntity(play, 10000, 0, 0);
    TLight* light = CreateLight(1);
    RotateEntity(light, 30, 20, 0);

    TMesh* cube = CreateCube();
    auto brush = CreateBrush(255, 220, 180);
    BrushTexture(brush, CreateTexture(64, 64, 1 + 8));
    PaintMesh(cube, brush);
    HideEntity(cube);
    for (int i = 0; i < meshes; ++i) {
        TMesh* copy = CopyMesh(cube);
        PositionEntity(copy, uniform(-60, 60), uniform(-45, 45), uniform(60, 150));
        RotateEntity(copy, uniform(0, 360), uniform(0, 360), 0);
    }

    auto glow = CreateTexture(32, 32, 1);
    for (int i = 0; i < sprites; ++i) {
        TSprite* sprite = CreateSprite();
        EntityTexture(sprite, glow);
        EntityBlend(sprite, 3);
        EntityColor(sprite, uniform(64, 255), uniform(64, 255), uniform(64, 255));
        ScaleSprite(sprite, 6, 6);
        RotateSprite(sprite, uniform(0, 360));
        PositionEntity(sprite, 10000 + uniform(-400, 400), uniform(-300, 300), uniform(100, 500));
    }
}

bool openGraphics(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return false;
    }
    platform::selectBackend(platform::Backend::Sdl);
    Graphics3D(800, 600, 32, 2, 60, -1);
    if (!platform::graphicsOpen()) {
        state.SkipWithError("no window");
        return false;
    }
    return true;
}

void BM_RenderWorld(benchmark::State& state) {
    if (!openGraphics(state)) return;
    buildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RenderWorld();
    glFinish();
    for (auto _ : state) {
        RenderWorld();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    ClearWorld(1, 1, 1);
    platform::closeGraphics();
}
BENCHMARK(BM_RenderWorld)->Args({kMeshes, kSprites})->Args({kMeshes, 0})->Args({0, kSprites})->Args({0, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_PlainGlReference(benchmark::State& state) {
    if (!openGraphics(state)) return;
    buildScene(kMeshes, kSprites);
    RenderWorld();
    bench::PlainGlScene scene;
    scene.capture();
    if (!scene.texturesFound()) {
        state.SkipWithError("the reference found no texture for the cubes or the sprites");
        scene.release();
        ClearWorld(1, 1, 1);
        platform::closeGraphics();
        return;
    }
    scene.draw();
    glFinish();
    for (auto _ : state) {
        scene.draw();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    scene.release();
    ClearWorld(1, 1, 1);
    platform::closeGraphics();
}
BENCHMARK(BM_PlainGlReference)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The console output, then the whole scene's time over the reference's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            const std::string name = run.benchmark_name();
            const double time = run.GetAdjustedRealTime();
            // With repetitions, the median stands for the benchmark.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            if (name.rfind("BM_RenderWorld/2000/2000", 0) == 0) project_ = time;
            if (name.rfind("BM_PlainGlReference", 0) == 0) reference_ = time;
        }
    }
    void Finalize() override {
        if (project_ > 0 && reference_ > 0) {
            GetOutputStream() << "ratio project / plain GL (whole scene): " << project_ / reference_ << "\n";
        }
        ConsoleReporter::Finalize();
    }

private:
    double project_ = 0, reference_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
