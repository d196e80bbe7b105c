// level14a: the spawn lines, the turret count taken once per call (21 can stand), the held
// turret's fields, the quiet ticks, the judgement at 2400, the challenge's bomb pairs and its
// combo record, the tilted bullet outline and setting up and freeing.
#include "stages/level14a.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/geometry.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/arena_crossers.h"
#include "enemies/enemybase.h"
#include "enemies/level14_gunners.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"
#include "stage_set_up_and_free.h"

namespace {

// Each test starts from a freshly built level14a. SetUp clears the shared stage parameters, fixes
// the random seed at 14 and saves the challenge record in levelProfiles[13][0].misc. TearDown puts
// that record back after the tests that overwrite it.
class Level14a : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(14);
        savedRecord = levelProfiles[13][0].misc;
        // The entities are built here, so every test can probe the stage at once. TearDown's Free
        // releases them before the parameters are cleared again.
        stage.createent();
    }
    void TearDown() override {
        stage.Free();
        resetStageParams();
        levelProfiles[13][0].misc = savedRecord;
    }
    // n laser turrets standing in the enemy list.
    void standTurrets(int n) {
        // The list is cleared first, so the enemy count equals exactly n when the wave is called.
        wave.enemies.clear();
        for (int i = 0; i < n; ++i) wave.enemies.addLast(laser14a::Create(600, 400, "", 0, 0, 40));
    }

    // This is declared ahead of the stage and its probe, so it is constructed before them and
    // destroyed after them.
    testsupport::TemplateModels templates{&bordermeshes[1], &bordermeshes[2], &newgrunt4mesh};
    level14a stage;
    // The probe takes the stage by reference, so it must be declared after it.
    testsupport::WaveProbe wave{stage};
    int savedRecord = 0;
};

TEST_F(Level14a, ParametersAndTheSpawnLinesBesideTheShortWalls) {
    // The set-up call (tick -1) returns 0 and fills the shared globals checked below.
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Wonky!");
    EXPECT_EQ(exit2combo, 1400);
    EXPECT_EQ(exit3combo, 1800);
    EXPECT_EQ(stage.medaltarget, 2800);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 4);
    // This pins the tilt of the short wall from (480, 500) to (702, 290) that the first spawn line
    // follows.
    EXPECT_NEAR(angleBetween(480, 500, 702, 290) - 90, -43.409f, 1e-3);
    const auto a = level14a::spawnLinePoint(0, 300);
    const auto b = level14a::spawnLinePoint(1, 300);
    // The point lies 300 along the line from (480, 500). That is 480 + 217.9 and 500 − 206.2 with
    // the fractions dropped, which gives (697, 293).
    EXPECT_EQ(a, (std::array<float, 2>{697, 293}));
    EXPECT_EQ(b, (std::array<float, 2>{1117, 713}));
    // At distance 0 the point is the start of the line itself.
    EXPECT_EQ(level14a::spawnLinePoint(0, 0), (std::array<float, 2>{480, 500}));
}

TEST_F(Level14a, TheTurretCountIsTakenOncePerCallSo21CanStand) {
    struct Case {
        int standing;
        std::size_t turrets;
    };
    // The count is read once per call. With 19 standing, both new turrets come even though the
    // first makes 20, giving 21. With 20 standing, none come; with 0, both come.
    for (const Case c : {Case{19, 2}, Case{20, 0}, Case{0, 2}}) {
        standTurrets(c.standing);
        wave.spawns.clear();
        const auto made = wave.markersAt(2005);
        ASSERT_EQ(made.size(), c.turrets) << c.standing;
        for (const auto& m : made) {
            EXPECT_STREQ(m->enemy->className(), "laser14a");
            EXPECT_EQ(m->enemy->canNudge, 0);
            EXPECT_EQ(m->enemy->time, 120);
            EXPECT_EQ(m->enemy->attacktimer, 120);
            EXPECT_EQ(m->length, 20);
        }
    }
    // The list is emptied again, so no turret built here outlives the test.
    standTurrets(0);
}

TEST_F(Level14a, TheBoundaryTicksSpawnNothing) {
    // These ticks lie on the wave's section boundaries. Each must add no marker, with the combo
    // held at 0.
    for (const int t : {400, 1200, 2000, 2400}) {
        wave.spawns.clear();
        EXPECT_TRUE(wave.markersAt(t, 0).empty()) << t;
    }
    // A tick just before the first boundary still spawns, so the empty results above come from the
    // ticks chosen and not from a dead spawner.
    const auto spinners = wave.markersAt(396);
    ASSERT_EQ(spinners.size(), 1u);
    EXPECT_STREQ(spinners[0]->enemy->className(), "spinner14a");
}

TEST_F(Level14a, TheJudgementAt2400) {
    // The shared helper checks both exit targets. It leaves global state behind, so the parameters
    // are cleared before the bonus run is checked.
    testsupport::expectExitJudgement<level14a>({.exit2 = 1400, .exit3 = 1800}, [](level14a& s) { s.createent(); });
    resetStageParams();
    // With combo 1400 the wave keeps running through tick 3000 and reports its end only on 3001.
    EXPECT_EQ(wave.call(2400, 1400), 0);
    EXPECT_EQ(wave.call(3000, 1400), 0);
    EXPECT_EQ(wave.call(3001, 1400), 1);
}

