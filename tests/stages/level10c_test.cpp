// level10c: the grid's geometry, the centre tile on the first grid tick, the eight others and
// the frenzy 101 ticks after the ninth, the laser patterns and their pause while the ship
// cannot move, the frame and lasers as traps, the frenzy's swarm, heart and end, the timeout
// (only for an unfinished grid), the exits of the live combo, the fruit challenge and its
// record, and setting up and freeing.
#include "stages/level10c.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"

namespace {

class Level10c : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        levelProfiles[9][2].misc = 0;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[9][2].misc = 0;
    }
    // Puts the ship (world position) on tile i's mark.
    void shipOnTile(int i) {
        const auto mark = stage.tileMark(i);
        stage.playerx = mark[0];
        stage.playery = mark[1];
    }
    void shipAtCentre() {
        stage.playerx = 800;
        stage.playery = -600;
    }
    int tick = 1;
    void update() { stage.Update(nullptr, tick++, 0, 0); }

    testsupport::TemplateModels templates{&bordermeshes[9], &bordermeshes[2], &msdbananamesh, &mesh14cbomb,
                                          &bigheartmesh};
    level10c stage;
    testsupport::WaveProbe wave{stage};
    GlShrapList sparks;
    FlameRingList rings;
    ExplosionList explosions;
};

TEST_F(Level10c, EveryCallStoresTheSplitTargets) {
    EXPECT_EQ(wave.call(-1), 0);
    EXPECT_EQ(leveltitle, "Big Nasty Grid!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(exit2combo, 120);
    EXPECT_EQ(exit3combo, 160);
    EXPECT_EQ(stage.medaltarget, 1400);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 3);
}

TEST_F(Level10c, UnturnedPostsStandOnTwoSquaresAndEveryMarkLiesInItsOwnTile) {
    stage.placeGrid();
    for (const auto& p : stage.innerAt) {
        EXPECT_NEAR(std::abs(p[0] - 800), 106.07f, 0.01f);
        EXPECT_NEAR(std::abs(p[1] + 600), 106.07f, 0.01f);
    }
    for (int j = 8; j < 12; ++j) {
        EXPECT_NEAR(std::abs(stage.outerAt[static_cast<std::size_t>(j)][0] - 800), 306.2f, 0.1f);
        EXPECT_NEAR(std::abs(stage.outerAt[static_cast<std::size_t>(j)][1] + 600), 306.2f, 0.1f);
    }
    // on screen: tile 0 top right, 2 top left, 6 bottom right, 8 bottom left
    EXPECT_GT(stage.tileMark(0)[0], 900);
    EXPECT_GT(stage.tileMark(0)[1], -500);
    EXPECT_LT(stage.tileMark(8)[0], 700);
    EXPECT_LT(stage.tileMark(8)[1], -700);
    for (const float turn : {0.0f, 37.5f}) {
        stage.ballsrot = turn;
        stage.placeGrid();
        for (int i = 0; i < 9; ++i) {
            const auto mark = stage.tileMark(i);
            for (int k = 0; k < 9; ++k)
                EXPECT_EQ(stage.gridList[static_cast<std::size_t>(k)].contains(mark[0], -mark[1]), k == i ? 1 : 0)
                    << "mark " << i << " tile " << k << " turn " << turn;
        }
    }
}

