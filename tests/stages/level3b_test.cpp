// level3b: the wave's schedule (mice from the corners, the four turrets), the exit judgement
// and the bonus run, the bullet lines, the challenge's script (one mouse at a time, the cheese,
// the finish), its record, its HUD and the retry; the maze as a table (walls, gates, wheel
// spokes, ring, cheese zone, the faded border); the scene it builds and frees; and the
// challenge played in a session.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/gunners.h"
#include "enemies/mouse.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_trace.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/trail3d.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/level3b.h"
#include "stages/level3b_maze.h"
#include "stages/stage_params.h"
#include "stages/stage_table.h"
#include "template_models.h"
#include "test_fonts.h"
#include "wave_probe.h"
#include "exit_judgement.h"
#include "spawn_markers.h"

namespace {

using testsupport::classOf;

class Level3b : public ::testing::Test {
protected:
    // Resets the shared stage parameters and the global background flag, then seeds the random
    // source with 7 so the wave's draws repeat from run to run. It also copies the challenge
    // profile cell, levelProfiles[2][1], because the record tests write into it.
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        saved = levelProfiles[2][1];
    }
    // Restores the same globals, including the saved profile cell, so that a record or parameter
    // one test writes never reaches the next test.
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[2][1] = saved;
    }
    // Forwards to the probe with combo 0 and canmove 1 unless given. The script returns 1 on the
    // calls that end the wave, and 0 otherwise.
    int getData(int gametimer, int combo = 0, int canmove = 1) { return lists.call(gametimer, combo, canmove); }
    // The markers one call of the script at gametimer adds.
    std::vector<std::shared_ptr<enemyspawnpoint>> markersAt(int gametimer, int combo = 0) {
        return lists.markersAt(gametimer, combo);
    }

    // Declared ahead of stage, so these template meshes exist before the stage is built and
    // outlive it when the fixture is torn down.
    testsupport::TemplateModels templates{&bordermeshes[2], &bordermeshes[9], &bordermeshes[11], &border12basemesh,
                                          &cheesemesh, &mouse2mesh};
    level3b stage;
    // Declared after stage because it is constructed with a reference to it.
    testsupport::WaveProbe lists{stage};  // the lists the script fills
    // The profile cell as it stood before the test, written back in TearDown.
    levelprofiledata saved;
};

// Compares for exact float equality with the four corner points, whose x runs 616..985 and y
// 431..775, so a wave mouse must sit exactly on one of them.
bool isCorner(const enemyspawnpoint& m) {
    const std::vector<std::array<float, 2>> corners = {{616, 431}, {985, 431}, {616, 775}, {985, 775}};
    return std::any_of(corners.begin(), corners.end(), [&m](const auto& c) { return m.x == c[0] && m.y == c[1]; });
}

// ---------------------------------------------------------------------------------------------
// The wave.

