// level7c: the wave's windows (what spawns where and when), the judgement at 2400 and the bonus
// run, the rectangle's bounds with its edges inside, the challenge's bullets and its end, the
// score record and goal, and setting up and freeing the scene in every mode.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/bouncers.h"
#include "enemies/enemybullet.h"
#include "enemies/spiker.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "engine3d/sprite.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/level7c.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"
#include "exit_judgement.h"
#include "spawn_markers.h"

namespace {

using testsupport::Point;

// Each test gets a fresh level7c, template models built over three meshes, and a WaveProbe bound
// to the stage. The stage parameters and globals the stage writes are reset on both sides of every
// test, so no test inherits another's state.
class Level7c : public ::testing::Test {
protected:
    // The fixed seed makes the random choices of spawn points repeat the same way on every run, so
    // the position checks below are deterministic.
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
    }
    // The challenge record in levelProfiles[6][2].misc is cleared here because the record test
    // writes it and nothing else restores it.
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[6][2].misc = 0;
    }
    // Yields the class name of the enemy a marker will release, so markers can be matched against
    // strings such as "spiker" or "enemybullet".
    static std::string classOf(const enemyspawnpoint& m) { return m.enemy->className(); }

    // Members are built in declaration order, so the template models exist before the stage, and
    // the stage exists before the probe that holds it.
    testsupport::TemplateModels templates{&bordermeshes[12], &bordermeshes[2], &newspikermesh};
    level7c stage;
    testsupport::WaveProbe wave{stage};
};

// Tick -1 is the set-up call: it only stores the stage's parameters, returns 0 and adds no marker.
TEST_F(Level7c, EveryCallStoresTheParameters) {
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "straight!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(midwavetime, 1200);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 350);
    EXPECT_EQ(exit3combo, 400);
    EXPECT_EQ(stage.medaltarget, 1600);
    EXPECT_FLOAT_EQ(camspeed, 0.2f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 3);
    EXPECT_TRUE(wave.spawns.empty());
}

// Every tick of the wave: the class, place and warning of each spawn, and the totals.
TEST_F(Level7c, TheWindowsSpawnWhatTheScheduleSaysWhereItSays) {
    // These are the only spawn points allowed for each kind: spikers on the top row, early
    // bouncers at the two lower corners, fourways at the four corners, and late bouncers at the
    // four gates.
    const std::set<Point> top = {{560, 350}, {680, 350}, {800, 350}, {920, 350}, {1040, 350}};
    const std::set<Point> lowerCorners = {{560, 850}, {1040, 850}};
    const std::set<Point> corners = {{500, 350}, {500, 850}, {1100, 350}, {1100, 850}};
    const std::set<Point> gates = {{800, 300}, {800, 900}, {490, 600}, {1090, 600}};
    std::map<std::string, int> spawned;
    // The expected classes are pushed in the order the stage must add its markers, so the i-th
    // marker of a tick is compared with the i-th expected class. Ticks 1200 to 1300 expect
    // nothing.
    for (int t = 1; t <= 2400; ++t) {
        std::vector<std::string> expected;
        if (t < 1200 && t % 8 == 0) expected.push_back("spiker");
        if (t > 900 && t < 1200 && t % 10 == 0) expected.push_back("bouncer");
        if (t > 1300 && t < 2400 && t % 35 == 0) expected.push_back("fourway");
        if (t > 1300 && t < 2400 && t % 8 == 0) expected.push_back("bouncer");
        const auto added = wave.markersAt(t, 0);
        ASSERT_EQ(added.size(), expected.size()) << "tick " << t;
        for (std::size_t i = 0; i < added.size(); ++i) {
            const enemyspawnpoint& m = *added[i];
            ASSERT_EQ(classOf(m), expected[i]) << "tick " << t;
            ++spawned[expected[i]];
            const Point at{m.enemy->x, m.enemy->y};
            const bool bouncer = expected[i] == "bouncer";
            // The marker's length is its warning time: 120 ticks for bouncers and 60 for spikers
            // and fourways.
            EXPECT_EQ(m.size2, 1);
            EXPECT_EQ(m.length, bouncer ? 120 : 60) << t;
            if (expected[i] == "spiker") {
                EXPECT_TRUE(top.contains(at)) << t;
                EXPECT_FLOAT_EQ(m.enemy->speed, 1.5f);
            } else if (expected[i] == "fourway") {
                EXPECT_TRUE(corners.contains(at)) << t;
                EXPECT_FLOAT_EQ(m.enemy->speed, 2.2f);
                EXPECT_FLOAT_EQ(m.enemy->firerate, 10);
            } else if (t < 1200) {
                EXPECT_TRUE(lowerCorners.contains(at)) << t;
                EXPECT_FLOAT_EQ(m.enemy->speed, 4);
            } else {
                EXPECT_TRUE(gates.contains(at)) << t;
                EXPECT_FLOAT_EQ(m.enemy->speed, 3);
            }
        }
    }
    // The totals are traced from the windows. Spikers fall on the multiples of 8 from 8 to 1192,
    // which is 149. Early bouncers fall on the multiples of 10 from 910 to 1190, which is 29. Late
    // bouncers fall on the multiples of 8 from 1304 to 2392, which is 137. Fourways fall on the
    // multiples of 35 from 1330 to 2380, which is 31.
    EXPECT_EQ(spawned["spiker"], 149);
    EXPECT_EQ(spawned["bouncer"], 29 + 137);
    EXPECT_EQ(spawned["fourway"], 31);
    // No enemy may enter the list directly in the normal wave: each one arrives through a warned
    // marker.
    EXPECT_TRUE(wave.enemies.empty()) << "the normal wave warns before every enemy";
}

