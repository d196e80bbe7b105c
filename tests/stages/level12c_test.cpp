// level12c: the parameters, the spawn circles and periods of both versions (nothing at 1200,
// 299 bonus grunts), the judgement at 2400, the balls and the laser loop (tested as 8 chords
// per half circle, drawn as 16; frozen with the exits, gone with the border), the score record,
// the bullet circle and setting up and freeing.
#include "stages/level12c.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/degree_trig.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybase.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"
#include "stage_set_up_and_free.h"

namespace {

// Tests level12c by calling its wave function through a WaveProbe and by updating the stage
// directly. The tests check the parameters, the spawn circles and periods of both versions, the
// bonus run and judgement, the four turning balls and the closed loop of sides and arcs that kills
// the ship, the record, the bullet circle and the entity count. SetUp builds the stage's entities
// and gives the test ship a cube entity, because trapAt moves that entity before
// checktrapcollisions reads it. TearDown frees the stage, resets the shared parameters and
// restores the record slot levelProfiles[11][2].misc.
class Level12c : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(12);
        savedRecord = levelProfiles[11][2].misc;
        stage.createent();
        ship.entity = CreateCube();
    }
    void TearDown() override {
        stage.Free();
        resetStageParams();
        backgrounds = 1;
        levelProfiles[11][2].misc = savedRecord;
    }
    // The ship at world (x, y).
    int trapAt(float x, float y) {
        PositionEntity(ship.entity, x, y, 0);
        return stage.checktrapcollisions(ship);
    }

    testsupport::TemplateModels templates{&bordermeshes[9], &bordermeshes[2]};
    level12c stage;
    testsupport::WaveProbe wave{stage};
    player ship;
    int savedRecord = 0;
};

TEST_F(Level12c, EveryCallStoresTheParametersAndTheSceneSetsItsCamera) {
    // The priming call (t = -1) returns 0 and makes no marker, but it stores the parameters and
    // the camera settings.
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Mines a ppiint!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(midwavetime, 1200);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 300);
    EXPECT_EQ(exit3combo, 400);
    EXPECT_EQ(stage.medaltarget, 1600);
    EXPECT_FLOAT_EQ(camspeed, 0.5f);
    EXPECT_FLOAT_EQ(stage.camstartrad, 500);
    EXPECT_FLOAT_EQ(stage.camzoom2d, 0.0023f);
    EXPECT_TRUE(wave.spawns.empty());
}

TEST_F(Level12c, SpawnsFollowTheirCirclesAndPeriodsInBothVersions) {
    struct Case {
        int practicemode, t;
        int grunts, bombs;
        float radius;
    };
    // Each case gives the version, the tick, the grunts and bombs expected there, and the radius
    // round (800, 600) they must lie on. That radius is 300 up to 1200 and 350 after it, with 1200
    // itself empty. Bombs join the grunts at 1260 in the normal stage and at 1220 in practice.
    const Case cases[] = {
        {0, 12, 1, 0, 300},   {0, 13, 0, 0, 0},     {0, 1188, 1, 0, 300}, {0, 1200, 0, 0, 0},
        {0, 1230, 1, 0, 350}, {0, 1260, 1, 1, 350}, {0, 2370, 1, 0, 350}, {0, 2380, 0, 0, 0},
        {1, 4, 1, 0, 300},    {1, 1196, 1, 0, 300}, {1, 1200, 0, 0, 0},   {1, 1210, 1, 0, 350},
        {1, 1220, 1, 1, 350}, {1, 2390, 1, 0, 350}, {1, 2400, 0, 0, 0},
    };
    for (const Case& c : cases) {
        stage.practicemode = c.practicemode;
        wave.spawns.clear();
        // A combo of 1000 is passed; each case starts from empty spawns, so only that tick's
        // markers are counted.
        const auto made = wave.markersAt(c.t, 1000);
        int grunts = 0, bombs = 0;
        for (const auto& m : made) {
            const std::string kind = m->enemy->className();
            grunts += kind == "grunt" ? 1 : 0;
            bombs += kind == "bomb" ? 1 : 0;
            EXPECT_EQ(m->length, 30);
            EXPECT_EQ(m->x, std::trunc(m->x));
            // Only x is required to be whole, so the distance from the centre gets a tolerance of
            // 1.5.
            EXPECT_NEAR(std::hypot(m->x - 800, m->y - 600), c.radius, 1.5f) << c.t;
        }
        EXPECT_EQ(grunts, c.grunts) << c.practicemode << " at " << c.t;
        EXPECT_EQ(bombs, c.bombs) << c.practicemode << " at " << c.t;
    }
}

