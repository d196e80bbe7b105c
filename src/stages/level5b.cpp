/*
 * Runs level 5, variant b, in two modes chosen by practicemode: a normal stage that climbs upwards
 * and a challenge that is a fixed invader formation. In the normal stage the camera climbs a third
 * of a unit per tick, the ship is held near the view, and the kLevel5bWave table feeds the member
 * spawners through runWaveRules, with wavetick carrying the current tick. The boss follows at a
 * set tick, then the one exit, warp3. The challenge builds a framed arena, spawns 28 invaders and
 * periodic saucers, and ends when the enemy and spawn lists are both empty. Free clears what
 * createent built, including the four parallel pillar vectors.
 */
#include "stages/level5b.h"

#include <algorithm>
#include <array>

#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/arena_crossers.h"
#include "enemies/boss6b.h"
#include "enemies/homing_chasers.h"
#include "enemies/invader5b.h"
#include "enemies/invaders.h"
#include "enemies/spiker.h"
#include "enemies/swooper_ufo.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/warppoint.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/single_exit.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

constexpr float kLevel5bFloorAlpha = 0.85f;
// The z at which climbingCamera pins the floor quad bgmesh once ready is 1.
constexpr float kFloorAnchorZ = 150;

// Each sky sphere's built alpha is overwritten every frame by kLevel5bSkyAlphas, so sky 1, built
// at 0.25, shows at 0.6.
const SkyLook kLevel5bSky1 = {.texture = &sky1tex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel5bSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.6f};
// This third sphere starts hidden and is only shown by scatterPillars at the challenge's exit.
const SkyLook kLevel5bSky3 = {.texture = &sky1tex, .scale = 160, .alpha = 0.5f, .colour = {0, 255, 0},
                       .rotation = {0, 90, 0}, .hidden = true};
constexpr std::array<float, 3> kLevel5bSkyAlphas = {0.6f, 0.4f, 0.3f};
// Degrees each sky sphere turns about y on every backgrounds call.
constexpr float kLevel5bSkyTurn = 0.1f;

// The pillars of the backdrop: they sink past the background camera and start again on top.
constexpr int kPillars = 30;
// A pillar gains 0.05 alpha per call until it reaches 0.3, and loses 0.02 per call once below
// kPillarLow, about 15 calls from full to gone.
constexpr float kPillarAlpha = 0.3f, kPillarFadeIn = 0.05f, kPillarFadeOut = 0.02f;
// While bordershidden is 1 every pillar is drawn at this alpha instead of its own cubealpha.
constexpr float kPillarAlphaAtExit = 0.6f;
// These are y values: cubez holds each pillar's y, and a faded pillar below -150 restarts at 250.
constexpr float kPillarLow = -150, kPillarTop = 250;

// ---------------------------------------------------------------------------------------------
// The climb (world y): the view's centre rises 1/3 a tick from -1070 and stops at tick 2900;
// the ship is kept within 360 of it.
constexpr float kClimbStart = 1070;
// From this tick the view stops at climbY(2900), about -103.3.
constexpr int kClimbEnd = 2900;
// The ship is clamped to viewY ± 360; at tick 600 the view is at -870, so the ship stays between
// -1230 and -510.
constexpr float kViewHalf = 360;
// The top clamp waits for tick 61 so the ship is not pulled down at the very start.
constexpr int kTopClampAfter = 60;
constexpr float kLevel5bPlayCameraZ = -400;
constexpr float kIntroOffsetX = 200;
constexpr float kBackdropX = -1000;
// Each normal-stage rotatecam call sets p1starty to the play camera's y minus this.
constexpr float kRespawnBelowView = 100;

// climbY(0) is -1070 and climbY(300) is -970; this is the same height as -camy in climbingCamera.
float climbY(int t) { return static_cast<float>(t) / 3 - kClimbStart; }

