// The corner cuts of the glow atlas's cells: how much of each cell's corners shows nothing, so
// that large glows need not shade them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "session/atlas_footprint.h"

namespace {

constexpr int kFootprintCell = 20;  // texels a cell, 5 x 5 cells
constexpr int kFootprintSide = kFootprintCell * quadbatch::kAtlasCells;

// An atlas with nothing visible but the texels `visible` names (alpha 255 there).
platform::Pixmap footprintAtlasWith(const std::function<bool(int x, int y)>& visible) {
    platform::Pixmap atlas = platform::Pixmap::create(kFootprintSide, kFootprintSide);
    for (int y = 0; y < kFootprintSide; ++y)
        for (int x = 0; x < kFootprintSide; ++x)
            if (visible(x, y)) atlas.pixelAt(x, y)[3] = 255;
    return atlas;
}

// A disc of `radius` texels round the centre of cell (col, row).
std::function<bool(int, int)> footprintDisc(int col, int row, double radius) {
    return [=](int x, int y) {
        return std::hypot(x + 0.5 - (col + 0.5) * kFootprintCell, y + 0.5 - (row + 0.5) * kFootprintCell) <= radius;
    };
}

float footprintCutOf(const quadbatch::CornerCuts& cuts, int col, int row) {
    return cuts[static_cast<std::size_t>(row * quadbatch::kAtlasCells + col)];
}

TEST(AtlasCornerCuts, CellsCutAsFarAsTheirVisibleTexelsAllow) {
    struct Case {
        const char* name;
        std::function<bool(int, int)> visible;
        int col, row;
        float low, high;  // the cut of cell (col, row)
    };
    const Case cases[] = {
        // Texel centres up to 0.43 cell from the centre (0.61 in |s| + |t|), a 0.125 margin.
        {"round blob", footprintDisc(1, 1, 9), 1, 1, 0.24f, 0.28f},
        {"empty cell: the diamond", [](int, int) { return false; }, 2, 2, 0.5f, 0.5f},
        {"small blob: never inside the diamond", footprintDisc(3, 3, 3), 3, 3, 0.5f, 0.5f},
        {"a texel in the corner", [](int x, int y) { return x == 0 && y == 0; }, 0, 0, 0, 0},
        {"a texel just over the border, read by filtering",
         [](int x, int y) { return x == kFootprintCell && y == 0; }, 0, 0, 0, 0},
        {"a texel at the far side, read as GL repeats",
         [](int x, int y) { return x == kFootprintSide - 1 && y == 0; }, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float cut = footprintCutOf(quadbatch::atlasCornerCuts(footprintAtlasWith(c.visible)), c.col, c.row);
        EXPECT_GE(cut, c.low);
        EXPECT_LE(cut, c.high);
    }
}

TEST(AtlasCornerCuts, NothingIsCutOfAnAtlasWithoutAlpha) {
    const platform::Pixmap rgb =
        platform::Pixmap::create(kFootprintSide, kFootprintSide, platform::PixelFormat::RGB888);
    for (float cut : quadbatch::atlasCornerCuts(rgb)) EXPECT_EQ(cut, 0);
    for (float cut : quadbatch::atlasCornerCuts(platform::Pixmap())) EXPECT_EQ(cut, 0);
}

}  // namespace
