/*
 * Runs the stage whose normal wave fills a cross-shaped arena with caged blobs and winged zappers,
 * and whose challenge is a single heart fight in a round arena. createent builds one of two scenes
 * chosen by practicemode. The same flag later selects the bullet walls in checkbordercollisions,
 * the camspeed and the script in GetData, and whether getchallenge stores anything. GetData is the
 * per-tick driver: it reloads kLevel13bParams, then either spawns the heart and waits for an empty
 * enemy list, or walks the rule table in normalWave and hands the end of the wave to judgeExits.
 * Update, backgrounds, camera and rotatecam animate the scene each frame, and Free releases what
 * createent made.
 */
#include "stages/level13b.h"

#include <array>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/homing_chasers.h"
#include "enemies/superbigheart.h"
#include "enemies/winged_zappers.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/level10_kit.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates).

constexpr float kLevel13bRoll = 90;
// The normal border comes from newborder13cmesh. createent rolls it and its shine copy by
// kLevel13bRoll, while the challenge border below is left unrolled.
const BorderLook kLevel13bNormalArena = {.scale = {130, 130, 130}, .shineShrink = 0.1f, .blend = 3,
                                 .source = &newborder13cmesh};
const BorderLook kLevel13bChallengeArena = {.mesh = 2, .scale = {55, 55, 55}, .shineShrink = 0.1f, .blend = 3};
constexpr float kLevel13bFloorScale = 130, kLevel13bFloorAlpha = 0.5f, kLevel13bFloorZ = 1;
constexpr float kLevel13bDiscRadius = 400, kLevel13bDiscZ = 10;
// Used only in the challenge: createent writes these into camzoom2d and the ship's start position,
// and kChallengeRaise becomes camyoffset.
constexpr float kLevel13bChallengeZoom = 0.0018f, kLevel13bChallengeStartX = 800, kLevel13bChallengeStartY = -850;
constexpr float kChallengeRaise = 150;

const SkyLook kLevel13bSky1 = {.texture = &sky1tex, .scale = 60, .alpha = 0.25f};
const SkyLook kLevel13bSky2 = {.texture = &starstex, .scale = 70, .alpha = 0.3f};
const SkyLook kLevel13bSky3 = {.texture = &sky1tex, .scale = 100, .alpha = 0.2f, .rotation = {0, 90, 0}, .hidden = true};
const SkyMotion kLevel13bSky1Motion = {.baseAlpha = 0.6f, .turn = {0.1f, 0.1f, 0}};
const SkyMotion kLevel13bSky2Motion = {.baseAlpha = 0.5f, .turn = {0.1f, 0.1f, 0}};
constexpr std::array<float, 3> kLevel13bSky3Turn = {0.025f, 0, 0};
constexpr float kZoomSwingStep = 0.05f, kZoomSwing = 0.5f;

// ---------------------------------------------------------------------------------------------
// Walls for enemy bullets (arena coordinates): the cross, and the challenge's circle.

constexpr float kLevel13bWallReach = 3, kChallengeRadius = 400;
// Twelve segments trace the outline of the cross. The block spans x 550..1050 and y 330..870, and
// each arm reaches out to x 400 or x 1200 between y 480 and y 720.
constexpr WallSegment kCross[] = {
    {550, 330, 1050, 330}, {550, 870, 1050, 870}, {550, 330, 550, 480},   {1050, 330, 1050, 480},
    {550, 870, 550, 720},  {1050, 870, 1050, 720}, {400, 480, 550, 480},  {1050, 480, 1200, 480},
    {400, 720, 550, 720},  {1050, 720, 1200, 720}, {400, 480, 400, 720},  {1200, 480, 1200, 720}};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel13bParams = {.leveltitle = "pew pew pew!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1600, .exit2combo = 500, .exit3combo = 700,
                             .camspeed = 0.5f, .leveltuning = 2};
constexpr float kLevel13bChallengeCamspeed = 0.2f;

using Level13bPoint = std::array<float, 2>;
// The first four points sit inside the arms and the last four just inside the block's corners.
// armPoint and cornerPoint each draw from one half, and anyPoint draws from all eight.
constexpr std::array<Level13bPoint, 8> kLevel13bPoints = {
    {{450, 505}, {450, 690}, {1150, 505}, {1150, 690}, {580, 390}, {1020, 390}, {580, 835}, {1020, 835}}};
Level13bPoint armPoint() { return kLevel13bPoints[static_cast<std::size_t>(Rand(0, 3))]; }
Level13bPoint cornerPoint() { return kLevel13bPoints[static_cast<std::size_t>(4 + Rand(0, 3))]; }
Level13bPoint anyPoint() { return kLevel13bPoints[static_cast<std::size_t>(Rand(0, 7))]; }