// The sway: the play camera rocks gently, the background camera more.
const CameraSway kLevel5bSway = {
    .play = {.pitch = {.a = 0.15f, .A = 2, .tSign = -1}, .yaw = {.A = 2}, .roll = {.a = 0.1f, .A = 2, .trig = Trig::Sin}},
    .background = {.pitch = {.A = 2}, .yaw = {.A = 3}, .roll = {.A = 4, .trig = Trig::Sin, .tSign = -1}},
    .Z = 0.0001f,
};
// The challenge sways both cameras harder, with the background swinging opposite the play camera.
const CameraSway kChallengeSway = {
    .play = {.pitch = {.a = 0.15f, .A = 2}, .yaw = {.a = 0.15f, .A = 3}, .roll = {.a = 0.1f, .A = 3, .trig = Trig::Sin}},
    .background = {.pitch = {.a = -0.5f, .A = 2},
                   .yaw = {.a = -0.5f, .A = 3},
                   .roll = {.a = -0.5f, .A = 4, .trig = Trig::Sin, .tSign = -1}},
    .backgroundWhileBordersShownOnly = true,
    .Z = 0.00027f,
};

// The wall test round the view's centre (world): the bottom edge, the sides, the left edge's
// segment, and the corridor's top.
constexpr float kWallHalfWidth = 300, kWallBottom = 380, kWallLeftHalf = 300;
// How close a point may come to a wall segment before it counts as a hit.
constexpr float kLevel5bWallReach = 6;
// An absolute y, not relative to the view: anything above 180 fails the wall test.
constexpr float kCorridorTop = 180;

// The normal stage's exit, warp3, is raised at x 800, y 50, near the top of the climb.
constexpr SingleExitPlace kLevel5bExit = {800, 50};
constexpr int kLevel5bExitsClosedCalls = 120;  // the exit answers nothing for its first calls, as every exit

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel5bParams = {.leveltitle = "Invaderzzz", .exitchecktime = 3100, .midwavetime = 1200,
                             .bonusendtime = 3400, .medaltarget = 5000, .exit2combo = 800, .exit3combo = 1600,
                             .camspeed = 1.0f, .leveltuning = 2.0f, .levelEnemyFactor = 3.0f};
// The challenge keeps every normal setting but slows camspeed from 1.0 to 0.1.
StageParams level5bChallengeParams() {
    StageParams p = kLevel5bParams;
    p.camspeed = 0.1f;
    return p;
}
const StageParams kLevel5bChallengeParams = level5bChallengeParams();

// From .. to (both included), every, spawn; rows due on the same tick spawn in table order.
constexpr WaveRule<level5b> kLevel5bWave[] = {
    {101, 599, 4, &level5b::spikerOrSpinner},
    {601, 1099, 30, &level5b::miniSwooper},
    {901, 1238, 120, &level5b::swooperPair},
    {1401, 1899, 10, &level5b::plainColumn},
    {1401, 2199, 90, &level5b::saucerEarly},
    {1901, 2199, 20, &level5b::swayingColumns},
    {2201, 2999, 10, &level5b::toughPair},
    {2201, 2899, 90, &level5b::saucerLate},
};
// enemyturn runs 0,1,2,3: one spiker then three spinners, so a row firing every 4 ticks gives a
// spiker every 16.
constexpr int kSpinnersPerSpiker = 3;
constexpr float kColumnStep = 40;
// A column is five invaders 40 units apart in y.
constexpr int kColumnLength = 5;
constexpr int kLevel5bBossTick = 3100, kLevel5bBossWarning = 180, kLevel5bBossMarkerSize = 2;
// The boss is created at 3100 behind a 180-tick marker, so it arrives at 3280, when GetData raises
// bossex.
constexpr int kBossArrives = kLevel5bBossTick + kLevel5bBossWarning;
// The boss's spawn point, also where addeffects places its arrival explosion.
constexpr float kLevel5bBossPostX = 800, kLevel5bBossPostY = 0;
// GetData cannot report the wave as ended before tick 3302.
constexpr int kLevel5bWaveEndAfter = 3301;
// A death at tick 3100 respawns at tick 2999; a death earlier keeps the deadtime passed in.
constexpr int kRespawnCap = 2999;

