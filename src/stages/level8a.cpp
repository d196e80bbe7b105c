/*
 * Runs the garden stage in two forms chosen by practicemode: the normal wave inside the bed
 * border, and a challenge inside a ring with a swaying flower head at its centre. createent builds
 * the border and floor, plus the head and its petal ring in the challenge. With the backgrounds
 * setting at 1 it adds three skies and falling petals, which backgrounds() moves each tick.
 * GetData stores the matching parameters, then runs either the ladybug and woodlouse tables, with
 * the flower at tick 1200 and a bonus table, or the water-carrier table with the flower's spray.
 * flowertime links the trap hooks and the spray: non-bullet enemies touching the head raise it,
 * and spray lowers it and fires while it is positive.
 */
#include "stages/level8a.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/arena_crossers.h"
#include "enemies/enemybullet.h"
#include "enemies/flower.h"
#include "enemies/insects.h"
#include "enemies/woodlouse.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/shots/bulletbase.h"
#include "session/stage_record.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/level10_kit.h"
#include "stages/segment_walls.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

const BorderLook kGardenBed = {.scale = {200, 200, 200}, .shineShrink = 0.1f, .source = &border7amesh};
// The challenge swaps the bed for border mesh 9 at scale 70; kBorderRoll turns either border 90
// degrees about z.
const BorderLook kChallengeRing = {.mesh = 9, .scale = {70, 70, 70}, .shineShrink = 0.1f};
constexpr float kBorderRoll = 90;
constexpr std::array<float, 3> kBedFloorScale = {200, 200, 0.1f};
constexpr float kBedFloorZ = 10;
// The challenge floor is a 510 by 510 ripple floor at depth 1, in place of the bed mesh.
constexpr float kPondScale = 510, kPondDepth = 1;
// Head and head-petal scales; the head petals are tinted kPetalColour.
constexpr float kHeadScale = 40, kPetalScale = 30;
constexpr std::array<float, 3> kPetalColour = {241, 171, 240};