TEST_F(Level3b, EveryCallStoresTheParametersAndEveryMovingCallDrawsACorner) {
    // A non-moving call at gametimer -1 returns 0 and still publishes the level's parameters as
    // globals, which the following lines read back.
    EXPECT_EQ(getData(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "You Are The Cheese!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(midwavetime, 1200);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 200);
    EXPECT_EQ(exit3combo, 320);
    EXPECT_FLOAT_EQ(camspeed, 0.1f);
    EXPECT_FLOAT_EQ(leveltuning, 2.0f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 2.0f);
    EXPECT_EQ(stage.medaltarget, 1500);
    // Practice mode changes only the camera speed among these values, from 0.1 to 0.9.
    stage.practicemode = 1;
    getData(-1, 0, 0);
    EXPECT_FLOAT_EQ(camspeed, 0.9f);
    // One draw on each call with canmove 1, the waiting (gametimer 0) and the quiet ones too;
    // none without.
    for (int practice : {0, 1}) {
        stage.practicemode = practice;
        // Tick 0 is the waiting call, 7 is a quiet tick in the first phase (not a multiple of 20),
        // and 601 is a quiet tick in the second phase (not a multiple of 8).
        for (int gametimer : {0, 7, 601}) {
            // afterStill is the next value after a still call, and oneDrawn is the next value
            // after exactly one draw. A moving call must match oneDrawn, and after a reseed the
            // first value must equal afterStill, which shows the still call drew nothing.
            platform::seedRnd(3);
            getData(gametimer, 0, 0);
            const int afterStill = platform::Rand(0, 1000000);
            platform::seedRnd(3);
            platform::Rand(0, 3);
            const int oneDrawn = platform::Rand(0, 1000000);
            platform::seedRnd(3);
            getData(gametimer, 0, 1);
            EXPECT_EQ(platform::Rand(0, 1000000), oneDrawn) << gametimer << " practice " << practice;
            platform::seedRnd(3);
            EXPECT_EQ(platform::Rand(0, 1000000), afterStill) << "no draw while the ship cannot move";
        }
        // Drops the markers from the first pass so that the practice pass starts with an empty
        // list.
        lists.spawns.clear();
    }
}

TEST_F(Level3b, MiceComeFromTheCornersAndTheTurretsAt1200_1500_1800And2000) {
    std::map<int, std::vector<std::array<float, 2>>> tanksAt;
    int mice = 0;
    for (int t = 1; t <= 2400; ++t) {
        for (const auto& m : markersAt(t, 1000)) {
            const std::string kind = classOf(*m);
            // Every marker holds its enemy at the marker's own point and shows for 120 ticks
            // before releasing it.
            EXPECT_FLOAT_EQ(m->enemy->x, m->x);
            EXPECT_FLOAT_EQ(m->enemy->y, m->y);
            EXPECT_EQ(m->length, 120);
            if (kind == "mouse") {
                ++mice;
                // Mice come every 20 ticks before 600 and every 8 ticks after it. Ticks 600 and
                // 1200 are multiples of both intervals but spawn no mouse.
                EXPECT_EQ(t % (t < 600 ? 20 : 8), 0) << t;
                EXPECT_NE(t, 600);
                EXPECT_NE(t, 1200);
                EXPECT_TRUE(isCorner(*m)) << t << ": " << m->x << "," << m->y;
                EXPECT_EQ(m->size2, 1);
                const auto& mo = static_cast<const mouse&>(*m->enemy);
                EXPECT_FLOAT_EQ(mo.speed, 1.2f);
                EXPECT_EQ(mo.nowobble, 0);
                EXPECT_EQ(mo.canHitTraps, 0);
            } else {
                // Anything that is not a mouse must be a turret. Turrets stand still (speed 0),
                // cannot be nudged, and fire at rate 5.
                ASSERT_EQ(kind, "tank") << t;
                tanksAt[t].push_back({m->x, m->y});
                EXPECT_EQ(m->size2, 2);
                EXPECT_EQ(m->enemy->canNudge, 0);
                EXPECT_FLOAT_EQ(m->enemy->speed, 0);
                EXPECT_FLOAT_EQ(m->enemy->firerate, 5);
            }
        }
    }
    // The turrets alternate between the left point (580, 600) and the right point (1020, 600), one
    // turret at each listed tick.
    const std::map<int, std::vector<std::array<float, 2>>> expectedTanks = {
        {1200, {{580, 600}}}, {1500, {{1020, 600}}}, {1800, {{580, 600}}}, {2000, {{1020, 600}}}};
    EXPECT_EQ(tanksAt, expectedTanks);
    // Multiples of 20 in 1..599, of 8 in 601..1199 and in 1201..2399.
    EXPECT_EQ(mice, 29 + 74 + 149);
    // Every enemy reaches the game only through a marker; none is placed straight on the enemy
    // list.
    EXPECT_TRUE(lists.enemies.empty()) << "every enemy waits behind its marker";
}

TEST_F(Level3b, TheTargetIsJudgedAt2400AndAMetTargetRunsFastMiceUntil3000) {
    // The shared helper checks the judgement at 2400 against the exit thresholds 200 and 320.
    testsupport::expectExitJudgement<level3b>({.exit2 = 200, .exit3 = 320});
    // Pretends the target was met, which unlocks exit 2, so the bonus run follows.
    exitsunlocked = 2;
    lists.spawns.clear();
    for (int t = 2401; t <= 2999; ++t) ASSERT_EQ(getData(t, 0), 0) << t;
    for (const auto& m : lists.spawns) {
        ASSERT_EQ(classOf(*m), "mouse");
        EXPECT_TRUE(isCorner(*m));
        EXPECT_FLOAT_EQ(m->enemy->speed, 1.5f);
    }
    // 2404..2996 in steps of 4 gives 149 mice, each faster than in the main wave (1.5 instead of
    // 1.2).
    EXPECT_EQ(lists.spawns.count(), 149u);  // multiples of 4 in 2401..2999
    // The wave ends at 3000 and keeps reporting its end on later calls.
    EXPECT_EQ(getData(3000, 0), 1);
    EXPECT_EQ(getData(3001, 0), 1);
}

// Points are given in arena coordinates (y grows downward) and passed to the check as world y =
// -y. A result of 0 means the bullet is removed.
TEST_F(Level3b, BulletsVanishOnTheFourLinesRoundTheCentreAndStayElsewhere) {
    struct Case {
        float x, y;  // arena
        int keeps;
    };
    // The removed points lie a unit or two from one of four lines near y 350, y 850, x 550 and x
    // 1050. Among the kept points, (800, 340) is ten units off the top line and (520, 350) is at
    // that line's height but past its end.
    for (const Case& c : {Case{800, 352, 0}, Case{800, 348, 0}, Case{520, 851, 0}, Case{1080, 849, 0},
                          Case{549, 600, 0}, Case{1052, 500, 0}, Case{800, 600, 1}, Case{800, 340, 1},
                          Case{520, 350, 1}, Case{300, 100, 1}, Case{1500, 1100, 1}}) {
        EXPECT_EQ(stage.checkbordercollisions(c.x, -c.y), c.keeps) << c.x << "," << c.y;
    }
    // In the challenge the check keeps every bullet, even one that sits on a line.
    stage.practicemode = 1;
    EXPECT_EQ(stage.checkbordercollisions(800, -350), 1) << "the challenge keeps every bullet";
}

TEST_F(Level3b, TheBonusIsADeathWaveOrChainShots) {
    std::map<int, int> kinds;
    // Over 200 draws only the two bonus kinds, 1 and 2, come up, and each comes up at least once.
    for (int i = 0; i < 200; ++i) ++kinds[stage.getbonus()];
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_GT(kinds[1], 0);
    EXPECT_GT(kinds[2], 0);
}

// ---------------------------------------------------------------------------------------------
// The challenge.

class Level3bChallenge : public Level3b {
protected:
    // Every challenge test starts in practice mode, which is where the maze and the cheese exist.
    void SetUp() override {
        Level3b::SetUp();
        stage.practicemode = 1;
    }
};

// A chaser spawns only on multiples of 10, and only while both the marker list and the enemy list
// are empty. It spawns at (750, 230) with size2 2, against 1 in the wave.
TEST_F(Level3bChallenge, OneChaserAtATimeOnTenthTicksOnceBothListsAreEmpty) {
    EXPECT_TRUE(markersAt(9).empty());
    auto first = markersAt(10);
    ASSERT_EQ(first.size(), 1u);
    const auto& m = *first[0];
    ASSERT_EQ(classOf(m), "mouse");
    EXPECT_FLOAT_EQ(m.x, 750);
    EXPECT_FLOAT_EQ(m.y, 230);
    EXPECT_EQ(m.length, 120);
    EXPECT_EQ(m.size2, 2);
    const auto& chaser = static_cast<const mouse&>(*m.enemy);
    // Only this mouse can be caught by the maze, because canHitTraps is 1. It also does not
    // wobble.
    EXPECT_EQ(chaser.canHitTraps, 1);
    EXPECT_EQ(chaser.nowobble, 1);
    EXPECT_FLOAT_EQ(chaser.speed, 1.2f);
    // While its marker shows, and then while it runs, no second one.
    EXPECT_TRUE(markersAt(20).empty());
    // Moving the enemy onto the enemy list and clearing the marker list imitates a marker that has
    // released its mouse.
    lists.enemies.addLast(m.enemy);
    lists.spawns.clear();
    EXPECT_TRUE(markersAt(30).empty());
    // Gone: the next comes on the next tenth tick.
    lists.enemies.clear();
    // 31 is not a multiple of 10, so the empty lists alone are not enough.
    EXPECT_TRUE(markersAt(31).empty());
    EXPECT_EQ(markersAt(40).size(), 1u);
    EXPECT_EQ(exitsunlocked, 0);
    EXPECT_EQ(getData(2401, 0), 0) << "no exit judgement in the challenge";
}

TEST_F(Level3bChallenge, AfterTheCheeseNoMoreMiceAndTheWaveEnds120CallsLater) {
    mouse chaser;
    chaser.x = 610;
    chaser.y = 280;
    // (610, 280) lies inside the cheese zone around (600, 270). The check consumes the mouse
    // (returns 1) and sets gotcheese.
    EXPECT_EQ(stage.checkenemytrapcollisions(chaser), 1) << "consumed by the cheese";
    EXPECT_EQ(stage.gotcheese, 1);
    // Each call after the cheese adds one to finishtimer, whatever gametimer is passed. Calls such
    // as 110 fall on multiples of 10, yet spawn nothing.
    for (int i = 1; i < 120; ++i) {
        ASSERT_EQ(getData(100 + i), 0) << i;
        EXPECT_EQ(stage.finishtimer, i);
    }
    EXPECT_TRUE(lists.spawns.empty()) << "no mouse after the cheese";
    // The 120th call, at 220, brings finishtimer to 120 and ends the wave.
    EXPECT_EQ(getData(220), 1);
    EXPECT_EQ(stage.finishtimer, 120);
}

TEST_F(Level3bChallenge, TheFastestTimeIsTheRecordSecondsFirstThenTicks) {
    struct Case {
        int misc, misc2, secs, tick;
        // misc holds the record's seconds and misc2 its ticks. A misc of 1000 stands for a record
        // any run beats.
        int stored;  // 1: (secs, tick) replaces the record
    };
    // Seconds are compared first, then ticks, and a tie keeps the old record. For example, 41:59
    // beats 42:30 because 41 < 42, while 42:31 loses to it and 43:00 loses outright.
    for (const Case& c : {Case{1000, 0, 42, 30, 1}, Case{42, 30, 42, 29, 1}, Case{42, 30, 42, 30, 0},
                          Case{42, 30, 42, 31, 0}, Case{42, 30, 41, 59, 1}, Case{42, 30, 43, 0, 0}}) {
        levelProfiles[2][1].misc = c.misc;
        levelProfiles[2][1].misc2 = c.misc2;
        // A fresh stage for each case, marked as having reached the cheese, so getchallenge
        // reports the challenge as met (returns 1) and compares the time (secs, tick).
        level3b cell;
        cell.practicemode = 1;
        cell.gotcheese = 1;
        EXPECT_EQ(cell.getchallenge(0, 0, 0, c.secs, c.tick), 1);
        EXPECT_EQ(cell.gotnewchallengescore, c.stored) << c.misc << ":" << c.misc2 << " vs " << c.secs << ":" << c.tick;
        EXPECT_EQ(levelProfiles[2][1].misc, c.stored == 1 ? c.secs : c.misc);
        EXPECT_EQ(levelProfiles[2][1].misc2, c.stored == 1 ? c.tick : c.misc2);
    }
    level3b unmet;
    unmet.practicemode = 1;
    // Without the cheese the challenge is not met, and getchallenge returns 0.
    EXPECT_EQ(unmet.getchallenge(0, 0, 0, 50, 0), 0) << "no cheese, not met";
}

TEST_F(Level3bChallenge, ADeathAndARetryBothClearTheCheeseSoTheNextMouseComes) {
    // Pass 0 takes the death path (practicereset) and pass 1 takes the retry path
    // (resetproperties). Both must clear the cheese state.
    for (int retry : {0, 1}) {
        stage.gotcheese = 1;
        stage.finishtimer = 120;
        stage.armrot = 500;
        if (retry == 1)
            stage.resetproperties();
        else
            stage.practicereset(lists.enemies);
        EXPECT_EQ(stage.gotcheese, 0);
        EXPECT_EQ(stage.finishtimer, 0);
        EXPECT_FLOAT_EQ(stage.armrot, 500) << "the arms go on where they were";
        // Emptying the marker list leaves both lists empty, so tick 10 can only fail to spawn if
        // the cheese state had survived the reset.
        lists.spawns.clear();
        EXPECT_EQ(markersAt(10).size(), 1u) << (retry == 1 ? "retry" : "death");
    }
    // Sets state owned by the base stage, to show that resetproperties also clears that.
    stage.hiddentimer = 7;
    stage.bordershidden = 1;
    stage.resetproperties();
    EXPECT_EQ(stage.bordershidden, 0) << "the base's part of the reset runs too";
    EXPECT_EQ(stage.hiddentimer, 0);
}

TEST_F(Level3bChallenge, CheersComeOnEveryFifthFinishTickUntilTheBorderIsHiddenAndTheTimeShows) {
    // Text drawing needs the test fonts registered and built, and the small font set as the image
    // font. The recorder then captures every draw call.
    ASSERT_TRUE(testsupport::registerTestFonts());
    buildFonts();
    platform::setImageFont(fontSmall);
    platform::DrawRecorder recorder;
    // Clears the text list, runs one HUD call with fixed arguments, and returns how many floating
    // texts that call added.
    auto hud = [this] {
        lists.texts.clear();
        stage.newaddtext(lists.texts, 100, 0, 60, 0, 50, 3, 1, 3, 1, 0, 0);
        return lists.texts.count();
    };
    const std::vector<std::string> cheers = {"yay!", "huzzah!!", "yippie!", "whoop!"};
    EXPECT_EQ(hud(), 0u) << "no cheese, no cheer";
    stage.gotcheese = 1;
    for (int f = 0; f <= 12; ++f) {
        stage.finishtimer = f;
        // With the cheese taken, a cheer is added when finishtimer is a multiple of 5, so at 0, 5
        // and 10 within 0..12.
        ASSERT_EQ(hud(), f % 5 == 0 ? 1u : 0u) << f;
        if (f % 5 != 0) continue;
        const cText& cheer = *lists.texts.last();
        EXPECT_NE(std::find(cheers.begin(), cheers.end(), cheer.message), cheers.end()) << cheer.message;
        EXPECT_FLOAT_EQ(cheer.size, 1.5f);
    }
    stage.finishtimer = 10;
    // Once the border is hidden there is no cheer, even at tick 10, a multiple of 5.
    stage.bordershidden = 1;
    EXPECT_EQ(hud(), 0u) << "none once the border is hidden";
    // The running time: 12 seconds and 7 ticks read 12:07.
    stage.getsecs(12, 7);
    recorder.clear();
    hud();
    std::vector<std::string> drawn;
    // Keeps only the text draws, so the label and the formatted time can be looked up by string.
    for (const platform::DrawRecord& r : recorder.records())
        if (r.kind == platform::DrawKind::Text) drawn.push_back(r.text);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "time:"), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "12:07"), drawn.end());
    // Outside the challenge the HUD draws no time label.
    stage.practicemode = 0;
    recorder.clear();
    hud();
    for (const platform::DrawRecord& r : recorder.records()) EXPECT_NE(r.text, "time:");
}

