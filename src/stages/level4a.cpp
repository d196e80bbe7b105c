/*
 * Runs the "Ring Ring!" stage: a circular arena of radius 400 where grunts and ringshot turrets
 * come out of points on a ring, following tick-keyed schedule rows. In practice mode the ring, its
 * shine and the disc are hidden, and a wall maze appears that the ship must cross to an exit box.
 * createent builds the scene and Update animates it each frame or runs the exit phase. GetData
 * stores the stage parameters and drives the spawn members through runWaveRules; they share rotang
 * and side. checkshootables, checktrapcollisions and drawlines share mazeWalls() and linealpha,
 * whose entries match wall by wall. getchallenge records the time once foundexit is set.
 */
#include "stages/level4a.h"

#include <algorithm>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/grunt.h"
#include "enemies/gunners.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/shots/bulletbase.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/spawn_coords.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[2] is the ring.
const BorderLook kLevel4aArena = {.mesh = 2, .scale = {55, 55, 55}, .shineShrink = 0.1f, .blend = 3};
// checkbordercollisions returns this ellipse's containsWorld test; both radii are 400, so it is a
// circle matching the disc radius.
constexpr ArenaEllipse kArenaCircle = {.rx = 400, .ry = 400};

// The disc under the ring: a flat pale blue sphere.
constexpr int kDiscSegments = 32;
// Same radius as the arena circle, so the disc fills the ring.
constexpr float kLevel4aDiscRadius = 400;
constexpr float kLevel4aDiscZ = 150;
// Used only at creation; Update lowers it to kDiscWaveAlpha once it starts putting ripple frames
// on the disc.
constexpr float kLevel4aDiscAlpha = 0.99f;
constexpr float kDiscWaveAlpha = 0.8f;

const SkyLook kLevel4aSky1 = {.texture = &starstex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel4aSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.6f};
// Made hidden; all three spheres share kLevel4aSkyTurn in backgrounds.
const SkyLook kLevel4aSky3 = {.texture = &spacesky1tex, .scale = 160, .alpha = 0.5f, .colour = {0, 255, 0},
                       .rotation = {0, 90, 0}, .hidden = true};
constexpr std::array<float, 3> kLevel4aSkyTurn = {0.05f, 0.05f, 0};

// The tubes: grunt models scaled up, each with an orange glow.
constexpr float kTubeScale = 25;
// Each tube starts at 0.25, and backgrounds adds 0.1 per call while the value is below 0.5 and the
// tube's Z exceeds -70: 0.25, 0.35, 0.45, then 0.55, where it stops.
constexpr float kTubeAlpha = 0.8f;
constexpr float kTubeStartAlpha = 0.25f;
constexpr float kTubeGlowSize = 20;
constexpr float kTubeTurn = 0.1f;
constexpr float kTubeAlphaStep = 0.1f, kTubeAlphaCap = 0.5f, kTubeNearZ = -70;

// The maze exit: five grey rings round arena (1450, 450); the ship wins in the box round it.
constexpr float kLevel4aExitX = 1450, kExitY = 450;
// The exit rings are built only in practice mode and are hidden once the border is gone.
constexpr float kLevel4aRingAlpha = 0.8f;
constexpr float kLevel4aRingGrey = 150;
constexpr float kLevel4aRingCullRadius = 150;
// checktrapcollisions sets foundexit when the ship's collision rect overlaps this box and the ship
// can move.
const rect kExitBox = {1420, 420, 60, 60};

// The arena ring the exits stand in is larger than the kit's.
constexpr float kLevel4aExitAreaScale = 100;

// ---------------------------------------------------------------------------------------------
// The camera: the tilt-in camera (camera_rows.h), zooming in from 0 while it holds over the
// start point.
constexpr float kLevel4aBackgroundZoomFactor = 800;
constexpr float kBackgroundZoomSway = 0.01f;

