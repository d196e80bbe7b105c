// level3c: the wave's schedule (grunts from eight points, evil launchers, the timed spinner at
// 1200), its judgement and bonus run; the challenge's vegetable feeder, shredder, wall arc,
// timeout, HUD, cheering and record; the scene; and the stage played in a session: the launchers
// and the spinner, vegetables pushed into the shredder, a lost and a won timeout.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/crveg.h"
#include "enemies/grunt.h"
#include "enemies/gunners.h"
#include "enemies/timed_spinner.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/level3c.h"
#include "stages/stage_params.h"
#include "stages/stage_table.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"
#include "spawn_markers.h"

namespace {

using testsupport::classOf;

// The eight spawn points of the ring. A marker counts as on the ring only when both its
// coordinates equal one pair here exactly, so a point that is off by any fraction fails the check.
constexpr std::array<std::array<float, 2>, 8> kRing = {
    {{935, 275}, {1120, 470}, {1120, 735}, {935, 920}, {665, 920}, {490, 735}, {490, 470}, {665, 275}}};
bool onRing(const enemyspawnpoint& m) {
    return std::any_of(kRing.begin(), kRing.end(), [&m](const auto& p) { return m.x == p[0] && m.y == p[1]; });
}

// Every test starts from reset stage parameters and a fixed random seed. The stored record of
// profile cell [2][2] is saved and then put back, because the challenge tests overwrite it.
class Level3c : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        // A fixed seed makes the bonus draws and the wanted-kind picks repeat from run to run, so
        // the counts checked below are stable.
        platform::seedRnd(7);
        savedRecord = levelProfiles[2][2].misc;
    }
    void TearDown() override {
        // getData writes globals such as leveltitle and exitchecktime. Resetting them again here
        // keeps one test's values out of the next.
        resetStageParams();
        levelProfiles[2][2].misc = savedRecord;
    }
    // Returns the script's own result. The tests below show 1 when the wave ends, for example at
    // bonusendtime.
    int getData(int gametimer, int combo = 0, int canmove = 1) { return lists.call(gametimer, combo, canmove); }
    // The markers one call of the script at gametimer adds.
    std::vector<std::shared_ptr<enemyspawnpoint>> markersAt(int gametimer, int combo = 0) {
        // Only the markers added by this single call are returned, not those already waiting from
        // earlier calls.
        return lists.markersAt(gametimer, combo);
    }
    // Every argument except the time is the same in each call, so differences between HUD checks
    // come only from gametimer and the stage's own state.
    int hud(int gametimer) { return stage.newaddtext(lists.texts, gametimer, 0, 60, 0, 50, 3, 2, 3, 1, 0, 0); }

    // Declared before stage, so these template meshes exist before the stage is constructed.
    // Members are built in declaration order.
    testsupport::TemplateModels templates{&bordermeshes[4], &bordermeshes[2], &vortexmesh, &carrotmesh,
                                          &caulimesh,       &onionmesh,       &mayomesh,   &coleslawmesh};
    level3c stage;
    // Declared after stage, so the probe is bound to a stage that already exists.
    testsupport::WaveProbe lists{stage};  // the lists the script fills
    int savedRecord = 0;
};

// ---------------------------------------------------------------------------------------------
// The wave.

