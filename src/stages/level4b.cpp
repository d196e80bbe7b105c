/*
 * Builds and runs level 4's second stage in one of two forms chosen by practicemode: the normal
 * wave in the ten-sided arena, or the challenge, a rectangle with a 6 × 4 dance floor and spikers.
 * createent builds the scene for the chosen form, and each tick Update swaps textures and drives
 * the exit phase, backgrounds steps the floor and the backdrop, and GetData runs either the capped
 * schedule or runChallenge. The challenge shares its state through alllit, which
 * checktrapcollisions sets, GetData returns and getchallenge records, and through timeout, which
 * runChallenge starts and Update ticks. resetproperties and practicereset clear that state, and
 * Free releases every entity and tile.
 */
#include "stages/level4b.h"

#include <climits>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/grunt.h"
#include "enemies/gunners.h"
#include "enemies/spiker.h"
#include "engine3d/commands.h"
#include "menu/strip_mesh.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/camera_rows.h"
#include "stages/discotile.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[5] is the ten-sided arena.
const BorderLook kLevel4bArena = {.mesh = 5, .scale = {80, 80, 80}, .shineShrink = 0.1f, .blend = 3};

// The challenge's rectangle: the plain border model turned upright.
constexpr float kRectScale = 70, kRectShineScale = 69.9f, kRectRoll = 90;

// Scale, alpha and depth of a flat backdrop: the arena's pill sits at z 10, the challenge's floor
// plane at z 1.
struct PlaneLook {
    std::array<float, 3> scale;
    float alpha, z;
};
constexpr PlaneLook kPill = {{200, 180, 0.1f}, 0.99f, 10};
constexpr PlaneLook kFloorPlane = {{280, 210, 1}, 0.25f, 1};
constexpr float kAnchorZ = 100;

// Three sky spheres turned together each background tick; the third starts hidden and is shown
// only once the borders hide in the exit phase.
const SkyLook kLevel4bSky1 = {.texture = &starstex, .scale = 200, .alpha = 0.8f};
const SkyLook kLevel4bSky2 = {.texture = &sky6tex, .scale = 100, .alpha = 0.4f, .colour = {50, 0, 255}};
const SkyLook kLevel4bSky3 = {.texture = &starstex, .scale = 160, .alpha = 0.5f, .colour = {255, 255, 0},
                       .rotation = {0, 90, 0}, .hidden = true};
constexpr float kLevel4bSkyTurn = 0.05f;

// The curtains: strips 4 units long and 2 tall blown up far behind the arena, waving by the
// millisecond clock (drawing only: nothing in play reads them).
constexpr int kCurtainSegments = 128;
constexpr float kCurtainLength = 4;
constexpr float kCurtainDepth = 0.3f;
// Where a curtain is put back each tick, since waveCurtains sets position and rotation anew after
// waving.
struct CurtainPlace {
    std::array<float, 3> at, rotation;
};
constexpr CurtainPlace kCurtain1 = {{-1000, -80, 500}, {75, 0, 89}};
constexpr CurtainPlace kCurtain2 = {{-1000, 80, 500}, {-75, 0, -89}};
constexpr std::array<float, 3> kCurtainScale = {450, 1000, 100};
// Rotations given to the curtains once when they are built; each tick's rotation comes from
// kCurtain1 and kCurtain2.
constexpr std::array<float, 3> kCurtain1Start = {33, 0, 90}, kCurtain2Start = {-33, 0, -90};
constexpr float kMeshAlphaStep = 0.01f;

constexpr float kLevel4bCameraRaise = 40;
const CameraSteps kLevel4bCameraSteps = {.raiseByCamyoffset = true, .anchorZ = kAnchorZ};
const CameraSway kLevel4bSway = {
    .play = {.pitch = {.a = 0.5f, .A = 2}, .yaw = {.A = 3}, .roll = {.A = 3, .trig = Trig::Sin}},
    .background = {.pitch = {.a = -0.5f, .A = 2},
                   .yaw = {.a = -0.5f, .A = 3},
                   .roll = {.a = -0.5f, .A = 4, .trig = Trig::Sin, .tSign = -1}},
    .backgroundWhileBordersShownOnly = true,
    .Z = 0.00017f,
};