TEST_F(Level14a, WithoutExitsTheBonusEndDoesNotEndTheWave) {
    testsupport::expectBonusEndNeedsExits<level14a>({.exit2 = 1400, .exit3 = 1800}, 3000,
                                                 [](level14a& s) { s.createent(); });
}

TEST_F(Level14a, TheChallengeThrowsBombPairsFromATurningCircle) {
    // Practice mode 1 runs the challenge. The drift angle is set one short of the tick, so the
    // call is seen to move it from 69 to 70.
    stage.practicemode = 1;
    stage.driftangle = 69;
    wave.enemies.clear();
    EXPECT_EQ(wave.call(70), 0);
    EXPECT_FLOAT_EQ(stage.driftangle, 70);
    EXPECT_EQ(stage.practiceallowbonus, 0);
    ASSERT_EQ(wave.enemies.count(), 2u);
    auto first = std::dynamic_pointer_cast<driftbomb>(wave.enemies.first());
    auto second = std::dynamic_pointer_cast<driftbomb>(wave.enemies.last());
    ASSERT_NE(first, nullptr);
    // The two bombs sit at opposite ends of a diameter about (800, 600). Their offsets are (∓376,
    // ∓137), about 400 from the centre, and their headings are 180 apart.
    EXPECT_NEAR(first->x, 424, 0.5);
    EXPECT_NEAR(first->y, 463, 0.5);
    EXPECT_FLOAT_EQ(first->Angle, -20);
    EXPECT_NEAR(second->x, 1176, 0.5);
    EXPECT_NEAR(second->y, 737, 0.5);
    EXPECT_FLOAT_EQ(second->Angle, 160);
    // On ticks 1200 and 2400 the circle does not turn and no bombs are thrown.
    for (const int t : {1200, 2400}) {
        const float before = stage.driftangle;
        wave.enemies.clear();
        wave.call(t);
        EXPECT_FLOAT_EQ(stage.driftangle, before) << t;
        EXPECT_TRUE(wave.enemies.empty()) << t;
    }
    wave.call(1240);
    EXPECT_EQ(wave.enemies.count(), 2u);
    // Tick 2401 ends the challenge wave, and it never places spawn markers.
    EXPECT_EQ(wave.call(2401), 1);
    EXPECT_TRUE(wave.spawns.empty()) << "no markers in the challenge";
    // Both resetproperties and practicereset return the drift angle to 0.
    stage.resetproperties();
    EXPECT_FLOAT_EQ(stage.driftangle, 0);
    stage.driftangle = 5;
    stage.practicereset(wave.enemies);
    EXPECT_FLOAT_EQ(stage.driftangle, 0);
}

TEST_F(Level14a, TheRecordKeepsOnlyAHigherCombo) {
    stage.practicemode = 1;
    levelProfiles[13][0].misc = 900;
    // An equal combo of 900 still wins the challenge but sets no new record. Only 901 replaces it.
    EXPECT_EQ(stage.getchallenge(0, 0, 900, 0, 0), 1);
    EXPECT_EQ(stage.gotnewchallengescore, 0);
    EXPECT_EQ(stage.getchallenge(0, 0, 901, 0, 0), 1);
    EXPECT_EQ(levelProfiles[13][0].misc, 901);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
}

TEST_F(Level14a, BulletsDieOnTheTiltedOutlineAndOutsideCircle500InTheChallenge) {
    // A return of 1 lets the bullet live and 0 ends it. The arena centre lives; a point on the
    // tilted wall dies.
    EXPECT_EQ(stage.checkbordercollisions(800, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(950, -465), 0) << "on the wall (700, -220)-(1200, -710)";
    stage.practicemode = 1;
    // In the challenge the tilted wall no longer kills. Instead (1300, -600), 500 from the centre,
    // is outside.
    EXPECT_EQ(stage.checkbordercollisions(950, -465), 1);
    EXPECT_EQ(stage.checkbordercollisions(1300, -600), 0);
}

// The green grunt rocks of the backdrop stand still at full alpha, which nothing sets again.
TEST_F(Level14a, TheBackdropRocksAreDrawnAtFullAlpha) {
    ASSERT_EQ(stage.rocks.size(), 50u);
    for (int tick = 0; tick < 3; ++tick) {
        for (std::size_t i = 0; i < stage.rocks.size(); ++i)
            ASSERT_FLOAT_EQ(stage.rocks.field.objects[i]->brush.alpha, 1) << "tick " << tick << ", rock " << i;
        // One backdrop tick runs between checks, so the alpha is seen to stay at 1 across three
        // ticks.
        stage.backgrounds(0, 0, 0);
    }
}

TEST_F(Level14a, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    // The expected count is 3 entities, plus 3 + 50 + 50 more when the setting is 1.
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level14a>(
        [](int, int setting) -> std::size_t { return 3 + (setting == 1 ? 3 + 50 + 50 : 0); });
}

}  // namespace