TEST_F(Level3c, EveryCallStoresTheParametersAndTheSetUpCallSpawnsNothing) {
    // The set-up call (gametimer -1, canmove 0) only stores the wave's parameters in globals and
    // spawns nothing.
    EXPECT_EQ(getData(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Spinners!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(midwavetime, 1200);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 800);
    EXPECT_EQ(exit3combo, 1100);
    EXPECT_FLOAT_EQ(camspeed, 0.5f);
    EXPECT_FLOAT_EQ(leveltuning, 2.0f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 4.0f);
    EXPECT_FLOAT_EQ(evilrescuablespeed, 2.5f);
    EXPECT_EQ(stage.medaltarget, 1800);
    // Even in practice mode, tick 0 feeds nothing: the first vegetables come at tick 1.
    stage.practicemode = 1;
    EXPECT_EQ(getData(0, 0, 1), 0);
    EXPECT_TRUE(lists.spawns.empty()) << "not even the challenge's vegetables";
}

TEST_F(Level3c, TheWaveSpawnsGruntsLaunchersAndTheSpinnerTickByTick) {
    std::map<std::string, std::vector<int>> ticks;
    std::set<std::pair<float, float>> points;
    // Every tick of the wave is probed with combo 2000, which is above both exit thresholds, and
    // each spawn's tick is recorded under its class name.
    for (int t = 1; t <= 2400; ++t) {
        for (const auto& m : markersAt(t, 2000)) {
            const std::string kind = classOf(*m);
            ticks[kind].push_back(t);
            EXPECT_FLOAT_EQ(m->enemy->x, m->x);
            EXPECT_FLOAT_EQ(m->enemy->y, m->y);
            if (kind == "grunt") {
                const auto& g = static_cast<const grunt&>(*m->enemy);
                EXPECT_EQ(t % 6, 0) << t;
                // 600 is a multiple of 6, yet no grunt may appear from 600 through 650. That quiet
                // gap ends at the first launcher, at 660.
                EXPECT_TRUE(t < 600 || t > 650) << "the pause before the launchers: " << t;
                EXPECT_EQ(g.m, 13) << "grunt12";
                EXPECT_FLOAT_EQ(g.speed, 1.8f);
                // The marker's length halves from 120 to 60 once the spinner's tick, 1200, has
                // passed.
                EXPECT_EQ(m->length, t > 1200 ? 60 : 120) << t;
                EXPECT_EQ(m->size2, 1);
                EXPECT_TRUE(onRing(*m)) << t;
                points.insert({m->x, m->y});
            } else if (kind == "evillauncher") {
                // Launchers made before the spinner fire at rate 50; those made after it fire at
                // 120.
                EXPECT_FLOAT_EQ(m->enemy->firerate, t < 1200 ? 50 : 120) << t;
                EXPECT_EQ(m->enemy->canNudge, 0);
                EXPECT_EQ(m->length, 120);
                EXPECT_EQ(m->size2, 1);
                EXPECT_TRUE(onRing(*m)) << t;
            } else {
                ASSERT_EQ(kind, "timedSpinner") << t;
                const auto& s = static_cast<const timedSpinner&>(*m->enemy);
                EXPECT_FLOAT_EQ(m->x, 800);
                EXPECT_FLOAT_EQ(m->y, 600);
                EXPECT_EQ(m->size2, 2);
                EXPECT_EQ(m->length, 120);
                EXPECT_FLOAT_EQ(s.spinspeed, 0.7f);
                EXPECT_FLOAT_EQ(s.energy, 60);
                EXPECT_EQ(s.canNudge, 0);
            }
        }
    }
    // Every 60 ticks from 660 to 1140 (nine launchers). The 1200 slot is skipped because the
    // spinner arrives then. After that, every 180 ticks from 1260 to 2340 (seven more).
    const std::vector<int> launchers = {660, 720, 780, 840, 900, 960, 1020, 1080, 1140,
                                        1260, 1440, 1620, 1800, 1980, 2160, 2340};
    EXPECT_EQ(ticks["evillauncher"], launchers);
    EXPECT_EQ(ticks["timedSpinner"], std::vector<int>{1200});
    // Multiples of 6 in 1..599, 651..1199 and 1201..2399.
    EXPECT_EQ(ticks["grunt"].size(), 99u + 91u + 199u);
    EXPECT_EQ(points.size(), 8u) << "every point of the ring is used";
}

TEST_F(Level3c, TheTargetIsJudgedAt2400AndAMetTargetRunsQuickGruntsUntil3000) {
    // The shared helper checks the judgement at exitchecktime against the thresholds 800 and 1100.
    testsupport::expectExitJudgement<level3c>({.exit2 = 800, .exit3 = 1100});
    // Two exits are marked as earned so the bonus run spawns. The spawn list is cleared first so
    // only bonus grunts are counted.
    exitsunlocked = 2;
    lists.spawns.clear();
    // Covers each tick between the judgement and bonusendtime. Multiples of 3 run from 2403 to
    // 2997, which is 199 ticks.
    for (int t = 2401; t <= 2999; ++t) {
        for (const auto& m : markersAt(t)) {
            ASSERT_EQ(classOf(*m), "grunt");
            EXPECT_EQ(t % 3, 0) << t;
            EXPECT_EQ(static_cast<const grunt&>(*m->enemy).m, 6) << "grunt5";
            EXPECT_FLOAT_EQ(m->enemy->speed, 2.2f);
            EXPECT_EQ(m->length, 60);
        }
    }
    EXPECT_EQ(lists.spawns.count(), 199u);  // multiples of 3 in 2401..2999
    // At bonusendtime the script returns 1 and the wave ends.
    EXPECT_EQ(getData(3000), 1);
}

TEST_F(Level3c, TheBonusEndEndsTheWaveOnlyWhenExitsWereEarned) {
    testsupport::expectBonusEndNeedsExits<level3c>({.exit2 = 800, .exit3 = 1100});
}

TEST_F(Level3c, TheArenaIsACircleOfRadius390AndTheBonusIsLaserTwiceInThree) {
    // Arena positions are given in world coordinates, with y negated. The centre (800, -600) and a
    // point 389 to its right are inside; a point 391 below the centre is outside.
    EXPECT_EQ(stage.checkbordercollisions(800, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(800 + 389, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(800, -600 - 391), 0);
    // The diagonal offset (280, 280) lies about 396 from the centre, just beyond the radius of
    // 390, so it is outside.
    EXPECT_EQ(stage.checkbordercollisions(800 + 280, -600 + 280), 0);
    std::map<int, int> kinds;
    // Over 300 seeded draws, only kinds 0 and 2 appear. Kind 0 comes up more often, and kind 2
    // comes up more than 50 times.
    for (int i = 0; i < 300; ++i) ++kinds[stage.getbonus()];
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_GT(kinds[0], kinds[2]);
    EXPECT_GT(kinds[2], 50);
}

// ---------------------------------------------------------------------------------------------
// The challenge.

class Level3cChallenge : public Level3c {
protected:
    void SetUp() override {
        Level3c::SetUp();
        // Practice mode must be set before createent. The scene test below shows that without it
        // no shredder (vort) is built.
        stage.practicemode = 1;
        stage.createent();
    }
    void TearDown() override {
        // The vegetables moved onto the field and the stage's own entities are freed before the
        // base fixture restores the globals.
        for (const auto& e : lists.enemies) e->Free();
        stage.Free();
        Level3c::TearDown();
    }
    // Moves every waiting vegetable onto the field.
    void release() {
        // This plays the part of markers expiring. The feeder only adds vegetables while no marker
        // is waiting, so tests call this to let it run again.
        for (const auto& m : lists.spawns) lists.enemies.addLast(m->enemy);
        lists.spawns.clear();
    }
    std::shared_ptr<crveg> vegetableAt(float x, float y, int kind) {
        auto veg = crveg::Create(x, y, "", 0, 0, static_cast<float>(kind));
        // A 40 by 40 box centred on the vegetable. The shredder tests rely on where its edges
        // fall.
        veg->collrect = rect{x - 20, y - 20, 40, 40};
        return veg;
    }
    // The order follows vegtype: index k is the mesh shown when kind k is wanted.
    std::array<TMesh*, 4> kinds() const { return {stage.crrt, stage.cbbg, stage.onin, stage.may}; }
    int shownKind() const {
        int shown = -1;
        for (std::size_t k = 0; k < 4; ++k)
            if (kinds()[k]->Hidden() == 0) shown = shown == -1 ? static_cast<int>(k) : 99;
        return shown;
    }
};

TEST_F(Level3cChallenge, TheFeederBringsBackOnlyMissingKindsAndOnlyWhileNoMarkerWaits) {
    // The first feeder call at tick 1 adds one marker per kind. Kind k waits at the k-th point of
    // the list below, on the arena's left side.
    auto first = markersAt(1);
    ASSERT_EQ(first.size(), 4u);
    const std::array<std::array<float, 2>, 4> points = {{{650, 345}, {576, 500}, {576, 700}, {650, 855}}};
    for (std::size_t k = 0; k < 4; ++k) {
        ASSERT_EQ(classOf(*first[k]), "crveg");
        EXPECT_EQ(static_cast<const crveg&>(*first[k]->enemy).vegtype, static_cast<int>(k));
        EXPECT_FLOAT_EQ(first[k]->x, points[k][0]);
        EXPECT_FLOAT_EQ(first[k]->y, points[k][1]);
        EXPECT_EQ(first[k]->length, 60);
    }
    EXPECT_TRUE(markersAt(2).empty()) << "markers still wait";
    release();
    EXPECT_TRUE(markersAt(3).empty()) << "every kind is on the field";
    // The onion is shredded: only it comes back.
    std::shared_ptr<enemybase> onion;
    // The onion is kind 2. Taking it off the field leaves three kinds, so the next feed brings
    // back only the onion, at its own point (576, 700).
    for (const auto& e : lists.enemies)
        if (static_cast<const crveg&>(*e).vegtype == 2) onion = e;
    lists.enemies.remove(onion);
    auto again = markersAt(4);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(static_cast<const crveg&>(*again[0]->enemy).vegtype, 2);
    EXPECT_FLOAT_EQ(again[0]->x, 576);
    EXPECT_FLOAT_EQ(again[0]->y, 700);
    EXPECT_TRUE(lists.enemies.count() == 3u);
}

TEST_F(Level3cChallenge, TheShredderCountsTheWantedKindAndAWrongKindResetsTheCount) {
    ASSERT_EQ(shownKind(), stage.vegofchoice) << "exactly the wanted kind is shown";
    // Starting at 15 makes the twenty hits below run past the count of 16 that the challenge
    // needs.
    stage.vegcollected = 15;
    for (int round = 0; round < 20; ++round) {
        // The wanted kind is read again each round, because a hit may pick a new one. The shown
        // mesh must follow it.
        const int wanted = stage.vegofchoice;
        const int count = stage.vegcollected;
        // (1040, 600) is 60 from the shredder's centre at (1100, 600), well inside the radius of
        // 80.
        auto right = vegetableAt(1040, 600, wanted);
        EXPECT_EQ(stage.checkenemytrapcollisions(*right), 1);
        EXPECT_EQ(stage.vegcollected, count + 1);
        EXPECT_EQ(shownKind(), stage.vegofchoice);
    }
    // 15 + 20 = 35.
    EXPECT_EQ(stage.vegcollected, 35) << "counting goes on past the goal";
    // The centre of this vegetable is 90 below the shredder's centre, outside the radius. Its
    // box's top edge, at y 670, is only 70 away. The expected hit therefore depends on the box,
    // not the centre.
    auto wrong = vegetableAt(1100, 690, (stage.vegofchoice + 1) % 4);
    const int wanted = stage.vegofchoice;
    EXPECT_EQ(stage.checkenemytrapcollisions(*wrong), 1) << "a wrong kind is shredded too";
    EXPECT_EQ(stage.vegcollected, 0);
    EXPECT_EQ(stage.vegofchoice, wanted) << "and wants the same kind still";
    // Outside the circle of radius 80 round (1100, 600): nothing.
    auto near = vegetableAt(1000, 600, wanted);  // its box reaches x 1020
    EXPECT_EQ(stage.checkenemytrapcollisions(*near), 0);
    stage.practicemode = 0;
    EXPECT_EQ(stage.checkenemytrapcollisions(*vegetableAt(1100, 600, wanted)), 0) << "no shredder in the wave";
}

TEST_F(Level3cChallenge, TheWallArcKillsOnAnyOfItsSegmentsAndDrawsOnlyInsideTheArena) {
    player ship;
    ship.entity = CreateCube();
    // The ship is placed only through its entity, at world (x, -y). The check reads the position
    // from there.
    auto shipAt = [&](float ax, float ay) {
        PositionEntity(ship.entity, ax, -ay, 0);
        return stage.checktrapcollisions(ship);
    };
    EXPECT_EQ(shipAt(610, 600), 1) << "the arc's leftmost point";
    // 612.5 is 2.5 beyond the arc's leftmost point, at 610, and still kills. At 614, four units
    // away, nothing happens.
    EXPECT_EQ(shipAt(612.5f, 600), 1) << "within 3";
    EXPECT_EQ(shipAt(614, 600), 0);
    // The ship's start point in the challenge (p1startx 550) is safe.
    EXPECT_EQ(shipAt(550, 600), 0) << "the start point";
    EXPECT_EQ(shipAt(1100, 600), 0) << "inside the ellipse";
    EXPECT_EQ(shipAt(1390, 600), 1) << "a segment outside the drawn arc kills too";
    EXPECT_EQ(shipAt(1000, 190), 1);
    // Hiding the border removes the arc's collision. The flag is then cleared so that practice
    // mode alone decides the next check.
    stage.bordershidden = 1;
    EXPECT_EQ(shipAt(610, 600), 0) << "gone with the border";
    stage.bordershidden = 0;
    stage.practicemode = 0;
    EXPECT_EQ(shipAt(610, 600), 0) << "no arc in the wave";
    FreeEntity(ship.entity);
}

TEST_F(Level3cChallenge, LosingAtTheTimeLimitClearsTheFieldAndKillsTheShip120TicksLater) {
    // Four vegetables are fed and released. A count of 15 is one short of the 16 that win.
    markersAt(1);
    release();
    stage.vegcollected = 15;
    EXPECT_EQ(getData(2399), 0);
    EXPECT_EQ(lists.enemies.count(), 4u);
    // At the limit, the field is emptied, the feeder stops and the death counter starts.
    EXPECT_EQ(getData(2400), 0);
    EXPECT_TRUE(lists.enemies.empty()) << "every vegetable removed";
    EXPECT_TRUE(lists.spawns.empty()) << "and none fed";
    EXPECT_EQ(stage.timeout.startdeathcounter, 1);
    int killedOn = 0;
    for (int t = 1; t <= 200; ++t) {
        // Each Update advances the death counter by one tick. The flag must be raised exactly
        // once, on the 120th call.
        stage.Update(nullptr, 2400 + t, 0, 0);
        if (stage.practicekillplayer == 1) {
            EXPECT_EQ(killedOn, 0) << "one tick only";
            killedOn = t;
        }
    }
    EXPECT_EQ(killedOn, 120);
    // A new life starts clean.
    stage.practicereset(lists.enemies);
    EXPECT_EQ(stage.timeout.startdeathcounter, 0);
    EXPECT_EQ(stage.timeout.timeoutcounter, 0);
    EXPECT_EQ(stage.vegcollected, 0);
}

TEST_F(Level3cChallenge, SixteenAtTheTimeLimitWinShowTheDishAndKeepTheCountAsTheRecord) {
    // With a stored record of 10, collecting 16 wins at the limit. The script ends the wave
    // (returns 1), the dish appears, and 16 becomes the new record.
    levelProfiles[2][2].misc = 10;
    stage.vegcollected = 16;
    EXPECT_EQ(stage.cole->Hidden(), 1);
    EXPECT_EQ(getData(2400), 1);
    EXPECT_EQ(stage.cole->Hidden(), 0);
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 1);
    EXPECT_EQ(levelProfiles[2][2].misc, 16);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    struct Case {
        int record, collected, met, stored, newRecord;
    };
    // With record 16, 15 does not meet the goal and changes nothing. 16 meets it, but a count
    // equal to the record is not new. With record 3, 9 misses the goal but still replaces the
    // record and is flagged as new.
    for (const Case& c : {Case{16, 15, 0, 16, 0}, Case{16, 16, 1, 16, 0}, Case{3, 9, 0, 9, 1}}) {
        levelProfiles[2][2].misc = c.record;
        // A fresh stage for each case keeps gotnewchallengescore from carrying over from the
        // previous case.
        level3c cell;
        cell.practicemode = 1;
        cell.vegcollected = c.collected;
        EXPECT_EQ(cell.getchallenge(0, 0, 0, 0, 0), c.met) << c.collected;
        EXPECT_EQ(levelProfiles[2][2].misc, c.stored) << c.collected;
        EXPECT_EQ(cell.gotnewchallengescore, c.newRecord) << c.collected;
    }
}

TEST_F(Level3cChallenge, TheHudShowsTheTimeoutAndAtZeroOneTimeoutTextPerFrame) {
    EXPECT_EQ(hud(100), 0);
    EXPECT_EQ(stage.hudextraline1, "Timeout:");
    // Whole seconds left at 60 ticks each: 2300 / 60 is 38.33, truncated to 38.
    EXPECT_EQ(stage.hudextraline2, "38");  // (2400 - 100) / 60
    EXPECT_TRUE(lists.texts.empty());
    // (2400 - 2341) / 60 is 59 / 60, which is 0, so the number line goes blank and one Timeout
    // text is added.
    hud(2341);
    EXPECT_EQ(stage.hudextraline2, "");
    // Past the limit, (2400 - 2459) / 60 is -59 / 60, which C++ integer division truncates to 0.
    // The HUD still reads 0 and adds a second text.
    hud(2459);
    ASSERT_EQ(lists.texts.count(), 2u) << "one per drawn frame while it shows 0";
    EXPECT_EQ(lists.texts.last()->message, "Timeout");
    stage.vegcollected = 18;
    hud(2400);
    EXPECT_EQ(lists.texts.count(), 2u) << "no timeout text with 18 or more";
    // With the border hidden, the HUD shows no timeout line and adds no text.
    stage.bordershidden = 1;
    lists.texts.clear();
    hud(100);
    EXPECT_EQ(stage.hudextraline1, "");
    EXPECT_TRUE(lists.texts.empty());
}

TEST_F(Level3cChallenge, AfterTheLimitEighteenOrMoreCheerWithRisingTexts) {
    const std::set<std::string> cheers = {"yay!", "yummy!", "i love coleslaw!", "mega!", "great work!", "donkey!"};
    stage.vegcollected = 17;
    // A count of 17 is one short of the 18 needed for cheering, so after the limit only Timeout
    // texts appear.
    for (int t = 2401; t < 2500; ++t) hud(t);
    for (const auto& text : lists.texts) EXPECT_EQ(text->message, "Timeout") << "17 do not cheer";
    lists.texts.clear();
    stage.vegcollected = 18;
    hud(2400);
    EXPECT_TRUE(lists.texts.empty()) << "only after the limit";
    // Over 200 frames after the limit, the cheer count must fall between 120 and 200. Every cheer
    // must be one of the six phrases and have x between 50 and 750.
    for (int t = 2401; t <= 2600; ++t) hud(t);
    EXPECT_GT(lists.texts.count(), 120u);  // six frames in seven on average
    EXPECT_LT(lists.texts.count(), 200u);
    for (const auto& text : lists.texts) {
        EXPECT_TRUE(cheers.count(text->message) == 1) << text->message;
        EXPECT_GE(text->x, 50);
        EXPECT_LE(text->x, 750);
    }
}

TEST_F(Level3cChallenge, ARetryClearsTheCountAndTheTimeout) {
    stage.vegcollected = 7;
    stage.timeout.startdeathcounter = 1;
    stage.timeout.timeoutcounter = 50;
    stage.practicekillplayer = 1;
    // A retry clears the count, both timeout counters and the kill request.
    stage.resetproperties();
    EXPECT_EQ(stage.vegcollected, 0);
    EXPECT_EQ(stage.timeout.startdeathcounter, 0);
    EXPECT_EQ(stage.timeout.timeoutcounter, 0);
    EXPECT_EQ(stage.practicekillplayer, 0);
}

TEST_F(Level3cChallenge, TheReportCarriesTheCountAndTheWantedKind) {
    stage.vegcollected = 4;
    std::vector<std::pair<std::string, double>> counters;
    // Exactly two name/value pairs are appended, in a fixed order: the count, then the wanted
    // kind.
    stage.reportCounters(counters);
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_EQ(counters[0], (std::pair<std::string, double>{"vegcollected", 4}));
    EXPECT_EQ(counters[1], (std::pair<std::string, double>{"vegofchoice", stage.vegofchoice}));
}

// ---------------------------------------------------------------------------------------------
// The scene.

TEST_F(Level3c, TheWaveBuildsTheRoundArenaAndTheBackdropAndFreesThemTwiceHarmlessly) {
    // The wave's scene adds six entities, and Free removes them all. The second Free must remove
    // nothing more.
    const auto before = TEntity::entity_list.size();
    stage.createent();
    ASSERT_NE(stage.ent1, nullptr);
    EXPECT_EQ(GetEntityType(stage.ent1), 2);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.ent1), 150);
    // The shine mesh is scaled slightly below the arena (149.9 against 150).
    EXPECT_FLOAT_EQ(EntityScaleX(stage.shineent1), 149.9f);
    EXPECT_FLOAT_EQ(EntityZ(stage.bgmesh), 1);
    EXPECT_EQ(stage.vort, nullptr) << "no shredder in the wave";
    EXPECT_FLOAT_EQ(stage.camyoffset, 40);
    EXPECT_FLOAT_EQ(stage.camzoom2d, 0.002f);
    EXPECT_FLOAT_EQ(stage.p1startx, 800);
    EXPECT_EQ(TEntity::entity_list.size(), before + 3 + 3);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

TEST_F(Level3cChallenge, BuildsTheShredderItsKindsAndTheDishAndHidesThemWithTheBorder) {
    // In practice mode the arena shrinks to scale 55 and the backdrop is hidden. The shredder sits
    // at world (1100, -600), and the ship starts at 550 with the camera shifted by 250.
    EXPECT_FLOAT_EQ(EntityScaleX(stage.ent1), 55);
    EXPECT_EQ(stage.bgmesh->Hidden(), 1);
    EXPECT_FLOAT_EQ(EntityX(stage.vort), 1100);
    EXPECT_FLOAT_EQ(EntityY(stage.vort), -600);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.vort), 50);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.crrt), 30);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.may), 19);
    EXPECT_FLOAT_EQ(stage.p1startx, 550);
    EXPECT_FLOAT_EQ(stage.camxoffset, 250);
    // 30 Updates raise vegang by 1 each, to 30, and turn the shredder 6 degrees each, to 180.
    for (int i = 0; i < 30; ++i) stage.Update(nullptr, 100, 0, 0);
    EXPECT_FLOAT_EQ(stage.vegang, 30);
    EXPECT_NEAR(EntityRoll(stage.vort), 180, 1e-3) << "6 degrees a tick";
    testsupport::ExtraTemplates exitArea({&bordermeshes[2]});
    // Updates at the bonus end with the last argument 1 are repeated, at most 40 times, until the
    // border hides. After that, every challenge prop must be hidden while the third sky sphere
    // stays visible.
    for (int i = 0; i < 40 && stage.bordershidden == 0; ++i) stage.Update(nullptr, 3000, 0, 1);
    ASSERT_EQ(stage.bordershidden, 1);
    for (TMesh* prop : {stage.vort, stage.shinevort, stage.crrt, stage.cbbg, stage.onin, stage.may, stage.cole})
        EXPECT_EQ(prop->Hidden(), 1);
    EXPECT_EQ(stage.skysphere3->Hidden(), 0);
}

