// level13c: the parameters, boxes from the edges (firing in the second half), the bullet
// emitters leaving the corner cubes in turn (the turn goes on across attempts), the bonus
// grunts only inside the spawn rectangle, the laser frame, the judgement, the challenge won
// above 3000, the bullet box, setting up and freeing.
#include "stages/level13c.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybase.h"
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

// Fixture for level13c: createent in SetUp and Free in TearDown give each test a stage with its
// entities and release them before the globals are reset. misc at [12][2] is saved and restored.
class Level13c : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(13);
        saved = levelProfiles[12][2].misc;
        stage.createent();
    }
    void TearDown() override {
        stage.Free();
        resetStageParams();
        backgrounds = 1;
        levelProfiles[12][2].misc = saved;
    }

    testsupport::TemplateModels templates{&bordermesh, &bordermeshes[2]};
    level13c stage;
    testsupport::WaveProbe wave{stage};
    int saved = 0;
};

TEST_F(Level13c, EveryCallStoresTheParameters) {
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Cubism!");
    EXPECT_EQ(exit2combo, 500);
    EXPECT_EQ(exit3combo, 700);
    EXPECT_EQ(stage.medaltarget, 3000);
    EXPECT_FLOAT_EQ(camspeed, 0.5f);
    EXPECT_TRUE(wave.spawns.empty());
}

TEST_F(Level13c, BoxesComeFromTheEdgesAndFireInTheSecondHalf) {
    // Each of these ticks adds one box13a marker on an edge of the box from 255 to 1235 by 225 to
    // 1000, with firerate 0. Ticks 1200 and 1210 add none, 1220 fires at rate 4, and 2400 adds
    // nothing.
    for (const int t : {10, 20, 1190}) {
        const auto got = wave.markersAt(t);
        ASSERT_EQ(got.size(), 1u) << t;
        EXPECT_EQ(got[0]->enemy->className(), std::string("box13a"));
        const float x = got[0]->x, y = got[0]->y;
        const bool onEdge = ((y == 225 || y == 1000) && x >= 254 && x <= 1235) ||
                            ((x == 255 || x == 1235) && y >= 225 && y <= 1000);
        EXPECT_TRUE(onEdge) << x << "," << y;
        EXPECT_FLOAT_EQ(got[0]->enemy->firerate, 0);
    }
    EXPECT_TRUE(wave.markersAt(1200).empty());
    EXPECT_TRUE(wave.markersAt(1210).empty());
    const auto late = wave.markersAt(1220);
    ASSERT_EQ(late.size(), 1u);
    EXPECT_FLOAT_EQ(late[0]->enemy->firerate, 4);
    EXPECT_TRUE(wave.markersAt(2400).empty());
}

// The first emitter at 1320 from cube 0, then cubes 1, 2, 3, 0 ... every 120 ticks; the turn
// is not reset by a new attempt.
TEST_F(Level13c, EmittersLeaveTheCornerCubesInTurnAcrossAttempts) {
    struct Emitted {
        int t;
        float x, y, angle;
    };
    // Empties the list and runs one tick, returning the enemy only if exactly one was added; 20
    // ticks before each turn it must find none.
    auto emitterAt = [this](int t) -> std::shared_ptr<enemybase> {
        wave.enemies.clear();
        wave.call(t);
        if (wave.enemies.count() != 1) return nullptr;
        return wave.enemies.first();
    };
    EXPECT_EQ(emitterAt(1200), nullptr);
    // Every 120 ticks from 1320 the corners cycle (400, 300) at 45, (1200, 300) at 135, (400, 900)
    // at 315 and (1200, 900) at 225, then back to the first at 1800.
    const Emitted order[] = {{1320, 400, 300, 45}, {1440, 1200, 300, 135}, {1560, 400, 900, 315},
                             {1680, 1200, 900, 225}, {1800, 400, 300, 45}};
    for (const Emitted& e : order) {
        EXPECT_EQ(emitterAt(e.t - 20), nullptr);
        const auto emitter = emitterAt(e.t);
        ASSERT_NE(emitter, nullptr) << e.t;
        EXPECT_EQ(emitter->className(), std::string("bulletemitter"));
        EXPECT_FLOAT_EQ(emitter->x, e.x) << e.t;
        EXPECT_FLOAT_EQ(emitter->y, e.y) << e.t;
        EXPECT_FLOAT_EQ(emitter->Angle, e.angle) << e.t;
    }
    // After five emitters the turn points at cube 1, and resetproperties keeps it, so the next
    // attempt's first emitter comes at x 1200.
    EXPECT_EQ(stage.shootcube, 1);
    stage.resetproperties();
    const auto next = emitterAt(1320);
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(next->x, 1200) << "cube 1 goes next";
    EXPECT_EQ(emitterAt(2400), nullptr);
}