// The spawn line follows the view: arena y k - t / 3, the fraction dropped.
float lineY(float k, int t) { return static_cast<float>(static_cast<int>(k - static_cast<float>(t) / 3)); }

// The challenge.
constexpr int kFormationTick = 5;
// 4 rows of 7 invaders at x 600..1020 and y 500, 450, 400, 350.
constexpr int kLevel5bRows = 4, kLevel5bColumns = 7;
constexpr float kFormationX = 600, kFormationY = 500, kFormationDX = 70, kFormationDY = 50;
// A saucer comes on ticks 400, 800, and so on while canspawn is 1.
constexpr int kSaucerEvery = 400;
// The challenge cannot end before tick 200, even if both lists are empty earlier.
constexpr int kChallengeEndFrom = 200;

// Returns false for an empty list or one holding only boss entries.
bool nonBossPresent(EnemyList& enemylist) {
    for (const auto& enemy : enemylist)
        if (enemy->isboss == 0) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level5b::createent() {
    bonusrate = 250;
    targettype = 1;
    movecamondeath = 0;
    canaddfaries = 0;
    // practicemode 1 selects the challenge arena; any other value builds the climbing corridor.
    if (practicemode == 1) {
        practiceusepuck = 1;
        practiceallowshots = 0;
        allowcountdown = 0;
        buildChallengeFrame();
    } else {
        buildCorridor();
    }
    // ::backgrounds is the global setting, not this class's backgrounds method.
    if (::backgrounds == 1) buildBackdrop();
    if (practicemode == 1) {
        // In the normal stage, p1starty is replaced on every rotatecam call, so -1250 only holds
        // until the camera first rotates.
        p1starty = -860;
        explRingX = 800;
        explRingY = -600;
        camyoffset = 260;
        camzoom2d = 0.0019f;
    } else {
        p1starty = -1250;
        explRingX = 800;
        explRingY = -50;
        camzoom2d = 0.0021f;
    }
    return 0;
}

void level5b::buildCorridor() {
    // With no bordermesh, ent1 and shineent1 stay null; Update and stageExitPhase skip or are
    // given null for them.
    if (bordermesh != nullptr) {
        ent1 = CopyMesh(bordermesh);
        ScaleEntity(ent1, 100, 200, 100);
        PositionEntity(ent1, 800, -600, 0);
        EntityType(ent1, 2);
        EntityBlend(ent1, 3);
        EntityTexture(ent1, metaltex);
        shineent1 = CopyMesh(bordermesh);
        // The shine copy is a tenth smaller and one unit nearer the camera (z -1), so it overlays
        // the border without z-fighting.
        ScaleEntity(shineent1, 99.9f, 199.9f, 99.9f);
        PositionEntity(shineent1, 800, -600, -1);
        EntityShininess(shineent1, 1);
        EntityAlpha(shineent1, 0.8f);
        EntityFX(shineent1, 33);
    }
    // A dark, translucent quad behind the corridor at z 10; Update later retextures it with the
    // ripple frames.
    bgmesh = CreateCube();
    ScaleEntity(bgmesh, 290, 800, 1);
    EntityAlpha(bgmesh, 0.25f);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, 10);
    EntityColor(bgmesh, 0, 0, 0);
}

void level5b::buildChallengeFrame() {
    buildBorder({.mesh = 1, .scale = {90, 90, 70}, .shineShrink = 0.1f, .blend = 3}, ent1, shineent1);
    EntityShininess(shineent1, 1);
    bgmesh = CreateCube();
    // The negative y scale together with FlipMesh reverses the cube's faces.
    ScaleEntity(bgmesh, 260, -360, 0.1f);
    EntityAlpha(bgmesh, 0.99f);
    EntityColor(bgmesh, 0, 0, 0);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, 1);
    FlipMesh(bgmesh);
}

