/*
 * Builds and runs the capsule stage: the border turned 45 degrees, a black floor, and, with the
 * backgrounds setting on, three sky spheres and a drifting rock field. GetData stores the stage
 * parameters on every call and then takes one of two paths. In challenge mode (practicemode 1)
 * runChallenge spawns timed patterns of grunts until tick 2400. Otherwise the wave table runs,
 * with the bonus table added once exits are unlocked, and judgeExits decides the end. Enemy
 * bullets are tested against walls rebuilt from the corner array p, which the constructor fills
 * from a polar table. The challenge's moving spawn offset therad is set by runChallenge, reset by
 * practicereset and reported by reportCounters.
 */
#include "stages/level2b.h"

#include <string>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/grunt.h"
#include "enemies/gunners.h"
#include "enemies/spinner2.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/spawn_coords.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[6] is the capsule; turned by 45 degrees it lies from lower left to upper right.
const BorderLook kCapsule = {.mesh = 6, .scale = {90, 90, 90}, .shineShrink = 0.1f, .blend = 3};
// The border, its shine copy and the floor all take this roll, so the three line up on the same
// diagonal.
constexpr float kCapsuleRoll = 45;

struct Level2bFloorLook {
    // Floor scale on x and y (z is scaled to 0 in buildFloor), its alpha, and its z. anchorZ is
    // handed to the camera steps below.
    float scale = 85, alpha = 0.99f, z = 150, anchorZ = 580;
};
constexpr Level2bFloorLook kLevel2bFloor{};

// The three sky spheres share sky4tex; going inward they shrink in scale (300, 250, 200) and rise
// in alpha, and the innermost is also turned 90 degrees about y.
const SkyLook kLevel2bSky1 = {.texture = &sky4tex, .scale = 300, .alpha = 0.25f};
const SkyLook kLevel2bSky2 = {.texture = &sky4tex, .scale = 250, .alpha = 0.6f};
const SkyLook kLevel2bSky3 = {.texture = &sky4tex, .scale = 200, .alpha = 0.9f, .rotation = {0, 90, 0}};
// Every tick the spheres stand at these alphas and turn slowly.
constexpr std::array<float, 3> kLevel2bSkyAlphas = {0.25f, 0.15f, 0.1f};
// Only the y axis turns, by 0.05 per call, for all three spheres.
constexpr std::array<float, 3> kLevel2bSkyTurn = {0, 0.05f, 0};

// The rock field drifts away from the background camera (z rising) and starts again near it.
constexpr int kLevel2bRocks = 25;
// Step handed to backdropRingPoint with the rock's index, spacing the rocks round the backdrop
// ring.
constexpr float kLevel2bRockRingStep = 8;
struct Level2bRockDrift {
    // While z is below 100, alpha grows by 0.04 per tick; from 0 it reaches 1 after 25 ticks.
    float fadeInBelow = 100, fadeInStep = 0.04f;
    float speedFactor = 1.5f;          // z per tick while the wave runs: factor x speed
    // For example, a rock with speed 0.5 moves 0.5 / 20 = 0.025 per tick in the exit phase,
    // against 0.75 while the wave runs.
    float exitSpeedDivisor = 20;       // in the exit phase: speed / this
    std::array<float, 3> exitTurn = {0.1f, 0.1f, 0.05f};
    float fadeOutAbove = 150, fadeOutStep = 0.025f;  // exit phase only
    // Past z 200, in either phase, a rock jumps back to z -70 with alpha 0 and fades in again.
    float wrapAbove = 200, restartZ = -70;
};
constexpr Level2bRockDrift kLevel2bRockDrift{};

// Handed to rotatecamWithWobble; the flag limits the backdrop wobble to the time the borders are
// shown.
const WobbleConstants kLevel2bWobble = {.Kp = 2, .B = -0.5f, .backdropWhileBordersShownOnly = true};
// The camera steps use the floor's anchor z, so the two stay matched.
const CameraSteps kLevel2bCameraSteps = {.raiseByCamyoffset = true, .anchorZ = kLevel2bFloor.anchorZ};

// Handed to drawBonus together with practicemode.
constexpr BonusTable kLevel2bBonus{{.lo = 0, .hi = 1, .oneBecomes = 2}, {.lo = 0, .hi = 0}};

