/*
 * Builds and runs the "Rotate-o-matic!" stage round world (800, -600). createent makes the round
 * wall, a dark rippling floor disc, three sky spheres and the spinning hub. Each Update before the
 * exit phase steps the floor ripple and grows and turns the laser ring. checktrapcollisions and
 * drawlines both rebuild that ring from ballrad and ballrot, so the tested ring and the drawn ring
 * always turn together. GetData stores the stage parameters on every call, then runs the spawn
 * schedule and the bonus rings, and judges the exits.
 */
#include "stages/level9c.h"

#include <algorithm>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/ring_spinner.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/respawn_rules.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[2] is the round wall, drawn additively.
const BorderLook kLevel9cArena = {.mesh = 2, .scale = {55, 55, 55}, .shineShrink = 0.1f, .blend = 3};
// The floor is a sphere flattened to a disc of radius 400, sitting behind the play plane at z 10.
constexpr float kLevel9cFloorScale = 400, kLevel9cFloorZ = 10;
// Update sets the floor alpha to this value minus fade / 4; for example, fade 0.4 gives 0.3.
constexpr float kLevel9cFloorAlpha = 0.4f;
constexpr float kLevel9cCubeScale = 15;
constexpr float kCenterScale = 40, kCenterZ = -40;
constexpr float kCenter2Scale = 60, kCenter2Z = -30;

const SkyLook kLevel9cSky1 = {.texture = &starstex, .scale = 200, .alpha = 0.25f, .blend = 0};
const SkyLook kLevel9cSky2 = {.texture = &sky2tex, .scale = 100, .alpha = 0.3f};
// This third sky starts hidden and is shown only by the exit-phase callback in Update.
const SkyLook kLevel9cSky3 = {.texture = &sky2tex, .scale = 160, .alpha = 0.2f, .rotation = {0, 90, 0}, .hidden = true};

// The laser ring round world (800, -600): x on the sine, y on the cosine.
constexpr float kRingX = 800, kRingY = -600;
// At +0.1 a tick the ring takes 2200 Updates to grow from 80 to 300, then stays at 300 while still
// turning 0.5 degrees a tick.
constexpr float kLevel9cRingStart = 80, kRingEnd = 300, kLevel9cRingGrowth = 0.1f, kLevel9cRingTurn = 0.5f;
constexpr float kRingReach = 3;  // the ship is a circle of this radius at its model's position
// Two passes, drawn in this order: a wide red glow, then a narrow white core over it.
constexpr std::array<GlowPass, 2> kLevel9cRingGlow = {{{.r = 1, .g = 0, .b = 0, .a = 0.8f, .width = 8},
                                               {.r = 1, .g = 1, .b = 1, .a = 0.8f, .width = 4}}};

constexpr float kLevel9cSparkSpeed = 4;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel9cParams = {.leveltitle = "Rotate-o-matic!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1900, .exit2combo = 500, .exit3combo = 700,
                             .camspeed = 0.5f, .leveltuning = 2};

// The spinners start on a circle of 50 round the centre; their markers stand far outside the
// arena, so the spinners simply appear after 30 ticks.
constexpr float kLevel9cStartRadius = 50;
constexpr float kMarkerX = 3500, kMarkerY = 600;
constexpr int kLevel9cMarkerTicks = 30;
// Spinners in one ring; spawnRing sets them 45 degrees apart, so eight of them close the full 360.
constexpr int kRingOf = 8;

// The rows alternate clockwise and anticlockwise orbits. The last two use the faster orbit speed
// 1.2 and burst type 1 in normal play.
constexpr WaveRule<level9c> kLevel9cWave[] = {
    {1, 599, 40, &level9c::ringOutwardClockwise},
    {601, 1199, 30, &level9c::ringOutwardAnticlockwise},
    {1201, 1599, 20, &level9c::ringFastClockwise},
    {1601, 2199, 20, &level9c::ringFastAnticlockwise},
};
// Once exits are unlocked, a bonus ring spawns on each gametimer that is a multiple of 22 below
// bonusendtime, for example 2200, 2222 and so on.
constexpr int kLevel9cBonusEvery = 22;

// x follows the sine and y the cosine, so angle 0 points to +y. With r 80, angle 0 gives (800,
// -520) and angle 90 gives (880, -600).
WallSegment chord(float r, float a1, float a2) {
    return {kRingX + r * sinDeg(a1), kRingY + r * cosDeg(a1), kRingX + r * sinDeg(a2), kRingY + r * cosDeg(a2)};
}

// Chord i runs from angle i * step + rot to (i + 1) * step + rot, so neighbouring chords share end
// points and the ring is closed. Mid-chord the polygon sags inside the circle by r(1 - cos(step /
// 2)). At r 300 that is about 5.8 for the 16 tested sides and about 1.1 for the 36 drawn ones.
template <int Sides>
std::array<WallSegment, Sides> ringOf(float r, float rot) {
    std::array<WallSegment, Sides> ring{};
    const float step = 360.0f / Sides;
    for (int i = 0; i < Sides; ++i)
        ring[static_cast<std::size_t>(i)] =
            chord(r, step * static_cast<float>(i) + rot, step * static_cast<float>(i + 1) + rot);
    return ring;
}

