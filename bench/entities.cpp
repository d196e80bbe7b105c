// Scene-graph matrix updates for 10,000 entities per tick: moving roots, moving parents that
// carry children, and re-parenting. Each benchmark iteration is one tick; items are entities.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine3d/commands.h"

namespace {

constexpr int kEntities = 10000;

// An empty world with a fixed graphics size; every benchmark starts from it and leaves it.
struct World {
    World() { ClearWorld(1, 0, 0); }
    ~World() { ClearWorld(1, 0, 0); }
};

// PositionEntity and TurnEntity on 10,000 root pivots: two matrix updates each.
void BM_MoveRoots(benchmark::State& state) {
    World world;
    std::vector<TPivot*> pivots;
    for (int i = 0; i < kEntities; ++i) {
        pivots.push_back(CreatePivot());
    }
    float t = 0;
    for (auto _ : state) {
        t += 1;
        for (int i = 0; i < kEntities; ++i) {
            PositionEntity(pivots[static_cast<size_t>(i)], static_cast<float>(i % 100) + t, -static_cast<float>(i / 100), 0);
            TurnEntity(pivots[static_cast<size_t>(i)], 0, 0, 3);
        }
        benchmark::DoNotOptimize(EntityX(pivots.back(), 1));
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_MoveRoots)->Unit(benchmark::kMillisecond);

// 100 parents with 100 children each; moving and turning a parent recomputes its children:
// 10,000 child matrices per tick through UpdateChildren.
void BM_MoveParentsWithChildren(benchmark::State& state) {
    World world;
    std::vector<TPivot*> parents;
    for (int p = 0; p < kEntities / 100; ++p) {
        parents.push_back(CreatePivot());
        for (int c = 0; c < 100; ++c) {
            PositionEntity(CreatePivot(parents.back()), static_cast<float>(c), 0, 1);
        }
    }
    for (auto _ : state) {
        for (TPivot* parent : parents) {
            MoveEntity(parent, 0, 0, 1);
            TurnEntity(parent, 0, 1, 0);
        }
        benchmark::DoNotOptimize(EntityX(GetChild(parents.back(), 100), 1));
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_MoveParentsWithChildren)->Unit(benchmark::kMillisecond);

// Every tick each of 10,000 entities moves along its own axes and changes parent, keeping its
// place in the world (EntityParent with glob 1), between two rotated and scaled pivots.
void BM_MoveAndReparent(benchmark::State& state) {
    World world;
    TPivot* left = CreatePivot();
    PositionEntity(left, -100, 0, 50);
    RotateEntity(left, 0, 30, 0);
    ScaleEntity(left, 2, 2, 2);
    TPivot* right = CreatePivot();
    PositionEntity(right, 100, 0, 50);
    RotateEntity(right, 10, -45, 5);
    std::vector<TPivot*> pivots;
    for (int i = 0; i < kEntities; ++i) {
        pivots.push_back(CreatePivot(i % 2 == 0 ? left : right));
    }
    bool toRight = true;
    for (auto _ : state) {
        for (int i = 0; i < kEntities; ++i) {
            TPivot* e = pivots[static_cast<size_t>(i)];
            MoveEntity(e, 0.1f, 0, 0.2f);
            EntityParent(e, (i % 2 == 0) == toRight ? right : left, 1);
        }
        toRight = !toRight;
        benchmark::DoNotOptimize(EntityX(pivots.back(), 1));
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_MoveAndReparent)->Unit(benchmark::kMillisecond);

// Re-parenting alone, keeping local values (glob 0): one matrix update per entity.
void BM_ReparentLocal(benchmark::State& state) {
    World world;
    TPivot* a = CreatePivot();
    TPivot* b = CreatePivot();
    PositionEntity(b, 5, 5, 5);
    std::vector<TPivot*> pivots;
    for (int i = 0; i < kEntities; ++i) {
        pivots.push_back(CreatePivot(a));
    }
    bool toB = true;
    for (auto _ : state) {
        for (TPivot* e : pivots) {
            EntityParent(e, toB ? b : a, 0);
        }
        toB = !toB;
        benchmark::DoNotOptimize(EntityX(pivots.back(), 1));
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_ReparentLocal)->Unit(benchmark::kMillisecond);

}  // namespace
