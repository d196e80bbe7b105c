// level13a: the parameters, the spinner lanes (truncated sine x), the tankers, the judgement and
// the bonus run, the bow-tie and spiral walls for enemy bullets, the challenge's orbiter stream,
// its end (cleared, or at 2400 whatever is left) and the fastest-time record, setting up and
// freeing.
#include "stages/level13a.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/circling_gunners.h"
#include "enemies/enemybullet.h"
#include "enemies/spinner2.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"
#include "exit_judgement.h"

namespace {

// Fixture for level13a driven tick by tick without a session. Stage parameters and backgrounds are
// reset on both sides of each test, and the generator is seeded with 13 so random spawn positions
// repeat from run to run. The whole profile record at [12][0] is copied and written back, so tests
// that rewrite its challenge fields leave it as they found it.
class Level13a : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(13);
        saved = levelProfiles[12][0];
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[12][0] = saved;
    }

    // Declared before stage, so by member order these meshes are set up before the stage is
    // constructed.
    testsupport::TemplateModels templates{&bord13amesh, &mesh13aback, &mesh13bspikey, &bordermeshes[7],
                                          &bordermeshes[2]};
    level13a stage;
    // Declared after stage because it is built from it. markersAt(t) gives the spawn markers one
    // tick adds, and call(t, ...) gives the stage's result, which is 1 once the wave is over, as
    // at 3001.
    testsupport::WaveProbe wave{stage};
    levelprofiledata saved{};
};

TEST_F(Level13a, EveryCallStoresTheParametersTheChallengeFollowsFaster) {
    for (const int practicemode : {0, 1}) {
        // The parameters are globals, so they are reset on each pass; otherwise the second pass
        // would see the first pass's values and could pass even if the stage stored nothing.
        resetStageParams();
        stage.practicemode = practicemode;
        // Tick -1 only stores the parameters: it returns 0 and adds no spawns.
        EXPECT_EQ(wave.call(-1, 0, 0), 0);
        EXPECT_EQ(leveltitle, "Zap Zap Zap!");
        EXPECT_EQ(exitchecktime, 2400);
        EXPECT_EQ(bonusendtime, 3000);
        EXPECT_EQ(exit2combo, 300);
        EXPECT_EQ(exit3combo, 500);
        EXPECT_EQ(stage.medaltarget, 1500);
        // Of the values checked here, only the camera speed depends on practicemode.
        EXPECT_FLOAT_EQ(camspeed, practicemode == 1 ? 0.5f : 0.05f);
        EXPECT_FLOAT_EQ(leveltuning, 80);
        EXPECT_TRUE(wave.spawns.empty());
    }
}

TEST_F(Level13a, LanePositionsAreTruncatedNotRounded) {
    // The expected values are whole numbers: phases 40 and -40 land 218 above and 219 below 800,
    // not at equal distances.
    EXPECT_EQ(level13a::laneX(40), 1018);
    EXPECT_EQ(level13a::laneX(-40), 581);
    EXPECT_EQ(level13a::laneX(90), 1140);
}

TEST_F(Level13a, SpinnerLanesThenTankersEachAtItsPeriod) {
    struct Expect {
        std::string kind;
        float x, y;
    };
    // Compares a tick's markers with the expected list in order, so a spawn in the wrong slot
    // fails even when the kinds are right; every marker must have length 120.
    auto check = [this](int t, std::initializer_list<Expect> want) {
        const auto got = wave.markersAt(t);
        ASSERT_EQ(got.size(), want.size()) << t;
        std::size_t i = 0;
        for (const Expect& e : want) {
            EXPECT_EQ(got[i]->enemy->className(), e.kind) << t << "#" << i;
            EXPECT_FLOAT_EQ(got[i]->x, e.x) << t << "#" << i;
            EXPECT_FLOAT_EQ(got[i]->y, e.y) << t << "#" << i;
            EXPECT_EQ(got[i]->length, 120);
            ++i;
        }
    };
    // At 40 the markers at y 850 use phases 40 and -40, and those at y 350 use 130 and 310, that
    // is t+90 and t+270.
    check(40, {{"spinner2", 1018, 850}, {"spinner2", 581, 850}, {"spinner2", level13a::laneX(130), 350},
               {"spinner2", level13a::laneX(310), 350}});
    // Ticks 45, 1200, 1240 and 2240 fall between periods and must add nothing, while 40 spawns
    // spinners and 1280 spawns tankers.
    check(45, {});
    check(1200, {});
    check(1280, {{"tanker", level13a::laneX(1280), 350}, {"tanker", level13a::laneX(1280), 850}});
    check(1240, {});
    check(2240, {});
}

