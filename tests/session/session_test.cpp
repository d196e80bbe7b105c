// The game session in-process: the tick's enemy walk, the wave start, setupwave's three cases and
// freeall, on test stages and test enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/geometry.h"
#include "app/level_profiles.h"
#include "engine3d/collision_data.h"
#include "platform/keyboard.h"
#include "headless_session.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/session_globals.h"
#include "session/session_runner.h"
#include "stages/borderbase.h"
#include "test_enemy.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestEnemy;

// Ticks until the wave's first tick, at most 800 ticks. 675 − 574 = 101: the first tick with
// gametimer 1 comes 101 ticks after the first tick on which the stage's ready reads 1, and secs is
// still 0 then.
TEST(SessionWave, BeginsAHundredTicksAfterTheOpeningSwingSettles) {
    HeadlessSession s;
    int readyTick = 0;
    int waveTick = 0;
    // The 800 cap ends the loop if the wave never starts. Both ticks then stay 0 and the
    // expectations fail.
    for (int t = 1; t <= 800 && waveTick == 0; ++t) {
        s.tick();
        if (readyTick == 0 && s.stage().ready == 1) readyTick = t;
        if (s.game().gametimer == 1) waveTick = t;
    }
    EXPECT_EQ(readyTick, 574);
    EXPECT_EQ(waveTick, 675);
    EXPECT_EQ(s.game().secs, 0);
}

// One tick before the wave already gives the enemy its createEnt, but no Update. Reaching the wave
// gives exactly one Update.
TEST(SessionWave, NoEnemyMovesBeforeTheWaveButItGetsItsModelOnItsFirstWalk) {
    HeadlessSession s;
    auto enemy = TestEnemy::Create(700, 500);
    s.game().enemylist.addLast(enemy);
    s.tick();
    EXPECT_EQ(enemy->count("createEnt"), 1);
    EXPECT_EQ(enemy->count("Update"), 0);
    s.tickUntilWave();
    EXPECT_EQ(enemy->count("Update"), 1);
}

// The enemy joins after the wave. Other calls interleave in its log, so only the three first-tick
// calls are kept and their order is compared. An energy of 7.9 must leave originalenergy at 7.
TEST(SessionEnemyWalk, FirstTickRunsCreateEntSkippauseAndSetoriginalenergyOnceInThatOrder) {
    HeadlessSession s;
    s.tickUntilWave();
    auto enemy = TestEnemy::Create(700, 500);
    enemy->energy = 7.9f;
    s.game().enemylist.addLast(enemy);
    s.tick(3);
    std::vector<std::string> firsts;
    for (const std::string& call : enemy->calls)
        if (call == "createEnt" || call == "skippause" || call == "setoriginalenergy") firsts.push_back(call);
    EXPECT_EQ(firsts, (std::vector<std::string>{"createEnt", "skippause", "setoriginalenergy"}));
    EXPECT_EQ(enemy->originalenergy, 7);
    EXPECT_EQ(enemy->time, 60);
}

// A single tick must give the appended child its createEnt, its Update and its bullet count. This
// shows that the walk reaches elements added to the list during the same pass.
TEST(SessionEnemyWalk, AnEnemyAppendedDuringTheWalkGetsItsFirstTickInThatWalk) {
    HeadlessSession s;
    s.tickUntilWave();
    auto child = TestEnemy::Create(650, 550);
    child->isbullet = 1;
    auto parent = TestEnemy::Create(700, 500);
    // `fired` is captured mutable, so the child is appended only on the parent's first Update and
    // not again on every later tick.
    parent->onUpdate = [child, fired = false](TestEnemy&, player&, EnemyList& list) mutable {
        if (!fired) list.addLast(child);
        fired = true;
        return 0;
    };
    s.game().enemylist.addLast(parent);
    s.tick();
    EXPECT_EQ(child->count("createEnt"), 1);
    EXPECT_EQ(child->count("Update"), 1);
    EXPECT_EQ(child->countedIfBullet, 1);
}

