/*
 * Builds and runs the tall rectangular stage and its challenge. createent makes the border, floor
 * and, with the backgrounds setting at 1, three sky spheres and a field of spiker meshes with glow
 * sprites; Update and backgrounds animate them each tick, and Free releases them. GetData stores
 * the stage parameters on every call. It then runs either the challenge script (practicemode 1) or
 * the timed rule tables plus the lower-corner bouncer window, adding the bonus table once exits
 * are unlocked. Spawns go through spawnWithMarker, except challenge bullets, which go straight
 * into the enemy list. The rocks field and the spr array share indices, so glow k follows rocks
 * object k.
 */
#include "stages/level7c.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/bouncers.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/gunners.h"
#include "enemies/spiker.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/spawn_coords.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[12] is the tall rectangle round arena x 475..1100, y 275..925.
const BorderLook kLevel7cArena = {.mesh = 12, .scale = {100, 100, 100}, .shineShrink = 0.1f, .blend = 3};
// The floor plane is flattened to 0.1 in z and set at z 10; createent places it at x 790, and
// Update reapplies kLevel7cFloorAlpha over the look's own alpha on each normal tick.
const BackPlaneLook kLevel7cFloor = {.scale = {325, 325, 0.1f}, .z = 10, .alpha = 0.99f, .fx = 1, .roll = 0};
constexpr float kLevel7cFloorX = 790;
constexpr float kLevel7cFloorAlpha = 0.7f;

// Bullets stay inside arena x 475..1100, y 275..925, the edges included.
constexpr BorderShape kBulletBox = boxShape({475, 1100, 275, 925});

