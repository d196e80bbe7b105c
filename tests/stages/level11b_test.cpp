// level11b: the parameters, the sweeping line (harmless while it fades in, deadly from the
// 101st moving tick while 100 < t < 2400, gone once an exit is earned, reset by a hit, easing
// back while the ship cannot move), the spawns on the line's ellipse, the judgement, and the
// challenge: the fuses (51 damage-1 hits, 11 ticks of the close-range attack, a burst after a
// hit, the blast on the next camera multiple of 16, restored after a death), the gun crosses,
// the bars that kill and stop shots, the win, the record, the countdown and the scene's set-up
// and freeing.
#include "stages/level11b.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/degree_trig.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/shots/bulletbase.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"
#include "exit_judgement.h"
#include "test_shot.h"

namespace {

using testsupport::TestShot;

// Each test saves record [10][1] and puts it back in TearDown. It seeds the RNG with 11 and gives
// the ship a cube entity for the trap checks.
class Level11b : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(11);
        savedRecord = levelProfiles[10][1].misc;
        ship.entity = CreateCube();
    }
    void TearDown() override {
        stage.Free();
        resetStageParams();
        backgrounds = 1;
        levelProfiles[10][1].misc = savedRecord;
    }
    void start(int practicemode) {
        // practicemode is set before createent because the challenge builds more entities (8 more
        // in the scene count below).
        stage.practicemode = practicemode;
        stage.createent();
    }
    // Ticks of the stage with the ship free to move (or not), the wave clock at t.
    void run(int ticks, int t, int canmove = 1) {
        // Every tick in a run shares one wave time t, and the exit-phase argument is 0. So only
        // the moving-tick count and t decide the line's state.
        stage.p1canmove = canmove;
        for (int i = 0; i < ticks; ++i) stage.Update(nullptr, t, 0, 0);
    }
    int shipOn(float x, float y) {
        // The ship's entity is placed at (x, y) and the trap check then runs on the ship.
        PositionEntity(ship.entity, x, y, 0);
        return stage.checktrapcollisions(ship);
    }
    int lineMiddle() {
        const WallSegment l = stage.line();
        // The point one unit to the right of the line's midpoint is on the line, so it shows
        // whether the line kills right now.
        return shipOn((l.x1 + l.x2) / 2 + 1, (l.y1 + l.y2) / 2);
    }
    // Fuse i's box (arena) and a shot of the given damage inside it.
    rect fuseBox(std::size_t i) const {
        TMesh* f = stage.fuses[i];
        // The box is 40 × 40 and centred on the fuse, with y turned to arena sign. A fuse at
        // entity (900, -500) gives the box (880, 480, 40, 40).
        return rect{EntityX(f) - 20, -EntityY(f) - 20, 40, 40};
    }
    int bigExplosions() {
        int n = 0;
        // Only big explosions are counted; the fuses' pulse effects in the same list are not.
        for (const auto& s : sparks) n += std::dynamic_pointer_cast<bigexplosion>(s) ? 1 : 0;
        return n;
    }

    testsupport::TemplateModels templates{&newborder11amesh, &bordermeshes[2], &mesh13cblob, &newfusemesh};
    level11b stage;
    testsupport::WaveProbe wave{stage};
    player ship;
    // These three lists take what addeffects produces, so the blast and the pulses can be counted.
    GlShrapList sparks;
    FlameRingList rings;
    ExplosionList explosions;
    int savedRecord = 0;
};

TEST_F(Level11b, EveryCallStoresTheParameters) {
    start(0);
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Don't Cross The Line!");
    EXPECT_EQ(exit2combo, 500);
    EXPECT_EQ(exit3combo, 700);
    EXPECT_EQ(stage.medaltarget, 2200);
    EXPECT_FLOAT_EQ(camspeed, 0.25f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 4);
    EXPECT_FLOAT_EQ(stage.p1starty, -500);
    EXPECT_FLOAT_EQ(stage.camyoffset, -60);
}