// The shared helper checks the judgement at 2400 with thresholds 350 and 400. Setting
// exitsunlocked to 2 then acts as a met target, so the bonus run can be probed.
TEST_F(Level7c, TheTargetIsJudgedAt2400AndAMetTargetRunsTheBonusUntil3000) {
    testsupport::expectExitJudgement<level7c>({.exit2 = 350, .exit3 = 400});
    exitsunlocked = 2;
    wave.spawns.clear();
    std::map<std::string, int> spawned;
    for (int t = 2401; t <= 2999; ++t) ASSERT_EQ(wave.call(t, 0), 0) << t;
    std::set<Point> sides;
    for (const auto& m : wave.spawns) {
        ++spawned[classOf(*m)];
        // Spikers away from the top row at y 350 are the bonus run's side spawns, and those must
        // stand at x 500 or x 1100.
        if (classOf(*m) == "spiker" && m->enemy->y != 350) sides.insert({m->enemy->x, m->enemy->y});
    }
    // The multiples of 15 run from 2415 to 2985 (39), and the multiples of 8 from 2408 to 2992
    // (74). A tick such as 2520, a multiple of both, adds two spikers, so the two counts simply
    // add. The multiples of 55 run from 2420 to 2970 (11).
    EXPECT_EQ(spawned["spiker"], 39 + 74);  // multiples of 15 and of 8 in 2401..2999
    EXPECT_EQ(spawned["fourway"], 11);      // multiples of 55
    EXPECT_EQ(spawned.size(), 2u);
    for (const Point& p : sides) {
        EXPECT_TRUE(p.first == 500 || p.first == 1100) << p.first;
    }
    // Tick 3000 ends the bonus run. TearDown does not reset exitsunlocked, so it is cleared here.
    EXPECT_EQ(wave.call(3000, 0), 1);
    exitsunlocked = 0;
}