// ---------------------------------------------------------------------------------------------
// The enemy-bullet outline: corner k at (850, 560) + R (cos(theta + 225), sin(theta + 225)),
// arena. Corners 0 .. 8 trace the upper-right end, 9 .. 15 the lower-left end; the edges 8-9
// and 15-0 are the long straight sides.
struct PolarCorner {
    // R is the distance from the outline centre; theta is in degrees, before the 225 degree turn.
    float R, theta;
};
// For example, corner 4 (R 466, theta 90) turns to 315 degrees, giving (850 + 466 cos 315, 560 +
// 466 sin 315), about (1179.5, 230.5). That is the far upper-right tip in arena coordinates, where
// y grows downward.
constexpr std::array<PolarCorner, level2b::kOutlineCorners> kLevel2bOutline = {{
    {339, 61.9758f}, {393, 67.7787f}, {432.6f, 74.7066f}, {458, 82.2248f}, {466, 90.0f}, {458, 97.7752f},
    {432, 105.2934f}, {392, 112.2213f}, {339, 118.0246f}, {394, -138.9416f}, {434, -122.0550f},
    {458, -105.8714f}, {465, -90.0f}, {450, -74.1286f}, {434, -57.9450f}, {395, -41.0584f},
}};
constexpr float kOutlineCx = 850, kOutlineCy = 560, kOutlineTurn = 225;
constexpr float kLevel2bBulletReach = 3;

// The closed outline in world coordinates (y negated), edges k-(k+1) and 15-0.
using Outline = std::array<WallSegment, level2b::kOutlineCorners>;
// The corners are in arena coordinates with y downward, and the walls are in world coordinates
// with y negative, so each y is negated. The modulo makes the last edge run from corner 15 back to
// corner 0.
Outline outlineWalls(const std::array<poly_vert, level2b::kOutlineCorners>& p) {
    Outline walls{};
    for (std::size_t k = 0; k < walls.size(); ++k) {
        const poly_vert& a = p[k];
        const poly_vert& b = p[(k + 1) % p.size()];
        walls[k] = {a.x, -a.y, b.x, -b.y};
    }
    return walls;
}

// ---------------------------------------------------------------------------------------------
// The challenge ring: radius 80 round the arena centre, drawn as 36 glowing segments.
constexpr float kLevel2bRingRadius = 80;
constexpr int kLevel2bRingSegments = 36;
constexpr GlowPass kLevel2bRingPasses[] = {{.r = 1, .g = 0, .b = 0, .a = 0.6f, .width = 10}, {.width = 5}};

// Centred on the arena centre in world coordinates (800, -600). Sine gives x and cosine gives y,
// so segment 0 runs from (800, -520) at 0 degrees to the point at 10 degrees.
std::array<WallSegment, kLevel2bRingSegments> ringWalls() {
    std::array<WallSegment, kLevel2bRingSegments> walls{};
    for (int i = 0; i < kLevel2bRingSegments; ++i) {
        const auto a = static_cast<float>(10 * i), b = static_cast<float>(10 * (i + 1));
        walls[static_cast<std::size_t>(i)] = {800 + kLevel2bRingRadius * sinDeg(a), -600 + kLevel2bRingRadius * cosDeg(a),
                                              800 + kLevel2bRingRadius * sinDeg(b), -600 + kLevel2bRingRadius * cosDeg(b)};
    }
    return walls;
}

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel2bParams = {.leveltitle = "Tanks!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1100, .exit2combo = 230, .exit3combo = 300,
                             .camspeed = 0.35f, .levelEnemyFactor = 2.0f};
// A copy of the normal parameters that differs only in camspeed (0.9 against 0.35).
const StageParams kLevel2bChallengeParams = [] {
    StageParams params = kLevel2bParams;
    params.camspeed = 0.9f;
    return params;
}();

struct Level2bPoint {
    float x, y;
};
// S5, by Rand(0, 4): the spinners' points in the lower left.
constexpr std::array<Level2bPoint, 5> kLevel2bSpinnerPoints = {{{560, 580}, {625, 830}, {840, 820}, {717, 874}, {533, 689}}};
// G2, by Rand(0, 1): the grunts' points in the upper right.
constexpr std::array<Level2bPoint, 2> kGruntPoints = {{{1140, 360}, {1015, 270}}};
// Tank points in arena coordinates; kTankPair spawns together at tick 1500.
constexpr Level2bPoint kTankUpperRight = {1130, 270};
constexpr Level2bPoint kTankLowerLeft = {625, 830};
constexpr std::array<Level2bPoint, 2> kTankPair = {{{560, 580}, {840, 820}}};

