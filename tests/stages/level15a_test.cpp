// level15a: the turrets' first target, the fuses (a fuse at exactly 0 stands; one standing at
// 2401 fails the wave), the burst that clears the arena without score and starts phase 2 at
// radius 300 with no shot in flight, the heart's marker at phase2timer 10 with 120 ticks of
// warning, a death in phase 2 that must not count as the heart beaten, the phase-2 time limit
// and its HUD, the deadly lines drawn and deadly whatever the combo, and the challenge's rival.
#include "stages/level15a.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/bigheart.h"
#include "enemies/grunt.h"
#include "enemies/redplayer.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/shots/bulletbase.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "test_shot.h"

namespace {

using testsupport::TestShot;

class Level15a : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 0;
        platform::seedRnd(7);
        stage.createent();
    }
    void TearDown() override {
        stage.Free();
        resetStageParams();
        backgrounds = 1;
    }
    // The fuse i's 40 x 40 box.
    rect fuseBox(int i) const {
        const float a = 90 * static_cast<float>(i) + 45;
        const float fx = 800 + 500 * std::cos(a * 3.14159265f / 180);
        const float fy = 600 - 500 * std::sin(a * 3.14159265f / 180);
        return rect{fx - 5, fy - 5, 10, 10};
    }
    void destroyAllFuses() {
        for (int i = 0; i < level15a::kFuses; ++i) {
            TestShot shot(31, fuseBox(i));
            stage.checkshootables(shot);
        }
    }
    // One tick of the stage as the session orders it: border step, effects, wave script.
    int tick(int t, int combo = 0) {
        stage.camtimer += 1;
        stage.backgrounds(0, 0, 0);
        stage.addeffects(sparks, rings, explosions);
        return wave.call(t, combo);
    }

    testsupport::TemplateModels templates{&bordermeshes[2], &mesh15alasers, &newfusemesh, &bigheartmesh,
                                          &newplayerbody2mesh, &newplayerspikes3mesh};
    level15a stage;
    testsupport::WaveProbe wave{stage};
    GlShrapList sparks;
    FlameRingList rings;
    ExplosionList explosions;
};

TEST_F(Level15a, TheTurretsFirstHeadForZeroOrHalfARound) {
    stage.backgrounds(0, 0, 0);
    EXPECT_TRUE(stage.lasertarget == 0 || stage.lasertarget == 180) << stage.lasertarget;
    EXPECT_EQ(stage.canpause, 1);
}

TEST_F(Level15a, AFuseAtExactlyZeroStandsAndTakesTheNextShot) {
    TestShot shot(30, fuseBox(0));
    EXPECT_EQ(stage.checkshootables(shot), 0);  // never spent
    EXPECT_FLOAT_EQ(stage.fuseenergy[0], 0);
    EXPECT_EQ(stage.exfuse[0], 0);
    EXPECT_EQ(stage.checkshootables(shot), 0);
    EXPECT_LT(stage.fuseenergy[0], 0);
    EXPECT_EQ(stage.exfuse[0], 1);
    EXPECT_EQ(stage.destroyphase, 0);
}

TEST_F(Level15a, AFuseStandingAfterTheDeadlineFailsTheWave) {
    for (int i = 1; i < level15a::kFuses; ++i) {
        TestShot shot(31, fuseBox(i));
        stage.checkshootables(shot);
    }
    EXPECT_EQ(wave.call(2400), 0);
    EXPECT_EQ(wave.call(2401), 1);
    EXPECT_EQ(stage.wavefailed, 1);
}

TEST_F(Level15a, TheLastFuseStartsTheBurstThatClearsTheArenaAndPhaseTwoFollows) {
    wave.enemies.addLast(grunt::Create(700, 600, "grunt4", 1, 0, 0));
    wave.call(5);  // the opening grunts' markers
    ASSERT_GT(wave.spawns.count(), 0u);
    destroyAllFuses();
    EXPECT_EQ(stage.destroyphase, 1);
    EXPECT_EQ(stage.phase, 1);
    int t = 6;
    int phaseTwoAfter = 0;
    for (int n = 1; n <= 30 && phaseTwoAfter == 0; ++n) {
        tick(t++);
        if (stage.lastrad > 20 && stage.lastrad < 300) {
            EXPECT_EQ(wave.enemies.count(), 0u);
            EXPECT_EQ(wave.spawns.count(), 0u);
        }
        if (stage.phase == 2) phaseTwoAfter = n;
    }
    // No shot was tested after the last fuse: phase 2 still begins as the burst reaches 300.
    EXPECT_EQ(phaseTwoAfter, 25);
    EXPECT_EQ(stage.lastrad, 300);
    EXPECT_EQ(wave.call(2401), 0);  // the phase-1 limit no longer applies
}