// ---------------------------------------------------------------------------------------------
// The enemy-bullet outlines, arena coordinates, tested in world coordinates.
constexpr float kLevel4bBulletReach = 3;
// Symmetric about (800, 600): for instance 601.92218 + 998.07782 = 1600 and 465 + 735 = 1200.
// checkbordercollisions negates y to turn these into world segments.
constexpr std::array<poly_vert, level4b::kOutlineCorners> kLevel4bOutline = {{
    {601.92218f, 465}, {460, 473}, {403, 600}, {460, 727}, {601.92218f, 735},
    {998.07782f, 735}, {1140, 727}, {1197, 600}, {1140, 473}, {998.07782f, 465},
}};
// The challenge's rectangle: top, bottom, left, right.
constexpr std::array<WallSegment, 4> kRectangle = {{
    {400, -300, 1200, -300}, {400, -900, 1200, -900}, {400, -300, 400, -900}, {1200, -300, 1200, -900},
}};

// ---------------------------------------------------------------------------------------------
// The dance floor: tile (i, j) at (580 + 88 i, 460 + 95 j).
constexpr float kLevel4bFloorX = 580, kFloorY = 460, kTileStepX = 88, kTileStepY = 95;
constexpr int kLevel4bTimeoutDeathTick = 120;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel4bParams = {.leveltitle = "Curtains!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 3500, .exit2combo = 900, .exit3combo = 1100,
                             .camspeed = 0.2f, .leveltuning = 2.0f, .levelEnemyFactor = 3.0f};
// Built once at static initialisation from a copy of the normal parameters, so the two differ only
// in the slower camera.
const StageParams kLevel4bChallengeParams = [] {
    StageParams params = kLevel4bParams;
    params.camspeed = 0.1f;
    return params;
}();

constexpr int kLevel4bWarning = 20;
constexpr int kLevel4bTurretInterval = 20, kBonusTurretInterval = 12;
// A turret fires one interval after it enters play rather than waiting out its start delay.
constexpr int kTurretStartClock = 120;
constexpr float kSlowGruntSpeed = 0.5f, kLevel4bGruntSpeed = 1.5f;

// A schedule row that spawns only while fewer than `cap` turrets are in play.
struct CappedRule {
    // cap defaults to INT_MAX, so a row that gives none is never held back by the turret count.
    WaveRule<level4b> rule;
    int cap = INT_MAX;
};
const CappedRule kLevel4bWave[] = {
    {{1, 399, 4, &level4b::sideGrunt}},
    {{401, 1199, 5, &level4b::rightTurret}, 10},
    {{401, 1199, 8, &level4b::leftGrunt}},
    {{1201, 1999, 5, &level4b::leftTurret}, 10},
    {{1201, 2399, 8, &level4b::rightGrunt}, 10},
    {{2051, 2399, 5, &level4b::leftTrailTurret}, 20},
    {{2051, 2399, 5, &level4b::rightTurret}, 20},
};
// The bonus run, while extra exits were earned, below the bonus end.
constexpr WaveRule<level4b> kLevel4bBonusRun[] = {
    {1, 2999, 4, &level4b::bonusGrunt},
    {1, 2999, 20, &level4b::bonusTurret},
};

struct Level4bPoint {
    float x, y;
};
// One of the two side areas, by a draw of 0..1: 1 the left one, 0 the right one.
Level4bPoint sidePoint() {
    // Both bounds are taken as drawn values, so a draw of 1 picks the left area, x 480 .. 580, and
    // 0 the right one, x 1060 .. 1160; y is 490 .. 710 either way.
    const bool left = Rand(0, 1) == 1;
    const auto x = static_cast<float>((left ? 530 : 1110) + Rand(-50, 50));
    const auto y = static_cast<float>(600 + Rand(-110, 110));
    return {x, y};
}
// Right turrets lean inward: x 1060 .. 1120, y 470 .. 730.
Level4bPoint rightTurretPoint() {
    const auto x = static_cast<float>(1110 + Rand(-50, 10));
    return {x, static_cast<float>(600 + Rand(-130, 130))};
}
Level4bPoint leftTurretPoint() { return {480, static_cast<float>(600 + Rand(-130, 130))}; }

