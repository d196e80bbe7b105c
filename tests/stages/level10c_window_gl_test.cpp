// Stage 10c in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the red frame round the grid and the live lasers, each with a white core.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level10c.h"

namespace {

class Level10cWindow : public testsupport::StageWindowFixture {
protected:
    static bool white(const testsupport::Rgb& c) { return std::min({c[0], c[1], c[2]}) > 200; }
    static bool red(const testsupport::Rgb& c) { return c[0] > 150 && c[1] < 110 && c[2] < 110; }
};

TEST_F(Level10cWindow, ShowsTheRedFrameAndWhiteCoredLasers) {
    SessionRunner runner(10, 2, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    auto& stage = static_cast<level10c&>(*g.currentStage());
    g.draw();
    auto mid = [](const std::array<float, 2>& a, const std::array<float, 2>& b) {
        return std::array<float, 2>{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2};
    };
    const auto frame = mid(stage.outerAt[8], stage.outerAt[9]);
    EXPECT_GT(pixelsAround(g, frame[0], frame[1], 6, white), 0) << "the frame's core";
    EXPECT_GT(pixelsAround(g, frame[0], frame[1], 6, red), 0) << "the frame's glow";
    // Laser 0 (inner posts 0 and 1) is live in the starting pattern.
    ASSERT_EQ(stage.lasersActive[0], 1);
    const auto laser = mid(stage.innerAt[0], stage.innerAt[1]);
    const int liveSeen = pixelsAround(g, laser[0], laser[1], 6, white);
    EXPECT_GT(liveSeen, 0) << "the laser's core";
    EXPECT_GT(pixelsAround(g, laser[0], laser[1], 6, red), 0) << "the laser's glow";
}

}  // namespace