// An Update that returns 1 must remove the enemy and Free it once. It explodes only when isbullet
// is 0, and none of the steps named below may follow for it.
TEST(SessionEnemyWalk, AnEnemyWhoseUpdateEndsItTakesNoFurtherStep) {
    struct Case {
        int isbullet;
        int explosions;  // a finished non-bullet explodes, a bullet does not
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}}) {
        HeadlessSession s;
        s.tickUntilWave();
        auto enemy = TestEnemy::Create(700, 500);
        enemy->isbullet = c.isbullet;
        enemy->updateResult = 1;
        s.game().enemylist.addLast(enemy);
        s.tick();
        EXPECT_FALSE(s.game().enemylist.contains(enemy));
        EXPECT_EQ(enemy->count("makeExplosions"), c.explosions) << "isbullet " << c.isbullet;
        EXPECT_EQ(enemy->count("Free"), 1);
        for (const char* later : {"checkautokill", "addeffects", "checkselfcollisions", "keepinbounds"})
            EXPECT_EQ(enemy->count(later), 0) << later;
    }
}

// One tick first sets the baseline Update counts. Over the next five ticks with playerdying set,
// the invulnerable enemy gets no Update and the other gets all five.
TEST(SessionEnemyWalk, InvulnerableEnemiesStandStillWhileTheShipDies) {
    HeadlessSession s;
    s.tickUntilWave();
    auto wall = TestEnemy::Create(700, 500);
    wall->isinv = 1;
    auto grunt = TestEnemy::Create(900, 500);
    s.game().enemylist.addLast(wall);
    s.game().enemylist.addLast(grunt);
    s.tick();
    const int wallUpdates = wall->count("Update");
    const int gruntUpdates = grunt->count("Update");
    s.game().playerdying = 1;
    s.tick(5);
    EXPECT_EQ(wall->count("Update"), wallUpdates);
    EXPECT_EQ(grunt->count("Update"), gruntUpdates + 5);
}

// A lone bullet lets levelOver become 1. Then a killnow enemy is removed and counted in
// autokilledenemies, while the remaining non-bullet keeps levelOver at 0.
TEST(SessionEnemyWalk, AutoKilledEnemiesAreCountedAndNonBulletsHoldTheWaveOpen) {
    HeadlessSession s;
    s.tickUntilWave();
    auto bullet = TestEnemy::Create(700, 500);
    bullet->isbullet = 1;
    s.game().enemylist.addLast(bullet);
    s.tick();
    EXPECT_EQ(s.game().levelOver, 1) << "a bullet alone does not hold the wave open";
    auto enemy = TestEnemy::Create(720, 500);
    enemy->killnow = 1;
    auto stayer = TestEnemy::Create(900, 500);
    s.game().enemylist.addLast(enemy);
    s.game().enemylist.addLast(stayer);
    s.tick();
    EXPECT_FALSE(s.game().enemylist.contains(enemy));
    EXPECT_EQ(s.game().autokilledenemies, 1);
    EXPECT_EQ(s.game().levelOver, 0);
}

