// level10b: the turret ring of the first camera tick, the streams after 120 free ticks (and
// their stop while the ship cannot move), phase 2 and the heart at lastrad 144, the deadline
// (every enemy killed at 2400, the wave failed at 2401), the exits of the live combo (strictly
// greater), the bullet circle with the centre and spikes, the timed challenge and its record
// (only a won wave stores), a practice restart, and setting up and freeing.
#include "stages/level10b.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/bigheart.h"
#include "enemies/enemybullet.h"
#include "enemies/ring_orbiters.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/ship_loss.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"

namespace {

// Fixture that resets the global stage parameters and the level-10b profile record around every
// test, so one test's record or settings never leak into the next. The fixed random seed makes
// random placement repeatable.
class Level10b : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        // The record starts at 1000 seconds and 0 ticks, so any stored time beats it; the
        // challenge test below depends on this start.
        levelProfiles[9][1].misc = 1000;
        levelProfiles[9][1].misc2 = 0;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[9][1].misc = 1000;
        levelProfiles[9][1].misc2 = 0;
    }
    // Compares the class names as std::string, so matching is by content, not by pointer.
    int count(const char* className) {
        int n = 0;
        for (const auto& e : wave.enemies) n += std::string(e->className()) == className ? 1 : 0;
        return n;
    }
    // camtimer 1 is the only tick on which addinitialenemies adds the ring; the next test shows
    // that camtimer 2 adds nothing.
    void addRing() {
        stage.camtimer = 1;
        stage.addinitialenemies(wave.enemies);
    }

    // Declared before the stage, so these models are built before it and destroyed after it.
    testsupport::TemplateModels templates{&bordermeshes[9], &bordermeshes[2], &mesh10bspikes, &mesh8bsun,
                                          &bigheartmesh, &neworbitermesh, &mesh10blaser};
    level10b stage;
    // The probe drives the stage's wave script and owns the enemy list that the calls fill.
    testsupport::WaveProbe wave{stage};
    GlShrapList sparks;
    FlameRingList rings;
    ExplosionList explosions;
};