TEST_F(Level13c, BonusGruntsComeOnlyInsideTheSpawnRectangle) {
    exitsunlocked = 1;
    stage.playerx = 800;
    stage.playery = -600;
    // With the ship at the centre, all four grunts come at 2410; moving it to x 500 leaves three,
    // each inside the rectangle.
    EXPECT_EQ(wave.markersAt(2410).size(), 4u);
    // Near the left edge the point behind the ship falls outside.
    stage.playerx = 500;
    const auto got = wave.markersAt(2520);  // angles 2520 = 0 mod 360: right, down, left, up
    ASSERT_EQ(got.size(), 3u);
    for (const auto& m : got) {
        EXPECT_TRUE(level13c::inSpawnRectangle(m->x, m->y));
        EXPECT_EQ(m->enemy->className(), std::string("grunt"));
    }
    // The rectangle's x limits lie between 250 and 396 and between 1182 and 1183.
    EXPECT_FALSE(level13c::inSpawnRectangle(250, 600));
    EXPECT_TRUE(level13c::inSpawnRectangle(396, 192));
    EXPECT_TRUE(level13c::inSpawnRectangle(1182, 1000));
    EXPECT_FALSE(level13c::inSpawnRectangle(1183, 600));
    EXPECT_TRUE(wave.markersAt(3000).empty());
    EXPECT_EQ(wave.call(3000), 0);
    EXPECT_EQ(wave.call(3001), 1);
}

TEST_F(Level13c, TheLaserFrameKillsUntilTheBorderIsHidden) {
    player ship;
    ship.entity = CreateCube();
    struct Case {
        float x, y;  // world
        int dies;
    };
    // Points are world coordinates, with no negation. Frame points such as y -302, x 401 and x
    // 1198 kill, while y -304, the centre and (300, -200) do not.
    for (const Case c : {Case{800, -302, 1}, Case{800, -304, 0}, Case{401, -600, 1}, Case{1198, -700, 1},
                         Case{800, -898, 1}, Case{800, -600, 0}, Case{300, -200, 0}}) {
        PositionEntity(ship.entity, c.x, c.y, 0);
        EXPECT_EQ(stage.checktrapcollisions(ship), c.dies) << c.x << "," << c.y;
    }
    PositionEntity(ship.entity, 800, -300, 0);
    // Hiding the borders stops even an on-frame kill.
    stage.bordershidden = 1;
    EXPECT_EQ(stage.checktrapcollisions(ship), 0);
    FreeEntity(ship.entity);
}

TEST_F(Level13c, TheJudgementAt2400) {
    // The helper builds its own stage, so the callback calls createent on it as the fixture does.
    testsupport::expectExitJudgement<level13c>({.exit2 = 500, .exit3 = 700}, [](level13c& s) { s.createent(); });
}

TEST_F(Level13c, WithoutExitsTheBonusEndDoesNotEndTheWave) {
    testsupport::expectBonusEndNeedsExits<level13c>({.exit2 = 500, .exit3 = 700}, 3000,
                                                 [](level13c& s) { s.createent(); });
}

TEST_F(Level13c, TheChallengeIsWonAbove3000AndKeepsTheHighestCombo) {
    stage.practicemode = 1;
    levelProfiles[12][2].misc = 2000;
    // The record follows the combo even when the challenge is lost: 3000 returns 0 but is stored.
    // An equal 3001 leaves gotnewchallengescore at 0.
    EXPECT_EQ(stage.getchallenge(0, 0, 3000, 0, 0), 0);
    EXPECT_EQ(levelProfiles[12][2].misc, 3000);
    EXPECT_EQ(stage.getchallenge(0, 0, 3001, 0, 0), 1);
    EXPECT_EQ(levelProfiles[12][2].misc, 3001);
    stage.gotnewchallengescore = 0;
    EXPECT_EQ(stage.getchallenge(0, 0, 3001, 0, 0), 1);
    EXPECT_EQ(stage.gotnewchallengescore, 0) << "an equal combo leaves the record";
    stage.practicemode = 0;
    EXPECT_EQ(stage.getchallenge(0, 0, 5000, 0, 0), 0);
    EXPECT_EQ(levelProfiles[12][2].misc, 3001);
}

TEST_F(Level13c, EnemyBulletsLiveInsideTheBoxBoundsIncluded) {
    // Both corners (200, -100) and (1400, -1100) keep the bullet; one unit past, at x 199 or y
    // -1101, it dies.
    for (const auto& [x, y, keeps] : {std::tuple{200.0f, -100.0f, 1}, std::tuple{1400.0f, -1100.0f, 1},
                                      std::tuple{199.0f, -600.0f, 0}, std::tuple{800.0f, -1101.0f, 0}})
        EXPECT_EQ(stage.checkbordercollisions(x, y), keeps) << x << "," << y;
}

TEST_F(Level13c, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    // The count is 7 entities, plus 2 more when setting is 1.
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level13c>(
        [](int, int setting) -> std::size_t { return 3 + 4 + (setting == 1 ? 2 : 0); }, {}, 100,
        [](level13c& s, int practicemode, int) { EXPECT_EQ(s.warp3 != nullptr, practicemode == 0); });
}

}  // namespace
