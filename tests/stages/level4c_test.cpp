// level4c: the wave's schedule (grunts from both ends, electrodes at the ends in turn), the
// judgement and the bonus run, the bullet ellipse, the challenge's spark storm and orbiter
// groups, its record and goal, the scene with its bolts and exit phase, the following camera,
// and the zoom the play camera is handed when a stage starts from a zoom of 0.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/electoorbiter.h"
#include "enemies/electrode.h"
#include "enemies/enemybullet.h"
#include "engine3d/camera.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/level4c.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/stage_table.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"
#include "spawn_markers.h"

namespace {

using testsupport::classOf;

// The stage parameters are globals (leveltitle, exitchecktime and the rest), so each test starts
// from resetStageParams with the backgrounds flag on, and with the random source seeded to 7 so
// every spawn draw repeats from run to run.
class Level4c : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        // levelProfiles[3][2].misc holds the challenge record that getchallenge writes; it is
        // saved here and put back in TearDown so a test that sets a record leaves nothing for the
        // next one.
        savedRecord = levelProfiles[3][2].misc;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[3][2].misc = savedRecord;
    }
    // One call of the stage's wave script through the probe; the tests read a return of 1 as the
    // end of the wave and 0 as the wave going on.
    int getData(int gametimer, int combo = 0, int canmove = 1) { return lists.call(gametimer, combo, canmove); }
    // The markers one call of the script at gametimer adds.
    std::vector<std::shared_ptr<enemyspawnpoint>> markersAt(int gametimer, int combo = 0) {
        return lists.markersAt(gametimer, combo);
    }

    // Members are built in declaration order, so the template meshes exist before the stage and
    // the probe is built from an already constructed stage.
    testsupport::TemplateModels templates{&bordermeshes[2], &bordermeshes[3], &lightningmesh2mesh};
    level4c stage;
    testsupport::WaveProbe lists{stage};  // the lists the script fills
    int savedRecord = 0;
};

// practicemode is set to 1 before any call, so the script, the record check and the scene all take
// their challenge paths.
class Level4cChallenge : public Level4c {
protected:
    void SetUp() override {
        Level4c::SetUp();
        stage.practicemode = 1;
    }
};

// ---------------------------------------------------------------------------------------------
// The wave.

TEST_F(Level4c, TheBonusEndEndsTheWaveOnlyWhenExitsWereEarned) {
    // The shared check is given the combo thresholds the script stores, 180 for the second exit
    // and 250 for the third.
    testsupport::expectBonusEndNeedsExits<level4c>({.exit2 = 180, .exit3 = 250});
}