void level4bSpawnGrunt(WaveLists& w, Level4bPoint at, float speed) {
    spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(at.x, at.y, "grunt13", speed, 0, 0); }, at.x, at.y, kLevel4bWarning);
}

// interval is handed to the turret as a float. Turrets spawned without trail get drawparts
// cleared.
void level4bSpawnTurret(WaveLists& w, Level4bPoint at, int interval, bool trail) {
    auto turret = spawnWithMarker(w.spawnpointlist, [&] { return ringshot::Create(at.x, at.y, "", 0, 0, static_cast<float>(interval)); },
                                  at.x, at.y, kLevel4bWarning);
    turret->canNudge = 0;
    turret->time = kTurretStartClock;
    turret->attacktimer = kTurretStartClock;
    if (!trail) turret->drawparts = 0;
}

// The challenge's spikers: one every 50 ticks from a random side, walking in.
constexpr int kSpikerEvery = 50;
constexpr int kSpikerWarning = 60;

// Frees each enemy's entities and drops it from the list; runChallenge calls it on a win and on
// every call after the time limit.
void level4bFreeAllEnemies(EnemyList& enemylist) {
    for (auto& enemy : enemylist) {
        enemy->Free();
        enemylist.remove(enemy);
    }
}

}  // namespace

// Skips empty slots, so the walk is harmless before buildChallengeArena or after Free has nulled
// the tiles.
template <typename Each>
void level4b::forEachTile(Each each) const {
    for (const auto& column : discocubes)
        for (const auto& tile : column)
            if (tile) each(*tile);
}

// Sums growing over the existing tiles; darkenFloor sets it to 0, and checktrapcollisions compares
// the sum with 24 to detect a full floor.
int level4b::litTiles() const {
    int lit = 0;
    forEachTile([&lit](const discotile& tile) { lit += tile.growing; });
    return lit;
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level4b::createent() {
    // Clears the outline corners; checkbordercollisions fills them again on each call in the
    // normal form.
    p = {};
    meshalpha = 0;
    if (practicemode == 1) {
        buildChallengeArena();
    } else {
        buildBorder(kLevel4bArena, ent1, shineent1);
        EntityShininess(shineent1, 1);
        bgmesh = CopyMesh(pillbgmesh);
        ScaleEntity(bgmesh, kPill.scale[0], kPill.scale[1], kPill.scale[2]);
        EntityAlpha(bgmesh, kPill.alpha);
        EntityFX(bgmesh, 1);
        PositionEntity(bgmesh, 800, -600, kPill.z);
        EntityColor(bgmesh, 0, 0, 255);
        FlipMesh(bgmesh);
    }
    // Uses the global setting, not the member function of the same name, so without it no sky
    // spheres or curtains exist and later calls find them null.
    if (::backgrounds == 1) buildBackdrop();
    camyoffset = kLevel4bCameraRaise;
    return 0;
}

void level4b::buildChallengeArena() {
    ent1 = CopyMesh(bordermesh);
    ScaleEntity(ent1, kRectScale, kRectScale, kRectScale);
    RotateEntity(ent1, 0, 0, kRectRoll);
    PositionEntity(ent1, 800, -600, 0);
    EntityType(ent1, 2);
    EntityBlend(ent1, 3);
    EntityTexture(ent1, metaltex);
    shineent1 = CopyMesh(bordermesh);
    ScaleEntity(shineent1, kRectShineScale, kRectShineScale, kRectShineScale);
    RotateEntity(shineent1, 0, 0, kRectRoll);
    PositionEntity(shineent1, 800, -600, -1);
    EntityShininess(shineent1, 1);
    EntityAlpha(shineent1, 0.8f);
    EntityFX(shineent1, 33);
    bgmesh = CreateCube();
    ScaleEntity(bgmesh, kFloorPlane.scale[0], kFloorPlane.scale[1], kFloorPlane.scale[2]);
    EntityAlpha(bgmesh, kFloorPlane.alpha);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, kFloorPlane.z);
    EntityColor(bgmesh, 0, 0, 255);
    // Tile (i, j) sits at (580 + 88 i, 460 + 95 j): tile (5, 3), the last one, is at (1020, 745).
    for (int i = 0; i < kFloorColumns; ++i) {
        for (int j = 0; j < kFloorRows; ++j) {
            auto tile = discotile::Create(kLevel4bFloorX + kTileStepX * static_cast<float>(i),
                                          kFloorY + kTileStepY * static_cast<float>(j));
            tile->createent();
            discocubes[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = tile;
        }
    }
}

void level4b::buildBackdrop() {
    skysphere1 = makeSkySphere(kLevel4bSky1);
    skysphere2 = makeSkySphere(kLevel4bSky2);
    skysphere3 = makeSkySphere(kLevel4bSky3);
    mesh1 = CreateMesh();
    surf1 = buildStripMesh(mesh1, kCurtainSegments, kCurtainLength);
    mesh2 = CreateMesh();
    surf2 = buildStripMesh(mesh2, kCurtainSegments, kCurtainLength);
    RotateEntity(mesh1, kCurtain1Start[0], kCurtain1Start[1], kCurtain1Start[2]);
    RotateEntity(mesh2, kCurtain2Start[0], kCurtain2Start[1], kCurtain2Start[2]);
}

// With showWarpPoints at 0 this is the plain tick: the ripple frame goes to the floor plane and
// both curtains, and the backdrop's alpha falls from 0.5 at fade 0 to 0 at fade 1. Otherwise the
// exit phase fades the three listed entities.
int level4b::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        const auto& ripple = ripplebgtex[static_cast<std::size_t>(index)];
        for (TMesh* mesh : {bgmesh, mesh1, mesh2})
            if (mesh != nullptr) EntityTexture(mesh, ripple);
        if (practicemode == 1) timeout.tick(*this, kLevel4bTimeoutDeathTick);
        if (bgmesh != nullptr) EntityAlpha(bgmesh, 0.5f - fade / 2);
        return 0;
    }
    // Comparing before and after the exit phase finds the one tick on which the borders hide, so
    // the tiles are hidden and the third sky shown only once.
    const int wasHidden = bordershidden;
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}});
    if (wasHidden == 0 && bordershidden == 1) {
        forEachTile([](discotile& tile) { tile.hide(); });
        if (skysphere3 != nullptr) ShowEntity(skysphere3);
    }
    return 0;
}

