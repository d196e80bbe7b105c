// level13b: the parameters, the four phases of cages and zappers at the eight points (nothing
// on 600, 1200, 1800), 299 bonus cages, the judgement, the cross's walls and the challenge's
// circle for enemy bullets, the challenge's heart and its end on an empty list, the combo
// record, the zoom swing with the exits, setting up and freeing.
#include "stages/level13b.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <utility>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "stages/stage_params.h"
#include "stage_set_up_and_free.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"
#include "spawn_markers.h"

namespace {

using testsupport::Point;
// Together kArms and kCorners are the eight spawn points a phase may use.
const std::set<Point> kArms = {{450, 505}, {450, 690}, {1150, 505}, {1150, 690}};
const std::set<Point> kCorners = {{580, 390}, {1020, 390}, {580, 835}, {1020, 835}};

// Fixture for level13b: it resets the globals, seeds with 13, and saves only misc at [12][1], the
// one profile field the combo test writes.
class Level13b : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(13);
        saved = levelProfiles[12][1].misc;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[12][1].misc = saved;
    }

    testsupport::TemplateModels templates{&newborder13cmesh, &mesh13cback, &bordermeshes[2]};
    level13b stage;
    testsupport::WaveProbe wave{stage};
    int saved = 0;
};

TEST_F(Level13b, EveryCallStoresTheParametersTheChallengeFollowsSlower) {
    for (const int practicemode : {0, 1}) {
        resetStageParams();
        stage.practicemode = practicemode;
        EXPECT_EQ(wave.call(-1, 0, 0), 0);
        EXPECT_EQ(leveltitle, "pew pew pew!");
        EXPECT_EQ(exit2combo, 500);
        EXPECT_EQ(exit3combo, 700);
        EXPECT_EQ(stage.medaltarget, 1600);
        // Unlike 13a, the challenge camera here is the slower one: 0.2 against 0.5.
        EXPECT_FLOAT_EQ(camspeed, practicemode == 1 ? 0.2f : 0.5f);
        EXPECT_TRUE(wave.spawns.empty());
    }
}

TEST_F(Level13b, EachPhaseSpawnsItsKindsAtItsPointsAndTheBordersSpawnNothing) {
    struct Spawn {
        std::string kind;
        const std::set<Point>* where;  // null: any of the eight
        float speed;
    };
    struct Case {
        int t;
        std::vector<Spawn> spawns;
    };
    // The phases start after 600, 1200 and 1800, and those ticks themselves add nothing. First
    // come cages on the arms at speed 4, then zappers at speed 2 joining at the corners, then
    // cages at the corners at speed 3 with zappers on the arms, and finally zappers anywhere.
    const Case cases[] = {
        {4, {{"blobcage", &kArms, 4}}},
        {6, {}},
        {600, {}},
        {606, {{"blobcage", &kArms, 4}}},
        {660, {{"blobcage", &kArms, 4}, {"wingzapper13c", &kCorners, 2}}},
        {1200, {}},
        {1205, {{"blobcage", &kCorners, 3}}},
        {1220, {{"wingzapper13c", &kArms, 2}, {"blobcage", &kCorners, 3}}},
        {1800, {}},
        {1815, {{"wingzapper13c", nullptr, 2}}},
        {2400, {}},
    };
    for (const Case& c : cases) {
        const auto got = wave.markersAt(c.t, 0);
        ASSERT_EQ(got.size(), c.spawns.size()) << c.t;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i]->enemy->className(), c.spawns[i].kind) << c.t;
            EXPECT_FLOAT_EQ(got[i]->enemy->speed, c.spawns[i].speed) << c.t;
            const Point at{got[i]->x, got[i]->y};
            if (c.spawns[i].where != nullptr) EXPECT_TRUE(c.spawns[i].where->contains(at)) << c.t;
            else EXPECT_TRUE(kArms.contains(at) || kCorners.contains(at)) << c.t;
            EXPECT_EQ(got[i]->length, 120);
        }
    }
}

TEST_F(Level13b, TheBonusRunIs299CagesAndTheWaveEndsAfter3000) {
    // A second argument of 700, equal to exit3combo, unlocks two exits at 2400 and the wave goes
    // on. Spawns are then cleared, so only the bonus run is counted: 299 cages at speed 5 up to
    // 3000, and 3001 ends the wave.
    EXPECT_EQ(wave.call(2400, 700), 0);
    EXPECT_EQ(exitsunlocked, 2);
    wave.spawns.clear();
    for (int t = 2401; t <= 3000; ++t) EXPECT_EQ(wave.call(t, 0), 0) << t;
    EXPECT_EQ(wave.spawns.count(), 299u);
    for (const auto& m : wave.spawns) EXPECT_FLOAT_EQ(m->enemy->speed, 5);
    EXPECT_EQ(wave.call(3001), 1);
    resetStageParams();
    // With 499, one below exit2combo, no exit unlocks, the next tick ends the wave, and one text
    // is shown.
    EXPECT_EQ(wave.call(2400, 499), 0);
    EXPECT_EQ(exitsunlocked, 0);
    EXPECT_EQ(wave.call(2401, 499), 1);
    EXPECT_EQ(wave.texts.count(), 1u);
}