TEST_F(Level4c, EveryCallStoresTheParameters) {
    // Tick -1 with the ship unable to move still stores every parameter and spawns nothing.
    EXPECT_EQ(getData(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Electro-Tunnel!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(midwavetime, 1200);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 180);
    EXPECT_EQ(exit3combo, 250);
    EXPECT_FLOAT_EQ(camspeed, 1.0f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 2.0f);
    EXPECT_EQ(stage.medaltarget, 1500);
    EXPECT_TRUE(lists.spawns.empty());
}

TEST_F(Level4c, GruntsComeFromBothEndsAndElectrodesFromTheEndsInTurn) {
    std::map<std::string, int> spawned;
    std::vector<std::pair<int, float>> electrodes;  // tick, x
    for (int t = 1; t <= 2399; ++t) {
        for (const auto& m : markersAt(t)) {
            const std::string kind = classOf(*m);
            ++spawned[kind];
            // Every marker stands exactly on its enemy's start point and lasts 120 ticks.
            EXPECT_FLOAT_EQ(m->enemy->x, m->x);
            EXPECT_FLOAT_EQ(m->enemy->y, m->y);
            EXPECT_EQ(m->length, 120);
            EXPECT_EQ(m->size2, 1);
            if (kind == "grunt") {
                EXPECT_EQ(t % 10, 0) << t;
                // The grunt windows are 1..599 and 601..1199; ticks 600 and 1200 themselves spawn
                // no grunt.
                EXPECT_TRUE(t < 600 || (t > 600 && t < 1200)) << t;
                // The two end ranges, 220..320 and 1260..1360, are 50 either side of the
                // electrodes' x values 270 and 1310.
                const bool left = m->x >= 220 && m->x <= 320, right = m->x >= 1260 && m->x <= 1360;
                EXPECT_TRUE(left || right) << t << ": " << m->x;
                EXPECT_GE(m->y, 520);
                EXPECT_LE(m->y, 680);
                EXPECT_FLOAT_EQ(m->enemy->speed, 3.5f);
            } else {
                ASSERT_EQ(kind, "electrode") << t;
                electrodes.emplace_back(t, m->x);
                // Electrodes before 1200 move at 6 and sit on y 600; later ones move at 5, with y
                // drawn in 520..680 like the grunts.
                EXPECT_FLOAT_EQ(m->enemy->speed, t < 1200 ? 6 : 5) << t;
                if (t < 1200) {
                    EXPECT_FLOAT_EQ(m->y, 600) << t;
                } else {
                    EXPECT_GE(m->y, 520);
                    EXPECT_LE(m->y, 680);
                }
            }
        }
    }
    // Multiples of 10 in 1..599 run 10..590, 59 ticks, and in 601..1199 run 610..1190, another 59;
    // one grunt comes on each.
    EXPECT_EQ(spawned["grunt"], 59 + 59);
    // Five electrodes come before the second window starts, the sixth at 1225, and 47 follow from
    // there.
    ASSERT_EQ(electrodes.size(), 5u + 47u);
    EXPECT_EQ(electrodes[0], (std::pair<int, float>{700, 270}));
    EXPECT_EQ(electrodes[1], (std::pair<int, float>{800, 1310}));
    // The side is not reset between windows: index 4 took the left end, so index 5, the first of
    // the later window, takes the right.
    EXPECT_EQ(electrodes[5], (std::pair<int, float>{1225, 1310})) << "the turn carries on into the next window";
    for (std::size_t i = 0; i < electrodes.size(); ++i)
        EXPECT_FLOAT_EQ(electrodes[i].second, i % 2 == 0 ? 270 : 1310) << electrodes[i].first;
    // The probe keeps each enemy inside its marker, so no enemy reaches the enemy list during this
    // run.
    EXPECT_TRUE(lists.enemies.empty()) << "every enemy waits behind its marker";

    // A new set-up starts again at the left end.
    stage.createent();
    // After the run above, createent leaves spawnside at 0, the left end.
    EXPECT_EQ(stage.spawnside, 0);
    // Free releases what createent built, so later tests see the global entity list as it was.
    stage.Free();
}

TEST_F(Level4c, TheTargetIsJudgedAtTick2400AndAMetTargetRunsTheBonusUntil3001) {
    // After the shared judgement check, exitsunlocked is forced to 2 so the bonus run below goes
    // on whatever combo is passed.
    testsupport::expectExitJudgement<level4c>({.exit2 = 180, .exit3 = 250});
    exitsunlocked = 2;
    lists.spawns.clear();
    for (int t = 2401; t <= 3000; ++t) ASSERT_EQ(getData(t, 0), 0) << t;
    for (const auto& m : lists.spawns) EXPECT_EQ(classOf(*m), "grunt");
    // 2405..2995 in steps of 5 gives (2995 - 2405) / 5 + 1 = 119 ticks, one grunt each.
    EXPECT_EQ(lists.spawns.count(), 119u) << "multiples of 5 in 2401..2999";
    // The first tick past bonusendtime, 3000, ends the wave.
    EXPECT_EQ(getData(3001, 0), 1);
}

TEST_F(Level4c, EnemyBulletsVanishOnAndOutsideTheEllipse) {
    // World coordinates: arena (x, y) is (x, -y).
    EXPECT_EQ(stage.checkbordercollisions(800, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1399, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1400, -600), 0) << "on the ellipse counts as outside";
    EXPECT_EQ(stage.checkbordercollisions(800, -999), 1);
    EXPECT_EQ(stage.checkbordercollisions(800, -1000), 0);
    EXPECT_EQ(stage.checkbordercollisions(1300, -900), 0);
}

// ---------------------------------------------------------------------------------------------
// The challenge.

TEST_F(Level4cChallenge, SparksPourOutOfTheCentreOnePerTickFromTick101UntilTheEndAt2400) {
    std::vector<int> pourTicks;
    for (int t = 1; t < 2400; ++t) {
        const auto before = lists.enemies.count();
        ASSERT_EQ(getData(t), 0) << t;
        int sparks = 0;
        // Only entries added by this call are looked at, found by the list size taken before it;
        // the cast skips enemies of other classes added on the same tick.
        for (std::size_t i = before; i < lists.enemies.count(); ++i) {
            auto s = std::dynamic_pointer_cast<enemybullet2>(lists.enemies.at(i));
            if (!s) continue;
            ++sparks;
            EXPECT_FLOAT_EQ(s->x, 800);
            EXPECT_FLOAT_EQ(s->y, 600);
            EXPECT_FLOAT_EQ(s->speed, 3);
        }
        // Ticks 1..100 pour nothing; each tick from 101 on pours exactly one spark at the centre.
        EXPECT_EQ(sparks, t > 100 ? 1 : 0) << t;
    }
    // Ticks 101..2399 are 2299 ticks at one spark each.
    EXPECT_EQ(stage.pouredsparks, 2299);
    EXPECT_EQ(getData(2400), 1);
    // In the challenge, tick 2400 ends the wave whatever the combo, and even 5000 unlocks no exit.
    EXPECT_EQ(getData(2400, 5000), 1) << "no judgement, no bonus run";
    EXPECT_EQ(exitsunlocked, 0);
    // The one spark behind a marker, at tick 2.
    ASSERT_GT(lists.spawns.count(), 0u);
    EXPECT_EQ(classOf(*lists.spawns.at(0)), "enemybullet2");
    EXPECT_EQ(lists.spawns.at(0)->length, 100);
}

TEST_F(Level4cChallenge, OrbitersComeInGroupsBehindMarkersOnTheirCircles) {
    std::map<int, std::vector<std::shared_ptr<enemyspawnpoint>>> byTick;
    int crosses = 0;
    for (int t = 1; t < 2400; ++t) {
        const auto before = lists.enemies.count();
        for (const auto& m : markersAt(t))
            if (classOf(*m) == "electoorbiter") byTick[t].push_back(m);
        for (std::size_t i = before; i < lists.enemies.count(); ++i)
            crosses += std::dynamic_pointer_cast<enemybullet>(lists.enemies.at(i)) ? 1 : 0;
    }
    // Multiples of 4 in 1301..2399 run 1304..2396, (2396 - 1304) / 4 + 1 = 274 ticks, with four
    // bullets each.
    EXPECT_EQ(crosses, 4 * 274) << "four bullets on each multiple of 4 in 1301..2399";
    // Each marker stands at the orbiter's start point (800 + R cos a, 600 + R sin a).
    for (const auto& [t, markers] : byTick) {
        for (const auto& m : markers) {
            auto o = std::static_pointer_cast<electoorbiter>(m->enemy);
            EXPECT_EQ(m->length, 100);
            EXPECT_NEAR(std::hypot(m->x - 800, m->y - 600), o->radius, 1e-3) << t;
        }
    }
    ASSERT_EQ(byTick[150].size(), 3u);
    // The third orbiter of the tick-150 group sits at (1100, 600): radius 300 at angle 0, straight
    // to the right of the centre.
    EXPECT_FLOAT_EQ(byTick[150][2]->x, 1100);
    EXPECT_FLOAT_EQ(byTick[150][2]->y, 600);
    ASSERT_EQ(byTick[700].size(), 10u) << "two fans";
    // An orbiter of radius 340 at angle 270 has its y 340 less than the centre's 600.
    EXPECT_NEAR(byTick[700][4]->y, 600 - 340, 1e-3) << "angle 270 is above the centre";
    ASSERT_EQ(byTick[1100].size(), 10u);
    // Every orbiter of the group at 1100 moves in, and every orbiter of the group at 1200 moves
    // out.
    for (const auto& m : byTick[1100]) EXPECT_EQ(std::static_pointer_cast<electoorbiter>(m->enemy)->movein, 1);
    for (const auto& m : byTick[1200]) EXPECT_EQ(std::static_pointer_cast<electoorbiter>(m->enemy)->moveout, 1);
    std::vector<int> tripleTicks;
    for (const auto& [t, markers] : byTick)
        if (t > 900 && t < 1000) tripleTicks.push_back(t);
    // Between 900 and 1000, groups come every 15 ticks from 915 to 990, six in all, three orbiters
    // each.
    EXPECT_EQ(tripleTicks, (std::vector<int>{915, 930, 945, 960, 975, 990}));
    int total = 0;
    for (const auto& [t, markers] : byTick) total += static_cast<int>(markers.size());
    // 150, 250, 300; 400 .. 600; 700, 800; 915 .. 990; 1100, 1200; 1400; 1520 .. 1680; 1800, 1950;
    // 2050, 2150; 2260 .. 2380.
    EXPECT_EQ(total, 3 + 3 + 4 + 12 + 20 + 6 * 3 + 20 + 10 + 9 * 3 + 20 + 20 + 7 * 3);
}

TEST_F(Level4cChallenge, AComboOf1200MeetsItAndABetterComboIsStored) {
    // The record starts at 1000, and each call below compares its combo with the record and with
    // the goal of 1200.
    levelProfiles[3][2].misc = 1000;
    EXPECT_EQ(stage.getchallenge(0, 0, 1199, 0, 0), 0);
    EXPECT_EQ(levelProfiles[3][2].misc, 1199) << "a lower combo is still stored when it beats the record";
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    stage.gotnewchallengescore = 0;
    // At exactly 1200 the goal is met, so the call returns 1, and 1200 replaces 1199 as the
    // record.
    EXPECT_EQ(stage.getchallenge(0, 0, 1200, 0, 0), 1);
    EXPECT_EQ(levelProfiles[3][2].misc, 1200);
    stage.gotnewchallengescore = 0;
    // A combo of 900 neither meets the goal nor beats 1200, so the record and the flag stay as
    // they are.
    EXPECT_EQ(stage.getchallenge(0, 0, 900, 0, 0), 0);
    EXPECT_EQ(levelProfiles[3][2].misc, 1200);
    EXPECT_EQ(stage.gotnewchallengescore, 0);
    stage.practicemode = 0;
    // Outside the challenge the call returns 0 and leaves the record alone, even for 5000.
    EXPECT_EQ(stage.getchallenge(0, 0, 5000, 0, 0), 0);
    EXPECT_EQ(levelProfiles[3][2].misc, 1200);
}

// ---------------------------------------------------------------------------------------------
// The scene.

TEST_F(Level4c, BuildsTheTunnelFloorAndBoltsAndFreesThemTwiceHarmlessly) {
    // Counting the global entity list before and after shows what createent adds and that Free
    // removes all of it.
    const auto before = TEntity::entity_list.size();
    stage.createent();
    ASSERT_NE(stage.ent1, nullptr);
    EXPECT_EQ(GetEntityType(stage.ent1), 2);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.ent1), 70);
    EXPECT_FLOAT_EQ(EntityScaleY(stage.ent1), 130);
    EXPECT_FLOAT_EQ(EntityScaleY(stage.shineent1), 129.9f);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.bgmesh), 630);
    EXPECT_FLOAT_EQ(EntityZ(stage.bgmesh), 150);
    // The normal stage builds no ent2; it only appears in the challenge (see the round-arena
    // test).
    EXPECT_EQ(stage.ent2, nullptr);
    // camzoom2d starts at 0 here, and the camera test below zooms in from that value.
    EXPECT_FLOAT_EQ(stage.camzoom2d, 0);
    EXPECT_FLOAT_EQ(stage.p1starty, -600);
    for (std::size_t i = 0; i < stage.bolts.size(); ++i) {
        ASSERT_NE(stage.bolts[i], nullptr);
        EXPECT_LT(stage.bolttime[i], 200);
        EXPECT_FLOAT_EQ(stage.boltsalpha[i], 0.1f);
    }
    // After the 3 + 3 + 25 new entities are freed the count is back to before, and a second Free
    // changes nothing.
    EXPECT_EQ(TEntity::entity_list.size(), before + 3 + 3 + 25);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

