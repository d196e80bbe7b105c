// level14c: the safe circle (its own angle, turning only while the ship can move, frozen with
// the exits, back to its start on a retry; 201 from its centre kills), the walls and rings of
// the wave, the bonus run ending on tick 3000, the judgement at 2400, the challenge won above
// 1500, the far bullet box and setting up and freeing.
#include "stages/level14c.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/degree_trig.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybase.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"
#include "stage_set_up_and_free.h"

namespace {

// SetUp builds the stage and gives the ship a cube entity. checktrapcollisions is handed the ship,
// and trapAt moves the ship by placing that entity.
class Level14c : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(14);
        savedRecord = levelProfiles[13][2].misc;
        stage.createent();
        ship.entity = CreateCube();
    }
    void TearDown() override {
        stage.Free();
        resetStageParams();
        levelProfiles[13][2].misc = savedRecord;
    }
    // The coordinates are world coordinates, where y is the negated arena y, so the arena centre
    // is (800, -600).
    int trapAt(float x, float y) {
        PositionEntity(ship.entity, x, y, 0);
        return stage.checktrapcollisions(ship);
    }
    // Bullets one call at t adds.
    std::size_t bulletsAt(int t) {
        const auto before = wave.enemies.count();
        wave.call(t);
        return wave.enemies.count() - before;
    }

    testsupport::TemplateModels templates{&bordermeshes[13], &bordermeshes[2]};
    level14c stage;
    testsupport::WaveProbe wave{stage};
    player ship;
    int savedRecord = 0;
};

TEST_F(Level14c, EveryCallStoresTheParametersButNotTheEnemyFactor) {
    // The factor is set beforehand, so the set-up call can be seen to leave it alone.
    levelEnemyFactor = 3;
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Just Mean!");
    EXPECT_EQ(exit2combo, 400);
    EXPECT_EQ(exit3combo, 600);
    EXPECT_EQ(stage.medaltarget, 2900);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 3) << "the factor of the stage before stays";
    EXPECT_FLOAT_EQ(stage.aspectcorrector, 0.0001f);
    EXPECT_FLOAT_EQ(stage.camz, -8);
    EXPECT_FLOAT_EQ(stage.camdiv, 10);
    EXPECT_FLOAT_EQ(stage.camzoom2d, 0.0018f);
}

