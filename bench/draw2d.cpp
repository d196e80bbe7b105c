// Cost of the 2D overlay: building the game's fonts (done again on every display toggle), and
// one HUD-like overlay frame at 800 × 600 on the GL driver (Mesa's software GL under Xvfb):
// 60 texts in two fonts, 30 scaled and rotated pictures and 20 rectangles, with glFinish.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/byte_stream.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_image.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "platform/embedded_files.h"
#include "platform/window.h"

namespace {

const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool registerFont() {
    // Static, so the font file is read from disk once for all benchmarks; later calls only
    // register the same bytes again.
    static std::vector<unsigned char> bytes;
    if (bytes.empty() && !platform::readWholeFile(kFontFile, bytes)) return false;
    // Registered as "bench.ttf", the name the loaders reach below as "incbin::bench.ttf".
    platform::registerEmbeddedFile("bench.ttf", bytes.data(), bytes.size());
    return true;
}

void BM_BuildThreeFonts(benchmark::State& state) {
    if (!registerFont()) {
        state.SkipWithError("font file missing");
        return;
    }
    // Building fonts on the null backend needs no window or display.
    platform::selectBackend(platform::Backend::Null);
    for (auto _ : state) {
        // Two of the three fonts share size 20; each call builds its font anew, and DoNotOptimize
        // keeps every result alive.
        benchmark::DoNotOptimize(platform::loadImageFont("incbin::bench.ttf", 20, 5));
        benchmark::DoNotOptimize(platform::loadImageFont("incbin::bench.ttf", 40, 5));
        benchmark::DoNotOptimize(platform::loadImageFont("incbin::bench.ttf", 20, 5));
    }
}
BENCHMARK(BM_BuildThreeFonts)->Unit(benchmark::kMillisecond);

void BM_TextWidth(benchmark::State& state) {
    if (!registerFont()) {
        state.SkipWithError("font file missing");
        return;
    }
    auto font = platform::loadImageFont("incbin::bench.ttf", 20, 5);
    for (auto _ : state) benchmark::DoNotOptimize(font->textWidth("SCORE: 123456789 x9"));
}
BENCHMARK(BM_TextWidth);

void BM_OverlayFrameGl(benchmark::State& state) {
    // The SDL backend needs an X display, so the run is skipped rather than attempting to open a
    // window.
    if (std::getenv("DISPLAY") == nullptr || !registerFont()) {
        state.SkipWithError("needs a display and the font file");
        return;
    }
    platform::selectBackend(platform::Backend::Sdl);
    if (!platform::openGraphics(800, 600, false)) {
        state.SkipWithError("no graphics");
        return;
    }
    auto small = platform::loadImageFont("incbin::bench.ttf", 20, 5);
    auto large = platform::loadImageFont("incbin::bench.ttf", 40, 5);
    // A 64 × 64 gradient: x * 4 and y * 4 run 0 to 252, and the alpha (x + y) * 2 runs 0 to 252,
    // so no channel overflows a byte.
    platform::Pixmap pixels = platform::Pixmap::create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = pixels.pixelAt(x, y);
            p[0] = static_cast<std::uint8_t>(x * 4);
            p[1] = static_cast<std::uint8_t>(y * 4);
            p[2] = 128;
            p[3] = static_cast<std::uint8_t>((x + y) * 2);
        }
    auto picture = platform::Image::fromPixmaps({pixels}, 3);
    picture->midHandle();
    for (auto _ : state) {
        platform::begin2DState();
        platform::setClearColour(20, 20, 40);
        platform::clearScreen();
        for (int i = 0; i < 60; ++i) {
            // Every third text (i = 0, 3, …, 57) uses the large font: 20 large and 40 small.
            platform::setImageFont(i % 3 == 0 ? large : small);
            platform::setScale(0.6f, 0.6f);
            platform::setColour(255, 255, 255);
            // x cycles through 10, 200, 390 and 580 while y steps 10 per text, from 0 to 590.
            platform::drawText("SCORE: 123456789  x9  combo 250", static_cast<float>(10 + (i % 4) * 190),
                               static_cast<float>(10 * i));
        }
        for (int i = 0; i < 30; ++i) {
            platform::setScale(1.5f, 1.5f);
            // Each picture turns 12 degrees more than the last, 0 to 348.
            platform::setRotation(static_cast<float>(i * 12));
            platform::setBlend(i % 2 ? 3 : 4);
            // Ten pictures per row, 70 apart, in rows at y = 100, 250 and 400.
            platform::drawImage(picture, static_cast<float>(50 + (i % 10) * 70), static_cast<float>(100 + (i / 10) * 150));
        }
        // Rotation, scale and blend carry over from the pictures, so they are reset before the
        // rectangles are drawn.
        platform::setRotation(0);
        platform::setScale(1, 1);
        platform::setBlend(3);
        platform::setAlpha(0.5f);
        for (int i = 0; i < 20; ++i) platform::drawRect(static_cast<float>(i * 40), 550, 35, 40);
        // Alpha persists into the next iteration's texts and pictures, so it is set back to
        // opaque.
        platform::setAlpha(1);
        platform::end2DState();
        // Waits for the GL work to finish, so each iteration's time includes the drawing and not
        // just the queued commands.
        glFinish();
    }
    platform::closeGraphics();
}
BENCHMARK(BM_OverlayFrameGl)->Unit(benchmark::kMillisecond);

}  // namespace
