// level3a: the parameters it stores when built (not in its script) and the enemy factor it
// leaves alone, the wave's schedule tick by tick (rows, columns, the tough grunts, the bonus
// pairs), the end rules, the challenge's vegetables, HUD lines and record, the scene with its
// cube field, and a session that runs the real stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/grunt.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/kill_award.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/props/vegetable.h"
#include "stages/level3a.h"
#include "stages/stage_params.h"
#include "stages/stage_table.h"
#include "template_models.h"
#include "wave_probe.h"

namespace {

// Tests here write the challenge record in levelProfiles[2][0].misc, so SetUp saves it and
// TearDown puts it back.
class Level3a : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        savedRecord = levelProfiles[2][0].misc;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[2][0].misc = savedRecord;
    }
    // Casts the marker's enemy to grunt without a check; call it only on grunt markers, which is
    // all this stage spawns.
    static grunt& gruntOf(const enemyspawnpoint& m) { return static_cast<grunt&>(*m.enemy); }

    testsupport::TemplateModels templates{&bordermeshes[1], &bordermeshes[2]};
    level3a stage;
    testsupport::WaveProbe wave{stage};
    int savedRecord = 0;
};

TEST_F(Level3a, StoresItsExitParametersWhenBuiltAndItsScriptKeepsOnlyTheMedalTarget) {
    // The factor is set before the build so the test can show that neither createent nor the
    // script overwrites it.
    levelEnemyFactor = 5;  // stored by the stage before
    stage.createent();
    EXPECT_EQ(leveltitle, "Sandwich!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(midwavetime, 1200);
    EXPECT_EQ(exit2combo, 100);
    EXPECT_EQ(exit3combo, 160);
    EXPECT_FLOAT_EQ(camspeed, 0.25f);

    // Whatever writes the globals after the build stays: the script does not store them.
    exitchecktime = 1234;
    exit2combo = 7;
    leveltitle = "other";
    stage.medaltarget = 0;
    leveltuning = 2;
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    // Tick 50 spawns nothing in any case, since 50 is a multiple of neither 20 nor 30.
    EXPECT_EQ(wave.call(50, 0, 1), 0);
    EXPECT_EQ(exitchecktime, 1234);
    EXPECT_EQ(exit2combo, 7);
    EXPECT_EQ(leveltitle, "other");
    EXPECT_EQ(stage.medaltarget, 400);
    EXPECT_FLOAT_EQ(leveltuning, 1);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 5) << "the enemy factor of the stage before holds";
    stage.Free();
}

TEST_F(Level3a, TheScheduleSpawnsItsRowsAndToughGruntsTickByTick) {
    stage.createent();
    struct Kind {
        int look;  // grunt m: 4 grunt3, 5 grunt4, 6 grunt5
        float y;
    };
    std::map<int, int> threes;  // tick -> markers, for the ticks that made three
    // The combo is 0, so nothing may spawn past 2400. First half: one grunt every 20 ticks and one
    // every 30, so tick 60 gets two. Second half: a pair every 25 ticks plus a tough grunt every
    // 100, so tick 1300 gets 2 + 1 = 3. Ticks 1200 and 2400 get nothing.
    for (int tick = 1; tick <= 2460; ++tick) {
        const auto markers = wave.markersAt(tick, 0);
        std::size_t expected = 0;
        if (tick < 1200) expected = (tick % 20 == 0 ? 1u : 0u) + (tick % 30 == 0 ? 1u : 0u);
        if (tick > 1200 && tick < 2400) expected = (tick % 25 == 0 ? 2u : 0u) + (tick % 100 == 0 ? 1u : 0u);
        ASSERT_EQ(markers.size(), expected) << "tick " << tick;
        if (markers.size() == 3) threes[tick] = 3;
        for (std::size_t i = 0; i < markers.size(); ++i) {
            const enemyspawnpoint& m = *markers[i];
            const grunt& g = gruntOf(m);
            EXPECT_EQ(m.length, 120) << tick;
            EXPECT_FLOAT_EQ(g.x, m.x);
            EXPECT_FLOAT_EQ(g.y, m.y);
            EXPECT_EQ(g.addveg, 0) << "vegetables only in the challenge";
            // Tough grunts (m 6) stand on one of four points, (720 or 880, 350 or 850), with
            // energy 8, speed 1.7 and size2 2.
            if (g.m == 6) {
                EXPECT_TRUE(m.x == 720 || m.x == 880) << tick;
                EXPECT_TRUE(m.y == 350 || m.y == 850) << tick;
                EXPECT_FLOAT_EQ(g.energy, 8);
                EXPECT_FLOAT_EQ(g.speed, 1.7f);
                EXPECT_EQ(m.size2, 2);
                continue;
            }
            EXPECT_TRUE(m.x == 960 || m.x == 640 || m.x == 800) << tick;
            EXPECT_EQ(m.size2, 1);
            // Row grunts of look 4 start on y 300 and the others on y 900; they move at 2.0 before
            // 1200 and at 2.2 after it.
            const Kind kind = g.m == 4 ? Kind{4, 300} : Kind{5, 900};
            EXPECT_FLOAT_EQ(g.y, kind.y) << tick << ": grunt3 on the top row, grunt4 on the bottom";
            EXPECT_FLOAT_EQ(g.speed, tick < 1200 ? 2.0f : 2.2f) << tick;
        }
        // In the second half a pair shares its column.
        if (tick > 1200 && tick < 2400 && tick % 25 == 0) {
            // In a pair the look-4 grunt comes first and the look-5 grunt second, both on the same
            // x.
            EXPECT_EQ(gruntOf(*markers[0]).m, 4);
            EXPECT_EQ(gruntOf(*markers[1]).m, 5);
            EXPECT_FLOAT_EQ(markers[0]->x, markers[1]->x) << tick;
        }
    }
    std::vector<int> threeTicks;
    for (const auto& [tick, n] : threes) threeTicks.push_back(tick);
    // Only the multiples of 100 from 1300 to 2300 give three markers: eleven ticks.
    EXPECT_EQ(threeTicks, (std::vector<int>{1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200, 2300}));
    stage.Free();
}