TEST_F(Level12c, TheBonusRunIs299GruntsInBothVersionsAndEndsAfter3000) {
    for (const int practicemode : {0, 1}) {
        resetStageParams();
        stage.practicemode = practicemode;
        wave.spawns.clear();
        // Combo 300 at 2400 meets the first threshold and unlocks the exits, which the bonus run
        // needs.
        EXPECT_EQ(wave.call(2400, 300), 0);
        ASSERT_EQ(exitsunlocked, 1);
        int grunts = 0;
        for (int t = 2401; t <= 3001; ++t) {
            const auto before = wave.spawns.count();
            EXPECT_EQ(wave.call(t, 300), t == 3001 ? 1 : 0) << t;
            // The grunts of a tick are the markers it adds to the growing spawn list.
            grunts += static_cast<int>(wave.spawns.count() - before);
        }
        EXPECT_EQ(grunts, 299) << practicemode;
        for (const auto& m : wave.spawns) EXPECT_NEAR(std::hypot(m->x - 800, m->y - 600), 300, 1.5f);
    }
}

TEST_F(Level12c, TheJudgementAt2400) {
    testsupport::expectExitJudgement<level12c>({.exit2 = 300, .exit3 = 400}, [](level12c& s) { s.createent(); });
    // A combo that reaches 300 only after the deadline keeps the wave going, without spawns,
    // until it falls again; the wave then ends without the text.
    resetStageParams();
    wave.texts.clear();
    wave.spawns.clear();
    // The deadline passes with combo 100, so the exits stay shut; 300 and 350 afterwards keep the
    // wave going without opening anything, and falling to 10 ends it.
    EXPECT_EQ(wave.call(2400, 100), 0);
    EXPECT_EQ(wave.call(2401, 300), 0);
    EXPECT_EQ(wave.call(2402, 350), 0);
    EXPECT_EQ(wave.call(2403, 10), 1);
    EXPECT_TRUE(wave.texts.empty());
    EXPECT_TRUE(wave.spawns.empty());
    EXPECT_EQ(exitsunlocked, 0);
}

TEST_F(Level12c, WithoutExitsTheBonusEndDoesNotEndTheWave) {
    testsupport::expectBonusEndNeedsExits<level12c>({.exit2 = 300, .exit3 = 400}, 3000,
                                                 [](level12c& s) { s.createent(); });
}