void level5b::buildBackdrop() {
    skysphere1 = makeSkySphere(kLevel5bSky1);
    skysphere2 = makeSkySphere(kLevel5bSky2);
    skysphere3 = makeSkySphere(kLevel5bSky3);
    // cubespeed, cubez and cubealpha are pushed in step with cubes, so index i refers to the same
    // pillar in all four.
    for (int i = 0; i < kPillars; ++i) {
        TMesh* cube = CreateCube();
        cubespeed.push_back(Rnd(1, 3));
        cubez.push_back(Rnd(0, 350));
        cubealpha.push_back(kPillarAlpha);
        const float sx = Rnd(5, 8);
        const float sy = Rnd(40, 60);
        const float sz = Rnd(5, 8);
        ScaleEntity(cube, sx, sy, sz);
        EntityBlend(cube, 3);
        EntityAlpha(cube, kPillarAlpha);
        EntityColor(cube, 150, 150, 255);
        const auto across = static_cast<float>(Rand(0, 120));
        // Even pillars fall in x -960..-840 and odd ones in -1160..-1040, two rows on either side
        // of the background camera's x of -1000.
        const float px = i % 2 == 0 ? -960 + across : -1040 - across;
        const auto pz = static_cast<float>(Rand(0, 150));
        PositionEntity(cube, px, cubez.back(), pz);
        cubes.push_back(cube);
    }
}

// The three arguments are ignored; all state comes from members and the global setting.
int level5b::backgrounds(float, float, int) {
    if (::backgrounds != 1) return 0;
    const std::array<TMesh*, 3> skies = {skysphere1, skysphere2, skysphere3};
    for (std::size_t i = 0; i < skies.size(); ++i) {
        if (skies[i] == nullptr) continue;
        EntityAlpha(skies[i], kLevel5bSkyAlphas[i]);
        TurnEntity(skies[i], 0, kLevel5bSkyTurn, 0);
    }
    // camzoom swings between 0.25 and 0.75 as camcounter runs through degrees, and climbingCamera
    // applies it to bgcam before ready.
    camzoom = 0.5f + 0.25f * sinDeg(camcounter);
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        TMesh* cube = cubes[i];
        // cubez keeps falling even while borders are hidden, though the mesh is then no longer
        // moved.
        cubez[i] -= cubespeed[i];
        if (cubez[i] > kPillarLow && cubealpha[i] < kPillarAlpha) cubealpha[i] += kPillarFadeIn;
        EntityAlpha(cube, cubealpha[i]);
        if (bordershidden == 0) PositionEntity(cube, EntityX(cube), cubez[i], EntityZ(cube));
        TurnEntity(cube, 0, cubespeed[i], 0);
        // This is set after the per-pillar alpha, so while borders are hidden 0.6 wins for that
        // frame.
        if (bordershidden == 1) EntityAlpha(cube, kPillarAlphaAtExit);
        if (cubez[i] < kPillarLow) {
            cubealpha[i] -= kPillarFadeOut;
            // A pillar jumps to the top only after fully fading; it then fades back in at 0.05 per
            // call while above kPillarLow, about six calls to 0.3.
            if (cubealpha[i] <= 0) cubez[i] = kPillarTop;
        }
    }
    return 0;
}

// The challenge's exit: the pillars fly apart round the background camera.
void level5b::scatterPillars() {
    if (::backgrounds != 1) return;
    if (skysphere3 != nullptr) ShowEntity(skysphere3);
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        // The pillars land in a 500 by 500 box round x -1000, y 0, at depth 50..950, each at a
        // random orientation.
        const auto px = static_cast<float>(-1000 + Rand(-250, 250));
        const auto py = static_cast<float>(Rand(-250, 250));
        const auto pz = static_cast<float>(Rand(50, 950));
        PositionEntity(cubes[i], px, py, pz);
        // Once borders are hidden, backgrounds no longer moves pillars, so this speed then only
        // sets each pillar's spin, between -1 and 1 degree per call.
        cubespeed[i] = Rnd(-1, 1);
        const auto a = static_cast<float>(Rand(0, 359));
        const auto b = static_cast<float>(Rand(0, 359));
        const auto c = static_cast<float>(Rand(0, 359));
        RotateEntity(cubes[i], a, b, c);
    }
}

