// level9c: the laser ring's growth and turn, its 16 deadly chords (the drawn ring has 36), the
// rings of eight spinners by window, the exits and the challenge at 700, the missed target, the
// record, and setting up and freeing.
#include "stages/level9c.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/degree_trig.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/ring_spinner.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"

namespace {

// Members are built in declaration order, so the template meshes are in place before the stage is
// constructed, and the probe wraps a stage that already exists.
class Level9c : public ::testing::Test {
protected:
    // The fixed seed makes spawns repeat from run to run. levelProfiles[8][2].misc is the record
    // that the challenge test reads back, and zeroing it lets 700 count as a new best.
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        levelProfiles[8][2].misc = 0;
    }
    // The same globals are restored afterwards, so later tests see neither this stage's parameters
    // nor its record.
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[8][2].misc = 0;
    }
    // Whether the ship at world (x, y) is caught by the ring.
    int caughtAt(float x, float y) {
        // Makes a fresh ship at the point and returns the stage's trap check for it, which the
        // tests compare against 1 for caught and 0 for not caught.
        auto ship = player::Create(x, y);
        return stage.checktrapcollisions(*ship);
    }

    testsupport::TemplateModels templates{&bordermeshes[2], &mesh12acenter, &mesh12aspikey};
    level9c stage;
    testsupport::WaveProbe wave{stage};
};

