// level15b: the asteroid windows (none at 600 and 2000), the vortex's pull and core, the
// turn-over that waits for the last non-bullet enemy and lasts 360 ticks, the bullets' bursts a
// tick later, the first pattern 100 ticks into phase 2, the beams, the time limit, and the
// endless challenge (completed at wave tick 6000, the speed-up message from the second
// speed-up, a restart after a death from the top of the schedule).
#include "stages/level15b.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/drifting_rocks.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/shots/bullet.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "template_models.h"
#include "wave_probe.h"

namespace {

class Level15b : public ::testing::Test {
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
        levelProfiles[14][1].misc = 0;
        levelProfiles[14][1].challenge = 0;
    }
    int count(const char* className) {
        int n = 0;
        for (const auto& e : wave.enemies) n += std::string(e->className()) == className ? 1 : 0;
        return n;
    }
    void toPhaseTwo() {
        int t = 2000;
        while (stage.phase == 1 && t < 3000) wave.call(t++);
    }

    testsupport::TemplateModels templates{&bordermeshes[2], &boss15bmesh, &vortexmesh, &mesh14cbomb,
                                          &newplayerbody2mesh, &newplayerspikes3mesh};
    level15b stage;
    testsupport::WaveProbe wave{stage};
};

TEST_F(Level15b, NoAsteroidAtTheEdgesOfItsWindows) {
    struct Case {
        int t;
        int added;
    };
    for (const Case c : {Case{580, 1}, Case{600, 0}, Case{640, 2}, Case{620, 0}, Case{1960, 2}, Case{2000, 0}}) {
        const auto before = wave.enemies.count();
        wave.call(c.t);
        EXPECT_EQ(wave.enemies.count() - before, static_cast<std::size_t>(c.added)) << c.t;
    }
    wave.call(1800);
    EXPECT_EQ(stage.speedup, 1);
}

TEST_F(Level15b, AStillShipIsDraggedIntoTheCore) {
    auto ship = player::Create(800, 900);
    ship->createent();
    ship->canmove = 1;
    ASSERT_NE(ship->entity, nullptr);
    int died = 0;
    int ticks = 0;
    float lastDistance = 300;
    while (died == 0 && ticks < 1000) {
        ship->Updatecollrect();
        died = stage.checktrapcollisions(*ship);
        const float d = std::hypot(EntityX(ship->entity) - 800, EntityY(ship->entity) + 600);
        if (died == 0) {
            EXPECT_LT(d, lastDistance);
            lastDistance = d;
        }
        ++ticks;
    }
    EXPECT_EQ(died, 1);
    // 3.5 a tick from 300 to 200, then 1.5 a tick to the core's reach.
    EXPECT_GT(ticks, 100);
    ship->Free();
}

TEST_F(Level15b, TheTurnOverWaitsForTheLastAsteroidAndLasts360Ticks) {
    wave.enemies.addLast(vortexasteroid::Create(700, 1, "rocket", 1.5f, 0, 0));
    auto bullet = enemybullet::Create(500, 500, "", 2, 0, 20);
    wave.enemies.addLast(bullet);
    for (int t = 2000; t < 2100; ++t) wave.call(t);
    EXPECT_FLOAT_EQ(stage.bossrot, 0);
    EXPECT_EQ(wave.enemies.count(), 2u);
    wave.enemies.remove(wave.enemies.first());  // the asteroid goes
    int ticks = 0;
    for (int t = 2100; stage.phase == 1 && ticks < 1000; ++t, ++ticks) wave.call(t);
    EXPECT_EQ(ticks, 360);
    EXPECT_EQ(wave.enemies.count(), 0u);  // the bullet burst ...
    ExplosionList explosions;
    GlShrapList sparks;
    FlameRingList rings;
    stage.addeffects(sparks, rings, explosions);
    EXPECT_EQ(explosions.count(), 1u);  // ... and reaches the session a tick later
    EXPECT_EQ(stage.destroyphase, 1);
    EXPECT_EQ(stage.isVortex, 1);
    stage.Update(nullptr, 2460, 0, 0);
    EXPECT_EQ(stage.isVortex, 0);
}

TEST_F(Level15b, PatternOneBeginsAHundredTicksIntoPhaseTwo) {
    toPhaseTwo();
    ASSERT_EQ(stage.phase, 2);
    // The turn-over's last tick was the fight's first; 99 more, then the 101st at a multiple of 5.
    for (int t = 4901; t <= 4999; ++t) wave.call(t);
    EXPECT_EQ(wave.enemies.count(), 0u);
    wave.call(5000);
    EXPECT_EQ(count("enemybullet"), 6);  // three from each orb
}

TEST_F(Level15b, TheBossTimesOutAfter5000TicksAndTheHudShowsIt) {
    toPhaseTwo();
    TextList texts;
    wave.call(3000);
    stage.newaddtext(texts, 3000, 0, 60, 0, 0, 15, 1, 3, 1, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "Timeout:");
    EXPECT_EQ(stage.hudextraline2, "83");
    stage.timeout = 4998;
    EXPECT_EQ(wave.call(3001), 0);
    EXPECT_EQ(wave.call(3002), 1);
    EXPECT_EQ(stage.wavefailed, 1);
    EXPECT_LT(stage.bosshealth, 0);
}

