// Cost of one polled input query. Every query lets the backend deliver pending events first;
// with SDL that is one SDL_PollEvent round per query (a session tick makes a few dozen).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/backend.h"
#include "platform/keyboard.h"

namespace {

void BM_KeyDownNullBackend(benchmark::State& state) {
    platform::selectBackend(platform::Backend::Null);
    for (auto _ : state) benchmark::DoNotOptimize(platform::keyDown(65));
}
BENCHMARK(BM_KeyDownNullBackend);

// With a display the video subsystem is started, so the X11 connection is polled too.
void BM_KeyDownSdlBackend(benchmark::State& state) {
    Uint32 systems = std::getenv("DISPLAY") ? SDL_INIT_VIDEO | SDL_INIT_JOYSTICK : SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(systems) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    platform::selectBackend(platform::Backend::Sdl);
    for (auto _ : state) benchmark::DoNotOptimize(platform::keyDown(65));
    SDL_QuitSubSystem(systems);
}
BENCHMARK(BM_KeyDownSdlBackend);

}  // namespace
