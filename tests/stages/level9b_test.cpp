// level9b: the parameters, the generator wave (three at a time while fewer than three firing
// enemies live, the count taken once per call), the judgement at 2400, the bonus run that ends
// on a third firing enemy or at 3000, the challenge's windows, factors and bosses read from its
// table, the record of points gained, the bullet rectangle and the scene's set-up and freeing.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/boss6b.h"
#include "enemies/enemybullet.h"
#include "enemies/gunners.h"
#include "enemies/ring_orbiters.h"
#include "enemies/shuriken_generator.h"
#include "enemies/straight_bouncers.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/level9b.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"
#include "exit_judgement.h"

namespace {

class Level9b : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(9);
    }
    void TearDown() override {
        // Frees the enemies still held by spawn markers; this stage's challenge record is reset
        // for the next test.
        for (const auto& m : wave.spawns) m->enemy->Free();
        resetStageParams();
        backgrounds = 1;
        levelProfiles[8][1].misc = 0;
    }
    // n live enemies with a positive firerate.
    void addFiring(int n) {
        // All n generators stand at (600, 600); the probe sees each one as a live firing enemy.
        for (int i = 0; i < n; ++i) wave.enemies.addLast(newGenerator::Create(600, 600, "", 0.6f, 0, 2));
    }

    testsupport::TemplateModels templates{&border9bmesh, &b9bbasemesh, &bordermesh, &bordermeshes[2]};
    level9b stage;
    testsupport::WaveProbe wave{stage};
};

TEST_F(Level9b, EveryCallStoresTheParametersAndOnlyTheChallengeTheFactor) {
    levelEnemyFactor = 3.5f;
    for (const int practicemode : {0, 1}) {
        stage.practicemode = practicemode;
        // In both modes the call with tick -1 returns 0, stores the same parameters and orders
        // nothing.
        EXPECT_EQ(wave.call(-1, 0, 0), 0);
        EXPECT_EQ(leveltitle, "combo-tastic!");
        EXPECT_EQ(exitchecktime, 2400);
        EXPECT_EQ(midwavetime, 1200);
        EXPECT_EQ(bonusendtime, 3000);
        EXPECT_EQ(exit2combo, 1000);
        EXPECT_EQ(exit3combo, 1400);
        EXPECT_EQ(stage.medaltarget, 2500);
        EXPECT_FLOAT_EQ(camspeed, 0.1f);
        EXPECT_TRUE(wave.spawns.empty());
    }
    stage.practicemode = 0;
    // A full normal run to tick 2400 with combo 0 must leave the enemy factor at 3.5, and getbonus
    // gives 0 in the normal stage.
    for (int t = 1; t <= 2400; ++t) wave.call(t, 0);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 3.5f) << "the normal script never sets it";
    EXPECT_EQ(stage.getbonus(), 0);
}

// ---------------------------------------------------------------------------------------------
// The normal wave.

