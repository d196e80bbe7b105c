// level2b: the wave's schedule (what spawns where, on which ticks, with which fields), the exit
// judgement and the bonus run, the bullet outline, the challenge's script, ring, HUD lines and
// record, the scene it builds and frees, and the stage played in a session: the first turret,
// the missed grunts of the challenge and a challenge shot clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/grunt.h"
#include "enemies/gunners.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/kill_award.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/level2b.h"
#include "stages/stage_params.h"
#include "stages/stage_table.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"
#include "spawn_markers.h"

namespace {

using testsupport::classOf;

// Unlike Level2a, this fixture also saves the level 2 variant b record slot in SetUp and restores
// it in TearDown, because several challenge tests overwrite it.
class Level2b : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        savedRecord = levelProfiles[1][1].misc;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[1][1].misc = savedRecord;
    }
    // Defaults to combo 0 and a ship that can move, which is the ordinary case for a wave tick.
    int getData(int gametimer, int combo = 0, int canmove = 1) { return lists.call(gametimer, combo, canmove); }
    // The markers one call of the script at gametimer adds.
    std::vector<std::shared_ptr<enemyspawnpoint>> markersAt(int gametimer, int combo = 0) {
        return lists.markersAt(gametimer, combo);
    }

    // Binds the border mesh of slot 6 and the backdrop mesh before the stage is constructed, since
    // members initialise in declaration order.
    testsupport::TemplateModels templates{&bordermeshes[6], &pearbg3mesh};
    level2b stage;
    testsupport::WaveProbe lists{stage};  // the lists the script fills
    int savedRecord = 0;
};

// ---------------------------------------------------------------------------------------------
// The wave.