TEST_F(Level4c, EachBoltFlashesOnceEvery200TicksAndGlowsSteadilyAtTheExits) {
    stage.createent();
    std::vector<int> flashes(level4c::kBolts, 0);
    for (int tick = 0; tick < 400; ++tick) {
        stage.backgrounds(0, 0, 0);
        for (std::size_t i = 0; i < stage.bolts.size(); ++i) {
            // bolttime counts ticks since the bolt's last flash: on the flash tick it is 0, the
            // alpha is 0.8 and the bolt is shown.
            if (stage.bolttime[i] == 0) {
                ++flashes[i];
                EXPECT_FLOAT_EQ(stage.boltsalpha[i], 0.8f);
                EXPECT_EQ(stage.bolts[i]->Hidden(), 0);
            }
            if (stage.bolttime[i] >= 8) {
                EXPECT_EQ(stage.bolts[i]->Hidden(), 1) << "faded out after 8 ticks";
            }
        }
    }
    // At one flash every 200 ticks, 400 ticks give each bolt exactly two flashes.
    for (int n : flashes) EXPECT_EQ(n, 2);
    // With bordershidden set, 50 more ticks leave every alpha within 0.08..0.12, around the 0.1
    // set when the scene is built.
    stage.bordershidden = 1;
    for (int tick = 0; tick < 50; ++tick) stage.backgrounds(0, 0, 0);
    for (float a : stage.boltsalpha) {
        EXPECT_GE(a, 0.08f - 1e-6f);
        EXPECT_LE(a, 0.12f + 1e-6f);
    }
    stage.Free();
}

