// The rows the later stage classes pick for their cameras, pick-up draws, respawn rules and
// arena shapes: every row against the constants its classes are given, edge points included.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/settings.h"
#include "engine3d/camera.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "stage_templates.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/respawn_rules.h"
#include "stages/stage_params.h"
#include "test_stage.h"

using testsupport::TestStage;

namespace {

// Each test gets a new fixture. SetUp resets the shared stage parameters and turns the global
// `backgrounds` on before it makes the two cameras. TearDown restores both, so a test that changes
// them cannot leak into the next one.
class StageRows : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        cam = CreateCamera();
        bgcam = CreateCamera();
    }
    void TearDown() override {
        backgrounds = 1;
        resetStageParams();
    }
    testsupport::StageTemplates world;
    TestStage stage;
    player ship;
    TCamera* cam = nullptr;
    TCamera* bgcam = nullptr;
    // The camera functions write these arena coordinates back through their arguments. bgcamx
    // starts at -1000, which is the value the centre-anchored test adds the backdrop step to.
    float camx = 0, camy = 0, bgcamx = -1000, bgcamy = 0;
};

// ---------------------------------------------------------------------------------------------
// Tilt wobble: the constants each class is given, and the angles they make.

struct WobbleCase {
    const char* classes;
    WobbleConstants row;
    // A* scale the play camera's pitch, yaw and roll per unit of camstartrad, and K* are the
    // amplitudes of the tick's cos (pitch, yaw) and sin (roll). B scales the backdrop camera per
    // unit of camstartrad, and L* are its amplitudes.
    float Ap, Ay, Ar, Kp, Ky, Kr, B, Lp, Ly, Lr;
    // breathing adds the 0.00017 × sinDeg(t / 4) term to the zoom. backdropWhileShownOnly leaves
    // the backdrop camera unturned while bordershidden is 1.
    bool breathing, backdropWhileShownOnly;
};

// The classes string only labels failures. For example, "standard" at t = 37 and r = 20 expects a
// pitch of 0.15 × 20 + 3 × cos 37° ≈ 3 + 2.396 = 5.396.
const WobbleCase kWobbleCases[] = {
    {"standard", kWobbleStandard, 0.15f, 0.15f, 0.1f, 3, 3, 3, 0.5f, 2, 3, 4, true, false},
    {"level12a", kWobbleLevel12a, 0.15f, 0.15f, 0.1f, 3, 3, 3, 0.5f, 4, 4, 4, true, false},
    {"level8b", kWobbleLevel8b, -0.15f, -0.15f, -0.1f, 3, 3, 3, -0.5f, 2, 3, 4, true, false},
    {"level12c level15a", kWobbleFlatPlay, 0, 0, 0.1f, 3, 3, 3, 0.5f, 2, 3, 4, true, false},
    {"level10a level15b", kWobbleGentle, 0.15f, 0.15f, 0.1f, 0.2f, 0.3f, 0.3f, -0.5f, 2, 3, 4, true, true},
    {"level9c", kWobbleLevel9c, 0.15f, 0.15f, 0.1f, 0.2f, 0.3f, 0.3f, -0.5f, 2, 3, 4, false, true},
    {"level15c", kWobbleLevel15c, 0.15f, 0.15f, 0.1f, 3, 3, 3, 0, 2, 3, 4, true, false},
    {"level15c challenge", kWobbleLevel15cChallenge, 0.15f, 0.15f, 0.1f, 3, 3, 3, 0, 2, 3, 4, false, false},
};

