// level11c: the hand's sweep and its rest, the hands as traps (from radius 0) until the exits
// open, the hub's snakes and the hand's snakes and birds, the bonus ring, the judgement, the
// bullet challenge's column, sweep and end, its record, and setting up and freeing.
#include "stages/level11c.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/degree_trig.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/steering_hunters.h"
#include "enemies/winged_zappers.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"

namespace {

class Level11c : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        // The challenge record [10][2] is zeroed before and after each test, so the comparisons
        // against the record start from 0.
        levelProfiles[10][2].misc = 0;
    }
    void TearDown() override {
        resetStageParams();
        levelProfiles[10][2].misc = 0;
    }
    template <typename Enemy>
    int markersOf(int t, int combo = 0) {
        // Only markers whose enemy is of the requested type are counted at tick t.
        int n = 0;
        for (const auto& m : wave.markersAt(t, combo))
            if (std::dynamic_pointer_cast<Enemy>(m->enemy) != nullptr) ++n;
        return n;
    }
    // The templates are declared before the stage, so they are built first and exist when the
    // stage and its spawns copy from them.
    testsupport::TemplateModels templates{&bordermeshes[9], &bordermeshes[2], &snake2mesh, &mesh14bcenter,
                                          &birdwingmesh, &mesh13cwing, &newgrunt13mesh, &mesh14bship};
    level11c stage;
    testsupport::WaveProbe wave{stage};
};

TEST_F(Level11c, EveryCallStoresTheParameters) {
    EXPECT_EQ(wave.call(-1), 0);
    EXPECT_EQ(leveltitle, "Limbclock is Mental!");
    EXPECT_EQ(exit2combo, 600);
    EXPECT_EQ(exit3combo, 800);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 3);
    EXPECT_EQ(stage.medaltarget, 1600);
}