TEST_F(Level3bChallenge, TheReportCarriesTheCheeseAndItsTimer) {
    stage.gotcheese = 1;
    stage.finishtimer = 33;
    std::vector<std::pair<std::string, double>> counters;
    // The report carries exactly these two counters, in this order.
    stage.reportCounters(counters);
    const std::vector<std::pair<std::string, double>> expected = {{"gotcheese", 1}, {"finishtimer", 33}};
    EXPECT_EQ(counters, expected);
}

// ---------------------------------------------------------------------------------------------
// The maze.

class Level3bMaze : public Level3bChallenge {
protected:
    // A ship at the arena point, its model there too.
    int shipDiesAt(float x, float y) {
        // Sets the ship's fields and its model to the same world point (x, -y), so the two agree
        // whichever one the check reads.
        ship->x = x;
        ship->y = -y;
        PositionEntity(ship->entity, x, -y, 0);
        return stage.checktrapcollisions(*ship);
    }
    // The ship starts at the challenge start point, world (800, -230). It gets a cube as its
    // model, so PositionEntity has an entity to move.
    std::shared_ptr<player> ship = [] {
        auto p = player::Create(800, -230);
        p->entity = CreateCube();
        return p;
    }();
};

TEST_F(Level3bMaze, TheWallsLieWhereTheTableSays) {
    std::vector<WallSegment> walls;
    // At arm angle 0 the table gives 143 segments in world coordinates.
    level3bmaze::buildWalls(0, walls);
    EXPECT_EQ(walls.size(), 143u);
    // Matches a segment against arena coordinates within 0.06, flipping the sign of y back to
    // world.
    auto near = [](const WallSegment& s, std::array<float, 4> arena) {
        return std::fabs(s.x1 - arena[0]) < 0.06f && std::fabs(s.y1 + arena[1]) < 0.06f &&
               std::fabs(s.x2 - arena[2]) < 0.06f && std::fabs(s.y2 + arena[3]) < 0.06f;
    };
    auto has = [&](std::array<float, 4> arena) {
        return std::any_of(walls.begin(), walls.end(), [&](const WallSegment& s) { return near(s, arena); });
    };
    EXPECT_NEAR(walls.front().x1, 696.5f, 0.06f) << "wall 1 starts at bearing -15";
    EXPECT_NEAR(walls.front().y1, -310.2f, 0.06f);
    EXPECT_NEAR(walls[21].x2, 1198.5f, 0.06f) << "and ends at bearing 95";
    EXPECT_NEAR(walls[21].y2, -626.1f, 0.06f);
    EXPECT_TRUE(has({696.5f, 310.2f, 683.5f, 165.3f})) << "wall 2";
    EXPECT_TRUE(has({1148.5f, 626.1f, 1198.5f, 626.1f})) << "wall 3";
    EXPECT_TRUE(has({1125.9f, 702.6f, 1222.9f, 753.9f})) << "wall 4";
    EXPECT_TRUE(has({750, 612.5f, 800, 612.5f})) << "piston 1 at a = 0";
    EXPECT_TRUE(has({840, 512.5f, 890, 512.5f})) << "piston 2 at a = 0";
    EXPECT_TRUE(has({724.0f, 662.6f, 724.0f, 762.6f})) << "wall 13, from Q1";
    EXPECT_TRUE(has({922.1f, 565.0f, 922.1f, 465.0f})) << "wall 10, from Q2";
    EXPECT_TRUE(has({670, 1020, 670, 870})) << "wall 29";
    EXPECT_NEAR(walls.back().x1, 559, 0.01f) << "arm B, last";
    // The outer ring is a closed path of 72 points.
    EXPECT_EQ(level3bmaze::ring().size(), 72u);
    // The gate opening falls from 50 at arm angle 0 to -10 at 45, the angle at which the gate test
    // finds the gates shut.
    EXPECT_NEAR(level3bmaze::gateOpening(0), 50, 1e-4f);
    EXPECT_NEAR(level3bmaze::gateOpening(45), -10, 1e-4f);
}

