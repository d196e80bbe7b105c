// Stage 11c in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the clock face and its hand, red with a white core.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/degree_trig.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level11c.h"

namespace {

class Level11cWindow : public testsupport::StageWindowFixture {
protected:
    static bool white(const testsupport::Rgb& c) { return std::min({c[0], c[1], c[2]}) > 200; }
    static bool red(const testsupport::Rgb& c) { return c[0] > 150 && c[1] < 110 && c[2] < 110; }
    static bool lit(const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}) > 60; }
};

TEST_F(Level11cWindow, ShowsTheClockFaceAndItsRedHandWithAWhiteCore) {
    SessionRunner runner(11, 2, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 30);
    auto& stage = static_cast<level11c&>(*g.currentStage());
    g.draw();
    // The hand, half-way out, and just behind it the trail.
    const float h = stage.handangle;
    EXPECT_GT(pixelsAround(g, 800 + 240 * cosDeg(h), -600 + 240 * sinDeg(h), 6, white), 0) << "the hand's core";
    EXPECT_GT(pixelsAround(g, 800 + 240 * cosDeg(h - 6), -600 + 240 * sinDeg(h - 6), 6, red), 0) << "its red trail";
    // The face's rim, opposite the hand.
    EXPECT_GT(pixelsAround(g, 800 + 445 * cosDeg(h + 180), -600 + 445 * sinDeg(h + 180), 12, lit), 0)
        << "the clock face";
}

}  // namespace