TEST_F(Level3a, EachRowDrawsItsOwnColumnAndTheToughGruntsUseAllFourPoints) {
    std::map<float, int> top, bottom;
    std::map<std::pair<float, float>, int> tough;
    // The same ticks are called sixty times with seed 7. At 1300 the pair comes first, so index 2
    // is the tough grunt. The draws must reach all three columns in each row and all four tough
    // points.
    for (int k = 0; k < 60; ++k) {
        const auto both = wave.markersAt(60);  // both rows: top first
        ASSERT_EQ(both.size(), 2u);
        top[both[0]->x] += 1;
        bottom[both[1]->x] += 1;
        const auto third = wave.markersAt(1300);
        tough[{third[2]->x, third[2]->y}] += 1;
    }
    EXPECT_EQ(top.size(), 3u);
    EXPECT_EQ(bottom.size(), 3u);
    EXPECT_EQ(tough.size(), 4u);
}

TEST_F(Level3a, AMetTargetRunsFastPairsUntilTheBonusEndAndTheWaveEndsAfterIt) {
    stage.createent();
    // A combo of 100 at the deadline equals exit2combo and unlocks one exit (exitsunlocked 1).
    EXPECT_EQ(wave.call(2400, 100), 0);
    EXPECT_EQ(exitsunlocked, 1) << "exactly 100 opens exit 2";
    std::vector<int> pairTicks;
    // With one exit open the bonus sends a pair every 10 ticks from 2410 to 2990, 59 in all. The
    // markers last 30 ticks, the top grunt runs at 2.5 on y 300 and the bottom one at 2.0 on y
    // 900, and both share a column.
    for (int tick = 2401; tick <= 3000; ++tick) {
        const auto markers = wave.markersAt(tick, 100);
        if (markers.empty()) continue;
        ASSERT_EQ(markers.size(), 2u) << tick;
        pairTicks.push_back(tick);
        EXPECT_EQ(markers[0]->length, 30);
        EXPECT_FLOAT_EQ(markers[0]->x, markers[1]->x);
        EXPECT_FLOAT_EQ(gruntOf(*markers[0]).speed, 2.5f);
        EXPECT_FLOAT_EQ(gruntOf(*markers[0]).y, 300);
        EXPECT_FLOAT_EQ(gruntOf(*markers[1]).speed, 2.0f);
        EXPECT_FLOAT_EQ(gruntOf(*markers[1]).y, 900);
    }
    ASSERT_EQ(pairTicks.size(), 59u);
    EXPECT_EQ(pairTicks.front(), 2410);
    EXPECT_EQ(pairTicks.back(), 2990);
    // The wave still runs at the bonus end, 3000, and ends on the tick after it.
    EXPECT_EQ(wave.call(3000, 100), 0);
    EXPECT_EQ(wave.call(3001, 100), 1);

    // The global is cleared so that the value checked next comes only from the second stage's call
    // with combo 160, which equals exit3combo.
    exitsunlocked = 0;
    level3a other;
    other.createent();
    testsupport::WaveProbe probe(other);
    EXPECT_EQ(probe.call(2400, 160), 0);
    EXPECT_EQ(exitsunlocked, 2) << "160 opens both extra exits";
    other.Free();
    stage.Free();
}