// Only the first sky is shown from the start, and it is tinted; the other two are built hidden,
// and Update shows skysphere3 once bordershidden is 1.
const SkyLook kLevel7cSky1 = {.texture = &sky1tex, .scale = 200, .alpha = 0.25f, .colour = {255, 255, 0}};
const SkyLook kLevel7cSky2 = {.texture = &sky1tex, .scale = 100, .alpha = 0.6f, .hidden = true};
const SkyLook kLevel7cSky3 = {.texture = &sky1tex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
// Base alphas and per-tick turns handed to animateSky; skysphere3 reuses kLevel7cSkyTurn through a
// plain TurnEntity.
constexpr float kLevel7cSky1Alpha = 0.8f;
constexpr float kLevel7cSky2Alpha = 0.6f;
constexpr std::array<float, 3> kLevel7cSkyTurn = {0.05f, 0.05f, 0};
constexpr std::array<float, 3> kLevel7cSky2Turn = {0, 0.05f, 0.05f};

// The field of spikers: it drifts at factor / 20 a tick and turns slowly, also in the exit phase.
constexpr float kLevel7cFieldRingStep = 16;
// buildField divides each spiker's random factor of 0.1..0.3 by this, so the field moves
// 0.005..0.015 a tick; a factor of 0.2 gives 0.01.
constexpr float kFieldSpeedDivisor = 20;
// turn and hiddenTurn are equal, so the field keeps the same spin after the border is gone.
const DriftParams kFieldDrift = {
    .hiddenSpeedDivisor = 1, .turn = {0.1f, 0.1f, 0.05f}, .hiddenTurn = {0.1f, 0.1f, 0.05f}};
// Template for the glows: buildField copies it and replaces green with Rand(100, 255), so with red
// 255 and blue 0 each glow lies between orange and yellow.
const SpriteLook kLevel7cGlow = {.texture = &blobtex, .colour = {255, 255, 0}, .hidden = true};

constexpr float kLevel7cCamRaise = 100;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel7cParams = {.leveltitle = "straight!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1600, .exit2combo = 350, .exit3combo = 400,
                             .camspeed = 0.2f, .leveltuning = 2, .levelEnemyFactor = 3};

// Look name passed to every spiker, four-way and bouncer this stage creates.
constexpr const char* kLevel7cLook = "grunt12";
// The top row, the corners, the gates and the sides (arena points).
constexpr std::array<float, 5> kTopColumns = {560, 680, 800, 920, 1040};
constexpr float kLevel7cTopY = 350;
// Four corner points; both four-way spawners pick one with Rand(0, 3) through pickPoint.
constexpr std::array<std::array<float, 2>, 4> kLevel7cCorners = {{{500, 350}, {500, 850}, {1100, 350}, {1100, 850}}};
// Points near the middle of the top, bottom, left and right edges; only gateBouncer uses them.
constexpr std::array<std::array<float, 2>, 4> kLevel7cGates = {{{800, 300}, {800, 900}, {490, 600}, {1090, 600}}};
constexpr std::array<float, 2> kLevel7cSideX = {500, 1100};
// Side spikers take x from kLevel7cSideX and y from these five rows independently, giving ten
// possible spawn points.
constexpr std::array<float, 5> kSideY = {350, 475, 600, 725, 850};
// Lower-corner bouncers take one of these two x values and always y 850.
constexpr std::array<float, 2> kLowerCornerX = {560, 1040};
constexpr float kLowerCornerY = 850;

// Marker lengths handed to spawnWithMarker; both bouncer spawners use the longer 120.
constexpr int kLevel7cMarkerTicks = 60;
constexpr int kBouncerMarkerTicks = 120;
constexpr float kSpikerSpeed = 1.5f;
constexpr float kFourwaySpeed = 2.2f;
constexpr float kBonusFourwaySpeed = 2.0f;
constexpr float kFourwayRate = 10;
constexpr float kLowerBouncerSpeed = 4;
constexpr float kGateBouncerSpeed = 3;
// lowerCornerBouncer's window is 901..1199 inclusive, and only multiples of 10 spawn: 910, 920 ..
// 1190, 29 bouncers in all.
constexpr int kLowerBouncerFrom = 901, kLowerBouncerTo = 1199, kLowerBouncerEvery = 10;

// Each row gives a first tick, a last tick, a step and the member runWaveRules calls; this table
// schedules nothing from 1200 to 1300, between the spiker row and the later rows.
constexpr WaveRule<level7c> kLevel7cWave[] = {
    {1, 1199, 8, &level7c::topSpiker},
    {1301, 2399, 35, &level7c::cornerFourway},
    {1301, 2399, 8, &level7c::gateBouncer},
};
// GetData runs these only while exitsunlocked is above 0 and gametimer is below bonusendtime
// (3000), so all three rows stop at 2999.
constexpr WaveRule<level7c> kLevel7cBonusRun[] = {
    {2401, 2999, 15, &level7c::sideSpiker},
    {2401, 2999, 8, &level7c::topSpiker},
    {2401, 2999, 55, &level7c::bonusCornerFourway},
};

// The challenge.
constexpr float kLevel7cBulletStart = 20;
// getchallenge reports success only for a score strictly above this.
constexpr std::int64_t kLevel7cChallengeGoal = 5000000;

// Returns a reference to row i; callers keep i inside the table by passing Rand(0, 3) for four-row
// tables.
template <std::size_t N>
const std::array<float, 2>& pickPoint(const std::array<std::array<float, 2>, N>& table, int i) {
    return table[static_cast<std::size_t>(i)];
}

// Challenge bullets skip the spawn marker: each ball is created at speed 2 with start value
// kLevel7cBulletStart and appended to the enemy list directly.
void fireBall(EnemyList& enemylist, float x, float y, float angle) {
    enemylist.addLast(enemybullet::Create(x, y, "ball", 2, angle, kLevel7cBulletStart));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level7c::createent() {
    aspectcorrector = 0.0002f;
    // The challenge offers no bonus.
    if (practicemode == 1) practiceallowbonus = 0;
    // buildBorder fills ent1 and shineent1; the shine copy is made fully shiny here, and Update
    // gives it the cube texture.
    buildBorder(kLevel7cArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    bgmesh = makeBackPlane(kLevel7cFloor);
    // The floor sits at x 790, y -600 and the look's z of 10, tinted blue.
    PositionEntity(bgmesh, kLevel7cFloorX, -600, kLevel7cFloor.z);
    EntityColor(bgmesh, 0, 0, 255);
    p1starty = -710;
    // The skies and backdrop field exist only with the setting at 1; otherwise they stay null, and
    // backgrounds() returns early in that case.
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel7cSky1);
        skysphere2 = makeSkySphere(kLevel7cSky2);
        skysphere3 = makeSkySphere(kLevel7cSky3);
        buildField();
    }
    camyoffset = kLevel7cCamRaise;
    camzoom2d = 0.0019f;
    return 0;
}

// Builds kFieldObjects spikers, each with its own glow at the same index. One random factor f of
// 0.1..0.3 drives mesh scale 1 + 5f, glow scale 1 + 12.5f and drift speed f / 20; f = 0.2 gives
// scale 2, glow 3.5 and speed 0.01. The ring radius is the whole part of Rnd(10, 150) plus 20.
void level7c::buildField() {
    for (int i = 0; i < kFieldObjects; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SpriteLook glow = kLevel7cGlow;
        glow.colour[1] = static_cast<float>(Rand(100, 255));
        spr[k] = makeBackdropSprite(glow);
        TMesh* object = CopyMesh(newspikermesh);
        const auto z = static_cast<float>(Rand(-50, 200));
        const float factor = Rnd(0.1f, 0.3f);
        const auto r = static_cast<float>(static_cast<int>(Rnd(10, 150)));
        const float size = 1 + 5 * factor;
        ScaleEntity(object, size, size, size);
        const float glowSize = 1 + 12.5f * factor;
        ScaleSprite(spr[k], glowSize, glowSize);
        const auto at = backdropRingPoint(i, kLevel7cFieldRingStep, r + 20);
        PositionEntity(object, at[0], at[1], z);
        const auto pitch = static_cast<float>(Rand(0, 360));
        const auto yaw = static_cast<float>(Rand(0, 360));
        const auto roll = static_cast<float>(Rand(0, 360));
        RotateEntity(object, pitch, yaw, roll);
        EntityAlpha(object, 0);
        EntityTexture(object, metaltex);
        // Adding in loop order keeps rocks index k paired with spr[k], which the glow loop in
        // backgrounds() depends on.
        rocks.add(object, z, factor / kFieldSpeedDivisor);
    }
}

// With showWarpPoints 0 it retextures the shine copy, advances the ripple frame from camtimer and
// shows that frame on the floor at alpha 0.7, every tick. Any other value hands the border, shine
// and floor to stageExitPhase, then shows skysphere3 once the border is hidden.
int level7c::Update(const std::shared_ptr<TTexture>& cubeTex, int, float, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            EntityAlpha(bgmesh, kLevel7cFloorAlpha);
        }
        return 0;
    }
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}});
    if (bordershidden == 1 && skysphere3 != nullptr) ShowEntity(skysphere3);
    return 0;
}