TEST_F(Level3bMaze, AShipWithinThreeOfAnyWallDiesAndOneClearOfThemLives) {
    // Beside the middle of every wall segment, at 2.5 and at 2.9 units: the ship dies (unless
    // the point leaves the ring, which kills too).
    stage.armrot = 0;
    std::vector<WallSegment> walls = stage.mazeWalls();
    for (std::size_t k = 0; k < walls.size(); ++k) {
        const WallSegment& s = walls[k];
        // The midpoint's y is turned back into arena coordinates. (nx, ny) is the segment's unit
        // normal in world coordinates, so an arena offset of (d·nx, -d·ny) is a world offset of d
        // along that normal.
        const float mx = (s.x1 + s.x2) / 2, my = -(s.y1 + s.y2) / 2;
        const float len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        const float nx = -(s.y2 - s.y1) / len, ny = (s.x2 - s.x1) / len;
        for (float d : {2.5f, 2.9f}) {
            EXPECT_EQ(shipDiesAt(mx + d * nx, my - d * ny), 1) << "segment " << k << " at " << d;
            EXPECT_EQ(shipDiesAt(mx - d * nx, my + d * ny), 1) << "segment " << k << " at " << -d;
        }
    }
    struct Case {
        float x, y;
        int dies;
    };
    // The first three points (start, cheese, open floor) are clear of every wall. The ring lies
    // about 450 from the centre (800, 600): 449 above the centre lives, 451 above it dies, and 460
    // to the right dies. (696.5, 313.5) is 3.3 from wall 1's start, just past the 3-unit reach, so
    // the ship lives.
    for (const Case& c : {Case{800, 230, 0}, Case{600, 270, 0}, Case{950, 250, 0}, Case{800, 600 - 449, 0},
                          Case{800, 600 - 451, 1}, Case{800 + 460, 600, 1}, Case{696.5f, 313.5f, 0}}) {
        EXPECT_EQ(shipDiesAt(c.x, c.y), c.dies) << c.x << "," << c.y;
    }
}