// Each form has its own three skies; the third is built hidden in both and shown in the exit
// phase.
const SkyLook kLevel8aSky1 = {.texture = &sky4tex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel8aSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.6f};
const SkyLook kLevel8aSky3 = {.texture = &sky4tex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
const SkyLook kChallengeSky1 = {.texture = &sky2tex, .scale = 200, .alpha = 0.25f, .colour = {100, 100, 255}};
const SkyLook kChallengeSky2 = {.texture = &sky2tex, .scale = 100, .alpha = 0.6f, .colour = {100, 180, 255}};
const SkyLook kChallengeSky3 = {
    .texture = &spacesky1tex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};

// The falling petals: they fall along world y past the background camera, fading in while above
// -150, fading out below it and starting again at 250.
constexpr float kPetalFadeLine = -150;
constexpr float kPetalAlpha = 0.3f;
constexpr float kPetalFadeIn = 0.05f, kPetalFadeOut = 0.02f;
constexpr float kPetalRestart = 250;

// The challenge's ring: the circle of 400 round the centre, 36 chords, red glow and white core.
constexpr float kLevel8aRingRadius = 400;
// 36 chords of 10 degrees each close the circle.
constexpr int kRingChords = 36;
// Drawn in order: a wide red pass at alpha 0.6, then a narrower white core over it.
constexpr std::array<GlowPass, 2> kLevel8aRingGlow = {{{.r = 1, .g = 0, .b = 0, .a = 0.6f, .width = 10},
                                               {.r = 1, .g = 1, .b = 1, .a = 1, .width = 5}}};
// Radius of the head's circle, used alike for shots, the player and enemies.
constexpr float kHeadReach = 70;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel8aParams = {.leveltitle = "Flower Power!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1500, .exit2combo = 500, .exit3combo = 700,
                             .camspeed = 0.5f, .leveltuning = 2};
// The challenge copies every normal parameter and only slows camspeed from 0.5 to 0.05.
StageParams level8aChallengeParams() {
    StageParams p = kLevel8aParams;
    p.camspeed = 0.05f;
    return p;
}
const StageParams kLevel8aChallengeParams = level8aChallengeParams();

// The flower enemy is added once, at exactly tick 1200 of the normal wave, with kFlowerEnergy as
// its last argument.
constexpr int kFlowerAt = 1200;
constexpr float kFlowerEnergy = 200;
constexpr float kLadybugSpeed = 1.7f, kFastLadybugSpeed = 2.0f;
// Woodlouse speed rises from 0.5 to 0.6 later in the wave and 0.8 in the bonus; each is created
// with kWoodlouseLinks as its last argument.
constexpr float kWoodlouseSpeed = 0.5f, kFasterWoodlouseSpeed = 0.6f, kBonusWoodlouseSpeed = 0.8f;
constexpr float kWoodlouseLinks = 10;

// Windows are inclusive and skip ticks 600, 1200 and 1800, so this table spawns nothing on them;
// ladybug steps tighten from 30 to 15 after 1200.
constexpr WaveRule<level8a> kLevel8aWave[] = {
    {1, 599, 30, &level8a::upperLadybug},
    {1, 599, 30, &level8a::lowerLadybug},
    {601, 1199, 60, &level8a::lowerWoodlouse},
    {601, 1199, 30, &level8a::upperLadybug},
    {1201, 1799, 15, &level8a::upperLadybug},
    {1201, 1799, 15, &level8a::lowerLadybug},
    {1201, 1799, 60, &level8a::lowerWoodlouseFaster},
    {1801, 2399, 120, &level8a::lowerWoodlouseFaster},
    {1801, 2399, 120, &level8a::upperWoodlouseFaster},
    {1801, 2399, 15, &level8a::upperLadybug},
    {1801, 2399, 15, &level8a::lowerFastLadybug},
};
// The bonus run, once a target was met, until 3000.
constexpr WaveRule<level8a> kLevel8aBonus[] = {
    {1, 2999, 8, &level8a::upperLadybug},
    {1, 2999, 8, &level8a::lowerLadybug},
    {1, 2999, 180, &level8a::lowerWoodlouseBonus},
    {1, 2999, 180, &level8a::upperWoodlouseBonus},
};

// Carrier steps tighten from 20 up to 599, to 10 up to 1199, then 5 until 2399.
constexpr WaveRule<level8a> kLevel8aChallengeWave[] = {
    {1, 599, 20, &level8a::waterCarrierSlow},
    {601, 1199, 10, &level8a::waterCarrierFast},
    {1201, 2399, 5, &level8a::waterCarrierFast},
};
// Carriers appear on a circle of 450 round (800, 600), outside the 400 ring.
constexpr float kCarrierCircle = 450;
constexpr float kSlowCarrier = 1.8f, kFastCarrier = 2.8f;
constexpr float kCarrierRate = 10;
// Spray runs only below this tick, and the challenge ends only above it.
constexpr int kLevel8aChallengeEnd = 2400;

// The spray: while flowertime is above 0, every 6th tick eight balls in two mirrored fans.
constexpr int kFirstSpray = 100, kMoreSpray = 60;
// First contact sets flowertime to 100 and each later one adds 60; at one spray every 6 ticks, 100
// ticks give about 16 sprays.
constexpr int kSprayEvery = 6;
constexpr float kSpraySpeed = 2, kSprayStart = 20;

// The arcs the insects come from: the upper half of an ellipse round (800, 430) and the lower
// half of one round (800, 740), at an angle a of 0..180.
std::array<float, 2> upperArc(float a) { return {800 + 220 * cosDeg(a - 180), 430 + 200 * sinDeg(a - 180)}; }
// With a = 90 the upper arc gives (800, 230) and the lower (800, 940); the arc ends are x 580 and
// 1020 on both, so insects enter above y 430 or below y 740.
std::array<float, 2> lowerArc(float a) { return {800 + 220 * cosDeg(a), 740 + 200 * sinDeg(a)}; }
float arcAngle() { return static_cast<float>(Rand(0, 180)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level8a::createent() {
    // flowertime starts at 0, so there is no spray until an enemy touches the head.
    flowertime = 0;
    const bool challenge = practicemode == 1;
    // ent1 and its shine copy are rolled together, whichever border was chosen.
    buildBorder(challenge ? kChallengeRing : kGardenBed, ent1, shineent1);
    RotateEntity(ent1, 0, 0, kBorderRoll);
    RotateEntity(shineent1, 0, 0, kBorderRoll);
    EntityShininess(shineent1, 1);
    if (challenge) {
        practiceallowbonus = 0;
        // This floor is animated by rippleFloor in Update; the normal bed floor below goes through
        // the same call.
        bgmesh = buildRippleFloor(kPondScale, kPondScale, kPondDepth, 0);
        flowerhead = CopyMesh(newflowerheadmesh);
        ScaleEntity(flowerhead, kHeadScale, kHeadScale, kHeadScale);
        EntityTexture(flowerhead, metaltex2tex);
        EntityShininess(flowerhead, 1);
        PositionEntity(flowerhead, 800, -600, 0);
        // One copy of petalmesh per petalarray slot, each rolled 45 degrees past the last;
        // placeFlowerHead later moves them onto the head.
        for (std::size_t i = 0; i < petalarray.size(); ++i) {
            TMesh* petal = CopyMesh(petalmesh);
            ScaleEntity(petal, kPetalScale, kPetalScale, kPetalScale);
            RotateEntity(petal, 0, 0, 45 * static_cast<float>(i));
            PositionEntity(petal, 800, -900, -5);
            EntityShininess(petal, 1);
            EntityColor(petal, kPetalColour[0], kPetalColour[1], kPetalColour[2]);
            petalarray[i] = petal;
        }
    } else {
        // The normal floor is a flattened copy of mesh7abg at z 10, nearly opaque and given
        // EntityFX 1.
        bgmesh = CopyMesh(mesh7abg);
        ScaleEntity(bgmesh, kBedFloorScale[0], kBedFloorScale[1], kBedFloorScale[2]);
        EntityAlpha(bgmesh, 0.99f);
        EntityFX(bgmesh, 1);
        PositionEntity(bgmesh, 800, -600, kBedFloorZ);
    }
    // Normal zoom; below, the challenge overrides it with 0.0015, along with the ship start and a
    // camera raise of 200.
    camzoom2d = 0.0022f;
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(challenge ? kChallengeSky1 : kLevel8aSky1);
        skysphere2 = makeSkySphere(challenge ? kChallengeSky2 : kLevel8aSky2);
        skysphere3 = makeSkySphere(challenge ? kChallengeSky3 : kLevel8aSky3);
        buildFallingPetals();
    }
    if (challenge) {
        p1starty = -800;
        camyoffset = 200;
        camzoom2d = 0.0015f;
    }
    return 0;
}

// Each petal gets speed 1..3, height 0..350 and scale 5..8; even ones start at x -970..-850 and
// odd ones at -1150..-1030, on either side of -1000. The four cubes vectors are pushed together,
// so index i matches across objects, z (holding the height), speed and alpha.
void level8a::buildFallingPetals() {
    for (int i = 0; i < kFallingPetals; ++i) {
        TMesh* petal = CopyMesh(petalmesh);
        const float speed = Rnd(1, 3);
        const float height = Rnd(0, 350);
        const float scale = Rnd(5, 8);
        ScaleEntity(petal, scale, scale, scale);
        EntityBlend(petal, 3);
        EntityAlpha(petal, kPetalAlpha);
        EntityColor(petal, 200, 150, 255);
        const auto spread = static_cast<float>(Rand(0, 120));
        const float x = i % 2 == 0 ? -970 + spread : -1030 - spread;
        PositionEntity(petal, x, height, static_cast<float>(Rand(0, 150)));
        cubes.objects.push_back(petal);
        cubes.z.push_back(height);
        cubes.speed.push_back(speed);
        cubes.alpha.push_back(kPetalAlpha);
    }
}

// Height falls by speed each tick and is written as the mesh's y. Above -150 a faded petal regains
// alpha up to 0.3; below it, alpha drops until it reaches 0 and the height jumps back to 250. At
// exactly -150 neither branch runs.
void level8a::animateFallingPetals() {
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        TMesh* petal = cubes.objects[i];
        float& height = cubes.z[i];
        float& alpha = cubes.alpha[i];
        const float speed = cubes.speed[i];
        height -= speed;
        if (height > kPetalFadeLine && alpha < kPetalAlpha) alpha += kPetalFadeIn;
        EntityAlpha(petal, alpha);
        PositionEntity(petal, EntityX(petal), height, EntityZ(petal));
        // The turn on each axis equals the fall speed, so faster petals also spin faster.
        TurnEntity(petal, speed, speed, speed);
        if (height < kPetalFadeLine) {
            alpha -= kPetalFadeOut;
            if (alpha <= 0) height = kPetalRestart;
        }
    }
}

// When the border goes the petals are thrown round the background camera and drift slowly.
void level8a::scatterFallingPetals() {
    // x and z are drawn afresh with a random orientation, and speed becomes -1..1;
    // animateFallingPetals keeps running afterwards with these slow, possibly negative speeds.
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        TMesh* petal = cubes.objects[i];
        const auto x = static_cast<float>(-1000 + Rand(-250, 250));
        const auto y = static_cast<float>(Rand(-250, 250));
        const auto z = static_cast<float>(Rand(50, 950));
        PositionEntity(petal, x, y, z);
        cubes.speed[i] = Rnd(-1, 1);
        const auto pitch = static_cast<float>(Rand(0, 359));
        const auto yaw = static_cast<float>(Rand(0, 359));
        const auto roll = static_cast<float>(Rand(0, 359));
        RotateEntity(petal, pitch, yaw, roll);
    }
}

