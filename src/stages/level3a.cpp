/*
 * Builds and runs the "Sandwich!" stage. createent stores the stage parameters and builds the
 * stretched border and a flat floor box. When the backgrounds setting is on, it also builds three
 * sky spheres and the cube field kept in the DriftField cubes. On each frame, Update animates the
 * floor or, once warp points show, runs the exit phase, whose callback scatters the cubes;
 * backgrounds turns the skies, pulses the background camera's zoom and drifts the cubes. GetData
 * refreshes medaltarget and leveltuning, runs the timed spawn rules and, while exits are unlocked,
 * the bonus rules, then judges the exits. In practice mode every spawned grunt has addveg set, and
 * getchallenge records vegcount against a goal of 300.
 */
#include "stages/level3a.h"

#include <array>
#include <string>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "enemies/grunt.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/stage_record.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[1] stretched upright; its shiny copy is a little smaller and, here, shiny.
const BorderLook kLevel3aArena = {.mesh = 1, .scale = {70, 90, 70}, .shineShrink = 0.1f, .blend = 3};
// checkbordercollisions tests enemy bullets against this ellipse; its equal radii make it a circle
// of 400.
constexpr ArenaEllipse kLevel3aBulletArea = {.rx = 400, .ry = 400};

// The floor: a flat blue box, flipped, under the arena; it sinks to z 150 once the swing settles.
constexpr std::array<float, 3> kLevel3aFloorScale = {210, -360, 0.1f};
constexpr std::array<float, 3> kFloorColour = {50, 50, 200};
constexpr float kLevel3aFloorAlpha = 0.99f;
// camera moves the floor to this z on every call once ready is 1; until then it stays at z 1,
// where buildFloor put it.
constexpr float kLevel3aFloorSettledZ = 150;

const SkyLook kLevel3aSky1 = {.texture = &ripplebg1tex, .scale = 200, .alpha = 0.25f, .colour = {100, 100, 255}};
const SkyLook kLevel3aSky2 = {.texture = &ripplebg1tex, .scale = 100, .alpha = 0.3f, .colour = {100, 100, 255}};
const SkyLook kLevel3aSky3 = {.texture = &spacesky1tex, .scale = 160, .alpha = 0.5f, .colour = {255, 0, 0},
                       .rotation = {0, 90, 0}, .hidden = true};
constexpr float kLevel3aSkyAlpha = 0.8f;  // both visible spheres: 0.8 - (overlayfade + bgfade)
// These are turn steps applied on every backgrounds call; the two visible spheres turn the same
// amount in opposite yaw directions.
constexpr std::array<float, 3> kLevel3aSky1Turn = {0, 0.1f, 0};
constexpr std::array<float, 3> kLevel3aSky2Turn = {0, -0.1f, 0};
// The third sphere is turned directly with TurnEntity on every call, even while it is still
// hidden.
constexpr std::array<float, 3> kLevel3aSky3Turn = {0.05f, 0.05f, 0.05f};

// The cube field: two slabs either side of a 60-unit gap, streaming towards the camera from z
// 150 to -150, fading in after each restart.
constexpr float kCubeGap = 30;      // each slab starts this far from the centre line x -1000
// Each cube's offset is kCubeGap plus Rand(0, 120), so it is 30 to 150 units from x -1000. Even
// indices go right (x -970 to -850) and odd ones go left (x -1030 to -1150).
constexpr int kCubeSlabDepth = 120;
constexpr float kLevel3aCubeAlpha = 0.5f;
// After a restart, a cube's alpha rises from 0 by 0.05 per call, so it reaches 0.5 again after 10
// calls.
constexpr float kLevel3aCubeFadeIn = 0.05f;
// A cube whose z drops below kCubeNear jumps back to kCubeFar with alpha 0.
constexpr float kCubeNear = -150;
constexpr float kCubeFar = 150;
constexpr std::array<float, 3> kCubeColour = {150, 150, 255};

// The background camera's zoom pulses while the wave runs.
constexpr float kZoomPulseStep = 0.5f;

// rotatecam hands this to rotatecamWithSway on every call; its fields are read only there.
const CameraSway kLevel3aSway = {
    .play = {.pitch = {.a = 0.15f, .A = 2}, .yaw = {.a = 0.15f, .A = 3}, .roll = {.a = 0.1f, .A = 3, .trig = Trig::Sin}},
    .background = {.pitch = {.a = -0.5f, .A = 2},
                   .yaw = {.a = -0.5f, .A = 3},
                   .roll = {.a = -0.5f, .A = 4, .trig = Trig::Sin, .tSign = -1}},
    .backgroundWhileBordersShownOnly = true,
    .Z = 0.00013f,
};