// One phase's spawn: in the window (from, until), exclusive, every `every` ticks.
enum class Level13bKind { Cage, Zapper };
enum class Where { Arm, Corner, Any };
struct SpawnRule {
    int from, until, every;
    Level13bKind kind;
    float speed;
    Where where;
};
// Windows are exclusive, so no rule fires at t = 600 or t = 1200. Rules can overlap: at t = 660
// both the 6-tick cage rule and the 60-tick zapper rule match, so one tick adds a cage in an arm
// and a zapper at a corner.
constexpr SpawnRule kLevel13bRules[] = {
    {0, 600, 4, Level13bKind::Cage, 4, Where::Arm},         {600, 1200, 6, Level13bKind::Cage, 4, Where::Arm},
    {600, 1200, 60, Level13bKind::Zapper, 2, Where::Corner}, {1200, 1800, 20, Level13bKind::Zapper, 2, Where::Arm},
    {1200, 1800, 5, Level13bKind::Cage, 3, Where::Corner},   {1800, 2400, 15, Level13bKind::Zapper, 2, Where::Any}};
constexpr int kLevel13bBonusEvery = 2;
constexpr float kBonusCageSpeed = 5;

// The challenge: the heart behind a large marker at tick 20; from 600 on the wave ends once
// the enemy list is empty.
constexpr int kLevel13bHeartAt = 20, kLevel13bHeartMarkerSize = 3, kEmptyCheckedAfter = 600;
constexpr float kHeartX = 800, kLevel13bHeartY = 450;

// Only the kind picks the enemy class. Both kinds use the "grunt1" look and zero for the last two
// arguments, and the marker goes at the same point as the enemy.
void spawn(SpawnList& spawnpointlist, Level13bKind kind, float speed, const Level13bPoint& at) {
    if (kind == Level13bKind::Cage)
        spawnWithMarker(spawnpointlist, [&] { return blobcage::Create(at[0], at[1], "grunt1", speed, 0, 0); }, at[0], at[1]);
    else
        spawnWithMarker(spawnpointlist, [&] { return wingzapper13c::Create(at[0], at[1], "grunt1", speed, 0, 0); }, at[0], at[1]);
}

}  // namespace

// The black heart of this challenge is the big heart until its own class lands.
std::shared_ptr<enemybase> level13b::makeBlackHeart(float x, float y) {
    return superbigheart::Create(x, y, "grunt1", 3, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level13b::createent() {
    // The challenge gets the mesh-2 border at scale 55 and a ripple disc of radius 400 as its
    // floor. The normal arena gets the rolled cross border and a copy of mesh13cback, scaled, half
    // transparent and rolled to match.
    const bool challenge = practicemode == 1;
    buildBorder(challenge ? kLevel13bChallengeArena : kLevel13bNormalArena, ent1, shineent1);
    if (challenge) {
        bgmesh = buildRippleFloor(kLevel13bDiscRadius, kLevel13bDiscRadius, 0, kLevel13bDiscZ);
    } else {
        RotateEntity(ent1, 0, 0, kLevel13bRoll);
        RotateEntity(shineent1, 0, 0, kLevel13bRoll);
        EntityShininess(shineent1, 1);
        bgmesh = CopyMesh(mesh13cback);
        ScaleEntity(bgmesh, kLevel13bFloorScale, kLevel13bFloorScale, 1);
        EntityAlpha(bgmesh, kLevel13bFloorAlpha);
        EntityFX(bgmesh, 1);
        PositionEntity(bgmesh, 800, -600, kLevel13bFloorZ);
        RotateEntity(bgmesh, 0, 0, kLevel13bRoll);
    }
    // Both floors are tinted black here, after either branch has set bgmesh.
    EntityColor(bgmesh, 0, 0, 0);
    // The sky spheres exist only when the global backgrounds setting is 1. backgrounds() returns
    // early on that same setting, so it never animates the null pointers left otherwise.
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel13bSky1);
        skysphere2 = makeSkySphere(kLevel13bSky2);
        skysphere3 = makeSkySphere(kLevel13bSky3);
    }
    // The challenge also moves the ship's start to (800, -850), zooms the 2D camera in and raises
    // the camera by 150.
    if (challenge) {
        camzoom2d = kLevel13bChallengeZoom;
        p1startx = kLevel13bChallengeStartX;
        p1starty = kLevel13bChallengeStartY;
        camyoffset = kChallengeRaise;
    }
    return 0;
}