TEST_F(Level3a, AMissedTargetEndsTheWaveAtTick2401AndALateComboOnlyWhenItDrops) {
    stage.createent();
    // A combo of 99 is one short of exit2combo: no exit opens, and the next tick ends the wave
    // with a single miss message.
    EXPECT_EQ(wave.call(2400, 99), 0);
    EXPECT_EQ(exitsunlocked, 0);
    EXPECT_EQ(wave.call(2401, 99), 1);
    ASSERT_EQ(wave.texts.count(), 1u);
    EXPECT_EQ(wave.texts.first()->message, "- TARGET MISSED :( -");
    // A combo that reached the target only after the deadline keeps the wave going while it
    // lasts, past the bonus end too: without earned exits the bonus end does not end it.
    EXPECT_EQ(wave.call(2402, 120), 0);
    // At 3001 a combo of 120 still keeps the wave going, and a combo back under 100 ends it at
    // 3002.
    EXPECT_EQ(wave.call(3001, 120), 0);
    EXPECT_EQ(wave.call(3002, 99), 1);
    stage.Free();
}

TEST_F(Level3a, NothingSpawnsWhileTheShipCannotMove) {
    // The third argument 0 means the ship cannot move; ticks 20, 30 and 1300 would otherwise
    // spawn.
    for (int tick : {20, 30, 1300}) wave.call(tick, 0, 0);
    EXPECT_TRUE(wave.spawns.empty());
}

// ---------------------------------------------------------------------------------------------
// The challenge.

TEST_F(Level3a, InTheChallengeEveryGruntCarriesAVegetable) {
    stage.practicemode = 1;
    std::size_t seen = 0;
    for (int tick : {20, 60, 1300, 2410}) {
        // The exits are unlocked only for tick 2410, so that the bonus pair spawns. Expected
        // counts: one grunt at 20, two at 60, three at 1300 and two at 2410.
        exitsunlocked = tick > 2400 ? 1 : 0;
        for (const auto& m : wave.markersAt(tick, 100)) {
            EXPECT_EQ(m->enemy->addveg, 1) << tick;
            ++seen;
        }
    }
    EXPECT_EQ(seen, 1u + 2 + 3 + 2);
}

TEST_F(Level3a, ThreeHundredVegetablesMeetTheGoalAndTheBestCountIsKept) {
    struct Case {
        int best, count;
        int complete, stored, newRecord;
    };
    // Each case gives the stored best, the vegetables collected, whether the goal counts as met,
    // the best stored afterwards and the new-record flag. The goal is 300 (299 fails). The stored
    // value becomes the larger of the two. A record is flagged only when the count is strictly
    // above the best, even if the goal was missed: 0 against 299 is a record, 299 against 299 is
    // not.
    for (const Case& c : {Case{0, 299, 0, 299, 1}, Case{0, 300, 1, 300, 1}, Case{350, 310, 1, 350, 0},
                          Case{299, 299, 0, 299, 0}, Case{120, 0, 0, 120, 0}}) {
        levelProfiles[2][0].misc = c.best;
        level3a s;
        s.vegcount = c.count;
        EXPECT_EQ(s.getchallenge(0, 0, 0, 10, 0), c.complete) << c.best << " vs " << c.count;
        EXPECT_EQ(levelProfiles[2][0].misc, c.stored) << c.best << " vs " << c.count;
        EXPECT_EQ(s.gotnewchallengescore, c.newRecord) << c.best << " vs " << c.count;
    }
}