TEST_F(Level15a, TheHeartComesAtPhaseTwoTickTenWithItsWarningAndWinsOnlyAfterThreeHundred) {
    stage.phase = 2;
    stage.destroyphase = 1;
    stage.lastrad = 600;
    for (int t = 1; t < 10; ++t) wave.call(t);
    EXPECT_EQ(wave.spawns.count(), 0u);
    const auto markers = wave.markersAt(10);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->length, 120);  // it enters at phase2timer 130
    auto heart = std::dynamic_pointer_cast<bigheart>(markers[0]->enemy);
    ASSERT_TRUE(heart);
    EXPECT_FLOAT_EQ(heart->ypos, 430);
    EXPECT_EQ(heart->lev, 15);
    // The heart in the list, then beaten at phase2timer 200: the wave waits for 301.
    wave.enemies.addLast(heart);
    for (int t = 11; t <= 200; ++t) EXPECT_EQ(wave.call(t), 0);
    wave.enemies.clear();
    for (int t = 201; t <= 300; ++t) EXPECT_EQ(wave.call(t), 0);
    EXPECT_EQ(wave.call(301), 1);
    EXPECT_EQ(stage.wavefailed, 0);
}

TEST_F(Level15a, ADeathInPhaseTwoIsNotTheHeartBeaten) {
    stage.phase = 2;
    stage.destroyphase = 1;
    stage.lastrad = 600;
    for (int t = 1; t <= 399; ++t) {
        wave.call(t);
        if (t == 130) wave.enemies.addLast(bigheart::Create(0, 0, "", 1, 0, 0));
    }
    // The ship dies at phase2timer 400: the death clears the list and the clock goes on.
    wave.enemies.clear();
    EXPECT_EQ(stage.resettime(400, 400), 400);
    EXPECT_EQ(stage.spawnbosstime, 409);
    for (int t = 400; t < 409; ++t) EXPECT_EQ(wave.call(t), 0) << t;
    const auto markers = wave.markersAt(409);
    EXPECT_EQ(markers.size(), 1u);  // the next life's heart
}

TEST_F(Level15a, FiveThousandTicksOfPhaseTwoFailAndTheHudCountsDownFromEightyThree) {
    stage.phase = 2;
    stage.destroyphase = 1;
    stage.lastrad = 600;
    wave.call(1);
    TextList texts;
    stage.newaddtext(texts, 1, 0, 60, 0, 0, 15, 0, 3, 1, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "Timeout:");
    EXPECT_EQ(stage.hudextraline2, "83");
    stage.phase2timer = 4998;
    wave.enemies.addLast(grunt::Create(700, 600, "grunt4", 1, 0, 0));
    EXPECT_EQ(wave.call(2), 0);
    EXPECT_EQ(wave.call(3), 1);
    EXPECT_EQ(stage.wavefailed, 1);
    EXPECT_EQ(wave.enemies.first()->Kill, 1);
}

TEST_F(Level15a, TheExitsFollowTheComboStrictlyAbove) {
    struct Case {
        int combo, unlocked;
    };
    for (const Case c : {Case{800, 0}, Case{801, 1}, Case{1000, 1}, Case{1001, 2}}) {
        wave.call(10, c.combo);
        EXPECT_EQ(exitsunlocked, c.unlocked) << c.combo;
    }
}

TEST_F(Level15a, TheSquareKillsAndIsDrawnWhateverTheCombo) {
    auto ship = player::Create(800, 600);
    ship->createent();
    ASSERT_NE(ship->entity, nullptr);
    stage.backgrounds(0, 0, 0);
    const auto edges = stage.square();
    const float mx = (edges[0].x1 + edges[0].x2) / 2, my = (edges[0].y1 + edges[0].y2) / 2;
    PositionEntity(ship->entity, mx, my, 0);
    exitsunlocked = 2;
    EXPECT_EQ(stage.checktrapcollisions(*ship), 1);
    PositionEntity(ship->entity, 800, -600, 0);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0);
    // The V of phase 2.
    stage.phase = 2;
    PositionEntity(ship->entity, 625, -315, 0);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 1);
    ship->Free();
}

TEST_F(Level15a, TheChallengeIsARaceAgainstTheRival) {
    stage.Free();
    stage.practicemode = 1;
    stage.createent();
    EXPECT_EQ(stage.fuses[0], nullptr);
    const auto markers = wave.markersAt(10);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<redplayer>(markers[0]->enemy));
    EXPECT_EQ(wave.call(250), 0);
    EXPECT_EQ(wave.call(251), 1);  // nothing left after 250
}

TEST_F(Level15a, TheChallengeKeepsTheShortestTime) {
    levelProfiles[14][0].misc = 65;
    levelProfiles[14][0].misc2 = 30;
    stage.practicemode = 1;
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 65, 30), 1);
    EXPECT_EQ(stage.gotnewchallengescore, 0);
    stage.getchallenge(0, 0, 0, 65, 5);
    EXPECT_EQ(levelProfiles[14][0].misc2, 5);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    levelProfiles[14][0].misc = 1000;
    levelProfiles[14][0].misc2 = 0;
}

}  // namespace
