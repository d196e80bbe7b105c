// level5c: the wave's and the challenge's schedules and places, the boss's arrival, the corner
// cannons and the end rule, the head colouring from the hit flags, the drum's advance and
// easing home, the laser edge (trap, sparks, burst), the bullet bounds, the respawn tick (with
// the machine turning again), the only exit, the record, and the scene built and freed in every
// mode.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/boss6c.h"
#include "enemies/lane_enemies.h"
#include "enemies/lasercannon.h"
#include "enemies/spinner2.h"
#include "enemies/timed_spinner.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/glshrap.h"
#include "session/effects/warppoint.h"
#include "session/player.h"
#include "stages/level5c.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "spawn_markers.h"

namespace {

using testsupport::classOf;

// Each test gets a fresh level5c and a WaveProbe bound to it, with the stage's template meshes
// loaded first. SetUp and TearDown both reset the shared stage parameters and force the global
// backgrounds flag to 1. The record in levelProfiles[4][2].misc is global and several tests
// overwrite it, so SetUp saves it and TearDown puts it back.
class Level5c : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        // A fixed seed makes the random parts repeat from run to run: the spinner14a positions
        // inside their 51-wide spread, the spark heights and the bonus draws counted below.
        platform::seedRnd(5);
        savedRecord = levelProfiles[4][2].misc;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[4][2].misc = savedRecord;
    }
    // Wraps the probe's call as (wave tick, combo, whether the ship can move). The return value is
    // what the boss-phase tests read as the end flag: 0 while the wave runs, 1 once the end rule
    // has fired.
    int getData(int gametimer, int combo = 0, int canmove = 1) { return lists.call(gametimer, combo, canmove); }

    // The script of ticks 1 .. last with the drum where the wave puts it; every marker noted
    // by class and tick and checked by check(marker, tick).
    template <typename Check>
    std::map<std::string, std::vector<int>> runSchedule(int last, float drumStep, int drumStop, Check check) {
        // Maps each class name to the ticks its markers appeared on, in tick order; repeated ticks
        // mean several markers on that tick.
        std::map<std::string, std::vector<int>> ticks;
        for (int t = 1; t <= last; ++t) {
            // The drum is placed as the wave would leave it: drumStep times min(t, drumStop - 1).
            // With 0.25 and 2900 it climbs to 0.25 × 2899 = 724.75 and stays there, the same
            // figure the session test reads at 2950.
            stage.crusherx = drumStep * static_cast<float>(std::min(t, drumStop - 1));
            // markersAt(t) returns only the markers the stage added on tick t, so each one is
            // checked and noted exactly once.
            for (const auto& m : lists.markersAt(t)) {
                ticks[classOf(*m)].push_back(t);
                check(*m, t);
            }
        }
        return ticks;
    }

    testsupport::TemplateModels templates{&bordermeshes[1],     &crushermesh,        &newboss6cbasemesh,
                                          &newboss6cbase2mesh,  &newboss6cshaftmesh, &newboss6cheadmesh,
                                          &new6ccornercannonmesh, &newg1mesh};
    level5c stage;
    testsupport::WaveProbe lists{stage};
    int savedRecord = 0;
};

// Returns the multiples of step strictly between after and before. For example, every(300, 600,
// 10) gives 310, 320, …, 590, and every(1550, 1691, 15) starts at 1560 because the count runs on
// the tick's remainder, not from after.
std::vector<int> every(int after, int before, int step) {
    std::vector<int> out;
    for (int t = after + 1; t < before; ++t)
        if (t % step == 0) out.push_back(t);
    return out;
}

