#pragma once
// Raw-GL textured quads of the play frame. The frame opens one additive batch (the particle
// atlas bound) and one alpha-blended batch; the effects, the enemies' drawGL, the ship's ring
// and the exits' motes only emit quads into the open batch and never change texture, blend or
// lighting state inside it. Coordinates are world units of the play camera; colours are passed
// to GL as given, so components above 1 saturate.
//
// Without a GL context every call only feeds the counters below, so headless runs and tests
// see exactly what a frame would have drawn.
//
// Quads accumulate in one vertex array that end() draws with a single call: immediate mode
// costs too much on software GL with the hundreds of glows a busy frame holds. A large quad over
// an atlas cell whose corners are transparent goes as three quads covering only the octagon
// that can show anything (setCornerCuts).
#include <array>
#include <cstddef>

#include "session/atlas_footprint.h"

class TCamera;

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
// Any cell: origin (u, v), size w × h, same corner order.
QuadUV cellUV(float u, float v, float w, float h);

// The camera whose projection and view the next batches draw through (its matrices of the last
// render) until the next call; useCamera(nullptr) before the camera is freed. Without one,
// batches draw through whatever matrices GL holds.
void useCamera(const TCamera* camera);

// Opens a batch and sets its state: lighting off, colour material, smooth shading, 2D texturing
// with linear filters, blending (source alpha, one) for Additive or (source alpha, one minus
// source alpha) for Alpha with the alpha test off. An additive batch binds textureId (the
// frame's first batch); an alpha batch binds it only when another texture is bound, so the
// atlas is bound once per frame. Batches do not nest.
void begin(Blend blend, int textureId);
// Draws what the open batch holds and restores the state and matrices begin changed; the
// texture binding stays for the next batch.
void end();

// The corner cuts (atlas_footprint.h) of the cells of the atlas texture textureId: a quad of a
// whole cell of it, large on screen, is drawn as the octagon left after cutting its corners,
// so its transparent corners are not shaded. The pixels are the same. 0 forgets them.
void setCornerCuts(int textureId, const CornerCuts& cuts);

// Colour of the next quads.
void colour(float r, float g, float b, float a);
// One quad around (cx, cy) at depth z: corners at angle + 135, + 225, + 315 and + 45 degrees,
// each halfDiagonal from the centre.
void quad(float cx, float cy, float halfDiagonal, float z, const QuadUV& uv, float angle = 0);
// The same with separate horizontal and vertical radii: corner = (cx + cos θ × rx, cy + sin θ × ry).
void quadRadii(float cx, float cy, float rx, float ry, float z, const QuadUV& uv, float angle = 0);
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
