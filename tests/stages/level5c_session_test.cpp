// level5c played in a session through the stage table: the drum and the edge kill the ship,
// bullets behind the drum go, the boss phase left alone (the boss's arrival, its lasers and
// cannon shots, the corner cannons, its leaving with no score, the wave's end and the only
// exit into 6c), a death in the boss phase resuming at 3000 with the machine turning, and the
// challenge's boss at its practice timing, finished to meet the goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "enemies/boss6c.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/warppoint.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/ship_loss.h"
#include "stages/level5c.h"

namespace {

class Level5cSession : public ::testing::Test {
protected:
    void start(int practicemode) {
        s.reset();
        s = testsupport::HeadlessSession::withRealStages(5, 2, BLORPTIDE_BUILD_DIR "/res", 3, practicemode);
        s->tickUntilWave();
        s->game().lives = 1000;
    }
    void TearDown() override { levelProfiles[4][2].misc = savedRecord; }
    level5c& stage() { return static_cast<level5c&>(*s->game().currentStage()); }
    newgame& g() { return s->game(); }

    // One tick with the ship kept alive 200 ahead of the drum: new markers are noted by class
    // and tick and dropped (except the boss's); the boss's shots are counted by class and
    // removed, and so are the corner cannons' spinners.
    void calmTick() {
        newgame& game = g();
        if (game.playerdying == 0 && game.p1->entity != nullptr) {
            PositionEntity(game.p1->entity, stage().crusherx + 200, -600, 0);
            game.p1->x = stage().crusherx + 200;
        }
        for (auto& m : game.spawnpointlist) {
            if (std::find(seen.begin(), seen.end(), m) != seen.end()) continue;
            seen.push_back(m);
            const std::string kind = m->enemy->className();
            markerTicks[kind].push_back(game.gametimer);
            if (kind != "boss6c") {
                m->Free();
                game.spawnpointlist.remove(m);
            }
        }
        for (auto& e : game.enemylist) {
            const std::string kind = e->className();
            if (kind == "boss6c") continue;
            ++shots[kind];
            e->Free();
            game.enemylist.remove(e);
        }
        ASSERT_TRUE(s->tick());
        for (auto& e : game.enemylist)
            if (std::string(e->className()) == "boss6c" && e->time == 61) bossFirstUpdate = game.gametimer;
    }
    void runUntilWaveTick(int t) {
        for (int i = 0; i < 20000 && !(g().gametimer >= t && g().playerdying == 0); ++i) calmTick();
    }