TEST_F(Level11b, TheLineIsHarmlessForItsFirst100MovingTicksAndKillsOnlyInsideTheWindow) {
    start(0);
    run(100, 500);
    // For the first 100 moving ticks the line fades in to alpha 1 but stays harmless (Draw 0).
    EXPECT_EQ(stage.Draw, 0);
    EXPECT_FLOAT_EQ(stage.linealpha, 1);
    EXPECT_EQ(lineMiddle(), 0) << "faded in, still harmless";
    run(1, 500);
    // Tick 101 arms the line. A ship on it is killed, and that hit sets drawtime back to 0.
    EXPECT_EQ(stage.Draw, 1) << "the 101st moving tick";
    EXPECT_EQ(lineMiddle(), 1);
    EXPECT_EQ(stage.drawtime, 0) << "a hit starts the fade again";
    EXPECT_EQ(shipOn(800, -600 + 100), 0) << "off the line";
    // The window: 100 < t < 2400.
    for (const auto& [t, draw] : {std::pair{100, 0}, std::pair{101, 1}, std::pair{2399, 1}, std::pair{2400, 0}}) {
        // drawtime is set to 200, past the fade, so only t decides whether the line is live: 100
        // and 2400 are outside, 101 and 2399 inside.
        stage.drawtime = 200;
        run(1, t);
        EXPECT_EQ(stage.Draw, draw) << t;
    }
    // The line turns 0.25 per moving tick: 100 + 1 + 4 = 105 ticks gives 26.25.
    EXPECT_FLOAT_EQ(stage.orbangle, 0.25f * 105);
}

TEST_F(Level11b, WhileTheShipCannotMoveTheLineIsOffAndEasesBack) {
    start(0);
    // After 200 moving ticks the line is live and has turned to 50.
    run(200, 500);
    ASSERT_EQ(stage.Draw, 1);
    const float angle = stage.orbangle;
    // One tick without movement turns the line off, resets both drawtime and alpha to 0, and eases
    // the angle to 90%, 50 to 45.
    run(1, 500, 0);
    EXPECT_EQ(stage.Draw, 0);
    EXPECT_EQ(stage.drawtime, 0);
    EXPECT_FLOAT_EQ(stage.linealpha, 0);
    EXPECT_FLOAT_EQ(stage.orbangle, angle * 0.9f);
}

TEST_F(Level11b, OnceAnExitIsEarnedTheLineIsGone) {
    start(0);
    run(200, 2300);
    ASSERT_EQ(stage.Draw, 1);
    // Call 2400 with a combo of 500 (exit2combo) earns an exit but does not end the wave.
    EXPECT_EQ(wave.call(2400, 500), 0);
    ASSERT_EQ(exitsunlocked, 1);
    run(1, 2401);
    EXPECT_EQ(stage.Draw, 0);
    // The line stays off, and a ship on it is not killed.
    EXPECT_EQ(lineMiddle(), 0);
}

TEST_F(Level11b, SpawnsStandOnTheLinesEllipseOnTheirSide) {
    start(0);
    stage.orbangle = 30;
    auto onEllipse = [](const enemyspawnpoint& m) {
        // u and v are the spawn's position divided by the ellipse's half-axes (330, 175) around
        // (800, 600). On the ellipse u² + v² = 1, within 0.03.
        const float u = (m.x - 800) / 330, v = (m.y - 600) / 175;
        return std::abs(u * u + v * v - 1) < 0.03f;
    };
    struct Case {
        int t;
        const char* kind;
        int length;
    };
    // Cases before 1200 use length 30 and cases from 1200 on use 80. Ticks above 1200 that are
    // multiples of 8 but not of 30 (1208, 2392) fall on the far side. 1190, 1200 and 2190 stay on
    // the line's side.
    for (const Case& c : {Case{10, "grunt", 30}, Case{1190, "grunt", 30}, Case{1200, "tanker", 80},
                          Case{1208, "grunt", 80}, Case{2190, "tanker", 80}, Case{2392, "grunt", 80}}) {
        wave.spawns.clear();
        const auto made = wave.markersAt(c.t);
        ASSERT_EQ(made.size(), 1u) << c.t;
        EXPECT_STREQ(made[0]->enemy->className(), c.kind) << c.t;
        EXPECT_EQ(made[0]->length, c.length);
        EXPECT_TRUE(onEllipse(*made[0])) << made[0]->x << "," << made[0]->y;
        // The line's side spans 0..120 degrees behind the line's angle, the other side 180 on.
        const float a = std::atan2((made[0]->y - 600) / 175, (made[0]->x - 800) / 330) * 180 / static_cast<float>(M_PI);
        // Adding the orbangle of 30 gives the angle measured from the line. The extra 720 keeps
        // fmod's argument positive.
        const float fromLine = std::fmod(a + 30 + 720, 360);
        const bool otherSide = c.t > 1200 && c.t % 8 == 0 && c.t % 30 != 0;
        // Each side is allowed 2 degrees of slack: 0..120 becomes 358..122, and 180..300 becomes
        // 178..302.
        EXPECT_TRUE(otherSide ? fromLine >= 178 && fromLine <= 302 : fromLine <= 122 || fromLine >= 358) << c.t << ": " << fromLine;
    }
    wave.spawns.clear();
    // 1201 is a multiple of neither 8 nor 30, and 2400 ends the spawns, so both give no marker.
    EXPECT_TRUE(wave.markersAt(1201).empty());
    EXPECT_TRUE(wave.markersAt(2400).empty());
}

