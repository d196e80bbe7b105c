/*
 * Runs the "Cubism!" stage in both modes with one wave script: boxes drift in from the arena
 * edges, corner cubes release bullet emitters in the second half, and a met target adds grunts
 * round the ship. createent builds the rolled border, a hidden back plane, the sky spheres and the
 * four corner cubes. Update spins the cubes, drawlines draws the laser frame between them, and
 * checktrapcollisions tests the ship against the same kLevel13cFrame segments, the last two only
 * while the borders show. GetData drives the wave each tick; releaseEmitter reads the live cube
 * positions and advances shootcube, which reportCounters exposes. practicemode changes the border
 * check and whether getchallenge stores and judges the combo.
 */
#include "stages/level13c.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/box13a.h"
#include "enemies/grunt.h"
#include "enemies/tanker.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates).

constexpr float kLevel13cRoll = 90;
// The shared frame model has inner half-extents 3 by 4; rolled by 90 degrees and stretched to
// 166.7 across its short side it lines the 1200 x 1000 arena (x 200..1400, y 100..1100), the
// same box the enemy bullets live in.
const BorderLook kLevel13cArena = {.scale = {500.0f / 3, 150, 150}, .shineShrink = 0.1f, .source = &bordermesh};
const BackPlaneLook kHiddenPlane = {.scale = {280, 280, 1}, .z = 150, .alpha = 0.5f, .fx = 1, .roll = 135};
const SkyLook kLevel13cSky1 = {.texture = &sky1tex, .scale = 60, .alpha = 0.25f};
const SkyLook kLevel13cSky2 = {.texture = &starstex, .scale = 70, .alpha = 0.3f};
const SkyMotion kLevel13cSkyMotion = {.baseAlpha = 1, .turn = {0.1f, 0.1f, 0}};

// The corner cubes and the laser frame joining them: top, bottom, left, right.
constexpr float kLevel13cCubeScale = 30, kCubeTurn = 1;
// These are world coordinates, with y negative. releaseEmitter negates y to get arena coordinates,
// where the corners are (400, 300), (1200, 300), (400, 900) and (1200, 900). The order matches
// boxes, kEmitterAim and shootcube.
constexpr std::array<std::array<float, 2>, 4> kLevel13cCorners = {{{400, -300}, {1200, -300}, {400, -900}, {1200, -900}}};
// The same segments serve both the drawing and the ship's trap test, so moving a corner cube means
// changing this table together with kLevel13cCorners.
constexpr WallSegment kLevel13cFrame[] = {
    {400, -300, 1200, -300}, {400, -900, 1200, -900}, {400, -300, 400, -900}, {1200, -300, 1200, -900}};
constexpr float kLevel13cTrapReach = 3;
constexpr GlowPass kFramePasses[] = {{1, 0, 0, 0.8f, 8}, {1, 1, 1, 0.8f, 4}};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel13cParams = {.leveltitle = "Cubism!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 3000, .exit2combo = 500, .exit3combo = 700,
                             .camspeed = 0.5f, .leveltuning = 2};

// Both windows exclude 1200. Early boxes come on multiples of 10 below it; firing boxes and
// emitters come only from 1201 to 2399. Tick 1200 therefore spawns no box.
constexpr int kLevel13cMidWave = 1200, kLevel13cDeadline = 2400;
// Emitters come at 1320, 1440 and so on up to 2280, nine in all. With shootcube cycling, one cube
// fires three times and the others twice each.
constexpr int kEarlyBoxEvery = 10, kLateBoxEvery = 20, kEmitterEvery = 120;
constexpr float kBoxSpeed = 1.8f, kBoxHeading = 180;
constexpr int kFiringBoxRate = 4;
// Each emitter aims diagonally into the frame, away from its corner.
constexpr std::array<float, 4> kEmitterAim = {45, 135, 315, 225};