// setupwave: a respawn, a retry and the next level. None creates a stage object; a retry
// rebuilds the same one, the next level builds the next cell's.
TEST(SessionSetupwave, RespawnRetryAndNextLevelCreateNoStageObject) {
    HeadlessSession s;
    s.tickUntilWave();
    newgame& g = s.game();
    // A snapshot of every cell's stage pointer in row order, with null for empty cells, for
    // comparison after each setupwave.
    std::vector<borderbase*> cells;
    for (auto& row : g.levelarray)
        for (auto& cell : row) cells.push_back(cell.get());

    // True if each cell still holds the object from the snapshot or is now empty. A cell refilled
    // with a different object makes it false.
    auto sameCellsOrEmptied = [&] {
        int i = 0;
        for (auto& row : g.levelarray)
            for (auto& cell : row) {
                if (cell && cell.get() != cells[i]) return false;
                ++i;
            }
        return true;
    };

    // Held by the test: leaving the level releases the stage from its cell.
    const auto first_ = std::static_pointer_cast<testsupport::TestStage>(g.levelarray[0][0]);
    const testsupport::TestStage& first = *first_;
    // Respawn: with playerdying set, setupwave must neither rebuild the stage nor take a life.
    g.playerdying = 1;
    g.setupwave();
    EXPECT_EQ(first.createentCalls, 1) << "a respawn does not rebuild the stage";
    EXPECT_EQ(g.lives, 3);

    // Retry: the same stage object is freed and built again, and lives drop from 3 to 2.
    g.exitID = -1;
    g.setupwave();
    EXPECT_EQ(first.freeCalls, 1);
    EXPECT_EQ(first.createentCalls, 2) << "a retry rebuilds the same object";
    EXPECT_EQ(g.lives, 2) << "a retry in a run costs a life";
    EXPECT_TRUE(sameCellsOrEmptied());

    // The profiles are reset before the exit, so the visited flags checked below can only have
    // been set by this setupwave.
    resetLevelProfiles();
    // Exit 1 moves to level 2, sublevel 1. The cell of the stage just left becomes null, and
    // s.stage() is now a newly built stage with one createent.
    g.exitID = 1;
    g.setupwave();
    EXPECT_EQ(first.freeCalls, 2);
    EXPECT_EQ(g.levelarray[0][0], nullptr) << "the stage left is released with its cell";
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(g.sublevel, 1);
    EXPECT_EQ(s.stage().createentCalls, 1);
    for (int variant = 0; variant < 3; ++variant)
        EXPECT_EQ(levelProfiles[1][variant].visited, 1) << "leaving level 1 opens all of level 2";
    EXPECT_TRUE(sameCellsOrEmptied());
}

TEST(SessionSetupwave, ALostLifeKeepsInvulnerableEnemiesAndCrawlersAndAnExitClearsAll) {
    HeadlessSession s;
    s.tickUntilWave();
    newgame& g = s.game();
    auto inv = TestEnemy::Create(600, 500);
    inv->isinv = 1;
    auto crawler = TestEnemy::Create(650, 500);
    crawler->isCrawl = 1;
    auto plain = TestEnemy::Create(700, 500);
    for (auto& e : {inv, crawler, plain}) g.enemylist.addLast(e);
    g.playerdying = 1;
    g.setupwave();
    EXPECT_TRUE(g.enemylist.contains(inv));
    EXPECT_TRUE(g.enemylist.contains(crawler));
    EXPECT_FALSE(g.enemylist.contains(plain));
    // Exit 0 clears the whole list, including the invulnerable enemy and the crawler that the
    // respawn kept.
    g.exitID = 0;
    g.setupwave();
    EXPECT_TRUE(g.enemylist.empty());
}

TEST(SessionSetupwave, ARetryInAChallengeLeavesNoLives) {
    // With the session arguments (3, 1, 1), which the test name treats as a challenge, one
    // setupwave leaves lives at 0 rather than taking a single life.
    HeadlessSession s(3, 1, 1);
    s.tickUntilWave();
    s.game().setupwave();
    EXPECT_EQ(s.game().lives, 0);
}

// The close-range energy: the session's own 75 on its first stage, 95 from every setupwave on
// (respawn, retry, next level).
TEST(SessionSetupwave, TheFirstStageStartsWithTheSessionsEnergyAndEverySetupwaveRefillsIt) {
    HeadlessSession s;
    newgame& g = s.game();
    // Before any setupwave, powerradius holds the session's own 75.
    EXPECT_EQ(g.powerradius, 75.0f);
    struct Start {
        int playerdying, exitID;
        const char* what;
    };
    // Each start first sets powerradius to 10. A reading of 95 afterwards therefore shows that
    // this setupwave wrote the value, not that an earlier one was kept.
    for (const Start& start : {Start{1, -1, "respawn"}, Start{0, -1, "retry"}, Start{0, 0, "next level"}}) {
        g.powerradius = 10;
        g.playerdying = start.playerdying;
        g.exitID = start.exitID;
        g.setupwave();
        EXPECT_EQ(g.powerradius, 95.0f) << start.what;
    }
}

