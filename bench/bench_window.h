#pragma once
// For the benchmarks that draw the game: opens the game's graphics at 800 × 600 in a window on
// the given backend, as start-up does. Marks the benchmark skipped and returns false when the
// real backend has no display or no window opens.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/graphics_open.h"
#include "app/settings.h"
#include "platform/backend.h"

inline bool openBenchWindow(benchmark::State& state, platform::Backend backend) {
    if (backend == platform::Backend::Sdl && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return false;
    }
    platform::selectBackend(backend);
    resetSettingsGlobals();
    screenwidth = 800;
    screenheight = 600;
    screendepth = 2;
    computeScreenScale();
    if (!openGameGraphics()) {
        state.SkipWithError("no window");
        return false;
    }
    return true;
}
