// Mesh work the game does at start-up and per object: copying a textured template with its
// own geometry (CopyMesh), smoothing normals, making primitives, and loading and reusing a
// texture. Items are vertices (meshes) or loads (textures).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine3d/commands.h"

namespace {

struct World {
    World() { ClearWorld(1, 0, 1); }
    ~World() { ClearWorld(1, 0, 1); }
};

// A template of two surfaces with different brushes, state.range(0) sphere segments.
TMesh* makeTemplate(int segments) {
    TMesh* sphere = CreateSphere(segments);
    TMesh* cube = CreateCube();
    GetSurface(cube, 1)->brush.BrushColor(255, 0, 0);
    AddMesh(cube, sphere);
    FreeEntity(cube);
    HideEntity(sphere);
    return sphere;
}

// CopyMesh of a template, then freeing the copy: the per-object cost of building a visible
// object from a template.
void BM_CopyMesh(benchmark::State& state) {
    World world;
    TMesh* source = makeTemplate(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TMesh* copy = CopyMesh(source);
        benchmark::DoNotOptimize(copy->CountVertices());
        FreeEntity(copy);
    }
    state.SetItemsProcessed(state.iterations() * source->CountVertices());
}
BENCHMARK(BM_CopyMesh)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

// CopyEntity shares the geometry: the cost does not grow with the vertex count.
void BM_CopyEntity(benchmark::State& state) {
    World world;
    TMesh* source = makeTemplate(32);
    for (auto _ : state) {
        TEntity* copy = CopyEntity(source);
        FreeEntity(copy);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CopyEntity)->Unit(benchmark::kMicrosecond);

void BM_UpdateNormals(benchmark::State& state) {
    World world;
    TMesh* sphere = CreateSphere(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        UpdateNormals(sphere);
    }
    state.SetItemsProcessed(state.iterations() * sphere->CountVertices());
}
BENCHMARK(BM_UpdateNormals)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_CreateSphere(benchmark::State& state) {
    World world;
    int vertices = 0;
    for (auto _ : state) {
        TMesh* sphere = CreateSphere(static_cast<int>(state.range(0)));
        vertices = sphere->CountVertices();
        FreeEntity(sphere);
    }
    state.SetItemsProcessed(state.iterations() * vertices);
}
BENCHMARK(BM_CreateSphere)->Arg(16)->Unit(benchmark::kMicrosecond);

// A 300 × 200 TGA in a temporary folder.
std::string writeImage() {
    const std::string path = (std::filesystem::temp_directory_path() / "blorptide-bench-texture.tga").string();
    std::vector<char> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 44, 1, static_cast<char>(200), 0, 24, 0x20};
    bytes.resize(bytes.size() + 300 * 200 * 3, 100);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A fresh load: decode, resize to 512 × 256, mipmap chain (null backend, no GL).
void BM_LoadTexture(benchmark::State& state) {
    World world;
    const std::string path = writeImage();
    for (auto _ : state) {
        auto tex = LoadTexture(path, 1 + 8);
        FreeTexture(tex);
    }
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadTexture)->Unit(benchmark::kMillisecond);

// A load answered from the texture list.
void BM_LoadTextureReused(benchmark::State& state) {
    World world;
    const std::string path = writeImage();
    auto first = LoadTexture(path, 1 + 8);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadTexture(path, 1 + 8));
    }
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadTextureReused)->Unit(benchmark::kMicrosecond);

}  // namespace