// Going from 80 to 300 in 2200 ticks averages 0.1 a tick, and half a degree a tick gives a turn of
// 1100. The 50 extra updates at 2300 leave the radius clamped but add 25 to the turn, which is why
// it reads 1125 after resetproperties, which resets only the radius.
TEST_F(Level9c, TheRingGrowsFrom80To300In2200TicksAndTurnsHalfADegreeATick) {
    EXPECT_FLOAT_EQ(stage.ballrad, 80);
    for (int t = 1; t <= 2200; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_NEAR(stage.ballrad, 300, 0.01f);
    EXPECT_FLOAT_EQ(stage.ballrot, 1100);
    for (int t = 0; t < 50; ++t) stage.Update(nullptr, 2300, 0, 0);
    EXPECT_FLOAT_EQ(stage.ballrad, 300) << "held at 300";
    stage.resetproperties();
    EXPECT_FLOAT_EQ(stage.ballrad, 80);
    EXPECT_FLOAT_EQ(stage.ballrot, 1125) << "the turn keeps its value";
    // practicereset, given an empty enemy list, also puts the radius back to 80.
    stage.ballrad = 200;
    EnemyList none;
    stage.practicereset(none);
    EXPECT_FLOAT_EQ(stage.ballrad, 80);
}

// The deadly ring is 16 chords: a ship within 3 of one dies, one on the drawn (rounder) ring
// midway between two corners of the 16 does not once the ring is large.
TEST_F(Level9c, TheShipDiesWithinThreeOfTheSixteenChords) {
    stage.ballrad = 300;
    stage.ballrot = 30;
    // Corners lie 22.5 degrees apart starting at 30, so chord 0 runs from 30 to 52.5 degrees. Its
    // midpoint sits at 41.25 degrees, 300*cos(11.25) ≈ 294.2 from the centre, and out moves the
    // point across the chord.
    const auto chordMid = [&](float out) {
        const float a = 30 + 11.25f;  // midway along chord 0
        const float r = 300 * cosDeg(11.25f) + out;
        return std::array<float, 2>{800 + r * sinDeg(a), -600 + r * cosDeg(a)};
    };
    // The cases straddle the 3-unit band on both sides: at ±2.9 the ship is caught, at ±3.2 it is
    // not.
    for (const auto& [out, caught] : std::vector<std::pair<float, int>>{{0, 1}, {2.9f, 1}, {-2.9f, 1}, {3.2f, 0}, {-3.2f, 0}}) {
        const auto p = chordMid(out);
        EXPECT_EQ(caughtAt(p[0], p[1]), caught) << out;
    }
    const float a = 30 + 11.25f;
    EXPECT_EQ(caughtAt(800 + 300 * sinDeg(a), -600 + 300 * cosDeg(a)), 0) << "on the drawn circle, 5.8 off the chord";
    EXPECT_EQ(caughtAt(800 + 300 * sinDeg(30), -600 + 300 * cosDeg(30)), 1) << "on a corner";
    EXPECT_EQ(caughtAt(800, -600), 0) << "the middle is safe";
    stage.bordershidden = 1;
    EXPECT_EQ(caughtAt(800 + 300 * sinDeg(30), -600 + 300 * cosDeg(30)), 0) << "harmless once the border is gone";
}

// Even a call at tick -1 stores the stage's globals. It returns 0 and queues no spawn.
TEST_F(Level9c, EveryCallStoresTheParameters) {
    EXPECT_EQ(wave.call(-1), 0);
    EXPECT_EQ(leveltitle, "Rotate-o-matic!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 500);
    EXPECT_EQ(exit3combo, 700);
    EXPECT_EQ(stage.medaltarget, 1900);
    EXPECT_FLOAT_EQ(camspeed, 0.5f);
    EXPECT_EQ(wave.spawns.count(), 0u);
}

// Rings of eight spinners, 45 degrees apart from T/4, each behind a 30-tick marker far outside;
// none on the window edges and none from 2200 to 2400.
TEST_F(Level9c, RingsOfEightSpinnersByWindow) {
    // The number of markers expected at tick t and, for each spinner, its speed and firerate.
    // firerate is type in the normal stage and challengeType in practice mode.
    struct Case {
        int t;
        std::size_t count;
        float speed;
        float type, challengeType;
    };
    // Ticks 40 to 560 turn at 1.0 and 630 turns back. Ticks 1220 and 1620 are faster at 1.2 with
    // type 1. Ticks 600, 1200 and 1600 sit on window edges and spawn nothing, 2200 to 2390 is the
    // quiet stretch before the judgement, and 41 spawns nothing even though 40 does.
    const std::vector<Case> cases = {
        {40, 8, 1.0f, 0, 2},    {560, 8, 1.0f, 0, 2},   {600, 0, 0, 0, 0},      {630, 8, -1.0f, 0, 2},
        {1200, 0, 0, 0, 0},     {1220, 8, 1.2f, 1, 2},  {1600, 0, 0, 0, 0},     {1620, 8, -1.2f, 1, 2},
        {2200, 0, 0, 0, 0},     {2220, 0, 0, 0, 0},     {2380, 0, 0, 0, 0},     {2390, 0, 0, 0, 0},
        {41, 0, 0, 0, 0},
    };
    for (const int practicemode : {0, 1}) {
        stage.practicemode = practicemode;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.t);
            const auto markers = wave.markersAt(c.t, 0);
            ASSERT_EQ(markers.size(), c.count);
            for (std::size_t k = 0; k < markers.size(); ++k) {
                auto s = std::dynamic_pointer_cast<spinner12a>(markers[k]->enemy);
                ASSERT_NE(s, nullptr);
                EXPECT_FLOAT_EQ(s->speed, c.speed);
                EXPECT_FLOAT_EQ(s->radius, 50);
                // Worked at t=630: the first spinner starts at 630/4 = 157 by integer division,
                // and the eighth at 157 + 315 = 472.
                EXPECT_FLOAT_EQ(s->Angle, static_cast<float>(c.t / 4 + 45 * static_cast<int>(k)));
                EXPECT_FLOAT_EQ(s->firerate, practicemode == 1 ? c.challengeType : c.type);
                EXPECT_FLOAT_EQ(markers[k]->x, 3500);
                EXPECT_EQ(markers[k]->length, 30);
            }
        }
    }
    EXPECT_EQ(wave.markersAt(40, 0).size(), 8u);
    // Counting spawns before and after a direct call whose last argument is 0 shows that this tick
    // adds no ring.
    const std::size_t before = wave.spawns.count();
    wave.call(80, 0, 0);
    EXPECT_EQ(wave.spawns.count(), before) << "no rings while the ship cannot move";
}