// Marker warnings handed to spawnWithMarker: 90 for spinners and grunts, 120 for tanks; tanks also
// get a size 2 marker.
constexpr int kLevel2bSmallWarning = 90;
constexpr int kTankWarning = 120;
constexpr int kLevel2bTankMarkerSize = 2;

// From .. to, every, spawn. Rows due on the same tick spawn in table order.
constexpr WaveRule<level2b> kLevel2bWave[] = {
    {1, 599, 13, &level2b::spinnerFromLowerLeft},
    {600, 600, 1, &level2b::tankUpperRight},
    {601, 1179, 13, &level2b::spinnerFromLowerLeft},
    {601, 1179, 60, &level2b::gruntFromUpperRight},
    {1201, 2399, 13, &level2b::spinnerFromLowerLeft},
    {1201, 2399, 25, &level2b::gruntFromUpperRight},
    {1201, 1201, 1, &level2b::tankUpperRight},
    {2100, 2100, 1, &level2b::tankUpperRight},
    {1500, 1500, 1, &level2b::twoTanksLowerLeft},
    {2000, 2000, 1, &level2b::tankLowerLeft},
};
// The bonus run, while exits are unlocked, until the bonus end.
constexpr WaveRule<level2b> kLevel2bBonusRun[] = {
    {1, 2999, 8, &level2b::spinnerFromLowerLeft},
    {1, 2999, 12, &level2b::gruntFromUpperRight},
    {2600, 2600, 1, &level2b::tankLowerLeft},
    {2800, 2800, 1, &level2b::tankUpperRight},
};

// ---------------------------------------------------------------------------------------------
// The challenge: grunts only, each behind a marker of size 1, leaving by itself 120 ticks after
// it arrives. Circle points are truncated: (Int(800 + R sin a), Int(600 + R cos a)).

Level2bPoint circlePoint(float R, float a) {
    // The int casts truncate toward zero. For example, R 260 at 0 degrees gives (800, 860), and at
    // 90 degrees gives (1060, 600).
    return {static_cast<float>(static_cast<int>(800 + R * sinDeg(a))),
            static_cast<float>(static_cast<int>(600 + R * cosDeg(a)))};
}
struct GruntKind {
    const char* look;
    float speed, angle;
    bool straight;  // keeps the heading it was made with
};

// A line: on the ticks strictly between after and before that are multiples of every, one
// grunt (or two, with the second warning) at a point of the tick and therad; therad then moves
// by step.
struct ChallengeLine {
    int after, before, every;
    GruntKind kind;
    Level2bPoint (*at)(int t, float therad);
    int warning;
    // When nonzero, a second grunt spawns at the same point with this warning. Only the rows
    // starting at 1300, 1750 and 1850 use it.
    int secondWarning;  // 0: one grunt
    // Added to therad after each spawn of the line, after both grunts when there are two. A
    // negative step walks the line backward.
    float step;
};
// Example row 460..520 (every 6, angle -35, step 20): therad starts at 150 on tick 460, so the
// first grunt comes on tick 462 at (713, 722), the second on 468 at radius 170, and so on. In row
// 850..950, therad starts at 300, giving 19 grunts on ticks 855..945 at x 400, with y from 300 to
// 840 in steps of 30.
constexpr ChallengeLine kLevel2bLines[] = {
    {300, 400, 6, {"grunt4", 0, 0, false},
     [](int t, float) { return circlePoint(260, 2.0f * static_cast<float>(t)); }, 120, 0, 0},
    {400, 460, 6, {"grunt6", 0, 0, false},
     [](int t, float) { return Level2bPoint{800, static_cast<float>(550 - 4 * (t - 400))}; }, 120, 0, 0},
    {460, 520, 6, {"grunt6", 0, 0, false}, [](int, float r) { return circlePoint(r, -35); }, 120, 0, 20},
    {520, 580, 6, {"grunt6", 0, 0, false}, [](int, float r) { return circlePoint(r, 35); }, 120, 0, 20},
    {600, 800, 4, {"grunt7", -0.4f, 0, false},
     [](int t, float) {
         // An ellipse, not a circle: radius 300 across and 250 down, swept at 2 degrees per tick.
         const float a = 2.0f * static_cast<float>(t);
         return Level2bPoint{truncated(800 + 300 * sinDeg(a)), truncated(600 + 250 * cosDeg(a))};
     },
     120, 0, 0},
    {850, 950, 5, {"grunt8", 7, 0, true}, [](int, float r) { return Level2bPoint{400, truncated(r)}; }, 120, 0, 30},
    {950, 1050, 5, {"grunt8", 7, 180, true}, [](int, float r) { return Level2bPoint{1200, truncated(r)}; }, 120, 0, 30},
    {1050, 1150, 5, {"grunt8", 7, 90, true}, [](int, float r) { return Level2bPoint{truncated(r), 300}; }, 120, 0, 30},
    {1150, 1250, 5, {"grunt8", 7, 270, true}, [](int, float r) { return Level2bPoint{truncated(r), 900}; }, 120, 0, 30},
    {1300, 1400, 5, {"grunt8", 7, 90, true}, [](int, float r) { return Level2bPoint{truncated(r), 300}; }, 120, 140, -30},
    {1450, 1550, 12, {"grunt10", 0, 0, false}, [](int, float r) { return circlePoint(r, 0); }, 90, 0, 20},
    {1550, 1650, 12, {"grunt10", 0, 0, false}, [](int, float r) { return circlePoint(r, 135); }, 90, 0, 20},
    {1650, 1750, 12, {"grunt10", 0, 0, false}, [](int, float r) { return circlePoint(r, 225); }, 90, 0, 20},
    {1750, 1850, 5, {"grunt8", 6, 180, true}, [](int, float r) { return Level2bPoint{1200, truncated(r)}; }, 60, 70, 30},
    {1850, 1950, 5, {"grunt8", 6, 0, true}, [](int, float r) { return Level2bPoint{400, truncated(r)}; }, 60, 70, 30},
    {2000, 2400, 4, {"grunt9", 4, 180, false},
     [](int t, float) { return circlePoint(300, 3.5f * static_cast<float>(t)); }, 70, 0, 0},
};