TEST_F(Level3bMaze, TheGatesAreShutAtArmAngle45AndOpenAt0And135) {
    struct Case {
        float armrot;
        int dies;  // a ship between the bars of each gate
    };
    // 225 shuts the gates just as 45 does, while 0, 90 and 135 leave them open.
    for (const Case& c : {Case{0, 0}, Case{45, 1}, Case{225, 1}, Case{135, 0}, Case{90, 0}}) {
        stage.armrot = c.armrot;
        EXPECT_EQ(shipDiesAt(920, 875), c.dies) << "gate 1 at " << c.armrot;
        EXPECT_EQ(shipDiesAt(780, 875), c.dies) << "gate 2 at " << c.armrot;
    }
}

TEST_F(Level3bMaze, Spoke260KillsAndIsDrawnOutToRadius150) {
    // Bearing 260 round wheel A (1052, 640): the spoke from radius 100 to 150.
    auto onSpoke = [](float r) {
        // The bearing is measured clockwise from up: arena x = cx + r·sin b, y = cy - r·cos b.
        const float b = 260 * static_cast<float>(M_PI) / 180;
        return std::array<float, 2>{1052 + r * std::sin(b), 640 - r * std::cos(b)};
    };
    for (float r : {110.0f, 125.0f, 135.0f, 145.0f, 149.0f}) {
        const auto p = onSpoke(r);
        // Two units below the spoke, still within the 3-unit reach, at every radius from 110 to
        // 149.
        EXPECT_EQ(shipDiesAt(p[0], p[1] + 2), 1) << "radius " << r;
    }
    // The one list serves the drawing: its wall 7 reaches radius 150 too.
    const auto far = onSpoke(150);
    // The collision check and the drawing share this one list, so a segment ending at the
    // radius-150 point (world y negated) must be present.
    const auto& walls = stage.mazeWalls();
    EXPECT_TRUE(std::any_of(walls.begin(), walls.end(), [&far](const WallSegment& s) {
        return std::fabs(s.x2 - far[0]) < 0.01f && std::fabs(s.y2 + far[1]) < 0.01f;
    }));
}