// ---------------------------------------------------------------------------------------------
// The wave.

// The exit parameters are stored when the stage is built; the wave script keeps only
// medaltarget and leveltuning up to date. No levelEnemyFactor: the last stage's value holds.
const StageParams kLevel3aParams = {.leveltitle = "Sandwich!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 400, .exit2combo = 100, .exit3combo = 160,
                             .camspeed = 0.25f, .leveltuning = 1};

// The rows' columns, by Rand(0, 2); each rule draws its own.
constexpr std::array<float, 3> kLevel3aColumns = {960, 640, 800};
// These are the two rows' y values; pairOfRows and bonusPair use both with one shared column.
constexpr float kTopRow = 300;
constexpr float kBottomRow = 900;
// The tough grunts' points between the rows, by Rand(0, 1) each.
constexpr std::array<float, 2> kToughX = {720, 880};
constexpr std::array<float, 2> kToughY = {350, 850};
// toughGrunt sets this energy after spawnGrunt returns, overriding whatever grunt::Create gave.
constexpr float kToughEnergy = 8;

// Normal spawns show their marker for 120 ticks; the bonus run's markers last only 30, so bonus
// grunts arrive with less warning.
constexpr int kLevel3aMarkerTicks = 120;
constexpr int kLevel3aBonusMarkerTicks = 30;

// Each row is from, to, every, spawn member. Ticks 1 to 1199 bring single grunts, and 1201 to 2399
// bring pairs and tough grunts. Tick 1200 lies in neither range, so nothing from this table spawns
// on it.
constexpr WaveRule<level3a> kLevel3aWave[] = {
    {1, 1199, 20, &level3a::topGrunt},
    {1, 1199, 30, &level3a::bottomGrunt},
    {1201, 2399, 25, &level3a::pairOfRows},
    {1201, 2399, 100, &level3a::toughGrunt},
};
// While extra exits were earned, up to the bonus end.
constexpr WaveRule<level3a> kLevel3aBonusRun[] = {
    {1, 2999, 10, &level3a::bonusPair},
};

// The HUD shows this goal in practice mode, and getchallenge returns 1 once vegcount reaches it.
constexpr int kLevel3aChallengeGoal = 300;

// Every call draws again. pairOfRows and bonusPair call it once so both grunts of a pair share the
// same x.
float column() { return kLevel3aColumns[static_cast<std::size_t>(Rand(0, 2))]; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level3a::createent() {
    // The full parameter set is stored only here; GetData later rewrites just medaltarget and
    // leveltuning.
    storeStageParams(*this, kLevel3aParams);
    aspectcorrector = 0.0003f;
    buildBorder(kLevel3aArena, ent1, shineent1);
    // Only the shiny copy gets full shininess; ent1 keeps its default.
    EntityShininess(shineent1, 1);
    buildFloor();
    // Without the backgrounds setting, the sky pointers stay null and cubes stays empty.
    // backgrounds and scatterCubes both return early on that setting, before touching either.
    if (::backgrounds == 1) buildBackdrop();
    camzoom2d = 0.0018f;
    return 0;
}

// The floor is a cube scaled with a negative y and then flipped with FlipMesh. It is placed under
// the arena centre (800, -600) at z 1, and camera lowers it later.
void level3a::buildFloor() {
    bgmesh = CreateCube();
    ScaleEntity(bgmesh, kLevel3aFloorScale[0], kLevel3aFloorScale[1], kLevel3aFloorScale[2]);
    EntityAlpha(bgmesh, kLevel3aFloorAlpha);
    EntityColor(bgmesh, kFloorColour[0], kFloorColour[1], kFloorColour[2]);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, 1);
    FlipMesh(bgmesh);
}

