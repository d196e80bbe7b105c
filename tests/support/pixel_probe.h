#pragma once
// Pixel probes of the back buffer of the open GL window, for tests that draw on a real
// context (Xvfb with Mesa's software GL in CI). Positions are window pixels, y down from the
// top, as the 2D overlay and the game place things.
#include <array>
#include <cstdint>
#include <vector>

namespace testsupport {

using Rgb = std::array<int, 3>;

// The colour at window pixel (x, y).
Rgb backBufferPixel(int x, int y);

// Expects the colour at (x, y) to be want within tolerance in each channel.
void expectBackBufferPixel(int x, int y, Rgb want, int tolerance = 3);

// The whole back buffer as RGBA bytes, rows from the bottom up as OpenGL reads them.
std::vector<std::uint8_t> backBufferRgba();

// Turns the rasteriser off (false) or on again (true): while off, every draw and clear still
// runs through the GL pipeline's vertex stages, textures and buffers are made as usual, but no
// fragment is shaded. Ticking a stage towards a probe shades only the frames the probe sees.
void setRasterizing(bool on);

}  // namespace testsupport
