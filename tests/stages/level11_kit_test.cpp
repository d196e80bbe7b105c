// The level 11-15 kit: backdrop fields from a row with their glow sprites, the endless
// challenge's completion step, and the score an endless challenge keeps at a respawn and at a
// quit from the pause.
#include <gtest/gtest.h>

#include <cmath>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "engine3d/mesh.h"
#include "engine3d/sprite.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/newgame.h"
#include "session/run_achievements.h"
#include "stages/level11_kit.h"
#include "template_models.h"

namespace {

class Level11Kit : public ::testing::Test {
protected:
    void SetUp() override {
        // The backgrounds setting is switched on for every test, so each field and each scene is
        // built with its backdrop.
        backgrounds = 1;
        // Records and both achievement arrays are wiped before each test and again in TearDown, so
        // no mark made by one test can satisfy a check in the next.
        clearRecords();
        // A fixed seed makes the field's random depths, speeds and ring radii the same on every
        // run, so the bounds checked below hold the same way each time.
        platform::seedRnd(5);
    }
    void TearDown() override { clearRecords(); }
    static void clearRecords() {
        for (auto& row : levelProfiles)
            for (levelprofiledata& r : row) r = levelprofiledata{};
        achievementFlags.fill(0);
        runAchievementFlags.fill(0);
    }
};

// The row asks for 6 rocks with whole depths in -10..100 and speeds in [0.1, 0.5), each object
// scaled by 1 + 2.5 × speed and pitched to 90. Each rock is then checked against its ring, its
// angle and its stored arrays, one by one.
TEST_F(Level11Kit, BackdropFieldStandsOnItsRingWithItsDrawnDepthSpeedAndSize) {
    TMesh* model = CreateCube();
    const BackdropFieldRow row = {.count = 6, .mesh = &model, .zMin = -10, .zMax = 100, .speedMin = 0.1f,
                                  .speedMax = 0.5f, .radius = RingRadius::Truncated, .ringOffset = 10,
                                  .sizePerSpeed = 2.5f, .glowPerSpeed = 3.5f, .randomTurn = false,
                                  .rotation = {90, 0, 90}, .startAlpha = 1};
    BackdropField f;
    buildBackdropField(row, f);
    ASSERT_EQ(f.size(), 6u);
    ASSERT_EQ(f.sprites.size(), 6u);
    for (std::size_t i = 0; i < f.size(); ++i) {
        TMesh* rock = f.field.objects[i];
        // Adding 1000 to x measures each rock from (-1000, 0), the point its ring is checked
        // against; its distance d must be a whole number between 20 and 160.
        const float x = EntityX(rock) + 1000, y = EntityY(rock);
        const float d = std::sqrt(x * x + y * y);
        EXPECT_GE(d, 20 - 1e-3f);
        EXPECT_LE(d, 160 + 1e-3f);
        EXPECT_NEAR(d, std::round(d), 2e-3f) << "a whole radius";
        // Rock i stands 8 × i degrees from the +y axis: rock 0 at 0 degrees, rock 5 at 40, so the
        // six rocks cover 0..40 degrees.
        EXPECT_NEAR(std::atan2(x, y) * 180 / 3.14159265f, 8.0f * static_cast<float>(i), 1e-2f);
        // The entity's depth and the field's stored depth must agree, since the sprites below are
        // placed from the stored arrays.
        EXPECT_FLOAT_EQ(EntityZ(rock), f.field.z[i]);
        EXPECT_EQ(f.field.z[i], std::round(f.field.z[i]));
        EXPECT_GE(f.field.z[i], -10);
        EXPECT_LE(f.field.z[i], 100);
        EXPECT_GE(f.field.speed[i], 0.1f);
        EXPECT_LT(f.field.speed[i], 0.5f);
        // For example, a speed of 0.2 gives a scale of 1 + 2.5 × 0.2 = 1.5.
        EXPECT_FLOAT_EQ(EntityScaleX(rock), 1 + 2.5f * f.field.speed[i]);
        EXPECT_FLOAT_EQ(EntityPitch(rock), 90);
        EXPECT_FLOAT_EQ(f.field.alpha[i], 1);
    }
    // The sprites follow: each is placed on its rock.
    f.field.z[2] = 55;
    // Rock 2 is moved to depth 55 in both the field's array and its entity, so one follow step
    // must carry sprite 2 to that depth and to the rock's x.
    PositionEntity(f.field.objects[2], EntityX(f.field.objects[2]), EntityY(f.field.objects[2]), 55);
    followWithSprites(f, 255, 200, 255, 0);
    EXPECT_FLOAT_EQ(EntityZ(f.sprites[2]), 55);
    EXPECT_FLOAT_EQ(EntityX(f.sprites[2]), EntityX(f.field.objects[2]));
    // Freeing empties both the object list and the sprite list. The template cube is not part of
    // the field, so the test frees it on its own afterwards.
    freeBackdropField(f);
    EXPECT_EQ(f.size(), 0u);
    EXPECT_TRUE(f.sprites.empty());
    FreeEntity(model);
}

// The alpha a row starts its objects at is the one they are drawn at: the fields that stand
// still (11a, 14a) never set it again, so an object left at 0 would never be seen.
TEST_F(Level11Kit, EachObjectIsDrawnAtItsRowsStartAlpha) {
    TMesh* model = CreateCube();
    // Three start alphas cover invisible, part-seen and full. Each one builds and frees its own
    // field.
    for (const float startAlpha : {0.0f, 0.4f, 1.0f}) {
        // Only count, mesh and startAlpha are given; every other row field keeps its default.
        const BackdropFieldRow row = {.count = 4, .mesh = &model, .startAlpha = startAlpha};
        BackdropField f;
        buildBackdropField(row, f);
        ASSERT_EQ(f.size(), 4u);
        for (std::size_t i = 0; i < f.size(); ++i) {
            // The mesh's brush alpha, which is what gets drawn, must match the field's stored
            // alpha. A field that never updates alpha relies on this one write.
            EXPECT_FLOAT_EQ(f.field.objects[i]->brush.alpha, startAlpha) << "start alpha " << startAlpha << ", object " << i;
            EXPECT_FLOAT_EQ(f.field.alpha[i], startAlpha);
        }
        freeBackdropField(f);
    }
    FreeEntity(model);
}

TEST_F(Level11Kit, DriftingFieldPulledByTheBackdropZoom) {
    DriftField field;
    field.add(CreateCube(), 150, 0.5f);
    // Worked: 150 − 0.5 (its own speed) − 2 × 0.75 (zoomPull times the last argument) = 148.
    updateDriftField(field, {.zoomPull = 2}, 0, 1, 0.75f);
    EXPECT_FLOAT_EQ(field.z[0], 150 - 0.5f - 1.5f);
    updateDriftField(field, {.zoomPull = 2}, 1, 1, 0.75f);  // the exit phase: no pull
    // In the exit phase the rock drops only 0.05 from 148, and no zoom pull is added.
    EXPECT_FLOAT_EQ(field.z[0], 148 - 0.05f);
    freeDriftField(field);
}

TEST_F(Level11Kit, CompletingMarksTheRecordAndGivesAchievement6OnlyWithAll43) {
    // Level 11, sub 0 maps to record [10][0]. Completing it sets challenge to 1 and rank to 7.
    completeEndlessChallenge(11, 0);
    EXPECT_EQ(levelProfiles[10][0].challenge, 1);
    EXPECT_EQ(levelProfiles[10][0].rank, 7);
    EXPECT_EQ(achievementFlags[6], 0) << "the other 42 are not marked";

    // Every record is marked, and then two are cleared: one outside the 43 and one inside them.
    for (auto& row : levelProfiles)
        for (levelprofiledata& r : row) r.challenge = 1;
    levelProfiles[0][1].challenge = 0;  // not one of the 43: ignored
    levelProfiles[4][2].challenge = 0;
    // With record [4][2] still unmarked, achievement 6 stays 0, even though [0][1] is also
    // unmarked and does not count.
    completeEndlessChallenge(11, 0);
    EXPECT_EQ(achievementFlags[6], 0) << "5c still missing";
    levelProfiles[4][2].challenge = 1;
    completeEndlessChallenge(11, 0);
    // Once [4][2] is marked, all 43 are complete and both the lasting and the run achievement
    // flags set 6.
    EXPECT_EQ(achievementFlags[6], 1);
    EXPECT_EQ(runAchievementFlags[6], 1);
    EXPECT_TRUE(allStageRecords(&levelprofiledata::challenge)) << "the session's judgement counts alike";
}

TEST_F(Level11Kit, OnlyTheEndlessChallengeKeepsItsScoreAndOnlyABetterOne) {
    // The record starts at 500, so only a score of 501 or more may replace it.
    levelProfiles[10][0].misc = 500;
    // An equal score is not better, so nothing is kept and false is returned.
    EXPECT_FALSE(keepEndlessChallengeScore(11, 0, 500, nullptr));
    // Level 2 is not the endless challenge: even 9000 is refused, and its record [1][0] stays 0.
    EXPECT_FALSE(keepEndlessChallengeScore(2, 0, 9000, nullptr));
    EXPECT_EQ(levelProfiles[1][0].misc, 0);
    EXPECT_TRUE(keepEndlessChallengeScore(11, 0, 501, nullptr));
    EXPECT_EQ(levelProfiles[10][0].misc, 501);
    // 2^40 does not fit in the 32-bit record, so the stored value is clamped to INT32_MAX.
    EXPECT_TRUE(keepEndlessChallengeScore(11, 0, 1LL << 40, nullptr));
    EXPECT_EQ(levelProfiles[10][0].misc, INT32_MAX) << "clamped to 32 bits";
}

// The pause's quit ends an endless challenge: the attempt's score is kept as a respawn keeps
// it, and the menu is told a record was set.
TEST_F(Level11Kit, APauseQuitKeepsTheEndlessChallengesScore) {
    // A headless run of level 11, sub 0 is ticked until its wave starts, so a quit reaches a live
    // game.
    testsupport::HeadlessSession s(11, 0, 1);
    s.tickUntilWave();
    newgame& g = s.game();
    levelProfiles[10][0].misc = 1000;
    g.score = 4321;
    // The record of 1000 is below the score of 4321, so the quit must end the session as Quit,
    // raise the record to 4321 and set the game's high-score flag.
    s.runner().quit();
    EXPECT_EQ(s.runner().end(), SessionEnd::Quit);
    EXPECT_EQ(levelProfiles[10][0].misc, 4321);
    EXPECT_EQ(g.challenge_hasSetHighScore, 1);
}

TEST_F(Level11Kit, APauseQuitBelowTheRecordOrOfAnotherChallengeSetsNothing) {
    // Two cases per loop: level 11 with 999 against a record of 1000, and level 2 with 5000, which
    // is higher but not the endless challenge. Neither may touch either record or the flag.
    for (const int level : {11, 2}) {
        testsupport::HeadlessSession s(level, 0, 1);
        s.tickUntilWave();
        newgame& g = s.game();
        levelProfiles[10][0].misc = 1000;
        g.score = level == 11 ? 999 : 5000;
        s.runner().quit();
        EXPECT_EQ(levelProfiles[10][0].misc, 1000);
        EXPECT_EQ(levelProfiles[1][0].misc, 0);
        EXPECT_EQ(g.challenge_hasSetHighScore, 0) << level;
    }
}

TEST_F(Level11Kit, ARespawnKeepsTheEndlessChallengesScore) {
    testsupport::HeadlessSession s(11, 0, 1);
    s.tickUntilWave();
    newgame& g = s.game();
    g.score = 777;
    // Marking the player as dying before setupwave takes the respawn path. That path keeps the
    // score 777 over the wiped record of 0 and flags a new challenge score on the stage.
    g.playerdying = 1;
    g.setupwave();
    EXPECT_EQ(levelProfiles[10][0].misc, 777);
    EXPECT_EQ(g.currentStage()->gotnewchallengescore, 1);
}

}  // namespace