// Sway amplitudes for the play camera and the background camera, applied through
// rotatecamWithSway.
const CameraSway kLevel4aSway = {
    .play = {.pitch = {.A = 3}, .yaw = {.A = 3}, .roll = {.A = 3, .trig = Trig::Sin}},
    .background = {.pitch = {.A = 2}, .yaw = {.A = 3}, .roll = {.A = 4, .trig = Trig::Sin, .tSign = -1}},
    .Z = 0.0001f,
};

// Laser shots, Death Wave or chain shots.
constexpr BonusTable kLevel4aBonus{{.lo = 0, .hi = 2}, {.lo = 0, .hi = 2}};

// ---------------------------------------------------------------------------------------------
// The maze, arena coordinates: the outer frame first, then the inner walls.
constexpr float kLevel4aShotReach = 10;
// The ship dies within 3 of a wall, while a shot lights a wall from as far as 10 away
// (kLevel4aShotReach).
constexpr float kShipReach = 3;
// Passed to timeout.tick on every normal Update in practice mode.
constexpr int kLevel4aTimeoutDeathTick = 2;
constexpr GlowPass kLevel4aWallGlow = {.r = 0.25f, .g = 0, .b = 1, .width = 10};
constexpr GlowPass kLevel4aWallCore = {.width = 5};
// A hit wall is set to alpha 1 and loses 0.1 per Update, so it stays visible for about 10 frames.
constexpr float kWallFade = 0.1f;

// clang-format off
constexpr std::array<WallSegment, level4a::kMazeWalls> kMaze = {{
    {400, 300, 1500, 300}, {400, 300, 400, 1200}, {400, 1200, 1500, 1200}, {1500, 300, 1500, 1200},
    {500, 300, 500, 400}, {400, 500, 500, 500}, {500, 600, 500, 1100}, {500, 600, 700, 600},
    {600, 400, 600, 600}, {600, 700, 600, 1100}, {600, 1000, 700, 1000}, {700, 400, 700, 600},
    {600, 700, 700, 700}, {700, 700, 700, 800}, {700, 900, 700, 1000}, {700, 400, 800, 400},
    {700, 800, 1000, 800}, {700, 1100, 900, 1100}, {800, 300, 800, 400}, {800, 500, 800, 700},
    {800, 800, 800, 1100}, {800, 600, 1000, 600}, {900, 400, 900, 500}, {900, 700, 900, 800},
    {900, 900, 900, 1100}, {900, 400, 1100, 400}, {900, 500, 1200, 500}, {900, 1000, 1300, 1000},
    {1000, 600, 1000, 700}, {1000, 800, 1000, 900}, {1000, 1100, 1000, 1200}, {1000, 700, 1200, 700},
    {1000, 900, 1200, 900}, {1000, 1100, 1400, 1100}, {1100, 500, 1100, 600}, {1100, 700, 1100, 800},
    {1200, 300, 1200, 500}, {1200, 600, 1200, 900}, {1200, 600, 1400, 600}, {1300, 400, 1300, 600},
    {1300, 700, 1300, 900}, {1300, 400, 1400, 400}, {1300, 900, 1500, 900}, {1400, 400, 1400, 500},
    {1400, 600, 1400, 800}, {1400, 500, 1500, 500}, {1400, 1000, 1500, 1000},
}};
// clang-format on

// The challenge's start point (arena (450, 1150)), in world coordinates.
constexpr float kMazeStartX = 450, kMazeStartY = -1150;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel4aParams = {.leveltitle = "Ring Ring!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 2000, .exit2combo = 400, .exit3combo = 470,
                             .camspeed = 0.5f, .levelEnemyFactor = 2.0f};
// Identical to the normal parameters except that the camera speed is doubled for the maze.
const StageParams kLevel4aChallengeParams = [] {
    StageParams params = kLevel4aParams;
    params.camspeed = 1.0f;
    return params;
}();