TEST_F(Level11c, TheHandTurnsWhileTheShipMovesAndRestsAt90Otherwise) {
    stage.p1canmove = 1;
    for (int t = 0; t < 4; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_FLOAT_EQ(stage.handangle, 93);
    stage.p1canmove = 0;
    // One tick without movement sets the hand straight back to 90, wherever it had turned.
    stage.Update(nullptr, 5, 0, 0);
    EXPECT_FLOAT_EQ(stage.handangle, 90);
}

TEST_F(Level11c, TheHandKillsFromTheCentreOutUntilTheExitsOpen) {
    player p1;
    // With angle 0 the hand points right from the hub at (800, -600) to x = 1230. Points at 810,
    // 1000 and 1229 are on it; 1240 is past the tip.
    stage.handangle = 0;  // pointing right: world (800..1230, -600)
    for (const auto& [x, kills] : std::vector<std::pair<float, int>>{{810, 1}, {1000, 1}, {1229, 1}, {1240, 0}}) {
        p1.x = x;
        p1.y = -600;
        EXPECT_EQ(stage.checktrapcollisions(p1), kills) << x;
    }
    p1.x = 800;
    p1.y = -500;  // above the hub, off the hand
    EXPECT_EQ(stage.checktrapcollisions(p1), 0);
    p1.x = 1000;
    p1.y = -600;
    // Once the exits are unlocked the hand no longer kills, even at a point on it.
    exitsunlocked = 1;
    EXPECT_EQ(stage.checktrapcollisions(p1), 0);
}

TEST_F(Level11c, TheChallengesShortHandKillsFrom50To180AtTwoFifthsOfTheAngle) {
    stage.practicemode = 1;
    // The short hand stands at two fifths of the angle, 225 × 2/5 = 90, and kills from 50 to 180
    // out from the hub.
    stage.handangle = 225;  // long hand down-left; short hand at 90: straight up
    player p1;
    p1.x = 800;
    p1.y = -600 + 100;
    // A point 100 above the hub is within 50..180, so it is killed; at 190 it is past the short
    // hand.
    EXPECT_EQ(stage.checktrapcollisions(p1), 1);
    p1.y = -600 + 190;
    EXPECT_EQ(stage.checktrapcollisions(p1), 0);
    // Outside the challenge there is no short hand, so the point 100 above the hub is safe.
    stage.practicemode = 0;
    p1.y = -600 + 100;
    EXPECT_EQ(stage.checktrapcollisions(p1), 0);
}

TEST_F(Level11c, SnakesFromTheHubUntil600ThenOnTheHandAndTheFirstBirdAt825) {
    EXPECT_EQ(markersOf<snake2>(3), 1);
    const auto hub = wave.markersAt(597);
    ASSERT_EQ(hub.size(), 1u);
    // The hub's last snake, at 597, has energy 1.
    EXPECT_EQ(hub[0]->enemy->energy, 1);
    EXPECT_EQ(markersOf<snake2>(600), 0);
    // From 600 on, snakes come from the hand: none at 600 itself, one at 605.
    EXPECT_EQ(markersOf<snake2>(605), 1);
    int firstBird = 0;
    // The scan over 801..899 stops at the first tick with a bird, which must be 825.
    for (int t = 801; t < 900 && firstBird == 0; ++t)
        if (markersOf<bird>(t) > 0) firstBird = t;
    EXPECT_EQ(firstBird, 825);
    // A snake on the hand lies along it.
    stage.handangle = 0;
    const auto on = wave.markersAt(1005);
    ASSERT_FALSE(on.empty());
    // With the hand at 0, a snake spawned at 1005 lies along the hand at y = 600 and at least 830
    // out in x.
    EXPECT_NEAR(on[0]->enemy->y, 600, 0.01f);
    EXPECT_GE(on[0]->enemy->x, 830 - 0.01f);
    EXPECT_EQ(markersOf<snake2>(2400), 0);
}

TEST_F(Level11c, TheBonusRingTurnsTwoDegreesATickAndTheWaveEndsAt3000) {
    exitsunlocked = 1;
    // With the exits unlocked, tick 2404 brings a bonus grunt, and each call turns the ring by 2
    // degrees: 2, then 4.
    EXPECT_EQ(markersOf<grunt>(2404), 1);
    EXPECT_EQ(stage.rotang, 2);
    wave.call(2405);
    EXPECT_EQ(stage.rotang, 4);
    EXPECT_EQ(wave.call(2999), 0);
    // Call 2999 keeps the wave going; 3000 ends it.
    EXPECT_EQ(wave.call(3000), 1);
}

// The judgement at 2400 is checked against combos of 600 and 800.
TEST_F(Level11c, TheJudgementAt2400) { testsupport::expectExitJudgement<level11c>({.exit2 = 600, .exit3 = 800}); }

TEST_F(Level11c, WithoutExitsTheBonusEndDoesNotEndTheWave) {
    // The shared helper checks that without an unlocked exit the end of the bonus does not end the
    // wave.
    testsupport::expectBonusEndNeedsExits<level11c>({.exit2 = 600, .exit3 = 800});
}

// Only enemy bullets are counted, so the grunt added below is left out.
int bulletsIn(EnemyList& list) {
    int n = 0;
    for (const auto& e : list)
        if (dynamic_cast<enemybullet*>(e.get()) != nullptr) ++n;
    return n;
}

TEST_F(Level11c, TheChallengeColumnSweepsCurlsAndIsGoneAt4001) {
    stage.practicemode = 1;
    // With rotationtime still at 0, the column barely moves at call 15, so it fires no bullets.
    EXPECT_EQ(wave.call(15), 0);
    EXPECT_EQ(bulletsIn(wave.enemies), 0) << "the swing barely moves yet";
    // rotationtime is set to 13; the bullets' values then follow from 14, one tick further on.
    stage.rotationtime = 13;  // the 15th call
    EXPECT_EQ(wave.call(15), 0);
    ASSERT_EQ(bulletsIn(wave.enemies), 31);
    const auto& last = *std::dynamic_pointer_cast<enemybullet>(wave.enemies.last());
    // The last of the 31 bullets has origangmod −0.4 + 0.3 = −0.1 and a life of 4050. Its speed is
    // 3 × sin(0.075° × 14) and its curl is origangmod × sin(0.2° × 14).
    EXPECT_FLOAT_EQ(last.origangmod, -0.4f + 0.3f);
    EXPECT_EQ(last.life, 4050);
    EXPECT_FLOAT_EQ(last.speed, 3 * sinDeg(0.075f * 14));
    EXPECT_FLOAT_EQ(last.anglemod, last.origangmod * sinDeg(0.2f * 14));
    auto other = grunt::Create(800, 600, "grunt13", 3, 0, 0);
    // A grunt is added so the end can be seen to clear only the bullets.
    wave.enemies.addLast(other);
    stage.rotationtime = 2399;
    wave.call(2400);
    // From rotationtime 2400 on, the speed factor rises from 3 to 4.
    EXPECT_FLOAT_EQ(last.speed, 4 * sinDeg(0.075f * 2400));
    EXPECT_EQ(wave.call(4000), 0);
    // Call 4000 still returns 0. Call 4001 ends the challenge, removes every bullet and leaves the
    // grunt.
    EXPECT_EQ(wave.call(4001), 1);
    EXPECT_EQ(bulletsIn(wave.enemies), 0);
    EXPECT_EQ(wave.enemies.count(), 1u) << "other enemies stay";
    other->Free();
}

TEST_F(Level11c, TheChallengeKeepsABetterComboAndIsWonOnEveryEnd) {
    stage.practicemode = 1;
    levelProfiles[10][2].misc = 500;
    // A combo of 400 under the record of 500 still wins (returns 1), but sets no new record.
    EXPECT_EQ(stage.getchallenge(0, 0, 400, 0, 0), 1);
    EXPECT_EQ(stage.gotnewchallengescore, 0);
    // A combo of 501 beats the record: it is stored and flagged.
    EXPECT_EQ(stage.getchallenge(0, 0, 501, 0, 0), 1);
    EXPECT_EQ(levelProfiles[10][2].misc, 501);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    stage.practicemode = 0;
    // Outside the challenge getchallenge returns 0 whatever the combo.
    EXPECT_EQ(stage.getchallenge(0, 0, 900, 0, 0), 0);
}

TEST_F(Level11c, TheChallengeHandSwingsAndAResetStartsItAgain) {
    stage.practicemode = 1;
    stage.p1canmove = 1;
    for (int t = 1; t <= 10; ++t) wave.call(t);
    stage.Update(nullptr, 10, 0, 0);
    // After 10 calls the hand swings to 1080 × sin 0.5°, about 1080 × 0.008727 = 9.42 degrees.
    EXPECT_FLOAT_EQ(stage.handangle, 1080 * sinDeg(0.5f));
    stage.p1canmove = 0;
    stage.Update(nullptr, 10, 0, 0);
    // One tick without movement eases the hand to 90% of that, about 8.48.
    EXPECT_FLOAT_EQ(stage.handangle, 0.9f * 1080 * sinDeg(0.5f));
    // The reset zeroes rotationtime and the hand angle, so the swing starts again from 0.
    stage.practicereset(wave.enemies);
    EXPECT_EQ(stage.rotationtime, 0);
    EXPECT_FLOAT_EQ(stage.handangle, 0);
    // The enemies left in the list are freed, so their entities are released.
    for (const auto& e : wave.enemies) e->Free();
}

TEST_F(Level11c, BulletsLiveInside430OrInTheChallenge8030) {
    // Bullets live inside 430 of (800, -600): 429 is inside, 430 is out.
    EXPECT_EQ(stage.checkbordercollisions(800 + 429, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(800 + 430, -600), 0);
    stage.practicemode = 1;
    // In the challenge the bound grows to 8030, so a bullet 8029 out still lives.
    EXPECT_EQ(stage.checkbordercollisions(800 + 8029, -600), 1);
}

TEST(Level11cScene, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::TemplateModels templates{&bordermeshes[9], &bordermeshes[2], &snake2mesh, &mesh14bcenter};
    // Every mix of practicemode and backgrounds setting is built, run and freed with its own
    // stage.
    for (const int practicemode : {0, 1}) {
        for (const int setting : {0, 1}) {
            backgrounds = setting;
            level11c s;
            s.practicemode = practicemode;
            const auto before = TEntity::entity_list.size();
            s.createent();
            // Worked: with the setting off, 4 entities; with it on, 4 + 3 + 50 + 50 = 107, for
            // either practicemode.
            EXPECT_EQ(TEntity::entity_list.size(), before + 4 + (setting == 1 ? 3 + 50 + 50 : 0));
            for (int t = 0; t < 5; ++t) {
                s.backgrounds(0, 0, 0);
                s.Update(nullptr, t, 0, 0);
            }
            for (int t = 0; t < 60; ++t) {
                // Sixty exit-phase ticks at t = 2500, each followed by a backdrop update, must
                // hide the border before the stage is freed.
                s.Update(nullptr, 2500, 0, 1);
                s.backgrounds(0, 0, 0);
            }
            EXPECT_EQ(s.bordershidden, 1);
            s.Free();
            EXPECT_EQ(TEntity::entity_list.size(), before) << practicemode << "/" << setting;
        }
    }
    // The backgrounds setting is put back on, since the loop leaves it at 0.
    backgrounds = 1;
}

}  // namespace