TEST_F(Level15b, TheCloseRangeAttackWoundsTheBoss) {
    toPhaseTwo();
    auto ship = player::Create(800, -520);  // world position, as the session keeps it
    EXPECT_EQ(stage.checkCRAtrapcollisions(*ship, 10), 1);
    EXPECT_FLOAT_EQ(stage.bosshealth, 495);
    EXPECT_EQ(stage.flashboss, 1);
    auto far = player::Create(800, -900);
    EXPECT_EQ(stage.checkCRAtrapcollisions(*far, 10), 0);
}

class Level15bChallenge : public Level15b {
protected:
    void SetUp() override {
        Level15b::SetUp();
        stage.practicemode = 1;
    }
    int speedUpTexts() {
        int n = 0;
        for (const auto& text : wave.texts) n += text->message == "- SPEED UP! -" ? 1 : 0;
        return n;
    }
    void hud(int t, std::int64_t score = 0) {
        stage.newaddtext(wave.texts, t, 0, 60, score, 0, 15, 1, 3, 1, 0, 0);
    }
};

TEST_F(Level15bChallenge, CompletesAtWaveTick6000WithTheSpeedUpFromTheSecond) {
    for (int t = 1; t <= 6000; ++t) {
        EXPECT_EQ(wave.call(t), 0);
        hud(t);
        if (t == 1800) {
            EXPECT_EQ(speedUpTexts(), 0);  // the first speed-up is silent
        }
        if (t == 4800) {
            EXPECT_EQ(speedUpTexts(), 1);
        }
        if (t == 5999) {
            EXPECT_EQ(levelProfiles[14][1].challenge, 0);
        }
    }
    EXPECT_EQ(stage.practicelevel, 3);
    EXPECT_EQ(levelProfiles[14][1].challenge, 1);
    EXPECT_EQ(stage.hudextraline2, "wave: 3");
}

TEST_F(Level15bChallenge, TheScoreRecordIsKeptFromTheHud) {
    levelProfiles[14][1].misc = 100;
    hud(1, 250);
    EXPECT_EQ(levelProfiles[14][1].misc, 250);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    EXPECT_EQ(stage.hudextraline1, "High:250");
}

TEST_F(Level15bChallenge, ADeathResetsWaveAndSpeedButTheSpawnClockRunsOn) {
    for (int t = 1; t <= 4150; ++t) wave.call(t);
    ASSERT_EQ(stage.practicelevel, 2);
    ASSERT_EQ(stage.practimer, 1150);
    ASSERT_EQ(stage.speedup, 1);
    stage.dospeedup = 1;  // a speed-up message still waiting for the HUD
    stage.practicereset(wave.enemies);
    EXPECT_EQ(stage.practicelevel, 1);
    EXPECT_EQ(stage.speedup, 0);
    EXPECT_EQ(stage.practimer, 1150);
    EXPECT_EQ(stage.dospeedup, 1);
    // The restarted wave clock: the spawn clock reaches 1160 at tick 10, a pair of rocks.
    const auto before = wave.enemies.count();
    for (int t = 1; t <= 10; ++t) wave.call(t);
    EXPECT_EQ(wave.enemies.count() - before, 2u);
    // Its 1800 falls at tick 650: the first speed-up, with no message in the first wave.
    stage.dospeedup = 0;
    for (int t = 11; t <= 650; ++t) wave.call(t);
    EXPECT_EQ(stage.speedup, 1);
    EXPECT_EQ(stage.dospeedup, 0);
    // The wave boundary zeroes it again.
    for (int t = 651; t <= 3000; ++t) wave.call(t);
    EXPECT_EQ(stage.practimer, 0);
    EXPECT_EQ(stage.practicelevel, 2);
}

// Through the real session: a shot that the boss's mesh stops costs the boss its damage (the
// shot walk asks the stage before removing a shot a stage mesh ended).
TEST(Level15bSession, AShotOnTheBossCostsItsDamage) {
    auto s = testsupport::HeadlessSession::withRealStages(15, 1, BLORPTIDE_BUILD_DIR "/res", 3);
    newgame& g = s->game();
    ASSERT_STREQ(g.currentStage()->className(), "level15b");
    s->tickUntilWave();
    auto& stage = static_cast<level15b&>(*g.currentStage());
    // The headless session's real stages load only the arena walls: the boss is a cube here.
    testsupport::ExtraTemplates extra(std::vector<TMesh**>{&boss15bmesh});
    stage.boss1 = CopyMesh(boss15bmesh);
    ScaleEntity(stage.boss1, 100, 100, 100);
    PositionEntity(stage.boss1, 800, -90, 0);
    EntityType(stage.boss1, 2);
    ShowEntity(stage.boss1);
    stage.phase = 2;
    stage.bossrot = 180;
    for (const auto& enemy : g.enemylist) g.enemylist.remove(enemy);
    int fired = 0;
    for (int i = 0; i < 60; ++i) {
        PositionEntity(g.p1->entity, 800, -400, 0);
        if (i < 10) {
            g.bulletlist.addLast(bullet::Create(800, -400, -90, 0, 0));  // straight up
            ++fired;
        }
        ASSERT_TRUE(s->tick());
    }
    EXPECT_LT(stage.bosshealth, 500) << "shots reached the boss";
    EXPECT_GE(stage.bosshealth, 500 - static_cast<float>(fired));
}

}  // namespace