// circlePoint puts the centre at (800, 600) with this radius: a = 0 gives (800, 970) and a = 90
// gives (1170, 600).
constexpr float kLevel4aSpawnRadius = 370;
constexpr int kEllipseMin = 250, kEllipseMax = 370;
// kBonusTurn is added on top of this during a bonus run, so before tick 720 rotang gains 8 a call.
constexpr int kPairUntil = 720;  // the pair turns by 1 degree a call before this tick
constexpr int kBonusTurn = 7;

constexpr float kLevel4aGruntSpeed = 1.5f;
constexpr int kTurretMarkerSize = 2;
constexpr int kPairWarning = 20, kLevel4aGruntWarning = 90, kTurretWarning = 120, kLateTurretWarning = 20;
constexpr int kBonusTurretWarning = 60;
// Each is passed to ringshot::Create as its last argument, converted to float.
constexpr int kLevel4aTurretInterval = 12, kFastTurretInterval = 8, kSlowTurretInterval = 182;

// Rows run in order each call. Going by the first two numbers of each row, no row covers ticks 720
// to 780 or 1100 to 1200, so spawning pauses there.
constexpr WaveRule<level4a> kLevel4aWave[] = {
    {1, 719, 4, &level4a::pairGrunt},
    {781, 1099, 8, &level4a::leftGrunt},
    {781, 1099, 180, &level4a::leftTurret},
    {1201, 1799, 5, &level4a::rightGrunt},
    {1201, 1799, 180, &level4a::rightTurret},
    {1801, 2099, 20, &level4a::leftFastTurret},
    {1801, 2099, 10, &level4a::leftGrunt},
    {2101, 2399, 20, &level4a::rightSlowTurret},
    {2101, 2399, 10, &level4a::rightGrunt},
};
// The bonus run, while extra exits were earned, below the bonus end.
constexpr WaveRule<level4a> kLevel4aBonusRun[] = {
    {1, 2999, 4, &level4a::bonusGrunt},
    {1, 2999, 90, &level4a::bonusTurret},
};

// Halves of the circle: left a = 180 .. 359 (x <= 800), right a = 0 .. 179.
float leftAngle() { return static_cast<float>(Rand(180, 359)); }
// With sinDeg non-negative for 0 to 179 these points lie at x >= 800. The left range 180 to 359
// gives sin <= 0 and so x <= 800.
float rightAngle() { return static_cast<float>(Rand(0, 179)); }

// A point of the ring between radius 250 and 370, drawn separately for x and y.
std::array<float, 2> ellipsePoint(float a) {
    // r1 and r2 are drawn separately, so the point falls in a band rather than on one circle. At a
    // = 90, y is exactly 600 and x is 800 + r1, between 1050 and 1170.
    const auto r1 = static_cast<float>(Rand(kEllipseMin, kEllipseMax));
    const auto r2 = static_cast<float>(Rand(kEllipseMin, kEllipseMax));
    return {truncated(800 + r1 * sinDeg(a)), truncated(600 + r2 * cosDeg(a))};
}

// Puts a spawn marker at the point; the grunt is built only when the lambda runs, after warning
// ticks.
void level4aSpawnGrunt(WaveLists& w, std::array<float, 2> at, int warning) {
    spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(at[0], at[1], "grunt10", kLevel4aGruntSpeed, 0, 0); }, at[0], at[1],
                    warning);
}

// The turret takes an empty look string and uses a marker of size 2 instead of the grunt's
// default.
void level4aSpawnTurret(WaveLists& w, std::array<float, 2> at, int interval, int warning) {
    spawnWithMarker(w.spawnpointlist, [&] { return ringshot::Create(at[0], at[1], "", 0, 0, static_cast<float>(interval)); }, at[0],
                    at[1], warning, kTurretMarkerSize);
}

}  // namespace