    std::unique_ptr<testsupport::HeadlessSession> s;
    std::vector<std::shared_ptr<enemyspawnpoint>> seen;
    std::map<std::string, std::vector<int>> markerTicks;
    std::map<std::string, int> shots;
    int bossFirstUpdate = 0;  // the wave tick of the boss's first Update
    int savedRecord = levelProfiles[4][2].misc;
};

TEST_F(Level5cSession, AShipDrivenIntoTheEdgeDies) {
    start(0);
    ASSERT_STREQ(stage().className(), "level5c");
    runUntilWaveTick(200);
    ASSERT_EQ(g().liveslost, 0);
    float x = stage().p1startx;
    for (int i = 0; i < 200 && g().playerdying == 0; ++i) {
        s->dropSpawnMarkers();
        x += 6;
        PositionEntity(g().p1->entity, x, -600, 0);
        ASSERT_TRUE(s->tick());
    }
    ASSERT_NE(g().playerdying, 0);
    EXPECT_NEAR(x, stage().crusherx + 400, 12) << "died on the edge";
}

TEST_F(Level5cSession, EnemyBulletsBehindTheDrumGo) {
    start(0);
    runUntilWaveTick(400);
    const float drum = stage().crusherx;
    auto behind = enemybullet::Create(drum + 40, 600, "ball", 0, 0, 0);
    auto ahead = enemybullet::Create(drum + 120, 600, "ball", 0, 0, 0);
    for (auto& b : {behind, ahead}) {
        b->createEnt();
        g().enemylist.addLast(b);
    }
    s->dropSpawnMarkers();
    ASSERT_TRUE(s->tick());
    EXPECT_FALSE(g().enemylist.contains(behind));
    EXPECT_TRUE(g().enemylist.contains(ahead));
}

TEST_F(Level5cSession, LeftAloneTheBossFiresLeavesWithoutScoreAndTheOnlyExitLeadsTo6c) {
    start(0);
    runUntilWaveTick(2950);
    EXPECT_EQ(g().liveslost, 0);
    EXPECT_NEAR(stage().crusherx, 724.75f, 0.01f);
    EXPECT_EQ(markerTicks["timedSpinner"], (std::vector<int>{1300, 1300}));
    runUntilWaveTick(3000);
    EXPECT_FALSE(stage().edgeLive()) << "the edge is out by 3000";
    shots.clear();
    runUntilWaveTick(3200);
    EXPECT_EQ(markerTicks["boss6c"], (std::vector<int>{3100}));
    std::int64_t scoreBeforeLeaving = 0;
    for (int i = 0; i < 2000 && g().canexit == 0; ++i) {
        scoreBeforeLeaving = g().score;
        calmTick();
    }
    ASSERT_EQ(g().canexit, 1);
    // The marker counts its creation tick as the first of its 120 warning ticks.
    EXPECT_EQ(bossFirstUpdate, 3100 + 119);
    const int leftAt = g().gametimer;
    EXPECT_EQ(leftAt, bossFirstUpdate + 741) << "it leaves on its 741st update, the wave ends on the next tick";
    EXPECT_EQ(shots["bouncelaser"], 19);
    EXPECT_EQ(shots["lasercannonbullet"], 4);
    EXPECT_EQ(g().score, scoreBeforeLeaving) << "no points for a boss that leaves";
    std::vector<int> corners;
    for (int t = 3225; t < leftAt; t += 25) corners.insert(corners.end(), {t, t});
    EXPECT_EQ(markerTicks["spinner2"], corners);
    for (int i = 0; i < 400 && g().showWarpPoints == 0; ++i) calmTick();
    calmTick();
    ASSERT_TRUE(stage().warp3);
    EXPECT_EQ(stage().bossdead, 1);
    EXPECT_EQ(stage().bosshead->Hidden(), 1);
    stage().hiddentimer = 1000;
    EXPECT_EQ(stage().checkwarpcollisions(stage().warp3->collrect), 2) << "variant c of level 6";
}

TEST_F(Level5cSession, ADeathInTheBossPhaseResumesAt3000WithTheMachineTurningAndTheBossReturns) {
    start(0);
    runUntilWaveTick(3150);
    loseShip(g(), ShipLossCause::Trap);
    while (g().playerdying != 0) calmTick();
    EXPECT_EQ(g().gametimer, 3000);
    EXPECT_EQ(stage().bossdead, 0);
    const float pitch = EntityPitch(stage().bossshaft);
    calmTick();
    EXPECT_NE(EntityPitch(stage().bossshaft), pitch);
    runUntilWaveTick(3101);
    EXPECT_EQ(markerTicks["boss6c"], (std::vector<int>{3100, 3100}));
}

TEST_F(Level5cSession, TheChallengeBossComesAt1610WithThePracticeTimingsAndFinishingMeetsTheGoal) {
    levelProfiles[4][2].misc = 0;
    start(1);
    runUntilWaveTick(1500);
    EXPECT_FALSE(stage().edgeLive()) << "the challenge's edge goes out at 1500";
    shots.clear();
    for (int i = 0; i < 2000 && g().canexit == 0; ++i) calmTick();
    ASSERT_EQ(g().canexit, 1);
    EXPECT_EQ(markerTicks["boss6c"], (std::vector<int>{1550}));
    EXPECT_EQ(bossFirstUpdate, 1550 + 59);
    EXPECT_EQ(g().gametimer, bossFirstUpdate + 741);
    EXPECT_EQ(shots["bouncelaser"], 37);
    EXPECT_EQ(shots["lasercannonbullet"], 9);
    for (int i = 0; i < 400 && !stage().warp3; ++i) calmTick();
    ASSERT_TRUE(stage().warp3);
    for (int i = 0; i < 2000 && g().challengeverdict == 0; ++i) {
        PositionEntity(g().p1->entity, 1300, -620, 0);
        if (!s->tick()) break;
    }
    EXPECT_EQ(g().challengeverdict, 1) << "finishing the wave meets the goal";
}

}  // namespace
