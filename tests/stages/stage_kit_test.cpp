// The stage kit: border and shine, the background plane's ripple, sky spheres only with
// backgrounds, the drifting field's rule, the camera sway from a row, the border shape.
#include <gtest/gtest.h>

#include "app/degree_trig.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "engine3d/camera.h"
#include "engine3d/commands.h"
#include "stage_templates.h"
#include "template_models.h"
#include "stages/stage_kit.h"
#include "test_stage.h"

namespace {

class StageKit : public ::testing::Test {
protected:
    // Sky and background tests switch this global off; TearDown restores it and the screen scale
    // that the zoom tests change.
    void SetUp() override { backgrounds = 1; }
    void TearDown() override {
        backgrounds = 1;
        screenScaleX = screenScaleY = 1;
    }
    testsupport::StageTemplates world;
};

TEST_F(StageKit, BorderIsACollidingCopyAndItsShineSitsJustInFront) {
    TMesh* ent = nullptr;
    TMesh* shine = nullptr;
    buildBorder({.mesh = 3, .scale = {100, 90, 80}, .shineShrink = 0.1f, .x = 795, .y = -610, .blend = 3}, ent, shine);
    ASSERT_NE(ent, nullptr);
    ASSERT_NE(shine, nullptr);
    // The border copy gets entity type 2, which the test title ties to collisions; the shine stays
    // type 0.
    EXPECT_EQ(GetEntityType(ent), 2);
    EXPECT_EQ(GetEntityType(shine), 0);
    EXPECT_FLOAT_EQ(EntityScaleX(ent), 100);
    EXPECT_FLOAT_EQ(EntityScaleY(ent), 90);
    EXPECT_FLOAT_EQ(EntityX(ent), 795);
    EXPECT_FLOAT_EQ(EntityY(ent), -610);
    EXPECT_EQ(ent->brush.blend, 3);
    EXPECT_EQ(ent->hide, 0);  // the template is hidden, its copies are not

    // The shine shrinks each axis by shineShrink: 100 − 0.1 = 99.9 and 80 − 0.1 = 79.9.
    EXPECT_FLOAT_EQ(EntityScaleX(shine), 99.9f);
    EXPECT_FLOAT_EQ(EntityScaleZ(shine), 79.9f);
    // The shine stands at (800, −600, −1) whatever position the border was given, just in front of
    // it.
    EXPECT_FLOAT_EQ(EntityX(shine), 800);
    EXPECT_FLOAT_EQ(EntityY(shine), -600);
    EXPECT_FLOAT_EQ(EntityZ(shine), -1);
    // The shine is fixed at alpha 0.8 with fx 33; the border instead takes its blend mode from the
    // params.
    EXPECT_FLOAT_EQ(shine->brush.alpha, 0.8f);
    EXPECT_EQ(shine->brush.fx, 33);
}

TEST_F(StageKit, BackPlaneRipplesThroughTwelveFramesOnEvenTicks) {
    TMesh* plane = makeBackPlane({});
    // The plane sits behind at z 1, rolled 135°.
    EXPECT_FLOAT_EQ(EntityZ(plane), 1);
    EXPECT_FLOAT_EQ(EntityRoll(plane), 135);
    int index = 0;
    std::vector<int> frames;
    // The frame advances on even ticks through 12 frames: tick 2 gives 1, tick 22 gives 11, tick
    // 24 wraps to 0 and tick 26 gives 1.
    for (int t = 1; t <= 26; ++t) {
        animateBackPlane(plane, index, static_cast<float>(t), 0.4f);
        frames.push_back(index);
    }
    const std::vector<int> expected = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6,
                                       7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 0, 0, 1};
    EXPECT_EQ(frames, expected);
    // The last argument lowers the plane's alpha by a quarter of itself: 0.8 − 0.1 = 0.7.
    EXPECT_FLOAT_EQ(plane->brush.alpha, 0.8f - 0.4f / 4);
}