TEST_F(StageRows, EveryWobbleRowTurnsBothCamerasAndBreathes) {
    for (const WobbleCase& c : kWobbleCases) {
        for (int hidden : {0, 1}) {
            stage.ready = 0;  // the base leaves the backdrop camera's rotation alone
            // The expected angles use t = 37, so the call steps camtimer by one before it computes
            // the angles.
            stage.camtimer = 36;
            stage.camstartrad = 20;
            stage.camzoom2d = 0.0025f;
            stage.zoompwr = 0.0001f;
            stage.bordershidden = hidden;
            // A known roll of 1 on the backdrop camera lets the hidden-borders and no-backdrop
            // cases detect that the camera was left untouched.
            RotateEntity(bgcam, 1, 1, 1);
            rotatecamWithWobble(stage, c.row, cam, bgcam);
            const float t = 37, r = 20;
            const std::string what = std::string(c.classes) + (hidden ? " hidden" : "");
            EXPECT_NEAR(EntityPitch(cam), c.Ap * r + c.Kp * cosDeg(t), 1e-3f) << what;
            EXPECT_NEAR(EntityYaw(cam), c.Ay * r + c.Ky * cosDeg(t), 1e-3f) << what;
            EXPECT_NEAR(EntityRoll(cam), c.Ar * r + c.Kr * sinDeg(t), 1e-3f) << what;
            // A hidden border only matters to rows flagged backdropWhileShownOnly. Every other row
            // turns the backdrop camera either way.
            if (hidden == 1 && c.backdropWhileShownOnly) {
                EXPECT_NEAR(EntityRoll(bgcam), 1, 1e-4f) << what << ": the backdrop camera stays";
            } else {
                EXPECT_NEAR(EntityPitch(bgcam), c.B * r + c.Lp * cosDeg(t), 1e-3f) << what;
                EXPECT_NEAR(EntityYaw(bgcam), c.B * r + c.Ly * cosDeg(t), 1e-3f) << what;
                // The backdrop camera's roll subtracts its sin term, while its pitch and yaw add
                // their cos terms.
                EXPECT_NEAR(EntityRoll(bgcam), c.B * r - c.Lr * sinDeg(t), 1e-3f) << what;
            }
            // At t = 37 the breath is 0.00017 × sin 9.25° ≈ 0.0000273, so the expected zoom is
            // 0.0025 - 0.0001 + 0.0000273 ≈ 0.0024273. Rows that do not breathe expect 0.0024.
            const float breath = c.breathing ? 0.00017f * sinDeg(t / 4) : 0;
            EXPECT_FLOAT_EQ(cam->zoom, 0.0025f - 0.0001f + breath) << what;
        }
    }
}

// With backdrops off, the backdrop camera keeps its roll of 1. The play camera still turns,
// because camstartrad 10 gives it a non-zero pitch term.
TEST_F(StageRows, WithoutBackdropsOnlyThePlayCameraWobbles) {
    backgrounds = 0;
    RotateEntity(bgcam, 1, 1, 1);
    stage.camstartrad = 10;
    rotatecamWithWobble(stage, kWobbleStandard, cam, bgcam);
    EXPECT_NEAR(EntityRoll(bgcam), 1, 1e-4f);
    EXPECT_NE(EntityPitch(cam), 0);
}

// A ZoomSink lowers camzoom2d by a fixed step on each call, only in the boss phases its row names.
// level15b drops 0.0001 in phase 2 but not in phases 1 or 3. level15c drops 0.00002 in phases 2
// and 5. Values of 0.0017 and 0.002 are left as they are.
TEST_F(StageRows, ThePlayZoomSinksInTheBossPhasesDownToItsFloor) {
    struct Case {
        const char* what;
        ZoomSink sink;
        int phase;
        float before, after;
    };
    const Case cases[] = {
        {"level15b phase 2", kZoomSinkLevel15b, 2, 0.0025f, 0.0024f},
        {"level15b phase 3", kZoomSinkLevel15b, 3, 0.0025f, 0.0025f},
        {"level15b phase 1", kZoomSinkLevel15b, 1, 0.0025f, 0.0025f},
        {"level15b at its floor", kZoomSinkLevel15b, 2, 0.0017f, 0.0017f},
        {"level15c phase 2", kZoomSinkLevel15c, 2, 0.0025f, 0.0025f - 0.00002f},
        {"level15c phase 5", kZoomSinkLevel15c, 5, 0.0025f, 0.0025f - 0.00002f},
        {"level15c phase 1", kZoomSinkLevel15c, 1, 0.0025f, 0.0025f},
        {"level15c at its floor", kZoomSinkLevel15c, 3, 0.002f, 0.002f},
        {"no sink", kNoZoomSink, 2, 0.0025f, 0.0025f},
    };
    for (const Case& c : cases) {
        stage.camzoom2d = c.before;
        // Starting the timer at 0 makes the call use t = 1, which is why the breath below is
        // 0.00017 × sinDeg(0.25).
        stage.camtimer = 0;
        rotatecamWithWobble(stage, kWobbleGentle, cam, bgcam, c.sink, c.phase);
        EXPECT_FLOAT_EQ(stage.camzoom2d, c.after) << c.what;
        // The expected zoom is built from c.after, so the sink must be applied before the zoom is
        // computed.
        EXPECT_FLOAT_EQ(cam->zoom, c.after + 0.00017f * sinDeg(0.25f)) << c.what << ": the zoom uses the sunk value";
    }
}

