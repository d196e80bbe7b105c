// level12b: the parameters, the blob cages of the six points, the timed spinner pair (one pair
// at a time, a new one the tick after the last is gone, none past 2200, not even behind a
// marker), the bonus grunts and the judgement, the challenge's rim script and deadly ring, the
// combo record, the bullet outline and setting up and freeing.
#include "stages/level12b.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "app/degree_trig.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/gunners.h"
#include "enemies/timed_spinner.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"
#include "exit_judgement.h"

namespace {

// Tests level12b by driving its wave function through a WaveProbe at chosen ticks and combos. The
// tests check the markers it makes, the enemies it keeps or frees, the parameters each call
// stores, the challenge's deadly ring and combo record, the bullet border and the entity count.
// The fixture seeds the generator with 12 and resets the shared stage parameters around each test.
// It saves the record slot levelProfiles[11][1].misc in SetUp and restores it in TearDown. The six
// points are the only positions blob cages and bonus grunts may come from: three with x from 535
// to 585 and three from 1010 to 1060, on rows 450, 600 and 745.
const std::set<std::pair<float, float>> kSixPoints = {{585, 450}, {535, 600}, {585, 745},
                                                      {1010, 450}, {1060, 600}, {1010, 745}};

class Level12b : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(12);
        savedRecord = levelProfiles[11][1].misc;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[11][1].misc = savedRecord;
    }
    // Collects the class names of the enemies behind the markers made at tick t; a multiset, so a
    // spinner pair counts 2.
    std::multiset<std::string> kindsAt(int t, int combo = 0) {
        std::multiset<std::string> kinds;
        for (const auto& m : wave.markersAt(t, combo)) kinds.insert(m->enemy->className());
        return kinds;
    }

    testsupport::TemplateModels templates{&newborder12cmesh, &mesh12cbase, &mesh12aspikey, &bordermeshes[9],
                                          &bordermeshes[2], &mesh12cspikey, &newspinmesh};
    level12b stage;
    testsupport::WaveProbe wave{stage};
    int savedRecord = 0;
};

TEST_F(Level12b, EveryCallStoresTheParameters) {
    for (const int practicemode : {0, 1}) {
        resetStageParams();
        stage.practicemode = practicemode;
        // The priming call (t = -1) returns 0 and makes no marker in either version, yet still
        // stores every parameter below.
        EXPECT_EQ(wave.call(-1, 0, 0), 0);
        EXPECT_EQ(leveltitle, "Faster, Pussycat!");
        EXPECT_EQ(exitchecktime, 2400);
        EXPECT_EQ(midwavetime, 1200);
        EXPECT_EQ(bonusendtime, 3000);
        EXPECT_EQ(exit2combo, 400);
        EXPECT_EQ(exit3combo, 700);
        EXPECT_EQ(stage.medaltarget, 1800);
        EXPECT_FLOAT_EQ(camspeed, 0.1f);
        EXPECT_FLOAT_EQ(leveltuning, 20);
        EXPECT_FLOAT_EQ(levelEnemyFactor, 2);
        EXPECT_FLOAT_EQ(evilrescuablespeed, 3);
        EXPECT_TRUE(wave.spawns.empty());
    }
}

TEST_F(Level12b, BlobCagesComeFromTheSixPointsEveryThreeTicksThenEveryTwelve) {
    struct Case {
        int t;
        std::size_t cages;
    };
    // 12 and 24 fall in both windows; 600 has only the every-12 window left; 2400 none.
    for (const Case c : {Case{1, 0}, Case{3, 1}, Case{12, 2}, Case{24, 2}, Case{597, 1}, Case{599, 0},
                         Case{612, 1}, Case{613, 0}, Case{2388, 1}, Case{2400, 0}}) {
        // A standing timedSpinner in the enemy list blocks a new spinner pair, so only cages are
        // counted. Clearing the list afterwards keeps each case independent.
        wave.enemies.addLast(timedSpinner::Create(0, 0, "", 0, 0, 5));  // no new pair in the way
        const auto made = wave.markersAt(c.t);
        wave.enemies.clear();
        ASSERT_EQ(made.size(), c.cages) << c.t;
        for (const auto& m : made) {
            EXPECT_STREQ(m->enemy->className(), "blobcage");
            EXPECT_TRUE(kSixPoints.contains({m->x, m->y})) << m->x << "," << m->y;
            EXPECT_EQ(m->length, 120);
            EXPECT_EQ(m->size2, 1);
        }
    }
    std::set<std::pair<float, float>> seen;
    // Sweeping every third tick below 600 must reach all six points, not just some of them.
    for (int t = 3; t < 600; t += 3)
        for (const auto& m : wave.markersAt(t)) seen.insert({m->x, m->y});
    EXPECT_EQ(seen, kSixPoints) << "each of the six is drawn";
}