TEST_F(Level3bMaze, TheMouseDiesOnAWallAndReachesTheCheeseFirstEvenOnAWall) {
    mouse m;
    m.x = 670;
    m.y = 700;  // on wall 18; no model: its world position is (x, -y)
    // A caught mouse returns 1 whether it hit a wall or reached the cheese. Only the cheese sets
    // gotcheese.
    EXPECT_EQ(stage.checkenemytrapcollisions(m), 1);
    EXPECT_EQ(stage.gotcheese, 0);
    m.x = 800;
    m.y = 230;
    EXPECT_EQ(stage.checkenemytrapcollisions(m), 0);
    EXPECT_EQ(stage.gotcheese, 0);
    // 49.9 right of the cheese centre is inside the zone, whose half-width is 50.
    m.x = 600 + 49.9f;
    m.y = 270;
    EXPECT_EQ(stage.checkenemytrapcollisions(m), 1);
    EXPECT_EQ(stage.gotcheese, 1);
    stage.gotcheese = 0;
    m.x = 650;  // on the zone's edge: not strictly inside
    EXPECT_EQ(stage.checkenemytrapcollisions(m), 0);
    EXPECT_EQ(stage.gotcheese, 0);
}

TEST_F(Level3bMaze, OnceTheBorderHasFadedTheWallsSpareTheShipButStillCatchTheMouse) {
    stage.bordershidden = 1;
    // Once the border is hidden, neither the walls nor the ring harm the ship, and no maze lines
    // are drawn, yet the chaser is still caught on wall 18.
    EXPECT_EQ(shipDiesAt(670, 700), 0);
    EXPECT_EQ(shipDiesAt(800, 1100), 0) << "nor the ring";
    EXPECT_EQ(stage.drawlines(), 0);
    mouse m;
    m.x = 670;
    m.y = 700;
    EXPECT_EQ(stage.checkenemytrapcollisions(m), 1);
}