// ---------------------------------------------------------------------------------------------
// Camera steps.

TEST_F(StageRows, CameraStepsAfterTheBasePlacement) {
    // ready 0 means the camera is still flying in. A bgmeshZ of 1 means the backdrop plane is not
    // moved. In the clamped rows, outCamx and outCamy show the bounds, x in 600..1000 and y in
    // 200..850: 1200 and 100 become 1000 and 200, while 500 and 900 become 600 and 850.
    struct Case {
        const char* classes;
        CameraSteps row;
        int ready, practicemode;
        float camx, camy;          // before (the ship does not move)
        float bgmeshZ;             // where the backdrop plane ends; 1: left where it was
        float camWorldY;           // the play camera's world y
        float outCamx, outCamy;
        float camzoom;
    };
    const Case cases[] = {
        {"level8b ...", kCameraAnchored, 1, 0, 820, 610, 150, -610, 820, 610, 0.5f},
        {"level8b ... flying in", kCameraAnchored, 0, 0, 0, 0, 1, 0, 0, 0, 0.5f},
        {"level15a", kCameraLevel15a, 1, 0, 820, 610, 450, -610, 820, 610, 0.5f},
        {"level14a", kCameraLevel14a, 1, 0, 820, 610, 150, -610, 820, 610, 1},
        {"level13b level11b level11c", kCameraRaisedByOffset, 1, 0, 820, 610, 150, -610 + 35, 820, 610, 0.5f},
        {"level14b", kCameraLevel14b, 1, 0, 820, 610, 150, -610 + 200, 820, 610, 0.5f},
        {"level14b challenge", kCameraLevel14b, 1, 1, 820, 610, 1, -610 + 200, 820, 610, 0.5f},
        {"level10b level10c", kCameraClamped, 1, 0, 1200, 100, 150, -200, 1000, 200, 0.5f},
        {"level10b level10c other side", kCameraClamped, 1, 0, 500, 900, 150, -850, 600, 850, 0.5f},
        {"level10b level10c on the bounds", kCameraClamped, 1, 0, 600, 850, 150, -850, 600, 850, 0.5f},
    };
    for (const Case& c : cases) {
        TestStage s;
        s.bgmesh = CreateCube();
        PositionEntity(s.bgmesh, 0, 0, 1);
        s.ready = c.ready;
        s.practicemode = c.practicemode;
        s.camyoffset = 35;
        s.camzoom = 0.5f;
        s.camstartrad = 20;  // a fly-in that does not settle on this tick
        // The ship is at world (800, -600) with its last position equal, so it makes no step this
        // tick.
        ship.x = ship.lastx = 800;
        ship.y = ship.lasty = -600;
        camx = c.camx;
        camy = c.camy;
        cameraWithSteps(s, c.row, 1, cam, bgcam, 0, ship, camx, camy, bgcamx, bgcamy);
        // During the fly-in the backdrop plane stays at z = 1 and nothing else is checked.
        if (c.ready == 0) {
            EXPECT_FLOAT_EQ(EntityZ(s.bgmesh), 1) << c.classes;
            continue;
        }
        // level15a puts the plane at z = 450 and the other anchored rows at 150. The level14b
        // challenge row, with practicemode 1, leaves it where it was.
        EXPECT_FLOAT_EQ(EntityZ(s.bgmesh), c.bgmeshZ) << c.classes;
        if (c.bgmeshZ != 1) {
            EXPECT_FLOAT_EQ(EntityY(s.bgmesh), -600) << c.classes;
        }
        // The world y is the arena y negated, plus a lift for some rows. The camyoffset of 35
        // raises level13b, level11b and level11c to -575. level14b is raised by 200, in the
        // challenge too.
        EXPECT_FLOAT_EQ(EntityY(cam), c.camWorldY) << c.classes;
        EXPECT_FLOAT_EQ(EntityZ(cam), -400) << c.classes;
        EXPECT_FLOAT_EQ(camx, c.outCamx) << c.classes;
        EXPECT_FLOAT_EQ(camy, c.outCamy) << c.classes;
        EXPECT_FLOAT_EQ(EntityX(cam), c.outCamx) << c.classes;
        // Only level14a replaces the zoom of 0.5, setting it to 1.
        EXPECT_FLOAT_EQ(s.camzoom, c.camzoom) << c.classes;
    }
}