int level13b::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    // A value of 0 is ordinary play: the shine copy takes the shared cube texture each frame, and
    // the floor's ripple frame advances through index.
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        animateBackPlane(bgmesh, index, camtimer, fade);
        return 0;
    }
    // Any non-zero value hands the border, its shine and the floor to stageExitPhase.
    return stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                          {}, kExitAreaScaleUsual, kExitsAsMadeFromHiding);
}

int level13b::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    // The two fades are summed and passed to both moving skies.
    const float fade = overlayfade + bgfade;
    animateSky(skysphere1, kLevel13bSky1Motion, fade);
    animateSky(skysphere2, kLevel13bSky2Motion, fade);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel13bSky3Turn[0], kLevel13bSky3Turn[1], kLevel13bSky3Turn[2]);
    // While the borders show, zoom stays at 1 and zmtm keeps its value. Once they are hidden, zmtm
    // grows by 0.05 per call and camzoom = 1 - 0.5 sin(zmtm) swings between 0.5 and 1.5; for
    // example, zmtm 90 gives 0.5. A full swing takes 7200 calls. The third sky, hidden at
    // creation, is shown from then on.
    if (bordershidden == 0) {
        camzoom = 1;
    } else {
        zmtm += kZoomSwingStep;
        camzoom = 1 - kZoomSwing * sinDeg(zmtm);
        if (skysphere3 != nullptr) ShowEntity(skysphere3);
    }
    return 0;
}

int level13b::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level13b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraRaisedByOffset, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx,
                           bgcamy);
}

int level13b::getbonus() { return drawBonus(kBonusFirstThree, practicemode); }

int level13b::checkbordercollisions(float x, float y) {
    // Both tests take -y. The challenge returns pointInEllipse's result for the circle of radius
    // 400 round (800, 600) unchanged, whereas the cross inverts the result of touchesAnySegment.
    if (practicemode == 1) return pointInEllipse(x, -y, 800, 600, kChallengeRadius, kChallengeRadius);
    return touchesAnySegment(kCross, x, -y, kLevel13bWallReach) == 1 ? 0 : 1;
}

int level13b::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave scripts.

int level13b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                      TextList& textlist, int combo, GlBulletList&) {
    // Params are reloaded on every call, even when the ship can't move. The challenge's camspeed
    // of 0.2 is written afterwards, so it overrides the 0.5 from kLevel13bParams.
    storeStageParams(*this, kLevel13bParams);
    if (practicemode == 1) camspeed = kLevel13bChallengeCamspeed;
    // Nothing spawns while the ship can't move or before tick 1, so t below is at least 1.
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    if (practicemode == 1) {
        // The heart comes only when t equals 20 exactly.
        if (t == kLevel13bHeartAt)
            spawnWithMarker(spawnpointlist, [&] { return makeBlackHeart(kHeartX, kLevel13bHeartY); }, kHeartX, kLevel13bHeartY, 120, kLevel13bHeartMarkerSize);
        // Waiting past tick 600 keeps the empty list of ticks 1 to 19, before the heart exists,
        // from ending the challenge at once.
        return t > kEmptyCheckedAfter && enemylist.count() == 0 ? 1 : 0;
    }
    normalWave(t, spawnpointlist);
    return judgeExits(t, combo, textlist, WaveEnd::AfterBonusEndWithExits);
}

void level13b::normalWave(int t, SpawnList& spawnpointlist) {
    for (const SpawnRule& rule : kLevel13bRules) {
        if (t <= rule.from || t >= rule.until || t % rule.every != 0) continue;
        // Each spawn draws a fresh random point from the part of kLevel13bPoints that the rule
        // names.
        const Level13bPoint at = rule.where == Where::Arm ? armPoint() : rule.where == Where::Corner ? cornerPoint() : anyPoint();
        spawn(spawnpointlist, rule.kind, rule.speed, at);
    }
    // Once exitsunlocked is positive, every even tick before bonusendtime (3000 here) also adds a
    // speed-5 cage at any of the eight points, on top of the rule spawns.
    if (exitsunlocked > 0 && t < bonusendtime && t % kLevel13bBonusEvery == 0)
        spawn(spawnpointlist, Level13bKind::Cage, kBonusCageSpeed, anyPoint());
}

// The highest combo, kept in the record of level 13, variant b.
int level13b::getchallenge(int, std::int64_t, int combo, int, int) {
    // Outside the challenge nothing is stored. Inside it, the combo goes to stageRecord(13, 1)
    // when it is better, and the result is always 1, so every challenge run counts as won.
    if (practicemode != 1) return 0;
    storeBetterRecord(stageRecord(13, 1), combo, true, gotnewchallengescore);
    return 1;
}
