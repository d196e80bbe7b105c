/*
 * Reads the GL back buffer after flushing the 2D batch, turning the callers' top-down y into GL's
 * bottom-up rows, and switches rasterising.
 */
#include "pixel_probe.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "platform/draw2d_frame.h"
#include "platform/window.h"

namespace testsupport {

namespace {

void prepareRead() {
    platform::flush2D();  // the 2D layer batches its drawing
    glReadBuffer(GL_BACK);
    // Rows are packed with no padding, so the full read fills exactly width × height × 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

}  // namespace

Rgb backBufferPixel(int x, int y) {
    std::array<GLubyte, 4> rgba{};
    prepareRead();
    // GL counts rows from the bottom: in a 600-pixel-high window, y 0 reads GL row 599.
    glReadPixels(x, platform::graphicsHeight() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return {rgba[0], rgba[1], rgba[2]};
}

void expectBackBufferPixel(int x, int y, Rgb want, int tolerance) {
    const Rgb got = backBufferPixel(x, y);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(got[i], want[i], tolerance) << "pixel (" << x << ", " << y << ") channel " << i;
    }
}

std::vector<std::uint8_t> backBufferRgba() {
    const int width = platform::graphicsWidth();
    const int height = platform::graphicsHeight();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    prepareRead();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

void setRasterizing(bool on) {
    // Without an open window there is no GL context to change.
    if (!platform::graphicsOpen()) return;
    platform::flush2D();  // batched 2D quads belong to the frame they were drawn in
    if (on) glDisable(GL_RASTERIZER_DISCARD);
    else glEnable(GL_RASTERIZER_DISCARD);
}

}  // namespace testsupport