TEST_F(Level3a, TheHudShowsTheVegetablesInTheChallengeOnlyAndTheReportCarriesThem) {
    stage.createent();
    stage.vegcount = 42;
    stage.hudextraline1 = "left over";
    // Outside the challenge an Update clears both HUD lines, even text left in them. In the
    // challenge it writes the label and "count/300", and it still does so in the exit phase.
    stage.Update(nullptr, 10, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "");
    EXPECT_EQ(stage.hudextraline2, "");
    stage.practicemode = 1;
    stage.Update(nullptr, 10, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "Veg collected:");
    EXPECT_EQ(stage.hudextraline2, "42/300");
    stage.Update(nullptr, 3000, 0, 1);
    EXPECT_EQ(stage.hudextraline2, "42/300") << "in the exit phase too";

    std::vector<std::pair<std::string, double>> counters;
    // The report holds exactly one counter, vegcount, with the stage's count.
    stage.reportCounters(counters);
    EXPECT_EQ(counters, (std::vector<std::pair<std::string, double>>{{"vegcount", 42}}));
    stage.Free();
}

// ---------------------------------------------------------------------------------------------
// The scene.

TEST_F(Level3a, BuildsTheTallArenaFloorSkiesAndCubeSlabsAndFreesThem) {
    // The build makes the arena at scale 70 x 90 with its shine at 89.9, the floor at z 1, a red
    // sky that starts hidden, and 100 cubes at alpha 0.5 with speeds from 0.1 to 1. Even cubes sit
    // between x -970 and -850, odd ones between -1150 and -1030. Free is run twice to show the
    // second call removes nothing. With the backgrounds off there are no cubes and only three
    // entities.
    const auto before = TEntity::entity_list.size();
    stage.createent();
    ASSERT_NE(stage.ent1, nullptr);
    EXPECT_EQ(GetEntityType(stage.ent1), 2);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.ent1), 70);
    EXPECT_FLOAT_EQ(EntityScaleY(stage.ent1), 90);
    EXPECT_FLOAT_EQ(EntityScaleY(stage.shineent1), 89.9f);
    EXPECT_FLOAT_EQ(EntityZ(stage.bgmesh), 1);
    ASSERT_NE(stage.skysphere3, nullptr);
    EXPECT_EQ(stage.skysphere3->Hidden(), 1);
    ASSERT_EQ(stage.cubes.size(), 100u);
    for (std::size_t i = 0; i < stage.cubes.size(); ++i) {
        const float x = EntityX(stage.cubes.objects[i]);
        if (i % 2 == 0) {
            EXPECT_GE(x, -970);
            EXPECT_LE(x, -850);
        } else {
            EXPECT_LE(x, -1030);
            EXPECT_GE(x, -1150);
        }
        EXPECT_GE(stage.cubes.speed[i], 0.1f);
        EXPECT_LE(stage.cubes.speed[i], 1.0f);
        EXPECT_FLOAT_EQ(stage.cubes.alpha[i], 0.5f);
    }
    EXPECT_EQ(TEntity::entity_list.size(), before + 3 + 3 + 100);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);

    backgrounds = 0;
    stage.createent();
    EXPECT_EQ(stage.cubes.size(), 0u);
    EXPECT_EQ(TEntity::entity_list.size(), before + 3);
    stage.backgrounds(0, 0, 0);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

TEST_F(Level3a, CubesStreamTowardsTheCameraAndStartAgainFadedOutPastMinus150) {
    stage.createent();
    // Cube 0 moves by its speed to -149.75 - 0.5 = -150.25 and is placed there. Being past -150,
    // it starts again at z 150 with alpha 0. Cube 1 moves 100 → 99 and its alpha rises by 0.05,
    // from 0.3 to 0.35.
    stage.cubes.z[0] = -149.75f;
    stage.cubes.speed[0] = 0.5f;
    stage.cubes.z[1] = 100;
    stage.cubes.speed[1] = 1;
    stage.cubes.alpha[1] = 0.3f;
    stage.backgrounds(0, 0, 0);
    EXPECT_FLOAT_EQ(EntityZ(stage.cubes.objects[0]), -150.25f) << "placed at its z before the restart";
    EXPECT_FLOAT_EQ(stage.cubes.z[0], 150);
    EXPECT_FLOAT_EQ(stage.cubes.alpha[0], 0);
    EXPECT_FLOAT_EQ(stage.cubes.z[1], 99);
    EXPECT_FLOAT_EQ(stage.cubes.alpha[1], 0.35f);
    // The camera counter advances 0.5 per update, and the zoom is 0.5 plus 0.25 times the sine of
    // the counter taken in degrees.
    EXPECT_FLOAT_EQ(stage.camcounter, 0.5f);
    EXPECT_NEAR(stage.camzoom, 0.5f + 0.25f * std::sin(0.5f * 3.14159265f / 180), 1e-6);
    stage.Free();
}