TEST_F(Level4cChallenge, BuildsTheRoundArenaAndTheSphereWhichHidesAtTheExitsWhileItsShineStays) {
    // The challenge's createent builds a smaller floor (55 against 70) and adds the sphere ent2
    // with its shine.
    stage.createent();
    EXPECT_FLOAT_EQ(EntityScaleX(stage.ent1), 55);
    ASSERT_NE(stage.ent2, nullptr);
    ASSERT_NE(stage.shineent2, nullptr);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.ent2), 15);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.shineent2), 14.9f);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.bgmesh), 400);
    EXPECT_FLOAT_EQ(stage.p1starty, -650) << "the ship starts 50 below the sphere";
    // Updates at tick 2500, past the challenge's end, at most 40 times until the borders hide; the
    // ASSERT makes sure they did.
    for (int i = 0; i < 40 && stage.bordershidden == 0; ++i) stage.Update(nullptr, 2500, 0, 1);
    ASSERT_EQ(stage.bordershidden, 1);
    EXPECT_EQ(stage.ent1->Hidden(), 1);
    EXPECT_EQ(stage.ent2->Hidden(), 1);
    EXPECT_EQ(stage.shineent2->Hidden(), 0);
    EXPECT_EQ(stage.skysphere3->Hidden(), 0);
    for (TMesh* bolt : stage.bolts) EXPECT_EQ(bolt->Hidden(), 0);
    EXPECT_TRUE(stage.warp && stage.warp2);
    // Only warp and warp2 are made in the challenge.
    EXPECT_FALSE(stage.warp3) << "no extra exits in the challenge";
    stage.Free();
}