// The summed overlay and background fade goes to both animated skies; the field moves through
// updateDriftField before the glow loop reads the meshes' positions.
int level7c::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    const float fade = overlayfade + bgfade;
    animateSky(skysphere1, {.baseAlpha = kLevel7cSky1Alpha, .turn = kLevel7cSkyTurn}, fade);
    animateSky(skysphere2, {.baseAlpha = kLevel7cSky2Alpha, .turn = kLevel7cSky2Turn}, fade);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel7cSkyTurn[0], kLevel7cSkyTurn[1], kLevel7cSkyTurn[2]);
    updateDriftField(rocks, kFieldDrift, bordershidden, ready);
    // Each glow flickers and sits where its spiker was placed this tick.
    for (std::size_t k = 0; k < rocks.size(); ++k) {
        TMesh* object = rocks.objects[k];
        TSprite* glow = spr[k];
        if (glow != nullptr) {
            EntityColor(glow, 255, static_cast<float>(Rand(100, 255)), 0);
            PositionEntity(glow, EntityX(object), EntityY(object), EntityZ(object));
            ShowEntity(glow);
        }
        ShowEntity(object);
    }
    return 0;
}

int level7c::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level7c::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraLevel7c, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level7c::checkbordercollisions(float x, float y) { return kBulletBox.keeps(x, y); }

int level7c::getbonus() { return drawBonus(kBonusWaveOrChain, practicemode); }

