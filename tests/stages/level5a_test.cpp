// level5a: the wave's schedule, the boss's arrival and the end rule, the respawn tick, the
// corridor's walls and the beam sparks they cut, the challenge's balls, beams, script and
// record, the scene it builds and frees in every mode, and the stage played in a session: the
// advancing wall and respawn point, the boss's return after a late death, the only exit, and
// a challenge run with no input ending on a beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/boss6a.h"
#include "enemies/challenge5abomb.h"
#include "enemies/grunt.h"
#include "enemies/invincibleenemy.h"
#include "enemies/lasercannon.h"
#include "enemies/spreader.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/glshrap.h"
#include "session/effects/warppoint.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/ship_loss.h"
#include "stages/level5a.h"
#include "stages/stage_params.h"
#include "stages/stage_table.h"
#include "template_models.h"
#include "wave_probe.h"
#include "spawn_markers.h"

namespace {

using testsupport::classOf;

// Collects each entry of the list that is a T, in list order, through dynamic_pointer_cast;
// entries of other classes are skipped, so an empty result means there are none.
template <typename T>
std::vector<std::shared_ptr<T>> allOf(EnemyList& enemies) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& e : enemies)
        if (auto t = std::dynamic_pointer_cast<T>(e)) found.push_back(t);
    return found;
}

// Like the stage 4c fixture, but the record it saves and restores is levelProfiles[4][0].
class Level5a : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        savedRecord = levelProfiles[4][0].misc;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[4][0].misc = savedRecord;
    }
    int getData(int gametimer, int combo = 0, int canmove = 1) { return lists.call(gametimer, combo, canmove); }
    // The markers one call of the script at gametimer adds.
    std::vector<std::shared_ptr<enemyspawnpoint>> markersAt(int gametimer, int combo = 0) {
        return lists.markersAt(gametimer, combo);
    }

    // Declared first, so the template meshes exist before the stage, and the probe is built after
    // the stage.
    testsupport::TemplateModels templates{&bordermeshes[8], &longbgmesh, &boss6aspikesmesh, &asteroid1mesh};
    level5a stage;
    testsupport::WaveProbe lists{stage};  // the lists the script fills
    int savedRecord = 0;
};

// ---------------------------------------------------------------------------------------------
// The wave.