// Every lane enemy by its place in the tick's spawns: the spinners' look (yellow "13b" or red
// "13br" spiked ball), heading and speed, and the tankers' speed. The bonus run turns the colours
// round and sends the top lane up.
TEST_F(Level13a, TheLaneEnemiesLookHeadingAndSpeed) {
    struct Enemy {
        const char* kind;
        float x, y;
        int col;  // spinners: 0 yellow, 1 red
        float heading;
        float speed;
    };
    struct Case {
        int t;
        int exits;  // exitsunlocked
        std::vector<Enemy> want;
    };
    const auto X = [](float phi) { return level13a::laneX(phi); };
    // In the normal wave the y-850 spinners are col 0 at phases t and -t, and the y-350 ones are
    // col 1 at t+90 and t+270, e.g. 1280 and 1460 at tick 1190. With exits unlocked (2990) the
    // colours swap, both rows use t and -t, and the y-350 heading turns from -90 to -270. Tankers
    // come in pairs at phase t with speed 1.5.
    const Case cases[] = {
        {40, 0,
         {{"spinner2", X(40), 850, 0, -90, 1.25f}, {"spinner2", X(-40), 850, 0, -90, 1.25f},
          {"spinner2", X(130), 350, 1, -90, 1.25f}, {"spinner2", X(310), 350, 1, -90, 1.25f}}},
        {1190, 0,
         {{"spinner2", X(1190), 850, 0, -90, 1.25f}, {"spinner2", X(-1190), 850, 0, -90, 1.25f},
          {"spinner2", X(1280), 350, 1, -90, 1.25f}, {"spinner2", X(1460), 350, 1, -90, 1.25f}}},
        {1280, 0, {{"tanker", X(1280), 350, 0, 0, 1.5f}, {"tanker", X(1280), 850, 0, 0, 1.5f}}},
        {2990, 1,
         {{"spinner2", X(2990), 850, 1, -90, 1.25f}, {"spinner2", X(-2990), 850, 1, -90, 1.25f},
          {"spinner2", X(2990), 350, 0, -270, 1.25f}, {"spinner2", X(-2990), 350, 0, -270, 1.25f}}},
    };
    for (const Case& c : cases) {
        // exitsunlocked is a global; it is set for each case and put back to 0 after the loop.
        exitsunlocked = c.exits;
        const auto got = wave.markersAt(c.t);
        ASSERT_EQ(got.size(), c.want.size()) << c.t;
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "tick " << c.t << " #" << i);
            const Enemy& e = c.want[i];
            ASSERT_EQ(std::string(got[i]->enemy->className()), e.kind);
            EXPECT_FLOAT_EQ(got[i]->x, e.x);
            EXPECT_FLOAT_EQ(got[i]->y, e.y);
            if (auto spinner = std::dynamic_pointer_cast<spinner2>(got[i]->enemy)) {
                EXPECT_EQ(spinner->model, 3) << "a spiked ball";
                EXPECT_EQ(spinner->col, e.col);
                EXPECT_FLOAT_EQ(spinner->direction, e.heading);
                EXPECT_FLOAT_EQ(spinner->maxspeed, e.speed);
                EXPECT_FLOAT_EQ(spinner->topSpeed, e.speed);
            } else {
                EXPECT_FLOAT_EQ(got[i]->enemy->speed, e.speed);
            }
        }
    }
    exitsunlocked = 0;
}

TEST_F(Level13a, TheJudgementAt2400AndTheBonusRunUntil3000) {
    // The shared helper checks the judgement against the thresholds the stage stores, 300 and 500.
    testsupport::expectExitJudgement<level13a>({.exit2 = 300, .exit3 = 500});
    exitsunlocked = 1;
    // With an exit unlocked the bonus run still adds four spinners at 2990, the third at y 350,
    // and nothing at 3000; the wave ends on 3001, not 3000.
    const auto bonus = wave.markersAt(2990);
    ASSERT_EQ(bonus.size(), 4u);
    EXPECT_FLOAT_EQ(bonus[2]->y, 350);
    EXPECT_TRUE(wave.markersAt(3000).empty());
    EXPECT_EQ(wave.call(3000), 0);
    EXPECT_EQ(wave.call(3001), 1);
}

TEST_F(Level13a, WithoutExitsTheBonusEndDoesNotEndTheWave) {
    testsupport::expectBonusEndNeedsExits<level13a>({.exit2 = 300, .exit3 = 500});
}

TEST_F(Level13a, EnemyBulletsDieOnTheBowTieWallsAndInTheChallengeOnTheSpiralAndPillar) {
    struct Case {
        int practicemode;
        float x, y;  // arena
        int keeps;
    };
    // In the normal wave y 302 dies and y 304 lives on the centre column, so a wall edge lies
    // between them. In the challenge x 839 dies and x 841 lives on row 600, and the centre (800,
    // 600), which lives in the normal wave, dies.
    const Case cases[] = {
        {0, 800, 600, 1},   {0, 800, 302, 0},   {0, 800, 304, 1},  {0, 500, 450, 0},  {0, 1100, 750, 0},
        {0, 800, 898, 0},   {0, 650, 600, 1},   {1, 800, 600, 0},  {1, 839, 600, 0},  {1, 841, 600, 1},
        {1, 1306, 600, 0},  {1, 413, 588, 0},   {1, 793, 680, 0},  {1, 1100, 300, 1}, {1, 1200, 400, 1},
    };
    for (const Case& c : cases) {
        stage.practicemode = c.practicemode;
        // Arena y is negated for the call, so arena (800, 302) is checked as world (800, -302).
        EXPECT_EQ(stage.checkbordercollisions(c.x, -c.y), c.keeps) << c.practicemode << ": " << c.x << "," << c.y;
    }
}