// Ticks on which therad starts again for the line that follows.
struct TheradStart {
    int tick;
    float value;
};
// Each tick here equals the after value of the line that follows. That line skips its after tick,
// so its first spawn already uses the new value. Rows whose lambdas ignore therad (300, 400, 600,
// 2000) have no start.
constexpr TheradStart kTheradStarts[] = {{460, 150}, {520, 150},  {850, 300},  {950, 300},  {1050, 500},
                                         {1150, 500}, {1300, 1100}, {1450, 150}, {1550, 150}, {1650, 150},
                                         {1750, 300}, {1850, 300}};

// Three grunts standing still at fixed points.
struct ChallengeGroup {
    int tick;
    std::array<Level2bPoint, 3> at;
};
// Each group spawns three still grunts on its single tick, every 60 ticks from 60 to 240, before
// the first line begins at 306.
constexpr ChallengeGroup kGroups[] = {
    {60, {{{800, 400}, {760, 360}, {820, 360}}}},
    {120, {{{800, 800}, {760, 820}, {820, 820}}}},
    {180, {{{600, 600}, {560, 560}, {560, 620}}}},
    {240, {{{1000, 600}, {1040, 620}, {1040, 560}}}},
};
// Group grunts have speed 0 and are not straight.
constexpr GruntKind kGroupKind = {"grunt1", 0, 0, false};
constexpr int kGroupWarning = 120;

// The full circle: 36 grunts on the circle of radius 200, 10 degrees apart.
constexpr int kFullCircleTicks[] = {1300, 1500, 1600, 1700, 2100, 2200, 2270, 2340, 2390};
// Circle grunts move at speed 7 from heading 270 and are not marked straight.
constexpr GruntKind kCircleKind = {"grunt8", 7, 270, false};
constexpr int kCircleGrunts = 36;
// For example, grunt i = 9 sits at 90 degrees: circlePoint(200, 90) gives (1000, 600).
constexpr float kLevel2bCircleRadius = 200;
constexpr int kCircleWarning = 90;

// GetData returns 1 from this tick on, after running the challenge for that tick.
constexpr int kLevel2bChallengeEnd = 2400;

void spawnChallengeGrunt(WaveLists& w, const GruntKind& kind, Level2bPoint at, int warning) {
    // The grunt comes from the factory behind a size 1 marker with the given warning. The flags
    // below are then set on the returned enemy.
    auto g = spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(at.x, at.y, kind.look, kind.speed, kind.angle, 0); }, at.x,
                             at.y, warning, 1);
    g->autokill = 1;
    g->canNudge = 0;
    // Only the straight rows (the grunt8 lines with fixed headings) keep their heading.
    if (kind.straight) g->constantdirection = 1;
}

}  // namespace