TEST_F(Level12c, TheBallsTurnOnASquareAndTheLoopJoinsThem) {
    // One update from rotation 0 sets ballsrot to 1. The four balls then sit 200 from world centre
    // (800, -600), 90 degrees apart, starting at angle 1/3.
    stage.Update(nullptr, 1, 0, 0);
    EXPECT_FLOAT_EQ(stage.ballsrot, 1);
    for (int i = 0; i < 4; ++i) {
        const float a = 1.0f / 3 + 90 * static_cast<float>(i);
        EXPECT_NEAR(EntityX(stage.balls[static_cast<std::size_t>(i)]), 800 + 200 * cosDeg(a), 1e-3f);
        EXPECT_NEAR(EntityY(stage.balls[static_cast<std::size_t>(i)]), -600 + 200 * sinDeg(a), 1e-3f);
    }
    // loop(n) returns the two straight sides first, then two half-circle arcs of n chords each: 2
    // + 16 entries when tested, 2 + 32 when drawn.
    const auto tested = stage.loop(level12c::kTestedChords);
    const auto drawn = stage.loop(level12c::kDrawnChords);
    EXPECT_EQ(tested.size(), 2u + 16u);
    EXPECT_EQ(drawn.size(), 2u + 32u);
    // Each half circle starts next to B3 (or B2) and ends at B0 (or starts at B1): the loop is closed.
    auto near = [](float x1, float y1, float x2, float y2) { return std::hypot(x1 - x2, y1 - y2) < 2; };
    // Arc 1 is entries 2 to 9 and arc 2 is entries 10 to 17, so each arc's first start and last
    // end are compared with the sides' ends.
    const auto& side1 = tested[0];
    const auto& side2 = tested[1];
    EXPECT_TRUE(near(tested[2].x1, tested[2].y1, side2.x2, side2.y2)) << "arc 1 starts at B3";
    EXPECT_TRUE(near(tested[9].x2, tested[9].y2, side1.x1, side1.y1)) << "arc 1 ends at B0";
    EXPECT_TRUE(near(tested[10].x1, tested[10].y1, side1.x2, side1.y2)) << "arc 2 starts at B1";
    EXPECT_TRUE(near(tested[17].x2, tested[17].y2, side2.x1, side2.y1)) << "arc 2 ends at B2";
}

TEST_F(Level12c, TheLoopKillsOnItsSidesAndArcsTestedAsEightChords) {
    // Resetting ballsrot makes the ball positions the same as in the previous test, whatever the
    // stage held before.
    stage.ballsrot = 0;
    stage.Update(nullptr, 1, 0, 0);  // balls at 1/3, 90 1/3, ...
    const auto side = stage.loop(level12c::kTestedChords)[0];
    const float mx = (side.x1 + side.x2) / 2, my = (side.y1 + side.y2) / 2;
    EXPECT_EQ(trapAt(800, -600), 0) << "the centre is safe";
    EXPECT_EQ(trapAt(mx, my), 1) << "the middle of side 1";
    // Arc 1 round C1 = B0 + 142 (cos u, sin u); its outermost point lies at u + 90.
    const float b0x = EntityX(stage.balls[0]), b0y = EntityY(stage.balls[0]);
    const float b3x = EntityX(stage.balls[3]), b3y = EntityY(stage.balls[3]);
    // u is the direction from B0 to B3 in degrees; the arc's centre C1 lies 142 along it from B0.
    const float u = std::atan2(b3y - b0y, b3x - b0x) * 180 / static_cast<float>(M_PI);
    const float cx = b0x + 142 * cosDeg(u), cy = b0y + 142 * sinDeg(u);
    auto onArc = [&](float radius, float angle) { return trapAt(cx + radius * cosDeg(angle), cy + radius * sinDeg(angle)); };
    // A ship on the arc's radius of 142 dies, and one at 150 is clear of it.
    EXPECT_EQ(onArc(142, u + 90), 1);
    EXPECT_EQ(onArc(150, u + 90), 0);
    // Between two tested chord ends the drawn arc bulges 2.7 beyond the tested chord: a ship
    // 2.5 outside the drawn arc there touches the 16 drawn pieces but not the 8 tested ones.
    EXPECT_EQ(onArc(144.5f, u + 11.25f), 0);
    EXPECT_EQ(touchesAnySegment(stage.loop(level12c::kDrawnChords), cx + 144.5f * cosDeg(u + 11.25f),
                                cy + 144.5f * sinDeg(u + 11.25f), 3),
              1);
    EXPECT_EQ(onArc(144.5f, u + 22.5f), 1) << "on a tested chord end";
}

