// level10a: the core's energy under shots and the close-range attack, the blast and the heart's
// arrival, the end of the wave (heart killed, or the core left standing at 2400), the exits of
// the live combo (strictly greater), the crawler bullets and the orbiter waves, the blades and
// the bullet circle, the challenge's exact score and its kept record, and setting up and freeing.
#include "stages/level10a.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/bigheart.h"
#include "enemies/enemybullet.h"
#include "enemies/ring_orbiters.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/flamering.h"
#include "session/player.h"
#include "session/shots/bullet.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"

namespace {

class Level10a : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        levelProfiles[9][0].misc = 0;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[9][0].misc = 0;
    }
    // A shot of the given damage over the core.
    int shoot(float damage) {
        auto shot = bullet::Create(800, -600, 0, 0, 1);
        shot->damage = damage;
        shot->collrect = rect{795, 595, 10, 10};
        return stage.checkshootables(*shot);
    }
    // Runs the blast tick by tick as the session does (Update, effects, script) until the heart
    // arrives; returns the number of ticks.
    int blastUntilHeart(int gametimer) {
        int ticks = 0;
        while (stage.killcrawlers == 0 && ticks < 100) {
            stage.Update(nullptr, gametimer, 0, 0);
            stage.addeffects(sparks, rings, explosions);
            wave.call(gametimer++);
            ++ticks;
        }
        return ticks;
    }

    testsupport::TemplateModels templates{&bordermeshes[9], &bordermeshes[2], &border112mesh, &border113mesh,
                                          &newcrawler2mesh, &bigheartmesh, &neworbitermesh};
    level10a stage;
    testsupport::WaveProbe wave{stage};
    GlShrapList sparks;
    FlameRingList rings;
    ExplosionList explosions;
};