// A session that ends in mid-fade (a game over, a quit) leaves the warp fade low; the next one
// starts under the full black fade again.
TEST(SessionStart, TheNextSessionWarpsInFromTheFullFade) {
    HeadlessSession s;
    ASSERT_TRUE(s.tick(100));
    EXPECT_LT(warpfade, 0.5f) << "the warp-in fade clears while the session runs";
    s.runner().quit();
    s.runner().finish();
    // Only constructing the next runner must bring warpfade back to 1.0. The runner is then
    // finished like the first one.
    SessionRunner next(1, 0, 0, 0);
    EXPECT_EQ(warpfade, 1.0f);
    next.finish();
}

// freeall frees only the stages whose createent ran and whose Free has not run since.
TEST(SessionFreeall, FreesOnlyBuiltStagesAndEachOnce) {
    // These shared pointers keep the stage objects readable after the session and its level array
    // are gone.
    std::vector<std::shared_ptr<testsupport::TestStage>> stages;
    {
        HeadlessSession s;
        for (auto& row : s.game().levelarray)
            for (auto& cell : row)
                if (cell) stages.push_back(std::static_pointer_cast<testsupport::TestStage>(cell));
        s.tickUntilWave();
        s.game().exitID = 0;
        s.game().setupwave();  // level 1 freed and released, 2a built
    }
    // Only level 1 and 2a were built, once each, so the builds total 2. Every one of the 46 stages
    // must show as many frees as builds, which includes 0 for 0.
    int built = 0;
    for (auto& stage : stages) {
        EXPECT_EQ(stage->freeCalls, stage->createentCalls) << "every stage freed once per build";
        built += stage->createentCalls;
    }
    EXPECT_EQ(built, 2);
    EXPECT_EQ(stages.size(), 46u);
}

// Clearing collision results keeps the registered pairs, so the ship keeps sliding along walls
// after a death outside the exits.
TEST(SessionCollisions, PairsSurviveEveryTickAndASetupAfterLeavingTheArena) {
    HeadlessSession s;
    s.tickUntilWave();
    // A death outside the exits followed by setupwave and three more ticks must still leave the
    // collision pairs between types 1 and 2 registered in both directions.
    s.game().diedoutsideexit = 1;
    s.game().playerdying = 1;
    s.game().setupwave();
    s.tick(3);
    const auto& pairs = TCollisionPair::collision_pairs;
    auto has = [&](int a, int b) {
        return std::any_of(pairs.begin(), pairs.end(),
                           [&](const TCollisionPair& p) { return p.src_type == a && p.des_type == b; });
    };
    EXPECT_TRUE(has(1, 2));
    EXPECT_TRUE(has(2, 1));
}

}  // namespace

namespace {

// Level 1's diamond wall: with right held the ship stops at the right corner, and with up
// held instead it slides up along the upper-right wall instead of sticking, never leaving
// the diamond (inner corners 385 from its centre (795, -610)).
TEST(SessionShip, StopsAtTheWallAndSlidesAlongIt) {
    // Real stages loaded from the build's resource directory, checked to be the class level1a.
    auto s = HeadlessSession::withRealStages(1, 0, BLORPTIDE_BUILD_DIR "/res");
    ASSERT_STREQ(s->game().currentStage()->className(), "level1a");
    s->tickUntilWave();
    platform::pressKey(39);
    s->tick(240);
    const player& ship = *s->game().p1;
    const float stopX = ship.x;
    // The ship must have passed x 1100 but stopped short of 1180, which is the diamond centre 795
    // plus the corner distance 385.
    EXPECT_GT(stopX, 800 + 300);
    EXPECT_LT(stopX, 795 + 385);
    s->tick(30);
    // Thirty more ticks with the key held may move it less than half a unit.
    EXPECT_NEAR(ship.x, stopX, 0.5f) << "the wall holds the ship";
    const float yBefore = ship.y;
    platform::releaseKey(39);
    platform::pressKey(38);
    s->tick(60);
    EXPECT_GT(ship.y, yBefore + 50) << "up moves the ship along the wall";
    EXPECT_LT(ship.x, stopX - 30) << "the slanted wall turns it inwards";
    // |x − 795| + |y + 610| is the ship's distance from the diamond's centre measured along its
    // sides. It must stay within the 385 corner distance plus half a unit.
    EXPECT_LT(std::abs(ship.x - 795) + std::abs(ship.y + 610), 385.5f);
}

}  // namespace