// The challenge threshold equals exit3combo, 700. At 700 both exits open and the record rises; at
// 699 only one exit opens and the stored 700 stays.
TEST_F(Level9c, SevenHundredOpensBothExitsAndWinsTheChallengeSixNinetyNineDoesNot) {
    stage.practicemode = 1;
    EXPECT_EQ(wave.call(2400, 700), 0);
    EXPECT_EQ(exitsunlocked, 2);
    EXPECT_EQ(stage.getchallenge(0, 0, 700, 0, 0), 1);
    EXPECT_EQ(levelProfiles[8][2].misc, 700);
    EXPECT_EQ(stage.gotnewchallengescore, 1);

    exitsunlocked = 0;
    EXPECT_EQ(wave.call(2400, 699), 0);
    EXPECT_EQ(exitsunlocked, 1);
    EXPECT_EQ(stage.getchallenge(0, 0, 699, 0, 0), 0);
    EXPECT_EQ(levelProfiles[8][2].misc, 700) << "a lower combo is not stored";

    // The bonus rings: slow, turning back, the spinners bursting by the bonus type.
    const auto markers = wave.markersAt(2420, 699);
    // Past 2400 the rings differ from every earlier window: speed -0.5 and firerate 3.
    ASSERT_EQ(markers.size(), 8u);
    auto s = std::dynamic_pointer_cast<spinner12a>(markers[0]->enemy);
    EXPECT_FLOAT_EQ(s->speed, -0.5f);
    EXPECT_FLOAT_EQ(s->firerate, 3);
    // The call returns 1 only once the bonus run reaches tick 3000.
    EXPECT_EQ(wave.call(2999, 699), 0);
    EXPECT_EQ(wave.call(3000, 699), 1) << "the bonus run ends at 3000";

    // Outside practice mode getchallenge reports 0 even for 800, yet the record still rises to
    // 800, so the record is kept in both modes.
    stage.practicemode = 0;
    exitsunlocked = 2;
    EXPECT_EQ(stage.getchallenge(0, 0, 800, 0, 0), 0) << "only the challenge is won";
    EXPECT_EQ(levelProfiles[8][2].misc, 800);
}

// Runs the shared exit-judgement check with this stage's thresholds, 500 and 700.
TEST_F(Level9c, TheJudgementAt2400) { testsupport::expectExitJudgement<level9c>({.exit2 = 500, .exit3 = 700}); }

TEST_F(Level9c, WithoutExitsTheBonusEndDoesNotEndTheWave) {
    testsupport::expectBonusEndNeedsExits<level9c>({.exit2 = 500, .exit3 = 700});
}

TEST_F(Level9c, BulletsLiveInsideTheCircleOf400AndKillsDropLaserShotsEvery250) {
    // The bullet border is a circle of 400 round (800, -600). y = -999 lies 399 below the centre
    // and counts as inside, while -1000 lies exactly 400 away and counts as outside.
    EXPECT_EQ(stage.checkbordercollisions(800, -999), 1);
    EXPECT_EQ(stage.checkbordercollisions(800, -1000), 0);
    EXPECT_EQ(stage.getbonus(), 0);
    // createent sets the bonus rate and the start height, and Free releases the entities it made.
    stage.createent();
    EXPECT_EQ(stage.bonusrate, 250);
    EXPECT_FLOAT_EQ(stage.p1starty, -970);
    stage.Free();
}

// Setting up and freeing leaves the engine's entity count where it was, in both versions, with
// and without the backdrop; a second Free is harmless.
TEST_F(Level9c, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    for (const int practicemode : {0, 1}) {
        for (const int setting : {0, 1}) {
            backgrounds = setting;
            level9c s;
            s.practicemode = practicemode;
            const auto before = TEntity::entity_list.size();
            s.createent();
            // createent adds 3 + 3 entities, plus 3 more for the backdrop when backgrounds is 1.
            EXPECT_EQ(TEntity::entity_list.size(), before + 3 + 3 + (setting == 1 ? 3 : 0));
            GlShrapList sparks;
            FlameRingList rings;
            ExplosionList explosions;
            for (int t = 0; t < 5; ++t) {
                s.backgrounds(0, 0, 0);
                s.Update(nullptr, t, 0, 0);
                s.addeffects(sparks, rings, explosions);
            }
            // Five frames of backgrounds, Update and addeffects yield 10 sparks.
            EXPECT_EQ(sparks.count(), 10u);
            // Sixty updates at tick 2500 with the last argument 1 hide both the border and the
            // centre piece.
            for (int t = 0; t < 60; ++t) s.Update(nullptr, 2500, 0, 1);
            EXPECT_EQ(s.bordershidden, 1);
            EXPECT_EQ(s.center->Hidden(), 1);
            s.Free();
            EXPECT_EQ(TEntity::entity_list.size(), before) << practicemode << "/" << setting;
            // A second Free leaves the count unchanged.
            s.Free();
            EXPECT_EQ(TEntity::entity_list.size(), before);
        }
    }
}

}  // namespace
