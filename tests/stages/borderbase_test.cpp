// The base bodies every stage inherits: pick-up kinds, the respawn clock, the retry reset, the
// small copies, and the base cameras (the opening swing, the follow, the zooms).
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "app/degree_trig.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "stage_templates.h"
#include "stages/stage_params.h"
#include "test_stage.h"

using testsupport::TestStage;

namespace {

TEST(StageBase, GetbonusGivesEachOfTheFourKinds) {
    platform::seedRnd(5);
    TestStage stage;
    std::array<int, 4> seen{};
    for (int i = 0; i < 4000; ++i) {
        const int kind = stage.getbonus();
        ASSERT_GE(kind, 0);
        ASSERT_LE(kind, 3);
        // The static_cast is only reached after both bounds checks, so the index always lies in
        // 0..3.
        ++seen[static_cast<std::size_t>(kind)];
    }
    // With a fixed seed, 4000 draws spread near evenly over four kinds is about 1000 each; the 150
    // margin allows for the spread a fair draw gives.
    for (int n : seen) EXPECT_NEAR(n, 1000, 150);
}

// The three cases give deadtime minus 200 whatever the gametimer: 1000 gives 800, 200 gives 0, and
// 150 gives -50, so the result is not clamped at zero.
TEST(StageBase, ResettimeRewindsTwoHundredTicksBeforeTheDeath) {
    struct Case {
        int gametimer, deadtime, result;
    };
    TestStage stage;
    for (const Case& c : {Case{900, 1000, 800}, Case{0, 150, -50}, Case{2500, 200, 0}})
        EXPECT_EQ(stage.resettime(c.gametimer, c.deadtime), c.result) << c.deadtime;
}

// Each field is set away from its reset value, so every expectation below shows that
// resetproperties wrote that field and did not merely leave it alone.
TEST(StageBase, ResetpropertiesRestartsTheSwingButKeepsTheOnceFlagAndExitText) {
    TestStage stage;
    stage.hiddentimer = 300;
    stage.borderalpha = -0.2f;
    stage.bordershidden = 1;
    stage.exitalpha = 1;
    stage.ringangle = 12;
    stage.ready = 1;
    stage.camtimer = 900;
    stage.camstartrad = 9.9f;
    stage.camangle = 574;
    // These two are expected to keep 1 and 3 through the reset, unlike the swing fields around
    // them.
    stage.donesetupexitstars = 1;
    stage.exittextalpha = 3;

    EXPECT_EQ(stage.resetproperties(), 0);
    EXPECT_EQ(stage.hiddentimer, 0);
    EXPECT_EQ(stage.warp, nullptr);
    EXPECT_EQ(stage.warp4, nullptr);
    EXPECT_EQ(stage.borderalpha, 1);
    EXPECT_EQ(stage.bordershidden, 0);
    EXPECT_EQ(stage.exitalpha, 0);
    EXPECT_EQ(stage.ringangle, 0);
    EXPECT_EQ(stage.ready, 0);
    EXPECT_EQ(stage.camtimer, 0);
    // The swing starts again from radius 1000, the radius the opening swing shrinks from.
    EXPECT_EQ(stage.camstartrad, 1000);
    EXPECT_EQ(stage.camangle, 0);
    EXPECT_EQ(stage.donesetupexitstars, 1);
    EXPECT_EQ(stage.exittextalpha, 3);
}

// getp1 works both ways: it copies the ship's x, y and canmove into the stage, and it writes the
// stage's playerallowmove into the ship's allowmove.
TEST(StageBase, CopiesOfTheShipTheClockAndTheStartPoint) {
    TestStage stage;
    player ship;
    ship.x = 812;
    ship.y = -590;
    ship.canmove = 1;
    stage.playerallowmove = 0;
    stage.getp1(ship);
    EXPECT_EQ(stage.playerx, 812);
    EXPECT_EQ(stage.playery, -590);
    EXPECT_EQ(stage.p1canmove, 1);
    EXPECT_EQ(ship.allowmove, 0);

    stage.getsecs(41, 17);
    EXPECT_EQ(stage.secs, 41);
    EXPECT_EQ(stage.thistick, 17);

    // getcamcoords starts the camera swing from the ship's start point.
    stage.p1startx = 700;
    stage.p1starty = -650;
    stage.getcamcoords();
    EXPECT_EQ(stage.camstartx, 700);
    EXPECT_EQ(stage.camstarty, -650);

    // zoompwr is the radius times 0.000005, so radius 100 gives 0.0005.
    stage.getpowerradius(100);
    EXPECT_FLOAT_EQ(stage.zoompwr, 100 * 0.000005f);
}

// The two collision checks are qualified with borderbase:: so that the base body runs, not the
// TestStage override.
TEST(StageBase, UnbuiltOperationsAnswerNothing) {
    TestStage stage;
    EXPECT_EQ(stage.addcombo(), 0);
    EXPECT_EQ(stage.borderbase::checkwarpcollisions(rect::Create(790, 340, 20, 20)), 0);
    EXPECT_EQ(stage.borderbase::checkbordercollisions(800, -600), 0);  // every bullet leaves
    EXPECT_EQ(stage.boostpowerradius(), 0);
}

// The base cameras, with the session's two cameras and a ship.
class StageCamera : public ::testing::Test {
protected:
    // The camera reads the globals backgrounds and the screen scales. SetUp pins them to 1 and
    // TearDown restores them, so values a case changes do not leak into later suites.
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        screenScaleX = screenScaleY = 1;
        cam = CreateCamera();
        bgcam = CreateCamera();
    }
    void TearDown() override {
        backgrounds = 1;
        screenScaleX = screenScaleY = 1;
        resetStageParams();
    }
    // One tick as the session runs it: camera, then rotatecam.
    void tick() {
        stage.camera(1, cam, bgcam, 0, ship, camx, camy, bgcamx, bgcamy);
        stage.rotatecam(cam, bgcam);
    }
    testsupport::StageTemplates world;
    TestStage stage;
    player ship;
    TCamera* cam = nullptr;
    TCamera* bgcam = nullptr;
    // bgcamx starts away from zero, so an unchanged background position can be told apart from one
    // that was reset.
    float camx = 0, camy = 0, bgcamx = -1000, bgcamy = 0;
};

