// level15c: the ride (the circle, its end, the trap, the target), the phase-1 script's windows,
// the burst and the change to phase 2, the clearing request, the dragons and the boss after a
// death, the wave's end and the exits it leaves, the challenge's wall, record and cave boss,
// and setting up and freeing.
#include "stages/level15c.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/boss15c.h"
#include "enemies/caveboss.h"
#include "enemies/dragon.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/warppoint.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "stage_set_up_and_free.h"
#include "template_models.h"
#include "test_enemy.h"
#include "wave_probe.h"

namespace {

// Each test starts from the same shared settings, a random seed of 7 so spawn positions repeat,
// and a known challenge record of 1000 seconds and 0 ticks for profile [14][2], so nothing carries
// over from an earlier test.
class Level15c : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 0;
        platform::seedRnd(7);
        levelProfiles[14][2].misc = 1000;
        levelProfiles[14][2].misc2 = 0;
        // The ship counts as able to move unless a test says otherwise. Tests that call the stage
        // directly, without tick, rely on this.
        p1.canmove = 1;
    }
    void TearDown() override {
        // Only the enemies' entities are freed here. Tests that call createent free the stage
        // themselves.
        for (const auto& e : wave.enemies) e->Free();
        resetStageParams();
        backgrounds = 1;
    }
    // One stage tick in the session's order, the ship at arena (ax, ay).
    int tick(int t, float ax, float ay, int canmove = 1) {
        p1.x = ax;
        p1.y = -ay;
        p1.canmove = canmove;
        p1.collrect = rect{ax - 5, ay - 5, 10, 10};
        stage.getp1(p1);
        stage.backgrounds(0, 0, 0);
        stage.addeffects(glshrap, flamerings, explosions);
        stage.Update(nullptr, t, 0, 0);
        const int hit = stage.checktrapcollisions(p1);
        wave.call(t, 0, canmove);
        stage.camtimer += 1;
        return hit;
    }
    // New enemies are appended, so skipping the first `before` entries leaves only what this call
    // added. Of those, only bullets with m 5 count as falling shots.
    int fallingShotsAt(int t) {
        const auto before = wave.enemies.count();
        wave.call(t);
        int n = 0, i = 0;
        for (const auto& e : wave.enemies) {
            if (i++ < static_cast<int>(before)) continue;
            auto b = std::dynamic_pointer_cast<enemybullet>(e);
            if (b != nullptr && b->m == 5) ++n;
        }
        return n;
    }
    // Counts every enemy this call appended, of any type.
    int bulletsAddedAt(int t) {
        const auto before = wave.enemies.count();
        wave.call(t);
        return static_cast<int>(wave.enemies.count() - before);
    }
    void touchTargetAndBurst(int ticks) {
        tick(4200, 5000, 600);
        for (int k = 0; k < ticks; ++k) tick(4201 + k, 5000, 600);
    }

    // The meshes the stage copies from while setting up and running its phases.
    testsupport::TemplateModels templates{&bordermeshes[9], &bordermeshes[2], &mesh15ccannon, &dragonmesh,
                                          &bigheartmesh, &mesh15cboss1, &mesh15cboss2, &mesh15cboss3,
                                          &mesh15cboss4, &mesh15cboss5, &mesh15cboss6, &mesh15cboss7,
                                          &mesh14cbomb, &grunt1mesh};
    level15c stage;
    testsupport::WaveProbe wave{stage};
    player p1;
    GlShrapList glshrap;
    FlameRingList flamerings;
    ExplosionList explosions;
};