// ---------------------------------------------------------------------------------------------
// Centre-anchored camera.

TEST_F(StageRows, TheCentreAnchoredCameraStandsBetweenTheCentreAndTheShip) {
    // The camera stands a fraction of the way from the anchor at world (800, -600) to the ship.
    // With the ship at x = 900, level10a goes halfway to 850 and level9c goes a quarter of the way
    // to 825. camy is the world y negated: 600.
    struct Case {
        const char* what;
        CentreAnchor row;
        float shipX, shipY;  // world
        float camx, camy;    // arena
    };
    const Case cases[] = {
        {"level10a, ship to the right", kCentreLevel10a, 900, -600, 850, 600},
        {"level9c, ship to the right", kCentreLevel9c, 900, -600, 825, 600},
        {"level10a, ship at the centre", kCentreLevel10a, 800, -600, 800, 600},
    };
    TMesh* anchor = CreateCube();
    PositionEntity(anchor, 800, -600, 0);
    for (const Case& c : cases) {
        TestStage s;
        s.ready = 1;
        s.camtimer = 5;
        s.bgmesh = CreateCube();
        ship.entity = CreateCube();
        PositionEntity(ship.entity, c.shipX, c.shipY, 0);
        ship.lastx = c.shipX - 8;  // a step of (8, 4)
        ship.lasty = c.shipY - 4;
        // camspeed is a shared global, and it scales the backdrop's follow step below.
        camspeed = 0.5f;
        bgcamx = -1000;
        bgcamy = 0;
        centreAnchoredCamera(s, c.row, anchor, cam, bgcam, ship, camx, camy, bgcamx, bgcamy);
        EXPECT_NEAR(camx, c.camx, 1e-3f) << c.what;
        EXPECT_NEAR(camy, c.camy, 1e-3f) << c.what;
        EXPECT_NEAR(EntityX(cam), c.camx, 1e-3f) << c.what;
        EXPECT_NEAR(EntityY(cam), -c.camy, 1e-3f) << c.what;
        // The backdrop follows the ship's step of (8, 4) scaled by camspeed over camdiv: x = -1000
        // + 8 × 0.5 / camdiv, and y = 4 × 0.5 / camdiv.
        EXPECT_FLOAT_EQ(bgcamx, -1000 + 8 * 0.5f / s.camdiv) << c.what;
        EXPECT_FLOAT_EQ(bgcamy, 4 * 0.5f / s.camdiv) << c.what;
        EXPECT_FLOAT_EQ(EntityZ(s.bgmesh), 450) << c.what;
        // A row with a positive bonusrate sets 250. Otherwise the fresh stage's 100 is left as it
        // is.
        EXPECT_EQ(s.bonusrate, c.row.bonusrate > 0 ? 250 : 100) << c.what;
        FreeEntity(ship.entity);
        ship.entity = nullptr;
    }
}

