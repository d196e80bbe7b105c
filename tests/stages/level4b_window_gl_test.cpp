// Stage 4b's challenge in a real window (Xvfb with Mesa's software GL in CI), probed once the
// wave runs: the 24 tile rims of the dance floor show as rings round the tile centres, whose
// middles stay dark until the ship lights them.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/discotile.h"
#include "stages/level4b.h"

namespace {

class Level4bWindow : public testsupport::StageWindowFixture {
protected:
    static int level(const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}); }
    // The rims' grey metal, unlike the blue floor and backdrop behind them.
    static bool grey(const testsupport::Rgb& c) { return std::min({c[0], c[1], c[2]}) > 35; }
};

TEST_F(Level4bWindow, TheChallengeShowsTheTwentyFourTileRimsRoundDarkMiddles) {
    SessionRunner runner(4, 1, 1, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    auto& stage = static_cast<level4b&>(*g.currentStage());
    g.draw();
    int rims = 0;
    for (const auto& column : stage.discocubes) {
        for (const auto& tile : column) {
            ASSERT_NE(tile, nullptr);
            // The rim: a ring of radius 35 round the centre; probe its four outermost points.
            int onRim = 0;
            for (const auto& [dx, dy] : {std::pair{-35.0f, 0.0f}, {35.0f, 0.0f}, {0.0f, -35.0f}, {0.0f, 35.0f}})
                onRim += pixelsAround(g, tile->x + dx, -tile->y + dy, 4, grey);
            EXPECT_GT(onRim, 4) << "rim of the tile at " << tile->x << "," << tile->y;
            rims += onRim > 4 ? 1 : 0;
            if (tile->growing == 0) {
                EXPECT_LT(pixelsAround(g, tile->x, -tile->y, 2, grey), 5) << tile->x << "," << tile->y;
            }
        }
    }
    EXPECT_EQ(rims, 24);
}

}  // namespace
