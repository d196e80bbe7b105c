// A stage played in a real window (Xvfb with Mesa's software GL in CI) after another test's run
// plays as it does alone: the fixture puts back what a run's input leaves behind. The final
// stage's kept replay holds the fire button from its first tick to its end and leaves the
// pointer where the display server last put it, just off the window centre; a later run would
// fire from its first tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/mouse.h"
#include "held_back_server_input.h"
#include "session/session_report.h"
#include "stage_window_fixture.h"

namespace {

using testsupport::HeldBackServerInput;

class StageAfterStageWindow : public testsupport::StageWindowFixture {
protected:
    // The end hash of 13a played for `ticks` ticks with the ship kept alive, as the HUD tests
    // play it. The display server's late pointer motion and the focus changes of other tests'
    // windows are held back, so only what the runs themselves leave can make them differ.
    std::uint64_t play13a(int ticks) {
        const HeldBackServerInput heldBack;
        SessionRunner runner(13, 0, 0, 0);
        newgame& g = runner.game();
        for (int t = 0; t < ticks; ++t) {
            g.lives = std::max(g.lives, 3);
            g.powerradiusblasttime = std::max(g.powerradiusblasttime, 8);
            if (!stepUnseen(runner)) break;
        }
        const std::uint64_t hash = sessionHash(g);
        runner.finish();
        return hash;
    }
};

TEST_F(StageAfterStageWindow, AFireButtonAndPointerLeftByAnEarlierRunDoNotChangeTheNextRun) {
    // 700 ticks: the wave has run a while, long enough for the fire to change what is shot.
    const int ticks = 700;
    const std::uint64_t alone = play13a(ticks);
    platform::pressMouseButton(1);
    platform::setMousePosition(397, 299);
    TearDown();
    SetUp();
    EXPECT_EQ(play13a(ticks), alone);
}

}  // namespace