void level3a::buildBackdrop() {
    skysphere1 = makeSkySphere(kLevel3aSky1);
    skysphere2 = makeSkySphere(kLevel3aSky2);
    skysphere3 = makeSkySphere(kLevel3aSky3);
    for (int i = 0; i < kCubes; ++i) {
        TMesh* cube = CreateCube();
        // speed is both the per-call z step and the roll per call in driftCubes. For example, 0.5
        // moves a cube from z 150 past -150 in 601 calls.
        const float speed = Rnd(0.1f, 1);
        const float z = Rnd(0, 200);
        const float sx = Rnd(5, 8);
        const float sy = Rnd(5, 8);
        const float sz = Rnd(20, 40);
        ScaleEntity(cube, sx, sy, sz);
        EntityBlend(cube, 3);
        EntityAlpha(cube, kLevel3aCubeAlpha);
        EntityColor(cube, kCubeColour[0], kCubeColour[1], kCubeColour[2]);
        const auto out = kCubeGap + static_cast<float>(Rand(0, kCubeSlabDepth));
        // Alternating by index splits the cubes evenly between the two slabs, leaving the 60-unit
        // gap around x -1000.
        const float x = i % 2 == 0 ? -1000 + out : -1000 - out;
        const auto y = static_cast<float>(Rand(-150, 150));
        PositionEntity(cube, x, y, z);
        cubes.add(cube, z, speed);
        // add leaves the new entry's alpha to DriftField; it is set here to match the alpha just
        // given to the mesh.
        cubes.alpha.back() = kLevel3aCubeAlpha;
    }
}

// The HUD lines are cleared on every call and filled only in practice mode. For example, vegcount
// 42 gives "Veg collected:" over "42/300".
int level3a::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    hudextraline1.clear();
    hudextraline2.clear();
    if (practicemode == 1) {
        hudextraline1 = "Veg collected:";
        hudextraline2 = std::to_string(vegcount) + "/" + std::to_string(kLevel3aChallengeGoal);
    }
    // While no warp points show, the shine copy takes the current cubeTex and the floor steps its
    // ripple animation.
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        animateBackPlane(bgmesh, index, camtimer, fade);
        return 0;
    }
    // stageExitPhase takes the three entities with their per-entity settings, and receives
    // scatterCubes as the callback it may run.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                   [this] { scatterCubes(); });
    return 0;
}

// Once the border has gone the red sky shows and the cubes burst into a still, turning cloud.
void level3a::scatterCubes() {
    // This runs at the same setting check as buildBackdrop, so it never touches sky spheres or
    // cubes that were never built.
    if (::backgrounds != 1) return;
    if (skysphere3 != nullptr) ShowEntity(skysphere3);
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        const auto x = static_cast<float>(Rand(-250, 250) - 1000);
        const auto y = static_cast<float>(Rand(-250, 250));
        // The cloud spreads 250 units around x -1000 and y 0, and from z 50 to 950.
        const auto z = static_cast<float>(Rand(50, 950));
        PositionEntity(cubes.objects[i], x, y, z);
        // The new speed of -1 to 1 now only drives the turn in driftCubes, because bordershidden
        // stops the streaming.
        cubes.speed[i] = Rnd(-1, 1);
        const auto pitch = static_cast<float>(Rand(0, 359));
        const auto yaw = static_cast<float>(Rand(0, 359));
        const auto roll = static_cast<float>(Rand(0, 359));
        RotateEntity(cubes.objects[i], pitch, yaw, roll);
    }
}

int level3a::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    // Both sky spheres fade by the sum of the two fades passed in.
    const float fade = overlayfade + bgfade;
    animateSky(skysphere1, {.baseAlpha = kLevel3aSkyAlpha, .turn = kLevel3aSky1Turn}, fade);
    animateSky(skysphere2, {.baseAlpha = kLevel3aSkyAlpha, .turn = kLevel3aSky2Turn}, fade);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel3aSky3Turn[0], kLevel3aSky3Turn[1], kLevel3aSky3Turn[2]);
    camcounter += kZoomPulseStep;
    // camcounter gains 0.5 per call, so the zoom swings from 0.25 to 0.75 over 720 calls. For
    // example, camcounter 90 gives 0.5 + 0.25 = 0.75.
    camzoom = 0.5f + 0.25f * sinDeg(camcounter);
    // Once the borders are hidden, the zoom is pinned at 1 and the pulse no longer shows.
    if (bordershidden == 1) camzoom = 1;
    driftCubes();
    return 0;
}

// While the wave runs each cube streams towards the camera, rolling by its speed, and starts
// again far away (faded out) once past z -150; in the exit phase the cloud only turns.
void level3a::driftCubes() {
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        TMesh* cube = cubes.objects[i];
        const float s = cubes.speed[i];
        float& z = cubes.z[i];
        float& alpha = cubes.alpha[i];
        // In the exit phase, alpha is forced back to full, and each cube turns by a quarter of its
        // speed on all three axes without moving.
        if (bordershidden == 1) {
            alpha = kLevel3aCubeAlpha;
            EntityAlpha(cube, alpha);
            TurnEntity(cube, s / 4, s / 4, s / 4);
            continue;
        }
        // The z kept in the DriftField is the source of truth; the mesh is placed from it with x
        // and y unchanged.
        z -= s;
        if (alpha < kLevel3aCubeAlpha) alpha += kLevel3aCubeFadeIn;
        EntityAlpha(cube, alpha);
        PositionEntity(cube, EntityX(cube), EntityY(cube), z);
        TurnEntity(cube, 0, 0, s);
        if (z < kCubeNear) {
            z = kCubeFar;
            alpha = 0;
        }
    }
}

