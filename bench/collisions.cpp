// The collision pass of UpdateWorld with the game's rules (type 1 against type 2 and back,
// polygons, slide): 500 moving type-1 spheres against one 5,000-triangle wall mesh. Every
// other step the spheres are placed beyond the wall, so half the steps sweep 500 spheres into
// it and slide them along, and the other half move them back freely. Only UpdateWorld is
// timed; "median_us" is the median of the single calls, "into_wall_us" and "free_us" the
// medians of the two kinds of step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine3d/commands.h"
#include "engine3d/mesh.h"

namespace {

constexpr int kSpheres = 500;
constexpr int kCells = 50;  // 50 × 50 quads: 5,000 triangles

// The wall z = 0 across x and y in [−50, 50], facing −z, as a grid of quads.
TMesh* wallMesh() {
    TMesh* mesh = CreateMesh();
    TSurface* surf = CreateSurface(mesh);
    for (int iy = 0; iy <= kCells; ++iy) {
        for (int ix = 0; ix <= kCells; ++ix) {
            AddVertex(surf, -50.0f + 2.0f * static_cast<float>(ix), -50.0f + 2.0f * static_cast<float>(iy), 0);
        }
    }
    for (int iy = 0; iy < kCells; ++iy) {
        for (int ix = 0; ix < kCells; ++ix) {
            const int a = iy * (kCells + 1) + ix;
            const int b = a + kCells + 1;
            AddTriangle(surf, a, b, b + 1);
            AddTriangle(surf, a, b + 1, a + 1);
        }
    }
    EntityType(mesh, 2);
    return mesh;
}

void BM_CollisionPass(benchmark::State& state) {
    ClearWorld(1, 0, 0);
    Collisions(1, 2, 2, 2);
    Collisions(2, 1, 2, 2);
    wallMesh();
    std::vector<TPivot*> spheres;
    for (int i = 0; i < kSpheres; ++i) {
        TPivot* s = CreatePivot();
        PositionEntity(s, -45.0f + 0.18f * static_cast<float>(i), -45.0f + 0.9f * static_cast<float>(i % 100), -2.5f);
        EntityRadius(s, 0.5f);
        EntityType(s, 1);
        spheres.push_back(s);
    }
    UpdateWorld();  // builds the tree

    std::vector<double> calls;
    std::vector<double> steps[2];  // [0] into the wall, [1] free
    int step = 0;
    for (auto _ : state) {
        ++step;
        const float z = step % 2 == 1 ? 1.0f : -2.5f;
        const float drift = step % 4 < 2 ? 0.3f : -0.3f;
        for (TPivot* s : spheres) {
            PositionEntity(s, EntityX(s) + drift, EntityY(s) - drift, z);
        }
        const auto start = std::chrono::steady_clock::now();
        UpdateWorld();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        calls.push_back(took.count() * 1e6);
        steps[step % 2 == 1 ? 0 : 1].push_back(took.count() * 1e6);
    }
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["median_us"] = median(calls);
    state.counters["into_wall_us"] = median(steps[0]);
    state.counters["free_us"] = median(steps[1]);
    state.counters["contacts_last"] = CountCollisions(spheres.front()) + CountCollisions(spheres.back());
    ClearWorld(1, 0, 0);
    TCollisionPair::collision_pairs.clear();
}
BENCHMARK(BM_CollisionPass)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