TEST_F(Level3a, WhenTheBorderGoesTheRedSkyShowsAndTheCubesScatterIntoAStillCloud) {
    stage.createent();
    // Exit-phase updates at 3000, for at most 30 calls, until the border is hidden. Then the arena
    // and floor hide, the red sky shows, a warp exists, and the cubes lie between x -1250 and -750
    // with z in 50..950, spread over more than 500 and with speeds in -1..1.
    for (int t = 0; t < 30 && stage.bordershidden == 0; ++t) stage.Update(nullptr, 3000, 0, 1);
    ASSERT_EQ(stage.bordershidden, 1);
    EXPECT_EQ(stage.ent1->Hidden(), 1);
    EXPECT_EQ(stage.bgmesh->Hidden(), 1);
    EXPECT_EQ(stage.skysphere3->Hidden(), 0);
    ASSERT_NE(stage.warp, nullptr);
    float minZ = 1000, maxZ = 0;
    std::vector<float> positions;
    for (std::size_t i = 0; i < stage.cubes.size(); ++i) {
        TMesh* cube = stage.cubes.objects[i];
        EXPECT_GE(EntityX(cube), -1250);
        EXPECT_LE(EntityX(cube), -750);
        minZ = std::min(minZ, EntityZ(cube));
        maxZ = std::max(maxZ, EntityZ(cube));
        EXPECT_GE(stage.cubes.speed[i], -1);
        EXPECT_LE(stage.cubes.speed[i], 1);
        positions.push_back(EntityZ(cube));
    }
    EXPECT_GE(minZ, 50);
    EXPECT_LE(maxZ, 950);
    EXPECT_GT(maxZ - minZ, 500);
    // After the border has gone, a background update sets the zoom to 1 and moves no cube.
    stage.backgrounds(0, 0, 0);
    EXPECT_FLOAT_EQ(stage.camzoom, 1);
    for (std::size_t i = 0; i < stage.cubes.size(); ++i)
        EXPECT_FLOAT_EQ(EntityZ(stage.cubes.objects[i]), positions[i]) << "the cloud stands still";
    stage.Free();
}