// The inside region is x 475 to 1100 and y -925 to -275, edges included. The point (800, 600)
// shows that a positive y falls outside.
TEST_F(Level7c, TheBoundsAreTheRectangleWithItsEdgesInside) {
    struct Case {
        float x, y;
        int inside;
    };
    for (const Case& c : {Case{800, -600, 1}, Case{475, -600, 1}, Case{1100, -600, 1}, Case{800, -275, 1},
                          Case{800, -925, 1}, Case{475, -925, 1}, Case{474.9f, -600, 0}, Case{1100.1f, -600, 0},
                          Case{800, -274.9f, 0}, Case{800, -925.1f, 0}, Case{800, 600, 0}}) {
        EXPECT_EQ(stage.checkbordercollisions(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

// In challenge mode, bullets go straight into the enemy list rather than through markers. firedAt
// records how many entered on each tick, taken as the list size after the call minus the size
// before it.
TEST_F(Level7c, TheChallengeFiresStraightIntoTheListAndEndsOnlyAfter2400OnceItIsEmpty) {
    stage.practicemode = 1;
    std::map<int, std::size_t> firedAt;
    for (int t = 1; t <= 2400; ++t) {
        const auto before = wave.enemies.count();
        const auto markers = wave.spawns.count();
        ASSERT_EQ(wave.call(t, 0), 0) << "the challenge never ends before 2401, tick " << t;
        firedAt[t] = wave.enemies.count() - before;
        // Tick 1600 adds two markers: a spiker, because 1600 is a multiple of 8 inside 1401 to
        // 1699, and the slow ball, which is the last marker added.
        if (t == 1600) {
            ASSERT_EQ(wave.spawns.count(), markers + 2) << "a spiker and the slow bullet";
            const enemyspawnpoint& slow = *wave.spawns.last();
            EXPECT_EQ(classOf(slow), "enemybullet");
            EXPECT_EQ(slow.length, 100);
            EXPECT_EQ(slow.size2, 2);
            EXPECT_FLOAT_EQ(slow.enemy->speed, 2);
        }
    }
    EXPECT_EQ(firedAt[62], 8u);
    EXPECT_EQ(firedAt[63], 0u) << "even ticks only";
    EXPECT_EQ(firedAt[402], 8u);
    EXPECT_EQ(firedAt[802], 18u);
    EXPECT_EQ(firedAt[1300], 0u);
    EXPECT_EQ(firedAt[1704], 8u);
    EXPECT_EQ(firedAt[1800], 8u + 72u) << "the spray and the ring of 72";
    EXPECT_EQ(firedAt[2400], 0u);
    std::map<std::string, int> markers;
    for (const auto& m : wave.spawns) ++markers[classOf(*m)];
    // The multiples of 8 from 1408 to 1696 give 37 spikers, and the only other marker is the
    // single slow bullet.
    EXPECT_EQ(markers["spiker"], 37);  // multiples of 8 in 1401..1699
    EXPECT_EQ(markers["enemybullet"], 1);

    // The eight of the spray start with thedist 0; the balls come at speed 2 and 4.
    auto spray = std::dynamic_pointer_cast<enemybullet>(wave.enemies.last());
    ASSERT_TRUE(spray);
    EXPECT_EQ(spray->thedist, 0);
    EXPECT_FLOAT_EQ(spray->speed, 3);

    // Ending needs both a tick past 2400 and an empty enemy list, so the same tick returns 0 and
    // then 1 once the list is cleared.
    ASSERT_FALSE(wave.enemies.empty());
    EXPECT_EQ(wave.call(2401, 0), 0) << "waits for the last bullet";
    wave.enemies.clear();
    EXPECT_EQ(wave.call(2401, 0), 1);
}

// getchallenge stores the score only when it beats the record, and raises gotnewchallengescore
// only then. It returns 1 only above 5,000,000, so exactly 5,000,000 is recorded but does not win.
TEST_F(Level7c, TheRecordKeepsTheBestScoreAndTheGoalIsAboveFiveMillion) {
    stage.practicemode = 1;
    levelProfiles[6][2].misc = 0;
    EXPECT_EQ(stage.getchallenge(0, 5000000, 0, 0, 0), 0);
    EXPECT_EQ(levelProfiles[6][2].misc, 5000000);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    stage.gotnewchallengescore = 0;
    EXPECT_EQ(stage.getchallenge(0, 4000000, 0, 0, 0), 0);
    EXPECT_EQ(levelProfiles[6][2].misc, 5000000) << "kept only when better";
    EXPECT_EQ(stage.gotnewchallengescore, 0);
    EXPECT_EQ(stage.getchallenge(0, 5000001, 0, 0, 0), 1);
    EXPECT_EQ(levelProfiles[6][2].misc, 5000001);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
}

// Setting up and freeing the stage leaves the engine's entity count where it was, in the
// normal stage and the challenge, with and without the backdrop; a second Free is harmless.
TEST_F(Level7c, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    // The expected count ignores the mode. With the backdrop setting at 1 it adds 3 + 30 + 30 = 63
    // to the base of 3, giving 66 in total.
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level7c>(
        [](int, int setting) -> std::size_t {
            return 3 + (setting == 1 ? 3 + 30 + 30 : 0);
        },
        [](level7c& s, int practicemode, int) {
            // Both modes must start the ship at y -710, and only the normal stage allows the
            // bonus.
            EXPECT_EQ(s.practiceallowbonus, practicemode == 1 ? 0 : 1);
            EXPECT_FLOAT_EQ(s.p1starty, -710);
        });
}

// The 30 field spikers must start with z from -50 to 200 and a speed that, times 20, lies in [0.1,
// 0.3). After one backgrounds step, each spiker's z falls by its speed, and its glow shares its x
// but keeps the z from before the step.
TEST_F(Level7c, TheFieldsSpikersFadeInFarAwayAndTheirGlowsSitOnThem) {
    stage.createent();
    ASSERT_EQ(stage.rocks.size(), 30u);
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_GE(stage.rocks.z[i], -50);
        EXPECT_LE(stage.rocks.z[i], 200);
        EXPECT_GE(stage.rocks.speed[i] * 20, 0.1f);
        EXPECT_LT(stage.rocks.speed[i] * 20, 0.3f);
    }
    const float z = stage.rocks.z[3];
    stage.backgrounds(0, 0, 0);
    EXPECT_FLOAT_EQ(stage.rocks.z[3], z - stage.rocks.speed[3]);
    EXPECT_FLOAT_EQ(EntityX(stage.spr[3]), EntityX(stage.rocks.objects[3]));
    EXPECT_FLOAT_EQ(EntityZ(stage.spr[3]), z);
    EXPECT_EQ(stage.spr[3]->Hidden(), 0) << "shown every tick";
    stage.Free();
}

}  // namespace

namespace {

// A run that stays at the low start point and fires upward (keys only, the shoot-up key held;
// lives topped up, as a death turns the clock back) reaches the judgement at wave tick 2400,
// where the combo of that tick decides the exits; a missed target ends the wave at 2401.
TEST(Level7cSession, StayingLowAndFiringUpwardReachesTheJudgementAt2400) {
    auto s = testsupport::HeadlessSession::withRealStages(7, 2, BLORPTIDE_BUILD_DIR "/res", 3);
    newgame& g = s->game();
    ASSERT_STREQ(g.currentStage()->className(), "level7c");
    // keysonly and the keyboard are process-wide, so both are restored at the end of the test.
    const int savedKeysonly = keysonly;
    keysonly = 1;
    platform::pressKey(shootup);
    s->tickUntilWave();
    const float startX = g.p1->x, startY = g.p1->y;
    EXPECT_FLOAT_EQ(startY, -710) << "the ship starts low";
    int comboAtJudgement = -1;
    // The bound of 30000 ticks stops the loop if the clock never reaches 2400. The combo is read
    // before each tick, so after the loop it holds the value from before the judgement tick.
    for (int t = 0; t < 30000 && g.gametimer < 2400; ++t) {
        g.lives = 3;
        comboAtJudgement = g.combo;
        ASSERT_TRUE(s->tick());
    }
    ASSERT_EQ(g.gametimer, 2400);
    EXPECT_NEAR(g.p1->x, startX, 60) << "it stayed where it started";
    EXPECT_NEAR(g.p1->y, startY, 60);
    // the tick's kills may raise the combo before the script reads it
    auto exitsFor = [](int combo) { return combo >= 400 ? 2 : combo >= 350 ? 1 : 0; };
    const int unlocked = exitsunlocked;
    EXPECT_TRUE(unlocked == exitsFor(comboAtJudgement) || unlocked == exitsFor(g.combo))
        << "combo " << comboAtJudgement << " .. " << g.combo << ", exits " << unlocked;
    // With no exits, one more tick must end the wave and show the missed-target text.
    if (unlocked == 0) {
        s->tick();
        bool missed = false;
        for (const auto& text : g.textlist) missed = missed || text->message == "- TARGET MISSED :( -";
        EXPECT_TRUE(missed);
    }
    platform::resetKeyboard();
    keysonly = savedKeysonly;
}

}  // namespace
