// The functions the single-exit stages of level 5 share: the exit raised at one point with its
// eight rings while the border stays, the exits unlocked from the live combo, the boss-alive
// test, and the sideways camera that follows the ship on x only.
#include "stages/single_exit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/settings.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "engine3d/sprite.h"
#include "session/effects/warppoint.h"
#include "session/player.h"
#include "stages/camera_rows.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "test_enemy.h"
#include "test_stage.h"

namespace {

// singleExitPhase does nothing while its last argument is 0. At 1 it builds the exit and rings
// once, and each later call steps them.
TEST(SingleExit, RaisesOneExitAndEightRingsAtItsPointOnceAndLeavesTheBorderAlone) {
    testsupport::TemplateModels world({});
    testsupport::TestStage stage;
    stage.ent1 = CreateCube();
    std::shared_ptr<warppoint> exit;
    EXPECT_EQ(singleExitPhase(stage, exit, {1700, 600}, 0), 0);
    EXPECT_FALSE(exit);
    EXPECT_EQ(stage.rings[0], nullptr);
    // before is taken after the idle call, so the growth counted later is only what the raising
    // call made.
    const auto before = TEntity::entity_list.size();
    EXPECT_EQ(singleExitPhase(stage, exit, {1700, 600}, 1), 1);
    ASSERT_TRUE(exit);
    EXPECT_FLOAT_EQ(exit->x, 1700);
    EXPECT_FLOAT_EQ(exit->y, 600);
    EXPECT_EQ(exit->drawparticles, 1);
    EXPECT_EQ(stage.bordershidden, 1);
    EXPECT_FALSE(stage.warp2) << "no retry exit, no other exit";
    EXPECT_EQ(stage.exitent, nullptr);
    EXPECT_EQ(stage.ent1->Hidden(), 0) << "the border is neither faded nor hidden";
    EXPECT_FLOAT_EQ(stage.borderalpha, 1);
    for (std::size_t i = 0; i < stage.rings.size(); ++i) {
        TSprite* ring = stage.rings[i];
        ASSERT_NE(ring, nullptr) << "all eight rings, slot 5 too";
        EXPECT_FLOAT_EQ(EntityX(ring), 1700);
        EXPECT_FLOAT_EQ(EntityY(ring), -600);
        // The ring scale grows with the square of the slot: slot 0 is 10, slot 3 is 100 and slot 7
        // is 500.
        EXPECT_FLOAT_EQ(ring->scale_x, static_cast<float>(10 * i * i + 10));
        EXPECT_FLOAT_EQ(std::abs(ring->cull_radius), 800) << "never culled far from the centre";
    }
    // The same call runs the exit: one step of fade and turn.
    EXPECT_FLOAT_EQ(stage.exitalpha, 0.1f);
    // Each call adds 0.1 to exitalpha and to ringangle. The first call gives 0.1, and 20 more take
    // the angle to 2.1 while the alpha stops at 1.
    EXPECT_FLOAT_EQ(stage.ringangle, 0.1f);
    const auto made = TEntity::entity_list.size();
    EXPECT_GT(made, before);
    const warppoint* first = exit.get();
    for (int i = 0; i < 20; ++i) singleExitPhase(stage, exit, {1700, 600}, 1);
    EXPECT_EQ(exit.get(), first) << "made once";
    EXPECT_EQ(TEntity::entity_list.size(), made);
    EXPECT_FLOAT_EQ(stage.exitalpha, 1);
    EXPECT_NEAR(stage.ringangle, 2.1f, 1e-4);
    // Ring i turns by i times ringangle, and the odd rings turn with the sign flipped.
    EXPECT_NEAR(stage.rings[3]->angle, -3 * stage.ringangle, 1e-4) << "odd rings turn the other way";
    EXPECT_NEAR(stage.rings[2]->angle, 2 * stage.ringangle, 1e-4);
    EXPECT_FLOAT_EQ(stage.rings[7]->brush.alpha, 1 - 0.7f);
    exit->Free();
}

// Below 1000 no exit opens, from 1000 to 1499 one does, and from 1500 up two do. The final drop
// from 3000 to 12 shows the count falls back to 0 rather than being held.
TEST(SingleExit, TheExitsFollowTheLiveComboAndCloseWhenItBreaks) {
    // The combo thresholds are globals, so they are reset both before and after the test.
    resetStageParams();
    exit2combo = 1000;
    exit3combo = 1500;
    struct Case {
        int combo, unlocked;
    };
    for (const Case& c : {Case{0, 0}, Case{999, 0}, Case{1000, 1}, Case{1499, 1}, Case{1500, 2}, Case{3000, 2},
                          Case{12, 0}}) {
        unlockExitsByCombo(c.combo);
        EXPECT_EQ(exitsunlocked, c.unlocked) << c.combo;
    }
    resetStageParams();
}

// bossAlive looks through the whole list. A boss placed between two plain enemies is found, and
// once it is removed the result turns false.
TEST(SingleExit, ABossIsAliveWhileAnyEnemyOfTheListIsABoss) {
    EnemyList enemies;
    EXPECT_FALSE(bossAlive(enemies));
    enemies.addLast(testsupport::TestEnemy::Create(0, 0));
    EXPECT_FALSE(bossAlive(enemies));
    auto boss = testsupport::TestEnemy::Create(0, 0);
    boss->isboss = 1;
    enemies.addLast(boss);
    enemies.addLast(testsupport::TestEnemy::Create(0, 0));
    EXPECT_TRUE(bossAlive(enemies));
    enemies.remove(boss);
    EXPECT_FALSE(bossAlive(enemies));
}

TEST(SidewaysCamera, OnceSettledFollowsTheShipOnXOnlyWithTheOffset) {
    testsupport::TemplateModels world({});
    resetStageParams();
    camspeed = 1;
    backgrounds = 1;
    testsupport::TestStage stage;
    stage.ready = 1;
    stage.camtimer = 5;
    stage.camdiv = 20;
    stage.camxoffset = 200;
    stage.camz = -50;
    stage.bgmesh = CreateCube();
    TCamera* cam = CreateCamera();
    TCamera* bgcam = CreateCamera();
    player ship;
    // Since the last tick the ship has moved 10 to the right and 40 down.
    ship.lastx = 100;
    ship.lasty = -600;
    ship.x = 110;
    ship.y = -640;  // a step down the screen: ignored
    float camx = 300, camy = 520, bgcamx = -1000, bgcamy = 7;
    EXPECT_EQ(sidewaysCamera(stage, cam, bgcam, ship, camx, camy, bgcamx, bgcamy), 0);
    // camx follows the 10-unit step, and camy ends at 600 despite the 40-unit drop.
    EXPECT_FLOAT_EQ(camx, 310);
    EXPECT_FLOAT_EQ(camy, 600);
    // The backdrop moves by the x step divided by camdiv: 10 / 20 = 0.5.
    EXPECT_FLOAT_EQ(bgcamx, -1000 + 0.5f);
    EXPECT_FLOAT_EQ(bgcamy, 0);
    // The camera entity sits at camx plus camxoffset, 310 + 200 = 510, and at -camy on y.
    EXPECT_FLOAT_EQ(EntityX(cam), 510);
    EXPECT_FLOAT_EQ(EntityY(cam), -600);
    EXPECT_FLOAT_EQ(EntityZ(cam), -400);
    EXPECT_FLOAT_EQ(EntityX(bgcam), -999.5f);
    EXPECT_FLOAT_EQ(EntityZ(bgcam), -50);
    EXPECT_FLOAT_EQ(EntityZ(stage.bgmesh), 150) << "the floor anchored once settled";
    resetStageParams();
}

// Until ready is set, each call advances camangle by one degree and places camx on a circle. After
// the first call camx is 992*cos(1°), with the camera again 200 to its right.
TEST(SidewaysCamera, TheOpeningSwingCirclesTheStartPointOffsetToTheRight) {
    testsupport::TemplateModels world({});
    resetStageParams();
    testsupport::TestStage stage;
    stage.camxoffset = 200;
    stage.p1startx = 0;
    stage.p1starty = -600;
    TCamera* cam = CreateCamera();
    player ship;
    float camx = 0, camy = 0, bgcamx = -1000, bgcamy = 0;
    sidewaysCamera(stage, cam, nullptr, ship, camx, camy, bgcamx, bgcamy);
    EXPECT_EQ(stage.camangle, 1);
    EXPECT_NEAR(camx, 992 * std::cos(M_PI / 180), 0.01);
    EXPECT_NEAR(EntityX(cam), camx + 200, 1e-3);
    EXPECT_NEAR(EntityY(cam), -camy, 1e-3);
    // Counts the calls, the first included, until ready turns 1. The cap of 1000 stops the loop if
    // the swing never settles.
    int ticks = 1;
    while (stage.ready == 0 && ticks < 1000) {
        sidewaysCamera(stage, cam, nullptr, ship, camx, camy, bgcamx, bgcamy);
        ++ticks;
    }
    EXPECT_EQ(ticks, 574) << "the base swing's length";
    resetStageParams();
}

}  // namespace