TEST_F(Level11b, TheJudgementAndTheBonusRunEndingAt3000) {
    // The shared judgement for combos 500 and 700 is run with createent as the set-up, because
    // this stage needs its entities before it can judge.
    testsupport::expectExitJudgement<level11b>({.exit2 = 500, .exit3 = 700}, [](level11b& s) { s.createent(); });
    start(0);
    exitsunlocked = 1;
    wave.spawns.clear();
    // With the exits unlocked, bonus tick 2998 adds one spawn and keeps the wave going.
    EXPECT_EQ(wave.call(2998, 600), 0);
    EXPECT_EQ(wave.spawns.count(), 1u);
    wave.spawns.clear();
    // Tick 3000 ends the wave and adds no bonus spawn.
    EXPECT_EQ(wave.call(3000, 600), 1);
    EXPECT_TRUE(wave.spawns.empty()) << "no bonus spawn on the last tick";
}

TEST_F(Level11b, WithoutExitsTheBonusEndDoesNotEndTheWave) {
    // The shared helper checks that tick 3000 does not end the wave while no exit is unlocked.
    testsupport::expectBonusEndNeedsExits<level11b>({.exit2 = 500, .exit3 = 700}, 3000,
                                                 [](level11b& s) { s.createent(); });
}

TEST_F(Level11b, AFuseFallsTo51DamageOneShotsAndCountsAsDestroyedAtZero) {
    start(1);
    const rect box = fuseBox(0);
    // A damage-1 shot sits 5 units inside fuse 0's box.
    TestShot shot(1, rect{box.x + 5, box.y + 5, 4, 4});
    // Fifty hits take the fuse from 50 to 0, and every hit returns 0, so the shot flies on.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(stage.checkshootables(shot), 0) << "a fuse never stops a shot";
    EXPECT_FLOAT_EQ(stage.fuseenergy[0], 0);
    // At 0 the fuse is still shown, but it flashes and asks for a burst (fusespawn).
    EXPECT_EQ(stage.fuses[0]->Hidden(), 0) << "still shown at 0";
    EXPECT_EQ(stage.flashfuse[0], 1);
    EXPECT_EQ(stage.fusespawn[0], 1);
    // The 51st hit takes it to -1, hides it and queues its blast (exfuse).
    stage.checkshootables(shot);
    EXPECT_FLOAT_EQ(stage.fuseenergy[0], -1);
    EXPECT_EQ(stage.fuses[0]->Hidden(), 1);
    EXPECT_EQ(stage.exfuse[0], 1);
    stage.checkshootables(shot);
    EXPECT_FLOAT_EQ(stage.fuseenergy[0], -1) << "a gone fuse takes no more";
    // Its blast comes on the next camera tick that is a multiple of 16, and only once.
    stage.camtimer = 17;
    stage.addeffects(sparks, rings, explosions);
    EXPECT_EQ(bigExplosions(), 0);
    stage.camtimer = 32;
    stage.addeffects(sparks, rings, explosions);
    EXPECT_EQ(bigExplosions(), 1);
    // At camtimer 32: one blast plus one pulse for each of the three fuses still live.
    EXPECT_EQ(sparks.count(), 1u + 3u) << "the blast and the pulses of the three live fuses";
    sparks.clear();
    stage.camtimer = 48;
    stage.addeffects(sparks, rings, explosions);
    // By 48 the blast has already gone off once, so no second one comes.
    EXPECT_EQ(bigExplosions(), 0);
}

