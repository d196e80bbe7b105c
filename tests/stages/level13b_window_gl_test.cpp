// The 13b challenge in a real window (Xvfb with Mesa's software GL in CI): the black heart,
// black on the dark arena until a hit shows it red for a tick.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "enemies/superbigheart.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"

namespace {

class Level13bWindow : public testsupport::StageWindowFixture {
protected:
    static bool red(const testsupport::Rgb& c) { return c[0] > 150 && c[1] < 90 && c[2] < 90; }

    static std::shared_ptr<superbigheart> heartOf(newgame& g) {
        for (const auto& e : g.enemylist)
            if (auto heart = std::dynamic_pointer_cast<superbigheart>(e)) return heart;
        return nullptr;
    }
};

TEST_F(Level13bWindow, TheChallengeShowsTheBlackHeartRedAfterAHit) {
    SessionRunner runner(13, 1, 1, 0);
    newgame& g = runner.game();
    playUntil(runner, 200);
    const std::shared_ptr<superbigheart> heart = heartOf(g);
    ASSERT_NE(heart, nullptr) << "the heart has left its marker";
    g.draw();
    EXPECT_LT(pixelsAround(g, heart->x, -heart->y, 0, 12, red), 20) << "black while unhit";
    heart->flash = 1;
    ASSERT_TRUE(stepInFocus(runner));
    g.draw();
    EXPECT_GT(pixelsAround(g, heart->x, -heart->y, 0, 12, red), 150) << "red for the tick after a hit";
}

}  // namespace