TEST_F(Level4c, TheCameraZoomsInFromNothingSettlesOnTheShipAndThenFollowsItOneForOne) {
    stage.createent();
    storeStageParams(stage, {.camspeed = 1.0f});
    TCamera* cam = CreateCamera();
    auto ship = player::Create(0, 0);
    ship->entity = CreateCube();
    // World (700, -620) is arena (700, 620), which is why camy reads 620 and the camera's world y
    // reads -620.
    PositionEntity(ship->entity, 700, -620, 0);
    float camx = 0, camy = 0, bgcamx = 0, bgcamy = 0;
    const auto step = [&] { stage.camera(0, cam, nullptr, 0, *ship, camx, camy, bgcamx, bgcamy); };
    step();
    // The first step lifts the zoom from 0 to 0.000005 and puts the camera on the ship at z -400.
    EXPECT_FLOAT_EQ(stage.camzoom2d, 0.000005f) << "from 0";
    EXPECT_FLOAT_EQ(camx, 700);
    EXPECT_FLOAT_EQ(camy, 620) << "the ship's arena y";
    EXPECT_FLOAT_EQ(EntityY(cam), -620);
    EXPECT_FLOAT_EQ(EntityZ(cam), -400);
    int ticks = 1;
    // Steps until ready is set, capped at 2000 so a camera that never settles fails the test
    // instead of looping forever.
    while (stage.ready == 0 && ticks < 2000) {
        step();
        ++ticks;
    }
    // 574 steps, counting the first, pass before ready is set, by which time the zoom has reached
    // 0.002 and stays within one step of it.
    EXPECT_EQ(ticks, 574) << "the opening radius reaches 10";
    EXPECT_GE(stage.camzoom2d, 0.002f) << "risen to its top and held";
    EXPECT_LT(stage.camzoom2d, 0.002f + 0.000005f);
    // Settled: each step of the ship moves the play camera by the same step.
    for (int i = 0; i < 10; ++i) {
        // lastx and lasty take the ship's position before each 3, -2 move; after the camera step
        // the camera must sit on the ship to 1e-3.
        ship->lastx = EntityX(ship->entity);
        ship->lasty = EntityY(ship->entity);
        MoveEntity(ship->entity, 3, -2, 0);
        step();
        EXPECT_NEAR(EntityX(cam) - EntityX(ship->entity), 0, 1e-3);
        EXPECT_NEAR(EntityY(cam) - EntityY(ship->entity), 0, 1e-3);
    }
    FreeEntity(cam);
    FreeEntity(ship->entity);
    // The cube is already freed, so the ship's pointer is cleared rather than left naming it.
    ship->entity = nullptr;
    stage.Free();
}