// ---------------------------------------------------------------------------------------------
// Played in a session through the stage table.

TEST(Level3cSession, LaunchersComeEverySixtyTicksFrom660EachGoneAfterItsEleventhPodAndTheSpinnerAt1200) {
    // The stage table maps cell (2, 2) to level3c.
    EXPECT_STREQ(makeStageForCell(2, 2)->className(), "level3c");
    auto s = testsupport::HeadlessSession::withRealStages(3, 2, BLORPTIDE_BUILD_DIR "/res", 3);
    newgame& g = s->game();
    s->tickUntilWave();
    // With many lives, deaths during the long run never end the session.
    g.lives = 1000;
    std::vector<std::shared_ptr<enemyspawnpoint>> seen;
    std::vector<int> launcherTicks;
    int spinnerTick = 0;
    std::shared_ptr<enemybase> firstLauncher;
    for (int i = 0; i < 60000 && spinnerTick == 0; ++i) {
        ASSERT_TRUE(s->tick());
        for (const auto& m : g.spawnpointlist) {
            // The marker list keeps markers across ticks, so each one is recorded only the first
            // time it is seen.
            if (std::find(seen.begin(), seen.end(), m) != seen.end()) continue;
            seen.push_back(m);
            if (classOf(*m) == "evillauncher") {
                launcherTicks.push_back(g.gametimer);
                if (!firstLauncher) firstLauncher = m->enemy;
            }
            if (classOf(*m) == "timedSpinner") spinnerTick = g.gametimer;
        }
    }
    // Only the nine launchers before the spinner are seen, because the loop stops on the spinner's
    // tick.
    EXPECT_EQ(launcherTicks, (std::vector<int>{660, 720, 780, 840, 900, 960, 1020, 1080, 1140}));
    EXPECT_EQ(spinnerTick, 1200);
    // The first launcher as the stage made it: it throws evil pods and is done with its 11th.
    ASSERT_TRUE(firstLauncher);
    auto& launcher = static_cast<evillauncher&>(*firstLauncher);
    EnemyList pods;
    RescuableList rescuables;
    // After its pause is skipped, the launcher is updated until it reports that it is done, with a
    // cap of 5000 calls.
    launcher.skippause();
    int result = 0;
    for (int t = 0; t < 5000 && result == 0; ++t) result = launcher.Update(*g.p1, pods, 4, rescuables);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(launcher.shot, 11);
    EXPECT_EQ(pods.count(), 11u);
}