TEST_F(Level9b, ThreeGeneratorsEvery120TicksWhileFewerThanThreeFiringEnemiesLive) {
    // The first generator of a batch takes one of these five points; the other two always stand at
    // (500, 875) and (1095, 875).
    const std::set<std::pair<float, float>> fivePoints = {{800, 350}, {435, 455}, {435, 650}, {1150, 455}, {1150, 650}};
    for (int t = 1; t < 120; ++t) EXPECT_TRUE(wave.markersAt(t).empty()) << t;
    const auto made = wave.markersAt(120);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_TRUE(fivePoints.contains({made[0]->x, made[0]->y}));
    EXPECT_FLOAT_EQ(made[1]->x, 500);
    EXPECT_FLOAT_EQ(made[1]->y, 875);
    EXPECT_FLOAT_EQ(made[2]->x, 1095);
    EXPECT_FLOAT_EQ(made[2]->y, 875);
    for (const auto& m : made) {
        EXPECT_EQ(m->length, 120);
        auto g = std::dynamic_pointer_cast<newGenerator>(m->enemy);
        ASSERT_TRUE(g);
        EXPECT_FLOAT_EQ(g->firerate, 2);
        EXPECT_FLOAT_EQ(g->speed, 0.6f);
        EXPECT_EQ(g->checkenemycount, 1);
        EXPECT_FLOAT_EQ(g->x, m->x);
    }
    // Counted once a call: two firing enemies still bring three more.
    addFiring(2);
    // The bullet joins the list but, having no firerate, is not counted as firing.
    wave.enemies.addLast(enemybullet::Create(0, 0, "", 1, 0, 0));  // a bullet does not fire
    // Two firing enemies, fewer than three, so a full batch of three comes even though five would
    // then fire.
    EXPECT_EQ(wave.markersAt(240).size(), 3u);
    addFiring(1);
    EXPECT_TRUE(wave.markersAt(360).empty()) << "three firing enemies alive";
    wave.enemies.clear();
    // Tick 480 is the next multiple of 120 after the enemies were cleared.
    EXPECT_EQ(wave.markersAt(480).size(), 3u) << "killed: the next ones at the next multiple of 120";
    // The stage's firing field holds the count taken on the last call, which was 0 here.
    EXPECT_EQ(stage.firing, 0);
    EXPECT_EQ(wave.markersAt(2280).size(), 3u);
    // At 2400, without unlocked exits, no batch is ordered.
    EXPECT_TRUE(wave.markersAt(2400).empty()) << "none from 2400 without exits";
}

TEST_F(Level9b, TheJudgementAt2400OpensExitsByTheCombo) {
    testsupport::expectExitJudgement<level9b>({.exit2 = 1000, .exit3 = 1400});
}

TEST_F(Level9b, WithExitsOneGeneratorAtATimeUntilAThirdFiresOrTick3000) {
    exitsunlocked = 1;
    const auto one = wave.markersAt(2520);
    ASSERT_EQ(one.size(), 1u);
    // In the bonus run each generator has firerate 1, against 2 in the normal wave.
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<newGenerator>(one[0]->enemy)->firerate, 1);
    EXPECT_TRUE(wave.markersAt(2521).empty());
    addFiring(2);
    EXPECT_EQ(wave.call(2600), 0);
    addFiring(1);
    // Return value 1 ends the wave: two firing enemies plus one more make three.
    EXPECT_EQ(wave.call(2601), 1) << "three firing enemies end the bonus run";
    wave.enemies.clear();
    addFiring(1);
    // With one firing enemy, the run goes on until tick 3000 ends it.
    EXPECT_EQ(wave.call(2999), 0);
    EXPECT_EQ(wave.call(3000), 1) << "and tick 3000 ends it with fewer";
}

// ---------------------------------------------------------------------------------------------
// The challenge.

struct Window {
    int from, to;
};

class Level9bChallenge : public Level9b {
protected:
    void SetUp() override {
        Level9b::SetUp();
        // Every test of this fixture runs the challenge script.
        stage.practicemode = 1;
    }
};

TEST_F(Level9bChallenge, EveryCallDrawsItsPointFirstEvenWhenNothingSpawns) {
    // Replays the stage's draws on the same seed: a side from 0 to 3, then a position drawn over
    // 0..4 for sides 0 and 1 and over 1..4 otherwise, then the value that follows them.
    platform::seedRnd(4);
    const int side = platform::Rand(0, 3);
    (void)(side < 2 ? platform::Rand(0, 4) : platform::Rand(1, 4));
    const int next = platform::Rand(0, 1000000);
    platform::seedRnd(4);
    EXPECT_TRUE(wave.markersAt(100).empty());
    EXPECT_FLOAT_EQ(evilrescuablespeed, 3);
    // The next draw matching `next` shows that tick 100 made exactly those two draws, though it
    // spawned nothing.
    EXPECT_EQ(platform::Rand(0, 1000000), next);
    platform::seedRnd(4);
    EXPECT_EQ(wave.call(100, 0, 0), 0);
    // With the third argument 0 the call draws nothing, so the first draw after reseeding is still
    // `side`.
    EXPECT_EQ(platform::Rand(0, 3), side) << "nothing drawn while the ship cannot move";
}

