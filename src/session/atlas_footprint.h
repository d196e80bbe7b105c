#pragma once
// Where each cell of the glow atlas (a grid of cells × cells) can show anything. Most glows are
// round blobs whose texels are fully transparent towards the cell's corners; a quad drawn over
// such a cell shades its corners for nothing (under additive or alpha blending a texel of alpha
// 0 leaves the pixel as it was), which on software GL is a quarter of a large glow's cost.
//
// For each cell, `cornerCut` is how far along each edge, as a fraction of the edge, the corners
// may be cut off by 45-degree lines (in the cell's own coordinates) without leaving out any
// texel that bilinear filtering could read with an alpha above 0: 0 keeps the whole quad, 0.5
// keeps only the diamond through the edge midpoints (a cell with nothing in it).
#include <array>

#include "platform/pixmap.h"

namespace quadbatch {

inline constexpr int kAtlasCells = 5;

using CornerCuts = std::array<float, kAtlasCells * kAtlasCells>;  // row by row

// The corner cuts of every cell of an RGBA atlas; all 0 (nothing cut) for anything else.
CornerCuts atlasCornerCuts(const platform::Pixmap& atlas);

}  // namespace quadbatch