class Level3cChallengeSession : public ::testing::Test {
protected:
    void SetUp() override {
        savedRecord = levelProfiles[2][2].misc;
        // The same cell as the wave session, with one extra argument, 1.
        s = testsupport::HeadlessSession::withRealStages(3, 2, BLORPTIDE_BUILD_DIR "/res", 3, 1);
        s->tickUntilWave();
        g().lives = 1000;
    }
    void TearDown() override {
        s.reset();
        levelProfiles[2][2].misc = savedRecord;
    }
    newgame& g() { return s->game(); }
    level3c& stage() { return static_cast<level3c&>(*g().currentStage()); }
    std::vector<std::shared_ptr<crveg>> vegetables() {
        std::vector<std::shared_ptr<crveg>> found;
        for (const auto& e : g().enemylist)
            if (auto veg = std::dynamic_pointer_cast<crveg>(e)) found.push_back(veg);
        return found;
    }
    void waitForAllFour() {
        // Ticks until all four kinds are on the field, with a cap of 400, then one more tick.
        for (int i = 0; i < 400 && vegetables().size() < 4; ++i) ASSERT_TRUE(s->tick());
        ASSERT_EQ(vegetables().size(), 4u);
        s->tick();
    }
    // Puts the ship 50 units behind the vegetable on the line from the shredder through it and
    // fires the close-range attack: the push sends the vegetable straight at the shredder.
    void pushIntoShredder(const crveg& veg) {
        // Example: the vegetable at (650, 345) gives dx -450, dy -255 and d about 517. The ship
        // lands at about (606.5, 320.3), just beyond the vegetable on the side away from the
        // shredder.
        const float dx = veg.x - 1100, dy = veg.y - 600;
        const float d = std::hypot(dx, dy);
        const float sx = veg.x + 50 * dx / d, sy = veg.y + 50 * dy / d;
        PositionEntity(g().p1->entity, sx, -sy, 0);
        // The ship's x and y fields are set along with its entity. The y field holds the negated
        // world value, like the entity.
        g().p1->x = sx;
        g().p1->y = -sy;
        // The key is held for exactly one tick, so the attack fires once.
        platform::pressKey(closerangekey);
        s->tick();
        platform::releaseKey(closerangekey);
    }
    // Ticks until the vegetable has left the field (at most 60 ticks); how it left is the test's.
    void tickUntilGone(const std::shared_ptr<crveg>& veg) {
        // Stops as soon as the vegetable leaves the enemy list, and fails if it is still there
        // after 60 ticks.
        for (int i = 0; i < 60 && g().enemylist.contains(veg); ++i) ASSERT_TRUE(s->tick());
        ASSERT_FALSE(g().enemylist.contains(veg));
    }
    std::shared_ptr<crveg> ofKind(int kind) {
        for (const auto& veg : vegetables())
            if (veg->vegtype == kind) return veg;
        return nullptr;
    }