// The whole run: what comes where and when, and the factor the rows leave.
TEST_F(Level9bChallenge, TheWindowsBringTheirClassesAtTheirTicksOnTheArenaEdge) {
    std::map<std::string, std::vector<int>> ticksOf;
    std::map<int, float> factorAt;
    int orbitersEarly = 0;
    const float initialFactor = levelEnemyFactor;
    // Walks the challenge tick by tick and records, after each tick, the factor the rows have left
    // in levelEnemyFactor.
    for (int t = 1; t <= 7300; ++t) {
        const auto made = wave.markersAt(t);
        factorAt[t] = levelEnemyFactor;
        for (const auto& m : made) {
            const std::string name = m->enemy->className();
            ticksOf[name].push_back(t);
            if (name == "orbiter10a") {
                auto o = std::static_pointer_cast<orbiter10a>(m->enemy);
                EXPECT_EQ(o->canfire, 1);
                const float r = o->radius;
                EXPECT_GE(r, 230);
                EXPECT_LE(r, 270);
                // The orbiter's marker stands at (800 + r·sin, 600 + r·cos) of its own angle, with
                // r from 230 to 270.
                EXPECT_NEAR(m->x, 800 + r * sinDeg(o->Angle), 1e-3) << "the marker at the sine/cosine point";
                EXPECT_NEAR(m->y, 600 + r * cosDeg(o->Angle), 1e-3);
                // One orbiter per tick from 1401 to 1499 gives the 99 expected below.
                if (t >= 1401 && t <= 1499) ++orbitersEarly;
            } else if (name == "straight" || name == "boss1" || name == "boss6b2") {
                if (name == "straight") {
                    EXPECT_GE(m->y, 330);
                    EXPECT_LE(m->y, 450);
                } else {
                    EXPECT_FLOAT_EQ(m->x, 800);
                    EXPECT_FLOAT_EQ(m->y, 400);
                }
            } else {
                // All other classes come in on the arena edge: x 460 or 1140 on the sides, y 360
                // or 840 at the top and bottom.
                const bool side = m->x == 460 || m->x == 1140;
                const bool topOrBottom = m->y == 360 || m->y == 840;
                EXPECT_TRUE(side || topOrBottom) << name << " at " << m->x << "," << m->y;
                EXPECT_FLOAT_EQ(m->enemy->x, m->x) << name;
            }
            if (name == "newGenerator") {
                auto g = std::static_pointer_cast<newGenerator>(m->enemy);
                EXPECT_EQ(g->checkenemycount, 0);
                EXPECT_FLOAT_EQ(g->energy, 20);
                // Generators of type 2 come only from 3801 to 3899 and from 6151 on; all others
                // are type 1.
                EXPECT_EQ(g->gentype, (t >= 3801 && t <= 3899) || t >= 6151 ? 2 : 1) << t;
            }
            if (name == "tank" || name == "evillauncher" || name == "spreader") {
                EXPECT_EQ(m->enemy->canNudge, 0) << name;
            }
            if (name == "spinner" && t == 3510) {
                EXPECT_FLOAT_EQ(std::static_pointer_cast<spinner>(m->enemy)->spinspeed, 2);
            }
        }
    }
    EXPECT_EQ(orbitersEarly, 99);
    EXPECT_EQ(ticksOf["orbiter10a"].size(), 198u);
    EXPECT_EQ(ticksOf["boss1"], (std::vector<int>{7100, 7100}));
    ASSERT_EQ(ticksOf["boss6b2"], (std::vector<int>{7200}));
    EXPECT_EQ(ticksOf["shuriken"].size(), 0u);
    // The first window: a grunt every 7 from 14 to 98.
    std::vector<int> early;
    for (const int t : ticksOf["grunt"])
        if (t < 100) early.push_back(t);
    EXPECT_EQ(early, (std::vector<int>{14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 91, 98}));
    EXPECT_EQ(ticksOf["tank"], (std::vector<int>{630, 675}));
    EXPECT_EQ(ticksOf["spreader"].front(), 1100);
    // Generators: 2610..2690 by 30, 3810..3890, 4380..4440, 4680/4720, 4880/4920, 5520/5560, 6200..6900 by 50.
    EXPECT_EQ(ticksOf["newGenerator"].size(), 3u + 3u + 3u + 2u + 2u + 2u + 15u);
    EXPECT_EQ(ticksOf["straight"].size(), 49u + 49u);
    // The factor the rows leave.
    EXPECT_FLOAT_EQ(factorAt[629], initialFactor) << "none set before the first factor row";
    // Each row that sets the factor keeps it until the next such row: 2 from 630, 3 from 2401, 2
    // from 3360, 4 from 3501, 2 from 5060.
    EXPECT_FLOAT_EQ(factorAt[630], 2);
    EXPECT_FLOAT_EQ(factorAt[2401], 3);
    EXPECT_FLOAT_EQ(factorAt[3130], 3);
    EXPECT_FLOAT_EQ(factorAt[3360], 2);
    EXPECT_FLOAT_EQ(factorAt[3501], 4);
    EXPECT_FLOAT_EQ(factorAt[5060], 2);
    EXPECT_FLOAT_EQ(factorAt[7300], 2) << "kept after the last row";
}