// Built once on first call: each kMaze segment has both y values negated to turn arena coordinates
// into world coordinates, in the same order. For example {400, 300, 1500, 300} becomes {400, -300,
// 1500, -300}. Index k here is the same wall as linealpha[k].
const std::array<WallSegment, level4a::kMazeWalls>& level4a::mazeWalls() {
    static const auto walls = [] {
        std::array<WallSegment, kMazeWalls> world{};
        for (std::size_t k = 0; k < world.size(); ++k) world[k] = {kMaze[k].x1, -kMaze[k].y1, kMaze[k].x2, -kMaze[k].y2};
        return world;
    }();
    return walls;
}

std::array<float, 2> level4a::circlePoint(float a) {
    return {truncated(800 + kLevel4aSpawnRadius * sinDeg(a)), truncated(600 + kLevel4aSpawnRadius * cosDeg(a))};
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level4a::createent() {
    // All walls start unlit, so drawlines draws nothing until a shot touches one.
    linealpha.fill(0);
    buildBorder(kLevel4aArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    // A sphere squashed to depth 0.1 and flipped, so its faces point the other way, centred under
    // the arena at (800, -600).
    bgmesh = CreateSphere(kDiscSegments);
    ScaleEntity(bgmesh, kLevel4aDiscRadius, kLevel4aDiscRadius, 0.1f);
    EntityAlpha(bgmesh, kLevel4aDiscAlpha);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, kLevel4aDiscZ);
    FlipMesh(bgmesh);
    EntityColor(bgmesh, 25, 210, 255);
    // In practice mode the arena visuals are hidden and the exit rings are built instead, with
    // sizes 13, 23, 33 and so on (10 * i + 13), all at the exit point.
    if (practicemode == 1) {
        HideEntity(ent1);
        HideEntity(shineent1);
        HideEntity(bgmesh);
        for (int i = 0; i < kExitRings; ++i) {
            TSprite*& ring = ringarr[static_cast<std::size_t>(i)];
            ring = CreateSprite();
            EntityTexture(ring, exitringtex);
            EntityBlend(ring, 3);
            const auto size = static_cast<float>(10 * i + 13);
            ScaleSprite(ring, size, size);
            PositionEntity(ring, kLevel4aExitX, -kExitY, 0);
            EntityAlpha(ring, kLevel4aRingAlpha);
            EntityColor(ring, kLevel4aRingGrey, kLevel4aRingGrey, kLevel4aRingGrey);
            MeshCullRadius(ring, kLevel4aRingCullRadius);
        }
    }
    if (::backgrounds == 1) buildBackdrop();
    // The tilt-in camera zooms in from 0.
    camzoom2d = 0;
    // In the maze both ship and camera start at the maze start point instead of the stage
    // defaults.
    if (practicemode == 1) {
        p1startx = kMazeStartX;
        p1starty = kMazeStartY;
        camstartx = kMazeStartX;
        camstarty = kMazeStartY;
    }
    return 0;
}

void level4a::buildBackdrop() {
    skysphere1 = makeSkySphere(kLevel4aSky1);
    skysphere2 = makeSkySphere(kLevel4aSky2);
    skysphere3 = makeSkySphere(kLevel4aSky3);
    // Tubes sit around x = -1000 (±150), y ±100, with Z stepping 40 per tube from 50, each at a
    // random rotation and with a glow sprite at the same place.
    for (int i = 0; i < kTubes; ++i) {
        const auto k = static_cast<std::size_t>(i);
        TMesh* tube = CopyMesh(newgrunt10mesh);
        ScaleEntity(tube, kTubeScale, kTubeScale, kTubeScale);
        EntityTexture(tube, metaltex);
        tubealpha[k] = kTubeStartAlpha;
        const auto x = static_cast<float>(-1000 + Rand(-150, 150));
        const auto y = static_cast<float>(Rand(-100, 100));
        PositionEntity(tube, x, y, static_cast<float>(40 * i + 50));
        const auto pitch = static_cast<float>(Rand(0, 359));
        const auto yaw = static_cast<float>(Rand(0, 359));
        const auto roll = static_cast<float>(Rand(0, 359));
        RotateEntity(tube, pitch, yaw, roll);
        EntityAlpha(tube, kTubeAlpha);
        EntityBlend(tube, 1);
        TSprite* glow = CreateSprite();
        EntityTexture(glow, blobtex);
        ScaleSprite(glow, kTubeGlowSize, kTubeGlowSize);
        PositionEntity(glow, EntityX(tube), EntityY(tube), EntityZ(tube));
        EntityBlend(glow, 3);
        EntityColor(glow, 255, static_cast<float>(Rand(100, 255)), 0);
        // Kept but hidden in practice mode, so Free still releases them.
        if (practicemode == 1) {
            HideEntity(tube);
            HideEntity(glow);
        }
        tubes[k] = tube;
        sprites[k] = glow;
    }
}

// showWarpPoints 0 is normal play: the shine takes the cube texture, the disc steps through ripple
// frames, and in practice mode the walls fade and the timeout advances.
int level4a::Update(const std::shared_ptr<TTexture>& cubeTex, int, float, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            EntityAlpha(bgmesh, kDiscWaveAlpha);
        }
        if (practicemode == 1) {
            // A lit wall fades out; below 0 it draws nothing.
            for (float& alpha : linealpha) alpha -= kWallFade;
            timeout.tick(*this, kLevel4aTimeoutDeathTick);
        }
        return 0;
    }
    // Kept so the one-off work below runs only on the call where stageExitPhase turns
    // bordershidden from 0 to 1.
    const int wasHidden = bordershidden;
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}});
    if (wasHidden == 0 && bordershidden == 1) {
        for (TSprite* ring : ringarr)
            if (ring != nullptr) HideEntity(ring);
        if (::backgrounds == 1) placeTubesForExit();
        if (exitent != nullptr) ScaleEntity(exitent, kLevel4aExitAreaScale, kLevel4aExitAreaScale, kLevel4aExitAreaScale);
    }
    return 0;
}