TEST_F(Level12b, ANewSpinnerPairComesTheTickAfterTheLastOneIsGone) {
    EXPECT_EQ(kindsAt(599).count("timedSpinner"), 0u);
    // At 600 the first pair comes with the every-12 cage, three markers in all. The pair comes
    // first: left at (535, 600), then right at (1060, 600).
    const auto pair = wave.markersAt(600);
    ASSERT_EQ(pair.size(), 3u) << "the pair and the every-12 cage";
    for (std::size_t i = 0; i < 2; ++i) {
        auto s = std::dynamic_pointer_cast<timedSpinner>(pair[i]->enemy);
        ASSERT_TRUE(s);
        EXPECT_FLOAT_EQ(pair[i]->x, i == 0 ? 535 : 1060);
        EXPECT_FLOAT_EQ(pair[i]->y, 600);
        EXPECT_EQ(pair[i]->length, 120);
        EXPECT_EQ(pair[i]->size2, 2);
        EXPECT_FLOAT_EQ(s->spinspeed, 0.7f);
        EXPECT_FLOAT_EQ(s->energy, 60);
        EXPECT_EQ(s->canNudge, 0);
        EXPECT_EQ(s->life, 1600);
    }
    // While one waits behind its marker or stands in the arena, no second pair.
    EXPECT_EQ(kindsAt(601).count("timedSpinner"), 0u);
    // One of the pair is taken off its marker into the enemy list, as if it had entered the arena;
    // while it stands there, 602 brings no new pair.
    auto survivor = pair[1]->enemy;
    wave.spawns.clear();
    wave.enemies.addLast(survivor);
    EXPECT_EQ(kindsAt(602).count("timedSpinner"), 0u);
    // Removing it leaves neither a marker nor an enemy spinner, so tick 603 brings a new pair.
    wave.enemies.remove(survivor);
    EXPECT_EQ(kindsAt(603).count("timedSpinner"), 2u) << "both gone: a new pair on the next tick";
    // Clearing the old pair's markers between checks matters, since a waiting marker would block
    // the next pair.
    wave.spawns.clear();
    EXPECT_EQ(kindsAt(2199).count("timedSpinner"), 2u);
    wave.spawns.clear();
    EXPECT_EQ(kindsAt(2200).count("timedSpinner"), 0u) << "none from 2200 on";
}

TEST_F(Level12b, Past2200NoTimedSpinnerSurvivesNotEvenBehindItsMarker) {
    const auto pair = wave.markersAt(2000);
    ASSERT_EQ(pair.size(), 2u);
    // One spinner gets its model behind its marker. The other leaves its marker, gets its own
    // entity and stands in the arena, and its marker is freed, so both ways of surviving are
    // covered.
    pair[0]->createent();
    auto standing = pair[1]->enemy;
    standing->createEnt();
    wave.spawns.remove(pair[1]);
    pair[1]->Free();
    wave.enemies.addLast(standing);
    auto cage = wave.markersAt(2196)[0];  // an every-12 cage keeps its marker
    // The entity count is taken before the cleanup, to show at 2201 that models were freed.
    const auto entities = TEntity::entity_list.size();
    // At 2200 nothing is removed: the standing spinner, the waiting spinner's marker and the cage
    // marker all survive. From 2201 both spinners are freed and only the cage marker stays.
    wave.call(2200);
    EXPECT_EQ(wave.enemies.count(), 1u) << "2200 itself leaves them";
    EXPECT_EQ(wave.spawns.count(), 2u);
    wave.call(2201);
    EXPECT_TRUE(wave.enemies.empty());
    ASSERT_EQ(wave.spawns.count(), 1u);
    EXPECT_EQ(wave.spawns.at(0), cage);
    EXPECT_LT(TEntity::entity_list.size(), entities) << "their models and the marker's are freed";
    EXPECT_EQ(standing->getEntity(), 0);
}