TEST_F(Level10b, EveryCallStoresTheParameters) {
    EXPECT_EQ(wave.call(-1), 0);
    EXPECT_EQ(leveltitle, "Brain Melty!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(exit2combo, 450);
    EXPECT_EQ(exit3combo, 600);
    EXPECT_EQ(stage.medaltarget, 1300);
    EXPECT_FLOAT_EQ(camspeed, 0.8f);
}

TEST_F(Level10b, TwentyTurretsComeOnTheFirstCameraTickOnly) {
    stage.camtimer = 2;
    stage.addinitialenemies(wave.enemies);
    EXPECT_EQ(wave.enemies.count(), 0u);
    addRing();
    ASSERT_EQ(count("laser10b"), 20);
    int i = 0;
    for (const auto& e : wave.enemies) {
        // 20 turrets spaced 18 degrees apart make a full 360-degree ring at radius 442. Even
        // turrets start with attacktimer 60 and odd ones with 0, so the ring fires in two
        // alternating halves.
        EXPECT_FLOAT_EQ(e->Angle, 18 * static_cast<float>(i));
        EXPECT_EQ(e->attacktimer, i % 2 == 0 ? 60 : 0);
        EXPECT_FLOAT_EQ(e->radius, 442);
        EXPECT_EQ(e->isCrawl, 1);
        ++i;
    }
}

// The streams wait for 120 ticks of free movement and then fire on multiples of 4; while the
// ship cannot move the count starts again and the streams point back at 45 degrees.
TEST_F(Level10b, StreamsStartAfter120FreeTicksAndStopWhileTheShipCannotMove) {
    addRing();
    const auto before = wave.enemies.count();
    stage.p1canmove = 1;
    std::vector<int> volleys;
    for (int t = 1; t <= 140; ++t) {
        if (t == 60) stage.p1canmove = 0;  // a death: the count starts again
        if (t == 61) stage.p1canmove = 1;
        // Update runs before each call. A volley shows up as a larger enemy count after the call.
        stage.Update(nullptr, t, 0, 0);
        const auto n = wave.enemies.count();
        wave.call(t);
        if (wave.enemies.count() > n) volleys.push_back(t);
        if (t == 60) {
            EXPECT_FLOAT_EQ(stage.laserangle, 45);
        }
    }
    // free from tick 61: timer 121 on tick 181; so nothing in the first 140 ticks
    EXPECT_TRUE(volleys.empty());
    for (int t = 141; t <= 200; ++t) {
        stage.Update(nullptr, t, 0, 0);
        const auto n = wave.enemies.count();
        wave.call(t);
        if (wave.enemies.count() > n) volleys.push_back(t);
    }
    // Free movement starts again at tick 61, so the timer passes 120 at tick 181. That tick is not
    // a multiple of 4, so the first volley comes at 184 and then every 4 ticks up to 200.
    EXPECT_EQ(volleys, (std::vector<int>{184, 188, 192, 196, 200}));
    const auto& last = wave.enemies.last();
    EXPECT_FLOAT_EQ(last->radius, 40);
    EXPECT_FLOAT_EQ(last->speed, 3);
    EXPECT_GT(wave.enemies.count(), before);
}

TEST_F(Level10b, TurretsGoneBeforeTheDeadlineBringTheSpinningHeartAtOneFortyFour) {
    stage.createent();
    // With no turret in the list, a call before the deadline switches to phase 2 at once.
    EXPECT_EQ(wave.call(100), 0);
    EXPECT_EQ(stage.phase2, 1) << "no turret in the list";
    // A stray bullet keeps the wave from ending. The count of 1 checked after the loop shows that
    // it is gone once lastrad reaches 144.
    wave.enemies.addLast(enemybullet::Create(0, 0, "", 1, 0, 0));
    int gametimer = 101;
    while (stage.lastrad < 144) {
        stage.Update(nullptr, gametimer, 0, 0);
        stage.addeffects(sparks, rings, explosions);
        ASSERT_EQ(wave.call(gametimer++), 0);
    }
    EXPECT_EQ(stage.lastrad, 144);
    ASSERT_EQ(wave.enemies.count(), 1u);
    auto heart = std::dynamic_pointer_cast<bigheart>(wave.enemies.first());
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->dospin, 1);
    EXPECT_FLOAT_EQ(heart->speed, 3);
    EXPECT_FLOAT_EQ(heart->x, 800);
    for (int t = 0; t < 3; ++t) {
        stage.Update(nullptr, gametimer, 0, 0);
        stage.addeffects(sparks, rings, explosions);
        EXPECT_EQ(wave.call(gametimer++), 0) << "the heart is alive";
    }
    EXPECT_GT(stage.lastrad, 164);
    // The heart is taken out by hand to stand in for its death. The next call then ends the wave
    // with a 1, and the wave is not failed.
    wave.enemies.remove(heart);
    heart->Free();
    EXPECT_EQ(wave.call(gametimer), 1);
    EXPECT_EQ(stage.wavefailed, 0);
    stage.Free();
}

TEST_F(Level10b, OneTurretLeftAt2400KillsEveryEnemyAndFailsTheWaveAt2401) {
    wave.enemies.addLast(laser10b::Create(442, 0, "", -0.2f, 0, 0));
    wave.enemies.addLast(orbiter10a::Create(380, 0, "", 0.7f, 0, 0));
    // At 2399 nothing is killed yet. At 2400 every enemy in the list gets Kill set, whatever its
    // class.
    EXPECT_EQ(wave.call(2399), 0);
    for (const auto& e : wave.enemies) EXPECT_EQ(e->Kill, 0);
    EXPECT_EQ(wave.call(2400), 0);
    for (const auto& e : wave.enemies) EXPECT_EQ(e->Kill, 1);
    wave.enemies.clear();
    // Even with an empty list, phase 2 no longer starts from tick 2400. One tick later the call
    // ends the wave as failed.
    EXPECT_EQ(wave.call(2400), 0);
    EXPECT_EQ(stage.phase2, 0) << "from 2400 on phase 2 cannot start";
    EXPECT_EQ(wave.call(2401), 1);
    EXPECT_EQ(stage.wavefailed, 1);
}

TEST_F(Level10b, TheExitsFollowTheLiveComboStrictlyAboveTheirTargets) {
    // Each call takes the current combo. 450 and 600 unlock nothing extra, and only values
    // strictly above them do. The final {0, 0} shows the unlocked count falls again when the combo
    // drops.
    for (const auto& [combo, unlocked] : std::vector<std::pair<int, int>>{{450, 0}, {451, 1}, {600, 1}, {601, 2}, {0, 0}}) {
        wave.call(9, combo);
        EXPECT_EQ(exitsunlocked, unlocked) << "combo " << combo;
    }
}

