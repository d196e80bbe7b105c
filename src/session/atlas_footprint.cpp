#include "session/atlas_footprint.h"

#include <algorithm>
#include <cmath>

namespace quadbatch {

namespace {

// Largest |s| + |t| (cell units from the cell's centre) of a texel centre with alpha above 0
// among the texels bilinear filtering may read for the cell: its own and one more all round,
// wrapped at the atlas's sides as GL repeats it; -1 when none is visible.
double footprintVisibleReach(const platform::Pixmap& atlas, int col, int row) {
    const double cellW = static_cast<double>(atlas.width()) / kAtlasCells;
    const double cellH = static_cast<double>(atlas.height()) / kAtlasCells;
    const int x0 = static_cast<int>(std::floor(col * cellW)) - 1;
    const int x1 = static_cast<int>(std::ceil((col + 1) * cellW)) + 1;
    const int y0 = static_cast<int>(std::floor(row * cellH)) - 1;
    const int y1 = static_cast<int>(std::ceil((row + 1) * cellH)) + 1;
    double reach = -1;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* line = atlas.row((y + atlas.height()) % atlas.height());
        const double t = std::abs((y + 0.5) / cellH - row - 0.5);
        for (int x = x0; x < x1; ++x) {
            if (line[static_cast<std::size_t>((x + atlas.width()) % atlas.width()) * 4 + 3] == 0) continue;
            reach = std::max(reach, std::abs((x + 0.5) / cellW - col - 0.5) + t);
        }
    }
    return reach;
}

}  // namespace

CornerCuts atlasCornerCuts(const platform::Pixmap& atlas) {
    CornerCuts cuts{};
    if (atlas.empty() || atlas.format() != platform::PixelFormat::RGBA8888) return cuts;
    // A sample reads texels up to one texel away on each axis (two in |s| + |t|); half a texel
    // more allows for rounding in the rasteriser.
    const double margin = 2.5 * kAtlasCells / std::min(atlas.width(), atlas.height());
    for (int row = 0; row < kAtlasCells; ++row) {
        for (int col = 0; col < kAtlasCells; ++col) {
            const double reach = footprintVisibleReach(atlas, col, row);
            // The octagon kept is the cell within |s| + |t| <= c; the cut runs 1 - c along each edge.
            const double c = reach < 0 ? 0.5 : std::clamp(reach + margin, 0.5, 1.0);
            cuts[static_cast<std::size_t>(row * kAtlasCells + col)] = static_cast<float>(1.0 - c);
        }
    }
    return cuts;
}

}  // namespace quadbatch
