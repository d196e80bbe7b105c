#pragma once
// Raw-GL textured quads of the play frame. The frame opens one additive batch (the particle
// atlas bound) and one alpha-blended batch; the effects, the enemies' drawGL, the ship's ring
// and the exits' motes only emit quads into the open batch and never change texture, blend or
// lighting state inside it. Coordinates are world units of the play camera; colours are passed
// to GL as given, so components above 1 saturate.
//
// Without a GL context every call only feeds the counters below, so headless runs and tests
// see exactly what a frame would have drawn.
#include <array>
#include <cstddef>

namespace quadbatch {

enum class Blend { Additive, Alpha };

// Texture coordinates of the four corners, in emission order.
struct QuadUV {
    std::array<float, 4> u;
    std::array<float, 4> v;
};

// The atlas cell of a 5 x 5 grid at (col, row) with corners in the order the effects use:
// (right, bottom), (left, bottom), (left, top), (right, top).
QuadUV atlasCell(int col, int row);

// Opens a batch: binds the particle atlas (textureId) and sets the blend. Batches do not nest.
void begin(Blend blend, int textureId);
// Draws what the open batch holds and restores the state begin changed.
void end();

// Colour of the next quads.
void colour(float r, float g, float b, float a);
// One quad around (cx, cy) at depth z: corners at angle + 135, + 225, + 315 and + 45 degrees,
// each halfDiagonal from the centre.
void quad(float cx, float cy, float halfDiagonal, float z, const QuadUV& uv, float angle = 0);
// One quad from four explicit corners (x, y pairs) at depth z.
void quadCorners(const std::array<float, 8>& xy, float z, const QuadUV& uv);

// What the batches have received since the last resetCounters (for tests and the driver).
struct Counters {
    std::size_t batches = 0;
    std::size_t additiveBatches = 0;
    std::size_t alphaBatches = 0;
    std::size_t quads = 0;
    std::size_t textureBinds = 0;
};
const Counters& counters();
void resetCounters();

}  // namespace quadbatch