TEST_F(Level10b, OrbiterWavesOfFiveComeEvery200TicksOfPhaseOne) {
    addRing();
    // markersAt(t) returns the markers added on tick t. Here that is five orbiters at radius 380
    // on each 200th tick of phase one.
    for (const int t : {200, 400, 2200}) {
        const auto added = wave.markersAt(t);
        ASSERT_EQ(added.size(), 5u) << t;
        EXPECT_FLOAT_EQ(added[0]->enemy->radius, 380);
    }
    EXPECT_TRUE(wave.markersAt(2400).empty());
}

TEST_F(Level10b, BulletsLiveInsideTheCircleAndTheCentreAndSpikesStopThemBeforeTheBlast) {
    stage.createent();
    // A return of 1 means the bullet lives. The circle's edge falls between 439 and 440 from the
    // centre at (800, -600), and 20 from the centre lies inside the centre's 40.
    EXPECT_EQ(stage.checkbordercollisions(800 + 439, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(800 + 440, -600), 0);
    EXPECT_EQ(stage.checkbordercollisions(820, -600), 0) << "inside the centre's 40";
    stage.Update(nullptr, 1, 0, 0);  // the spikes go to their turning angle, 45.5
    const float sx = 800 + 250 * cosDeg(45.5f), sy = -600 + 250 * sinDeg(45.5f);
    EXPECT_NEAR(EntityX(stage.spikes[0]), sx, 1e-3);
    EXPECT_EQ(stage.checkbordercollisions(sx + 10, sy), 0) << "within 30 of a spike";
    // Once lastrad reaches 60, neither the centre nor the spikes stop bullets any more.
    stage.lastrad = 60;
    EXPECT_EQ(stage.checkbordercollisions(820, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(sx + 10, sy), 1);
    stage.Free();
}

TEST_F(Level10b, TheCountdownShowsInTheNormalWaveAndTheClockInTheChallenge) {
    stage.Update(nullptr, 0, 0, 0);
    EXPECT_EQ(stage.hudextraline2, "40");
    stage.Update(nullptr, 2341, 0, 0);
    // The countdown is (2400 - timer) / 60 in whole seconds: 0 gives 40, and 2341 leaves 59 ticks,
    // which shows as 0.
    EXPECT_EQ(stage.hudextraline2, "0");
    stage.phase2 = 1;
    stage.Update(nullptr, 2342, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "");
    stage.practicemode = 1;
    stage.secs = 12;
    stage.thistick = 5;
    stage.Update(nullptr, 10, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "Seconds: ");
    EXPECT_EQ(stage.hudextraline2, "12:05");
}

// 16 seconds wins, 17 does not; equal seconds with fewer ticks replace the record; a failed
// wave stores nothing (its 40 seconds would otherwise be sent as a best time).
TEST_F(Level10b, TheChallengeIsWonWithinSixteenSecondsAndOnlyAWonWaveStoresItsTime) {
    struct Case {
        int failed, secs, tick;
        int won;
        int recordSecs, recordTick;
    };
    // Trace of the record, which starts at 1000:0. A failed 40 stores nothing. A 17:30 that is not
    // won still stores because it is better. 16:59 and then 16:20 replace it, an equal 16:20
    // changes nothing, and a failed 3:00 is won but not stored.
    for (const Case& c : {Case{1, 40, 1, 0, 1000, 0}, Case{0, 17, 30, 0, 17, 30}, Case{0, 16, 59, 1, 16, 59},
                          Case{0, 16, 20, 1, 16, 20}, Case{0, 16, 20, 1, 16, 20}, Case{1, 3, 0, 1, 16, 20}}) {
        stage.wavefailed = c.failed;
        EXPECT_EQ(stage.getchallenge(0, 0, 0, c.secs, c.tick), c.won) << c.secs;
        EXPECT_EQ(levelProfiles[9][1].misc, c.recordSecs) << c.secs << ":" << c.tick;
        EXPECT_EQ(levelProfiles[9][1].misc2, c.recordTick) << c.secs << ":" << c.tick;
    }
}

TEST_F(Level10b, APracticeRestartBringsBackTheCentreAndAFreshRing) {
    stage.createent();
    addRing();
    wave.enemies.addLast(enemybullet::Create(0, 0, "", 1, 0, 0));
    stage.phase2 = 1;
    stage.lastrad = 144;
    stage.wavefailed = 1;
    // With lastrad at 144, Update hides the centre ball, which practicereset shows again.
    stage.Update(nullptr, 50, 0, 0);
    EXPECT_EQ(stage.ball->Hidden(), 1);
    stage.practicereset(wave.enemies);
    EXPECT_EQ(stage.ball->Hidden(), 0);
    EXPECT_EQ(count("laser10b"), 20);
    // The count of exactly 20 shows that practicereset removed the bullet and rebuilt the ring.
    EXPECT_EQ(wave.enemies.count(), 20u);
    EXPECT_EQ(stage.phase2, 0);
    EXPECT_EQ(stage.lastrad, 0);
    EXPECT_EQ(stage.wavefailed, 0);
    EXPECT_FLOAT_EQ(stage.laserangle, 45);
    stage.Free();
}

TEST_F(Level10b, TheBlastScattersTheSunsOnceAndZoomsTheBackdropOut) {
    stage.createent();
    ASSERT_EQ(stage.rocks.size(), 25u);
    // With lastrad 0 nothing is scattered. At 72 the 25 suns are shuffled, the camera zooms to 0.3
    // and each sprite's z follows its rock.
    stage.backgrounds(0, 0, 0);
    EXPECT_EQ(stage.shuffled, 0);
    stage.lastrad = 72;
    stage.backgrounds(0, 0, 0);
    EXPECT_EQ(stage.shuffled, 1);
    EXPECT_FLOAT_EQ(stage.camzoom, 0.3f);
    EXPECT_FLOAT_EQ(stage.rocks.speed[4], 4);
    EXPECT_FLOAT_EQ(EntityZ(stage.spr[4]), EntityZ(stage.rocks.objects[4]));
    stage.Free();
}

TEST_F(Level10b, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level10b>(
        [](int, int setting) -> std::size_t {
            // Entities expected from set-up: 9 always, plus 53 more when the background setting is
            // 1.
            return 3 + 2 + 4 + (setting == 1 ? 3 + 25 + 25 : 0);
        },
        [](level10b& s, int, int) {
            EXPECT_FLOAT_EQ(s.p1starty, -700);
        });
}

}  // namespace

namespace {

// Same class-name count as the fixture's, but over any enemy list.
int countIn(EnemyList& list, const char* className) {
    int n = 0;
    for (const auto& e : list) n += std::string(e->className()) == className ? 1 : 0;
    return n;
}

// Through the real session: the ring is there from the wave's start, a lost ship clears the
// bullets and orbiters but not the turrets, and the script goes on from the tick of the death.
TEST(Level10bSession, TheTurretRingComesWithTheWaveAndSurvivesALostShip) {
    auto s = testsupport::HeadlessSession::withRealStages(10, 1, BLORPTIDE_BUILD_DIR "/res", 3);
    newgame& g = s->game();
    ASSERT_STREQ(g.currentStage()->className(), "level10b");
    s->tickUntilWave();
    EXPECT_EQ(countIn(g.enemylist, "laser10b"), 20);
    while (g.gametimer < 150) ASSERT_TRUE(s->tick());
    const int turrets = countIn(g.enemylist, "laser10b");
    EXPECT_GT(turrets, 0);
    loseShip(g, ShipLossCause::Trap);
    const int deathTick = g.gametimer;
    // Ticks until the death ends. The 2000-tick bound makes a death that never ends fail the test
    // instead of hanging it.
    for (int i = 0; i < 2000 && g.playerdying != 0; ++i) ASSERT_TRUE(s->tick());
    // The game timer does not advance while the ship is dying, so the script goes on from the
    // death tick.
    EXPECT_EQ(g.gametimer, deathTick);
    EXPECT_EQ(countIn(g.enemylist, "laser10b"), turrets);
    EXPECT_EQ(countIn(g.enemylist, "enemybullet"), 0);
    // The loss resets the stream timer, so the streams wait out another 120 free ticks.
    EXPECT_EQ(static_cast<level10b&>(*g.currentStage()).timer, 0) << "the streams wait again";
}

}  // namespace