// Converts each polar corner to arena coordinates once. checkbordercollisions depends on p being
// filled before it is called.
level2b::level2b() {
    for (std::size_t k = 0; k < p.size(); ++k) {
        const float a = kLevel2bOutline[k].theta + kOutlineTurn;
        p[k] = {kOutlineCx + kLevel2bOutline[k].R * cosDeg(a), kOutlineCy + kLevel2bOutline[k].R * sinDeg(a)};
    }
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level2b::createent() {
    // Missiles are turned off in the challenge.
    if (practicemode == 1) playerallowmissiles = 0;
    buildBorder(kCapsule, ent1, shineent1);
    RotateEntity(ent1, 0, 0, kCapsuleRoll);
    RotateEntity(shineent1, 0, 0, kCapsuleRoll);
    EntityShininess(shineent1, 1);
    buildFloor();
    // The challenge hides the border, its shine and the floor. drawlines draws the ring in their
    // place.
    if (practicemode == 1) {
        HideEntity(ent1);
        HideEntity(shineent1);
        HideEntity(bgmesh);
    }
    // The :: picks the global setting; inside a member function, the plain name would mean the
    // member function backgrounds.
    if (::backgrounds == 1) buildBackdrop();
    camyoffset = 0;
    // The ship starts at the arena centre in world coordinates, the same centre the challenge ring
    // uses.
    p1startx = 800;
    p1starty = -600;
    camzoom2d = 0.0021f;
    return 0;
}

void level2b::buildFloor() {
    bgmesh = CopyMesh(pearbg3mesh);
    // A z scale of 0 flattens the copied mesh into a plane.
    ScaleEntity(bgmesh, kLevel2bFloor.scale, kLevel2bFloor.scale, 0);
    EntityAlpha(bgmesh, kLevel2bFloor.alpha);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, kLevel2bFloor.z);
    FlipMesh(bgmesh);
    RotateEntity(bgmesh, 0, 0, kCapsuleRoll);
    EntityColor(bgmesh, 0, 0, 0);
}

void level2b::buildBackdrop() {
    skysphere1 = makeSkySphere(kLevel2bSky1);
    skysphere2 = makeSkySphere(kLevel2bSky2);
    skysphere3 = makeSkySphere(kLevel2bSky3);
    // Set only when the backdrop is built.
    camzoom = 0.7f;
    for (int i = 0; i < kLevel2bRocks; ++i) {
        TMesh* rock = CreateSphere(16);
        // Each rock's z is in -50..200. Its factor f (0.1..1) sets its size (2..5.5) and is stored
        // as its drift speed. r, truncated to an integer in 10..150, plus 20 gives its distance on
        // the ring.
        const auto z = static_cast<float>(Rand(-50, 200));
        const float f = Rnd(0.1f, 1.0f);
        const auto r = static_cast<float>(static_cast<int>(Rnd(10, 150)));
        const float size = 2 + 3.5f * f;
        ScaleEntity(rock, size, size, size);
        const auto at = backdropRingPoint(i, kLevel2bRockRingStep, r + 20);
        PositionEntity(rock, at[0], at[1], z);
        const auto pitch = static_cast<float>(Rand(0, 360));
        const auto yaw = static_cast<float>(Rand(0, 360));
        const auto roll = static_cast<float>(Rand(0, 360));
        RotateEntity(rock, pitch, yaw, roll);
        EntityTexture(rock, metaltex);
        EntityShininess(rock, 1);
        rocks.add(rock, z, f);
    }
}

// With showWarpPoints 0 the wave is running and only the per-tick animation happens. Otherwise the
// exit phase takes over, with the three entity rows and the stage's own ringangle.
int level2b::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        // Steps one per running tick, so the exit rings start from wherever the wave left it.
        ringangle += 1;
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        animateBackPlane(bgmesh, index, camtimer, fade);
        return 0;
    }
    // Null when the backgrounds setting is off.
    if (skysphere3 != nullptr) ShowEntity(skysphere3);
    return stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}},
                          &ringangle);
}

