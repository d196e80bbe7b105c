// Start-up to the end of resource loading, without the loading screen's timed fade: a new
// database in a fresh data folder, the settings, the display modes, the window and 3D graphics
// (a real window and OpenGL under a display, the null backend without one), then fonts,
// images, textures, template meshes, sounds and tables from build/res and the embedded files.
// One run per process, as in the game; peak resident memory is reported as peak_rss_MB and the
// minor page faults of the whole process (each a first touch of a page: on a virtual machine
// they cost much of the start-up's time) as minor_faults.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/resource_loading.h"
#include "app/startup.h"
#include "app/startup_state.h"
#include "platform/backend.h"
#include "platform/paths.h"

void registerEmbeddedFiles();

namespace {

void BM_StartupToEndOfLoading(benchmark::State& state) {
    char pattern[] = "/tmp/blorptide-bench-XXXXXX";
    const char* dataHome = mkdtemp(pattern);
    if (dataHome == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    setenv("XDG_DATA_HOME", dataHome, 1);
    if (std::getenv("DISPLAY") == nullptr) platform::selectBackend(platform::Backend::Null);
    resFolder = platform::joinPath(platform::programDir(), "../res");

    for (auto _ : state) {
        registerEmbeddedFiles();
        startProgram();
        loadResources(false);
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["minor_faults"] = static_cast<double>(usage.ru_minflt);
    state.SetLabel(std::getenv("DISPLAY") != nullptr ? "OpenGL window" : "null backend");
    std::error_code ec;
    std::filesystem::remove_all(dataHome, ec);
}

BENCHMARK(BM_StartupToEndOfLoading)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