TEST_F(Level2b, EveryCallStoresTheParametersAndTheChallengeCameraIsFaster) {
    // The set-up call returns 0 and spawns nothing, yet it still writes every stage global.
    EXPECT_EQ(getData(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Tanks!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(midwavetime, 1200);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 230);
    EXPECT_EQ(exit3combo, 300);
    EXPECT_FLOAT_EQ(camspeed, 0.35f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 2.0f);
    EXPECT_EQ(stage.medaltarget, 1100);
    // The same set-up call, made in the challenge, raises the camera speed from 0.35 to 0.9.
    stage.practicemode = 1;
    getData(-1, 0, 0);
    EXPECT_FLOAT_EQ(camspeed, 0.9f);
    EXPECT_TRUE(lists.spawns.empty());
}

TEST_F(Level2b, TheWaveSpawnsItsSpinnersGruntsAndTurretsTickByTick) {
    const std::vector<std::array<float, 2>> spinnerPoints = {
        {560, 580}, {625, 830}, {840, 820}, {717, 874}, {533, 689}};
    const std::vector<std::array<float, 2>> gruntPoints = {{1015, 270}, {1140, 360}};
    auto isOneOf = [](const enemyspawnpoint& m, const std::vector<std::array<float, 2>>& points) {
        return std::any_of(points.begin(), points.end(), [&m](const auto& p) { return m.x == p[0] && m.y == p[1]; });
    };
    std::map<std::string, int> spawned;
    std::map<int, std::vector<std::array<float, 2>>> tanksAt;
    // A combo of 1000 is passed so that no tick is held back by the combo, and every marker the
    // wave can place is counted.
    for (int t = 1; t <= 2400; ++t) {
        for (const auto& m : markersAt(t, 1000)) {
            const std::string kind = classOf(*m);
            ++spawned[kind];
            EXPECT_FLOAT_EQ(m->enemy->x, m->x);
            EXPECT_FLOAT_EQ(m->enemy->y, m->y);
            if (kind == "spinner2") {
                EXPECT_EQ(t % 13, 0) << t;
                EXPECT_TRUE(isOneOf(*m, spinnerPoints)) << t << ": " << m->x << "," << m->y;
                EXPECT_EQ(m->length, 90);
                EXPECT_EQ(m->size2, 1);
            } else if (kind == "grunt") {
                // Grunts come every 60 ticks before 1200 and every 25 after, always at one of the
                // two points above.
                EXPECT_EQ(t % (t < 1200 ? 60 : 25), 0) << t;
                EXPECT_TRUE(isOneOf(*m, gruntPoints)) << t << ": " << m->x << "," << m->y;
                EXPECT_EQ(m->length, 90);
                EXPECT_EQ(m->size2, 1);
                EXPECT_FLOAT_EQ(m->enemy->speed, 2);
            } else {
                ASSERT_EQ(kind, "tank") << t;
                tanksAt[t].push_back({m->x, m->y});
                EXPECT_EQ(m->length, 120);
                EXPECT_EQ(m->size2, 2);
                EXPECT_EQ(m->enemy->canNudge, 0);
                EXPECT_FLOAT_EQ(m->enemy->speed, 0);
            }
            // Tick 600 is a multiple of neither 13 nor 60 in the expected counts, so only the
            // turret may spawn there.
            EXPECT_TRUE(t != 600 || kind == "tank") << "no spinner at 600";
            EXPECT_FALSE(t >= 1180 && t <= 1200) << "the quiet ticks 1180..1200 spawn nothing: " << t;
        }
    }
    // Each turret tick is listed with all the points it uses. Tick 1500 places two turrets, and
    // 1201 repeats the turret point of tick 600.
    const std::map<int, std::vector<std::array<float, 2>>> expectedTanks = {
        {600, {{1130, 270}}}, {1201, {{1130, 270}}}, {1500, {{560, 580}, {840, 820}}},
        {2000, {{625, 830}}}, {2100, {{1130, 270}}}};
    EXPECT_EQ(tanksAt, expectedTanks);
    // Multiples of 13 in 1..599, 601..1179 and 1201..2399; of 60 in 601..1179; of 25 in 1201..2399.
    EXPECT_EQ(spawned["spinner2"], 46 + 44 + 92);
    // The 9 grunts fall on 660..1140 and the 47 on 1225..2375; none come before tick 600.
    EXPECT_EQ(spawned["grunt"], 9 + 47);
    // Every enemy is placed only through its spawn marker, and none goes straight into the enemy
    // list.
    EXPECT_TRUE(lists.enemies.empty()) << "every enemy waits behind its marker";
}

TEST_F(Level2b, TheTargetIsJudgedAtTick2400AndAMetTargetRunsTheBonusUntil3000) {
    // The shared helper checks the judgement at tick 2400 against the stage's thresholds, 230 for
    // exit 2 and 300 for exit 3.
    testsupport::expectExitJudgement<level2b>({.exit2 = 230, .exit3 = 300});
    // Exits 2 and 3 are open: the bonus run spawns until the wave ends at its end tick.
    exitsunlocked = 2;
    std::map<std::string, int> spawned;
    for (int t = 2401; t <= 2999; ++t) {
        // A return of 0 means the wave is not over, for every tick up to 2999.
        ASSERT_EQ(getData(t, 0), 0) << t;
    }
    for (const auto& m : lists.spawns) ++spawned[classOf(*m)];
    // Two turrets spawn during the bonus run.
    EXPECT_EQ(spawned["tank"], 2);
    EXPECT_EQ(spawned["spinner2"], 74);  // multiples of 8 in 2401..2999
    EXPECT_EQ(spawned["grunt"], 49);     // multiples of 12
    // Tick 3000, the bonus end, is the first to report the wave over.
    EXPECT_EQ(getData(3000, 0), 1);
}

TEST_F(Level2b, TheBonusEndEndsTheWaveOnlyWhenExitsWereEarned) {
    // The shared helper checks that the bonus end tick ends the wave only when an extra exit was
    // earned.
    testsupport::expectBonusEndNeedsExits<level2b>({.exit2 = 230, .exit3 = 300});
}

// ---------------------------------------------------------------------------------------------
// The bullet outline.

TEST_F(Level2b, TheOutlineCornersLieWhereTheCapsuleIs) {
    const std::vector<std::array<float, 2>> corners = {
        {949.0f, 235.8f}, {1002.2f, 197.7f}, {1064.4f, 184.3f}, {1127.1f, 195.3f}, {1179.5f, 230.5f}, {1214.7f, 282.9f},
        {1225.2f, 345.9f}, {1211.4f, 408.2f}, {1174.2f, 461.0f}, {877.1f, 953.1f}, {752.8f, 983.0f},
        {627.1f, 960.1f}, {521.2f, 888.8f}, {456.9f, 779.0f}, {427.0f, 657.2f}, {455.9f, 532.8f}};
    // Each of the 16 outline corners must match its expected point to within 0.06 on both axes.
    for (std::size_t k = 0; k < corners.size(); ++k) {
        EXPECT_NEAR(stage.p[k].x, corners[k][0], 0.06f) << k;
        EXPECT_NEAR(stage.p[k].y, corners[k][1], 0.06f) << k;
    }
}

TEST_F(Level2b, ABulletWithinThreeOfAnyEdgeIsRemovedAndOneWellInsideStays) {
    // Every edge, the long diagonal sides 8-9 and 15-0 among them: a point beside the edge's
    // middle, towards the capsule's inside, at 2.5 units goes; at 10 units it stays.
    const float cx = 850, cy = 560;
    // For each edge, the normal through its midpoint is turned toward (850, 560), a point inside
    // the capsule. The checks then step 2.5 units to either side of the edge and 10 units inward.
    for (std::size_t k = 0; k < 16; ++k) {
        const poly_vert a = stage.p[k], b = stage.p[(k + 1) % 16];
        const float mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        float nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
        // A normal pointing away from the inside point is flipped, so a positive step always goes
        // inward whichever way the corners wind.
        if (nx * (cx - mx) + ny * (cy - my) < 0) {
            nx = -nx;
            ny = -ny;
        }
        // The collision check takes y negated. A return of 0 removes the bullet, so any point
        // within 2.5 of an edge goes.
        EXPECT_EQ(stage.checkbordercollisions(mx + 2.5f * nx, -(my + 2.5f * ny)), 0) << "edge " << k;
        EXPECT_EQ(stage.checkbordercollisions(mx - 2.5f * nx, -(my - 2.5f * ny)), 0) << "edge " << k << " outside";
        // At 10 units inward the bullet clears every edge and is kept.
        EXPECT_EQ(stage.checkbordercollisions(mx + 10 * nx, -(my + 10 * ny)), 1) << "edge " << k;
    }
    // The centre and the inside reference point are both clear of every edge.
    EXPECT_EQ(stage.checkbordercollisions(800, -600), 1) << "the arena centre";
    EXPECT_EQ(stage.checkbordercollisions(850, -560), 1);
    // Far outside, clear of every edge, a bullet is kept too: only the outline removes bullets.
    EXPECT_EQ(stage.checkbordercollisions(100, -100), 1);
}

// ---------------------------------------------------------------------------------------------
// The challenge.

class Level2bChallenge : public Level2b {
protected:
    void SetUp() override {
        Level2b::SetUp();
        // Every test in this fixture runs the stage in the challenge.
        stage.practicemode = 1;
    }
    // The cast relies on the caller having first checked that the marker's enemy is a grunt.
    static const grunt& gruntOf(const enemyspawnpoint& m) { return static_cast<const grunt&>(*m.enemy); }
};

TEST_F(Level2bChallenge, TheScriptSpawnsOnlyGruntsThatLeaveByThemselvesAndEndsAt2400) {
    struct Row {
        int tick;
        std::size_t count;
        int look;  // grunt look number: "grunt1" is 2, "grunt8" 9 ...
        float speed, angle;
        int straight, warning;
        std::array<float, 2> first;
    };
    // Each row lists the markers added on one tick and the fields of the first. Tick 59 is a row
    // with a count of 0, so it asserts that nothing spawns there.
    const std::vector<Row> rows = {
        {59, 0, 0, 0, 0, 0, 0, {}},
        {60, 3, 2, 0, 0, 0, 120, {800, 400}},
        {240, 3, 2, 0, 0, 0, 120, {1000, 600}},
        {306, 1, 5, 0, 0, 0, 120, {static_cast<float>(static_cast<int>(800 + 260 * std::sin(612 * M_PI / 180))),
                                   static_cast<float>(static_cast<int>(600 + 260 * std::cos(612 * M_PI / 180)))}},
        {402, 1, 7, 0, 0, 0, 120, {800, 542}},
        {462, 1, 7, 0, 0, 0, 120, {static_cast<float>(static_cast<int>(800 + 150 * std::sin(-35 * M_PI / 180))),
                                   static_cast<float>(static_cast<int>(600 + 150 * std::cos(-35 * M_PI / 180)))}},
        {468, 1, 7, 0, 0, 0, 120, {static_cast<float>(static_cast<int>(800 + 170 * std::sin(-35 * M_PI / 180))),
                                   static_cast<float>(static_cast<int>(600 + 170 * std::cos(-35 * M_PI / 180)))}},
        {855, 1, 9, 7, 0, 1, 120, {400, 300}},
        {860, 1, 9, 7, 0, 1, 120, {400, 330}},
        {1300, 36, 9, 7, 270, 0, 90, {800, 800}},
        {1305, 2, 9, 7, 90, 1, 120, {1100, 300}},
        {1310, 2, 9, 7, 90, 1, 120, {1070, 300}},
        {1755, 2, 9, 6, 180, 1, 60, {1200, 300}},
    };
    std::size_t seen = 0;
    // Every challenge marker must be a grunt that removes itself (autokill) and cannot be nudged,
    // whether or not its tick has a row.
    for (int t = 1; t < 2400; ++t) {
        const auto added = markersAt(t);
        for (const auto& m : added) {
            ASSERT_EQ(classOf(*m), "grunt") << t;
            EXPECT_EQ(m->enemy->autokill, 1);
            EXPECT_EQ(m->enemy->canNudge, 0);
            EXPECT_EQ(m->size2, 1);
        }
        seen += added.size();
        const auto row = std::find_if(rows.begin(), rows.end(), [t](const Row& r) { return r.tick == t; });
        // Ticks with no row are checked only for the class and flags above.
        if (row == rows.end()) continue;
        ASSERT_EQ(added.size(), row->count) << "tick " << t;
        if (row->count == 0) continue;
        const grunt& g = gruntOf(*added[0]);
        EXPECT_EQ(g.m, row->look) << "tick " << t;
        EXPECT_FLOAT_EQ(g.speed, row->speed) << "tick " << t;
        EXPECT_FLOAT_EQ(g.Angle, row->angle) << "tick " << t;
        EXPECT_EQ(g.constantdirection, row->straight) << "tick " << t;
        EXPECT_EQ(added[0]->length, row->warning) << "tick " << t;
        EXPECT_FLOAT_EQ(added[0]->x, row->first[0]) << "tick " << t;
        EXPECT_FLOAT_EQ(added[0]->y, row->first[1]) << "tick " << t;
        if (row->count == 2) {
            // The second of a pair waits longer at the same point: a 60-tick warning becomes 70
            // and a 120-tick warning becomes 140.
            EXPECT_EQ(added[1]->length, row->warning + (row->warning == 60 ? 10 : 20)) << "the second grunt, later";
            EXPECT_FLOAT_EQ(added[1]->x, added[0]->x);
            EXPECT_FLOAT_EQ(added[1]->y, added[0]->y);
        }
    }
    // More than 500 grunts must spawn in the challenge, the same figure the clean-run session test
    // relies on.
    EXPECT_GT(seen, 500u);
    // In the challenge, tick 2400 ends the wave directly and opens no extra exit.
    EXPECT_EQ(getData(2400), 1) << "the challenge ends at 2400 without a judgement";
    EXPECT_EQ(exitsunlocked, 0);
}

TEST_F(Level2bChallenge, AfterADeathTheReplayedScriptSpawnsTheSameLines) {
    auto linesFrom = [this](int from, int to) {
        std::vector<std::array<float, 2>> at;
        for (int t = from; t <= to; ++t)
            for (const auto& m : markersAt(t)) at.push_back({m->x, m->y});
        return at;
    };
    // Collects the positions of every marker spawned over ticks 1300..1420, in order, so the
    // replay after the reset can be compared with it point for point.
    const auto first = linesFrom(1300, 1420);
    // The reset after a death clears the stage's own radius to 0, and the replayed ticks must then
    // rebuild the same lines.
    stage.practicereset(lists.enemies);
    EXPECT_EQ(stage.therad, 0);
    EXPECT_EQ(linesFrom(1300, 1420), first);
}

TEST_F(Level2bChallenge, LeavingTheRingOfRadius80KillsTheShip) {
    struct Case {
        float distance, angle;
        int dies;
    };
    player ship;
    // The ring is centred at (800, -600) in ship coordinates. 79.9 and 79.5 survive while 80
    // kills, so the ship dies at a distance of 80 or more.
    for (const Case& c : {Case{0, 0, 0}, Case{79.9f, 0, 0}, Case{80, 0, 1}, Case{80, 90, 1}, Case{79.5f, 45, 0},
                          Case{120, 200, 1}}) {
        ship.x = 800 + c.distance * std::cos(c.angle * static_cast<float>(M_PI) / 180);
        ship.y = -600 + c.distance * std::sin(c.angle * static_cast<float>(M_PI) / 180);
        EXPECT_EQ(stage.checktrapcollisions(ship), c.dies) << c.distance << " at " << c.angle;
    }
    // The ship stays at the last case, 120 away, so the non-challenge check is made well outside
    // the ring.
    stage.practicemode = 0;
    EXPECT_EQ(stage.checktrapcollisions(ship), 0) << "no ring outside the challenge";
}

TEST_F(Level2bChallenge, TheRecordKeepsTheFewestMissedAndTheGoalIsToMissNone) {
    struct Case {
        int record, missed;
        int met, stored, newRecord;
    };
    // The record keeps the fewest missed grunts. A run counts as a new record only when it misses
    // fewer than the record, so 0 against 0 stores 0 with no new record, and the goal is met only
    // with none missed.
    for (const Case& c : {Case{1000, 3, 0, 3, 1}, Case{3, 0, 1, 0, 1}, Case{3, 5, 0, 3, 0}, Case{0, 0, 1, 0, 0},
                          Case{2, 1, 0, 1, 1}}) {
        levelProfiles[1][1].misc = c.record;
        level2b cell;
        cell.practicemode = 1;
        cell.challengeenemiesmissed = c.missed;
        EXPECT_EQ(cell.getchallenge(0, 0, 0, 0, 0), c.met) << c.record << " vs " << c.missed;
        EXPECT_EQ(levelProfiles[1][1].misc, c.stored) << c.record << " vs " << c.missed;
        EXPECT_EQ(cell.gotnewchallengescore, c.newRecord) << c.record << " vs " << c.missed;
    }
    levelProfiles[1][1].misc = 1000;
    level2b normal;
    // A normal run with none missed still fails the goal, and leaves the stored record untouched.
    normal.challengeenemiesmissed = 0;
    EXPECT_EQ(normal.getchallenge(0, 0, 0, 0, 0), 0);
    EXPECT_EQ(levelProfiles[1][1].misc, 1000) << "a normal run touches no record";
}

TEST_F(Level2bChallenge, TheBonusIsAlwaysLaserShotsInTheChallengeAndOtherwiseLaserOrChain) {
    // With seed 7, the challenge gives kind 0 every time.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(stage.getbonus(), 0);
    stage.practicemode = 0;
    std::map<int, int> kinds;
    // In normal play 200 picks must show exactly the two kinds 0 and 2.
    for (int i = 0; i < 200; ++i) ++kinds[stage.getbonus()];
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_GT(kinds[0], 0);
    EXPECT_GT(kinds[2], 0);
}

TEST_F(Level2bChallenge, TheReportCarriesTheMissedCount) {
    stage.challengeenemiesmissed = 4;
    std::vector<std::pair<std::string, double>> counters;
    // The missed count must come first in the stage's report, under its field name.
    stage.reportCounters(counters);
    ASSERT_FALSE(counters.empty());
    EXPECT_EQ(counters[0], (std::pair<std::string, double>{"challengeenemiesmissed", 4}));
}

// ---------------------------------------------------------------------------------------------
// The scene.

TEST_F(Level2b, BuildsTheTurnedCapsuleFloorAndBackdropAndFreesThemTwiceHarmlessly) {
    // Building adds 3 + 3 + 25 entities, 25 of them the rocks, and both Frees must bring the count
    // back to the baseline.
    const auto before = TEntity::entity_list.size();
    stage.createent();
    ASSERT_NE(stage.ent1, nullptr);
    EXPECT_EQ(GetEntityType(stage.ent1), 2);
    EXPECT_FLOAT_EQ(EntityRoll(stage.ent1), 45);
    EXPECT_FLOAT_EQ(EntityRoll(stage.shineent1), 45);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.shineent1), 89.9f);
    EXPECT_FLOAT_EQ(EntityZ(stage.bgmesh), 150);
    EXPECT_EQ(stage.ent1->Hidden(), 0);
    EXPECT_EQ(stage.rocks.size(), 25u);
    EXPECT_NE(stage.skysphere3, nullptr);
    EXPECT_FLOAT_EQ(stage.camzoom, 0.7f);
    EXPECT_FLOAT_EQ(stage.p1startx, 800);
    EXPECT_FLOAT_EQ(stage.p1starty, -600);
    EXPECT_EQ(stage.playerallowmissiles, 1);
    EXPECT_EQ(TEntity::entity_list.size(), before + 3 + 3 + 25);
    // After 400 background ticks every rock's z stays within -70..200, and the 2D zoom has reached
    // 0.002.
    for (int i = 0; i < 400; ++i) stage.backgrounds(0, 0, 0);
    for (float z : stage.rocks.z) {
        EXPECT_GE(z, -70);
        EXPECT_LE(z, 200);
    }
    EXPECT_FLOAT_EQ(stage.camzoom2d, 0.002f);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