int level5b::Update(const std::shared_ptr<TTexture>& cubeTex, int, float, int showWarpPoints) {
    // The shine layer takes the cube texture passed in on every frame.
    if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
    stepRippleFrame(index, camtimer);
    if (bgmesh != nullptr) {
        EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
        // This alpha replaces the 0.25 or 0.99 set at build time on the first Update.
        EntityAlpha(bgmesh, kLevel5bFloorAlpha);
    }
    if (practicemode != 1) {
        // The corridor stays: the exit is raised at its top.
        singleExitPhase(*this, warp3, kLevel5bExit, showWarpPoints);
        return 0;
    }
    // The challenge's exit fades the border, shine and floor, and scatters the pillars through the
    // callback.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                   [this] { scatterPillars(); });
    return 0;
}

int level5b::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    // The vectors are cleared after freeing so that a later buildBackdrop starts from index 0
    // again.
    for (TMesh*& cube : cubes) freeEntityRef(cube);
    cubes.clear();
    cubespeed.clear();
    cubez.clear();
    cubealpha.clear();
    return 0;
}

int level5b::drawExitText(float, float, int, int, int practicemodeNow, int, int) {
    const float centreX = 400 * screenScaleX;
    if (practicemodeNow == 1) {
        // This also sets the member practicemode to the mode passed in.
        practicemode = 1;
        drawText("finish", centreX, 150 * screenScaleY, 1);
        return 0;
    }
    const levelprofiledata* next = stageRecord(6, 1);
    drawText(next != nullptr ? next->Name : "???", centreX, 150 * screenScaleY, 1);
    drawText("normal", centreX, 180 * screenScaleY, 1);
    return 0;
}

int level5b::resettime(int gametimer, int deadtime) { return gametimer >= kRespawnCap ? kRespawnCap : deadtime; }

int level5b::getbonus() {
    // Rand(0, 2) gives 0, 1 or 2, and 1 is turned into 0, so two of the three outcomes give 0 and
    // one gives 2.
    const int kind = Rand(0, 2);
    return kind == 1 ? 0 : kind;
}

// ---------------------------------------------------------------------------------------------
// Cameras.

int level5b::rotatecam(TCamera* cam, TCamera* bgcam) {
    // The challenge returns the sway's result and leaves p1starty as createent set it.
    if (practicemode == 1) return rotatecamWithSway(*this, kChallengeSway, cam, bgcam);
    rotatecamWithSway(*this, kLevel5bSway, cam, bgcam);
    // A respawn comes 100 below the view's centre.
    if (cam != nullptr) p1starty = EntityY(cam) - kRespawnBelowView;
    return 0;
}

int level5b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    if (practicemode == 1)
        return cameraWithSteps(*this, kCameraRaisedByOffset, gametimer, cam, bgcam, playerdying, p1, camx, camy,
                               bgcamx, bgcamy);
    climbingCamera(gametimer, cam, bgcam, p1, camx, camy, bgcamx, bgcamy);
    return 0;
}