int level4b::backgrounds(float, float, int) {
    // The floor steps once per tick, whatever the setting.
    if (practicemode == 1) forEachTile([](discotile& tile) { tile.Update(); });
    if (::backgrounds != 1) return 0;
    // ready gates the climb, and it stops once meshalpha reaches 1, a hundred steps of 0.01.
    if (ready == 1 && meshalpha < 1) meshalpha += kMeshAlphaStep;
    for (TMesh* sky : {skysphere3, skysphere1, skysphere2})
        if (sky != nullptr) TurnEntity(sky, 0, kLevel4bSkyTurn, 0);
    waveCurtains();
    return 0;
}

// The curtains wave by the millisecond clock (the manual one in headless runs).
void level4b::waveCurtains() {
    if (mesh1 == nullptr || mesh2 == nullptr) return;
    // Rounds down to a multiple of 4: a clock of 1003 ms gives 1000, so both curtains wave in the
    // same phase.
    const float w4 = static_cast<float>(4 * (platform::millisecs() / 4));  // waveStripMesh takes ms / 4
    waveStripMesh(mesh1, surf1, kCurtainDepth, w4);
    waveStripMesh(mesh2, surf2, kCurtainDepth, w4);
    for (const auto& [mesh, place] : {std::pair{mesh1, kCurtain1}, std::pair{mesh2, kCurtain2}}) {
        PositionEntity(mesh, place.at[0], place.at[1], place.at[2]);
        ScaleEntity(mesh, kCurtainScale[0], kCurtainScale[1], kCurtainScale[2]);
        EntityColor(mesh, 0, 0, 255);
        EntityAlpha(mesh, 1);
        RotateEntity(mesh, place.rotation[0], place.rotation[1], place.rotation[2]);
    }
}

int level4b::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithSway(*this, kLevel4bSway, cam, bgcam); }