// At camspeed 0.25 the swing takes one degree and one timer step per tick. It stays unready for
// 573 ticks and settles on the 574th, once the radius is 10 or less.
TEST_F(StageCamera, OpeningSwingSettlesOnThe574thTick) {
    camspeed = 0.25f;
    for (int t = 1; t <= 573; ++t) {
        tick();
        ASSERT_EQ(stage.ready, 0) << "tick " << t;
    }
    EXPECT_GT(stage.camstartrad, 10);
    tick();
    EXPECT_EQ(stage.ready, 1);
    EXPECT_LE(stage.camstartrad, 10);
    EXPECT_EQ(stage.camangle, 574);
    EXPECT_EQ(stage.camtimer, 574);
}

// On the first call the radius shrinks by 0.8 percent, from 1000 to 992. The camera circles the
// start point one degree along, with y mirrored (-600 becomes +600). It then adds the ship's step
// times camspeed: +4 × 0.25 on x, and -8 × 0.25 on y because camy is mirrored.
TEST_F(StageCamera, SwingCirclesTheStartPointAndAddsTheShipsStep) {
    camspeed = 0.25f;
    stage.p1startx = 800;
    stage.p1starty = -600;
    ship.lastx = 790;
    ship.lasty = -600;
    ship.x = 794;  // a step of (4, 8) in world units
    ship.y = -592;
    stage.camera(1, cam, bgcam, 0, ship, camx, camy, bgcamx, bgcamy);
    const float r = 1000 - 1000 * 0.008f;
    EXPECT_FLOAT_EQ(stage.camstartrad, r);
    EXPECT_FLOAT_EQ(camx, r * cosDeg(1) + 800 + 4 * 0.25f);
    EXPECT_FLOAT_EQ(camy, r * sinDeg(1) + 600 - 8 * 0.25f);
    EXPECT_FLOAT_EQ(EntityX(cam), camx);
    EXPECT_FLOAT_EQ(EntityY(cam), -camy);
    EXPECT_FLOAT_EQ(EntityZ(cam), -400);
}