TEST_F(Level11b, TheCloseRangeAttackTakesAFuseIn11TicksAndADeathRestoresThemAll) {
    start(1);
    TMesh* f = stage.fuses[1];
    // The ship 119 to the side of fuse 1's box.
    const rect box = fuseBox(1);
    ship.x = box.x - 119;
    // Box y plus 20 is the box's centre in arena coordinates. Negating it gives the ship's world y
    // at the fuse's height.
    ship.y = -(box.y + 20);
    PositionEntity(ship.entity, ship.x, ship.y, 0);
    // Ten ticks of the close-range attack take 5 each, 50 → 0, and the fuse stays shown.
    for (int i = 0; i < 10; ++i) stage.checkCRAtrapcollisions(ship, 0);
    EXPECT_FLOAT_EQ(stage.fuseenergy[1], 0);
    EXPECT_EQ(f->Hidden(), 0);
    // The 11th tick takes it to -5 and hides it.
    stage.checkCRAtrapcollisions(ship, 0);
    EXPECT_FLOAT_EQ(stage.fuseenergy[1], -5);
    EXPECT_EQ(f->Hidden(), 1);
    EXPECT_FLOAT_EQ(stage.fuseenergy[0], 50) << "the others are out of reach";
    // A respawn's reset restores all four fuses: energy 50, shown, no blast queued and no burst.
    stage.practicereset(wave.enemies);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(stage.fuseenergy[i], 50);
        EXPECT_EQ(stage.fuses[i]->Hidden(), 0);
        EXPECT_EQ(stage.exfuse[i], 0);
        EXPECT_EQ(stage.fusespawn[i], 0);
    }
}

TEST_F(Level11b, TheGunOrbsFireCrossesEverySixTicksAndAHitFuseABurstAtTheShip) {
    start(1);
    // The gun orbs fire on multiples of 6: tick 5 adds nothing and tick 6 adds 16 bullets.
    EXPECT_EQ(wave.call(5), 0);
    EXPECT_TRUE(wave.enemies.empty());
    EXPECT_EQ(wave.call(6), 0);
    ASSERT_EQ(wave.enemies.count(), 16u);
    for (const auto& e : wave.enemies) {
        auto b = std::dynamic_pointer_cast<enemybullet>(e);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->rdcol, 1);
        EXPECT_EQ(b->clearable, 0);
        // Each bullet starts 340 from (800, 600), with rdcol 1 and clearable 0.
        EXPECT_NEAR(std::hypot(b->x - 800, b->y - 600), 340, 0.5f);
    }
    wave.enemies.clear();
    // A burst is requested from fuse 2, as a hit would request it.
    stage.fusespawn[2] = 1;
    wave.call(12);
    // Tick 12 adds the usual 16 bullets plus a 5-bullet burst aimed at the ship, and clears the
    // request.
    EXPECT_EQ(wave.enemies.count(), 16u + 5u);
    EXPECT_EQ(stage.fusespawn[2], 0);
}

TEST_F(Level11b, TheBarsKillTheShipAndStopShotsWhileTheyAreLive) {
    start(1);
    stage.p1canmove = 1;
    // After 101 moving ticks the bars are live (Draw 1).
    run(101, 500);
    ASSERT_EQ(stage.Draw, 1);
    const auto bars = stage.bars();
    // (x1 − x2)/380 gives bar 0's direction, taking the bar as 380 long, so the point lies 40
    // units along the bar from its midpoint toward (x1, y1).
    const float mx = (bars[0].x1 + bars[0].x2) / 2 + 40 * (bars[0].x1 - bars[0].x2) / 380;
    const float my = (bars[0].y1 + bars[0].y2) / 2 + 40 * (bars[0].y1 - bars[0].y2) / 380;
    EXPECT_EQ(shipOn(mx, my), 1);
    EXPECT_EQ(shipOn(800, -600 + 400), 0);
    TestShot onBar(1, rect{0, 0, 1, 1}, mx + 9, my);
    // A 1 × 1 shot 9 units to the right of that point is stopped by the bar (returns 1). A shot
    // far away is not.
    EXPECT_EQ(stage.checkshootables(onBar), 1);
    TestShot away(1, rect{0, 0, 1, 1}, 800, -1000);
    EXPECT_EQ(stage.checkshootables(away), 0);
}

