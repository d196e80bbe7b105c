// Cost of the 3D frame at 800 × 600 on the GL driver (Mesa's software GL under Xvfb): 2,000
// textured cubes made with CopyMesh and lit by a directional light, seen by a perspective
// background camera, and 2,000 additive textured sprites seen by an orthographic play camera
// that clears only depth, as the game layers its two cameras. Sprites are full-bright, so both
// cameras take them (FX meshes are never frustum-culled). One iteration is RenderWorld followed
// by glFinish; "fps" is frames per second. The arguments are the numbers of meshes and sprites:
// the whole scene, each half alone, and an empty world. Run under xvfb-run with
// LIBGL_ALWAYS_SOFTWARE=1; without a display the benchmark is skipped.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "engine3d/commands.h"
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

void BM_RenderWorld(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    platform::selectBackend(platform::Backend::Sdl);
    Graphics3D(800, 600, 32, 2, 60, -1);
    if (!platform::graphicsOpen()) {
        state.SkipWithError("no window");
        return;
    }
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

}  // namespace