TEST_F(Level2bChallenge, HidesTheBorderAndFloorAndTurnsMissilesOff) {
    stage.createent();
    // In the challenge the border, its shine and the floor are all built hidden, and missiles are
    // turned off.
    EXPECT_EQ(stage.ent1->Hidden(), 1);
    EXPECT_EQ(stage.shineent1->Hidden(), 1);
    EXPECT_EQ(stage.bgmesh->Hidden(), 1);
    EXPECT_EQ(stage.playerallowmissiles, 0);
    stage.Free();
}

TEST_F(Level2b, TheExitRingsStandStillWhileTheStagesOwnAngleTurns) {
    // Adds the exit-area mesh of slot 2, which the stage needs once its border is hidden and the
    // exit rings are built.
    testsupport::ExtraTemplates exitArea({&bordermeshes[2]});
    stage.createent();
    // Ten updates at wave tick 100 turn the stage's own angle by 1 each, to 10.
    for (int i = 0; i < 10; ++i) stage.Update(nullptr, 100, 0, 0);
    EXPECT_FLOAT_EQ(stage.ringangle, 10);
    // Updates at tick 3000 with the last flag set hide the border and build the exit rings. The
    // stage's angle keeps turning while the base class angle, hidden behind the stage's own
    // member, stays 0.
    for (int i = 0; i < 40; ++i) stage.Update(nullptr, 3000, 0, 1);
    ASSERT_EQ(stage.bordershidden, 1);
    ASSERT_NE(stage.rings[3], nullptr);
    EXPECT_GT(stage.ringangle, 10.5f);
    EXPECT_EQ(stage.borderbase::ringangle, 0) << "the base angle the rings turn by stays";
    EXPECT_FLOAT_EQ(stage.rings[3]->angle, 0);
    stage.Free();
}