// The head sways round the centre and the petals spin round it.
void level8a::placeFlowerHead() {
    // camtimer drives the sway: x 760..840, y -605..-595, and pitch and yaw of up to 13 and 33
    // degrees.
    const float t = camtimer;
    const float x = 800 + 40 * sinDeg(t + 100);
    const float y = -600 + 5 * sinDeg(t);
    const float pitch = 13 * cosDeg(t), yaw = 33 * cosDeg(t);
    if (flowerhead != nullptr) {
        PositionEntity(flowerhead, x, y, -70);
        RotateEntity(flowerhead, pitch, yaw, 0);
    }
    // Each petal takes the head's place and tilt and adds its 45-degree slot plus camtimer to the
    // roll, so the ring spins one degree per unit of camtimer.
    for (std::size_t i = 0; i < petalarray.size(); ++i) {
        TMesh* petal = petalarray[i];
        if (petal == nullptr) continue;
        PositionEntity(petal, x, y, -70);
        RotateEntity(petal, pitch, yaw, 45 * static_cast<float>(i) + t);
    }
}

// Skies and falling petals move only with the setting at 1; in the challenge the head is placed
// either way.
int level8a::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds == 1) {
        const float fade = overlayfade + bgfade;
        animateSky(skysphere1, {.baseAlpha = 0.8f, .turn = {0.05f, 0.05f, 0}}, fade);
        animateSky(skysphere2, {.baseAlpha = 0.6f, .turn = {0, 0.05f, 0.05f}}, fade);
        if (skysphere3 != nullptr) TurnEntity(skysphere3, 0.05f, 0.05f, 0);
        animateFallingPetals();
    }
    if (practicemode == 1) placeFlowerHead();
    return 0;
}