TEST_F(Level9bChallenge, TheBossesArriveOnTheirTicksAndTheRunEndsFrom7301) {
    const auto pair = wave.markersAt(7100);
    ASSERT_EQ(pair.size(), 2u);
    // The two boss1 come on the same tick with headings 270 and 90.
    EXPECT_FLOAT_EQ(pair[0]->enemy->Angle, 270);
    EXPECT_FLOAT_EQ(pair[1]->enemy->Angle, 90);
    const auto boss = wave.markersAt(7200);
    ASSERT_EQ(boss.size(), 1u);
    auto b = std::dynamic_pointer_cast<boss6b2>(boss[0]->enemy);
    ASSERT_TRUE(b);
    EXPECT_FLOAT_EQ(b->ypos, -400);
    EXPECT_EQ(b->anglemod, 2);
    EXPECT_EQ(wave.call(7300), 0);
    // From 7301 every call ends the wave, tick 9000 included.
    EXPECT_EQ(wave.call(7301), 1);
    EXPECT_EQ(wave.call(9000), 1);
}

TEST_F(Level9bChallenge, TheRecordIsThePointsGainedKeptOnlyWhenBeatenAndTheChallengeIsAlwaysMet) {
    levelProfiles[8][1].misc = 5000;
    // The second argument is the points gained; 4000 under the record of 5000 changes nothing, but
    // the call still returns 1.
    EXPECT_EQ(stage.getchallenge(0, 4000, 0, 0, 0), 1);
    EXPECT_EQ(levelProfiles[8][1].misc, 5000);
    EXPECT_EQ(stage.gotnewchallengescore, 0);
    EXPECT_EQ(stage.getchallenge(2, 5000, 0, 0, 0), 1);
    EXPECT_EQ(stage.gotnewchallengescore, 0) << "equal is not beaten";
    EXPECT_EQ(stage.getchallenge(0, 7000, 0, 0, 0), 1);
    EXPECT_EQ(levelProfiles[8][1].misc, 7000);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    // 2^40 points do not fit the record, which is set to INT_MAX.
    EXPECT_EQ(stage.getchallenge(0, 1LL << 40, 0, 0, 0), 1);
    EXPECT_EQ(levelProfiles[8][1].misc, INT_MAX) << "clamped to the record's range";
    stage.practicemode = 0;
    // Outside the challenge getchallenge returns 0, however many points.
    EXPECT_EQ(stage.getchallenge(0, 1LL << 41, 0, 0, 0), 0);
}

// ---------------------------------------------------------------------------------------------
// Scene and border.