TEST_F(Level10a, EveryCallStoresTheParameters) {
    EXPECT_EQ(wave.call(-1), 0);
    EXPECT_EQ(leveltitle, "Shoot The Core!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(midwavetime, 120000);
    EXPECT_EQ(bonusendtime, 300000);
    EXPECT_EQ(exit2combo, 500);
    EXPECT_EQ(exit3combo, 700);
    EXPECT_EQ(stage.medaltarget, 1000);
    EXPECT_FLOAT_EQ(camspeed, 0.5f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 3);
}

// Every shot costs at least one whole point of the core's 300: plain and split shots 1, lasers 2.
TEST_F(Level10a, ThreeHundredHitsOrOneHundredFiftyLaserHitsDestroyTheCore) {
    struct Case {
        float damage;
        int hits;
    };
    for (const Case& c : {Case{1.0f, 300}, Case{0.5f, 300}, Case{2.0f, 150}}) {
        stage.coreenergy = 300;
        int hits = 0;
        while (stage.coreenergy > 0 && hits < 1000) {
            ASSERT_EQ(shoot(c.damage), 1);
            ++hits;
        }
        EXPECT_EQ(hits, c.hits) << "damage " << c.damage;
        EXPECT_EQ(stage.flashmiddle, 1);
    }
    EXPECT_EQ(stage.addcombo(), 1) << "every hit adds to the combo";
    auto away = bullet::Create(0, 0, 0, 0, 1);
    away->collrect = rect{100, 100, 5, 5};
    EXPECT_EQ(stage.checkshootables(*away), 0);
    stage.killcrawlers = 1;
    EXPECT_EQ(shoot(1), 0) << "once the heart came the core takes no shots";
}

TEST_F(Level10a, TheCloseRangeAttackTakesFiveATickWhileItReachesTheCore) {
    auto ship = player::Create(800, -850);
    EXPECT_EQ(stage.checkCRAtrapcollisions(*ship, 10), 1);  // 120 + 158 reach 278 > 250
    EXPECT_EQ(stage.coreenergy, 295);
    EXPECT_EQ(stage.checkCRAtrapcollisions(*ship, 0), 0);
    ship->y = -900;
    EXPECT_EQ(stage.checkCRAtrapcollisions(*ship, 10), 0);
    EXPECT_EQ(stage.coreenergy, 295);
}

// At lastrad 144 (the twelfth tick of the blast) the list is freed and the heart comes; its
// death (an empty list) ends the wave as won.
TEST_F(Level10a, TheBlastBringsTheHeartAtOneFortyFourAndItsDeathEndsTheWave) {
    stage.createent();
    wave.enemies.addLast(orbiter10a::Create(380, 0, "", 0.7f, 0, 0));
    stage.coreenergy = 0;
    EXPECT_EQ(blastUntilHeart(1000), 12);
    EXPECT_EQ(stage.lastrad, 144);
    ASSERT_EQ(wave.enemies.count(), 1u);
    auto heart = std::dynamic_pointer_cast<bigheart>(wave.enemies.first());
    ASSERT_NE(heart, nullptr);
    EXPECT_FLOAT_EQ(heart->speed, 1);
    EXPECT_EQ(heart->dospin, 0);
    EXPECT_FLOAT_EQ(heart->energy, 500);
    EXPECT_EQ(rings.count(), 2u) << "a flame ring on the stage's timer ticks 5 and 10";
    EXPECT_EQ(wave.call(3000), 0) << "no deadline once the core is down";
    wave.enemies.remove(heart);
    heart->Free();
    EXPECT_EQ(wave.call(3001), 1);
    EXPECT_EQ(stage.wavefailed, 0);
    EXPECT_EQ(stage.alldone, 1);
    stage.Free();
}

TEST_F(Level10a, ACoreLeftAloneFailsTheWaveAt2400) {
    EXPECT_EQ(wave.call(2399), 0);
    EXPECT_EQ(wave.call(2400), 1);
    EXPECT_EQ(stage.wavefailed, 1);
}

TEST_F(Level10a, TheExitsFollowTheLiveComboStrictlyAboveTheirTargets) {
    for (const auto& [combo, unlocked] : std::vector<std::pair<int, int>>{{500, 0}, {501, 1}, {700, 1}, {701, 2}, {3, 0}}) {
        wave.call(7, combo);
        EXPECT_EQ(exitsunlocked, unlocked) << "combo " << combo;
    }
}

TEST_F(Level10a, OrbiterWavesComeOnlyAboveComboOneHundredAndAlternateTheirTurn) {
    stage.playerx = 800;
    stage.playery = -1000;  // straight below the centre
    EXPECT_TRUE(wave.markersAt(200, 100).empty());
    EXPECT_TRUE(wave.markersAt(201, 500).empty());
    const auto first = wave.markersAt(400, 101);
    ASSERT_EQ(first.size(), 10u);
    const float a0 = angleBetween(800, 1000, 800, 600) + 270;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto& m = *first[i];
        EXPECT_EQ(m.length, 1);
        EXPECT_FLOAT_EQ(m.enemy->radius, i % 2 == 0 ? 380 : 450);
        EXPECT_FLOAT_EQ(m.enemy->Angle, a0 + 7 * static_cast<float>(i / 2));
        EXPECT_FLOAT_EQ(m.enemy->speed, 0.7f);
    }
    const auto second = wave.markersAt(600, 101);
    ASSERT_EQ(second.size(), 10u);
    EXPECT_FLOAT_EQ(second[0]->enemy->speed, -0.7f);
    stage.coreenergy = 1;
    EXPECT_TRUE(wave.markersAt(800, 900).empty()) << "not once the core is almost gone";
    EXPECT_TRUE(wave.markersAt(2400, 900).empty());
}

TEST_F(Level10a, TheCrawlersFireGreenBallsEveryFifteenTicksFromTheirArenaAngles) {
    EXPECT_EQ(wave.call(14), 0);
    EXPECT_EQ(wave.enemies.count(), 0u);
    wave.call(15);
    ASSERT_EQ(wave.enemies.count(), 12u);
    const auto b = std::dynamic_pointer_cast<enemybullet>(wave.enemies.first());
    EXPECT_FLOAT_EQ(b->oldx, 800 + 135 * cosDeg(15));
    EXPECT_FLOAT_EQ(b->oldy, 600 + 135 * sinDeg(15));
    EXPECT_FLOAT_EQ(b->radius, 40);
    EXPECT_FLOAT_EQ(b->rd, 0);
    EXPECT_FLOAT_EQ(b->bl, 0);
    EXPECT_FLOAT_EQ(b->speed, 3);
    stage.coreenergy = 0;
    wave.call(30);
    EXPECT_EQ(wave.enemies.count(), 12u) << "a destroyed core's crawlers stop";
}