// Each call copies mesh12acenter, so the two hub pieces are separate meshes that turn
// independently and are each freed in Free.
TMesh* hubPiece(float scale, float z) {
    TMesh* piece = CopyMesh(mesh12acenter);
    ScaleEntity(piece, scale, scale, scale);
    EntityTexture(piece, metaltex);
    PositionEntity(piece, 800, -600, z);
    return piece;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level9c::createent() {
    aspectcorrector = 0.0002f;
    p1starty = -970;
    bonusrate = 250;
    // Fills ent1 and shineent1, which Update re-textures and the exit phase fades.
    buildBorder(kLevel9cArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    // A z scale of 0 flattens the sphere into a disc. It is coloured black here; Update gives it
    // its texture, a ripple frame, every tick.
    bgmesh = CreateSphere(32);
    ScaleEntity(bgmesh, kLevel9cFloorScale, kLevel9cFloorScale, 0);
    EntityAlpha(bgmesh, 0.99f);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, kLevel9cFloorZ);
    FlipMesh(bgmesh);
    RotateEntity(bgmesh, 0, 0, 135);
    EntityColor(bgmesh, 0, 0, 0);
    skysphere1 = makeSkySphere(kLevel9cSky1);
    skysphere2 = makeSkySphere(kLevel9cSky2);
    skysphere3 = makeSkySphere(kLevel9cSky3);
    sphere = CreateCube();
    ScaleEntity(sphere, kLevel9cCubeScale, kLevel9cCubeScale, kLevel9cCubeScale);
    EntityTexture(sphere, metaltex);
    PositionEntity(sphere, 800, -600, 0);
    center = hubPiece(kCenterScale, kCenterZ);
    center2 = hubPiece(kCenter2Scale, kCenter2Z);
    EntityType(center, 2);
    movecam = 0;
    camdiv = 80;
    camzoom2d = 0.0017f;
    camz = -8;
    return 0;
}

int level9c::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    // Any nonzero showWarpPoints hands the whole update to the exit phase, so the ring stops
    // growing and turning from then on.
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        // Advances index with the camera clock; index then picks the ripplebgtex frame just below.
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            EntityAlpha(bgmesh, kLevel9cFloorAlpha - fade / 4);
        }
        ballrot += kLevel9cRingTurn;
        // Clamped so the ring never grows past kRingEnd.
        ballrad = std::min(ballrad + kLevel9cRingGrowth, kRingEnd);
        return 0;
    }
    // The callback shows the third sky and hides the three hub pieces; each pointer is checked
    // first because they can be null.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr, [this] {
        if (skysphere3 != nullptr) ShowEntity(skysphere3);
        for (TMesh* hub : {center, center2, sphere})
            if (hub != nullptr) HideEntity(hub);
    }, kExitAreaScaleUsual, kExitsInMadeOrderFromHiding);
    return 0;
}

int level9c::backgrounds(float overlayfade, float bgfade, int) {
    const float t = camtimer;
    // The hubs turn on every call, ahead of the background-setting check, so they spin even when
    // backgrounds are off.
    if (center != nullptr) TurnEntity(center, 0.09f * sinDeg(t), 0.03f * cosDeg(t), 1);
    if (center2 != nullptr) TurnEntity(center2, 0.09f * cosDeg(t), 0.09f * sinDeg(t), -3);
    if (sphere != nullptr) TurnEntity(sphere, 1, 1, 1);
    if (::backgrounds != 1) return 0;
    // Overlay and background fade are summed into one value that dims both animated skies.
    const float fade = overlayfade + bgfade;
    animateSky(skysphere1, {.baseAlpha = 0.8f, .turn = {0.05f, 0.05f, 0}}, fade);
    animateSky(skysphere2, {.baseAlpha = 0.6f, .turn = {0, 0.05f, 0.05f}}, fade);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, 0.05f, 0.05f, 0);
    camzoom = 1;
    movecam = 0;
    return 0;
}