// The bonus: grunts on four points 90 degrees apart, 250 from the ship, turning a degree a tick.
constexpr int kLevel13cBonusEvery = 10;
constexpr float kLevel13cGruntRing = 250;
constexpr rect kSpawnRectangle = {396, 192, 786, 808};

// A random point on one of the arena's four edges (arena coordinates).
std::array<float, 2> edgePoint() {
    // Each case fixes one coordinate on an edge line and draws the other. It gives either y 225 or
    // 1000 with x in 254..1235, or x 255 or 1235 with y in 225..1000, all inside the 200..1400 by
    // 100..1100 box.
    switch (Rand(0, 3)) {
    case 0: return {static_cast<float>(Rand(254, 1235)), 225};
    case 1: return {static_cast<float>(Rand(254, 1235)), 1000};
    case 2: return {255, static_cast<float>(Rand(225, 1000))};
    default: return {1235, static_cast<float>(Rand(225, 1000))};
    }
}

}  // namespace

bool level13c::inSpawnRectangle(float x, float y) {
    // The point becomes a 1 x 1 rect so that the shared rect-overlap test can serve as a
    // containment test.
    return rectOverlapsRect(rect{x, y, 1, 1}, kSpawnRectangle) == 1;
}

void level13c::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("shootcube", shootcube);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level13c::createent() {
    buildBorder(kLevel13cArena, ent1, shineent1);
    RotateEntity(ent1, 0, 0, kLevel13cRoll);
    RotateEntity(shineent1, 0, 0, kLevel13cRoll);
    EntityShininess(shineent1, 1);
    bgmesh = makeBackPlane(kHiddenPlane);
    HideEntity(bgmesh);
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel13cSky1);
        skysphere2 = makeSkySphere(kLevel13cSky2);
    }
    // Cube i stands at corner i, which lets releaseEmitter fall back on kLevel13cCorners[k] for
    // boxes[k].
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = CreateCube();
        ScaleEntity(boxes[i], kLevel13cCubeScale, kLevel13cCubeScale, kLevel13cCubeScale);
        PositionEntity(boxes[i], kLevel13cCorners[i][0], kLevel13cCorners[i][1], 0);
        EntityTexture(boxes[i], metaltex2tex);
    }
    return 0;
}

int level13c::Update(const std::shared_ptr<TTexture>& cubeTex, int, float, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        for (TMesh* cube : boxes)
            if (cube != nullptr) TurnEntity(cube, kCubeTurn, kCubeTurn, kCubeTurn);
        return 0;
    }
    // On exit, the border and its shine go through stageExitPhase, and the callback hides every
    // corner cube that exists.
    return stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}}, nullptr, [this] {
        for (TMesh* cube : boxes)
            if (cube != nullptr) HideEntity(cube);
    }, kExitAreaScaleUsual, kExitsInMadeOrderFromHiding);
}

int level13c::backgrounds(float, float, int) {
    if (::backgrounds != 1) return 0;
    // Both skies get fade 0, so the overlay and background fades passed in have no effect here.
    animateSky(skysphere1, kLevel13cSkyMotion, 0);
    animateSky(skysphere2, kLevel13cSkyMotion, 0);
    return 0;
}

int level13c::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level13c::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraAnchored, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level13c::drawlines() {
    if (bordershidden == 0) drawGlowSegments(kLevel13cFrame, 0, kFramePasses);
    return 0;
}

// The frame and the ship's model in world coordinates.
int level13c::checktrapcollisions(player& p1) {
    // The frame is in world coordinates, so the ship's entity position is used as is, without the
    // y flip applied to arena points. The test is off while the borders are hidden or while the
    // ship has no entity.
    if (bordershidden != 0 || p1.entity == nullptr) return 0;
    return touchesAnySegment(kLevel13cFrame, EntityX(p1.entity), EntityY(p1.entity), kLevel13cTrapReach);
}