// The ship reads as the arena centre while it cannot move: the centre tile lights at once.
TEST_F(Level10c, TheCentreTileLightsOnTheFirstGridTickAndEightMoreStartTheFrenzy101TicksLater) {
    shipAtCentre();
    update();
    EXPECT_EQ(stage.gridindex, 1);
    EXPECT_EQ(stage.lighttiles[4], 1);
    EXPECT_EQ(stage.gridOrder[0], 4);
    update();
    EXPECT_EQ(stage.gridindex, 1) << "a tile entered again is not counted twice";
    const std::vector<int> route = {0, 1, 2, 3, 5, 6, 7, 8};
    for (const int i : route) {
        shipOnTile(i);
        update();
        shipOnTile(i);
        update();
    }
    EXPECT_EQ(stage.gridindex, 9);
    EXPECT_EQ(stage.gridOrder[8], 8);
    EXPECT_EQ(stage.phasetimer, 2);
    for (int n = 0; n < 98; ++n) update();
    EXPECT_EQ(stage.phasetimer, 100);
    EXPECT_EQ(stage.phase2, 0) << "the lasers and frame still kill";
    update();
    EXPECT_EQ(stage.phase2, 1) << "the 101st tick counted from the ninth tile's";
    update();
    EXPECT_EQ(stage.hearttimer, 1);
    for (const int on : stage.lasersActive) EXPECT_EQ(on, 0);
}

// The pattern starts at 3 and switches at timer 100, 200, 300 ... (4, 0 = unchanged, 1, 2, 3),
// flashing 60 ticks before each; the clock and its switches pause while the ship cannot move.
TEST_F(Level10c, PatternsChangeEvery100FreeTicksWithAFlashAheadAndPauseWhileTheShipCannotMove) {
    shipAtCentre();
    stage.p1canmove = 1;
    for (int n = 0; n < 39; ++n) update();
    EXPECT_EQ(stage.flashlines, 0);
    update();
    EXPECT_EQ(stage.timer, 40);
    EXPECT_EQ(stage.flashlines, 1);
    for (int n = 0; n < 60; ++n) update();
    EXPECT_EQ(stage.timer, 100);
    EXPECT_EQ(stage.pattern, 4);
    EXPECT_EQ(stage.flashlines, 0);
    EXPECT_EQ(stage.lasersActive, (std::array<int, 12>{1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1}));
    stage.p1canmove = 0;
    for (int n = 0; n < 50; ++n) update();
    EXPECT_EQ(stage.timer, 100);
    EXPECT_EQ(stage.pattern, 4) << "paused on a switch tick, the pattern does not run on";
    stage.p1canmove = 1;
    for (int n = 0; n < 100; ++n) update();
    EXPECT_EQ(stage.pattern, 0);
    EXPECT_EQ(stage.lasersActive, (std::array<int, 12>{1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1})) << "0 keeps pattern 4";
    for (int n = 0; n < 100; ++n) update();
    EXPECT_EQ(stage.pattern, 1);
    EXPECT_EQ(stage.lasersActive, (std::array<int, 12>{0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1}));
}

TEST_F(Level10c, TheFrameAndLiveLasersKillWithinThree) {
    stage.placeGrid();
    stage.lasersActive = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto& a = stage.outerAt[8];
    const auto& b = stage.outerAt[9];
    const float frameX = (a[0] + b[0]) / 2, frameY = (a[1] + b[1]) / 2;  // top edge, y up
    const auto& l0 = stage.innerAt[0];
    const auto& l1 = stage.innerAt[1];
    const float laserX = (l0[0] + l1[0]) / 2, laserY = (l0[1] + l1[1]) / 2;
    struct Case {
        const char* what;
        float x, y;
        int hit;
    };
    for (const Case& c : {Case{"on the frame", frameX, frameY - 2.9f, 1}, Case{"near the frame", frameX, frameY - 3.2f, 0},
                          Case{"on laser 0", laserX, laserY + 2.9f, 1}, Case{"beside it", laserX, laserY + 3.2f, 0}}) {
        player p1;
        p1.x = c.x;
        p1.y = c.y;
        EXPECT_EQ(stage.checktrapcollisions(p1), c.hit) << c.what;
    }
    player p1;
    p1.x = laserX;
    p1.y = laserY;
    stage.lasersActive[0] = 0;
    EXPECT_EQ(stage.checktrapcollisions(p1), 0) << "a laser switched off";
    p1.x = frameX;
    p1.y = frameY;
    for (int level10c::*flag : {&level10c::phase2, &level10c::atend}) {
        stage.*flag = 1;
        EXPECT_EQ(stage.checktrapcollisions(p1), 0);
        stage.*flag = 0;
    }
    stage.bordershidden = 1;
    EXPECT_EQ(stage.checktrapcollisions(p1), 0);
}