// In play it keeps the shine copy on the cube texture and ripples bgmesh from camtimer with the
// given fade. Otherwise stageExitPhase takes the border, shine and floor, together with a closure
// that hides the head and its petals and, with backgrounds on, scatters the falling petals and
// shows the third sky.
int level8a::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        rippleFloor(bgmesh, index, camtimer, fade);
        return 0;
    }
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr, [this] {
        if (flowerhead != nullptr) HideEntity(flowerhead);
        for (TMesh* petal : petalarray)
            if (petal != nullptr) HideEntity(petal);
        if (::backgrounds == 1) {
            scatterFallingPetals();
            if (skysphere3 != nullptr) ShowEntity(skysphere3);
        }
    });
    return 0;
}

int level8a::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level8a::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
                    float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraRaisedByOffset, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx,
                           bgcamy);
}

// No bonus is ever offered here.
int level8a::getbonus() { return 0; }

// Tests (x, -y) against a circle of radius 450 round (800, 600), so a y of -600 here is the
// centre.
int level8a::checkbordercollisions(float x, float y) { return pointInEllipse(x, -y, 800, 600, 450, 450); }

// ---------------------------------------------------------------------------------------------
// The challenge's ring and flower head.

float level8a::headX() const { return flowerhead != nullptr ? EntityX(flowerhead) : 800; }
// Returns the head's position with the world y negated; without a head, both fall back to (800,
// 600).
float level8a::headY() const { return flowerhead != nullptr ? -EntityY(flowerhead) : 600; }