TEST_F(Level12c, WithTheExitsTheBallsStopTheLoopKillsUntilTheBorderHidesAndTheExitAreaIsArenaSized) {
    for (int t = 0; t < 30; ++t) stage.Update(nullptr, t, 0, 0);
    const float rot = stage.ballsrot;
    const auto side = stage.loop(level12c::kTestedChords)[0];
    const float x = EntityX(stage.balls[0]);
    stage.Update(nullptr, 2500, 0, 1);
    EXPECT_FLOAT_EQ(stage.ballsrot, rot);
    EXPECT_FLOAT_EQ(EntityX(stage.balls[0]), x);
    EXPECT_EQ(trapAt((side.x1 + side.x2) / 2, (side.y1 + side.y2) / 2), 1) << "frozen, still deadly";
    // Up to 30 more exit-phase updates run until the border hides; after that the same point no
    // longer kills and drawlines returns 0.
    for (int t = 0; t < 30 && stage.bordershidden == 0; ++t) stage.Update(nullptr, 2500, 0, 1);
    ASSERT_EQ(stage.bordershidden, 1);
    EXPECT_EQ(trapAt((side.x1 + side.x2) / 2, (side.y1 + side.y2) / 2), 0);
    EXPECT_EQ(stage.drawlines(), 0);
    ASSERT_NE(stage.exitent, nullptr);
    EXPECT_EQ(stage.warp3 != nullptr, true);
}

TEST_F(Level12c, TheRecordKeepsOnlyAHigherScoreClampedTo32Bits) {
    stage.practicemode = 1;
    levelProfiles[11][2].misc = 5000;
    // A score equal to the record wins but keeps it, while 5001 replaces it. 2 to the 40th is
    // stored as the int maximum, 2147483647.
    EXPECT_EQ(stage.getchallenge(0, 5000, 0, 0, 0), 1);
    EXPECT_EQ(stage.gotnewchallengescore, 0);
    EXPECT_EQ(stage.getchallenge(0, 5001, 0, 0, 0), 1);
    EXPECT_EQ(levelProfiles[11][2].misc, 5001);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    EXPECT_EQ(stage.getchallenge(0, std::int64_t{1} << 40, 0, 0, 0), 1);
    EXPECT_EQ(levelProfiles[11][2].misc, std::numeric_limits<int>::max());
    stage.practicemode = 0;
    EXPECT_EQ(stage.getchallenge(0, 1, 0, 0, 0), 0);
}

TEST_F(Level12c, EnemyBulletsLiveInsideACircleOf600) {
    // The circle has radius 600 round (800, -600): 599 to the right keeps, 600 loses, and 601 up
    // loses.
    EXPECT_EQ(stage.checkbordercollisions(800, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1399, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1400, -600), 0);
    EXPECT_EQ(stage.checkbordercollisions(800, -1201), 0);
}

TEST_F(Level12c, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level12c>(
        [](int, int setting) -> std::size_t { return 2 + 4 + (setting == 1 ? 3 : 0); });
}

// In a whole session the ship that meets the loop dies.
TEST(Level12cSession, TheShipDiesOnTheLoop) {
    auto s = testsupport::HeadlessSession::withRealStages(12, 2, BLORPTIDE_BUILD_DIR "/res", 3);
    newgame& g = s->game();
    ASSERT_STREQ(g.currentStage()->className(), "level12c");
    s->tickUntilWave();
    s->dropSpawnMarkers();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(s->tick());
    EXPECT_EQ(g.playerdying, 0);
    auto& stage = static_cast<level12c&>(*g.currentStage());
    const auto side = stage.loop(level12c::kTestedChords)[0];
    // Both the entity and the player's coordinates are moved to the middle of side 1; one tick
    // later the ship must be dying.
    PositionEntity(g.p1->entity, (side.x1 + side.x2) / 2, (side.y1 + side.y2) / 2, 0);
    g.p1->x = (side.x1 + side.x2) / 2;
    g.p1->y = (side.y1 + side.y2) / 2;
    ASSERT_TRUE(s->tick());
    EXPECT_NE(g.playerdying, 0);
}

}  // namespace