int level3a::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithSway(*this, kLevel3aSway, cam, bgcam); }

int level3a::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    borderbase::camera(gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
    // The base camera runs first, so this floor placement overrides any floor position it set.
    if (ready == 1 && bgmesh != nullptr) PositionEntity(bgmesh, 800, -600, kLevel3aFloorSettledZ);
    return 0;
}

// The result is the containsWorld result of the circle of radius 400.
int level3a::checkbordercollisions(float x, float y) { return kLevel3aBulletArea.containsWorld(x, y); }

// A single draw gives 2 or 0 with even odds.
int level3a::getbonus() { return Rand(0, 1) == 1 ? 2 : 0; }

int level3a::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    freeDriftField(cubes);
    return 0;
}

// vegcount is the only counter reported.
void level3a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("vegcount", vegcount);
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level3a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // These two are refreshed even on calls that spawn nothing.
    medaltarget = kLevel3aParams.medaltarget;
    leveltuning = kLevel3aParams.leveltuning;
    // Nothing spawns while the ship cannot move or before the timer starts.
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    runWaveRules<level3a>(kLevel3aWave, *this, w, gametimer);
    // The bonus run adds to the main table rather than replacing it, so both can spawn on the same
    // tick.
    if (exitsunlocked > 0) runWaveRules<level3a>(kLevel3aBonusRun, *this, w, gametimer);
    return judgeExits(gametimer, combo, textlist, WaveEnd::AfterBonusEndWithExits);
}

std::shared_ptr<grunt> level3a::spawnGrunt(WaveLists& w, float x, float y, const char* look, float speed,
                                           int markerLength, int markerSize) {
    // spawnWithMarker builds the grunt through the lambda at the given point and places a marker
    // of the given length and size; the returned grunt is then tagged.
    auto g = spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(x, y, look, speed, 0, 0); }, x, y, markerLength, markerSize);
    // The challenge: every grunt carries a vegetable it drops when killed.
    if (practicemode == 1) g->addveg = 1;
    return g;
}

void level3a::topGrunt(WaveLists& w) { spawnGrunt(w, column(), kTopRow, "grunt3", 2.0f, kLevel3aMarkerTicks); }

void level3a::bottomGrunt(WaveLists& w) { spawnGrunt(w, column(), kBottomRow, "grunt4", 2.0f, kLevel3aMarkerTicks); }

void level3a::pairOfRows(WaveLists& w) {
    const float x = column();
    spawnGrunt(w, x, kTopRow, "grunt3", 2.2f, kLevel3aMarkerTicks);
    spawnGrunt(w, x, kBottomRow, "grunt4", 2.2f, kLevel3aMarkerTicks);
}

void level3a::toughGrunt(WaveLists& w) {
    // The two draws are independent, so any of the four points between the rows can be chosen.
    const float x = kToughX[static_cast<std::size_t>(Rand(0, 1))];
    const float y = kToughY[static_cast<std::size_t>(Rand(0, 1))];
    auto g = spawnGrunt(w, x, y, "grunt5", 1.7f, kLevel3aMarkerTicks, 2);
    g->energy = kToughEnergy;
}

void level3a::bonusPair(WaveLists& w) {
    const float x = column();
    // In a bonus pair, the top grunt moves faster (2.5) than the bottom one (2.0).
    spawnGrunt(w, x, kTopRow, "grunt3", 2.5f, kLevel3aBonusMarkerTicks);
    spawnGrunt(w, x, kBottomRow, "grunt4", 2.0f, kLevel3aBonusMarkerTicks);
}

// ---------------------------------------------------------------------------------------------
// The challenge: the most vegetables collected are kept in the record of level 3, variant a.

int level3a::getchallenge(int, std::int64_t, int, int, int) {
    // The record in slot (3, 0) is offered vegcount on every call, and storeBetterRecord sets
    // gotnewchallengescore.
    storeBetterRecord(stageRecord(3, 0), vegcount, true, gotnewchallengescore);
    return vegcount >= kLevel3aChallengeGoal ? 1 : 0;
}