    std::unique_ptr<testsupport::HeadlessSession> s;
    int savedRecord = 0;
};

TEST_F(Level3cChallengeSession, PushingTheWantedKindIntoTheShredderCountsOneAndAWrongKindResets) {
    waitForAllFour();
    const int wanted = stage().vegofchoice;
    auto veg = ofKind(wanted);
    ASSERT_TRUE(veg);
    pushIntoShredder(*veg);
    // A speed of 15 shows that the attack pushed the vegetable.
    EXPECT_FLOAT_EQ(veg->speed, 15) << "the attack pushed it";
    tickUntilGone(veg);
    EXPECT_EQ(stage().vegcollected, 1);
    // Shredding a vegetable costs the ship no life.
    EXPECT_EQ(g().liveslost, 0);

    auto wrong = ofKind((stage().vegofchoice + 1) % 4);
    ASSERT_TRUE(wrong);
    pushIntoShredder(*wrong);
    tickUntilGone(wrong);
    EXPECT_EQ(stage().vegcollected, 0);
    EXPECT_EQ(g().liveslost, 0);
}

TEST_F(Level3cChallengeSession, APushAwayFromTheShredderEndsOnTheArenaWall) {
    waitForAllFour();
    // The first kind is fed at (650, 345), close to the arena's upper wall.
    auto veg = ofKind(0);  // at (650, 345), near the upper wall
    ASSERT_TRUE(veg);
    // The ship below it: the push sends it up, away from the shredder.
    PositionEntity(g().p1->entity, veg->x, -(veg->y + 50), 0);
    g().p1->x = veg->x;
    g().p1->y = -(veg->y + 50);
    platform::pressKey(closerangekey);
    s->tick();
    platform::releaseKey(closerangekey);
    EXPECT_FLOAT_EQ(veg->speed, 15);
    tickUntilGone(veg);
    // Its arena y fell below its feed point, so it left upward, away from the shredder.
    EXPECT_LT(veg->y, 345) << "it flew up";
    EXPECT_EQ(stage().vegcollected, 0);
}