TEST_F(Level3bMaze, OutsideTheChallengeThereIsNoMaze) {
    // Outside practice mode nothing in the maze kills the ship, and the cheese zone neither
    // consumes a mouse nor sets gotcheese.
    stage.practicemode = 0;
    EXPECT_EQ(shipDiesAt(670, 700), 0);
    EXPECT_EQ(shipDiesAt(800, 1100), 0);
    mouse m;
    m.x = 600;
    m.y = 270;
    EXPECT_EQ(stage.checkenemytrapcollisions(m), 0);
    EXPECT_EQ(stage.gotcheese, 0);
}

// ---------------------------------------------------------------------------------------------
// The scene.

TEST_F(Level3b, BuildsTheArenaFloorSkiesAndRibbonsAndFreesThemAll) {
    // The entity count before createent, so that Free can be shown to return to it.
    const auto before = TEntity::entity_list.size();
    stage.createent();
    ASSERT_NE(stage.ent1, nullptr);
    EXPECT_EQ(GetEntityType(stage.ent1), 2);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.ent1), 100);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.shineent1), 99.9f);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.bgmesh), 105);
    EXPECT_FLOAT_EQ(EntityZ(stage.bgmesh), 10);
    EXPECT_EQ(stage.ent2, nullptr) << "no cheese outside the challenge";
    // 40 ribbons, each showing its ball, moving at 0.25, with a radius between 3 and 12.
    EXPECT_EQ(stage.traillist.count(), 40u);
    for (const auto& trail : stage.traillist) {
        EXPECT_EQ(trail->showball, 1);
        EXPECT_FLOAT_EQ(trail->spd, 0.25f);
        EXPECT_GE(trail->rad, 3);
        EXPECT_LE(trail->rad, 12);
    }
    // The wave ship starts at the arena centre, world (800, -600).
    EXPECT_FLOAT_EQ(stage.p1startx, 800);
    EXPECT_FLOAT_EQ(stage.p1starty, -600);
    EXPECT_FLOAT_EQ(stage.camzoom, 0.5f);
    EXPECT_FLOAT_EQ(stage.camzoom2d, 0.0022f);
    EXPECT_FLOAT_EQ(stage.camdiv, 80);
    EXPECT_FLOAT_EQ(stage.camz, 0);
    for (int i = 0; i < 3; ++i) stage.backgrounds(0, 0, 0);
    // Five updates outside the challenge turn the arms five degrees, one per update.
    for (int i = 0; i < 5; ++i) stage.Update(nullptr, 100, 0, 0);
    EXPECT_FLOAT_EQ(stage.armrot, 5);
    stage.Free();
    EXPECT_TRUE(stage.traillist.empty());
    EXPECT_EQ(TEntity::entity_list.size(), before);
    // A second Free finds nothing left to free and leaves the entity count unchanged.
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

TEST_F(Level3bChallenge, BuildsTheMazeWallTheCheeseAndStartsTheShipBesideIt) {
    const auto before = TEntity::entity_list.size();
    stage.createent();
    // The challenge floor is smaller than the wave's (70 against 100) and rolled 90 degrees, as is
    // its shine.
    EXPECT_FLOAT_EQ(EntityScaleX(stage.ent1), 70);
    EXPECT_FLOAT_EQ(EntityRoll(stage.ent1), 90);
    EXPECT_FLOAT_EQ(EntityRoll(stage.shineent1), 90);
    ASSERT_NE(stage.ent2, nullptr);
    // The cheese model sits at the cheese zone's centre, (600, 270) in arena coordinates.
    EXPECT_FLOAT_EQ(EntityX(stage.ent2), 600);
    EXPECT_FLOAT_EQ(EntityY(stage.ent2), -270);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.ent2), 20);
    EXPECT_FLOAT_EQ(stage.p1startx, 800);
    EXPECT_FLOAT_EQ(stage.p1starty, -230);
    // The arms turn a degree a tick until the exits show; then the border fades and the
    // cheese goes with it.
    for (int i = 0; i < 10; ++i) stage.Update(nullptr, 100, 0, 0);
    EXPECT_FLOAT_EQ(stage.armrot, 10);
    // In these 40 updates the arms stay at 10 degrees. The border finishes fading and hides the
    // cheese, and the camera zoom returns to 1.
    for (int i = 0; i < 40; ++i) stage.Update(nullptr, 3000, 0, 1);
    EXPECT_FLOAT_EQ(stage.armrot, 10);
    ASSERT_EQ(stage.bordershidden, 1);
    EXPECT_EQ(stage.ent2->Hidden(), 1);
    EXPECT_FLOAT_EQ(stage.camzoom, 1);
    EXPECT_NE(stage.warp2, nullptr);
    // Only the second exit is built; the third is never made in the challenge.
    EXPECT_EQ(stage.warp3, nullptr) << "no extra exits in the challenge";
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