int level4b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kLevel4bCameraSteps, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level4b::checkbordercollisions(float x, float y) {
    // Returns 0 when the point is within 3 of any wall and 1 otherwise, in both forms.
    if (practicemode == 1) return touchesAnySegment(kRectangle, x, y, kLevel4bBulletReach) == 1 ? 0 : 1;
    p = kLevel4bOutline;
    std::array<WallSegment, kOutlineCorners> walls{};
    for (std::size_t k = 0; k < walls.size(); ++k) {
        const poly_vert& a = p[k];
        const poly_vert& b = p[(k + 1) % p.size()];
        walls[k] = {a.x, -a.y, b.x, -b.y};
    }
    return touchesAnySegment(walls, x, y, kLevel4bBulletReach) == 1 ? 0 : 1;
}

// Returns 1 only on a draw of 2 from 0 .. 2, one draw in three.
int level4b::getbonus() { return Rand(0, 2) == 2 ? 1 : 0; }

int level4b::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    freeEntityRef(mesh1);
    freeEntityRef(mesh2);
    surf1 = nullptr;
    surf2 = nullptr;
    // Nulling each slot after freeing it makes later floor walks find no tiles.
    for (auto& column : discocubes) {
        for (auto& tile : column) {
            if (tile) tile->Free();
            tile = nullptr;
        }
    }
    return 0;
}

void level4b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    if (practicemode != 1) return;
    // Reported only in the challenge, where the floor exists.
    out.emplace_back("alllit", alllit);
    out.emplace_back("littiles", litTiles());
}

// ---------------------------------------------------------------------------------------------
// The dance floor.

int level4b::checktrapcollisions(player& p1) {
    if (practicemode != 1) return 0;
    forEachTile([&p1](discotile& tile) { tile.checkplayercollisions(p1); });
    // alllit only ever goes to 1 here; resetproperties and practicereset are what clear it.
    if (alllit == 0 && litTiles() == kFloorColumns * kFloorRows) alllit = 1;
    return 0;
}

// Test each enemy against every tile; the normal form has no floor and returns at once.
int level4b::checkenemytrapcollisions(enemybase& enemy) {
    if (practicemode != 1) return 0;
    forEachTile([&enemy](discotile& tile) { tile.checkenemycollisions(enemy); });
    return 0;
}