TEST_F(Level2b, TheHudShowsTheMissedCountInTheChallengeOnly) {
    stage.challengeenemiesmissed = 7;
    // Outside the challenge the HUD call leaves both extra lines empty.
    stage.newaddtext(lists.texts, 10, 0, 60, 0, 50, 2, 1, 3, 1, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "");
    EXPECT_EQ(stage.hudextraline2, "");
    stage.practicemode = 1;
    stage.newaddtext(lists.texts, 10, 0, 60, 0, 50, 2, 1, 3, 1, 0, 0);
    // In the challenge the first line holds the label and the second the count, as text.
    EXPECT_EQ(stage.hudextraline1, "Missed: ");
    EXPECT_EQ(stage.hudextraline2, "7");
}

// ---------------------------------------------------------------------------------------------
// Played in a session through the stage table.

TEST(Level2bSession, TheFirstTurretComesAtWaveTick600WithoutASpinner) {
    // The stage table gives level2b for cell (1, 1), the same indices as its record slot in the
    // level profiles.
    EXPECT_STREQ(makeStageForCell(1, 1)->className(), "level2b");
    auto s = testsupport::HeadlessSession::withRealStages(2, 1, BLORPTIDE_BUILD_DIR "/res", 3);
    newgame& g = s->game();
    s->tickUntilWave();
    // Lives enough to see tick 600 however often the spinners catch the idle ship: each death
    // replays the wave from a little before it, and no script runs while the ship explodes.
    g.lives = 1000;
    // Markers seen on earlier ticks are remembered by pointer, so each marker is judged once, on
    // the tick it first appears.
    std::vector<std::shared_ptr<enemyspawnpoint>> seen;
    auto newMarkers = [&] {
        std::vector<std::shared_ptr<enemyspawnpoint>> added;
        for (const auto& m : g.spawnpointlist)
            if (std::find(seen.begin(), seen.end(), m) == seen.end()) added.push_back(m);
        seen.insert(seen.end(), added.begin(), added.end());
        return added;
    };
    bool firstTank = false;
    // The 60000-tick cap leaves room for many replays after deaths before tick 600 is reached.
    for (int i = 0; i < 60000 && !firstTank; ++i) {
        ASSERT_TRUE(s->tick());
        for (const auto& m : newMarkers()) {
            if (classOf(*m) == "tank") {
                // The first turret must appear exactly at wave tick 600, at (1130, 270).
                EXPECT_EQ(g.gametimer, 600);
                EXPECT_FLOAT_EQ(m->x, 1130);
                EXPECT_FLOAT_EQ(m->y, 270);
                firstTank = true;
            } else {
                EXPECT_NE(g.gametimer, 600) << "no spinner at 600";
            }
        }
    }
    EXPECT_TRUE(firstTank) << "the ship lived to see it";
}