// The circle's centre runs at 800 + t: tick 199 gives 999 and tick 4099 gives 4899.
TEST_F(Level15c, AStillShipIsCarriedOutOfTheCircleAndTheCircleStopsAt4900) {
    stage.createent();
    EXPECT_EQ(tick(199, 800, 600), 0);
    EXPECT_FLOAT_EQ(stage.ringx, 999);
    // At tick 199 the ship at 800 is 199 behind the centre and survives. At tick 200 the centre is
    // 1000, the gap is 200, and the ship is lost, so the edge lies between 199 and 200.
    EXPECT_EQ(tick(200, 800, 600), 1) << "200 units behind the centre lies outside";
    EXPECT_FLOAT_EQ(stage.p1startx, 1000);
    tick(4099, 4899, 600);
    EXPECT_FLOAT_EQ(stage.ringx, 4899);
    tick(4100, 4900, 600);
    tick(9000, 4900, 600);
    EXPECT_FLOAT_EQ(stage.ringx, 4900);
    // Once stopped at 4900, the circle holds even at tick 9000, and the target at 5000 is reached
    // from inside it.
    EXPECT_EQ(tick(9001, 5099, 600), 0) << "the target lies 100 inside the stopped circle";
    // While the ship cannot move the circle holds.
    tick(9500, 4900, 600, 0);
    EXPECT_FLOAT_EQ(stage.ringx, 4900);
    stage.Free();
}

// Checks two things: the phase-1 script's falling shots (two a tick, only from 101 through 899)
// and the sixteen-bullet fans (every 10 ticks from 2420 to 2990, none at 2410 or 3000).
TEST_F(Level15c, FallingShotsOnlyFrom101To899AndNoFanAt2410) {
    EXPECT_EQ(fallingShotsAt(100), 0);
    EXPECT_EQ(fallingShotsAt(101), 2);
    EXPECT_EQ(fallingShotsAt(899), 2);
    EXPECT_EQ(fallingShotsAt(900), 0);
    // Only the four falling-shot calls have added anything so far, so every entry must be a
    // bullet.
    for (const auto& e : wave.enemies) {
        auto b = std::dynamic_pointer_cast<enemybullet>(e);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->life, 250);
        EXPECT_GE(b->xv, -3);
        EXPECT_LE(b->xv, -1);
    }
    EXPECT_EQ(bulletsAddedAt(2410), 0);
    for (int t = 2420; t <= 2990; t += 10) EXPECT_EQ(bulletsAddedAt(t), 16) << t;
    EXPECT_EQ(bulletsAddedAt(3000), 0);
    EXPECT_EQ(bulletsAddedAt(1210), 16) << "the spiral fans";
    // By now the script has also set the level's title, exit combos and enemy factor.
    EXPECT_EQ(leveltitle, "finalé!");
    EXPECT_EQ(exit2combo, 200);
    EXPECT_EQ(exit3combo, 400);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 3.0f);
}

// The ship sits at arena (3000, 500). Each grunt's marker is placed on a radius-250 circle around
// (3100, 500), with the tick itself as the angle in degrees.
TEST_F(Level15c, FromTick3101TheGruntsComeRoundTheShip) {
    p1.x = 3000;
    p1.y = -500;
    stage.getp1(p1);
    const auto m = wave.markersAt(3105);
    ASSERT_EQ(m.size(), 4u);
    const float t = 3105;
    EXPECT_NEAR(m[0]->enemy->x, 3000 + 100 + 250 * std::cos(t * 3.14159265f / 180), 0.05f);
    EXPECT_NEAR(m[0]->enemy->y, 500 + 250 * std::sin(t * 3.14159265f / 180), 0.05f);
    EXPECT_EQ(wave.markersAt(3120).size(), 5u) << "four grunts and a bomb";
    EXPECT_EQ(wave.markersAt(3810).size(), 0u);
    // These enemies never left their markers, so they are freed here rather than in TearDown.
    for (const auto& marker : wave.spawns) marker->enemy->Free();
}

TEST_F(Level15c, TheTargetStartsTheBurstOnlyWhileTheShipCanMove) {
    stage.createent();
    tick(4200, 5000, 600, 0);
    EXPECT_EQ(stage.destroyphase1, 0);
    tick(4201, 5000, 600);
    EXPECT_EQ(stage.destroyphase1, 1);
    stage.Free();
}