TEST_F(Level12b, TheBonusRunBringsFastGruntsUntil3000AndTheJudgementOpensExitsByTheCombo) {
    testsupport::expectExitJudgement<level12b>({.exit2 = 400, .exit3 = 700});
    exitsunlocked = 1;
    std::size_t grunts = 0;
    // Combo 500 is above both thresholds. Each tick starts from empty spawns, so each pass counts
    // only that tick's grunts.
    for (int t = 2401; t <= 3001; ++t) {
        wave.spawns.clear();
        const int ended = wave.call(t, 500);
        EXPECT_EQ(ended, t == 3001 ? 1 : 0) << t;
        for (const auto& m : wave.spawns) {
            EXPECT_STREQ(m->enemy->className(), "grunt");
            EXPECT_TRUE(kSixPoints.contains({m->x, m->y}));
            ++grunts;
        }
    }
    // Even ticks from 2402 to 2998 are (2998 - 2402) / 2 + 1 = 299.
    EXPECT_EQ(grunts, 299u) << "every even tick from 2402 to 2998";
}

TEST_F(Level12b, WithoutExitsTheBonusEndDoesNotEndTheWave) {
    testsupport::expectBonusEndNeedsExits<level12b>({.exit2 = 400, .exit3 = 700});
}

TEST_F(Level12b, TheChallengeBringsGunnersThenBombsFromTheRimAndFourOrbitersAt1400) {
    stage.practicemode = 1;
    // A marker is on the rim when its distance from (800, 600) is within 1 of 380 and both
    // coordinates are whole numbers.
    auto onRim = [](const enemyspawnpoint& m) {
        return std::abs(std::hypot(m.x - 800, m.y - 600) - 380) < 1 && m.x == std::round(m.x) && m.y == std::round(m.y);
    };
    EXPECT_TRUE(wave.markersAt(10).empty());
    const auto gunner = wave.markersAt(20);
    ASSERT_EQ(gunner.size(), 1u);
    EXPECT_TRUE(onRim(*gunner[0]));
    auto g = std::dynamic_pointer_cast<threeway>(gunner[0]->enemy);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->useamod, 1);
    EXPECT_EQ(gunner[0]->length, 120);
    EXPECT_TRUE(wave.markersAt(600).empty()) << "600 is in neither window";
    const auto bomb = wave.markersAt(620);
    ASSERT_EQ(bomb.size(), 1u);
    EXPECT_STREQ(bomb[0]->enemy->className(), "challenge5abomb");
    EXPECT_EQ(bomb[0]->length, 30);
    EXPECT_TRUE(onRim(*bomb[0]));
    EXPECT_TRUE(wave.markersAt(1400).empty());
    ASSERT_EQ(wave.enemies.count(), 4u) << "the orbiters go straight into the arena";
    for (const auto& e : wave.enemies) EXPECT_STREQ(e->className(), "orbitalspinner");
    EXPECT_TRUE(wave.markersAt(1420).empty());
    // In the challenge the wave ends at 2400 itself, not at 3001 as in the bonus run.
    EXPECT_EQ(wave.call(2399), 0);
    EXPECT_EQ(wave.call(2400), 1);
    EXPECT_TRUE(wave.texts.empty()) << "no missed-target text in the challenge";
}

TEST_F(Level12b, LeavingTheRingOfRadius350KillsTheShipInTheChallengeOnly) {
    stage.practicemode = 1;
    struct Case {
        float distance, angle;
        int dies;
    };
    player ship;
    // The ship is placed at the given distance and angle from world centre (800, -600). 350 is
    // already outside the ring at any angle, while 349.9 and 349 are inside.
    for (const Case& c : {Case{0, 0, 0}, Case{349.9f, 0, 0}, Case{350, 0, 1}, Case{350, 90, 1}, Case{349, 225, 0},
                          Case{400, 300, 1}}) {
        ship.x = 800 + c.distance * cosDeg(c.angle);
        ship.y = -600 + c.distance * sinDeg(c.angle);
        EXPECT_EQ(stage.checktrapcollisions(ship), c.dies) << c.distance << " at " << c.angle;
    }
    // While the border is hidden, the ring kills no one, even at the last case's distance of 400.
    stage.bordershidden = 1;
    EXPECT_EQ(stage.checktrapcollisions(ship), 0) << "gone with the border";
    stage.bordershidden = 0;
    stage.practicemode = 0;
    EXPECT_EQ(stage.checktrapcollisions(ship), 0) << "no ring in the normal stage";
}