TEST_F(StageKit, SkySpheresExistOnlyWithBackgroundsOn) {
    const SkyLook look = {.texture = nullptr, .scale = 160, .alpha = 0.5f, .hidden = true};
    backgrounds = 0;
    EXPECT_EQ(makeSkySphere(look), nullptr);
    // animateSky must accept a null sphere, since with backgrounds off a stage holds none.
    animateSky(nullptr, {}, 0);  // a stage animates what it has: nothing here

    backgrounds = 1;
    TMesh* sky = makeSkySphere(look);
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->hide, 1);
    // Skies are placed in the background region at x −1000, hidden here because the look asks for
    // it.
    EXPECT_FLOAT_EQ(EntityX(sky), -1000);
    EXPECT_FLOAT_EQ(EntityScaleX(sky), 160);
    EXPECT_EQ(sky->brush.blend, 3);
    EXPECT_EQ(sky->brush.fx, 1);
    animateSky(sky, {.baseAlpha = 0.6f, .turn = {0, 0.05f, 0}}, 0.25f);
    // Alpha is the base alpha minus the last argument, 0.6 − 0.25 = 0.35, and one call turns the
    // yaw once by the turn step.
    EXPECT_FLOAT_EQ(sky->brush.alpha, 0.6f - 0.25f);
    EXPECT_NEAR(EntityYaw(sky), 0.05f, 1e-5);
}

// One object of a field after one update, from a start state.
struct DriftCase {
    // Labels the case in failure messages.
    const char* what;
    float z, alpha;
    int bordershidden, ready;
    bool fadeOutOnlyWhenHidden;
    // The field's z changes, while placedZ is the entity's z after the update, which in every case
    // equals the z it was added at.
    float zAfter, alphaAfter, placedZ;
};

TEST_F(StageKit, DriftingFieldRule) {
    const float speed = 2;
    for (const DriftCase& c : {
             // Far objects gain 0.04 alpha and fall by the speed, a tenth of it once borders are
             // hidden. Near ones lose 5% alpha only when ready (and, if asked, only in the exit
             // phase). An object faded to 0.02 or past −200 restarts at z 200 with alpha 0.
             DriftCase{"far: fades in, falls by its speed", 150, 0.2f, 0, 1, false, 148, 0.24f, 150},
             DriftCase{"exit phase: a tenth of the speed", 150, 0.2f, 1, 1, false, 149.8f, 0.24f, 150},
             DriftCase{"mid-way: alpha kept", 50, 0.5f, 0, 1, false, 48, 0.5f, 50},
             DriftCase{"near once ready: fades out", 11, 0.5f, 0, 1, false, 9, 0.475f, 11},
             DriftCase{"near before ready: no fade", 11, 0.5f, 0, 0, false, 9, 0.5f, 11},
             DriftCase{"near, fade waits for the exit phase", 11, 0.5f, 0, 1, true, 9, 0.5f, 11},
             DriftCase{"faded out: starts far away", 5, 0.02f, 0, 1, false, 200, 0, 5},
             DriftCase{"past the near limit: starts far away", -204, 0.3f, 0, 0, false, 200, 0, -204},
         }) {
        // Each case gets a fresh field and cube, freed at the end, so no state carries between
        // rows.
        DriftField field;
        TMesh* rock = CreateCube();
        PositionEntity(rock, -1010, 20, 0);
        field.add(rock, c.z, speed);
        field.alpha[0] = c.alpha;
        DriftParams params;
        params.fadeOutOnlyWhenBordersHidden = c.fadeOutOnlyWhenHidden;
        updateDriftField(field, params, c.bordershidden, c.ready);
        EXPECT_FLOAT_EQ(field.z[0], c.zAfter) << c.what;
        EXPECT_FLOAT_EQ(field.alpha[0], c.alphaAfter) << c.what;
        EXPECT_FLOAT_EQ(EntityZ(rock), c.placedZ) << c.what;
        // The update moves only the field's z and never the entity's x or y.
        EXPECT_FLOAT_EQ(EntityX(rock), -1010) << c.what;
        EXPECT_FLOAT_EQ(EntityY(rock), 20) << c.what;
        freeDriftField(field);
        // Freeing empties the field.
        EXPECT_EQ(field.size(), 0u);
    }
}

TEST_F(StageKit, DriftingFieldCapsItsFadeIn) {
    DriftField field;
    // Speed 0 keeps z fixed at 190, so only the fade-in acts across the five updates.
    field.add(CreateCube(), 190, 0);
    DriftParams params;
    params.fadeCap = 0.1f;
    for (int i = 0; i < 5; ++i) updateDriftField(field, params, 0, 1);
    EXPECT_FLOAT_EQ(field.alpha[0], 0.1f);
    // The cap holds both in the field's alpha and on the object's brush.
    EXPECT_FLOAT_EQ(field.objects[0]->brush.alpha, 0.1f);
}