void level5b::climbingCamera(int t, TCamera* cam, TCamera* bgcam, player& p1, float& camx, float& camy,
                             float& bgcamx, float& bgcamy) {
    // Before ready, the base class moves the cameras. After ready, camx and camy follow the climb
    // directly: at t 300, camy is 970.
    if (ready == 0) {
        borderbase::camera(t, cam, bgcam, 0, p1, camx, camy, bgcamx, bgcamy);
        if (cam != nullptr) PositionEntity(cam, camx + kIntroOffsetX, -camy, kLevel5bPlayCameraZ);
        if (::backgrounds == 1 && bgcam != nullptr) CameraZoom(bgcam, camzoom);
    } else {
        if (camtimer > 0) {
            bgcamx = kBackdropX;
            bgcamy = 0;
        }
        camx = 800;
        camy = kClimbStart - static_cast<float>(t) / 3;
        if (::backgrounds == 1 && bgcam != nullptr) PositionEntity(bgcam, bgcamx, bgcamy, camz);
    }
    // viewY is the height the ship is clamped against; after tick 2900 it stays near -103.3.
    const float viewY = climbY(std::min(t, kClimbEnd));
    // The play camera is placed here on every call, whichever branch ran above.
    if (cam != nullptr) PositionEntity(cam, 800, t < kClimbEnd ? climbY(t) : viewY, kLevel5bPlayCameraZ);
    // Clamping only runs while the player can move, so a dying or frozen ship is left where it is.
    if (p1canmove == 1 && p1.entity != nullptr) {
        const float shipY = EntityY(p1.entity);
        if (shipY < viewY - kViewHalf) {
            PositionEntity(p1.entity, EntityX(p1.entity), viewY - kViewHalf, EntityZ(p1.entity));
        } else if (t < kClimbEnd && t > kTopClampAfter && shipY > viewY + kViewHalf) {
            PositionEntity(p1.entity, EntityX(p1.entity), viewY + kViewHalf, EntityZ(p1.entity));
        }
    }
    // The floor is pinned in place once ready, so the climbing camera passes over it.
    if (ready == 1 && bgmesh != nullptr) PositionEntity(bgmesh, 800, -600, kFloorAnchorZ);
    if (cam != nullptr) {
        // cx and cy keep the camera's position for checkbordercollisions, which reads no camera
        // itself.
        cx = EntityX(cam);
        cy = EntityY(cam);
    }
}

// ---------------------------------------------------------------------------------------------
// Walls, ship, exits, effects.

int level5b::checkbordercollisions(float x, float y) {
    // With the camera at (800, -870), the bottom wall runs from x 500 to 1100 at y -1250, and the
    // left wall runs along x 500 from -570 down to -1170.
    const WallSegment walls[] = {
        {cx - kWallHalfWidth, cy - kWallBottom, cx + kWallHalfWidth, cy - kWallBottom},
        {cx - kWallHalfWidth, cy + kWallLeftHalf, cx - kWallHalfWidth, cy - kWallLeftHalf},
    };
    // Return 0 means a hit; the bottom segment is tested before the x range, so points near its
    // ends still count.
    if (touchesAnySegment(std::span<const WallSegment>(walls, 1), x, y, kLevel5bWallReach) == 1) return 0;
    if (x < cx - kWallHalfWidth || x > cx + kWallHalfWidth) return 0;
    // Past the x test, this left-wall check can only catch points with x between cx-300 and
    // cx-294.
    if (touchesAnySegment(std::span<const WallSegment>(walls + 1, 1), x, y, kLevel5bWallReach) == 1) return 0;
    if (y > kCorridorTop) return 0;
    return 1;
}

int level5b::getp1(player& p1) {
    borderbase::getp1(p1);
    // In the challenge, vertical movement stays locked while the borders show and is freed once
    // bordershidden is 1.
    if (practicemode == 1) p1.allowYmovement = bordershidden == 0 ? 0 : 1;
    return 0;
}

int level5b::checkwarpcollisions(const rect& r) {
    if (practicemode == 1) return borderbase::checkwarpcollisions(r);
    // The one exit of the normal stage: open whatever the combo, after the usual closed start.
    hiddentimer += 1;
    if (hiddentimer <= kLevel5bExitsClosedCalls) return -2;
    if (warp3 && rectOverlapsRect(warp3->collrect, r) == 1) return 1;
    return -2;
}