// With the border gone the tubes stand anew, spread deeper round the background camera.
void level4a::placeTubesForExit() {
    // Tubes are moved to a narrower x spread (±100) and a random depth of 25 to 450; each glow
    // follows its tube.
    for (int i = 0; i < kTubes; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (tubes[k] == nullptr) continue;
        const auto x = static_cast<float>(-1000 + Rand(-100, 100));
        const auto y = static_cast<float>(Rand(-100, 100));
        const auto z = static_cast<float>(Rand(25, 450));
        PositionEntity(tubes[k], x, y, z);
        const auto pitch = static_cast<float>(Rand(0, 359));
        const auto yaw = static_cast<float>(Rand(0, 359));
        const auto roll = static_cast<float>(Rand(0, 359));
        RotateEntity(tubes[k], pitch, yaw, roll);
        EntityAlpha(tubes[k], kTubeAlpha);
        EntityBlend(tubes[k], 1);
        if (sprites[k] != nullptr) PositionEntity(sprites[k], x, y, z);
    }
}

int level4a::backgrounds(float, float, int) {
    // Without backgrounds nothing here was built, so there is nothing to animate.
    if (::backgrounds != 1) return 0;
    animateSky(skysphere3, {.baseAlpha = 0.5f, .turn = kLevel4aSkyTurn}, 0);
    animateSky(skysphere1, {.baseAlpha = 0.8f, .turn = kLevel4aSkyTurn}, 0);
    animateSky(skysphere2, {.baseAlpha = 0.6f, .turn = kLevel4aSkyTurn}, 0);
    for (int i = 0; i < kTubes; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (tubes[k] == nullptr) continue;
        // Every tube turns 0.1 degrees on each axis per call.
        TurnEntity(tubes[k], kTubeTurn, kTubeTurn, kTubeTurn);
        if (tubealpha[k] < kTubeAlphaCap && EntityZ(tubes[k]) > kTubeNearZ) tubealpha[k] += kTubeAlphaStep;
    }
    return 0;
}