TEST_F(StageKit, BackdropRingPointsCircleTheBackgroundRegion) {
    // The angle is the index times the second argument in degrees around (−1000, 0): index 0 gives
    // (−1000 + 0, 100).
    const auto p0 = backdropRingPoint(0, 16, 100);
    EXPECT_FLOAT_EQ(p0[0], -1000);
    EXPECT_FLOAT_EQ(p0[1], 100);
    const auto p3 = backdropRingPoint(3, 30, 50);  // 90 degrees
    // With 3 × 30 = 90°, x is −1000 + 50 × sin 90° = −950 and y is 50 × cos 90° = 0.
    EXPECT_NEAR(p3[0], -950, 1e-3);
    EXPECT_NEAR(p3[1], 0, 1e-3);
}

// A sway row as a stage writes it (the first stage's constants).
const CameraSway kRow = {
    .play = {.pitch = {.a = 0.15f, .A = 2}, .yaw = {.a = 0.15f, .A = 3}, .roll = {.a = 0.1f, .A = 3, .trig = Trig::Sin}},
    .background = {.pitch = {.A = 2}, .yaw = {.offset = 0.15f, .A = 3}, .roll = {.A = -4, .trig = Trig::Sin}},
    .backgroundWhileBordersShownOnly = true,
    .Z = 0.00017f,
};

TEST_F(StageKit, SwayTurnsBothCamerasByTheRowAndBreathesTheZoom) {
    testsupport::TestStage stage;
    TCamera* cam = CreateCamera();
    TCamera* bgcam = CreateCamera();
    stage.camtimer = 29;  // the base rotatecam makes it 30
    stage.camstartrad = 10;
    stage.ready = 1;
    stage.zoompwr = 0.0001f;
    rotatecamWithSway(stage, kRow, cam, bgcam);
    const float t = 30;
    EXPECT_EQ(stage.camtimer, 30);
    // Pitch is 0.15 × 10 + 2 × cos 30° on the play camera; the background camera below gets no
    // camstartrad term, only its offset.
    EXPECT_FLOAT_EQ(EntityPitch(cam), 0.15f * 10 + 2 * cosDeg(t));
    EXPECT_FLOAT_EQ(EntityYaw(cam), 0.15f * 10 + 3 * cosDeg(t));
    EXPECT_FLOAT_EQ(EntityRoll(cam), 0.1f * 10 + 3 * sinDeg(t));
    EXPECT_FLOAT_EQ(EntityPitch(bgcam), 2 * cosDeg(t));
    EXPECT_FLOAT_EQ(EntityYaw(bgcam), 0.15f + 3 * cosDeg(t));
    EXPECT_FLOAT_EQ(EntityRoll(bgcam), -4 * sinDeg(t));
    // Zoom starts at 0.0025, loses zoompwr and breathes by Z × sin of a quarter of the time, here
    // 7.5°.
    EXPECT_FLOAT_EQ(cam->zoom, 0.0025f - 0.0001f + 0.00017f * sinDeg(t / 4));
}

TEST_F(StageKit, SwayLeavesTheBackgroundCameraWhenItsRowSaysSo) {
    struct Case {
        int backgrounds, bordershidden;
        bool turned;
    };
    // The background camera turns only with backgrounds on and borders shown; a nonzero pitch is
    // the sign, as cos 10° × 2 is never 0.
    for (const Case& c : {Case{1, 0, true}, Case{1, 1, false}, Case{0, 0, false}}) {
        testsupport::TestStage stage;
        TCamera* cam = CreateCamera();
        TCamera* bgcam = CreateCamera();
        backgrounds = c.backgrounds;
        stage.bordershidden = c.bordershidden;
        stage.camtimer = 10;
        // applySway leaves camtimer as it is, unlike rotatecamWithSway, which advances it first.
        applySway(stage, kRow, cam, bgcam);
        EXPECT_EQ(EntityPitch(bgcam) != 0, c.turned) << c.backgrounds << "/" << c.bordershidden;
    }
}

