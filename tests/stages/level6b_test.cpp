// level6b: the wave's schedule (gate fireflies, comets, the centre flamer and its two waits,
// the circling fireflies on their circle), the 2400 judgement and the bonus run; the
// challenge's hairs, fruit schedule, puck tests against lips and eyes, blood, end rule and
// record; the scenes it builds and frees in every mode; and both played in a session.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/comet_firefly.h"
#include "enemies/flamer.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/glshrap.h"
#include "session/effects/warppoint.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/props/hair.h"
#include "session/props/msdbonus.h"
#include "session/props/puck.h"
#include "stages/level6b.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"
#include "spawn_markers.h"

namespace {

using testsupport::classOf;

// The mesh slots passed to TemplateModels in every level6b fixture.
std::vector<TMesh**> sceneTemplates() {
    return {&bordermeshes[1], &bordermeshes[2], &orbiterbordmesh, &msdface2mesh, &msdeye2mesh, &msdliptopmesh,
            &msdlipbottommesh, &bigheartmesh, &newfirebugmesh, &asteroid1mesh};
}

// Same setup as the level6a fixture, except that only the challenge record of profile entry [5][1]
// is saved and restored.
class Level6b : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        savedRecord = levelProfiles[5][1].misc;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[5][1].misc = savedRecord;
    }
    // canmove defaults to 1, while the parameter test passes 0 explicitly.
    int getData(int gametimer, int combo = 0, int canmove = 1) { return lists.call(gametimer, combo, canmove); }
    std::vector<std::shared_ptr<enemyspawnpoint>> markersAt(int gametimer, int combo = 0) {
        return lists.markersAt(gametimer, combo);
    }
    // The ship's world position as the stage keeps it.
    void shipAtArena(float x, float y) {
        // The stage keeps the world point, so an arena y of 600 is stored as -600.
        stage.playerx = x;
        stage.playery = -y;
    }

    // Declared before the stage, so the meshes exist when it is built and outlive it.
    testsupport::TemplateModels templates{sceneTemplates()};
    level6b stage;
    testsupport::WaveProbe lists{stage};
    int savedRecord = 0;
};

class Level6bChallenge : public Level6b {
protected:
    void SetUp() override {
        Level6b::SetUp();
        stage.practicemode = 1;
    }
};

// ---------------------------------------------------------------------------------------------
// The wave.

TEST_F(Level6b, TheBonusEndEndsTheWaveOnlyWhenExitsWereEarned) {
    // The generic bonus-end check, using this stage's exit targets of 550 and 900.
    testsupport::expectBonusEndNeedsExits<level6b>({.exit2 = 550, .exit3 = 900});
}