int level4a::rotatecam(TCamera* cam, TCamera* bgcam) {
    rotatecamWithSway(*this, kLevel4aSway, cam, bgcam);
    // The arena entities listed here are what the tilt-in zoom acts on.
    tiltInArena(*this, bgcam, kLevel4aBackgroundZoomFactor, kBackgroundZoomSway, {ent1, shineent1, bgmesh});
    return 0;
}

int level4a::camera(int, TCamera* cam, TCamera* bgcam, int, player& p1, float& camx, float& camy, float& bgcamx,
                    float& bgcamy) {
    return tiltInCamera(*this, kTiltInLevel4a, cam, bgcam, p1, camx, camy, bgcamx, bgcamy);
}

int level4a::checkbordercollisions(float x, float y) { return kArenaCircle.containsWorld(x, y); }

// The table's two rows share the range 0 to 2; practicemode is passed along to drawBonus.
int level4a::getbonus() { return drawBonus(kLevel4aBonus, practicemode); }

// freeEntityRef takes each pointer by reference, so every entity slot is released including hidden
// tubes, glows and rings.
int level4a::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    for (TMesh*& tube : tubes) freeEntityRef(tube);
    for (TSprite*& glow : sprites) freeEntityRef(glow);
    for (TSprite*& ring : ringarr) freeEntityRef(ring);
    return 0;
}

void level4a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    // foundexit is reported only in practice mode, the only mode that uses it.
    if (practicemode == 1) out.emplace_back("foundexit", foundexit);
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level4a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Stored on every call before anything else, so the challenge's doubled camera speed is always
    // in force.
    storeStageParams(*this, practicemode == 1 ? kLevel4aChallengeParams : kLevel4aParams);
    if (practicemode == 1) {
        // After the challenge time limit with the border still shown, the death counter starts;
        // reaching the exit makes GetData return 1.
        if (gametimer > kChallengeTimeLimit && bordershidden == 0) timeout.startdeathcounter = 1;
        return foundexit == 1 ? 1 : 0;
    }
    // No spawns while the ship can't move or before tick 1.
    if (canmove != 1 || gametimer <= 0) return 0;
    if (gametimer < kPairUntil) rotang += 1;
    // A bonus run needs at least one earned extra exit and a tick below bonusendtime.
    const bool bonusRun = exitsunlocked > 0 && gametimer < bonusendtime;
    if (bonusRun) rotang += kBonusTurn;
    WaveLists w{spawnpointlist, enemylist, textlist};
    runWaveRules<level4a>(kLevel4aWave, *this, w, gametimer);
    // The bonus rows run after the normal rows in the same call.
    if (bonusRun) runWaveRules<level4a>(kLevel4aBonusRun, *this, w, gametimer);
    // Without extra exits the bonus end ends nothing: a combo kept at the exit 2 target after
    // the deadline lets the wave go on until it drops.
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

// Alternates the two ends of a diameter: with rotang 30, one call spawns at 30 degrees and the
// next at 210.
void level4a::pairGrunt(WaveLists& w) {
    level4aSpawnGrunt(w, circlePoint(static_cast<float>(side == 0 ? rotang : rotang + 180)), kPairWarning);
    side = side == 0 ? 1 : 0;
}