TEST_F(Level5a, EveryCallStoresTheParametersAndTheExitsFollowTheLiveCombo) {
    // Tick 0 with the ship unable to move still stores every parameter.
    EXPECT_EQ(getData(0, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Asteroid Belt!");
    EXPECT_EQ(exitchecktime, 2800);
    EXPECT_EQ(bonusendtime, 100000);
    EXPECT_EQ(exit2combo, 1000);
    EXPECT_EQ(exit3combo, 1500);
    EXPECT_FLOAT_EQ(camspeed, 1);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 5);
    EXPECT_FLOAT_EQ(stage.camdiv, 20);
    EXPECT_EQ(stage.medaltarget, 2500);
    // At tick 1700 with canmove 0, exitsunlocked follows the combo of each call: 1500 gives 2,
    // 1000 gives 1, and 999 or 0 give 0; going from 1500 to 999 shows it falls as well as rises.
    for (auto [combo, unlocked] : {std::pair{1500, 2}, {999, 0}, {1000, 1}, {0, 0}}) {
        getData(1700, combo, 0);
        EXPECT_EQ(exitsunlocked, unlocked) << combo;
    }
    EXPECT_TRUE(lists.spawns.empty()) << "nothing spawns while the ship cannot move";
}

TEST_F(Level5a, EnemiesComeInTheirWindowsAtTheirPoints) {
    std::map<std::string, std::vector<int>> ticks;
    for (int t = 1; t < 2800; ++t) {
        for (const auto& m : markersAt(t)) {
            const std::string kind = classOf(*m);
            ticks[kind].push_back(t);
            EXPECT_EQ(m->size2, 1);
            // Before tick 200 the grunts form a column at x 180 with y = 4t: at t 150 the marker
            // stands at (180, 600).
            if (kind == "grunt" && t < 200) {
                EXPECT_FLOAT_EQ(m->x, 180);
                EXPECT_FLOAT_EQ(m->y, static_cast<float>(4 * t));
                EXPECT_FLOAT_EQ(m->enemy->x, 180);
                EXPECT_EQ(m->length, 30);
            } else if (kind == "spreader") {
                auto* s = static_cast<spreader*>(m->enemy.get());
                EXPECT_FLOAT_EQ(m->x, s->x);
                // Spreader x lies within 50 of 250 + t / 1.1: at t 240 that centre is about 468.2.
                EXPECT_NEAR(s->x, 250 + t / 1.1f, 50.01f);
                EXPECT_FLOAT_EQ(s->spinspeed, 0);
                EXPECT_FLOAT_EQ(s->ang, 180);
                EXPECT_EQ(s->time, 90);
                EXPECT_EQ(s->attacktimer, 60);
                EXPECT_FLOAT_EQ(s->energy, 25);
                EXPECT_EQ(s->autokill, 1);
                EXPECT_EQ(s->autokilltime, 60);
                EXPECT_EQ(m->length, 120);
            } else if (kind == "asteroid1" || kind == "lasercannon") {
                const float k = kind == "asteroid1" ? 1.9f : 1.5f;
                // Rocks stand at 250 + t / 1.9 and cannons at 250 + t / 1.5: a cannon at t 1560
                // stands at x 1290.
                EXPECT_FLOAT_EQ(m->x, 250 + static_cast<float>(t) / k);
                EXPECT_FLOAT_EQ(m->enemy->x, m->x);
                EXPECT_FLOAT_EQ(m->enemy->y, m->y);
                EXPECT_EQ(m->length, 30);
            }
        }
    }
    std::vector<int> column;
    // The column grunts come on every even tick from 102 to 198, 49 of them; the swarms add 31
    // each at 200, 400, 600 and 800, sorted in by tick.
    for (int t = 102; t <= 198; t += 2) column.push_back(t);
    std::vector<int> grunts = column;
    for (int t : {200, 400, 600, 800}) grunts.insert(grunts.end(), 31, t);
    std::sort(grunts.begin(), grunts.end());
    EXPECT_EQ(ticks["grunt"], grunts);
    EXPECT_EQ(ticks["spreader"], (std::vector<int>{240, 360, 480, 600, 720}));
    std::vector<int> rocks, cannons;
    // Rocks come on multiples of 18 in 901..1499, then on multiples of 25 in 1501..2699, when
    // cannons also come on multiples of 120.
    for (int t = 901; t < 1500; ++t)
        if (t % 18 == 0) rocks.push_back(t);
    for (int t = 1501; t < 2700; ++t) {
        if (t % 25 == 0) rocks.push_back(t);
        if (t % 120 == 0) cannons.push_back(t);
    }
    EXPECT_EQ(ticks["asteroid1"], rocks);
    EXPECT_EQ(ticks["lasercannon"], cannons);
    // No kind other than these four appears.
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_TRUE(lists.enemies.empty());
}

TEST_F(Level5a, TheSwarmWarnsForThirtyToSixtyTicksAndItsMarkersStandApartFromTheGrunts) {
    const auto swarm = markersAt(400);
    ASSERT_EQ(swarm.size(), 31u);
    int apart = 0;
    for (std::size_t i = 0; i < swarm.size(); ++i) {
        const auto& m = *swarm[i];
        // The i-th marker lasts 30 + i ticks, so across the 31 markers the warning runs from 30 to
        // 60 ticks.
        EXPECT_EQ(m.length, 30 + static_cast<int>(i));
        // Marker and enemy both lie within x 600..1000 and y 400..800, since y + 200 is checked
        // against 600..1000.
        for (float v : {m.x, m.y + 200, m.enemy->x, m.enemy->y + 200}) {
            EXPECT_GE(v, 600);
            EXPECT_LE(v, 1000);
        }
        if (m.x != m.enemy->x || m.y != m.enemy->y) ++apart;
        EXPECT_FLOAT_EQ(m.enemy->speed, 1.5f);
    }
    // At least 30 of 31 enemies stand off their own marker, so the two points come from separate
    // draws.
    EXPECT_GE(apart, 30) << "independent draws";
}

TEST_F(Level5a, AtTick2800TheBossAndItsGuardsArriveTheWallStopsAndItsFrontGoes) {
    // addinitialenemies puts in the four invincibleenemy emitters that make up the wall.
    stage.addinitialenemies(lists.enemies);
    ASSERT_EQ(allOf<invincibleenemy>(lists.enemies).size(), 4u);
    // Tick 2800 adds one marker, for the boss, while the guards go straight into the enemy list.
    const auto added = markersAt(2800);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(classOf(*added[0]), "boss6a");
    EXPECT_FLOAT_EQ(added[0]->x, 1700);
    EXPECT_FLOAT_EQ(added[0]->y, 600);
    EXPECT_EQ(added[0]->length, 120);
    EXPECT_EQ(added[0]->size2, 3);
    const auto guards = allOf<lasercannon>(lists.enemies);
    ASSERT_EQ(guards.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(guards[i]->x, 1800);
        EXPECT_FLOAT_EQ(guards[i]->y, 600);
        EXPECT_EQ(guards[i]->behaviour, 1);
        // The first guard faces angle 90, the second 180.
        EXPECT_FLOAT_EQ(guards[i]->Angle, i == 0 ? 90 : 180);
        EXPECT_FLOAT_EQ(guards[i]->energy, 1000000);
    }
    const auto wall = allOf<invincibleenemy>(lists.enemies);
    ASSERT_EQ(wall.size(), 2u) << "the front pair is gone";
    for (const auto& e : wall) {
        EXPECT_EQ(e->Stop, 1);
        EXPECT_EQ(e->kill, 0);
        // Both remaining emitters are stopped at x -251 and not killed.
        EXPECT_FLOAT_EQ(e->x, -251);
    }
}

TEST_F(Level5a, TheWaveEndsOnTheFirstTickAfter3000WithNoBossAndClearsTheWallAndTheGuards) {
    stage.addinitialenemies(lists.enemies);
    getData(2800);
    auto boss = boss6a::Create(0, 0, "", 0, 0, 0);
    lists.enemies.addLast(boss);
    // At 2950 the wave goes on with the boss alive; below, 2999 and 3000 return 0 with no boss, so
    // the end rule only applies past 3000.
    EXPECT_EQ(getData(2950), 0);
    lists.enemies.remove(boss);  // killed before 3000: the wave goes on
    EXPECT_EQ(getData(2999), 0);
    EXPECT_EQ(getData(3000), 0);
    EXPECT_EQ(allOf<invincibleenemy>(lists.enemies).size(), 2u);
    lists.enemies.addLast(boss);
    EXPECT_EQ(getData(3001), 0) << "the boss lives";
    lists.enemies.remove(boss);
    // 3002, a tick past 3000 with no boss, ends the wave, removes every emitter and sets each
    // guard to autokill after 1 tick.
    EXPECT_EQ(getData(3002), 1);
    EXPECT_TRUE(allOf<invincibleenemy>(lists.enemies).empty());
    for (const auto& guard : allOf<lasercannon>(lists.enemies)) {
        EXPECT_EQ(guard->autokill, 1);
        EXPECT_EQ(guard->autokilltime, 1);
    }
    EXPECT_TRUE(lists.texts.empty()) << "no target text in this stage";
}

TEST_F(Level5a, ADeathResumesAtItsOwnTickAndFrom2800At2790) {
    // Before 2800 a death resumes at its own tick (500 dead at 480 resumes at 480); from 2800 on,
    // every death resumes at 2790.
    for (auto [now, dead, resumed] : {std::tuple{500, 480, 480}, {2799, 2799, 2799}, {2800, 2800, 2790},
                                      {3400, 3390, 2790}})
        EXPECT_EQ(stage.resettime(now, dead), resumed) << now;
}

TEST_F(Level5a, TheBonusIsLaserShotsOrTheEnemyChaser) {
    std::map<int, int> kinds;
    // 200 draws land only on 0 and 3, and both occur.
    for (int i = 0; i < 200; ++i) ++kinds[stage.getbonus()];
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_GT(kinds[0], 0);
    EXPECT_GT(kinds[3], 0);
}

// ---------------------------------------------------------------------------------------------
// Walls and sparks.

TEST_F(Level5a, BulletsGoWithinSixOfAWallOrFourHundredBehindTheShip) {
    // With the ship at x 1000 the trailing line sits at 1000 - 400 = 600.
    stage.playerx = 1000;
    struct Case {
        float x, y;  // world
        int kept;
    };
    for (const Case& c : {Case{800, -600, 1}, Case{-292, -600, 0}, Case{-290, -600, 1}, Case{1893, -600, 0},
                          Case{800, -310 - 0.0604f * 1097, 0}, Case{800, -826, 0}, Case{800, -815, 1},
                          Case{604, -600, 0}, Case{590, -600, 1}, Case{620, -600, 1}}) {
        EXPECT_EQ(stage.checkbordercollisions(c.x, c.y), c.kept) << c.x << "," << c.y;
    }
    stage.practicemode = 1;
    EXPECT_EQ(stage.checkbordercollisions(604, -600), 1) << "no trailing line in the challenge";
}

TEST_F(Level5a, TheEmittersBeamSparksEndAtTheWallsAndOtherSparksStay) {
    GlShrapList sparks;
    FlameRingList rings;
    ExplosionList explosions;
    // Builds a spark at (x, y); boundscheck5a marks it as a beam spark, the only kind addeffects
    // checks against the walls.
    auto beamAt = [&sparks](float x, float y, int flagged) {
        auto s = glshrap::Create(x, y, 0, 1, 0, 0, 3, 6, 0, 0);
        s->boundscheck5a = flagged;
        sparks.addLast(s);
        return s;
    };
    auto inside = beamAt(800, -600, 1);
    auto atWall = beamAt(800, -826, 1);
    auto beyond = beamAt(800, -900, 1);  // past the wall and clear of it: the wall test keeps it
    auto other = beamAt(800, -900, 0);
    // addeffects prunes the list in place: of the four, only the flagged spark on the wall line at
    // -826 goes.
    stage.addeffects(sparks, rings, explosions);
    EXPECT_TRUE(sparks.contains(inside));
    EXPECT_FALSE(sparks.contains(atWall));
    EXPECT_TRUE(sparks.contains(other));
    EXPECT_TRUE(sparks.contains(beyond));
}

// ---------------------------------------------------------------------------------------------
// The challenge.

class Level5aChallenge : public Level5a {
protected:
    // The balls are entities, so the challenge fixture builds the scene in SetUp and frees it in
    // TearDown before the base restores the globals.
    void SetUp() override {
        Level5a::SetUp();
        stage.practicemode = 1;
        stage.createent();
    }
    void TearDown() override {
        stage.Free();
        Level5a::TearDown();
    }
};

TEST_F(Level5aChallenge, TheBallsSweepTheCorridorOnceEachWayIn1600Ticks) {
    // An update at tick 0 places the balls without advancing ballangle.
    stage.Update(nullptr, 0, 0, 0);
    EXPECT_FLOAT_EQ(stage.ballangle, 0) << "still before the wave";
    // At angle 0, ball1 stands 894.84 left of 950 and ball3 894.84 left of 650; at 180 ball1
    // stands 894.84 right, so 800 ticks move the angle by 180, 0.225 a tick, and 1600 ticks bring
    // it back to 0.
    EXPECT_NEAR(EntityX(stage.ball1), 950 - 894.84f, 0.05f) << "at the left";
    EXPECT_NEAR(EntityX(stage.ball3), 650 - 894.84f, 0.05f);
    for (int t = 1; t <= 800; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_NEAR(stage.ballangle, 180, 0.01f);
    EXPECT_NEAR(EntityX(stage.ball1), 950 + 894.84f, 0.05f) << "at the right";
    EXPECT_NEAR(EntityY(stage.ball2), -398 - 62.21f, 0.05f);
    for (int t = 801; t <= 1600; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_NEAR(stage.ballangle, 0, 0.05f);
    // practicereset and resetproperties both return ballangle to 0, and resetproperties also
    // clears ready.
    stage.practicereset(lists.enemies);
    EXPECT_FLOAT_EQ(stage.ballangle, 0);
    stage.ballangle = 90;
    stage.resetproperties();
    EXPECT_FLOAT_EQ(stage.ballangle, 0);
    EXPECT_EQ(stage.ready, 0) << "the base reset too";
}

TEST_F(Level5aChallenge, AShipOnABeamDiesUntilTheExitIsMade) {
    // 400 ticks at 0.225 a tick bring the angle to 90, halfway across.
    for (int t = 1; t <= 400; ++t) stage.Update(nullptr, t, 0, 0);
    player ship;
    // Puts the ship a fraction f of the way from ball a to ball b, shifted off in x by off.
    auto along = [&](TMesh* a, TMesh* b, float f, float off) {
        ship.x = EntityX(a) + f * (EntityX(b) - EntityX(a)) + off;
        ship.y = EntityY(a) + f * (EntityY(b) - EntityY(a));
    };
    along(stage.ball1, stage.ball2, 0.5f, 0);
    EXPECT_EQ(stage.checktrapcollisions(ship), 1);
    along(stage.ball3, stage.ball4, 0.3f, 2.5f);
    // 2.5 across the ball3–ball4 beam still counts as on it, while 150 across does not.
    EXPECT_EQ(stage.checktrapcollisions(ship), 1);
    along(stage.ball3, stage.ball4, 0.3f, 150);
    EXPECT_EQ(stage.checktrapcollisions(ship), 0) << "between the beams";
    along(stage.ball1, stage.ball2, 0.5f, 0);
    stage.bordershidden = 1;
    // With bordershidden set, the beams no longer kill.
    EXPECT_EQ(stage.checktrapcollisions(ship), 0);
}

TEST_F(Level5aChallenge, RocksComeAheadOfOnePairAndMinesBehindTheOtherAndNothingPastALimit) {
    // Phase A (ballangle below 150): rocks 200 right of ball1, mines 40 left of ball3.
    stage.ballangle = 40;
    // Repositions the balls for the angle just set without moving it, so the expected x values
    // below can be read off the ball entities.
    stage.Update(nullptr, 0, 0, 0);
    auto added = markersAt(720);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(classOf(*added[0]), "asteroid1");
    EXPECT_FLOAT_EQ(added[0]->x, EntityX(stage.ball1) + 200);
    EXPECT_FLOAT_EQ(added[0]->enemy->speed, -2.5f);
    // The rock's arena y lies between the two balls' arena ys with at least 30 to spare on each
    // side, arena y being world -y.
    EXPECT_GE(added[0]->y, -EntityY(stage.ball2) + 30);
    EXPECT_LE(added[0]->y, -EntityY(stage.ball1) - 30);
    EXPECT_EQ(classOf(*added[1]), "challenge5abomb");
    EXPECT_FLOAT_EQ(added[1]->x, EntityX(stage.ball3) - 40);
    EXPECT_EQ(added[1]->length, 30);
    // Phase B: the sides swap.
    stage.ballangle = 200;
    stage.Update(nullptr, 0, 0, 0);
    added = markersAt(1240);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_FLOAT_EQ(added[0]->x, EntityX(stage.ball3) - 200);
    EXPECT_FLOAT_EQ(added[0]->enemy->speed, 2.5f);
    EXPECT_FLOAT_EQ(added[1]->x, EntityX(stage.ball1) + 40);
    // The last window's rocks in phase A fly at +2.5.
    stage.ballangle = 40;
    stage.Update(nullptr, 0, 0, 0);
    added = markersAt(2005);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_FLOAT_EQ(added[0]->enemy->speed, 2.5f);
    // A pair past its limit: ball1 at 1700 or beyond in phase A spawns nothing.
    stage.ballangle = 149;
    stage.Update(nullptr, 0, 0, 0);
    ASSERT_GE(EntityX(stage.ball1), 1700);
    EXPECT_TRUE(markersAt(1240).empty());
    // The challenge wave runs through 3000 and ends at 3001.
    EXPECT_EQ(getData(3000), 0);
    EXPECT_EQ(getData(3001), 1);
}

TEST_F(Level5aChallenge, AComboOf5000MeetsTheGoalAndTheRecordIsKeptOnlyWhenBetter) {
    struct Case {
        int record, combo;
        int met, stored, newRecord;
    };
    // 4999 over a record of 0 is stored though it misses the goal; 5000 meets it and replaces
    // 4999; against 6000 or an equal 5000 it meets the goal but is not stored and sets no flag.
    for (const Case& c : {Case{0, 4999, 0, 4999, 1}, Case{4999, 5000, 1, 5000, 1}, Case{6000, 5000, 1, 6000, 0},
                          Case{5000, 5000, 1, 5000, 0}}) {
        levelProfiles[4][0].misc = c.record;
        // A fresh stage for each case, so gotnewchallengescore starts cleared every time.
        level5a cell;
        cell.practicemode = 1;
        EXPECT_EQ(cell.getchallenge(0, 0, c.combo, 0, 0), c.met) << c.combo;
        EXPECT_EQ(levelProfiles[4][0].misc, c.stored) << c.record << " vs " << c.combo;
        EXPECT_EQ(cell.gotnewchallengescore, c.newRecord);
    }
    levelProfiles[4][0].misc = 0;
    level5a normal;
    EXPECT_EQ(normal.getchallenge(0, 0, 9000, 0, 0), 0);
    EXPECT_EQ(levelProfiles[4][0].misc, 0) << "a normal run touches no record";
}

TEST_F(Level5aChallenge, NoEmittersInTheChallenge) {
    // In the challenge addinitialenemies adds nothing.
    stage.addinitialenemies(lists.enemies);
    EXPECT_TRUE(lists.enemies.empty());
}

// ---------------------------------------------------------------------------------------------
// The scene.

TEST_F(Level5a, SettingUpAndFreeingEveryModeLeavesTheEntityCountAsItWas) {
    struct Case {
        int practicemode, backgrounds;
        std::size_t made;  // corridor and shine, mount and shine or four balls, floor; backdrop: 3 skies,
                           // 30 pivots with their rocks, 6 planets
    };
    // Totals: 5 in the normal stage without the backdrop and 74 with it; 7 in the challenge and 76
    // with the backdrop.
    for (const Case& c : {Case{0, 0, 5}, Case{0, 1, 5 + 3 + 60 + 6}, Case{1, 0, 7}, Case{1, 1, 7 + 3 + 60 + 6}}) {
        backgrounds = c.backgrounds;
        level5a cell;
        cell.practicemode = c.practicemode;
        const auto before = TEntity::entity_list.size();
        cell.createent();
        EXPECT_EQ(TEntity::entity_list.size(), before + c.made) << c.practicemode << c.backgrounds;
        // The normal stage builds ent2 and a camera x offset of 200; the challenge builds ball1
        // instead, with no offset.
        EXPECT_EQ(cell.ent2 != nullptr, c.practicemode == 0);
        EXPECT_EQ(cell.ball1 != nullptr, c.practicemode == 1);
        EXPECT_FLOAT_EQ(cell.camxoffset, c.practicemode == 0 ? 200 : 0);
        // 49 ticks of backdrop and stage updates, the ship free to move from tick 41, run the live
        // scene before it is freed.
        for (int t = 1; t < 50; ++t) {
            cell.backgrounds(0, 0, 0);
            cell.Update(nullptr, t, 0, t > 40 ? 1 : 0);
        }
        EXPECT_NE(cell.warp, nullptr);
        // Free returns 0 and puts the count back; a second Free changes nothing.
        EXPECT_EQ(cell.Free(), 0);
        EXPECT_EQ(TEntity::entity_list.size(), before) << c.practicemode << c.backgrounds;
        cell.Free();
        EXPECT_EQ(TEntity::entity_list.size(), before) << "a second Free touches nothing";
    }
}

TEST_F(Level5a, TheBackdropRocksDriftAlongXAndWrap) {
    stage.createent();
    for (int i = 0; i < 500; ++i) stage.backgrounds(0, 0, 0);
    for (std::size_t i = 0; i < stage.rocks.size(); ++i) {
        // After 500 steps each rock's z stays within -206.4..200, and each pivot's x equals -1000
        // + z.
        EXPECT_GE(stage.rocks.z[i], -205 - 1.4f);
        EXPECT_LE(stage.rocks.z[i], 200);
        EXPECT_FLOAT_EQ(EntityX(stage.pivs[i]), -1000 + stage.rocks.z[i]);
    }
    stage.Free();
}

TEST_F(Level5a, TheRespawnPointAdvancesWithTheWallWhileTheShipCanMoveUntil2800) {
    stage.createent();
    EXPECT_FLOAT_EQ(stage.p1startx, 0);
    stage.p1canmove = 1;
    // 100 ticks with p1canmove set move p1startx by 0.5 a tick, from 0 to 50.
    for (int t = 1; t <= 100; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_FLOAT_EQ(stage.p1startx, 50);
    stage.p1canmove = 0;
    // The point does not move while the ship cannot move, and it does not move at tick 2800 even
    // when the ship can.
    stage.Update(nullptr, 101, 0, 0);
    EXPECT_FLOAT_EQ(stage.p1startx, 50);
    stage.p1canmove = 1;
    stage.Update(nullptr, 2800, 0, 0);
    EXPECT_FLOAT_EQ(stage.p1startx, 50);
    stage.Free();
}

// ---------------------------------------------------------------------------------------------
// Played in a session through the stage table.

class Level5aSession : public ::testing::Test {
protected:
    void start(int practicemode) {
        // Builds a real session of stage (5, 0) with the given practicemode and runs it to the
        // wave; 1000 lives keep repeated deaths from ending the game.
        s = testsupport::HeadlessSession::withRealStages(5, 0, BLORPTIDE_BUILD_DIR "/res", 3, practicemode);
        s->tickUntilWave();
        s->game().lives = 1000;
    }
    level5a& stage() { return static_cast<level5a&>(*s->game().currentStage()); }
    // One tick with the ship kept alive: new markers are noted by class and tick and dropped
    // (except the boss's), the boss's rockets removed, and in the normal stage the ship kept on
    // the advancing respawn point, between the emitters' columns.
    void calmTick() {
        newgame& g = s->game();
        // In the normal stage, while the ship lives and has an entity, it is put on the respawn
        // point at arena y 600, level with the advancing wall.
        if (g.practicemode == 0 && g.playerdying == 0 && g.p1->entity != nullptr) {
            PositionEntity(g.p1->entity, stage().p1startx, -600, 0);
            g.p1->x = stage().p1startx;
        }
        for (auto& m : g.spawnpointlist) {
            // seen remembers every marker already noted, so a marker lasting several ticks is
            // recorded once, at the tick it first showed.
            if (std::find(seen.begin(), seen.end(), m) != seen.end()) continue;
            seen.push_back(m);
            markerTicks[classOf(*m)].push_back(g.gametimer);
            // The boss's marker is kept so the boss arrives; every other marker is freed and
            // removed, so its enemy never appears.
            if (classOf(*m) != "boss6a") {
                m->Free();
                g.spawnpointlist.remove(m);
            }
        }
        for (auto& e : g.enemylist) {
            if (std::string(e->className()) != "spinner2") continue;
            e->Free();
            g.enemylist.remove(e);
        }
        ASSERT_TRUE(s->tick());
    }
    void runUntilWaveTick(int t) {
        // Stops once the wave timer has reached t with the ship not dying, giving up after 20000
        // ticks.
        for (int i = 0; i < 20000 && !(s->game().gametimer >= t && s->game().playerdying == 0); ++i) calmTick();
    }
    std::unique_ptr<testsupport::HeadlessSession> s;
    std::vector<std::shared_ptr<enemyspawnpoint>> seen;
    std::map<std::string, std::vector<int>> markerTicks;
};

TEST_F(Level5aSession, TheWallAdvancesADeathResumesAtItsTickFromTheAdvancedPointAndTheBossReturns) {
    start(0);
    newgame& g = s->game();
    ASSERT_STREQ(stage().className(), "level5a");
    ASSERT_EQ(allOf<invincibleenemy>(g.enemylist).size(), 4u);
    runUntilWaveTick(1000);
    ASSERT_EQ(g.liveslost, 0) << "the ship stayed between the emitters";
    const float startx = stage().p1startx;
    // 1000 ticks at 0.5 a tick put the respawn point near 500.
    EXPECT_NEAR(startx, 500, 2);
    const float front = EntityX(allOf<invincibleenemy>(g.enemylist)[2]->entity);
    // The third emitter drifts at 0.5 a tick from 150, about 649 after 998 ticks.
    EXPECT_NEAR(front, 150 + 0.5f * 998, 3) << "the front emitters drift with the ship";
    loseShip(g, ShipLossCause::Trap);
    const int deathTick = g.gametimer;
    while (g.playerdying != 0) calmTick();
    // The wave resumes at the death's own tick, or at 2 if the death came earlier.
    EXPECT_EQ(g.gametimer, std::max(deathTick, 2));
    EXPECT_NEAR(g.p1->x, stage().p1startx, 0.01f);
    // The ship comes back on a point no further back than before the death.
    EXPECT_GE(stage().p1startx, startx);
    EXPECT_EQ(allOf<invincibleenemy>(g.enemylist).size(), 4u) << "the emitters survive the death";
    runUntilWaveTick(2805);
    EXPECT_EQ(markerTicks["boss6a"], (std::vector<int>{2800}));
    EXPECT_EQ(allOf<lasercannon>(g.enemylist).size(), 2u) << "the guards";
    EXPECT_EQ(allOf<invincibleenemy>(g.enemylist).size(), 2u);
    runUntilWaveTick(2925);
    EXPECT_EQ(allOf<boss6a>(g.enemylist).size(), 1u) << "the boss plays from 2920";
    loseShip(g, ShipLossCause::Trap);
    while (g.playerdying != 0) calmTick();
    // A death after the boss has come resumes at 2790 and removes the boss, so its marker comes
    // again at 2800.
    EXPECT_EQ(g.gametimer, 2790);
    EXPECT_TRUE(allOf<boss6a>(g.enemylist).empty());
    runUntilWaveTick(2801);
    EXPECT_EQ(markerTicks["boss6a"], (std::vector<int>{2800, 2800}));
}

TEST_F(Level5aSession, TheBossGoneAfter3000OpensTheOnlyExitIntoLevel6VariantA) {
    start(0);
    newgame& g = s->game();
    runUntilWaveTick(2950);
    // The boss is freed and removed by hand, as if killed before the wave ended.
    for (auto& e : allOf<boss6a>(g.enemylist)) {
        e->Free();
        g.enemylist.remove(e);
    }
    // At most 400 ticks until the exits are shown.
    for (int i = 0; i < 400 && g.showWarpPoints == 0; ++i) calmTick();
    ASSERT_EQ(g.showWarpPoints, 1);
    EXPECT_GT(g.gametimer, 3000);
    for (int i = 0; i < 5; ++i) calmTick();
    ASSERT_TRUE(stage().warp);
    EXPECT_FALSE(stage().warp3);
    EXPECT_FALSE(stage().warp4);
    // The only exit stands at x 1700, where the boss's marker stood; warp3 and warp4 are never
    // made.
    EXPECT_FLOAT_EQ(stage().warp->x, 1700);
    EXPECT_TRUE(allOf<invincibleenemy>(g.enemylist).empty());
    stage().hiddentimer = 1000;
    EXPECT_EQ(stage().checkwarpcollisions(stage().warp->collrect), 0) << "the next level's variant a";
}

TEST_F(Level5aSession, AChallengeRunWithNoInputDiesOnABeam) {
    // In the challenge, calmTick does not move the ship, so it stays where it starts.
    start(1);
    newgame& g = s->game();
    auto& st = stage();
    ASSERT_NE(st.ball1, nullptr);
    // At most 3000 ticks until the first ship is lost.
    for (int i = 0; i < 3000 && g.liveslost == 0; ++i) calmTick();
    ASSERT_EQ(g.liveslost, 1);
    // What killed it: a ball pair's beam swept over the idle ship.
    EXPECT_GT(g.gametimer, 60);
}

}  // namespace