// Draws only in the challenge while the border shows. Chord i joins the points at 10i and 10i + 10
// degrees round (800, -600); chord 0 runs from (800, -200) to about (869.5, -206.1).
int level8a::drawlines() {
    if (practicemode != 1 || bordershidden != 0) return 0;
    std::array<WallSegment, kRingChords> ring{};
    for (int i = 0; i < kRingChords; ++i) {
        const float a1 = 10 * static_cast<float>(i), a2 = 10 * static_cast<float>(i + 1);
        ring[static_cast<std::size_t>(i)] = {800 + kLevel8aRingRadius * sinDeg(a1), -600 + kLevel8aRingRadius * cosDeg(a1),
                                             800 + kLevel8aRingRadius * sinDeg(a2), -600 + kLevel8aRingRadius * cosDeg(a2)};
    }
    drawGlowSegments(ring, 0, kLevel8aRingGlow);
    return 0;
}

// Returns the overlap test of the shot's rectangle with the head's circle, and only while
// headPresent holds.
int level8a::checkshootables(bulletbase& shot) {
    if (!headPresent()) return 0;
    return rectOverlapsCircle(shot.collrect, headX(), headY(), kHeadReach);
}

// The player is caught either by leaving the 400 ring, where the circle test gives 0, or by
// touching the head.
int level8a::checktrapcollisions(player& p1) {
    if (!headPresent()) return 0;
    if (pointInEllipse(p1.x, -p1.y, 800, 600, kLevel8aRingRadius, kLevel8aRingRadius) == 0) return 1;
    return rectOverlapsCircle(p1.collrect, headX(), headY(), kHeadReach);
}

// Only non-bullet enemies, in the challenge with a head built, can anger the flower; a second
// contact while flowertime is 100 raises it to 160.
int level8a::checkenemytrapcollisions(enemybase& enemy) {
    if (practicemode != 1 || flowerhead == nullptr || enemy.isbullet != 0) return 0;
    if (rectOverlapsCircle(enemy.collrect, headX(), headY(), kHeadReach) != 1) return 0;
    flowertime = flowertime < 1 ? kFirstSpray : flowertime + kMoreSpray;
    return 1;
}

// flowertime is cleared after the shared reset, so a restarted challenge begins without spray.
int level8a::practicereset(EnemyList& enemylist) {
    borderbase::practicereset(enemylist);
    flowertime = 0;
    return 0;
}

// Only what this version made exists: the sky spheres and falling petals with the setting on,
// the head and its petals in the challenge.
int level8a::Free() {
    // freeStageKit takes the shared entities; the skies, the falling-petal field, the head and
    // every petalarray slot are passed on to be freed.
    freeStageKit(*this);
    for (TMesh** sky : {&skysphere1, &skysphere2, &skysphere3}) freeEntityRef(*sky);
    freeDriftField(cubes);
    freeEntityRef(flowerhead);
    for (TMesh*& petal : petalarray) freeEntityRef(petal);
    return 0;
}

// Reports flowertime by name as a double.
void level8a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("flowertime", flowertime);
}

// ---------------------------------------------------------------------------------------------
// The wave scripts.