TEST_F(Level10a, TheChallengeFiresFasterBallsEveryFourTicks) {
    stage.practicemode = 1;
    stage.Update(nullptr, 1, 0, 0);
    EXPECT_FLOAT_EQ(stage.practicespeedmod, 6);
    wave.call(4);
    ASSERT_EQ(wave.enemies.count(), 12u);
    EXPECT_FLOAT_EQ(wave.enemies.first()->speed, 4.5f);
}

TEST_F(Level10a, BulletsLiveInsideTheCircleAndTheBladesStopThemWhileTheBlastIsSmall) {
    EXPECT_EQ(stage.checkbordercollisions(800, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1299, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1300, -600), 0);
    // blade 0 at camtimer 0: from angle -15 to 0 and -15 to -30 on the circle of 335
    const float bx = 800 + 335 * cosDeg(-7), by = -600 + 335 * sinDeg(-7);
    EXPECT_EQ(stage.checkbordercollisions(bx, by), 0);
    EXPECT_EQ(stage.checkbordercollisions(800 + 335 * cosDeg(15), -600 + 335 * sinDeg(15)), 1) << "between blades";
    stage.lastrad = 60;
    EXPECT_EQ(stage.checkbordercollisions(bx, by), 1);
}

TEST_F(Level10a, TheCountdownShowsFortyAtZeroAndZeroFrom2341) {
    stage.Update(nullptr, 0, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "Timeout:");
    EXPECT_EQ(stage.hudextraline2, "40");
    stage.Update(nullptr, 2341, 0, 0);
    EXPECT_EQ(stage.hudextraline2, "0");
    stage.killcrawlers = 1;
    stage.Update(nullptr, 2342, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "");
}

// Exactly 28000 wins; the record holds the last wave score, also over a won 28000.
TEST_F(Level10a, TheChallengeIsWonWithExactly28000AndTheRecordHoldsTheLastScore) {
    struct Case {
        std::int64_t score;
        int won;
        int recordAfter;
    };
    for (const Case& c : {Case{27999, 0, 27999}, Case{28001, 0, 28001}, Case{12, 0, 12}, Case{28000, 1, 28000},
                          Case{27999, 0, 27999}, Case{28000, 1, 28000}, Case{50000, 0, 50000}}) {
        stage.gotnewchallengescore = 0;
        EXPECT_EQ(stage.getchallenge(0, c.score, 0, 0, 0), c.won) << c.score;
        EXPECT_EQ(levelProfiles[9][0].misc, c.recordAfter) << c.score;
        EXPECT_EQ(stage.gotnewchallengescore, c.won);
    }
}

TEST_F(Level10a, ARetryResetsTheCoreAndTheRings) {
    stage.coreenergy = 3;
    stage.lastrad = 96;
    stage.killcrawlers = 1;
    stage.crawlangle1[2] = 7;
    stage.resetproperties();
    EXPECT_EQ(stage.coreenergy, 300);
    EXPECT_EQ(stage.lastrad, 0);
    EXPECT_EQ(stage.killcrawlers, 0);
    EXPECT_FLOAT_EQ(stage.crawlangle1[2], 135);
    EXPECT_FLOAT_EQ(stage.crawlangle2[2], 165);
}

// Setting up and freeing leaves the engine's entity count where it was, in both versions, with
// and without the backdrop; a second Free is harmless.
TEST_F(Level10a, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level10a>(
        [](int, int setting) -> std::size_t {
            return 3 + 4 + 12 + (setting == 1 ? 3 : 0);
        },
        [](level10a& s, int, int) {
            EXPECT_FLOAT_EQ(s.p1starty, -1010);
        });
}

}  // namespace