TEST_F(Level10c, GunnersComeEvery30TicksOnTheCircleOf365) {
    EXPECT_TRUE(wave.markersAt(29).empty());
    const auto markers = wave.markersAt(30);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_STREQ(markers[0]->enemy->className(), "gunner10c");
    EXPECT_EQ(markers[0]->length, 120);
    EXPECT_NEAR(std::hypot(markers[0]->x - 800, markers[0]->y - 600), 365, 1.5f);
    EXPECT_TRUE(wave.markersAt(2400).empty());
}

// A swarm every 4 ticks until hearttimer 1400, the heart at exactly 1200, the end once the
// frenzy has run 1500 ticks and the list is empty.
TEST_F(Level10c, TheFrenzyBringsAWotsitEvery4TicksTheHeartAt1200AndEndsAfter1500WhenEmpty) {
    stage.phase2 = 1;
    stage.gridindex = 9;
    stage.hearttimer = 10;
    EXPECT_EQ(wave.markersAt(4002).size(), 0u);
    const auto swarm = wave.markersAt(4004);
    ASSERT_EQ(swarm.size(), 1u);
    EXPECT_STREQ(swarm[0]->enemy->className(), "wotsit10c");
    EXPECT_EQ(swarm[0]->length, 30);
    EXPECT_NEAR(std::hypot(swarm[0]->x - 800, swarm[0]->y - 600), 385, 1.5f);
    stage.hearttimer = 1200;
    const auto heart = wave.markersAt(4005);
    ASSERT_EQ(heart.size(), 1u);
    EXPECT_STREQ(heart[0]->enemy->className(), "bigheart");
    EXPECT_EQ(heart[0]->length, 240);
    EXPECT_EQ(heart[0]->size2, 2);
    stage.hearttimer = 1400;
    EXPECT_TRUE(wave.markersAt(4008).empty());
    stage.hearttimer = 1500;
    EXPECT_EQ(wave.call(4009), 0);
    stage.hearttimer = 1501;
    wave.enemies.addLast(enemybullet::Create(0, 0, "", 1, 0, 0));
    EXPECT_EQ(wave.call(4010), 0);
    wave.enemies.clear();
    stage.wavefailed = 1;
    EXPECT_EQ(wave.call(4011), 1);
    EXPECT_EQ(stage.wavefailed, 0);
    EXPECT_EQ(stage.atend, 1);
}

// Finishing the grid lifts the limit even while the frenzy is still ahead (a grid finished at
// 2350 starts its frenzy at about 2450); an unfinished one fails at 2400 and auto-kills all.
TEST_F(Level10c, OnlyAnUnfinishedGridTimesOutAt2400) {
    stage.gridindex = 9;
    stage.phasetimer = 50;
    EXPECT_EQ(wave.call(2400), 0);
    EXPECT_EQ(wave.call(2449), 0);
    EXPECT_EQ(stage.wavefailed, 0);

    level10c unfinished;
    testsupport::WaveProbe probe{unfinished};
    unfinished.gridindex = 8;
    probe.enemies.addLast(enemybullet::Create(0, 0, "", 1, 0, 0));
    EXPECT_EQ(probe.call(2399), 0);
    EXPECT_EQ(probe.enemies.first()->autokill, 0);
    EXPECT_EQ(probe.call(2400), 1);
    EXPECT_EQ(probe.enemies.first()->autokill, 1);
    EXPECT_EQ(probe.enemies.first()->autokilltime, 1);
    EXPECT_EQ(unfinished.wavefailed, 1);
    EXPECT_EQ(unfinished.atend, 1);
    EXPECT_EQ(unfinished.canextend, 0);
    unfinished.resetproperties();
    EXPECT_EQ(unfinished.canextend, 1) << "a retry brings the frenzy back";
}