int level8a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    const bool challenge = practicemode == 1;
    storeStageParams(*this, challenge ? kLevel8aChallengeParams : kLevel8aParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    if (challenge) {
        // Ticks 1..2399 spray; tick 2400 neither sprays nor ends, and the challenge returns 1 from
        // 2401 on.
        runWaveRules<level8a>(kLevel8aChallengeWave, *this, w, gametimer);
        if (gametimer < kLevel8aChallengeEnd) spray(enemylist, gametimer);
        return gametimer > kLevel8aChallengeEnd ? 1 : 0;
    }
    if (gametimer == kFlowerAt) enemylist.addLast(flower::Create(0, 0, "", 0, 0, kFlowerEnergy));
    runWaveRules<level8a>(kLevel8aWave, *this, w, gametimer);
    // The bonus table runs on every tick while exits are unlocked, with windows from tick 1 so the
    // live gametimer drives it.
    if (exitsunlocked > 0) runWaveRules<level8a>(kLevel8aBonus, *this, w, gametimer);
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

// The arc angle is drawn once per ladybug, so x and y come from the same point.
void level8a::spawnLadybug(WaveLists& w, bool upper, float speed) {
    const auto p = upper ? upperArc(arcAngle()) : lowerArc(arcAngle());
    spawnWithMarker(w.spawnpointlist, [&] { return ladybug::Create(p[0], p[1], "", speed, 0, 0); }, p[0], p[1]);
}

// The woodlouse's angle argument is -a, from the same arc angle that placed it; a = 90 on the
// lower arc gives (800, 940) and -90.
void level8a::spawnWoodlouse(WaveLists& w, bool upper, float speed) {
    const float a = arcAngle();
    const auto p = upper ? upperArc(a) : lowerArc(a);
    spawnWithMarker(w.spawnpointlist, [&] { return woodlouse::Create(p[0], p[1], "", speed, -a, kWoodlouseLinks); }, p[0], p[1]);
}

void level8a::upperLadybug(WaveLists& w) { spawnLadybug(w, true, kLadybugSpeed); }
void level8a::lowerLadybug(WaveLists& w) { spawnLadybug(w, false, kLadybugSpeed); }
void level8a::lowerFastLadybug(WaveLists& w) { spawnLadybug(w, false, kFastLadybugSpeed); }
void level8a::lowerWoodlouse(WaveLists& w) { spawnWoodlouse(w, false, kWoodlouseSpeed); }
void level8a::lowerWoodlouseFaster(WaveLists& w) { spawnWoodlouse(w, false, kFasterWoodlouseSpeed); }
void level8a::upperWoodlouseFaster(WaveLists& w) { spawnWoodlouse(w, true, kFasterWoodlouseSpeed); }
void level8a::lowerWoodlouseBonus(WaveLists& w) { spawnWoodlouse(w, false, kBonusWoodlouseSpeed); }
void level8a::upperWoodlouseBonus(WaveLists& w) { spawnWoodlouse(w, true, kBonusWoodlouseSpeed); }

void level8a::spawnWaterCarrier(WaveLists& w, float speed) {
    // b picks a point on the carriers' circle; b = 0 gives (1250, 600) and b = 90 gives (800,
    // 1050).
    const auto b = static_cast<float>(Rand(0, 359));
    const float x = 800 + kCarrierCircle * cosDeg(b), y = 600 + kCarrierCircle * sinDeg(b);
    spawnWithMarker(w.spawnpointlist, [&] { return watercarrier::Create(x, y, "", speed, 0, kCarrierRate); }, x, y);
}

void level8a::waterCarrierSlow(WaveLists& w) { spawnWaterCarrier(w, kSlowCarrier); }
void level8a::waterCarrierFast(WaveLists& w) { spawnWaterCarrier(w, kFastCarrier); }

// The flower's temper cools by one a tick; while it is still cross, every 6th tick it sprays
// two mirrored fans of four balls that sweep with 180 sin(3t).
void level8a::spray(EnemyList& enemylist, int t) {
    // flowertime falls on every call, even below 0, and checkenemytrapcollisions treats any value
    // under 1 as calm, restarting it at 100.
    flowertime -= 1;
    if (flowertime <= 0 || t % kSprayEvery != 0) return;
    const float hx = headX(), hy = headY();
    // s = 180 sin(3t); at t = 30, sin 90 = 1 gives s = 180, so fan 0 (base -67.5) heads 112.5 and
    // its mirror -67.5.
    const float s = 180 * sinDeg(3 * static_cast<float>(t));
    for (int i = 0; i < 4; ++i) {
        const float base = 45 * static_cast<float>(i) - 67.5f;
        for (const float heading : {base + s, base + 180 - s}) {
            auto ball = enemybullet::Create(hx, hy, "ball", kSpraySpeed, heading, kSprayStart);
            // Each ball gets a small random anglemod of -0.1..0.1.
            ball->anglemod = Rnd(-0.1f, 0.1f);
            enemylist.addLast(ball);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The record: the best combo in both versions; the challenge is won by surviving the wave.

int level8a::getchallenge(int, std::int64_t, int combo, int, int) {
    storeBetterRecord(stageRecord(8, 0), combo, true, gotnewchallengescore);
    // The challenge returns 1 here in every case, and the normal wave returns 0.
    return practicemode == 1 ? 1 : 0;
}