// From 0.52 a 0.8 percent shrink per call would soon pass 0.5; the radius is expected to stop at
// exactly 0.5.
TEST_F(StageCamera, SwingRadiusNeverFallsBelowAHalf) {
    stage.camstartrad = 0.52f;
    for (int i = 0; i < 20; ++i) {
        // A radius this small settles the swing at once, so ready is cleared on each call to keep
        // the swing path running.
        stage.ready = 0;
        stage.camera(1, cam, bgcam, 0, ship, camx, camy, bgcamx, bgcamy);
        ASSERT_GE(stage.camstartrad, 0.5f);
    }
    EXPECT_EQ(stage.camstartrad, 0.5f);
}

// After settling, the camera adds the ship's step times camspeed: x gets 4 × 0.5 = 2, so 810
// becomes 812, and y gets 8 × 0.5 = 4, so 620 becomes 624. The background moves by that step over
// camdiv: 4 × 0.5 / 8 = 0.25 and -0.5. With camtimer 0 the background does not move but is still
// placed; with backgrounds off it is neither moved nor placed.
TEST_F(StageCamera, SettledCameraFollowsTheShipAndTheBackgroundByCamdiv) {
    struct Case {
        int backgrounds;
        float camtimer;
        float bgdx, bgdy;
        bool bgPlaced;
    };
    camspeed = 0.5f;
    for (const Case& c : {Case{1, 3, 4 * 0.5f / 8, -8 * 0.5f / 8, true}, Case{1, 0, 0, 0, true},
                          Case{0, 3, 0, 0, false}}) {
        backgrounds = c.backgrounds;
        stage.ready = 1;
        stage.camtimer = c.camtimer;
        stage.camdiv = 8;
        stage.camz = -50;
        // The background camera is parked at x = 1, so an unplaced background camera still reads 1
        // afterwards.
        PositionEntity(bgcam, 1, 2, 3);
        ship.lastx = 800;
        ship.lasty = -600;
        ship.x = 804;
        ship.y = -608;  // moved right and down the screen
        camx = 810;
        camy = 620;
        bgcamx = -1000;
        bgcamy = 5;
        stage.camera(1, cam, bgcam, 0, ship, camx, camy, bgcamx, bgcamy);
        EXPECT_FLOAT_EQ(camx, 812);
        EXPECT_FLOAT_EQ(camy, 624);
        EXPECT_FLOAT_EQ(EntityX(cam), 812);
        EXPECT_FLOAT_EQ(EntityY(cam), -624);
        EXPECT_FLOAT_EQ(bgcamx, -1000 + c.bgdx) << c.backgrounds << "/" << c.camtimer;
        EXPECT_FLOAT_EQ(bgcamy, 5 + c.bgdy);
        if (c.bgPlaced) {
            EXPECT_FLOAT_EQ(EntityX(bgcam), bgcamx);
            EXPECT_FLOAT_EQ(EntityZ(bgcam), -50);
        } else {
            EXPECT_FLOAT_EQ(EntityX(bgcam), 1);
        }
    }
}

// The step comes from the hull entity, 806 - 800 = 6, not from ship.x (10 - 0 = 10), so camx moves
// from 800 to 806.
TEST_F(StageCamera, TheShipsStepIsReadFromItsHullEntity) {
    ship.entity = CreateCube();
    PositionEntity(ship.entity, 806, -600, 0);  // the wall stopped it here, after x was copied
    ship.x = 810;
    ship.lastx = 800;
    ship.y = ship.lasty = -600;
    stage.ready = 1;
    camspeed = 1;
    camx = 800;
    stage.camera(1, cam, bgcam, 0, ship, camx, camy, bgcamx, bgcamy);
    EXPECT_FLOAT_EQ(camx, 806);
}