class Level2bChallengeSession : public ::testing::Test {
protected:
    // Saves the record before the session starts, then plays to the first wave tick. TearDown
    // destroys the session before restoring the record.
    void SetUp() override {
        savedRecord = levelProfiles[1][1].misc;
        s = testsupport::HeadlessSession::withRealStages(2, 1, BLORPTIDE_BUILD_DIR "/res", 3, 1);
        s->tickUntilWave();
    }
    void TearDown() override {
        s.reset();
        levelProfiles[1][1].misc = savedRecord;
    }
    // Matches enemies by class name, so only the challenge's grunts are counted.
    std::vector<std::shared_ptr<enemybase>> gruntsIn() {
        std::vector<std::shared_ptr<enemybase>> found;
        for (const auto& e : s->game().enemylist)
            if (std::string(e->className()) == "grunt") found.push_back(e);
        return found;
    }
    std::unique_ptr<testsupport::HeadlessSession> s;
    int savedRecord = 0;
};

TEST_F(Level2bChallengeSession, GruntsNeverShotLeave120TicksAfterTheyArriveAndCountAsMissed) {
    newgame& g = s->game();
    auto& stage = static_cast<level2b&>(*g.currentStage());
    while (gruntsIn().empty() && g.gametimer < 400) ASSERT_TRUE(s->tick());
    const auto group = gruntsIn();
    ASSERT_EQ(group.size(), 3u) << "the three grunts of wave tick 60";
    // Walked in the tick they arrive and in each tick after: gone after the 120th.
    int ticksInList = 0;
    // Counts the ticks while any grunt of the first group is still in the enemy list.
    while (std::any_of(group.begin(), group.end(), [&g](const auto& e) { return g.enemylist.contains(e); })) {
        EXPECT_EQ(stage.challengeenemiesmissed, 0);
        ASSERT_TRUE(s->tick());
        ++ticksInList;
    }
    // The tick on which they arrived counts as the first of their 120.
    EXPECT_EQ(ticksInList, 119) << "the tick of their arrival made 120";
    // The missed count is checked only one tick after the grunts have left the list.
    s->tick();
    EXPECT_EQ(stage.challengeenemiesmissed, 3);
    EXPECT_EQ(g.liveslost, 0) << "the ship stayed in the ring";
}