TEST_F(Level12b, TheChallengeKeepsOnlyABetterComboAndIsWonByLastingTheWave) {
    stage.practicemode = 1;
    levelProfiles[11][1].misc = 300;
    // An equal combo of 300 still returns a win, since the challenge is won by lasting the wave,
    // but it does not replace the record.
    EXPECT_EQ(stage.getchallenge(0, 0, 300, 0, 0), 1);
    EXPECT_EQ(stage.gotnewchallengescore, 0) << "an equal combo leaves the record";
    EXPECT_EQ(stage.getchallenge(0, 0, 301, 0, 0), 1);
    EXPECT_EQ(levelProfiles[11][1].misc, 301);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    stage.practicemode = 0;
    // In the normal stage getchallenge returns 0 and leaves the record at 301, even for a combo of
    // 900.
    EXPECT_EQ(stage.getchallenge(0, 0, 900, 0, 0), 0);
    EXPECT_EQ(levelProfiles[11][1].misc, 301);
}

TEST_F(Level12b, EnemyBulletsLiveInTheCutOvalAndInTheChallengeInACircleOf500) {
    struct Case {
        int practicemode;
        float x, y;
        int keeps;
    };
    // In the normal stage the kept area reaches 200 above and 200 below the centre (y -400 to
    // -800). To the right it reaches 289, and 290 to the left (x 510) is already out. In the
    // challenge's circle of 500, (800, -1099) at 499 is kept and (1300, -600) at 500 is lost.
    for (const Case& c : {Case{0, 800, -600, 1}, Case{0, 800, -400, 1}, Case{0, 800, -399, 0}, Case{0, 800, -800, 1},
                          Case{0, 800, -801, 0}, Case{0, 1089, -600, 1}, Case{0, 1090, -600, 0},
                          Case{0, 510, -600, 0}, Case{1, 800, -1099, 1}, Case{1, 1300, -600, 0}}) {
        stage.practicemode = c.practicemode;
        EXPECT_EQ(stage.checkbordercollisions(c.x, c.y), c.keeps) << c.practicemode << ": " << c.x << "," << c.y;
    }
}

TEST_F(Level12b, PickUpsAreLaserShotsTwiceAsOftenAsChainShots) {
    int counts[4] = {};
    // Over 3000 draws, kinds 1 and 3 never come and kind 0 is about two thirds of them, 2000
    // within 120.
    for (int i = 0; i < 3000; ++i) ++counts[stage.getbonus()];
    EXPECT_EQ(counts[1] + counts[3], 0);
    EXPECT_NEAR(counts[0], 2000, 120);
}

// Setting up and freeing the stage leaves the engine's entity count where it was, in both
// versions, with and without the backdrop, through the exit phase; a second Free is harmless.
TEST_F(Level12b, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level12b>(
        [](int, int setting) -> std::size_t { return 3 + (setting == 1 ? 3 + 25 + 25 : 0); },
        [](level12b& s, int practicemode, int) {
            // After set-up, the challenge version zooms its 2D camera to 0.0018 and allows no
            // bonus.
            if (practicemode == 1) {
                EXPECT_FLOAT_EQ(s.camzoom2d, 0.0018f);
                EXPECT_EQ(s.practiceallowbonus, 0);
            }
        },
        300,
        [](level12b& s, int practicemode, int) {
            // Every rock's z stays within -70 to 200, and warp3 exists only in the normal stage.
            for (const float z : s.rocks.field.z) {
                EXPECT_GE(z, -70);
                EXPECT_LE(z, 200);
            }
            EXPECT_EQ(s.warp3 != nullptr, practicemode == 0);
        });
}

// In a whole session the challenge's ring kills the ship that leaves it.
TEST(Level12bSession, TheChallengeShipDiesWhenItLeavesTheRing) {
    auto s = testsupport::HeadlessSession::withRealStages(12, 1, BLORPTIDE_BUILD_DIR "/res", 3, 1);
    newgame& g = s->game();
    ASSERT_STREQ(g.currentStage()->className(), "level12b");
    s->tickUntilWave();
    // Twenty ticks inside the ring must leave the player alive before the move.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(s->tick());
    EXPECT_EQ(g.playerdying, 0) << "inside the ring";
    // The ship is moved 360 from the centre, outside the ring of 350. Both its coordinates and its
    // entity are moved, and one tick must then start the death.
    g.p1->x = 800 + 360;
    g.p1->y = -600;
    PositionEntity(g.p1->entity, g.p1->x, g.p1->y, 0);
    ASSERT_TRUE(s->tick());
    EXPECT_NE(g.playerdying, 0);
}

}  // namespace