TEST_F(StageCamera, RotatecamZooms) {
    struct Case {
        int ready;
        float scaleX;
        float playZoom;
    };
    for (const Case& c : {Case{0, 1, 0.0025f - 0.0004f}, Case{1, 1, 0.0025f}, Case{0, 1.25f, 0.0025f - 0.0004f - 0.0007f},
                          Case{1, 1.25f, 0.0025f - 0.0007f}, Case{1, 1.1f, 0.0025f}}) {
        screenScaleX = c.scaleX;
        stage.ready = c.ready;
        stage.camtimer = 7;
        stage.zoompwr = 0.0004f;
        stage.camzoom = 0.7f;
        stage.rotatecam(cam, bgcam);
        EXPECT_FLOAT_EQ(cam->zoom, c.playZoom) << "ready " << c.ready << ", scale " << c.scaleX;
        EXPECT_FLOAT_EQ(bgcam->zoom, 0.7f);
        EXPECT_EQ(stage.camtimer, 8);
    }
}

TEST_F(StageCamera, RotatecamRollsTheBackgroundOnlyOnceReadyWithBackgrounds) {
    struct Case {
        int ready, backgrounds;
        float roll;
    };
    for (const Case& c : {Case{1, 1, 30}, Case{0, 1, 0}, Case{1, 0, 0}}) {
        // The roll is cleared before each case, so a roll left by an earlier case cannot pass for
        // a new one.
        RotateEntity(bgcam, 0, 0, 0);
        backgrounds = c.backgrounds;
        stage.ready = c.ready;
        stage.camrot = 30;
        stage.rotatecam(cam, bgcam);
        EXPECT_FLOAT_EQ(EntityRoll(bgcam), c.roll) << c.ready << "/" << c.backgrounds;
    }
}

// 600 ticks take the camera past the settling tick 574. After resetproperties, a single tick is
// back in the swing with 1000 shrunk once to 992.
TEST_F(StageCamera, RetryRunsTheSwingAgainFromRadiusThousand) {
    for (int t = 0; t < 600; ++t) tick();
    ASSERT_EQ(stage.ready, 1);
    stage.resetproperties();
    tick();
    EXPECT_EQ(stage.ready, 0);
    EXPECT_FLOAT_EQ(stage.camstartrad, 992);
}

}  // namespace

namespace {

// The test stage other suites script: its schedule runs on its ticks inside the wave guard.
TEST(TestStageTool, ScheduleRunsOnItsTicksAndTheEndTickEndsTheWave) {
    // Only the calls with canmove 1 run the schedule. The tick-3 entry runs on the (1, 3) call and
    // records 3; the tick-5 entry records 5 × 10 = 50. GetData answers 1 from endTick 5 on, and
    // every one of the six calls is logged, including those with canmove 0.
    TestStage stage;
    std::vector<int> ran;
    stage.schedule = {{3, [&](TestStage&, testsupport::WaveCall& w) { ran.push_back(w.gametimer); }},
                      {5, [&](TestStage&, testsupport::WaveCall& w) { ran.push_back(w.gametimer * 10); }}};
    stage.endTick = 5;
    SpawnList spawns;
    EnemyList enemies;
    TextList texts;
    GlBulletList glbullets;
    std::vector<int> results;
    for (auto [canmove, tick] : std::vector<std::pair<int, int>>{{0, -1}, {0, 3}, {1, 3}, {1, 4}, {1, 5}, {1, 6}})
        results.push_back(stage.GetData(canmove, tick, spawns, enemies, texts, 0, glbullets));
    EXPECT_EQ(ran, (std::vector<int>{3, 50}));
    EXPECT_EQ(results, (std::vector<int>{0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(stage.getDataCalls.size(), 6u);
}

}  // namespace