int level2b::backgrounds(float, float, int) {
    // Set on every call, whatever the backgrounds setting, replacing the 0.0021 set in createent.
    camzoom2d = 0.002f;
    if (::backgrounds != 1) return 0;
    const std::array<TMesh*, 3> skies = {skysphere1, skysphere2, skysphere3};
    for (std::size_t i = 0; i < skies.size(); ++i)
        animateSky(skies[i], {.baseAlpha = kLevel2bSkyAlphas[i], .turn = kLevel2bSkyTurn}, 0);
    driftRocks();
    return 0;
}

// Each rock: fades in while near, is placed at its depth, drifts away (turning by its speed
// while the wave runs, slowly in the exit phase, when far rocks also fade out) and starts again
// near the camera once far away.
void level2b::driftRocks() {
    // Each rock's position is set before z advances, so a rock is drawn at the z it had at the
    // start of the tick. x and y stay where buildBackdrop put them.
    const Level2bRockDrift& d = kLevel2bRockDrift;
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        TMesh* rock = rocks.objects[i];
        float& z = rocks.z[i];
        float& alpha = rocks.alpha[i];
        const float f = rocks.speed[i];
        if (z < d.fadeInBelow) alpha += d.fadeInStep;
        EntityAlpha(rock, alpha);
        PositionEntity(rock, EntityX(rock), EntityY(rock), z);
        // bordershidden 0 means the wave is still running: z grows by 1.5 f and the rock turns at
        // rates scaled by its own speed.
        if (bordershidden == 0) {
            z += d.speedFactor * f;
            TurnEntity(rock, 4 * f, f, 2 * f);
        } else {
            z += f / d.exitSpeedDivisor;
            TurnEntity(rock, d.exitTurn[0], d.exitTurn[1], d.exitTurn[2]);
            // In the exit phase, far rocks lose 0.025 alpha per tick. At 0 they restart near the
            // camera instead of waiting to pass z 200.
            if (z > d.fadeOutAbove) {
                alpha -= d.fadeOutStep;
                if (alpha <= 0) {
                    z = d.restartZ;
                    alpha = 0;
                }
            }
        }
        if (z > d.wrapAbove) {
            z = d.restartZ;
            alpha = 0;
        }
    }
}

// Both camera members are thin wrappers around the shared helpers, driven by this file's constant
// sets.
int level2b::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kLevel2bWobble, cam, bgcam); }

int level2b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kLevel2bCameraSteps, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

// Drawn only in the challenge while the border is still shown. The static computes the 36 segments
// on the first call only.
int level2b::drawlines() {
    if (practicemode != 1 || bordershidden != 0) return 0;
    static const auto ring = ringWalls();
    drawGlowSegments(ring, 0, kLevel2bRingPasses);
    return 0;
}

int level2b::checktrapcollisions(player& p1) {
    if (practicemode != 1) return 0;
    // Equal radii make the ellipse the ring circle. The ship's y is negated to match. Any position
    // outside the ring returns 1.
    return pointInEllipse(p1.x, -p1.y, 800, 600, kLevel2bRingRadius, kLevel2bRingRadius) == 0 ? 1 : 0;
}

int level2b::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                        int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    // Cleared on every call, so outside the challenge the HUD shows no extra line.
    hudextraline1.clear();
    hudextraline2.clear();
    if (practicemode == 1) {
        hudextraline1 = "Missed: ";
        hudextraline2 = std::to_string(challengeenemiesmissed);
    }
    return borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives,
                                  multiplier, enemiesshot, multipliercounter);
}

// Returns 0 (the bullet stops) within 3 units of any outline edge, otherwise 1. The walls are
// rebuilt from p on each call.
int level2b::checkbordercollisions(float x, float y) {
    const auto walls = outlineWalls(p);
    return touchesAnySegment(walls, x, y, kLevel2bBulletReach) == 1 ? 0 : 1;
}

int level2b::getbonus() { return drawBonus(kLevel2bBonus, practicemode); }

int level2b::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    freeDriftField(rocks);
    return 0;
}