int level5b::addeffects(GlShrapList&, FlameRingList&, ExplosionList& explosionlist) {
    // bossex works as a one-shot flag: it is cleared here, so the explosion is added only once per
    // raise.
    if (bossex != 1) return 0;
    bossex = 0;
    explosionlist.addLast(explosion::Create(kLevel5bBossPostX, kLevel5bBossPostY, 1, 1, 1, 16, 70, 0, 0, 0));
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level5b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Params are stored on every call, even when the wave is paused.
    storeStageParams(*this, practicemode == 1 ? kLevel5bChallengeParams : kLevel5bParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    if (practicemode == 1) return runChallenge(w, gametimer);
    // The spawners take only the lists, so they read the tick from wavetick.
    wavetick = gametimer;
    runWaveRules<level5b>(kLevel5bWave, *this, w, gametimer);
    if (gametimer == kLevel5bBossTick)
        spawnWithMarker(spawnpointlist, [&] { return boss6b::Create(1, 0, "", 400, 0, 40); }, kLevel5bBossPostX, kLevel5bBossPostY, kLevel5bBossWarning,
                        kLevel5bBossMarkerSize);
    if (gametimer == kBossArrives) bossex = 1;
    // Exits may unlock by combo on every running tick, before the end test.
    unlockExitsByCombo(combo);
    if (gametimer <= kLevel5bWaveEndAfter) return 0;
    // Enemy bullets count; an empty list (the boss and all gone before this call) ends it too.
    return enemylist.empty() || nonBossPresent(enemylist) ? 1 : 0;
}

void level5b::spikerOrSpinner(WaveLists& w) {
    // Unlike lineY, the spiker line keeps its fraction: at t 101 it is y 716.33.
    const float y = 750 - static_cast<float>(wavetick) / 3;
    if (enemyturn == 0) {
        enemyturn = 1;
        // Spikers spawn 200..250 left or right of x 800, while spinners below come within 170 of
        // it.
        const int d = Rand(0, 1) == 0 ? Rand(-250, -200) : Rand(200, 250);
        const auto x = static_cast<float>(800 + d);
        const auto heading = static_cast<float>(Rand(90, 270));
        auto s = spawnWithMarker(w.spawnpointlist, [&] { return spiker::Create(x, y, "rocket", 0.8f, heading, 0); }, x, y, 120, 1);
        s->seeky = 1;
        return;
    }
    enemyturn = enemyturn == kSpinnersPerSpiker ? 0 : enemyturn + 1;
    const auto x = static_cast<float>(800 + Rand(-170, 170));
    const auto heading = static_cast<float>(Rand(90, 270));
    auto s = spawnWithMarker(w.spawnpointlist, [&] { return spinner14a::Create(x, y, "rocket", 2.6f, heading, 0); }, x, y, 120, 1);
    s->partcol = 1;
}

void level5b::miniSwooper(WaveLists& w) {
    const auto x = static_cast<float>(800 + Rand(-200, 200));
    const float y = 750 - static_cast<float>(wavetick) / 3;
    const auto heading = static_cast<float>(Rand(90, 270));
    spawnWithMarker(w.spawnpointlist, [&] { return miniswooper::Create(x, y, "rocket", 0.8f, heading, 0); }, x, y, 120, 1);
}

void level5b::swooperPair(WaveLists& w) {
    const float y = lineY(750, wavetick);
    // Two swoopers share each call's line, at x 540 and 1060.
    for (float x : {540.0f, 1060.0f}) spawnWithMarker(w.spawnpointlist, [&] { return swooper::Create(x, y, "grunt12", 2, 90, 40); }, x, y, 60, 1);
}

namespace {
void invaderColumn(WaveLists& w, int t, float x, const char* look, float speed) {
    for (int k = 0; k < kColumnLength; ++k) {
        // At t 1401, k = 0..4 gives y 333, 373, 413, 453, 493.
        const float y = lineY(800 + kColumnStep * static_cast<float>(k), t);
        spawnWithMarker(w.spawnpointlist, [&] { return invader1::Create(x, y, look, speed, 90, 30); }, x, y, 60, 1);
    }
}
}  // namespace

void level5b::plainColumn(WaveLists& w) { invaderColumn(w, wavetick, 560, "grunt12", 1); }

void level5b::swayingColumns(WaveLists& w) {
    // The two columns are given speeds of opposite sign, at x 1040 and 540.
    invaderColumn(w, wavetick, 1040, "grunt1", -1);
    invaderColumn(w, wavetick, 540, "grunt1", 1);
}

void level5b::toughPair(WaveLists& w) {
    // The line passes -50 at tick 2550, so later pairs all spawn at y -50.
    const float y = std::max(lineY(800, wavetick), -50.0f);
    spawnWithMarker(w.spawnpointlist, [&] { return invader1::Create(1040, y, "grunt2", -2, 90, 400); }, 1040, y, 60, 1);
    spawnWithMarker(w.spawnpointlist, [&] { return invader1::Create(560, y, "grunt2", 2, 90, 400); }, 560, y, 60, 1);
}

// A saucer from one side: from x 540 heading right, or from 1040 heading left.
void level5b::saucer(WaveLists& w, float y, int warning, float firerate) {
    // Each side has one chance in two.
    const bool fromLeft = Rand(0, 1) == 0;
    const float x = fromLeft ? 540 : 1040;
    const float heading = fromLeft ? 90 : 270;
    spawnWithMarker(w.spawnpointlist, [&] { return ufo::Create(x, y, "", 400, heading, firerate); }, x, y, warning, 1);
}

void level5b::saucerEarly(WaveLists& w) { saucer(w, lineY(720, wavetick), 120, 90); }

// This line passes -90 after tick 2430, and later saucers stay at y -90.
void level5b::saucerLate(WaveLists& w) { saucer(w, std::max(lineY(720, wavetick), -90.0f), 120, 90); }

// The challenge: the formation on tick 5, a saucer every 400 ticks while they may come, and
// the end once every invader and marker is gone (never before tick 200).
int level5b::runChallenge(WaveLists& w, int t) {
    if (t == kFormationTick) {
        for (int r = 0; r < kLevel5bRows; ++r) {
            // Row 2 uses grunt1, row 3 uses grunt2, and rows 0 and 1 get an empty look.
            const char* look = r == 2 ? "grunt1" : r == 3 ? "grunt2" : "";
            for (int c = 0; c < kLevel5bColumns; ++c) {
                const float x = kFormationX + kFormationDX * static_cast<float>(c);
                const float y = kFormationY - kFormationDY * static_cast<float>(r);
                spawnWithMarker(w.spawnpointlist, [&] { return invader5b::Create(x, y, look, 1, 0, 0); }, x, y, 120, 1);
            }
        }
    }
    if (t % kSaucerEvery == 0 && canspawn == 1) saucer(w, 300, 100, 120);
    if (w.enemylist.empty() && w.spawnpointlist.empty() && t >= kChallengeEndFrom) {
        // Clearing canspawn stops further saucers; resetproperties and practicereset set it back
        // to 1.
        canspawn = 0;
        return 1;
    }
    return 0;
}

int level5b::resetproperties() {
    borderbase::resetproperties();
    canspawn = 1;
    return 0;
}

int level5b::practicereset(EnemyList&) {
    canspawn = 1;
    return 0;
}

// The challenge record: the points gained, kept in the record of level 5, variant b; finishing
// the wave meets the challenge.
int level5b::getchallenge(int, std::int64_t scoregained, int, int, int) {
    // The normal stage records nothing here and reports 0.
    if (practicemode != 1) return 0;
    storeBetterRecord(stageRecord(5, 1), scoregained, true, gotnewchallengescore);
    return 1;
}

void level5b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    // The challenge reports only its spawn gate, and the normal stage reports the view's y and the
    // respawn height.
    if (practicemode == 1) {
        out.emplace_back("canspawn", canspawn);
    } else {
        out.emplace_back("cy", cy);
        out.emplace_back("p1starty", p1starty);
    }
}