TEST_F(Level13a, TheChallengeStreamsOrbitersFromTheLeftEveryNineTicksUntil900) {
    stage.practicemode = 1;
    int orbiters = 0;
    for (int t = 1; t < 1000; ++t) {
        for (const auto& m : wave.markersAt(t)) {
            ++orbiters;
            // There are 99 multiples of 9 from 9 to 891, so with one orbiter per such tick the
            // count below leaves none for 900.
            EXPECT_EQ(t % 9, 0);
            EXPECT_EQ(m->enemy->className(), std::string("orbiter2"));
            EXPECT_EQ(m->length, 10);
            EXPECT_GE(m->x, 260);
            EXPECT_LE(m->x, 440);
            EXPECT_FLOAT_EQ(m->y, 600);
        }
    }
    EXPECT_EQ(orbiters, 99);
}

// Clearing the list ends the wave after 600 even with orbiters still behind markers; enemy
// bullets do not count; at 2400 the wave ends whatever is left, and is not failed.
TEST_F(Level13a, TheChallengeEndsClearedAfter600OrAt2400AndNeverFails) {
    stage.practicemode = 1;
    auto orbiter = orbiter2::Create(0, 0, "", 3, 0, 10);
    wave.enemies.addLast(orbiter);
    wave.enemies.addLast(enemybullet::Create(800, 600, "", 3, 0, 0));
    // With an orbiter and a bullet listed, 601 does not end the wave. Once the orbiter is gone,
    // 598 still does not, since it is before 600, and 603 does, since a bullet alone does not
    // count.
    EXPECT_EQ(wave.call(601), 0);
    wave.enemies.remove(orbiter);
    EXPECT_EQ(wave.call(598), 0) << "not before 600";
    EXPECT_EQ(wave.call(603), 1) << "only a bullet is left";
    EXPECT_EQ(stage.wavefailed, 0);

    wave.enemies.addLast(orbiter2::Create(0, 0, "", 3, 0, 10));
    // An orbiter left over keeps the wave at 2399, and 2400 ends it anyway without marking it
    // failed.
    EXPECT_EQ(wave.call(2399), 0);
    EXPECT_EQ(wave.call(2400), 1);
    EXPECT_EQ(stage.wavefailed, 0);
}

TEST_F(Level13a, TheRecordKeepsOnlyAFasterTime) {
    stage.practicemode = 1;
    levelProfiles[12][0].misc = 20;
    levelProfiles[12][0].misc2 = 30;
    // The record is the pair misc and misc2. An equal pair (20, 30) is won but leaves the record;
    // (20, 29) replaces misc2 and sets gotnewchallengescore.
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 20, 30), 1);
    EXPECT_EQ(stage.gotnewchallengescore, 0) << "an equal time leaves the record";
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 20, 29), 1);
    EXPECT_EQ(levelProfiles[12][0].misc2, 29);
    EXPECT_EQ(stage.gotnewchallengescore, 1);

    // A wave that ran out of time still counts: won, and its time is a result like any other.
    stage.gotnewchallengescore = 0;
    levelProfiles[12][0].misc = 1000;
    levelProfiles[12][0].misc2 = 0;
    wave.enemies.addLast(orbiter2::Create(0, 0, "", 3, 0, 10));
    ASSERT_EQ(wave.call(2400), 1) << "out of time with an orbiter left";
    // A timed-out wave still counts: 40 replaces 1000, and 41 after it is won without replacing
    // 40.
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 40, 0), 1);
    EXPECT_EQ(levelProfiles[12][0].misc, 40);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 41, 0), 1) << "a slower time is still won";
    EXPECT_EQ(levelProfiles[12][0].misc, 40);
    levelProfiles[12][0].misc = 20;
    stage.practicemode = 0;
    // Outside the challenge getchallenge returns 0 and leaves misc at 20, even for the faster time
    // 1.
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 1, 0), 0);
    EXPECT_EQ(levelProfiles[12][0].misc, 20);
}

TEST_F(Level13a, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    // The count is 3 entities, or 66 when setting is 1. After set-up the zoom is 0.0016 in the
    // challenge and 0.0023 otherwise, with movecam 0, and warp3 exists only outside the challenge.
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level13a>(
        [](int, int setting) -> std::size_t { return 3 + (setting == 1 ? 3 + 30 + 30 : 0); },
        [](level13a& s, int practicemode, int) {
            EXPECT_FLOAT_EQ(s.camzoom2d, practicemode == 1 ? 0.0016f : 0.0023f);
            EXPECT_EQ(s.movecam, 0);
        },
        300, [](level13a& s, int practicemode, int) { EXPECT_EQ(s.warp3 != nullptr, practicemode == 0); });
}

}  // namespace