// freeStageKit takes the shared stage entities; every one of the kFieldObjects glow slots goes to
// freeEntityRef, whether or not the backdrop filled it.
int level7c::Free() {
    freeStageKit(*this);
    freeDriftField(rocks);
    for (TSprite*& glow : spr) freeEntityRef(glow);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level7c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Parameters are stored before the early return, so they are in place even while the ship
    // cannot move.
    storeStageParams(*this, kLevel7cParams);
    // Nothing spawns while movement is off or before tick 1.
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    // The challenge replaces the whole wave and decides its own end.
    if (practicemode == 1) return challengeScript(w, gametimer);
    runWaveRules<level7c>(kLevel7cWave, *this, w, gametimer);
    // Runs alongside the rule table, in its own 901..1199 window.
    lowerCornerBouncer(w, gametimer);
    if (exitsunlocked > 0) {
        // Once exits are unlocked, reaching bonusendtime (3000 here) ends the wave with 1 before
        // the bonus table runs that tick.
        if (gametimer >= bonusendtime) return 1;
        runWaveRules<level7c>(kLevel7cBonusRun, *this, w, gametimer);
    }
    // Otherwise judgeExits decides the end from the tick and combo.
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level7c::topSpiker(WaveLists& w) {
    // Rand(0, 4) picks one of the five columns; the same point goes both to the lambda that
    // creates the spiker and to the marker.
    const float x = pick(kTopColumns, Rand(0, 4));
    spawnWithMarker(w.spawnpointlist, [&] { return spiker::Create(x, kLevel7cTopY, kLevel7cLook, kSpikerSpeed, 90, 0); }, x, kLevel7cTopY, kLevel7cMarkerTicks);
}

// Either side column at one of five heights, with the same speed and marker as the top spikers.
void level7c::sideSpiker(WaveLists& w) {
    const float x = pick(kLevel7cSideX, Rand(0, 1));
    const float y = pick(kSideY, Rand(0, 4));
    spawnWithMarker(w.spawnpointlist, [&] { return spiker::Create(x, y, kLevel7cLook, kSpikerSpeed, 90, 0); }, x, y, kLevel7cMarkerTicks);
}

void level7c::cornerFourway(WaveLists& w) {
    const auto& c = pickPoint(kLevel7cCorners, Rand(0, 3));
    spawnWithMarker(w.spawnpointlist, [&] { return fourway::Create(c[0], c[1], kLevel7cLook, kFourwaySpeed, 90, kFourwayRate); }, c[0], c[1],
                    kLevel7cMarkerTicks);
}

// Same corners as cornerFourway, with speed 2.0 instead of 2.2 and the same firing value.
void level7c::bonusCornerFourway(WaveLists& w) {
    const auto& c = pickPoint(kLevel7cCorners, Rand(0, 3));
    spawnWithMarker(w.spawnpointlist, [&] { return fourway::Create(c[0], c[1], kLevel7cLook, kBonusFourwaySpeed, 90, kFourwayRate); }, c[0],
                    c[1], kLevel7cMarkerTicks);
}

// One of the four gates, with speed 3 and the 120-tick bouncer marker.
void level7c::gateBouncer(WaveLists& w) {
    const auto& g = pickPoint(kLevel7cGates, Rand(0, 3));
    spawnWithMarker(w.spawnpointlist, [&] { return bouncer::Create(g[0], g[1], kLevel7cLook, kGateBouncerSpeed, 90, 0); }, g[0], g[1],
                    kBouncerMarkerTicks);
}

// Outside 901..1199 it returns at once; inside, 910 spawns a bouncer and 911 does not.
void level7c::lowerCornerBouncer(WaveLists& w, int gametimer) {
    if (gametimer < kLowerBouncerFrom || gametimer > kLowerBouncerTo) return;
    // The corner is drawn on every tick of the window, the bouncer comes every tenth.
    const float x = pick(kLowerCornerX, Rand(0, 1));
    if (gametimer % kLowerBouncerEvery != 0) return;
    spawnWithMarker(w.spawnpointlist, [&] { return bouncer::Create(x, kLowerCornerY, kLevel7cLook, kLowerBouncerSpeed, 90, 0); }, x,
                    kLowerCornerY, kBouncerMarkerTicks);
}

// ---------------------------------------------------------------------------------------------
// The challenge: bullets straight into the enemy list, no warning; spikers and the one slow
// bullet of tick 1600 come behind markers. The wave ends after 2400 once the list is empty.

int level7c::challengeScript(WaveLists& w, int t) {
    EnemyList& enemies = w.enemylist;
    const auto tf = static_cast<float>(t);
    const float s = sinDeg(3 * tf);
    // a = 90 + 45 sin(3t) swings between 45 and 135 every 120 ticks, and 180 - a mirrors it about
    // 90 for the right-hand guns. At t = 70, sin 210 = -0.5 gives a = 67.5, so the left fan heads
    // 0, 45, 90, 135 and the right 45, 90, 135, 180.
    const float a = 90 + 45 * s;
    const bool even = t % 2 == 0;
    // On even ticks from 62 to 318, both top corners fire a fan of four.
    if (t > 60 && t < 320 && even) {
        for (int i = 0; i < 4; ++i) {
            const auto fan = 45 * static_cast<float>(i) - 67.5f;
            fireBall(enemies, 500, 310, fan + a);
            fireBall(enemies, 1080, 310, fan + (180 - a));
        }
    }
    // Lower guns at y 890 use fan indices 6..9 and 12..15, offsets of 202.5..337.5 and
    // 472.5..607.5 before a or 180 - a is added.
    if (t > 400 && t < 760 && even) {
        for (int i = 6; i <= 9; ++i) fireBall(enemies, 500, 890, 45 * static_cast<float>(i) + a - 67.5f);
        for (int i = 12; i <= 15; ++i) fireBall(enemies, 1080, 890, 45 * static_cast<float>(i) + (180 - a) - 67.5f);
    }
    if (t > 800 && t < 1300 && even) {
        // The gun itself sweeps x 500..1100 with the same sine and fires nine headings 45 apart,
        // plus their mirror, on each even tick.
        const float x = 800 + 300 * s;
        for (int i = 0; i <= 8; ++i) {
            const auto fan = 45 * static_cast<float>(i) - 67.5f;
            fireBall(enemies, x, 310, fan + a);
            fireBall(enemies, x, 310, fan + (180 - a));
        }
    }
    // Normal-wave spikers on every 8th tick from 1408 to 1696.
    if (t > 1400 && t < 1700 && t % 8 == 0) topSpiker(w);
    // Its heading -(180 + 180 sin(0.5t)) is taken at t = 1600, where sin 800 = sin 80, about
    // 0.985, giving about -357.
    if (t == 1600) {
        spawnWithMarker(
            w.spawnpointlist,
            [&] { return enemybullet::Create(800, 600, "", 2, -(180 + 180 * sinDeg(0.5f * tf)), kLevel7cBulletStart); },
            800, 600, 100, 2);
    }
    if (t > 1700 && t < 2400) {
        // On every 4th tick, eight bullets leave the centre: four quarter-turn headings from -f
        // and four from f, with f = 180 + 180 sin t spanning 0..360; each has thedist set to 0
        // before it is added.
        if (t % 4 == 0) {
            const float f = 180 + 180 * sinDeg(tf);
            for (const float angle : {-f, -f + 90, -f + 180, -f + 270, f, f + 90, f + 180, f + 270}) {
                auto bullet = enemybullet::Create(800, 600, "", 3, angle, kLevel7cBulletStart);
                bullet->thedist = 0;
                enemies.addLast(bullet);
            }
        }
        // Every 100th tick of the window, from 1800 to 2300, also adds a ring through fireRing.
        if (t % 100 == 0) fireRing(enemies, 800, 600, "ball", 4, 0, 72, kLevel7cBulletStart);
    }
    // Ending needs both a tick past 2400 and an empty enemy list, so surviving bullets keep the
    // challenge open.
    return t > 2400 && enemies.count() == 0 ? 1 : 0;
}

// The score gained is kept as the record of level 7, variant c, clamped to its 32-bit range.
int level7c::getchallenge(int, std::int64_t scoregained, int, int, int) {
    storeBetterRecord(stageRecord(7, 2), scoregained, true, gotnewchallengescore);
    // Success needs strictly more than 5,000,000; exactly 5,000,000 returns 0.
    return scoregained > kLevel7cChallengeGoal ? 1 : 0;
}