// Each fly-in tick multiplies camstartrad by 0.99 and places the camera on that circle around
// (800, row.y0). The first tick turns 1000 into 990, at an angle of 1°. When the radius reaches 10
// or less, ready becomes 1, and the backdrop is anchored on that same tick.
TEST_F(StageRows, TheCentreAnchoredFlyInCirclesItsOwnPointFasterAndAnchorsOnTheTickItSettles) {
    for (const CentreAnchor& row : {kCentreLevel10a, kCentreLevel9c}) {
        TestStage s;
        s.bgmesh = CreateCube();
        s.bonusrate = 9;
        ship.x = ship.lastx = 800;
        ship.y = ship.lasty = -600;
        // With a null anchor, only the fly-in path can run. The first call counts as tick 1 in the
        // loop below.
        centreAnchoredCamera(s, row, nullptr, cam, bgcam, ship, camx, camy, bgcamx, bgcamy);
        EXPECT_FLOAT_EQ(s.camstartrad, 990);
        EXPECT_FLOAT_EQ(camx, 800 + 990 * cosDeg(1));
        EXPECT_FLOAT_EQ(camy, row.y0 + 990 * sinDeg(1));
        EXPECT_FLOAT_EQ(EntityZ(s.bgmesh), 0) << "not anchored while flying in";
        // Even while flying in, a row with a positive bonusrate sets 250. The preset 9 shows that
        // the other rows leave it alone.
        EXPECT_EQ(s.bonusrate, row.bonusrate > 0 ? 250 : 9);
        int ticks = 1;
        while (s.ready == 0 && ticks < 1000) {
            centreAnchoredCamera(s, row, nullptr, cam, bgcam, ship, camx, camy, bgcamx, bgcamy);
            ++ticks;
        }
        // The count is 459 because 1000 × 0.99^458 ≈ 10.02 is still above 10, while 1000 ×
        // 0.99^459 ≈ 9.92 is not.
        EXPECT_EQ(ticks, 459);  // 1000 × 0.99^n falls to 10 or less
        EXPECT_FLOAT_EQ(EntityZ(s.bgmesh), 450) << "anchored on the tick it settled";
    }
}

// ---------------------------------------------------------------------------------------------
// Respawn: the camera's return point and the clock.

TEST(StageRespawnRows, CameraReturnPoints) {
    struct Case {
        CamPoint point;
        float x, y;
    };
    TestStage stage;
    // Each return point shares x = 800 and differs only in y.
    for (const Case& c : {Case{kCamPointLevel10a, 800, -805}, Case{kCamPointLevel9c, 800, -692},
                          Case{kCamPointLevel15b, 800, -750}}) {
        holdCamCoords(stage, c.point);
        EXPECT_EQ(stage.camstartx, c.x);
        EXPECT_EQ(stage.camstarty, c.y);
    }
}

// Rewind takes 200 off the death tick with no lower bound, so 150 gives -50. Continue returns the
// death tick unchanged.
TEST(StageRespawnRows, TheClockRewindsOrContinues) {
    struct Case {
        ClockRestart rule;
        int deadtime, result;
    };
    for (const Case& c : {Case{ClockRestart::Rewind, 1000, 800}, Case{ClockRestart::Rewind, 150, -50},
                          Case{ClockRestart::Continue, 150, 150}, Case{ClockRestart::Continue, 2999, 2999}})
        EXPECT_EQ(restartTick(c.rule, c.deadtime), c.result) << c.deadtime;
}

// ---------------------------------------------------------------------------------------------
// Pick-up kinds.

TEST(StageBonusRows, EachTableDrawsItsKinds) {
    // practicemode 1 is the challenge. It changes level8c from kinds {1, 2} to {0, 1} and level15a
    // from {0} to {3}, and leaves level10a unchanged.
    struct Case {
        const char* classes;
        BonusTable table;
        int practicemode;
        std::set<int> kinds;
    };
    const Case cases[] = {
        {"base level8b", kBonusAnyKind, 0, {0, 1, 2, 3}},
        {"level10a", kBonusLevel10a, 0, {0, 2, 3}},
        {"level10b level9c level15c", kBonusLaserOnly, 0, {0}},
        {"level10c", kBonusLevel10c, 0, {0, 3}},
        {"level11b level11c", kBonusWaveOrChain, 0, {1, 2}},
        {"level8c", kBonusLevel8c, 0, {1, 2}},
        {"level8c challenge", kBonusLevel8c, 1, {0, 1}},
        {"level12a level12b level13a level15b", kBonusLaserMostly, 0, {0, 2}},
        {"level13c level13b level14a level14b level12c", kBonusFirstThree, 0, {0, 1, 2}},
        {"level15a", kBonusLevel15a, 0, {0}},
        {"level15a challenge", kBonusLevel15a, 1, {3}},
        {"level10a challenge", kBonusLevel10a, 1, {0, 2, 3}},
    };
    // The generator is seeded once for every case, so each table's 300 draws follow the numbers
    // the earlier tables used. 300 draws must reach every listed kind and no other.
    platform::seedRnd(11);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) seen.insert(drawBonus(c.table, c.practicemode));
        EXPECT_EQ(seen, c.kinds) << c.classes;
    }
}