void level4a::leftGrunt(WaveLists& w) { level4aSpawnGrunt(w, ellipsePoint(leftAngle()), kLevel4aGruntWarning); }
void level4a::rightGrunt(WaveLists& w) { level4aSpawnGrunt(w, ellipsePoint(rightAngle()), kLevel4aGruntWarning); }
void level4a::leftTurret(WaveLists& w) { level4aSpawnTurret(w, circlePoint(leftAngle()), kLevel4aTurretInterval, kTurretWarning); }
void level4a::rightTurret(WaveLists& w) {
    level4aSpawnTurret(w, circlePoint(rightAngle()), kLevel4aTurretInterval, kTurretWarning);
}
void level4a::leftFastTurret(WaveLists& w) {
    level4aSpawnTurret(w, circlePoint(leftAngle()), kFastTurretInterval, kLateTurretWarning);
}
void level4a::rightSlowTurret(WaveLists& w) {
    level4aSpawnTurret(w, circlePoint(rightAngle()), kSlowTurretInterval, kLateTurretWarning);
}
// Bonus spawns follow rotang directly, which turns by 7 extra a call during the run.
void level4a::bonusGrunt(WaveLists& w) { level4aSpawnGrunt(w, circlePoint(static_cast<float>(rotang)), kPairWarning); }
void level4a::bonusTurret(WaveLists& w) {
    level4aSpawnTurret(w, circlePoint(static_cast<float>(rotang)), kFastTurretInterval, kBonusTurretWarning);
}

// ---------------------------------------------------------------------------------------------
// The maze.

int level4a::checkshootables(bulletbase& shot) {
    // Only the first wall within 10 of the shot is lit, to full alpha, and returns 1. Walls are
    // tested one at a time so the hit index is known.
    if (!mazeActive()) return 0;
    const auto& walls = mazeWalls();
    for (std::size_t k = 0; k < walls.size(); ++k) {
        if (touchesAnySegment(std::span(&walls[k], 1), shot.getentityx(), shot.getentityy(), kLevel4aShotReach) == 0) continue;
        linealpha[k] = 1;
        return 1;
    }
    return 0;
}

int level4a::checktrapcollisions(player& p1) {
    if (!mazeActive()) return 0;
    // Reaching the exit box sets foundexit even on the same call that reports a wall touch.
    if (p1canmove == 1 && rectOverlapsRect(p1.collrect, kExitBox) != 0) foundexit = 1;
    // Uses the ship entity's position when it exists, else the stored x and y.
    const float x = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
    const float y = p1.entity != nullptr ? EntityY(p1.entity) : p1.y;
    return touchesAnySegment(mazeWalls(), x, y, kShipReach);
}

// Each lit wall is drawn in two passes at its current alpha: a wide blue-violet glow (width 10),
// then a core of width 5.
int level4a::drawlines() {
    if (!mazeActive()) return 0;
    const auto& walls = mazeWalls();
    for (std::size_t k = 0; k < walls.size(); ++k) {
        if (linealpha[k] <= 0) continue;
        GlowPass glow = kLevel4aWallGlow, core = kLevel4aWallCore;
        glow.a = core.a = linealpha[k];
        const GlowPass passes[] = {glow, core};
        drawGlowSegments(std::span(&walls[k], 1), 0, passes);
    }
    return 0;
}

int level4a::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                        int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    // Cleared every call so challenge text from one frame does not carry over.
    hudextraline1.clear();
    hudextraline2.clear();
    // The challenge HUD is filled before the base text, and the clock is drawn after it.
    if (practicemode == 1) timedChallengeHud(*this, textlist, gametimer, true);
    borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives, multiplier,
                           enemiesshot, multipliercounter);
    if (practicemode == 1) drawChallengeClock(*this);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The challenge state and record: the fastest run through the maze, in the record of level 4,
// variant a.

int level4a::resetproperties() {
    // Clears the base properties, then the challenge's exit flag and timeout state.
    borderbase::resetproperties();
    foundexit = 0;
    timeout.clear(*this);
    return 0;
}

// Unlike resetproperties, leaves the base properties untouched.
int level4a::practicereset(EnemyList&) {
    foundexit = 0;
    timeout.clear(*this);
    return 0;
}

// A time is stored only in practice mode with the exit found, in the record for level 4, slot 0,
// and 1 is returned.
int level4a::getchallenge(int, std::int64_t, int, int secs, int tick) {
    if (practicemode != 1 || foundexit != 1) return 0;
    storeBetterTime(stageRecord(4, 0), secs, tick, gotnewchallengescore);
    return 1;
}
