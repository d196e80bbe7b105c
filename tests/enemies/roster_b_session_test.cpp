// The roster-B enemies that end by themselves, in a running session: the orbital spinner leaves
// on its 750th tick through the auto-kill check and a vortex rock at the centre, both without
// score.
#include <gtest/gtest.h>

#include <memory>

#include "app/template_meshes.h"
#include "enemies/drifting_rocks.h"
#include "enemies/orbital_spinner.h"
#include "headless_session.h"
#include "session/player.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestStage;
using testsupport::WaveCall;

// Runs the session until e leaves the enemy list; gives e's own update count then (time
// counts from 60), or -1 when it stays, and whether the score stayed.
template <class E>
int updatesUntilGone(HeadlessSession& s, const std::shared_ptr<E>& e, bool& scoreKept) {
    newgame& game = s.game();
    game.p1->x = 300;  // the ship well off the spinner's circle and the vortex centre
    game.p1->y = -300;
    const auto scoreBefore = game.score;
    for (int t = 0; t < 1000; ++t) {
        s.tick();
        if (!game.enemylist.contains(e)) {
            scoreKept = game.score == scoreBefore;
            return e->time - 60;
        }
    }
    return -1;
}

TEST(RosterBInSession, TheOrbitalSpinnerLeavesOnItsSevenHundredAndFiftiethTickWithoutScore) {
    HeadlessSession s;
    testsupport::ExtraTemplates models{{&newspinmesh}};
    std::shared_ptr<orbitalspinner> spinner;
    s.stage().schedule.push_back({5, [&spinner](TestStage&, WaveCall& w) {
                                      spinner = orbitalspinner::Create(0, 0, "grunt12", 1.2f, 90, 0);
                                      w.enemylist.addLast(spinner);
                                  }});
    s.tickUntilWave();
    ASSERT_NE(spinner, nullptr);
    bool scoreKept = false;
    EXPECT_EQ(updatesUntilGone(s, spinner, scoreKept), 750);
    EXPECT_TRUE(scoreKept);
}

TEST(RosterBInSession, AVortexRockAtTheCentreLeavesWithoutScore) {
    HeadlessSession s;
    testsupport::ExtraTemplates models{{&mesh15bspikey}};
    std::shared_ptr<vortexasteroid> rock;
    s.stage().schedule.push_back({5, [&rock](TestStage&, WaveCall& w) {
                                      rock = vortexasteroid::Create(100, 4, "rocket", 1.5f, 0, 0);
                                      w.enemylist.addLast(rock);
                                  }});
    s.tickUntilWave();
    ASSERT_NE(rock, nullptr);
    bool scoreKept = false;
    EXPECT_EQ(updatesUntilGone(s, rock, scoreKept), 0) << "a vortex rock does not count time";
    EXPECT_FLOAT_EQ(rock->radius, 0);
    EXPECT_EQ(rock->colltime, 110) << "100 updates";
    EXPECT_TRUE(scoreKept);
}

}  // namespace