TEST_F(Level10c, TheExitsFollowTheLiveComboStrictlyAbove800And1000) {
    for (const auto& [combo, unlocked] :
         std::vector<std::pair<int, int>>{{800, 0}, {801, 1}, {1000, 1}, {1001, 2}, {800, 0}}) {
        wave.call(9, combo);
        EXPECT_EQ(exitsunlocked, unlocked) << "combo " << combo;
        EXPECT_EQ(exit2combo, 120);
    }
}

TEST_F(Level10c, TheCountdownShowsInTheGridPhaseAndTheFruitCountInTheChallenge) {
    stage.Update(nullptr, 0, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "Timeout:");
    EXPECT_EQ(stage.hudextraline2, "40");
    stage.Update(nullptr, 2341, 0, 0);
    EXPECT_EQ(stage.hudextraline2, "0");
    stage.practicemode = 1;
    stage.fruitcollected = 3;
    stage.Update(nullptr, 10, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "fruit collected:");
    EXPECT_EQ(stage.hudextraline2, "3/12");
}

// The fruit walks tiles 0..8 and back to 0; tiles never light; 12 wins and 11 does not; the
// record keeps the best count; a lost life starts the count again.
TEST_F(Level10c, TheChallengeFruitWalksTheTilesAndTwelveWin) {
    stage.practicemode = 1;
    stage.createent();
    std::vector<int> walked;
    for (int n = 0; n < 12; ++n) {
        const auto at = std::find(stage.showfruit.begin(), stage.showfruit.end(), 1);
        ASSERT_NE(at, stage.showfruit.end());
        const int tile = static_cast<int>(at - stage.showfruit.begin());
        walked.push_back(tile);
        shipOnTile(tile);
        update();
        stage.addeffects(sparks, rings, explosions);
        if (n == 10) {
            EXPECT_EQ(stage.fruitcollected, 11);
            EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 0);
        }
    }
    EXPECT_EQ(walked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2}));
    EXPECT_EQ(stage.gridindex, 0);
    EXPECT_EQ(stage.lighttiles, (std::array<int, 9>{}));
    EXPECT_EQ(stage.phase2, 0);
    EXPECT_EQ(sparks.count(), 12u * 50u);
    EXPECT_EQ(stage.fruitcollected, 12);
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 1);
    EXPECT_EQ(levelProfiles[9][2].misc, 12);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    stage.practicereset(wave.enemies);
    EXPECT_EQ(stage.fruitcollected, 0);
    EXPECT_EQ(stage.showfruit[0], 1);
    EXPECT_EQ(stage.showfruit[3], 0);
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 0);
    EXPECT_EQ(levelProfiles[9][2].misc, 12) << "the best count stays";
    stage.Free();
}

TEST_F(Level10c, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level10c>(
        [](int practicemode, int setting) -> std::size_t {
            return 3 + 16 + static_cast<std::size_t>(practicemode) + (setting == 1 ? 3 + 25 + 25 : 0);
        });
}

// Through the real session: the ship starts in the centre tile, which lights on the first
// tick of the grid.
TEST(Level10cSession, TheShipStartsInTheCentreTileWhichLightsAtOnce) {
    auto s = testsupport::HeadlessSession::withRealStages(10, 2, BLORPTIDE_BUILD_DIR "/res", 3);
    newgame& g = s->game();
    ASSERT_STREQ(g.currentStage()->className(), "level10c");
    ASSERT_TRUE(s->tick());
    const auto& stage = static_cast<level10c&>(*g.currentStage());
    EXPECT_EQ(stage.gridindex, 1);
    EXPECT_EQ(stage.lighttiles[4], 1);
    s->tickUntilWave();
    EXPECT_EQ(stage.gridindex, 1);
}

}  // namespace
