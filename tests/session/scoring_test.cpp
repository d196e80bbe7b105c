// The scoring of a running session between kills: the combo timer, the multiplier steps, the
// extra lives, the danger bonus and the in-run achievements.
#include <gtest/gtest.h>

#include <memory>

#include "app/achievement_logo.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "headless_session.h"
#include "session/kill_award.h"
#include "session/newgame.h"
#include "session/player.h"
#include "test_enemy.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestEnemy;

// Each test gets a fresh session ticked until its wave begins. The achievement flags and the logo
// list are not part of the session and outlive it, so TearDown zeroes them; otherwise one test's
// award would show up in the next.
class Scoring : public ::testing::Test {
protected:
    std::unique_ptr<HeadlessSession> session;

    newgame& g() { return session->game(); }
    void start(int practicemode = 0) {
        // The old session is destroyed before the new one is built, so two sessions never exist at
        // once.
        session.reset();
        session = std::make_unique<HeadlessSession>(1, 0, practicemode);
        session->tickUntilWave();
    }
    void SetUp() override { start(); }
    void TearDown() override {
        achievementFlags.fill(0);
        runAchievementFlags.fill(0);
        achievementLogoList.clear();
    }
};

// Starting from 12 and 40: 39 ticks leave the combo at 12, and the 40th drops it to 11. From then
// on it loses one a tick: 10 more ticks reach 1, the next reaches 0, and it stays at 0 without
// going negative.
TEST_F(Scoring, AComboOfTwelveHoldsFortyTicksThenDrainsInTwelve) {
    g().combo = 12;
    g().combotime = 40;  // as a kill leaves them
    session->tick(39);
    EXPECT_EQ(g().combo, 12);
    session->tick();
    EXPECT_EQ(g().combo, 11);
    session->tick(10);
    EXPECT_EQ(g().combo, 1);
    session->tick();
    EXPECT_EQ(g().combo, 0);
    session->tick(5);
    EXPECT_EQ(g().combo, 0);
}

// A nonzero exittimer holds both values: combotime at 1 would run out on the next tick, yet after
// 3 ticks neither it nor the combo has moved.
TEST_F(Scoring, TheComboIsFrozenDuringTheExitPhase) {
    g().combo = 12;
    g().combotime = 1;
    g().exittimer = 1;
    session->tick(3);
    EXPECT_EQ(g().combo, 12);
    EXPECT_EQ(g().combotime, 1);
}

// The step is checked one tick after the kills, so it is applied in the tick rather than inside
// awardKill. At 50 kills the multiplier becomes 2, nextmulti becomes 100 and the counter restarts
// at 0. After 100 more the multiplier becomes 3 and nextmulti 200.
TEST_F(Scoring, TheMultiplierStepsAfterFiftyKillsAndAgainAfterAHundredMore) {
    auto kill = [this](int n) {
        for (int i = 0; i < n; ++i) {
            auto victim = TestEnemy::Create(100, 100);
            awardKill(g(), *victim, KillPath::Shot);
        }
    };
    kill(49);
    session->tick();
    EXPECT_EQ(g().multiplier, 1);
    kill(1);
    session->tick();
    EXPECT_EQ(g().multiplier, 2);
    EXPECT_EQ(g().nextmulti, 100);
    EXPECT_EQ(g().multipliercounter, 0);
    kill(99);
    session->tick();
    EXPECT_EQ(g().multiplier, 2);
    kill(1);
    session->tick();
    EXPECT_EQ(g().multiplier, 3);
    EXPECT_EQ(g().nextmulti, 200);
}

// The first tick at 9,999,999 settles the baseline. Jumping to 20,000,001 passes both 10,000,000
// and 20,000,000, but lifecount advances by 10,000,000 at most once a tick. It reaches 20,000,000
// with one life, then 30,000,000 with the second, and then stops because the score is below
// 30,000,000.
TEST_F(Scoring, PassingTwoLifeThresholdsInOneTickGivesOneLifeThatTickAndOneTheNext) {
    g().score = 9'999'999;
    session->tick();
    const int lives = g().lives;
    g().score = 20'000'001;
    session->tick();
    EXPECT_EQ(g().lives, lives + 1);
    EXPECT_EQ(g().lifecount, 20'000'000);
    session->tick();
    EXPECT_EQ(g().lives, lives + 2);
    EXPECT_EQ(g().lifecount, 30'000'000);
    session->tick(3);
    EXPECT_EQ(g().lives, lives + 2);
}

// Both values are past 2^32 (about 4.29 billion). Only 5,000,000 separates them, so one step of
// 10,000,000 takes lifecount to 30,005,000,000, above the score. The remaining two ticks then give
// nothing.
TEST_F(Scoring, AScoreBeyondThirtyTwoBitsStillGivesOneLifePerThreshold) {
    g().score = 30'000'000'000;
    g().lifecount = 29'995'000'000;
    const int lives = g().lives;
    session->tick(3);
    EXPECT_EQ(g().lives, lives + 1);
    EXPECT_EQ(g().lifecount, 30'005'000'000);
}

// levelsCompleted 1 makes this the second stage. The loop runs past wave tick 60 to 70, and
// give1up is back to 0 once the life is paid.
TEST_F(Scoring, TheSecondStageGivesOneLifeAtWaveTickSixty) {
    start();
    g().levelsCompleted = 1;
    const int lives = g().lives;
    while (g().gametimer < 70) session->tick();
    EXPECT_EQ(g().lives, lives + 1);
    EXPECT_EQ(g().give1up, 0);
}

// The enemy stands 300 to the ship's side and is only added to the list. From 240, 119 ticks reach
// 359 with nothing paid; the 120th reaches 360 and pays 3000, which is 1000 times the multiplier
// of 3.
TEST_F(Scoring, HoldingFireWithEnemiesAboutPaysFirstAtDangerTime360) {
    auto idle = TestEnemy::Create(g().p1->x + 300, -g().p1->y);
    g().enemylist.addLast(idle);
    g().dangerTime = 240;
    g().multiplier = 3;
    session->tick(119);
    EXPECT_EQ(g().dangerTime, 359);
    EXPECT_EQ(g().score, 0);
    session->tick();
    EXPECT_EQ(g().score, 3000);
    EXPECT_EQ(g().dangercount, 1);
}

// Index 9 is set in both the lasting and the per-run flags, and one logo is queued. A second tick
// queues no duplicate.
TEST_F(Scoring, TheHiscoreAchievementComesInARunAndNeverInAChallenge) {
    g().score = 250'000'000;
    session->tick();
    EXPECT_EQ(achievementFlags[9], 1);
    EXPECT_EQ(runAchievementFlags[9], 1);
    EXPECT_EQ(achievementLogoList.count(), 1u);
    session->tick();
    EXPECT_EQ(achievementLogoList.count(), 1u);

    // TearDown is called by hand to zero the flags before the challenge session (practicemode 1).
    // There, even a higher score leaves flag 9 at 0.
    TearDown();
    start(1);
    g().score = 900'000'000;
    session->tick(3);
    EXPECT_EQ(achievementFlags[9], 0);
}

}  // namespace