TEST_F(Level4c, TheReportCarriesTheSpawnSideAndInTheChallengeThePouredSparks) {
    std::vector<std::pair<std::string, double>> counters;
    stage.reportCounters(counters);
    // The normal stage reports exactly one counter, spawnside, at 0.
    EXPECT_EQ(counters, (std::vector<std::pair<std::string, double>>{{"spawnside", 0}}));
    stage.practicemode = 1;
    stage.pouredsparks = 12;
    counters.clear();
    stage.reportCounters(counters);
    // In the challenge, pouredsparks comes last and carries the value set on the stage.
    EXPECT_EQ(counters.back(), (std::pair<std::string, double>{"pouredsparks", 12}));
}

// ---------------------------------------------------------------------------------------------
// The zoom handed to the play camera when the stage starts from a zoom of 0, in normal and in
// wide windows.

TEST(Level4cSession, TheSetUpHandsThePlayCameraAPositiveZoomAndTheCameraZoomsInFromThere) {
    // Cell (3, 2) of the stage table, the same indices as the levelProfiles record above, builds a
    // level4c.
    EXPECT_STREQ(makeStageForCell(3, 2)->className(), "level4c");
    for (float wide : {1.0f, 1.3f}) {
        // The screen scales are globals, saved and put back after each session so the next width
        // and later tests start from the same values.
        const float savedX = screenScaleX, savedY = screenScaleY, savedDiff = screenScaleDiff;
        screenScaleX = wide;
        screenScaleY = 1;
        screenScaleDiff = wide - 1;
        auto s = testsupport::HeadlessSession::withRealStages(4, 2, BLORPTIDE_BUILD_DIR "/res", 3);
        newgame& g = s->game();
        // The play camera's zoom is above 0 right after setup and stays above 0 over 300 ticks
        // while it rises.
        EXPECT_GT(g.cam->zoom, 0) << wide;
        float last = g.cam->zoom;
        for (int t = 0; t < 300; ++t) {
            ASSERT_TRUE(s->tick());
            EXPECT_GT(g.cam->zoom, 0) << wide << ": tick " << t;
        }
        EXPECT_GT(g.cam->zoom, last) << "zoomed in";
        // The session is destroyed before the scales are restored, so it is torn down under the
        // scales it ran with.
        s.reset();
        screenScaleX = savedX;
        screenScaleY = savedY;
        screenScaleDiff = savedDiff;
    }
}

// The challenge played through the stage table, the field swept clear every tick so the ship
// lives: the combo the ship holds when the challenge is judged decides it.
TEST(Level4cChallengeSession, AComboOf1200AtTheJudgementMeetsTheChallengeAnd1199DoesNot) {
    // The challenge run stores its record in this global, so it is saved here and put back at the
    // end.
    const int savedRecord = levelProfiles[3][2].misc;
    for (const int combo : {1199, 1200}) {
        auto s = testsupport::HeadlessSession::withRealStages(4, 2, BLORPTIDE_BUILD_DIR "/res", 9, 1);
        newgame& g = s->game();
        int sparksSeen = 0;
        for (int t = 0; t < 5000 && g.challengeverdict == 0; ++t) {
            // Sparks are counted only in 101..2399, the window in which the centre pours one a
            // tick.
            if (g.gametimer > 100 && g.gametimer < 2400) {
                for (const auto& e : g.enemylist) sparksSeen += std::string(e->className()) == "enemybullet2" ? 1 : 0;
            }
            // Every enemy and marker is removed before each tick, which is why no life is lost.
            for (const auto& e : g.enemylist) {
                e->Free();
                g.enemylist.remove(e);
            }
            s->dropSpawnMarkers();
            // Combo and combotime are set again before every tick, so the combo held at the
            // judgement is the one under test.
            g.combo = combo;
            g.combotime = 40;
            ASSERT_TRUE(s->tick()) << combo;
        }
        EXPECT_GT(sparksSeen, 2000) << "a spark out of the centre on every tick from 101";
        // A verdict of 1 means the goal was met and 2 means it was missed.
        EXPECT_EQ(g.challengeverdict, combo >= 1200 ? 1 : 2) << combo;
        EXPECT_EQ(g.liveslost, 0) << combo;
        s.reset();
    }
    levelProfiles[3][2].misc = savedRecord;
}

}  // namespace
