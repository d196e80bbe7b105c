// Loading the models of a level's worth of assets: 250 B3D files of 500 triangles each, read
// from disk. One iteration loads all 250; LoadMesh collapses each as the game's start-up does,
// LoadAnimMesh keeps each as its hierarchy (a root mesh and a child mesh, 250 + 250 triangles,
// with a texture reference and two brushes).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "b3d/b3d_writer.h"
#include "engine3d/commands.h"

namespace {

constexpr int kModels = 250;

// A grid of quads: columns × rows × 2 triangles, normals and one texture coordinate set.
b3d::Mesh grid(int columns, int rows, int brush, float z) {
    // The mesh itself names no brush (−1); the brush index goes on its one triangle set instead, 0
    // for the root and 1 for the child.
    b3d::Mesh mesh;
    mesh.brush = -1;
    // Builds (columns + 1) × (rows + 1) vertices row by row; for 25 × 5 that is 26 × 6 = 156
    // vertices.
    for (int y = 0; y <= rows; ++y) {
        for (int x = 0; x <= columns; ++x) {
            b3d::Vertex v;
            v.x = static_cast<float>(x);
            v.y = static_cast<float>(y);
            // (x * 7 + y * 3) % 5 lies in 0..4, so z varies by up to 0.04: x = 1, y = 0 gives 7 %
            // 5 = 2, or 0.02.
            v.z = z + 0.01f * static_cast<float>((x * 7 + y * 3) % 5);
            v.nz = -1;
            v.u = static_cast<float>(x) / static_cast<float>(columns);
            v.v = static_cast<float>(y) / static_cast<float>(rows);
            mesh.vertices.push_back(v);
        }
    }
    b3d::TriangleSet set{brush, {}};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // a is the corner of cell (x, y) in the vertex rows and b the corner one row up; with
            // 25 columns, cell (0, 0) gives a = 0, b = 26 and the triangles (0, 26, 27) and (0,
            // 27, 1).
            const int a = y * (columns + 1) + x;
            const int b = a + columns + 1;
            set.triangles.push_back({a, b, b + 1});
            set.triangles.push_back({a, b + 1, a + 1});
        }
    }
    mesh.triangleSets.push_back(std::move(set));
    return mesh;
}

class ModelFolder {
public:
    ModelFolder() {
        // The folder is named by the process id, so two benchmark processes running at once write
        // to different folders.
        folder_ = std::filesystem::temp_directory_path() / ("bench_b3d_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        for (int i = 0; i < kModels; ++i) {
            b3d::File file;
            file.textures = {b3d::Texture{"skin.png", 1, 2, 0, 0, 1, 1, 0}};
            file.brushes = {b3d::Brush{"hull", 1, 1, 1, 1, 0, 1, 0, {-1}},
                            b3d::Brush{"trim", 1, 0.5f, 0.5f, 1, 0, 1, 0, {-1}}};
            file.root.name = "model" + std::to_string(i);
            file.root.mesh = grid(25, 5, 0, 0);  // 250 triangles
            b3d::Node child;
            child.name = "part";
            child.position = {0, 0, 1};
            child.rotation = {0.7071068f, 0, 0.7071068f, 0};
            child.mesh = grid(25, 5, 1, 0);  // 250 more
            file.root.children.push_back(std::move(child));
            const std::vector<std::uint8_t> bytes = b3d::write(file);
            const std::string path = (folder_ / ("model" + std::to_string(i) + ".b3d")).string();
            // The temporary stream is flushed and closed at the end of this statement, so the file
            // is complete before its path is recorded.
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            paths_.push_back(path);
        }
    }
    ~ModelFolder() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(folder_, ec);
    }
    const std::vector<std::string>& paths() const { return paths_; }

private:
    std::filesystem::path folder_;
    std::vector<std::string> paths_;
};

const ModelFolder& models() {
    // Built on first use, which loadAll makes before its timed loop, so writing the 250 files is
    // never timed; the folder is removed at program exit.
    static const ModelFolder folder;
    return folder;
}

// LoadMesh and LoadAnimMesh share this signature, so one body times both loaders.
template <TMesh* (*Load)(const std::string&, TEntity*)>
void loadAll(benchmark::State& state) {
    const auto& paths = models().paths();
    // Starts from an empty world; inside the loop the clear is paused out of the timing, so each
    // iteration loads into an empty world and meshes do not pile up.
    ClearWorld(1, 0, 1);
    int triangles = 0;
    for (auto _ : state) {
        for (const std::string& path : paths) {
            TMesh* mesh = Load(path, nullptr);
            // Reading each mesh's triangle count, and passing the sum to DoNotOptimize, keeps the
            // loads from being discarded.
            triangles += mesh->CountTriangles();
        }
        state.PauseTiming();
        ClearWorld(1, 0, 1);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(triangles);
    // One item is one model file, so the rate reads as models per second.
    state.SetItemsProcessed(state.iterations() * kModels);
}

void BM_LoadMesh250(benchmark::State& state) { loadAll<&LoadMesh>(state); }
BENCHMARK(BM_LoadMesh250)->Unit(benchmark::kMillisecond);

void BM_LoadAnimMesh250(benchmark::State& state) { loadAll<&LoadAnimMesh>(state); }
BENCHMARK(BM_LoadAnimMesh250)->Unit(benchmark::kMillisecond);

}  // namespace
