// Stage 9b in a real window (Xvfb with Mesa's software GL in CI), probed once the first
// generators stream their shurikens: the rectangular border stands lit on the rectangle's
// sides, and a generator and its shurikens show where they are.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "enemies/enemybase.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"

namespace {

class Level9bWindow : public testsupport::StageWindowFixture {
protected:
    static bool lit(const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}) > 90; }
};

TEST_F(Level9bWindow, ShowsTheRectangularBorderAndAGeneratorWithItsShurikens) {
    SessionRunner runner(9, 1, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 300);
    g.draw();
    std::shared_ptr<enemybase> generator, blade;
    for (const auto& e : g.enemylist) {
        const std::string name = e->className();
        if (name == "newGenerator" && !generator) generator = e;
        if (name == "shuriken" && !blade) blade = e;
    }
    ASSERT_TRUE(generator);
    ASSERT_TRUE(blade);
    EXPECT_GT(pixelsAround(g, generator->x, -generator->y, 10, lit), 20) << "the generator";
    EXPECT_GT(pixelsAround(g, blade->x, -blade->y, 6, lit), 3) << "a shuriken";
    // The middle of the sides in view (the camera, raised, leaves the top edge at the window's).
    EXPECT_GT(pixelsAround(g, 800, -900, 8, lit), 0) << "bottom";
    EXPECT_GT(pixelsAround(g, 400, -600, 8, lit), 0) << "left";
    EXPECT_GT(pixelsAround(g, 1200, -600, 8, lit), 0) << "right";
}

}  // namespace