// ---------------------------------------------------------------------------------------------
// The challenge played in a session through the stage table.

class Level3bChallengeSession : public ::testing::Test {
protected:
    void SetUp() override {
        saved = levelProfiles[2][1];
        // A headless session with the real stage table, ticked until the wave has begun.
        s = testsupport::HeadlessSession::withRealStages(3, 1, BLORPTIDE_BUILD_DIR "/res", 3, 1);
        s->tickUntilWave();
    }
    void TearDown() override {
        // Releases the session before writing back the profile cell.
        s.reset();
        levelProfiles[2][1] = saved;
    }
    // The mice running or held behind a marker (a marker fades on after it let its mouse go).
    int miceIn() {
        // Mice are keyed by pointer, so a mouse counted both on the enemy list and through its
        // marker counts once.
        std::set<enemybase*> mice;
        for (const auto& e : s->game().enemylist)
            if (std::string(e->className()) == "mouse") mice.insert(e.get());
        for (const auto& m : s->game().spawnpointlist)
            if (classOf(*m) == "mouse" && m->length > 0) mice.insert(m->enemy.get());
        return static_cast<int>(mice.size());
    }
    std::shared_ptr<enemybase> runningMouse() {
        // Returns the first running mouse, or null when none is running.
        for (const auto& e : s->game().enemylist)
            if (std::string(e->className()) == "mouse") return e;
        return nullptr;
    }
    std::unique_ptr<testsupport::HeadlessSession> s;
    levelprofiledata saved;
};

TEST_F(Level3bChallengeSession, NeverMoreThanOneMouseAndAMouseInTheCheeseEndsTheWaveAndStoresTheTime) {
    // The stage table builds level3b for the cell whose profile the fixture saves.
    EXPECT_STREQ(makeStageForCell(2, 1)->className(), "level3b");
    newgame& g = s->game();
    auto& stage = static_cast<level3b&>(*g.currentStage());
    // Lives enough that the idle ship, caught again and again, cannot end the session within the
    // loops below.
    g.lives = 1000;
    // The idle ship is caught again and again; never is there more than one mouse.
    int mice = 0;
    for (int i = 0; i < 1500; ++i) {
        ASSERT_TRUE(s->tick());
        ASSERT_LE(miceIn(), 1) << "tick " << i;
        if (runningMouse()) ++mice;
    }
    EXPECT_GT(mice, 0);
    // Put a running mouse into the cheese zone: the wave ends 120 ticks later.
    std::shared_ptr<enemybase> m;
    // Waits up to 600 ticks for a mouse to be released.
    for (int i = 0; i < 600 && !m; ++i) {
        ASSERT_TRUE(s->tick());
        m = runningMouse();
    }
    ASSERT_NE(m, nullptr);
    // A record any real time beats, so the finish must store a new one.
    levelProfiles[2][1].misc = 1000;
    // Moves the model and the fields together to the cheese centre.
    PositionEntity(m->entity, 600, -270, 0);
    m->x = 600;
    m->y = 270;
    int ticks = 0;
    // Allows up to five ticks for the trap check to reach the mouse.
    while (stage.gotcheese == 0 && ticks < 5) {
        ASSERT_TRUE(s->tick());
        ++ticks;
    }
    ASSERT_EQ(stage.gotcheese, 1);
    EXPECT_FALSE(g.enemylist.contains(m)) << "the mouse is consumed";
    const int cheeseTick = g.gametimer;
    // Stops when the wave ends, or 400 ticks after the cheese at the latest. No mouse appears in
    // the meantime.
    while (g.bglevelover == 0 && g.gametimer < cheeseTick + 400) {
        ASSERT_TRUE(s->tick());
        EXPECT_EQ(miceIn(), 0);
    }
    EXPECT_EQ(stage.finishtimer, 120);
    // The wave ends exactly 120 ticks after the cheese, matching the finish timer.
    EXPECT_EQ(g.gametimer - cheeseTick, 120);
    // Ticks on, up to 600 times, until the stored seconds change from 1000.
    for (int i = 0; i < 600 && levelProfiles[2][1].misc == 1000; ++i) s->tick();
    EXPECT_LT(levelProfiles[2][1].misc, 1000) << "the time is stored";
    EXPECT_EQ(stage.gotnewchallengescore, 1);

    // The retry exit: the same stage again, and a mouse comes again.
    g.exitID = -1;
    g.setupwave();
    EXPECT_EQ(stage.gotcheese, 0);
    EXPECT_EQ(stage.finishtimer, 0);
    bool again = false;
    // Waits up to 1000 ticks for the retried challenge's single mouse.
    for (int i = 0; i < 1000 && !again; ++i) {
        ASSERT_TRUE(s->tick());
        again = miceIn() == 1;
    }
    EXPECT_TRUE(again) << "the retried challenge spawns its mouse";
}

}  // namespace