int level13c::getbonus() { return drawBonus(kBonusFirstThree, practicemode); }
int level13c::checkbordercollisions(float x, float y) { return kBorderLevel13c.keeps(practicemode, x, y); }

int level13c::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    for (TMesh*& cube : boxes) freeEntityRef(cube);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script (both versions).

int level13c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                      TextList& textlist, int combo, GlBulletList&) {
    storeStageParams(*this, kLevel13cParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    // Each box gets its own edge point, a heading of 180 give or take 20, and a size of 10 to 20.
    // The lambda returns what spawnWithMarker returns, so the late wave can set firerate on it.
    auto box = [&spawnpointlist] {
        const auto at = edgePoint();
        const float heading = kBoxHeading + static_cast<float>(Rand(-20, 20));
        const auto size = static_cast<float>(Rand(10, 20));
        return spawnWithMarker(spawnpointlist, [&] { return box13a::Create(at[0], at[1], "grunt1", kBoxSpeed, heading, size); }, at[0],
                               at[1]);
    };
    if (t < kLevel13cMidWave && t % kEarlyBoxEvery == 0) box();
    // Late boxes fire at rate 4; early boxes keep whatever box13a::Create gives them.
    if (t > kLevel13cMidWave && t < kLevel13cDeadline && t % kLateBoxEvery == 0) box()->firerate = kFiringBoxRate;
    if (t > kLevel13cMidWave && t < kLevel13cDeadline && t % kEmitterEvery == 0) releaseEmitter(enemylist);
    // The bonus spawns every 10 ticks. The ring's angle is t plus 90k, so it turns a degree a
    // tick; at t = 1000 the four angles are 280, 10, 100 and 190 degrees, each 250 from the ship.
    // -playery turns the ship's world y into arena y. Points outside kSpawnRectangle are dropped,
    // so near a wall fewer than four grunts appear.
    if (exitsunlocked > 0 && t < bonusendtime && t % kLevel13cBonusEvery == 0) {
        for (int k = 0; k < 4; ++k) {
            const auto a = static_cast<float>(t + 90 * k);
            const float x = playerx + kLevel13cGruntRing * cosDeg(a);
            const float y = -playery + kLevel13cGruntRing * sinDeg(a);
            if (!inSpawnRectangle(x, y)) continue;
            spawnWithMarker(spawnpointlist, [&] { return grunt::Create(x, y, "grunt8", 1, 0, 0); }, x, y);
        }
    }
    return judgeExits(t, combo, textlist, WaveEnd::AfterBonusEndWithExits);
}

// The emitter leaves from where the corner cube stands, and the next cube's turn comes.
void level13c::releaseEmitter(EnemyList& enemylist) {
    // shootcube indexes the tables without a check, so it must stay in 0..3; the modulo at the end
    // keeps it there.
    const auto k = static_cast<std::size_t>(shootcube);
    float x = kLevel13cCorners[k][0], y = -kLevel13cCorners[k][1];
    // The cube's live position is preferred, with its y flipped to arena coordinates. If the mesh
    // was never made, the table's corner is used.
    if (boxes[k] != nullptr) {
        x = EntityX(boxes[k]);
        y = -EntityY(boxes[k]);
    }
    enemylist.addLast(bulletemitter::Create(x, y, "", 3, kEmitterAim[k], 0));
    // Advancing after each release walks the four corners in table order and wraps from 3 back to
    // 0.
    shootcube = (shootcube + 1) % 4;
}

// The highest combo, kept in the record of level 13, variant c; above 3000 wins.
int level13c::getchallenge(int, std::int64_t, int combo, int, int) {
    // Only the challenge stores the combo, to stageRecord(13, 2). Winning needs more than 3000, so
    // a combo of exactly 3000 is recorded but returns 0.
    if (practicemode != 1) return 0;
    storeBetterRecord(stageRecord(13, 2), combo, true, gotnewchallengescore);
    return combo > 3000 ? 1 : 0;
}