TEST_F(StageKit, SwayWithoutBreathingAndWithANegatedTime) {
    CameraSway sway;
    // tSign −1 negates the time, so the roll is 4 × sin(−45°).
    sway.play.roll = {.A = 4, .trig = Trig::Sin, .tSign = -1};
    sway.Z = 0;
    testsupport::TestStage stage;
    TCamera* cam = CreateCamera();
    stage.camtimer = 45;
    stage.zoompwr = 0.0002f;
    // A null background camera is accepted, and Z of 0 leaves the zoom at 0.0025 − zoompwr.
    applySway(stage, sway, cam, nullptr);
    EXPECT_FLOAT_EQ(EntityRoll(cam), 4 * sinDeg(-45));
    EXPECT_FLOAT_EQ(cam->zoom, 0.0025f - 0.0002f);
}

TEST(StageBorderShape, WorldPointsAreTestedAsArenaPointsStrictlyInside) {
    struct Case {
        ArenaEllipse shape;
        float x, y;  // world
        int inside;
    };
    const ArenaEllipse circle{.rx = 400, .ry = 400};
    const ArenaEllipse wide{.rx = 600, .ry = 400};
    // The arena centre is world (800, −600). Containment is strict: 1200 (an offset of 400) and y
    // −1000 lie outside a radius of 400, while 1199 and −201 lie inside, and the wide shape
    // reaches 1399.
    for (const Case& c : {Case{circle, 800, -600, 1}, Case{circle, 800, 600, 0}, Case{circle, 1199, -600, 1},
                          Case{circle, 1200, -600, 0}, Case{circle, 800, -201, 1}, Case{circle, 800, -1000, 0},
                          Case{wide, 1399, -600, 1}, Case{wide, 800, -1000, 0}}) {
        EXPECT_EQ(c.shape.containsWorld(c.x, c.y), c.inside) << c.shape.rx << ": " << c.x << "," << c.y;
    }
}

TEST(StageZoomCut, WideWindowsLoseSevenTenThousandths) {
    struct Case {
        float sx, sy, cut;
    };
    // Only a horizontal scale of 1.25 with vertical 1 loses 0.0007; 1.1, or 1.25 on the vertical
    // axis, loses nothing. The results are compared exactly.
    for (const Case& c : {Case{1, 1, 0}, Case{1.25f, 1, 0.0007f}, Case{1.1f, 1, 0},
                          Case{1, 1.25f, 0}}) {
        screenScaleX = c.sx;
        screenScaleY = c.sy;
        EXPECT_EQ(wideWindowZoomCut(), c.cut) << c.sx << "/" << c.sy;
    }
    // This test has no fixture TearDown, so it restores the scale itself.
    screenScaleX = screenScaleY = 1;
}

TEST_F(StageKit, FreeStageKitFreesWhatExistsAndClearsIt) {
    testsupport::TestStage stage;
    // The global entity list counts live entities, so equal sizes prove the border, shine, plane
    // and ring entities were all freed.
    const auto before = TEntity::entity_list.size();
    buildBorder({}, stage.ent1, stage.shineent1);
    stage.bgmesh = makeBackPlane({});
    stage.rings[3] = CreateSprite();
    freeStageKit(stage);
    // Freeing also nulls each pointer, which keeps a second free from touching freed entities.
    EXPECT_EQ(stage.ent1, nullptr);
    EXPECT_EQ(stage.shineent1, nullptr);
    EXPECT_EQ(stage.bgmesh, nullptr);
    EXPECT_EQ(stage.rings[3], nullptr);
    EXPECT_EQ(TEntity::entity_list.size(), before);
    // A second call with everything already null frees nothing and changes no count.
    freeStageKit(stage);
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

// A stage may start its zoom at 0 and a wide window takes more off: the play camera is never
// handed a zoom at or below 0, where its projection is undefined.
TEST(PlayCameraZoom, AZoomOfZeroOrBelowIsHandedAsTheFloorAndOthersAsTheyAre) {
    testsupport::TemplateModels world{};
    TCamera* cam = CreateCamera();
    // Zero and negative zooms are all raised to the floor.
    for (float zoom : {0.0f, -0.0007f, -1.0f}) {
        zoomPlayCamera(cam, zoom);
        EXPECT_FLOAT_EQ(cam->zoom, kPlayZoomFloor) << zoom;
    }
    // A positive zoom above the floor is passed through unchanged.
    zoomPlayCamera(cam, 0.002f);
    EXPECT_FLOAT_EQ(cam->zoom, 0.002f);
    // A null camera is accepted without effect.
    zoomPlayCamera(nullptr, 0);
    FreeEntity(cam);
}

}  // namespace