// Laser (0) and kind 2 split two to one. 3000 draws then expect 2000 lasers, with a standard
// deviation of about 26, so ±120 is about 4.6 deviations.
TEST(StageBonusRows, LaserMostlyGivesLaserShotsTwiceAsOften) {
    platform::seedRnd(3);
    int lasers = 0;
    for (int i = 0; i < 3000; ++i) lasers += drawBonus(kBonusLaserMostly, 0) == 0 ? 1 : 0;
    EXPECT_NEAR(lasers, 2000, 120);
}

// A table with a single kind must not advance the generator. After the two single-kind draws, the
// next Rand equals the first number seeded with 5.
TEST(StageBonusRows, AFixedKindDrawsNoRandomNumber) {
    platform::seedRnd(5);
    const int expected = platform::Rand(0, 1000000);
    platform::seedRnd(5);
    drawBonus(kBonusLaserOnly, 0);
    drawBonus(kBonusLevel15a, 1);
    EXPECT_EQ(platform::Rand(0, 1000000), expected);
}

// ---------------------------------------------------------------------------------------------
// Arena shapes: world points (y negative downwards).

TEST(StageBorderRows, EveryShapeKeepsItsInsideOnly) {
    struct Case {
        const char* what;
        BorderRule rule;
        int practicemode;
        float x, y;
        int keeps;
    };
    const Case cases[] = {
        {"level8b inside", kBorderLevel8b, 0, 800 + 200, -600, 1},
        {"level8b on the circle", kBorderLevel8b, 0, 800 + 430, -600, 0},
        {"level8b just inside", kBorderLevel8b, 0, 800 + 429.9f, -600, 1},
        {"level8b in the hole", kBorderLevel8b, 0, 800 + 30, -600, 0},
        {"level8b on the hole's edge", kBorderLevel8b, 0, 800, -600 - 60, 1},
        {"level10b", kBorderLevel10b, 0, 800, -600 + 439, 1},
        {"level10b on the circle", kBorderLevel10b, 0, 800, -600 + 440, 0},
        {"level10b centre", kBorderLevel10b, 0, 800, -600, 1},
        {"level10b core centre", kBorderLevel10bCore, 0, 800, -600, 0},
        {"level10b core edge", kBorderLevel10bCore, 0, 840, -600, 1},
        {"level10c", kBorderLevel10c, 0, 800 - 440, -600, 0},
        {"level11b normal wide", kBorderLevel11b, 0, 800 + 360, -600, 1},
        {"level11b normal tall", kBorderLevel11b, 0, 800, -600 - 250, 0},
        {"level11b challenge tall", kBorderLevel11b, 1, 800, -600 - 250, 1},
        {"level11b challenge on", kBorderLevel11b, 1, 800, -600 - 400, 0},
        {"level8c left bound", kBorderLevel8c, 0, 350, -600, 1},
        {"level8c right bound", kBorderLevel8c, 0, 1250, -1050, 1},
        {"level8c top bound", kBorderLevel8c, 0, 800, -150, 1},
        {"level8c past", kBorderLevel8c, 0, 349.9f, -600, 0},
        {"level8c below", kBorderLevel8c, 0, 800, -1050.1f, 0},
        {"level11c normal", kBorderLevel11c, 0, 800 + 430, -600, 0},
        {"level11c challenge", kBorderLevel11c, 1, 800 + 8000, -600, 1},
        {"level11c challenge on", kBorderLevel11c, 1, 800 + 8030, -600, 0},
        {"level9c", kBorderLevel9c, 0, 800, -200, 0},
        {"level9c inside", kBorderLevel9c, 0, 800, -201, 1},
        {"level12a", kBorderLevel12a, 0, 370, -600, 0},
        {"level12b normal", kBorderLevel12b, 0, 800, -600, 1},
        {"level12b band top", kBorderLevel12b, 0, 800, -400, 1},
        {"level12b above the band", kBorderLevel12b, 0, 800, -399, 0},
        {"level12b band bottom", kBorderLevel12b, 0, 800, -800, 1},
        {"level12b outside the ellipse", kBorderLevel12b, 0, 800 + 290, -600, 0},
        {"level12b challenge", kBorderLevel12b, 1, 800, -1050, 1},
        {"level13c corners", kBorderLevel13c, 0, 200, -100, 1},
        {"level13c far corner", kBorderLevel13c, 0, 1400, -1100, 1},
        {"level13c past", kBorderLevel13c, 0, 1400.5f, -600, 0},
        {"level14a inside the outline", kBorderLevel14a, 0, 800, -620, 1},
        {"level14a outside the outline", kBorderLevel14a, 0, 200, -100, 1},
        {"level14a on a side", kBorderLevel14a, 0, 950, -465, 0},
        {"level14a a corner", kBorderLevel14a, 0, 700, -220, 0},
        {"level14a 2.9 off a side", kBorderLevel14a, 0, 952.0298f, -462.9288f, 0},
        {"level14a 3.1 off a side", kBorderLevel14a, 0, 952.1698f, -462.7859f, 1},
        {"level14a challenge", kBorderLevel14a, 1, 950, -465, 1},
        {"level14a challenge on", kBorderLevel14a, 1, 1300, -600, 0},
        {"level14b", kBorderLevel14b, 0, 800, -600, 1},
        {"level14b phase 1 centre", kBorderLevel14bPhase1, 0, 800, -600, 0},
        {"level14b phase 1 ring", kBorderLevel14bPhase1, 0, 800 + 220, -600, 1},
        {"level12c", kBorderLevel12c, 0, 800 + 599, -600, 1},
        {"level15a phase 1", kBorderLevel15aPhase1, 0, 800, -600 - 400, 1},
        {"level15a later", kBorderLevel15aLater, 0, 800, -600 - 400, 0},
        {"level15a later wide", kBorderLevel15aLater, 0, 800 + 499, -600, 1},
        {"level15b", kBorderLevel15b, 0, 800 + 550, -600, 0},
        {"level15c early anywhere", kBorderLevel15cEarly, 0, 99999, 99999, 1},
        {"level15c later round its own centre", kBorderLevel15cLater, 0, 5000 + 499, -600, 1},
        {"level15c later at the arena centre", kBorderLevel15cLater, 0, 800, -600, 0},
        {"level15c later challenge", kBorderLevel15cLater, 1, 5000, -600 - 440, 1},
        {"level15c later challenge wide", kBorderLevel15cLater, 1, 5000 + 360, -600, 0},
    };
    // practicemode is passed to every rule. Only some rules read it, changing the shape for the
    // challenge.
    for (const Case& c : cases) EXPECT_EQ(c.rule.keeps(c.practicemode, c.x, c.y), c.keeps) << c.what;
}

TEST(StageBorderRows, HolesRoundMovingPiecesAreWorldCircles) {
    // A spike at world (900, -650): a bullet 29 away is inside its hole, 30 away is not.
    EXPECT_EQ(insideWorldCircle(929, -650, 900, -650, kSpikeHoleLevel10b), 1);
    // Points 30 below and 30 above are both outside, so the 29-inside, 30-outside edge holds along
    // y as well as x.
    EXPECT_EQ(insideWorldCircle(900, -680, 900, -650, kSpikeHoleLevel10b), 0);
    EXPECT_EQ(insideWorldCircle(900, -620, 900, -650, kSpikeHoleLevel10b), 0);
}

}  // namespace