TEST_F(Level3cChallengeSession, FewerThanSixteenAtTheLimitEmptyTheFieldAndTheShipDies120TicksLater) {
    // Ticks until the time limit, with a cap of 4000.
    for (int i = 0; i < 4000 && g().gametimer < 2400; ++i) ASSERT_TRUE(s->tick());
    ASSERT_EQ(g().gametimer, 2400);
    EXPECT_TRUE(vegetables().empty());
    EXPECT_EQ(stage().timeout.startdeathcounter, 1);
    // The stage asks on the tick its counter reaches 120; the session serves it on the next.
    int ticks = 0;
    while (g().playerdying == 0 && ticks < 300) {
        ASSERT_TRUE(s->tick());
        ++ticks;
    }
    EXPECT_EQ(g().playerdying, 1);
    // The stage raises its request on its 120th counting tick, and the session acts on the next
    // tick, which makes 121.
    EXPECT_EQ(ticks, 121);
}

TEST_F(Level3cChallengeSession, SixteenAtTheLimitEndTheWaveShowTheDishAndKeepTheCount) {
    levelProfiles[2][2].misc = 0;
    for (int i = 0; i < 4000 && g().gametimer < 2390; ++i) ASSERT_TRUE(s->tick());
    // The count is set ten ticks before the limit, so the win is judged when play reaches 2400.
    stage().vegcollected = 16;
    for (int i = 0; i < 4000 && g().gametimer < 2401; ++i) ASSERT_TRUE(s->tick());
    EXPECT_EQ(g().canexit, 1) << "the wave is over";
    EXPECT_EQ(stage().cole->Hidden(), 0) << "the dish";
    EXPECT_EQ(stage().timeout.startdeathcounter, 0);
    // The record is not written at the limit; the loop waits up to 700 ticks for it to change.
    for (int i = 0; i < 700 && levelProfiles[2][2].misc == 0; ++i) ASSERT_TRUE(s->tick());
    EXPECT_EQ(levelProfiles[2][2].misc, 16);
    EXPECT_EQ(g().playerdying, 0);
}

}  // namespace