TEST_F(Level14c, TheSafeCircleTurnsOnlyWhileTheShipCanMoveInItsOwnAngle) {
    // At angle 0 the circle centre sits 150 right of the arena centre. The arena centre, 150 away,
    // is always inside a circle whose edge lies between 199 and 201.
    auto c = stage.circleCentre();
    EXPECT_NEAR(c[0], 950, 1e-3);
    EXPECT_NEAR(c[1], -600, 1e-3);
    EXPECT_EQ(trapAt(800, -600), 0) << "the arena centre is always inside";
    EXPECT_EQ(trapAt(950 + 199, -600), 0);
    EXPECT_EQ(trapAt(950 + 201, -600), 1);
    // While the ship cannot move, an update leaves the angle at 0.
    stage.p1canmove = 0;
    stage.Update(nullptr, 1, 0, 0);
    EXPECT_FLOAT_EQ(stage.circleangle, 0);
    stage.p1canmove = 1;
    // 180 updates turn the circle to −90, half a degree each.
    for (int t = 0; t < 180; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_FLOAT_EQ(stage.circleangle, -90);
    EXPECT_FLOAT_EQ(stage.ringangle, 0) << "the exit rings' angle is left alone";
    // At −90 the centre is (800 + 150·cos(−90), −600 + 150·sin(−90)) = (800, −750).
    c = stage.circleCentre();
    EXPECT_NEAR(c[0], 800, 1e-3);
    EXPECT_NEAR(c[1], -750, 1e-3) << "arena (800, 750): clockwise on screen";
    // An update with its last argument set to 1 leaves the angle where it was.
    stage.Update(nullptr, 2500, 0, 1);
    EXPECT_FLOAT_EQ(stage.circleangle, -90) << "the exits freeze it";
    // resetproperties returns the circle to its start angle.
    stage.resetproperties();
    EXPECT_FLOAT_EQ(stage.circleangle, 0);
}

TEST_F(Level14c, WallsOf16AndRingsOf21FireOnTheirTicks) {
    int walls = 0;
    // Between 500 and 699, every tick that fires adds one wall of 16.
    for (int t = 500; t <= 699; ++t) {
        const auto n = bulletsAt(t);
        if (n > 0) {
            EXPECT_EQ(n, 16u) << t;
            ++walls;
        }
    }
    // Tick 700 fires two walls. Counted with the 20 walls before it, that makes 21.
    EXPECT_EQ(bulletsAt(700), 32u) << "two walls at 700";
    EXPECT_EQ(walls + 1, 21);
    auto first = std::dynamic_pointer_cast<enemybullet>(wave.enemies.first());
    // The first wall's first bullet starts at x 1200, turns by −1, and lives 850 ticks.
    EXPECT_FLOAT_EQ(first->x, 1200);
    EXPECT_FLOAT_EQ(first->anglemod, -1);
    EXPECT_EQ(first->life, 850);
    EXPECT_EQ(bulletsAt(1500), 32u);
    std::vector<int> ringsA, ringsB;
    // Rings of 21 come in two runs, 1810 to 2090 and 2106 to 2394.
    for (int t = 1800; t <= 2400; ++t) {
        const auto n = bulletsAt(t);
        if (n == 21) (t < 2100 ? ringsA : ringsB).push_back(t);
    }
    EXPECT_EQ(ringsA.front(), 1810);
    EXPECT_EQ(ringsA.back(), 2090);
    EXPECT_EQ(ringsB.front(), 2106);
    EXPECT_EQ(ringsB.back(), 2394);
}

TEST_F(Level14c, TheBonusRunEndsTheWaveOnTick3000) {
    // Combo 600 meets the exit-3 target, so two exits open.
    EXPECT_EQ(wave.call(2400, 600), 0);
    EXPECT_EQ(exitsunlocked, 2);
    int grunts = 0;
    // Over ticks 2401 to 2999 the bonus run places 299 markers, each between 348 and 401 from the
    // arena centre.
    for (int t = 2401; t < 3000; ++t) {
        const auto made = wave.markersAt(t, 600);
        for (const auto& m : made) {
            const float r = std::hypot(m->x - 800, m->y - 600);
            EXPECT_GE(r, 348.f);
            EXPECT_LE(r, 401.f);
        }
        grunts += static_cast<int>(made.size());
    }
    EXPECT_EQ(grunts, 299);
    EXPECT_EQ(wave.call(3000, 600), 1);
}

TEST_F(Level14c, TheJudgementAt2400) {
    testsupport::expectExitJudgement<level14c>({.exit2 = 400, .exit3 = 600}, [](level14c& s) { s.createent(); });
}

TEST_F(Level14c, TheChallengeNeedsAComboAbove1500AndKeepsTheBest) {
    stage.practicemode = 1;
    levelProfiles[13][2].misc = 0;
    // Combo 1500 does not win the challenge, yet it is stored as the record.
    EXPECT_EQ(stage.getchallenge(0, 0, 1500, 0, 0), 0);
    EXPECT_EQ(levelProfiles[13][2].misc, 1500);
    stage.gotnewchallengescore = 0;
    // 1501 wins and sets a new record. Repeating 1501 wins but sets no record.
    EXPECT_EQ(stage.getchallenge(0, 0, 1501, 0, 0), 1);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    stage.gotnewchallengescore = 0;
    EXPECT_EQ(stage.getchallenge(0, 0, 1501, 0, 0), 1);
    EXPECT_EQ(stage.gotnewchallengescore, 0) << "an equal combo is no new record";
    stage.practicemode = 0;
    // Outside practice mode, the challenge is never reported as won.
    EXPECT_EQ(stage.getchallenge(0, 0, 2000, 0, 0), 0);
}

TEST_F(Level14c, BulletsLiveUntilFarBeyondTheArena) {
    // A return of 1 keeps the bullet. x 0 and y 500 are still inside, and so is (2000, -2200). x
    // −1 or y 501 are out.
    EXPECT_EQ(stage.checkbordercollisions(0, 500), 1);
    EXPECT_EQ(stage.checkbordercollisions(2000, -2200), 1);
    EXPECT_EQ(stage.checkbordercollisions(-1, -600), 0);
    EXPECT_EQ(stage.checkbordercollisions(800, 501), 0);
    EXPECT_EQ(stage.getbonus(), 0);
}

TEST_F(Level14c, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    // The expected count is 2 entities, plus 2 more when the setting is 1.
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level14c>(
        [](int, int setting) -> std::size_t { return 2 + (setting == 1 ? 2 : 0); });
}

}  // namespace