TEST_F(Level2bChallengeSession, ShootingEveryGruntAsItArrivesMeetsTheGoalAndStoresZero) {
    newgame& g = s->game();
    auto& stage = static_cast<level2b&>(*g.currentStage());
    levelProfiles[1][1].misc = 1000;
    int killed = 0;
    for (int i = 0; i < 4000 && g.bglevelover == 0; ++i) {
        ASSERT_TRUE(s->tick());
        // Each grunt is removed from the list, freed and given a shot kill on the tick it appears,
        // so none can leave by itself and count as missed.
        for (const auto& e : gruntsIn()) {
            g.enemylist.remove(e);
            e->Free();
            awardKill(g, *e, KillPath::Shot);
            ++killed;
        }
    }
    // Over 500 kills shows the run went through the challenge script and was not cut short.
    EXPECT_GT(killed, 500);
    EXPECT_EQ(stage.challengeenemiesmissed, 0);
    EXPECT_EQ(g.liveslost, 0);
    // The record is written after the wave ends, so up to 600 more ticks are played until it reads
    // 0.
    for (int i = 0; i < 600 && levelProfiles[1][1].misc != 0; ++i) s->tick();
    EXPECT_EQ(levelProfiles[1][1].misc, 0) << "none missed is the new record";
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 1);
}

}  // namespace
