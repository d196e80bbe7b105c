// The orbital spinner in a running session: it leaves on its 750th tick through the auto-kill
// check, the removal that books no kill and no points. The points a session earns while one
// lives are the danger bonus for holding fire with an enemy about (1000 x the multiplier every
// 120 ticks), not the spinner's.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "app/template_meshes.h"
#include "enemies/orbital_spinner.h"
#include "headless_session.h"
#include "session/player.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestStage;
using testsupport::WaveCall;

TEST(RosterBInSession, TheOrbitalSpinnerLeavesOnItsSevenHundredAndFiftiethTickThroughTheAutoKill) {
    HeadlessSession s;
    testsupport::ExtraTemplates models{{&newspinmesh}};
    std::shared_ptr<orbitalspinner> spinner;
    s.stage().schedule.push_back({5, [&spinner](TestStage&, WaveCall& w) {
                                      spinner = orbitalspinner::Create(0, 0, "grunt12", 1.2f, 90, 0);
                                      w.enemylist.addLast(spinner);
                                  }});
    s.tickUntilWave();
    for (int t = 0; t < 20 && !spinner; ++t) s.tick();
    ASSERT_NE(spinner, nullptr);
    const int autokilledBefore = s.game().autokilledenemies;
    for (int t = 0; t < 1000 && s.game().enemylist.contains(spinner); ++t) s.tick();
    EXPECT_FALSE(s.game().enemylist.contains(spinner));
    EXPECT_EQ(spinner->time - 60, 750) << "its own updates (time counts from 60)";
    EXPECT_EQ(s.game().autokilledenemies, autokilledBefore + 1);
}

TEST(RosterBInSession, WhileAnOrbitalSpinnerLivesOnlyTheDangerBonusScoresAndItsLeavingScoresNothing) {
    HeadlessSession s;
    testsupport::ExtraTemplates models{{&newspinmesh}};
    std::shared_ptr<orbitalspinner> spinner;
    s.stage().schedule.push_back({5, [&spinner](TestStage&, WaveCall& w) {
                                      spinner = orbitalspinner::Create(0, 0, "grunt12", 1.2f, 90, 0);
                                      w.enemylist.addLast(spinner);
                                  }});
    s.tickUntilWave();
    for (int t = 0; t < 20 && !spinner; ++t) s.tick();
    ASSERT_NE(spinner, nullptr);
    newgame& g = s.game();
    const auto scoreBefore = g.score;
    const int dangerBefore = g.dangercount;
    auto scoreLastTick = g.score;
    int dangerLastTick = g.dangercount;
    for (int t = 0; t < 1000 && g.enemylist.contains(spinner); ++t) {
        scoreLastTick = g.score;
        dangerLastTick = g.dangercount;
        s.tick();
    }
    ASSERT_FALSE(g.enemylist.contains(spinner));
    const int bonuses = g.dangercount - dangerBefore;
    EXPECT_GE(bonuses, 5) << "about 750 ticks of held fire";
    EXPECT_EQ(g.score - scoreBefore, static_cast<std::int64_t>(bonuses) * 1000 * g.multiplier);
    const auto paidOnLeaving = static_cast<std::int64_t>(g.dangercount - dangerLastTick) * 1000 * g.multiplier;
    EXPECT_EQ(g.score - scoreLastTick, paidOnLeaving) << "its leaving itself pays nothing";
}

}  // namespace