TEST_F(Level11b, DestroyingTheLastFuseWinsAtOnceAndKeepsABetterCombo) {
    start(1);
    levelProfiles[10][1].misc = 100;
    // Three fuses at 0 and one at -1 all count as destroyed, so the challenge is won.
    stage.fuseenergy = {0, -1, 0, 0};
    // A combo of 100 equals the record of 100, so the win stands but no new record is set.
    EXPECT_EQ(stage.getchallenge(0, 0, 100, 0, 0), 1);
    EXPECT_EQ(stage.gotnewchallengescore, 0);
    // A combo of 150 beats the record, and the record becomes 150.
    EXPECT_EQ(stage.getchallenge(0, 0, 150, 0, 0), 1);
    EXPECT_EQ(levelProfiles[10][1].misc, 150);
    // Even after a won challenge, the wave call ends the wave at once and fires no volley.
    EXPECT_EQ(wave.call(7), 1) << "a fuse at 0 counts as destroyed";
    EXPECT_TRUE(wave.enemies.empty()) << "no volley once won";
    // Fuse 3 above 0 means the challenge is not won. The wave then ends only when time runs out at
    // 2400.
    stage.fuseenergy[3] = 0.5f;
    EXPECT_EQ(stage.getchallenge(0, 0, 900, 0, 0), 0);
    EXPECT_EQ(wave.call(2399), 0);
    EXPECT_EQ(wave.call(2400), 1) << "time runs out";
}

TEST_F(Level11b, TheChallengeCountsDownTheSecondsLeft) {
    start(1);
    TextList texts;
    // 61 ticks before 2400 the HUD reads "Timeout:" and then "1", the whole seconds left.
    stage.newaddtext(texts, 2400 - 61, 0, 60, 0, 0, 10, 1, 3, 1, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "Timeout:");
    EXPECT_EQ(stage.hudextraline2, "1");
    // Once the border is hidden, the countdown lines are left empty.
    stage.bordershidden = 1;
    stage.newaddtext(texts, 10, 0, 60, 0, 0, 10, 1, 3, 1, 0, 0);
    EXPECT_TRUE(stage.hudextraline1.empty());
}

TEST_F(Level11b, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level11b>(
        [](int practicemode, int setting) -> std::size_t {
            // Worked: the base is 3 + 2 + 2 = 7. The challenge adds 8 and the backgrounds setting
            // 3 + 30 + 30 = 63, so both together give 78.
            return 3 + 2 + 2 + (practicemode == 1 ? 8 : 0) + (setting == 1 ? 3 + 30 + 30 : 0);
        },
        [](level11b& s, int, int) {
            // The ship is set free to move during the 200 ticks run between set-up and freeing.
            s.p1canmove = 1;
        }, 200);
}

}  // namespace

namespace {

// The generated fuse, scaled 60 and turned by 45 degrees as the stage sets it, stays inside
// its 40 x 40 hit box, so a shot reaches the box before the fuse's wall ends the shot.
TEST(Level11bFuseModel, FitsInsideItsHitBoxHoweverItIsTurned) {
    testsupport::TemplateModels world{};
    // The fuse model is loaded from the build's resources, the same model the stage uses.
    TMesh* fuse = LoadMesh(BLORPTIDE_BUILD_DIR "/res/models/newfuse.b3d");
    ASSERT_NE(fuse, nullptr);
    // Each half extent is half the model's size times the stage's scale of 60.
    const float halfW = MeshWidth(fuse) * 60 / 2, halfH = MeshHeight(fuse) * 60 / 2;
    EXPECT_GT(halfH, 5) << "a real model, not an empty one";
    // Turned by 45 degrees, a w × h rectangle reaches (halfW + halfH)/√2 from its centre. That
    // must stay within the box's half size of 20.
    EXPECT_LE((halfW + halfH) / std::sqrt(2.0f), 20);
    // Unturned, the larger half extent must also fit within 20.
    EXPECT_LE(std::max(halfW, halfH), 20);
}

}  // namespace