// Unlike level6a, the call sets the enemy factor to 6. At 2400 the combo is judged without ending
// the wave: 900 unlocks two exits, 550 to 899 unlock one, and 549 unlocks none. With no exit, the
// wave ends at 2401. With one, it runs on to the bonus end at 3000.
TEST_F(Level6b, EveryCallStoresTheParametersAndTheDeadlineJudgesAgainst550And900) {
    EXPECT_EQ(getData(0, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Ring Of Fire!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_FLOAT_EQ(camspeed, 0.5f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 6);
    EXPECT_EQ(stage.medaltarget, 1700);
    struct Case {
        int combo, unlocked, ended;
    };
    for (const Case& c : {Case{900, 2, 0}, Case{899, 1, 0}, Case{550, 1, 0}, Case{549, 0, 0}}) {
        // Cleared before each case so every case shows only the unlock from its own judgement.
        exitsunlocked = 0;
        EXPECT_EQ(getData(2400, c.combo, 0), c.ended) << c.combo;
        EXPECT_EQ(exitsunlocked, c.unlocked) << c.combo;
    }
    EXPECT_EQ(getData(2401, 549, 0), 1) << "a missed target ends the wave";
    exitsunlocked = 1;
    EXPECT_EQ(getData(2999, 0, 0), 0);
    EXPECT_EQ(getData(3000, 0, 0), 1) << "the bonus run ends on 3000";
}

// Over ticks 1 to 1199, 119 firefly markers come from four gates, each 300 from the centre along
// an axis. Comets come every 200 ticks on the circle of radius 300. The marker is checked within
// 1.5 and the comet itself within 0.01.
TEST_F(Level6b, FirefliesAndCometsComeInTheFirst1200TicksFromTheGatesAndTheRing) {
    std::map<std::string, std::vector<int>> ticks;
    std::set<std::pair<int, int>> gates;
    for (int t = 1; t < 1200; ++t) {
        for (const auto& m : markersAt(t)) {
            ticks[classOf(*m)].push_back(t);
            EXPECT_EQ(m->length, 120);
            if (classOf(*m) == "firefly") gates.insert({static_cast<int>(m->x), static_cast<int>(m->y)});
            if (classOf(*m) == "comet") {
                EXPECT_NEAR(std::hypot(m->x - 800, m->y - 600), 300, 1.5f);
                EXPECT_NEAR(std::hypot(m->enemy->x - 800, m->enemy->y - 600), 300, 0.01f);
            }
        }
    }
    EXPECT_EQ(ticks["firefly"].size(), 119u);
    EXPECT_EQ(ticks["comet"], (std::vector<int>{200, 400, 600, 800, 1000}));
    EXPECT_EQ(gates, (std::set<std::pair<int, int>>{{800, 300}, {800, 900}, {500, 600}, {1100, 600}}));
    // Tick 1200 brings no markers.
    EXPECT_TRUE(markersAt(1200).empty());
}

// Flamer chances fall on multiples of 121 from 1210 to 2299. A ship at (839, 600) still blocks a
// spawn, but one at (841, 600) does not. A living flamer also blocks one, and flamecounter is 1 in
// that case.
TEST_F(Level6b, NoFlamerWhileOneLivesOrWhileTheShipHoldsTheCentreSpot) {
    struct Case {
        float shipX, shipY;  // arena
        bool flamerAlive;
        bool spawns;
    };
    for (const Case& c : {Case{600, 600, false, true}, Case{810, 610, false, false}, Case{839, 600, false, false},
                          Case{841, 600, false, true}, Case{600, 600, true, false}}) {
        level6b cell;
        testsupport::WaveProbe probe{cell};
        cell.playerx = c.shipX;
        cell.playery = -c.shipY;  // the stage keeps the ship's world point
        if (c.flamerAlive) probe.enemies.addLast(flamer::Create(300, 300, "", 0.2f, 0, 60));
        int flamers = 0;
        for (int t = 1201; t < 2400; ++t) {
            // The spawn count before the call is recorded so that only the markers added on this
            // tick are inspected.
            const auto before = probe.spawns.count();
            probe.call(t);
            std::size_t i = 0;
            for (const auto& m : probe.spawns) {
                if (i++ < before || classOf(*m) != "flamer") continue;
                ++flamers;
                EXPECT_EQ(t % 121, 0) << t;
                EXPECT_FLOAT_EQ(m->x, 800);
                EXPECT_FLOAT_EQ(m->y, 600);
            }
        }
        // 1210, 1331, ..., 2299: ten chances (the markers here never release their flamers)
        EXPECT_EQ(flamers, c.spawns ? 10 : 0) << c.shipX << "," << c.shipY << " alive " << c.flamerAlive;
        EXPECT_EQ(cell.flamecounter, c.flamerAlive ? 1 : 0);
    }
}

// Between 1201 and 1599, circling fireflies mark every 8 ticks, 269 to 331 from the centre. After
// skippause each appears within one unit of its marker. Over 200 updates it stays 270 to 330 from
// the centre, and it needs two hits of 1 to kill.
TEST_F(Level6b, CirclingFirefliesAppearAtTheirMarkerAndCircleBetween270And330FromTheCentre) {
    ShrapList debris;
    GlShrapList sparks;
    player ship;
    RescuableList rescuables;
    int seen = 0;
    for (int t = 1201; t < 1600; ++t) {
        for (const auto& m : markersAt(t)) {
            if (classOf(*m) != "firefly") continue;
            ++seen;
            EXPECT_EQ(t % 8, 0);
            const float markerR = std::hypot(m->x - 800, m->y - 600);
            EXPECT_GE(markerR, 269);
            EXPECT_LE(markerR, 331);
            auto f = std::static_pointer_cast<firefly>(m->enemy);
            ASSERT_EQ(f->behaviour, 2);
            f->createEnt();
            f->skippause();
            EXPECT_NEAR(f->x, m->x, 1.01f) << "it appears at its marker";
            EXPECT_NEAR(f->y, m->y, 1.01f);
            for (int k = 0; k < 200; ++k) {
                f->Update(ship, lists.enemies, 6, rescuables);
                // The entity's y is in world coordinates, so it is negated back to arena y before
                // measuring the distance from (800, 600).
                const float r = std::hypot(f->getentityx() - 800, -f->getentityy() - 600);
                ASSERT_GE(r, 269.9f);
                ASSERT_LE(r, 330.1f);
            }
            EXPECT_EQ(f->damage(1, debris, lists.enemies, sparks), 0);
            EXPECT_EQ(f->damage(1, debris, lists.enemies, sparks), 1) << "two shots kill it";
            f->Free();
        }
    }
    EXPECT_EQ(seen, 49);  // 1208 .. 1592
}

// With one exit unlocked and combo 1000, ticks 2401 to 2700 bring 75 firefly markers of length 6
// instead of the wave's 120, plus comets at 2550 and 2700. From 3000 on, nothing more is marked.
TEST_F(Level6b, TheBonusRunSendsFirefliesAfterSixTicksAndCometsEvery150) {
    exitsunlocked = 1;
    std::map<std::string, std::vector<int>> ticks;
    for (int t = 2401; t <= 2700; ++t)
        for (const auto& m : markersAt(t, 1000)) {
            ticks[classOf(*m)].push_back(t);
            if (classOf(*m) == "firefly") {
                EXPECT_EQ(m->length, 6);
            }
        }
    EXPECT_EQ(ticks["firefly"].size(), 75u);
    EXPECT_EQ(ticks["comet"], (std::vector<int>{2550, 2700}));
    for (int t = 3000; t <= 3300; ++t) EXPECT_TRUE(markersAt(t, 1000).empty()) << "the run is over at " << t;
    exitsunlocked = 0;
}

// With seed 7, 3000 draws give only kinds 0 and 1, near 2000 and 1000 respectively. The tolerance
// is 120.
TEST_F(Level6b, TheBonusIsLaserShotsTwiceInThreeElseADeathWave) {
    std::map<int, int> kinds;
    for (int i = 0; i < 3000; ++i) ++kinds[stage.getbonus()];
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_NEAR(kinds[0], 2000, 120);
    EXPECT_NEAR(kinds[1], 1000, 120);
}

// Around (800, -600), a point 390 away is inside and one 410 away is outside, in both x and y.
TEST_F(Level6b, BulletsStayInsideTheDisc) {
    EXPECT_EQ(stage.checkbordercollisions(800, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1190, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1210, -600), 0);
    EXPECT_EQ(stage.checkbordercollisions(800, -1010), 0);
}

// ---------------------------------------------------------------------------------------------
// The challenge.

TEST_F(Level6bChallenge, The615HairsMakeATuftTwoSideburnsAndABeard) {
    // The hairs fall into bands by world y: y of -439 and up is the tuft, -440 to -659 the
    // sideburns, and the rest the beard. That gives 83 + 52 + 480 = 615, each at its own point.
    // The last one is at (942, -819). Outside the challenge, no hairs are added.
    HairList hairs;
    stage.addhair(hairs);
    ASSERT_EQ(hairs.count(), 615u);
    int tuft = 0, sideburns = 0, beard = 0;
    std::set<std::pair<float, float>> places;
    for (const auto& h : hairs) {
        places.insert({h->x, h->y});
        if (h->y >= -439) ++tuft;
        else if (h->y >= -659) ++sideburns;
        else ++beard;
        EXPECT_EQ(h->sprite, nullptr) << "a strand is drawn as a quad";
    }
    EXPECT_EQ(places.size(), 615u) << "no two strands share a place";
    EXPECT_EQ(tuft, 83);
    EXPECT_EQ(sideburns, 52);
    EXPECT_EQ(beard, 480);
    EXPECT_EQ(hairs.last()->y, -819);
    EXPECT_EQ(hairs.last()->x, 652 + 290);
    level6b normal;
    HairList none;
    normal.addhair(none);
    EXPECT_TRUE(none.empty());
}

// Fruit rows fall in tick windows. The first row drops at 260, 270, ..., 340 with x running 550,
// 600, ..., 950. Tick 2250 drops eleven fruit from 530 to 1030, giving 8 rows of 9 plus 11, or 83
// in total. Replaying ticks 1 to 400 gives the first row again, and a normal stage drops nothing.
TEST_F(Level6bChallenge, FruitFallsInItsWindowsAndElevenAtOnceOn2250AndTheScheduleReplays) {
    std::map<int, std::vector<float>> drops;  // tick -> x of each fruit
    // drops is cleared on each run, so the second run's checks see only its own ticks.
    auto run = [&](int from, int to) {
        drops.clear();
        for (int t = from; t <= to; ++t) {
            MsdBonusList fruit;
            stage.addmsdbonuses(fruit, t);
            for (const auto& f : fruit) {
                drops[t].push_back(f->x);
                EXPECT_EQ(f->moving, 1);
                EXPECT_GE(f->bonustype, 0);
                EXPECT_LE(f->bonustype, 9);
            }
        }
    };
    run(1, 3000);
    std::vector<int> rowTicks;
    std::vector<float> firstRow;
    for (const auto& [t, xs] : drops)
        if (t < 400) {
            rowTicks.push_back(t);
            firstRow.insert(firstRow.end(), xs.begin(), xs.end());
        }
    EXPECT_EQ(rowTicks, (std::vector<int>{260, 270, 280, 290, 300, 310, 320, 330, 340}));
    EXPECT_EQ(firstRow, (std::vector<float>{550, 600, 650, 700, 750, 800, 850, 900, 950}));
    EXPECT_EQ(drops[510].front(), 1000);
    EXPECT_EQ(drops[590].front(), 600);
    EXPECT_EQ(drops[2250].size(), 11u);
    EXPECT_EQ(drops[2250].front(), 530);
    EXPECT_EQ(drops[2250].back(), 1030);
    std::size_t total = 0;
    for (const auto& [t, xs] : drops) total += xs.size();
    EXPECT_EQ(total, 8u * 9 + 11);
    // A death sends the clock back: the rows start again from their own cursors.
    run(1, 400);
    EXPECT_EQ(drops[260].front(), 550);
    EXPECT_EQ(drops[340].front(), 950);
    level6b normal;
    MsdBonusList none;
    normal.addmsdbonuses(none, 260);
    EXPECT_TRUE(none.empty());
}

// The puck's 40 by 40 box is placed by arena centre. (800, 720) touches the lip, and (732, 562)
// and (868, 562) touch the left and right eyes. The gap between the eyes, a point far above and
// one just under the lip touch nothing. Each hit gives 11 blood sparks within 10 of the puck, at
// world y.
TEST_F(Level6bChallenge, ThePuckBloodiesTheLipAndEyesItTouchesForOneTickPerHit) {
    stage.createent();
    auto p = puck::Create(800, 600);
    struct Case {
        float x, y;  // arena centre of the puck's 40 x 40 box
        int lip, left, right;
    };
    for (const Case& c : {Case{800, 720, 1, 0, 0}, Case{732, 562, 0, 1, 0}, Case{868, 562, 0, 0, 1},
                          Case{800, 562, 0, 0, 0}, Case{800, 400, 0, 0, 0}, Case{800, 775, 0, 0, 0}}) {
        p->x = c.x;
        p->y = c.y;
        // collrect is set by hand to match the new x and y, as its top-left corner and size.
        p->collrect = rect{c.x - 20, c.y - 20, 40, 40};
        stage.getpuck(*p);
        EXPECT_EQ(stage.addlipblood, c.lip) << c.x << "," << c.y;
        EXPECT_EQ(stage.addlefteyeblood, c.left) << c.x << "," << c.y;
        EXPECT_EQ(stage.addrighteyeblood, c.right) << c.x << "," << c.y;
        GlShrapList sparks;
        ExplosionList blasts;
        FlameRingList rings;
        stage.addeffects(sparks, rings, blasts);
        const bool hit = c.lip + c.left + c.right > 0;
        EXPECT_EQ(sparks.count(), hit ? 11u : 0u);
        for (const auto& s : sparks) {
            EXPECT_EQ(s->isblood, 1);
            EXPECT_NEAR(s->x, c.x, 10.01f);
            EXPECT_NEAR(s->y, -c.y, 10.01f);
        }
        // A second addeffects call adds nothing to the same list, so the blood comes only once per
        // hit.
        stage.addeffects(sparks, rings, blasts);
        EXPECT_EQ(sparks.count(), hit ? 11u : 0u) << "no more blood until the next hit";
    }
    // Once the border is hidden, a box on the lip no longer sets the lip flag.
    stage.bordershidden = 1;
    p->collrect = rect{780, 700, 40, 40};
    stage.getpuck(*p);
    EXPECT_EQ(stage.addlipblood, 0) << "no tests once the border has gone";
    p->Free();
    stage.Free();
}

// With one hair left the wave goes on and the goal is unmet. At zero hairs the wave ends on the
// next call, and 6150 points (615 × 10) meets the goal. With hairs remaining it ends at 2401, not
// 2400, and the goal stays unmet. No enemies are marked at any point.
TEST_F(Level6bChallenge, TheLastHairEndsTheWaveAtOnceAndMeetsTheGoalElseTheWaveEndsAfter2400) {
    stage.haircount = 1;
    EXPECT_EQ(getData(1000, 0, 1), 0);
    EXPECT_EQ(stage.getchallenge(0, 10, 0, 0, 0), 0);
    stage.haircount = 0;
    EXPECT_EQ(getData(1001, 0, 1), 1);
    EXPECT_EQ(stage.getchallenge(0, 6150, 0, 0, 0), 1);
    EXPECT_TRUE(lists.spawns.empty()) << "no enemies in the challenge";
    stage.haircount = 20;
    EXPECT_EQ(getData(2400, 0, 1), 0);
    EXPECT_EQ(getData(2401, 0, 1), 1);
    EXPECT_EQ(stage.getchallenge(0, 100, 0, 0, 0), 0);
}

// Only points above the stored record replace it. Equal points keep the record and set no
// new-record flag.
TEST_F(Level6bChallenge, TheRecordKeepsTheBestPointsGained) {
    struct Case {
        int record;
        std::int64_t gained;
        int stored, newRecord;
    };
    for (const Case& c : {Case{0, 500, 500, 1}, Case{800, 500, 800, 0}, Case{800, 800, 800, 0}}) {
        levelProfiles[5][1].misc = c.record;
        level6b cell;
        cell.practicemode = 1;
        cell.haircount = 3;
        cell.getchallenge(0, c.gained, 0, 0, 0);
        EXPECT_EQ(levelProfiles[5][1].misc, c.stored) << c.record << " vs " << c.gained;
        EXPECT_EQ(cell.gotnewchallengescore, c.newRecord);
    }
}

// ---------------------------------------------------------------------------------------------
// The scene.

TEST_F(Level6b, SettingUpAndFreeingEveryModeLeavesTheEntityCountAsItWas) {
    struct Case {
        int practicemode, backgrounds;
        std::size_t made;  // normal: border, shine, ring, shine, floor; challenge: frame, shine, floor,
                           // face, two eyes, two lips, 50 hearts; backdrop: 3 skies
    };
    // The challenge makes 8 entities plus 50 hearts, and the backdrop adds 3 skies in either mode.
    // The border is a wall-type entity, and in the normal wave the ring is scenery. Updates run
    // until the warp appears, up to 199 ticks, before both Free calls are checked.
    for (const Case& c : {Case{0, 0, 5}, Case{0, 1, 5 + 3}, Case{1, 0, 8 + 50}, Case{1, 1, 8 + 50 + 3}}) {
        backgrounds = c.backgrounds;
        level6b cell;
        cell.practicemode = c.practicemode;
        const auto before = TEntity::entity_list.size();
        cell.createent();
        EXPECT_EQ(TEntity::entity_list.size(), before + c.made) << c.practicemode << c.backgrounds;
        EXPECT_EQ(cell.practiceusepuck, c.practicemode);
        EXPECT_EQ(cell.practicepuckbehaviour, c.practicemode);
        EXPECT_FLOAT_EQ(cell.camzoom, c.practicemode == 1 ? 0.8f : 0.1f);
        EXPECT_EQ(GetEntityType(cell.ent1), 2) << "the border is a wall";
        if (c.practicemode == 0) {
            EXPECT_EQ(GetEntityType(cell.ent2), 0) << "the ring round the centre is scenery: it cages nothing";
        }
        for (int t = 1; t < 200 && cell.warp == nullptr; ++t) {
            cell.backgrounds(0, 0, 0);
            cell.Update(nullptr, t, 0, t > 40 ? 1 : 0);
        }
        EXPECT_NE(cell.warp, nullptr);
        EXPECT_EQ(cell.Free(), 0);
        EXPECT_EQ(TEntity::entity_list.size(), before) << c.practicemode << c.backgrounds;
        cell.Free();
        EXPECT_EQ(TEntity::entity_list.size(), before) << "a second Free touches nothing";
    }
}

// camtimer is advanced by hand before each backgrounds call. Over 400 frames, the bottom lip's y
// runs between -750 and -730. Each heart's z stays within -162 (that is, -150 - 0.25 × 3 × 16) and
// 350.
TEST_F(Level6bChallenge, TheMouthMovesAndTheHeartsRiseAndComeBack) {
    stage.createent();
    std::set<int> lipYs;
    for (int i = 0; i < 400; ++i) {
        stage.camtimer += 1;
        stage.backgrounds(0, 0, 0);
        lipYs.insert(static_cast<int>(EntityY(stage.bottomlip)));
        for (std::size_t k = 0; k < stage.cubes.size(); ++k) {
            ASSERT_GE(stage.cubez[k], -150 - 0.25f * 3 * 16);
            ASSERT_LE(stage.cubez[k], 350);
        }
    }
    EXPECT_EQ(*lipYs.begin(), -750);
    EXPECT_EQ(*lipYs.rbegin(), -730);
    stage.Free();
}

// ---------------------------------------------------------------------------------------------
// Played in a session through the stage table.

class Level6bSession : public ::testing::Test {
protected:
    // Builds stage 6, variant 1, with seed 3 unless a caller passes another, ticks it to the wave
    // and gives the session 1000 lives.
    void start(int practicemode, std::uint64_t seed = 3) {
        s = testsupport::HeadlessSession::withRealStages(6, 1, BLORPTIDE_BUILD_DIR "/res", seed, practicemode);
        s->tickUntilWave();
        s->game().lives = 1000;
    }
    level6b& stage() { return static_cast<level6b&>(*s->game().currentStage()); }
    std::unique_ptr<testsupport::HeadlessSession> s;
};

// A challenge session starts with all 615 hairs both listed and counted, a puck with behaviour 1,
// and no enemies.
TEST_F(Level6bSession, AChallengeStartsWith615HairsAndTheChasingPuck) {
    start(1);
    newgame& g = s->game();
    ASSERT_STREQ(stage().className(), "level6b");
    EXPECT_EQ(g.hairlist.count(), 615u);
    EXPECT_EQ(stage().haircount, 615);
    ASSERT_TRUE(g.puck5b);
    EXPECT_EQ(g.puck5b->behaviour, 1);
    EXPECT_TRUE(g.enemylist.empty());
}

// On every tick the puck's entity and its arena point are set on the first hair, and the ship is
// held at x 800, y -300. This runs until 30 hairs are cut or 60 ticks have passed. Each cut scores
// 10, and by the 30th cut at least one fruit is on the list. Once the remaining hairs are cleared,
// two ticks bring haircount to 0, set canexit and meet the goal.
TEST_F(Level6bSession, ThePuckCutsTheHairsItTouchesTenPointsEachAndShavingTheLastEndsTheWave) {
    start(1);
    newgame& g = s->game();
    const std::int64_t scoreBefore = g.score;
    // The puck is put on the first strand before every tick; it cuts what its box covers.
    for (int i = 0; i < 60 && g.haircut < 30; ++i) {
        const std::shared_ptr<hair> h = g.hairlist.first();
        PositionEntity(g.puck5b->entity, h->x, h->y, -30);
        g.puck5b->x = h->x;
        g.puck5b->y = -h->y;
        g.p1->x = 800;
        g.p1->y = -300;
        ASSERT_TRUE(s->tick());
    }
    ASSERT_GE(g.haircut, 30);
    EXPECT_EQ(g.hairlist.count(), 615u - static_cast<std::size_t>(g.haircut));
    EXPECT_EQ(g.score - scoreBefore, 10 * g.haircut);
    EXPECT_GE(g.msdbonuslist.count(), 1u) << "the 30th cut drops a fruit";
    EXPECT_EQ(g.canexit, 0);
    g.hairlist.clear();  // the rest shaved at once
    ASSERT_TRUE(s->tick());
    ASSERT_TRUE(s->tick());
    EXPECT_EQ(stage().haircount, 0);
    EXPECT_EQ(g.canexit, 1) << "the wave ends as soon as the last hair goes";
    EXPECT_EQ(stage().getchallenge(0, 0, 0, 0, 0), 1);
}

}  // namespace