// Counters are reported only in the challenge.
void level2b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    if (practicemode == 1) {
        out.emplace_back("challengeenemiesmissed", challengeenemiesmissed);
        out.emplace_back("therad", therad);
    }
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level2b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Stored before the canmove check, so the parameters are in place even on calls that spawn
    // nothing.
    storeStageParams(*this, practicemode == 1 ? kLevel2bChallengeParams : kLevel2bParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    if (practicemode == 1) {
        runChallenge(w, gametimer);
        return gametimer >= kLevel2bChallengeEnd ? 1 : 0;
    }
    // The bonus table runs after the normal one on the same tick, once exitsunlocked is above 0.
    // Its rows cover ticks 1..2999, so it starts from the tick of the unlock.
    runWaveRules<level2b>(kLevel2bWave, *this, w, gametimer);
    if (exitsunlocked > 0) runWaveRules<level2b>(kLevel2bBonusRun, *this, w, gametimer);
    // The bonus end ends the wave only once exits were earned; without them a combo kept at the
    // exit 2 target after the deadline lets the wave go on until it drops.
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level2b::spinnerFromLowerLeft(WaveLists& w) {
    // One of the five lower-left points, chosen at random on each spawn.
    const Level2bPoint at = kLevel2bSpinnerPoints[static_cast<std::size_t>(Rand(0, 4))];
    // Both points are in world coordinates (y negated), so the spinner is aimed at the arena
    // centre.
    const float heading = angleBetween(at.x, -at.y, 800, -600);
    spawnWithMarker(w.spawnpointlist, [&] { return spinner2::Create(at.x, at.y, "", 1.3f, heading, 0); }, at.x, at.y, kLevel2bSmallWarning,
                    1);
}

void level2b::gruntFromUpperRight(WaveLists& w) {
    const Level2bPoint at = kGruntPoints[static_cast<std::size_t>(Rand(0, 1))];
    // Grunts enter at speed 2 with heading 135, from one of the two upper-right points.
    spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(at.x, at.y, "grunt8", 2, 135, 0); }, at.x, at.y, kLevel2bSmallWarning, 1);
}

void level2b::spawnTank(WaveLists& w, float x, float y) {
    auto turret = spawnWithMarker(w.spawnpointlist, [&] { return tank::Create(x, y, "", 0, 0, 5); }, x, y, kTankWarning,
                                  kLevel2bTankMarkerSize);
    // canNudge is cleared on each turret.
    turret->canNudge = 0;
}

void level2b::tankUpperRight(WaveLists& w) { spawnTank(w, kTankUpperRight.x, kTankUpperRight.y); }
void level2b::tankLowerLeft(WaveLists& w) { spawnTank(w, kTankLowerLeft.x, kTankLowerLeft.y); }
void level2b::twoTanksLowerLeft(WaveLists& w) {
    // Both tanks spawn on the same call, in table order.
    for (const Level2bPoint& at : kTankPair) spawnTank(w, at.x, at.y);
}

// ---------------------------------------------------------------------------------------------
// The challenge script: therad starts, the lines, the groups, then the full circles.

void level2b::runChallenge(WaveLists& w, int t) {
    // Starts are applied before the lines, so a line that begins on this tick uses the new value.
    for (const TheradStart& s : kTheradStarts)
        if (s.tick == t) therad = s.value;
    for (const ChallengeLine& line : kLevel2bLines) {
        // after and before are excluded. For example, every 6 in 300..400 covers ticks 306..396.
        if (t <= line.after || t >= line.before || t % line.every != 0) continue;
        const Level2bPoint at = line.at(t, therad);
        spawnChallengeGrunt(w, line.kind, at, line.warning);
        if (line.secondWarning != 0) spawnChallengeGrunt(w, line.kind, at, line.secondWarning);
        therad += line.step;
    }
    for (const ChallengeGroup& group : kGroups)
        if (group.tick == t)
            for (const Level2bPoint& at : group.at) spawnChallengeGrunt(w, kGroupKind, at, kGroupWarning);
    // On a circle tick, 36 grunts appear at once, 10 degrees apart, all with warning 90.
    for (int tick : kFullCircleTicks) {
        if (tick != t) continue;
        for (int i = 0; i < kCircleGrunts; ++i)
            spawnChallengeGrunt(w, kCircleKind, circlePoint(kLevel2bCircleRadius, static_cast<float>(10 * i)), kCircleWarning);
    }
}

int level2b::practicereset(EnemyList&) {
    // Only therad is reset here; the next line's start value sets it again anyway.
    therad = 0;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The challenge record: the fewest grunts missed, kept in the record of level 2, variant b.

int level2b::getchallenge(int, std::int64_t, int, int, int) {
    if (practicemode != 1) return 0;
    // The challenge record is kept in stageRecord(2, 1) with the missed count. The return is 1
    // only when no grunt was missed.
    storeBetterRecord(stageRecord(2, 1), challengeenemiesmissed, false, gotnewchallengescore);
    return challengeenemiesmissed == 0 ? 1 : 0;
}