TEST_F(Level3a, EnemyBulletsLiveInsideTheCircleAndTheBonusIsChainOrLaserShots) {
    // The circle round (800, -600) has radius 400: 399 out keeps the bullet, while 400 and 401
    // kill it.
    EXPECT_EQ(stage.checkbordercollisions(800 + 399, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(800 + 400, -600), 0);
    EXPECT_EQ(stage.checkbordercollisions(800, -600 + 401), 0);
    int chain = 0, lasers = 0;
    // The bonus is drawn at random as 0 or 2; over 100 draws each value must come up more than 20
    // times.
    for (int i = 0; i < 100; ++i) {
        const int bonus = stage.getbonus();
        ASSERT_TRUE(bonus == 0 || bonus == 2) << bonus;
        (bonus == 2 ? chain : lasers) += 1;
    }
    EXPECT_GT(chain, 20);
    EXPECT_GT(lasers, 20);
}

// ---------------------------------------------------------------------------------------------
// Played in a session through the stage table.

// The markers each wave tick made, run tick by tick with the markers dropped as they come so
// that no grunt ever reaches the ship and the clock runs on.
std::map<int, std::vector<std::shared_ptr<enemyspawnpoint>>> markersByWaveTick(testsupport::HeadlessSession& s,
                                                                               int until) {
    // The map is keyed by the game timer after each tick. Markers are dropped as soon as they are
    // recorded, so no grunt ever appears. The loop stops at `until` or when tick returns false.
    std::map<int, std::vector<std::shared_ptr<enemyspawnpoint>>> found;
    newgame& g = s.game();
    while (g.gametimer < until) {
        if (!s.tick()) break;
        for (const auto& m : g.spawnpointlist) found[g.gametimer].push_back(m);
        s.dropSpawnMarkers();
    }
    return found;
}

TEST(Level3aSession, TheRealStageSpawnsNothingAt1200AndThreeGruntsEveryHundredTicksFrom1300) {
    // The stage table's cell (2, 0) makes level3a, and the session built for level 3, stage 0 with
    // seed 3 runs it. Dropping the markers keeps the lives intact.
    EXPECT_STREQ(makeStageForCell(2, 0)->className(), "level3a");
    auto s = testsupport::HeadlessSession::withRealStages(3, 0, BLORPTIDE_BUILD_DIR "/res", 3);
    s->tickUntilWave();
    const auto markers = markersByWaveTick(*s, 2300);
    EXPECT_EQ(s->game().liveslost, 0);
    EXPECT_EQ(markers.count(1200), 0u);
    EXPECT_EQ(markers.at(20).size(), 1u);
    EXPECT_EQ(markers.at(30).size(), 1u);
    EXPECT_EQ(markers.at(60).size(), 2u);
    for (int tick = 1300; tick <= 2300; tick += 100) {
        ASSERT_EQ(markers.count(tick), 1u) << tick;
        const auto& m = markers.at(tick);
        ASSERT_EQ(m.size(), 3u) << tick;
        EXPECT_STREQ(m[0]->enemy->className(), "grunt");
        EXPECT_EQ(static_cast<grunt&>(*m[2]->enemy).m, 6) << "the tough grunt last";
    }
}

TEST(Level3aSession, InTheChallengeEachKilledGruntDropsAVegetableAndCollectingOneCounts) {
    const int savedRecord = levelProfiles[2][0].misc;
    // A challenge session (last argument 1). Saving the record here is needed because getchallenge
    // below writes it.
    auto s = testsupport::HeadlessSession::withRealStages(3, 0, BLORPTIDE_BUILD_DIR "/res", 3, 1);
    newgame& g = s->game();
    auto& stage = static_cast<level3a&>(*g.currentStage());
    s->tickUntilWave();
    int killed = 0;
    int collected = 0;
    // Every grunt seen is taken out of the list, freed and awarded as shot, for up to six kills
    // before timer 600. Each kill must add one vegetable at the grunt's point.
    while (killed < 6 && g.gametimer < 600) {
        ASSERT_TRUE(s->tick());
        for (const auto& e : g.enemylist) {
            if (std::string(e->className()) != "grunt") continue;
            const std::size_t before = g.vegetablelist.count();
            g.enemylist.remove(e);
            e->Free();
            awardKill(g, *e, KillPath::Shot);
            ++killed;
            ASSERT_EQ(g.vegetablelist.count(), before + 1) << "a vegetable where the grunt died";
            const vegetable& veg = *g.vegetablelist.last();
            EXPECT_FLOAT_EQ(veg.x, e->x);
            EXPECT_FLOAT_EQ(veg.y, e->y);
        }
        // Collect each vegetable by bringing it onto the ship.
        for (const auto& veg : g.vegetablelist) {
            // Each vegetable is set to behaviour 1 and placed 10 units inside the ship's collision
            // rectangle, so the next tick picks it up; the session's count then equals the running
            // total.
            veg->behaviour = 1;
            veg->x = g.p1->collrect.x + 10;
            veg->y = g.p1->collrect.y + 10;
        }
        const std::size_t waiting = g.vegetablelist.count();
        // Ticks with no vegetable waiting skip the two checking ticks.
        if (waiting == 0) continue;
        ASSERT_TRUE(s->tick());
        collected += static_cast<int>(waiting - g.vegetablelist.count());
        EXPECT_EQ(g.vegcollected, collected);
        // The stage reads the session's count early in the tick, before the pick-ups move.
        ASSERT_TRUE(s->tick());
        EXPECT_EQ(stage.vegcount, collected);
        EXPECT_EQ(stage.hudextraline2, std::to_string(collected) + "/300");
    }
    EXPECT_EQ(killed, 6);
    EXPECT_EQ(collected, 6);
    EXPECT_EQ(stage.hudextraline1, "Veg collected:");

    // 299 is not the goal; the 300th vegetable is.
    g.vegcollected = 299;
    s->tick();
    EXPECT_EQ(stage.vegcount, 299);
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 0);
    auto veg = vegetable::Create(g.p1->collrect.x + 10, g.p1->collrect.y + 10);
    veg->behaviour = 1;
    g.vegetablelist.addLast(veg);
    s->tick(2);
    EXPECT_EQ(stage.vegcount, 300);
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 1);
    // The session is destroyed before the saved record is put back.
    s.reset();
    levelProfiles[2][0].misc = savedRecord;
}

}  // namespace