void level4b::darkenFloor() {
    forEachTile([](discotile& tile) { tile.growing = 0; });
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level4b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // The parameters are stored on every call, so switching practicemode takes effect on the next
    // tick.
    storeStageParams(*this, practicemode == 1 ? kLevel4bChallengeParams : kLevel4bParams);
    // Counted once before the rows run, so every row on one tick sees the same count and turrets
    // spawned this tick are not included.
    turretsInPlay = 0;
    for (const auto& enemy : enemylist) turretsInPlay += enemy->isRingshot == 1 ? 1 : 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    if (practicemode == 1) {
        runChallenge(w, canmove, gametimer);
        // The challenge returns alllit rather than an exit verdict, so the wave ends once the
        // floor is fully lit.
        return alllit;
    }
    if (canmove != 1 || gametimer <= 0) return 0;
    for (const CappedRule& row : kLevel4bWave)
        if (row.rule.due(gametimer) && turretsInPlay < row.cap) (this->*row.rule.spawn)(w);
    // Bonus rows run only with extra exits unlocked and before bonusendtime, on top of the normal
    // rows.
    if (exitsunlocked > 0 && gametimer < bonusendtime) runWaveRules<level4b>(kLevel4bBonusRun, *this, w, gametimer);
    // Without extra exits the bonus end ends nothing: a combo kept at the exit 2 target after
    // the deadline lets the wave go on until it drops.
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level4b::sideGrunt(WaveLists& w) { level4bSpawnGrunt(w, sidePoint(), kSlowGruntSpeed); }
void level4b::rightTurret(WaveLists& w) { level4bSpawnTurret(w, rightTurretPoint(), kLevel4bTurretInterval, false); }
void level4b::leftGrunt(WaveLists& w) {
    // Left grunts come from a fixed x of 480 with y 550 .. 650, at three times the side grunts'
    // speed.
    level4bSpawnGrunt(w, {480, static_cast<float>(600 + Rand(-50, 50))}, kLevel4bGruntSpeed);
}
void level4b::leftTurret(WaveLists& w) { level4bSpawnTurret(w, leftTurretPoint(), kLevel4bTurretInterval, false); }
void level4b::rightGrunt(WaveLists& w) {
    const auto x = static_cast<float>(1110 + Rand(-50, 10));
    level4bSpawnGrunt(w, {x, static_cast<float>(600 + Rand(-50, 50))}, kLevel4bGruntSpeed);
}
void level4b::leftTrailTurret(WaveLists& w) { level4bSpawnTurret(w, leftTurretPoint(), kLevel4bTurretInterval, true); }
void level4b::bonusGrunt(WaveLists& w) { level4bSpawnGrunt(w, sidePoint(), kLevel4bGruntSpeed); }
void level4b::bonusTurret(WaveLists& w) { level4bSpawnTurret(w, sidePoint(), kBonusTurretInterval, false); }

// The challenge: spikers until the floor is lit or the time runs out. Once lit, the wave ends;
// run out, the enemies vanish, the floor goes dark and the ship dies 120 ticks later.
void level4b::runChallenge(WaveLists& w, int canmove, int gametimer) {
    // Tested before the time limit, so a floor lit on the last tick still counts as a win and no
    // death is started.
    if (alllit == 1) {
        level4bFreeAllEnemies(w.enemylist);
        return;
    }
    // Repeats on every call past the limit: enemies freed and the floor darkened again each time,
    // while Update counts down the death.
    if (gametimer >= kChallengeTimeLimit) {
        level4bFreeAllEnemies(w.enemylist);
        darkenFloor();
        timeout.startdeathcounter = 1;
        return;
    }
    // Spikers come only on ticks that are multiples of 50 (50, 100, ...), and not while the ship
    // cannot move.
    if (canmove != 1 || gametimer <= 0 || gametimer % kSpikerEvery != 0) return;
    float x = 0, y = 0;
    // Draw 0 is the left edge (x 520), 1 the right edge (x 1080), 2 the top (y 400), and 3 the
    // bottom (y 800); the other coordinate is random along that edge.
    switch (Rand(0, 3)) {
    case 0: x = 520, y = static_cast<float>(Rand(400, 800)); break;
    case 1: x = 1080, y = static_cast<float>(Rand(400, 800)); break;
    case 2: x = static_cast<float>(Rand(520, 1080)), y = 400; break;
    default: x = static_cast<float>(Rand(520, 1080)), y = 800; break;
    }
    auto walker = spawnWithMarker(w.spawnpointlist, [&] { return spiker::Create(x, y, "grunt12", 1.5f, 90, 0); }, x, y,
                                  kSpikerWarning);
    walker->canHitTraps = 1;
}

int level4b::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                        int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    // Cleared before the base HUD draws, so only the challenge's timed HUD can fill them on this
    // tick.
    hudextraline1.clear();
    hudextraline2.clear();
    // The last argument tells the timed HUD whether the floor is still unlit.
    if (practicemode == 1) timedChallengeHud(*this, textlist, gametimer, alllit == 0);
    borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives, multiplier,
                           enemiesshot, multipliercounter);
    if (practicemode == 1) drawChallengeClock(*this);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The challenge state and record: the fastest lit floor, in the record of level 4, variant b.

int level4b::resetproperties() {
    borderbase::resetproperties();
    // Only the challenge has tiles to darken; alllit and the timeout are cleared in both forms.
    if (practicemode == 1) darkenFloor();
    alllit = 0;
    timeout.clear(*this);
    return 0;
}

int level4b::practicereset(EnemyList&) {
    if (practicemode == 1) darkenFloor();
    alllit = 0;
    timeout.clear(*this);
    return 0;
}

int level4b::getchallenge(int, std::int64_t, int, int secs, int tick) {
    if (practicemode != 1 || alllit != 1) return 0;
    // Stage record (4, 1) is level 4, variant b; only a lit floor reaches here, and a time is
    // stored only if it beats the one held.
    storeBetterTime(stageRecord(4, 1), secs, tick, gotnewchallengescore);
    return 1;
}