TEST_F(Level9b, EnemyBulletsDieWithin3OfTheRectanglesSides) {
    struct Case {
        float x, y;
        int kept;
    };
    for (const int practicemode : {0, 1}) {
        stage.practicemode = practicemode;
        // A bullet is lost only within 3 of a side at x 400 or 1200 and y 300 or 900. For example,
        // -302.5 (2.5 from 300) is lost, while -303.5 (3.5 away) is kept, as is (800, -600) far
        // inside.
        for (const Case& c : {Case{800, -600, 1}, Case{800, -303.5f, 1}, Case{800, -302.5f, 0}, Case{396.5f, -600, 1},
                              Case{397.5f, -600, 0}, Case{1203.5f, -900, 1}, Case{1202, -902, 0},
                              Case{800, -896.5f, 1}}) {
            EXPECT_EQ(stage.checkbordercollisions(c.x, c.y), c.kept) << c.x << "," << c.y;
        }
    }
}

TEST_F(Level9b, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level9b>(
        [](int, int setting) -> std::size_t {
            // Three entities always, plus three more when the setting is 1.
            return 3 + (setting == 1 ? 3 : 0);
        },
        [](level9b& s, int practicemode, int) {
            EXPECT_FLOAT_EQ(s.camzoom2d, 0.0023f);
            // The normal stage shifts the camera down 60 and gives bonusrate 999; the challenge
            // uses offset 0 and rate 200.
            EXPECT_FLOAT_EQ(s.camyoffset, practicemode == 0 ? -60 : 0);
            EXPECT_EQ(s.bonusrate, practicemode == 0 ? 999 : 200);
        });
}

}  // namespace

namespace {

// Through the real session: from wave tick 7301 the challenge's script ends the wave, and the
// exits come once the enemies still there are gone; a record it does not beat stays.
TEST(Level9bSession, TheChallengeEndsFrom7301AndTheExitsFollowOnceNoEnemyIsLeft) {
    auto s = testsupport::HeadlessSession::withRealStages(9, 1, BLORPTIDE_BUILD_DIR "/res", 3, 1);
    newgame& g = s->game();
    ASSERT_STREQ(g.currentStage()->className(), "level9b");
    // A record far above any reachable gain, so the run cannot beat it.
    levelProfiles[8][1].misc = 2000000000;
    s->tickUntilWave();
    s->dropSpawnMarkers();
    // The markers are dropped and the clock set just short of 7301, so only the three mines below
    // stand on the field.
    g.gametimer = 7290;
    for (int i = 0; i < 3; ++i) g.enemylist.addLast(mine::Create(500 + 100 * static_cast<float>(i), 400, "", 1, 0, 0));
    int endedAt = 0, exitsAt = 0;
    auto step = [&] {
        // Each tick the ship is put back at (800, -2600) and its collision state reset, so it
        // shoots nothing and nothing hits it.
        PositionEntity(g.p1->entity, 800, -2600, 0);  // out of reach: nothing shot, nothing caught
        ResetEntity(g.p1->entity);
        ASSERT_TRUE(s->tick());
        if (endedAt == 0 && g.canexit == 1) endedAt = g.gametimer;
        if (exitsAt == 0 && g.showWarpPoints == 1) exitsAt = g.gametimer;
    };
    while (g.gametimer < 7400) step();
    // canexit first turns to 1 on tick 7301; showWarpPoints stays 0 while any mine lives.
    EXPECT_EQ(endedAt, 7301);
    EXPECT_EQ(exitsAt, 0) << "the mines hold the exits off";
    EXPECT_EQ(g.enemylist.count(), 3u);
    for (const auto& e : g.enemylist) e->Free();
    g.enemylist.clear();
    // After the mines are freed, up to 600 more ticks to wait for the exits.
    for (int n = 0; n < 600 && exitsAt == 0; ++n) step();
    EXPECT_GT(exitsAt, 7400) << "once no enemy is left";
    EXPECT_EQ(levelProfiles[8][1].misc, 2000000000) << "not beaten";
    levelProfiles[8][1].misc = 0;
}

}  // namespace