// The burst grows by 12 a step. After twelve steps lastrad is 144, and the thirteenth tick's
// border step sees 144 and changes the phase. That same tick's addeffects then grows the burst to
// 156.
TEST_F(Level15c, PhaseTwoComesAfterTwelveBurstTicksAndEveryEnemyIsKilled) {
    stage.createent();
    auto a = testsupport::TestEnemy::Create(4000, 600);
    auto b = enemybullet::Create(4000, 600, "", 1, 0, 0);
    wave.enemies.addLast(a);
    wave.enemies.addLast(b);
    tick(4200, 5000, 600);  // touched: the burst grows from the next tick
    // The burst grows in addeffects, after the border step that changes the phase: the change
    // comes on the tick after the twelfth step, seeing lastrad 144.
    int changedAfter = 0;
    for (int k = 1; k <= 14 && changedAfter == 0; ++k) {
        tick(4200 + k, 5000, 600);
        if (stage.phase == 2) changedAfter = k;
    }
    EXPECT_EQ(changedAfter, 13);
    EXPECT_EQ(stage.lastrad, 156);
    // The change kills every enemy, bullets included.
    EXPECT_EQ(a->killnow, 1);
    EXPECT_EQ(b->killnow, 1);
    // The clearing request has been served and is back at 0.
    EXPECT_EQ(stage.killbuletsetc, 0);
    EXPECT_FLOAT_EQ(camspeed, 0.5f);
    EXPECT_FLOAT_EQ(stage.p1startx, 5000);
    EXPECT_EQ(stage.ent1->Hidden(), 0);
    EXPECT_EQ(stage.cannon->Hidden(), 1);
    EXPECT_FALSE(flamerings.count() == 0);
    stage.Free();
}