int level9c::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    if (bordershidden != 0) return 0;
    // Both sparks of a call share one random scale between 1 and 10, but each gets its own
    // whole-degree angle from 0 to 359.
    const float scale = Rnd(1.0f, 10.0f);
    for (int k = 0; k < 2; ++k) {
        const auto angle = static_cast<float>(Rand(0, 359));
        glshriplist.addLast(glshrap::Create(kRingX, kRingY, angle, 1, 1, 1, scale, kLevel9cSparkSpeed, 0, 0));
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The laser ring: 36 chords drawn, 16 tested.

std::array<WallSegment, level9c::kDeadlySides> level9c::deadlyRing() const {
    // Uses the same ballrad and ballrot as drawlines but with 16 chords instead of 36.
    return ringOf<kDeadlySides>(ballrad, ballrot);
}

int level9c::checktrapcollisions(player& p1) {
    // Once the border is hidden, the ring neither kills nor is drawn, and addeffects stops its
    // sparks.
    if (bordershidden != 0) return 0;
    // The ship's model position is preferred; p1.x and p1.y are used only when the ship has no
    // entity.
    const float x = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
    const float y = p1.entity != nullptr ? EntityY(p1.entity) : p1.y;
    return touchesAnySegment(deadlyRing(), x, y, kRingReach);
}

int level9c::drawlines() {
    if (bordershidden != 0) return 0;
    // Drawn at depth 0 with the red-then-white glow passes.
    drawGlowSegments(ringOf<kDrawnSides>(ballrad, ballrot), 0, kLevel9cRingGlow);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Camera, bonus, bullets.

int level9c::camera(int, TCamera* cam, TCamera* bgcam, int, player& p1, float& camx, float& camy, float& bgcamx,
                    float& bgcamy) {
    return centreAnchoredCamera(*this, kCentreLevel9c, center, cam, bgcam, p1, camx, camy, bgcamx, bgcamy);
}

int level9c::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleLevel9c, cam, bgcam); }
int level9c::getcamcoords() { return holdCamCoords(*this, kCamPointLevel9c); }
int level9c::getbonus() { return drawBonus(kBonusLaserOnly, practicemode); }
int level9c::checkbordercollisions(float x, float y) { return kBorderLevel9c.keeps(practicemode, x, y); }

// Only the radius restarts at 80; ballrot keeps its angle, so a new life sees the ring small again
// but still turned where it was.
int level9c::resetproperties() {
    borderbase::resetproperties();
    ballrad = kLevel9cRingStart;
    return 0;
}

int level9c::practicereset(EnemyList& enemylist) {
    borderbase::practicereset(enemylist);
    ballrad = kLevel9cRingStart;
    return 0;
}

int level9c::Free() {
    freeStageKit(*this);
    // Each reference is freed through its address, so freeEntityRef can also clear the stored
    // pointer.
    for (TMesh** own : {&skysphere1, &skysphere2, &skysphere3, &center2, &center, &sphere}) freeEntityRef(*own);
    return 0;
}

void level9c::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("ballrad", ballrad);
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level9c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Stored before the canmove check, so exitchecktime, bonusendtime and the combo targets are
    // set even on ticks that spawn nothing.
    storeStageParams(*this, kLevel9cParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    // Kept for spawnRing, whose member-function callbacks get no tick of their own.
    wavetick = gametimer;
    WaveLists w{spawnpointlist, enemylist, textlist};
    runWaveRules<level9c>(kLevel9cWave, *this, w, gametimer);
    if (exitsunlocked > 0 && gametimer < bonusendtime && gametimer % kLevel9cBonusEvery == 0) ringBonus(w);
    // Runs only when canmove is 1 and gametimer is positive, because of the early return above.
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level9c::spawnRing(WaveLists& w, float orbitSpeed, float burstType, float challengeBurstType) {
    // In practice mode the challenge burst type replaces the normal one, so the challenge runs the
    // same schedule with different bursts.
    const float type = practicemode == 1 ? challengeBurstType : burstType;
    // A quarter of the tick, in degrees, turns each new ring. For example, wave tick 40 gives
    // start angles 10, 55, 100 and so on up to 325.
    const int turn = wavetick / 4;
    for (int k = 0; k < kRingOf; ++k) {
        const auto angle = static_cast<float>(turn + 45 * k);
        spawnWithMarker(w.spawnpointlist, [&] { return spinner12a::Create(kLevel9cStartRadius, 600, "grunt2", orbitSpeed, angle, type); },
                        kMarkerX, kMarkerY, kLevel9cMarkerTicks);
    }
}

void level9c::ringOutwardClockwise(WaveLists& w) { spawnRing(w, 1.0f, 0, 2); }
void level9c::ringOutwardAnticlockwise(WaveLists& w) { spawnRing(w, -1.0f, 0, 2); }
void level9c::ringFastClockwise(WaveLists& w) { spawnRing(w, 1.2f, 1, 2); }
void level9c::ringFastAnticlockwise(WaveLists& w) { spawnRing(w, -1.2f, 1, 2); }
// The bonus ring orbits at half speed, anticlockwise, using burst type 4, or 3 in the challenge.
void level9c::ringBonus(WaveLists& w) { spawnRing(w, -0.5f, 4, 3); }

// ---------------------------------------------------------------------------------------------
// The record: the best combo, kept in both versions; the challenge is won by the upper target.

int level9c::getchallenge(int, std::int64_t, int combo, int, int) {
    // Keeps the highest combo in record (9, 2) whether or not this is the challenge.
    storeBetterRecord(stageRecord(9, 2), combo, true, gotnewchallengescore);
    // The challenge counts as won only in practice mode with both exits unlocked, that is, the
    // combo reached the upper target.
    return practicemode == 1 && exitsunlocked == 2 ? 1 : 0;
}