// Takes a by value, appends b and sorts, keeping duplicates. Merging {t, t} therefore records a
// pair of markers on the same tick.
std::vector<int> merged(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

// ---------------------------------------------------------------------------------------------
// The wave.

TEST_F(Level5c, EveryCallStoresTheParametersAndTheExitsFollowTheLiveCombo) {
    // Tick 0 with the ship unable to move returns 0, yet the level's globals and the medal target
    // are still set, so a single call is enough to read them.
    EXPECT_EQ(getData(0, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Crush-o-matic!");
    EXPECT_EQ(exitchecktime, 3100);
    EXPECT_EQ(midwavetime, 1500);
    EXPECT_EQ(bonusendtime, 100000);
    EXPECT_EQ(stage.medaltarget, 3900);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 6);
    // The exit count is driven by the combo passed in on each call: 2000 unlocks 2 exits, 1500
    // unlocks 1 and 999 unlocks none. The loop checks all three at tick 1700 with the ship frozen.
    for (auto [combo, unlocked] : {std::pair{2000, 2}, {1500, 1}, {999, 0}}) {
        getData(1700, combo, 0);
        EXPECT_EQ(exitsunlocked, unlocked) << combo;
    }
    EXPECT_TRUE(lists.spawns.empty()) << "nothing spawns while the ship cannot move";
}

TEST_F(Level5c, EnemiesComeAtTheirTicksAndPlacesAheadOfTheDrum) {
    // The run stops at 3099, one tick short of the boss marker. The drum follows the 0.25 step and
    // holds at tick 2899.
    const auto ticks = runSchedule(3099, 0.25f, 2900, [&](const enemyspawnpoint& m, int t) {
        const std::string kind = classOf(m);
        // This is the drum's place plus 800, cut to an int. For example, crusherx 100.25 gives
        // 900. Paddles, cannons and most l6cspinners are placed exactly here.
        const float X = static_cast<float>(static_cast<int>(stage.crusherx + 800));
        EXPECT_FLOAT_EQ(m.enemy->x, m.x) << kind << t;
        EXPECT_FLOAT_EQ(m.enemy->y, m.y) << kind << t;
        // Two kinds get the long 120-tick warning: both timedSpinners and the lone tick-800
        // l6cspinner. Every other marker warns for 25 ticks.
        const bool longWarning = kind == "timedSpinner" || (kind == "l6cspinner" && t == 800);
        EXPECT_EQ(m.length, longWarning ? 120 : 25) << kind << t;
        EXPECT_EQ(m.size2, kind == "timedSpinner" ? 2 : 1);
        if (kind == "spinner14a") {
            // Before tick 300, spinner14a is centred on 700. From then on it is centred on the
            // truncated drum + 700. The y range 360..850 bounds its vertical spread.
            const float centre = t < 300 ? 700 : static_cast<float>(static_cast<int>(stage.crusherx + 700));
            EXPECT_NEAR(m.x, centre, 51) << t;
            EXPECT_GE(m.y, 360);
            EXPECT_LE(m.y, 850);
            EXPECT_FLOAT_EQ(m.enemy->speed, t < 300 ? 2.5f : 4.4f);
        } else if (kind == "paddle") {
            auto* p = static_cast<paddle*>(m.enemy.get());
            EXPECT_FLOAT_EQ(m.x, X);
            // Each paddle lane is keyed by its y and holds (distance, Angle). The outer lanes 380
            // and 824 use distance 400 and the inner lanes 480 and 674 use 250; the upper y of
            // each pair has Angle 0 and the lower has 180.
            const std::map<float, std::pair<float, float>> lanes = {
                {380, {400, 0}}, {824, {400, 180}}, {480, {250, 0}}, {674, {250, 180}}};
            ASSERT_TRUE(lanes.contains(m.y)) << m.y;
            EXPECT_FLOAT_EQ(p->distance, lanes.at(m.y).first);
            EXPECT_FLOAT_EQ(p->Angle, lanes.at(m.y).second);
            EXPECT_FLOAT_EQ(p->xspd2, 5.5f) << "the normal pace";
        } else if (kind == "lasercannon") {
            EXPECT_FLOAT_EQ(m.x, X);
            EXPECT_TRUE(m.y == 420 || m.y == 780) << m.y;
            EXPECT_FLOAT_EQ(m.enemy->speed, 2);
            EXPECT_FLOAT_EQ(m.enemy->firerate, 70);
        } else if (kind == "l6cspinner") {
            auto* s = static_cast<l6cspinner*>(m.enemy.get());
            EXPECT_FLOAT_EQ(s->distance, 50);
            EXPECT_EQ(s->practice, 0);
            // The tick-800 l6cspinner is the one exception to truncation: it sits at the exact
            // drum + 800 and at the corridor's middle height, y 600.
            if (t == 800) {
                EXPECT_FLOAT_EQ(m.x, stage.crusherx + 800);
                EXPECT_FLOAT_EQ(m.y, 600);
            } else {
                EXPECT_FLOAT_EQ(m.x, X);
                EXPECT_TRUE(m.y == 420 || m.y == 780);
                EXPECT_FLOAT_EQ(s->firerate, 40);
            }
        } else if (kind == "timedSpinner") {
            auto* s = static_cast<timedSpinner*>(m.enemy.get());
            EXPECT_FLOAT_EQ(m.x, static_cast<float>(static_cast<int>(stage.crusherx + 700)));
            EXPECT_FLOAT_EQ(s->spinspeed, m.y == 400 ? -0.25f : 0.25f);
            EXPECT_FLOAT_EQ(s->energy, 60);
            EXPECT_EQ(s->canNudge, 0);
            EXPECT_EQ(s->life, 1600);
        }
    });
    // The expected paddle ticks are 310..590 and 410..790, both every 10 ticks. From 760 to 1190
    // there are two paddles per tick.
    std::vector<int> paddles = every(300, 600, 10);
    paddles = merged(paddles, every(400, 800, 10));
    for (int t : every(750, 1200, 10)) paddles = merged(paddles, {t, t});
    EXPECT_EQ(ticks.at("paddle"), paddles);
    // spinner14a comes every 2 ticks from 102 to 248, then every 6 ticks from 1206 to 2898.
    EXPECT_EQ(ticks.at("spinner14a"), merged(every(100, 250, 2), every(1200, 2900, 6)));
    std::vector<int> cannons = {700, 700, 850, 850};
    // Cannons come in pairs at 700 and 850, then in pairs every 200 ticks from 1600 to 2800.
    for (int t : every(1400, 2900, 200)) cannons = merged(cannons, {t, t});
    EXPECT_EQ(ticks.at("lasercannon"), cannons);
    EXPECT_EQ(ticks.at("l6cspinner"), (std::vector<int>{800, 1100, 1100}));
    EXPECT_EQ(ticks.at("timedSpinner"), (std::vector<int>{1300, 1300}));
    // Exactly five class names appear. With no boss6c key, nothing in the schedule reaches the
    // boss before 3100.
    EXPECT_EQ(ticks.size(), 5u) << "no boss before 3100";
    // The probe's enemy list stays empty, so the schedule never adds an enemy directly; each one
    // waits out its marker's warning first.
    EXPECT_TRUE(lists.enemies.empty()) << "everything comes behind a marker";
}

TEST_F(Level5c, TheChallengeRunsTheSameWaveAtItsOwnPace) {
    // Challenge mode runs to 1549, one short of its boss tick. Its drum moves at 0.5 a tick and
    // holds at 0.5 × 1449 = 724.5.
    stage.practicemode = 1;
    const auto ticks = runSchedule(1549, 0.5f, 1450, [&](const enemyspawnpoint& m, int t) {
        const std::string kind = classOf(m);
        const bool longWarning = kind == "timedSpinner" || (kind == "l6cspinner" && t == 400);
        // Challenge warnings are 60 and 15 ticks, half of the normal 120 and 25.
        EXPECT_EQ(m.length, longWarning ? 60 : 15) << kind << t;
        if (kind == "paddle") {
            auto* p = static_cast<paddle*>(m.enemy.get());
            EXPECT_FLOAT_EQ(p->xspd, 5);
            EXPECT_FLOAT_EQ(p->xspd2, 8);
            EXPECT_FLOAT_EQ(p->yvmod, 0.4f);
            EXPECT_TRUE(m.y == 380 || m.y == 824);
        } else if (kind == "l6cspinner") {
            EXPECT_EQ(static_cast<l6cspinner*>(m.enemy.get())->practice, 1);
        } else if (kind == "lasercannon") {
            EXPECT_FLOAT_EQ(m.enemy->speed, 3);
            EXPECT_FLOAT_EQ(m.enemy->firerate, 40);
        } else if (kind == "timedSpinner") {
            auto* s = static_cast<timedSpinner*>(m.enemy.get());
            EXPECT_FLOAT_EQ(std::abs(s->spinspeed), 0.9f);
            EXPECT_EQ(s->life, 800);
        } else if (kind == "spinner14a") {
            EXPECT_FLOAT_EQ(m.enemy->speed, 2.8f);
        }
    });
    // The challenge's paddles are 160..590 and 210..390, every 10 ticks. They use only the outer
    // lanes, 380 and 824.
    EXPECT_EQ(ticks.at("paddle"), merged(every(150, 600, 10), every(200, 400, 10)));
    // spinner14a comes every 2 ticks from 52 to 124, then every 12 ticks from 612 to 1440.
    EXPECT_EQ(ticks.at("spinner14a"), merged(every(50, 125, 2), every(600, 1450, 12)));
    std::vector<int> cannons = {350, 350, 425, 425};
    // Pairs at 350 and 425 are followed by pairs every 100 ticks from 800 to 1400. The extra
    // single cannons from every(700, 1450, 450) land at 900 and 1350, giving those two ticks three
    // markers each.
    for (int t : every(700, 1450, 100)) cannons = merged(cannons, {t, t});
    cannons = merged(cannons, every(700, 1450, 450));
    EXPECT_EQ(ticks.at("lasercannon"), cannons);
    // One long-warning l6cspinner comes at 400 and a pair follows at 599.
    EXPECT_EQ(ticks.at("l6cspinner"), (std::vector<int>{400, 599, 599}));
    EXPECT_EQ(ticks.at("timedSpinner"), (std::vector<int>{650, 650}));
    EXPECT_EQ(ticks.size(), 5u);
}

// Holds one mode's boss phase: the mode, the boss marker's tick and warning length, the boss's
// practice flag, the corner spinners' interval and top speed, and endAfter, the last tick on which
// the end rule still returns 0.
struct BossPhase {
    int practicemode;
    int bossTick, warning, practice;
    int cornerEvery;
    float cornerSpeed;
    int endAfter;
};

class Level5cBossPhase : public Level5c, public ::testing::WithParamInterface<BossPhase> {};

TEST_P(Level5cBossPhase, TheBossArrivesTheCornersFireWhileItLivesAndTheWaveEndsOnceItIsGone) {
    const BossPhase& c = GetParam();
    stage.practicemode = c.practicemode;
    // The scene must exist here because the end rule hides the head and the drum, and the test
    // reads bosshead, ent2 and ent1 afterwards.
    stage.createent();
    // The boss comes as a single marker at (1300, 620). The same spot is used later for the exit,
    // warp3.
    const auto arrival = lists.markersAt(c.bossTick);
    ASSERT_EQ(arrival.size(), 1u);
    ASSERT_EQ(classOf(*arrival[0]), "boss6c");
    EXPECT_FLOAT_EQ(arrival[0]->x, 1300);
    EXPECT_FLOAT_EQ(arrival[0]->y, 620);
    EXPECT_EQ(arrival[0]->length, c.warning);
    auto boss = std::static_pointer_cast<boss6c>(arrival[0]->enemy);
    EXPECT_EQ(boss->practice, c.practice);
    // No cannons before the boss is in the list.
    for (int t = c.bossTick + 1; t <= c.bossTick + 2 * c.cornerEvery; ++t) EXPECT_TRUE(lists.markersAt(t).empty()) << t;
    // Once the boss is in the list, spinner2 pairs start on every multiple of cornerEvery. They
    // keep coming past endAfter for as long as the boss stays listed.
    lists.enemies.addLast(boss);
    std::vector<int> fired;
    for (int t = c.bossTick + 1; t <= c.endAfter + 40; ++t) {
        const auto added = lists.markersAt(t);
        if (added.empty()) continue;
        fired.push_back(t);
        ASSERT_EQ(added.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            auto* s = static_cast<spinner2*>(added[i]->enemy.get());
            EXPECT_STREQ(s->className(), "spinner2");
            EXPECT_FLOAT_EQ(added[i]->x, 1600);
            EXPECT_FLOAT_EQ(added[i]->y, i == 0 ? 360 : 850);
            // The upper spinner aims near 145 and the lower near 205, each within a random 20
            // either way.
            EXPECT_NEAR(s->direction, i == 0 ? 145 : 205, 20.01f);
            EXPECT_FLOAT_EQ(s->maxspeed, c.cornerSpeed);
            EXPECT_FLOAT_EQ(s->TurnAcceleration, 0.05f);
            EXPECT_FLOAT_EQ(s->TurnSpeed, 1);
        }
    }
    // In normal mode this is 3125, 3150, …, 3350. In the challenge it is 1560, 1575, …, 1680,
    // since the first multiple of 15 after 1550 is 1560.
    EXPECT_EQ(fired, every(c.bossTick, c.endAfter + 41, c.cornerEvery));
    EXPECT_EQ(stage.bossdead, 0) << "the boss lives: the wave goes on";
    // With the boss gone from the list, only the tick decides the end rule. The next three calls
    // check the ticks on either side of endAfter.
    lists.enemies.remove(boss);
    EXPECT_EQ(getData(c.endAfter - 5), 0) << "too early";
    EXPECT_EQ(getData(c.endAfter), 0);
    EXPECT_EQ(stage.bossdead, 0);
    // The first tick after endAfter returns 1 and sets bossdead. It hides the head and the drum
    // (ent2), while the border (ent1) stays.
    EXPECT_EQ(getData(c.endAfter + 1), 1);
    EXPECT_EQ(stage.bossdead, 1);
    EXPECT_EQ(stage.bosshead->Hidden(), 1);
    EXPECT_EQ(stage.ent2->Hidden(), 1);
    EXPECT_EQ(stage.ent1->Hidden(), 0) << "the border stays";
    stage.Free();
}

// Normal mode: boss at 3100 with a 120-tick warning, corners every 25 ticks at speed 3.5, end
// after 3330. Challenge: boss at 1550 with a 60-tick warning and the practice flag, corners every
// 15 ticks at 2.5, end after 1650.
INSTANTIATE_TEST_SUITE_P(Modes, Level5cBossPhase,
                         ::testing::Values(BossPhase{0, 3100, 120, 0, 25, 3.5f, 3330},
                                           BossPhase{1, 1550, 60, 1, 15, 2.5f, 1650}));

TEST_F(Level5c, TheHeadTakesTheColourOfTheLastEnemysFlagAndEveryFlagIsCleared) {
    stage.createent();
    struct Case {
        std::vector<int> flags;
        float green;  // the head's green after the call
    };
    // Only the last enemy's flag counts. A final 0 gives green 255 and a final 1 gives 0, which is
    // why {1, 0} and {1, 1, 0} match, and so do {0, 1} and {1}.
    for (const Case& c : {Case{{1, 0}, 255}, Case{{0, 1}, 0}, Case{{1, 1, 0}, 255}, Case{{1}, 0}}) {
        lists.enemies.clear();
        for (int f : c.flags) {
            // Laser cannons are used here only to carry a flashdamage flag into the enemy list.
            auto e = lasercannon::Create(0, 0, "", 0, 0, 0);
            e->flashdamage = f;
            lists.enemies.addLast(e);
        }
        getData(0, 0, 0);
        // The brush stores green as 0..1, so it is scaled by 255 before comparing. The head and
        // its shine copy always agree.
        EXPECT_FLOAT_EQ(stage.bosshead->brush.green * 255, c.green) << c.flags.size();
        EXPECT_FLOAT_EQ(stage.shinebosshead->brush.green * 255, c.green);
        // Every enemy's flag is cleared, not just the last one, so a flash shows for one call
        // only.
        for (const auto& e : lists.enemies) EXPECT_EQ(e->flashdamage, 0);
    }
    stage.Free();
}

// ---------------------------------------------------------------------------------------------
// The drum, the edge and the bounds.

TEST_F(Level5c, TheDrumAdvancesAQuarterAWaveTickWhileTheShipCanMoveAndStopsShortOf725) {
    stage.createent();
    stage.p1canmove = 1;
    // The drum is set from the wave tick and not added up per call: after ticks 0..400 it sits at
    // 0.25 × 400 = 100. The start point runs 200 ahead of it, ent2 follows it, and the stage's own
    // time counts the 401 Updates.
    for (int t = 0; t <= 400; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_FLOAT_EQ(stage.crusherx, 100);
    EXPECT_FLOAT_EQ(stage.p1startx, 300);
    EXPECT_FLOAT_EQ(EntityX(stage.ent2), 100);
    EXPECT_EQ(stage.time, 401);
    stage.p1canmove = 0;
    // With the ship unable to move, tick 800 changes neither the drum nor the stage time.
    stage.Update(nullptr, 800, 0, 0);
    EXPECT_FLOAT_EQ(stage.crusherx, 100) << "a dead ship pauses the drum";
    EXPECT_EQ(stage.time, 401) << "and the stage's own clock";
    // In the normal wave, backgrounds leaves the drum where it is; easing it home happens only in
    // the challenge.
    stage.backgrounds(0, 0, 0);
    EXPECT_FLOAT_EQ(stage.crusherx, 100) << "no easing home in the normal wave";
    stage.p1canmove = 1;
    // Resuming at 2890 makes the drum jump straight to 0.25 × 2899 = 724.75, where it then stops.
    // The start point keeps its 200 lead.
    for (int t = 2890; t <= 3200; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_FLOAT_EQ(stage.crusherx, 724.75f);
    EXPECT_FLOAT_EQ(stage.p1startx, 924.75f);
    stage.Free();
}

TEST_F(Level5c, TheChallengeDrumRunsAtHalfAndEasesHomeWhileTheShipIsDead) {
    stage.practicemode = 1;
    stage.createent();
    stage.p1canmove = 1;
    // The challenge drum moves at half a wave unit a tick, so it stops at 0.5 × 1449 = 724.5.
    for (int t = 0; t <= 1500; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_FLOAT_EQ(stage.crusherx, 724.5f);
    EXPECT_FLOAT_EQ(stage.p1startx, 200) << "the challenge keeps its start point";
    stage.p1canmove = 0;
    // Each backgrounds call while the ship is dead multiplies the drum by 0.8: 724.5, then 579.6,
    // 463.68, 370.94. ent2 moves with it every step.
    for (int i = 1; i <= 3; ++i) {
        stage.backgrounds(0, 0, 0);
        EXPECT_NEAR(stage.crusherx, 724.5f * std::pow(0.8f, static_cast<float>(i)), 0.01f);
        EXPECT_FLOAT_EQ(EntityX(stage.ent2), stage.crusherx);
    }
    // Easing does not depend on the global backdrop flag. The fourth step gives 724.5 × 0.4096 ≈
    // 296.76.
    backgrounds = 0;
    stage.backgrounds(0, 0, 0);
    EXPECT_NEAR(stage.crusherx, 724.5f * std::pow(0.8f, 4.0f), 0.01f) << "also without the backdrop";
    stage.Free();
}

TEST_F(Level5c, TheEdgeKillsUntilTimeReaches3000AndTheDrumKillsAlways) {
    struct Case {
        int practicemode, time;
        float shipX;  // arena x of the ship's 10-wide box left edge
        int dies;
    };
    stage.crusherx = 100;
    // With the drum at 100, the kill band lies near x 500, 400 to its right. A 10-wide box
    // starting at 495 or 505 dies, while one starting at 484 or 506 does not. The normal edge is
    // live until time 3000 and the challenge edge until 1500.
    for (const Case& c : {Case{0, 10, 495, 1}, Case{0, 2999, 505, 1}, Case{0, 2999, 506, 0}, Case{0, 10, 484, 0},
                          Case{0, 3000, 500, 0}, Case{1, 1499, 500, 1}, Case{1, 1500, 500, 0}}) {
        stage.practicemode = c.practicemode;
        stage.time = c.time;
        player ship;
        ship.collrect = rect{c.shipX, 595, 10, 10};
        EXPECT_EQ(stage.checktrapcollisions(ship), c.dies) << c.practicemode << " " << c.time << " " << c.shipX;
        // A 5-high box at y 320 never dies, whatever the time or x, because it sits above the
        // edge.
        ship.collrect = rect{c.shipX, 320, 10, 5};
        EXPECT_EQ(stage.checktrapcollisions(ship), 0) << "above the edge";
    }
}

// The drum kills through the collision pass: the ship's model reports it among the type-2
// walls it touched; touching another wall (the machine's base) does not kill.
TEST_F(Level5c, AShipThatRunsIntoTheDrumDiesAndOneThatRunsIntoTheMachineDoesNot) {
    stage.createent();
    // From time 3000 the edge no longer kills, so any death in this test comes from the drum
    // alone.
    stage.time = 3000;  // the edge is out: only the drum counts
    // This turns on collisions between entity type 1, the ship's sphere, and type 2, the stage's
    // walls. Without it the ship would report no walls touched.
    Collisions(1, 2, 2, 2);
    struct Case {
        float fromX, toX;
        int dies;
    };
    // Backing from 200 toward 0 reaches the drum and dies. Going from 1200 to 1400 touches the
    // machine's base and lives. A short move from 200 to 180 touches nothing.
    for (const Case& c : {Case{200, 0, 1}, Case{1200, 1400, 0}, Case{200, 180, 0}}) {
        player ship;
        ship.entity = CreateSphere();
        EntityRadius(ship.entity, 10);
        EntityType(ship.entity, 1);
        PositionEntity(ship.entity, c.fromX, -600, 0);
        UpdateWorld(1);
        // The ship steps 6 units at a time toward toX, updating the world after each step. It
        // stops at the first kill so that the final check still sees the contact.
        for (float x = c.fromX; c.toX < c.fromX ? x >= c.toX : x <= c.toX; x += c.toX < c.fromX ? -6.0f : 6.0f) {
            PositionEntity(ship.entity, x, -600, 0);
            UpdateWorld(1);
            if (stage.checktrapcollisions(ship) == 1) break;
        }
        EXPECT_EQ(stage.checktrapcollisions(ship), c.dies) << c.fromX << " to " << c.toX;
        FreeEntity(ship.entity);
    }
    stage.Free();
}

TEST_F(Level5c, OneSparkATickRunsAlongTheLiveEdgeAnd54BurstWhenItGoesOut) {
    struct Case {
        int practicemode, time;
        std::size_t sparks;
    };
    stage.crusherx = 200;
    // The challenge's edge goes out at 1500, its sparks keep running to 3000 and burst there.
    for (const Case& c : {Case{0, 0, 1}, Case{0, 2999, 1}, Case{0, 3000, 54}, Case{0, 3001, 0}, Case{1, 1499, 1},
                          Case{1, 1500, 1}, Case{1, 2999, 1}, Case{1, 3000, 54}, Case{1, 3001, 0}}) {
        stage.practicemode = c.practicemode;
        stage.time = c.time;
        GlShrapList sparks;
        FlameRingList rings;
        ExplosionList explosions;
        stage.addeffects(sparks, rings, explosions);
        ASSERT_EQ(sparks.count(), c.sparks) << c.practicemode << " " << c.time;
        int i = 0;
        for (const auto& s : sparks) {
            // Every spark sits at x 600, the drum's 200 plus 400. A lone spark starts somewhere on
            // y −330..−874, while burst sparks are spaced 10 apart downward from −330, the 54th
            // landing at −860.
            EXPECT_FLOAT_EQ(s->x, 600);
            if (c.sparks == 1) {
                EXPECT_LE(s->y, -330);
                EXPECT_GE(s->y, -874);
                EXPECT_FLOAT_EQ(s->scale, 0.8f);
            } else {
                EXPECT_FLOAT_EQ(s->y, -330 - 10 * static_cast<float>(i));
                EXPECT_FLOAT_EQ(s->scale, 1.5f);
            }
            EXPECT_FLOAT_EQ(s->speed, 1);
            EXPECT_FLOAT_EQ(s->speedmod, 0.05f);
            ++i;
        }
    }
}

TEST_F(Level5c, BulletsLiveFrom50RightOfTheDrumTo1700InsideTheCorridor) {
    stage.crusherx = 300;
    struct Case {
        float x, y;  // world
        int kept;
    };
    // With the drum at 300, a bullet survives for x from 350 (drum + 50) to 1700 inclusive, and
    // for world y from −320 to −870 inclusive. Bullets even 0.1 or 1 unit outside are removed.
    for (const Case& c : {Case{800, -600, 1}, Case{350, -600, 1}, Case{349.9f, -600, 0}, Case{1700, -600, 1},
                          Case{1700.1f, -600, 0}, Case{800, -320, 1}, Case{800, -319, 0}, Case{800, -870, 1},
                          Case{800, -871, 0}})
        EXPECT_EQ(stage.checkbordercollisions(c.x, c.y), c.kept) << c.x << "," << c.y;
}

// ---------------------------------------------------------------------------------------------
// The respawn, the exit and the record.

TEST_F(Level5c, ADeathFrom3100ResumesAt3000WithTheMachineShownAndTurningEvenAfterTheEndRule) {
    stage.createent();
    // Before 3100, resettime returns the resume tick it was given unchanged.
    EXPECT_EQ(stage.resettime(1200, 1180), 1180);
    EXPECT_EQ(stage.resettime(3099, 3099), 3099);
    // The end rule fired: the machine hidden and frozen.
    EXPECT_EQ(getData(3400), 1);
    ASSERT_EQ(stage.bossdead, 1);
    stage.Update(nullptr, 3401, 0, 0);
    const float frozen = EntityPitch(stage.bossshaft);
    // A death after the boss phase began resumes at 3000. It clears bossdead and shows all ten
    // machine and drum meshes again.
    EXPECT_EQ(stage.resettime(3500, 3490), 3000);
    EXPECT_EQ(stage.bossdead, 0);
    for (TMesh* m : {stage.bossbase, stage.bossbase2, stage.bossshaft, stage.bosshead, stage.shinebossbase,
                     stage.shinebossbase2, stage.shinebossshaft, stage.shinebosshead, stage.ent2, stage.shineent2})
        EXPECT_EQ(m->Hidden(), 0);
    stage.Update(nullptr, 3001, 0, 0);
    EXPECT_NE(EntityPitch(stage.bossshaft), frozen) << "the machine turns again";
    stage.Free();
}

TEST_F(Level5c, TheChallengeRetryPutsTheDrumHomeAndShowsTheMachine) {
    stage.practicemode = 1;
    stage.createent();
    stage.crusherx = 300;
    stage.time = 900;
    stage.p1startx = 0;
    // Ticking to 1700 with no boss listed fires the challenge's end rule first, so the retry has
    // something to undo.
    getData(1700);
    ASSERT_EQ(stage.bossdead, 1);
    // practicereset returns the drum and the stage time to 0 and sets the start to (200, −600). It
    // places the explosion ring at the boss's x, 1300, and shows the machine again.
    stage.practicereset(lists.enemies);
    EXPECT_FLOAT_EQ(stage.crusherx, 0);
    EXPECT_EQ(stage.time, 0);
    EXPECT_FLOAT_EQ(stage.p1startx, 200);
    EXPECT_FLOAT_EQ(stage.p1starty, -600);
    EXPECT_EQ(stage.explRingX, 1300);
    EXPECT_EQ(stage.bossdead, 0);
    EXPECT_EQ(stage.bosshead->Hidden(), 0);
    stage.time = 5;
    // resetproperties also zeroes the stage time and the base class's ready flag.
    stage.resetproperties();
    EXPECT_EQ(stage.time, 0);
    EXPECT_EQ(stage.ready, 0) << "the base reset too";
    stage.Free();
}

TEST_F(Level5c, TheOnlyExitStandsWhereTheBossWasAndLeadsToVariantC) {
    stage.createent();
    // Ticks past 4000 with the last argument 1 create warp3 only, not warp. It stands at (1300,
    // 620), where the boss marker was.
    for (int t = 1; t < 5; ++t) stage.Update(nullptr, 4000 + t, 0, 1);
    ASSERT_TRUE(stage.warp3);
    EXPECT_FALSE(stage.warp);
    EXPECT_FLOAT_EQ(stage.warp3->x, 1300);
    EXPECT_FLOAT_EQ(stage.warp3->y, 620);
    EXPECT_EQ(stage.bossdead, 1);
    EXPECT_EQ(stage.shinebossbase->Hidden(), 1);
    const rect on = stage.warp3->collrect;
    const rect away = {800, 600, 10, 10};
    // The first 120 calls on the exit return −2 and the 121st returns 2, which stands for variant
    // c of level 6. A box away from the exit always gets −2.
    for (int i = 0; i < 120; ++i) EXPECT_EQ(stage.checkwarpcollisions(on), -2);
    EXPECT_EQ(stage.checkwarpcollisions(on), 2);
    EXPECT_EQ(stage.checkwarpcollisions(away), -2);
    stage.openexit2 = 0;
    stage.openexit3 = 0;
    // Zeroing both exit flags changes nothing, because this exit does not depend on the combo.
    EXPECT_EQ(stage.checkwarpcollisions(on), 2) << "whatever the combo";
    stage.Free();
}

TEST_F(Level5c, ThePointsAreStoredOnlyWhenGreaterAgainstTheSignedRecordAndFinishingMeetsTheGoal) {
    struct Case {
        int record;
        std::int64_t points;
        int stored, newRecord;
    };
    // The comparison is signed and strictly greater. A record of −1 is beaten by 0 and INT_MIN by
    // −5, while a tie of 100 keeps the record. Points over the int range are stored as INT_MAX.
    for (const Case& c : {Case{100, 50, 100, 0}, Case{100, 100, 100, 0}, Case{100, 101, 101, 1},
                          Case{-1, 0, 0, 1}, Case{INT_MIN, -5, -5, 1}, Case{5, 5000000000LL, INT_MAX, 1}}) {
        levelProfiles[4][2].misc = c.record;
        level5c cell;
        cell.practicemode = 1;
        // In the challenge, getchallenge returns 1 whatever the points, since finishing is the
        // goal. The new-record flag follows whether the points were stored.
        EXPECT_EQ(cell.getchallenge(3, c.points, 0, 0, 0), 1) << "finishing is the goal";
        EXPECT_EQ(levelProfiles[4][2].misc, c.stored) << c.record << " vs " << c.points;
        EXPECT_EQ(cell.gotnewchallengescore, c.newRecord);
    }
    levelProfiles[4][2].misc = 0;
    level5c normal;
    // A normal run returns 0 and leaves the record as it was.
    EXPECT_EQ(normal.getchallenge(0, 900, 0, 0, 0), 0);
    EXPECT_EQ(levelProfiles[4][2].misc, 0) << "a normal run touches no record";
}

TEST_F(Level5c, TheBonusIsLaserShotsTwiceAsOftenAsChainShots) {
    std::map<int, int> kinds;
    // Across 600 draws with seed 5, only kinds 0 and 2 appear. Kind 0 comes more than 300 times
    // and kind 2 more than 120 times.
    for (int i = 0; i < 600; ++i) ++kinds[stage.getbonus()];
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_GT(kinds[0], 300);
    EXPECT_GT(kinds[2], 120);
}

// ---------------------------------------------------------------------------------------------
// The scene.

TEST_F(Level5c, SettingUpAndFreeingEveryModeLeavesTheEntityCountAsItWas) {
    struct Case {
        int practicemode, backgrounds;
        std::size_t made;  // 2 cannons, corridor and shine, drum and shine, floor, 8 machine meshes;
                           // backdrop: 3 skies, 10 grunts, 10 glows
    };
    // The scene makes 15 entities without the backdrop and 38 with it, in both modes.
    for (const Case& c : {Case{0, 0, 15}, Case{0, 1, 15 + 23}, Case{1, 0, 15}, Case{1, 1, 15 + 23}}) {
        backgrounds = c.backgrounds;
        level5c cell;
        cell.practicemode = c.practicemode;
        const auto before = TEntity::entity_list.size();
        cell.createent();
        EXPECT_EQ(TEntity::entity_list.size(), before + c.made) << c.practicemode << c.backgrounds;
        // The challenge's bonus rate is 90 and the normal rate is 100.
        EXPECT_EQ(cell.bonusrate, c.practicemode == 1 ? 90 : 100);
        EXPECT_EQ(cell.targettype, 1);
        EXPECT_FLOAT_EQ(cell.p1startx, 200);
        EXPECT_FLOAT_EQ(cell.camxoffset, 200);
        cell.p1canmove = 1;
        // Ticks 41..49 pass 1 as the last argument, the same input that creates warp3 in the exit
        // test, so Free also has the exit to remove.
        for (int t = 1; t < 50; ++t) {
            cell.backgrounds(0, 0, 0);
            cell.Update(nullptr, t, 0, t > 40 ? 1 : 0);
        }
        EXPECT_NE(cell.warp3, nullptr);
        // Free returns 0 and brings the entity count back to where it was. A second Free finds
        // nothing left to remove.
        EXPECT_EQ(cell.Free(), 0);
        EXPECT_EQ(TEntity::entity_list.size(), before) << c.practicemode << c.backgrounds;
        cell.Free();
        EXPECT_EQ(TEntity::entity_list.size(), before) << "a second Free touches nothing";
    }
}

TEST_F(Level5c, TheMachineTurnsUntilBossdead) {
    stage.createent();
    // Just before, after one Update at tick 100, base2 reads pitch −20, the head −200 and the base
    // 0.
    stage.Update(nullptr, 100, 0, 0);
    EXPECT_NEAR(EntityPitch(stage.bossbase2), -20, 0.01f);
    EXPECT_NEAR(EntityPitch(stage.bosshead), -200, 0.01f);
    EXPECT_NEAR(EntityPitch(stage.bossbase), 0, 0.01f);
    stage.bossdead = 1;
    // Once bossdead is set, base2 keeps its −20, so the machine's turning stops on the next
    // Update.
    stage.Update(nullptr, 101, 0, 0);
    EXPECT_NEAR(EntityPitch(stage.bossbase2), -20, 0.01f);
    stage.Free();
}

}  // namespace