TEST_F(Level15c, PhaseTwoWaitsForAnEmptyListAndADeathBringsTwoNewDragons) {
    stage.phase = 2;
    for (int t = 1; t <= 99; ++t) tick(t, 5000, 600);
    EXPECT_EQ(wave.spawns.count(), 0u);
    tick(100, 5000, 600);
    ASSERT_EQ(wave.spawns.count(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<dragon>(wave.spawns.first()->enemy), nullptr);
    // The two dragons come 400 to either side of the arena's centre at 5000.
    EXPECT_FLOAT_EQ(wave.spawns.first()->enemy->x, 4600);
    EXPECT_FLOAT_EQ(wave.spawns.last()->enemy->x, 5400);
    // A death: the timer holds at 0 while the ship cannot move, and the dragons come again 100
    // ticks after it can.
    tick(120, 5000, 600, 0);
    EXPECT_EQ(stage.phase2timer, 0);
    for (int t = 121; t <= 220; ++t) tick(t, 5000, 600);
    EXPECT_EQ(wave.spawns.count(), 4u);
    // The queued dragons are freed and dropped so the list can empty for the phase change.
    for (const auto& m : wave.spawns) m->enemy->Free();
    wave.spawns.clear();
    // A bullet alive keeps phase 2 past 250 ticks.
    auto bullet = enemybullet::Create(5000, 600, "", 1, 0, 0);
    wave.enemies.addLast(bullet);
    // Any enemy left in the list, even a bullet, keeps phase 2 going. Once the list is empty, the
    // next tick moves to phase 3.
    for (int t = 221; t <= 400; ++t) tick(t, 5000, 600);
    EXPECT_GE(stage.phase2timer, 250);
    EXPECT_EQ(stage.phase, 2);
    wave.enemies.clear();
    tick(401, 5000, 600);
    EXPECT_EQ(stage.phase, 3);
}

TEST_F(Level15c, TheBossAt100ANewOneAfterADeathAndNoEndBefore201) {
    stage.phase = 3;
    for (int t = 1; t <= 99; ++t) tick(t, 5000, 600);
    EXPECT_EQ(wave.enemies.count(), 0u);
    tick(100, 5000, 600);
    ASSERT_EQ(wave.enemies.count(), 1u);
    auto boss = std::dynamic_pointer_cast<boss15c>(wave.enemies.first());
    ASSERT_NE(boss, nullptr);
    // The boss arrives at phase3timer 100 with 750 energy. After a death, another comes 100 ticks
    // after the ship can move again (tick 150 held, tick 250 spawned).
    EXPECT_FLOAT_EQ(boss->energy, 750);
    wave.enemies.clear();  // the death clearing
    tick(150, 5000, 600, 0);
    for (int t = 151; t < 250; ++t) tick(t, 5000, 600);
    EXPECT_EQ(wave.enemies.count(), 0u);
    tick(250, 5000, 600);
    ASSERT_EQ(wave.enemies.count(), 1u) << "a full-energy boss 100 ticks after the ship can move";
    wave.enemies.clear();
    // No boss in the list: still no end before phase3timer 201.
    stage.phase3timer = 199;
    // Update advances phase3timer by one, so 199 becomes 200 here and 201 on the next call. Only
    // then does an empty list end the wave.
    stage.Update(nullptr, 300, 0, 0);
    EXPECT_EQ(stage.phase3timer, 200);
    EXPECT_EQ(wave.call(300), 0);
    stage.Update(nullptr, 301, 0, 0);
    EXPECT_EQ(wave.call(301), 1);
}

TEST_F(Level15c, TheEndingCallKeepsTheStricterExitCount) {
    stage.phase = 3;
    stage.phase3timer = 300;
    p1.canmove = 1;
    stage.getp1(p1);
    wave.enemies.addLast(boss15c::Create(5000, 400, "grunt1", 2.5f, 270, 0));
    EXPECT_EQ(wave.call(500, 300), 0);
    // While the boss fights, combo 300 unlocks one exit.
    EXPECT_EQ(exitsunlocked, 1) << "during the fight: combo above 200";
    wave.enemies.clear();
    EXPECT_EQ(wave.call(501, 1200), 1);
    EXPECT_EQ(exitsunlocked, 1);
    // After the ending, the same 300 unlocks none, 1200 unlocks one and 1500 unlocks two. The bars
    // are higher than during the fight.
    EXPECT_EQ(wave.call(502, 300), 1);
    EXPECT_EQ(exitsunlocked, 0);
    EXPECT_EQ(wave.call(503, 1500), 1);
    EXPECT_EQ(exitsunlocked, 2);
}

TEST_F(Level15c, TheChallengeWallKillsTheRimDoesNotAndANewCaveBossComes) {
    stage.practicemode = 1;
    stage.createent();
    stage.backgrounds(0, 0, 0);
    // In challenge mode, setting up starts directly in phase 3 with a slower camera.
    EXPECT_EQ(stage.phase, 3);
    EXPECT_FLOAT_EQ(camspeed, 0.2f);
    // The wall's point at angle 0 is (5000, 250); the rim's lowest point (5000, 1040).
    EXPECT_EQ(tick(1, 5000, 251), 1);
    EXPECT_EQ(tick(2, 5000, 600), 0);
    EXPECT_EQ(tick(3, 5000, 1039), 0);
    // 370 to the side of the centre lies on the wall's ends and kills, while 1039 lies just inside
    // the rim's lowest point at 1040.
    EXPECT_EQ(tick(4, 5000 + 370, 600), 1) << "the wall's ends at the sides";
    for (int t = 5; t <= 101; ++t) tick(t, 5000, 600);
    ASSERT_EQ(wave.enemies.count(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<caveboss>(wave.enemies.first()), nullptr);
    wave.enemies.first()->Free();
    wave.enemies.clear();
    // The reset zeroes phase3timer. A new cave boss then follows about 100 ticks later, as the
    // first one did.
    stage.practicereset(wave.enemies);
    EXPECT_EQ(stage.phase3timer, 0);
    for (int t = 102; t <= 202; ++t) tick(t, 5000, 600);
    EXPECT_EQ(wave.enemies.count(), 1u) << "a new cave boss";
    stage.Free();
}

TEST_F(Level15c, TheChallengeKeepsTheShortestTimeAndRanksSSS) {
    stage.practicemode = 1;
    levelProfiles[14][2].misc = 65;
    levelProfiles[14][2].misc2 = 30;
    struct Case {
        int secs, ticks;
        bool better;
    };
    // The record is 65:30. An equal time or a slower one (66:00) is not better, while 65:05 is
    // better and becomes the record with rank 7.
    for (const Case& c : {Case{65, 30, false}, Case{66, 0, false}, Case{65, 5, true}}) {
        stage.gotnewchallengescore = 0;
        EXPECT_EQ(stage.getchallenge(0, 0, 0, c.secs, c.ticks), 1);
        EXPECT_EQ(stage.gotnewchallengescore, c.better ? 1 : 0) << c.secs << ":" << c.ticks;
    }
    EXPECT_EQ(levelProfiles[14][2].misc, 65);
    EXPECT_EQ(levelProfiles[14][2].misc2, 5);
    EXPECT_EQ(levelProfiles[14][2].rank, 7);
    level15c normal;
    // Outside challenge mode, getchallenge returns 0.
    EXPECT_EQ(normal.getchallenge(0, 0, 0, 1, 0), 0);
}

TEST_F(Level15c, BulletsStayEverywhereInPhaseOneThenInsideTheArena) {
    // In phase 1 a bullet stays anywhere, even 100000 across.
    EXPECT_EQ(stage.checkbordercollisions(100000, -600), 1);
    stage.phase = 2;
    // In phase 2 a bullet stays up to 499 from the centre and goes at 500. In challenge mode the
    // limit narrows to between 349 and 351 to the side.
    EXPECT_EQ(stage.checkbordercollisions(5000, -600 + 499), 1);
    EXPECT_EQ(stage.checkbordercollisions(5000, -600 + 500), 0);
    stage.practicemode = 1;
    EXPECT_EQ(stage.checkbordercollisions(5000 + 349, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(5000 + 351, -600), 0);
    // Here resettime hands back its second argument unchanged.
    EXPECT_EQ(stage.resettime(0, 1234), 1234);
}

// Through the real session: a still ship is carried out of the circle and lost; the new life
// starts on the circle's centre and is not lost again on arrival, though the player's own x and
// y stand at (800, 600) while it cannot move.
TEST(Level15cSession, AStillShipLosesOneLifeAndTheNextStartsInsideTheCircle) {
    auto s = testsupport::HeadlessSession::withRealStages(15, 2, BLORPTIDE_BUILD_DIR "/res", 3);
    newgame& g = s->game();
    ASSERT_STREQ(g.currentStage()->className(), "level15c");
    s->tickUntilWave();
    const int lives = g.lives;
    while (g.playerdying == 0) ASSERT_TRUE(s->tick());
    // A ship left still is lost at gametimer 200, the same tick at which the circle carries a ship
    // standing at 800 out of it.
    EXPECT_EQ(g.gametimer, 200);
    EXPECT_EQ(g.lives, lives - 1);
    while (g.playerdying != 0) ASSERT_TRUE(s->tick());
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(s->tick());
    EXPECT_EQ(g.lives, lives - 1);
    EXPECT_EQ(g.playerdying, 0);
    // The circle kept moving for the next life, and the new life was not lost on arrival.
    EXPECT_GT(static_cast<level15c&>(*g.currentStage()).ringx, 1000);
}

TEST(Level15cScene, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::TemplateModels templates{&bordermeshes[9], &bordermeshes[2], &mesh15ccannon};
    // Each setting expects 10 entities, or 100 more when the setting is 1.
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level15c>(
        [](int, int setting) -> std::size_t { return 10 + (setting == 1 ? 100u : 0u); }, {}, 5,
        [](level15c& s, int, int) {
            // Stage 15c leaves a single warp at x 5000 and no third one.
            ASSERT_NE(s.warp, nullptr);
            EXPECT_FLOAT_EQ(s.warp->x, 5000);
            EXPECT_EQ(s.warp3, nullptr) << "one exit only";
        });
}

}  // namespace