TEST_F(Level13b, EnemyBulletsDieOnTheCrossAndInTheChallengeOutsideACircleOf400) {
    struct Case {
        int practicemode;
        float x, y;  // arena
        int keeps;
    };
    // Challenge rows measure from (800, 600): y 999 is 399 away and lives, while y 1000 and (1300,
    // 600) are 400 and 500 away and die, so a point on the circle itself is killed.
    const Case cases[] = {{0, 800, 600, 1},  {0, 800, 332, 0},  {0, 800, 334, 1},  {0, 402, 600, 0},
                          {0, 475, 480, 0},  {0, 1200, 700, 0}, {0, 1050, 400, 0}, {0, 1100, 600, 1},
                          {1, 800, 600, 1},  {1, 800, 999, 1},  {1, 800, 1000, 0}, {1, 1300, 600, 0}};
    for (const Case& c : cases) {
        stage.practicemode = c.practicemode;
        EXPECT_EQ(stage.checkbordercollisions(c.x, -c.y), c.keeps) << c.practicemode << ": " << c.x << "," << c.y;
    }
}

TEST_F(Level13b, TheChallengeHeartComesAt20AndTheWaveEndsOnlyWithTheListEmpty) {
    stage.practicemode = 1;
    EXPECT_TRUE(wave.markersAt(19).empty());
    const auto heart = wave.markersAt(20);
    ASSERT_EQ(heart.size(), 1u);
    EXPECT_FLOAT_EQ(heart[0]->x, 800);
    EXPECT_FLOAT_EQ(heart[0]->y, 450);
    EXPECT_EQ(heart[0]->length, 120);
    EXPECT_EQ(heart[0]->size2, 3);
    // Unlike 13a, a listed bullet holds the wave: 5000 does not end it while the bullet is there,
    // and 5001 does once it is removed.
    EXPECT_EQ(wave.call(500), 0) << "not before 600";
    auto bullet = enemybullet::Create(800, 600, "", 3, 0, 0);
    wave.enemies.addLast(bullet);
    EXPECT_EQ(wave.call(5000), 0) << "a bullet in flight keeps the wave";
    wave.enemies.remove(bullet);
    EXPECT_EQ(wave.call(5001), 1);
}

TEST_F(Level13b, TheChallengeKeepsOnlyAHigherCombo) {
    stage.practicemode = 1;
    levelProfiles[12][1].misc = 400;
    // An equal combo of 400 leaves the record; 401 replaces it. Outside the challenge even 900
    // returns 0 and changes nothing.
    EXPECT_EQ(stage.getchallenge(0, 0, 400, 0, 0), 1);
    EXPECT_EQ(stage.gotnewchallengescore, 0);
    EXPECT_EQ(stage.getchallenge(0, 0, 401, 0, 0), 1);
    EXPECT_EQ(levelProfiles[12][1].misc, 401);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    stage.practicemode = 0;
    EXPECT_EQ(stage.getchallenge(0, 0, 900, 0, 0), 0);
    EXPECT_EQ(levelProfiles[12][1].misc, 401);
}

TEST_F(Level13b, SettingUpAndFreeingLeavesTheEntityCountWhereItWasAndTheExitsSwingTheZoom) {
    // camzoom is set to 0.5 after set-up, so the later checks show what the exits do. With setting
    // 1 the zoom is below 1 partway and ends at 1.0; otherwise it stays at 0.5.
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level13b>(
        [](int, int setting) { return std::size_t{3} + (setting == 1 ? 3 : 0); },
        [](level13b& s, int practicemode, int) {
            if (practicemode == 1) {
                EXPECT_FLOAT_EQ(s.camzoom2d, 0.0018f);
                EXPECT_FLOAT_EQ(s.p1starty, -850);
                EXPECT_FLOAT_EQ(s.camyoffset, 150);
            }
            s.camzoom = 0.5f;
        },
        100,
        [](level13b& s, int practicemode, int setting) {
            EXPECT_EQ(s.warp3 != nullptr, practicemode == 0);
            if (setting == 1) {
                EXPECT_LT(s.camzoom, 1.0f);
            }
        },
        [](level13b& s, int, int setting) { EXPECT_FLOAT_EQ(s.camzoom, setting == 1 ? 1.0f : 0.5f); });
}

TEST_F(Level13b, WithoutExitsTheBonusEndDoesNotEndTheWave) {
    testsupport::expectBonusEndNeedsExits<level13b>({.exit2 = 500, .exit3 = 700});
}

}  // namespace
