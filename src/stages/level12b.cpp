/*
 * Runs two different stages on one scene. In normal mode there is a floor plane under a border
 * rolled 90 degrees, with cages, paired timed spinners and bonus grunts spawned round six points.
 * In challenge mode (practicemode 1) there is a ringed arena where leaving the ring is a trap,
 * with gunners and bombs from a rim and four orbiting spinners. createent picks the border and
 * floor by practicemode, and GetData, drawlines and checktrapcollisions branch on it the same way.
 * backgrounds steps the skies and the rising rock field every tick. Update animates the floor or,
 * once warp points show, runs the shared exit phase.
 */
#include "stages/level12b.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/challenge5abomb.h"
#include "enemies/grunt.h"
#include "enemies/gunners.h"
#include "enemies/homing_chasers.h"
#include "enemies/orbital_spinner.h"
#include "enemies/timed_spinner.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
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
// The scene (world coordinates). Both borders stand rolled by 90 degrees.

constexpr float kLevel12bRoll = 90;
// The normal border takes its mesh from newborder12cmesh. The challenge border uses a numbered
// mesh at scale 70 against the normal border's 100.
const BorderLook kLevel12bNormalArena = {.scale = {100, 100, 100}, .shineShrink = 0.1f, .blend = 3, .source = &newborder12cmesh};
const BorderLook kLevel12bChallengeArena = {.mesh = 9, .scale = {70, 70, 70}, .shineShrink = 0.1f};
constexpr std::array<float, 3> kLevel12bFloorScale = {100, 100, 1};
constexpr float kLevel12bFloorAlpha = 0.25f;
constexpr float kLevel12bFloorZ = 10;
// Radius of the blue ripple floor of the challenge.
constexpr float kChallengeFloorRadius = 510;
constexpr float kLevel12bChallengeZoom = 0.0018f;

const SkyLook kLevel12bSky1 = {.texture = &sky7tex, .scale = 200, .alpha = 0.25f, .blend = 1};
const SkyLook kLevel12bSky2 = {.texture = &sky7tex, .scale = 100, .alpha = 0.3f};
const SkyLook kLevel12bSky3 = {.texture = &sky7tex, .scale = 160, .alpha = 0.2f, .rotation = {0, 90, 0}, .hidden = true};
const SkyMotion kLevel12bSky1Motion = {.baseAlpha = 0.6f, .turn = {0.1f, 0.1f, 0}};
const SkyMotion kLevel12bSky2Motion = {.baseAlpha = 0.5f, .turn = {0.1f, 0.1f, 0}};
const SkyMotion kLevel12bSky3Motion = {.baseAlpha = 0.5f, .turn = {0.025f, 0, 0}};

// The backdrop rocks come towards the far side: depth rises, faster while the border shows.
// The backdrop rocks: spiky rocks on a ring of step 16, longer in depth, glowing yellow to orange.
const BackdropFieldRow kLevel12bRockField = {.count = level12b::kRocks,
                                     .mesh = &mesh12aspikey,
                                     .texture = &metaltex,
                                     .speedMin = 0.1f,
                                     .ringStep = 16,
                                     .sizeBase = {2, 2, 4},
                                     .sizePerSpeed = 3.5f,
                                     .shininess = 1};
// Alpha steps per tick: rocks gain 0.04 while below depth 0 and lose 0.025 above 150 once borders
// are hidden.
constexpr float kLevel12bRockFadeIn = 0.04f, kLevel12bRockFadeOut = 0.025f;
constexpr float kRockRise = 1.5f, kHiddenRiseDivisor = 20;
// Rocks past depth 200 wrap to −70 with an alpha of 0, so each new pass begins invisible and fades
// in on the way up to 0.
constexpr float kHiddenFadeAbove = 150, kRockFarLimit = 200, kRockRestart = -70;

// The challenge's ring: 72 arcs of 5 degrees, a red glow under a white core.
constexpr int kRingArcs = 72;
constexpr GlowPass kLevel12bRingPasses[] = {{1, 0, 0, 0.8f, 8}, {1, 1, 1, 1, 4}};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel12bParams = {.leveltitle = "Faster, Pussycat!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1800, .exit2combo = 400, .exit3combo = 700,
                             .camspeed = 0.1f, .leveltuning = 20, .levelEnemyFactor = 2, .evilrescuablespeed = 3};

// Three points lie left and three right of the centre x 800, with the middle pair on the line y
// 600. Cages and bonus grunts pick among them at random.
constexpr std::array<std::array<float, 2>, 6> kSixPoints = {
    {{585, 450}, {535, 600}, {585, 745}, {1010, 450}, {1060, 600}, {1010, 745}}};
// Before tick 600, cages come every 3 ticks on top of the cages every 12, so a tick divisible by
// 12 spawns two.
constexpr int kEarlyCageEnd = 600, kEarlyCageEvery = 3;
// A pair of timed spinners is kept up from tick 600 to 2199, and any spinners left are culled
// every tick after 2200.
constexpr int kSpinnersFrom = 600, kSpinnersUntil = 2200;
constexpr int kCageEnd = 2400, kCageEvery = 12;
constexpr int kLevel12bBonusEvery = 2;
constexpr int kLevel12bMarker = 120;
constexpr std::array<std::array<float, 2>, 2> kLevel12bSpinnerPoints = {{{535, 600}, {1060, 600}}};
constexpr float kLevel12bSpinnerSpin = 0.7f, kLevel12bSpinnerEnergy = 60;
constexpr int kSpinnerLife = 1600, kLevel12bSpinnerMarkerSize = 2;

// The challenge: gunners and then bombs from a rim of 380, four orbiting spinners at 1400.
constexpr float kLevel12bRim = 380;
// Gunners come every 20 ticks on ticks 20 to 580 and bombs on ticks 620 to 1380. Tick 600 gets
// neither.
constexpr int kGunnersEnd = 600, kBombsEnd = 1400, kRimEvery = 20;
constexpr int kBombMarker = 30;
constexpr int kOrbitersAt = 1400;
// From this tick on, GetData reports the challenge as over.
constexpr int kLevel12bChallengeEnd = 2400;

std::array<float, 2> oneOfSix() { return kSixPoints[static_cast<std::size_t>(Rand(0, 5))]; }

// A random whole-degree angle on the rim of radius 380 round the arena centre (800, 600), rounded
// to whole units. For example, r = 90 gives (1180, 600).
std::array<float, 2> rimPoint() {
    const auto r = static_cast<float>(Rand(0, 359));
    return {std::round(800 + kLevel12bRim * sinDeg(r)), std::round(600 + kLevel12bRim * cosDeg(r))};
}

}  // namespace

void level12b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("bordershidden", bordershidden);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level12b::createent() {
    // The challenge gets its own zoom, no bonus shots, the challenge border and a blue ripple
    // floor. Normal mode places a scaled floor plane at world (800, −600).
    if (practicemode == 1) {
        camzoom2d = kLevel12bChallengeZoom;
        practiceallowbonus = 0;
        buildBorder(kLevel12bChallengeArena, ent1, shineent1);
        bgmesh = buildRippleFloor(kChallengeFloorRadius, kChallengeFloorRadius, 1, 0);
        EntityColor(bgmesh, 0, 0, 255);
    } else {
        buildBorder(kLevel12bNormalArena, ent1, shineent1);
        bgmesh = CopyMesh(mesh12cbase);
        ScaleEntity(bgmesh, kLevel12bFloorScale[0], kLevel12bFloorScale[1], kLevel12bFloorScale[2]);
        EntityAlpha(bgmesh, kLevel12bFloorAlpha);
        EntityFX(bgmesh, 1);
        PositionEntity(bgmesh, 800, -600, kLevel12bFloorZ);
        EntityColor(bgmesh, 0, 0, 255);
        RotateEntity(bgmesh, 0, 0, kLevel12bRoll);
    }
    // Both borders and the shine copy stand rolled 90 degrees. The normal floor plane is rolled to
    // match inside its own branch.
    RotateEntity(ent1, 0, 0, kLevel12bRoll);
    RotateEntity(shineent1, 0, 0, kLevel12bRoll);
    EntityShininess(shineent1, 1);
    // ::backgrounds is the global setting, not the member function. With it off, the sky pointers
    // stay null and backgrounds() skips stepRocks.
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel12bSky1);
        skysphere2 = makeSkySphere(kLevel12bSky2);
        skysphere3 = makeSkySphere(kLevel12bSky3);
        buildBackdropField(kLevel12bRockField, rocks);
    }
    return 0;
}


int level12b::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        animateBackPlane(bgmesh, index, camtimer, fade);
        return 0;
    }
    // The result of the exit phase is dropped, so Update returns 0 in both branches.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr, {},
                   kExitAreaScaleUsual, kExitsInMadeOrderFromHiding);
    return 0;
}

int level12b::backgrounds(float, float, int) {
    if (::backgrounds != 1) return 0;
    animateSky(skysphere1, kLevel12bSky1Motion, 0);
    animateSky(skysphere2, kLevel12bSky2Motion, 0);
    animateSky(skysphere3, kLevel12bSky3Motion, 0);
    stepRocks();
    return 0;
}

// Rocks rise from below 0 (fading in) to 200 and start again at -70; in the exit phase they
// slow down and fade out above 150.
void level12b::stepRocks() {
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        TMesh* rock = rocks.field.objects[i];
        float& z = rocks.field.z[i];
        float& alpha = rocks.field.alpha[i];
        const float speed = rocks.field.speed[i];
        // Fade-in happens only below depth 0. A rock restarted at −70 at speed 1 climbs 1.5 per
        // tick, so it gains alpha on 47 ticks.
        if (z < 0) alpha += kLevel12bRockFadeIn;
        EntityAlpha(rock, alpha);
        // The glow sprite is moved to the rock's position before the rock takes its new depth.
        if (rocks.sprites[i] != nullptr) PositionEntity(rocks.sprites[i], EntityX(rock), EntityY(rock), EntityZ(rock));
        PositionEntity(rock, EntityX(rock), EntityY(rock), z);
        // While the border shows, rocks rise 1.5 × speed per tick and tumble in proportion to
        // speed. At speed 1 the climb from −70 to 200 takes 180 ticks.
        if (bordershidden == 0) {
            z += kRockRise * speed;
            TurnEntity(rock, 4 * speed, speed, 2 * speed);
        } else {
            z += speed / kHiddenRiseDivisor;
            TurnEntity(rock, 0.1f, 0.1f, 0.05f);
            if (z > kHiddenFadeAbove) {
                alpha -= kLevel12bRockFadeOut;
                if (alpha <= 0) {
                    z = kRockRestart;
                    alpha = 0;
                }
            }
        }
        if (z > kRockFarLimit) {
            z = kRockRestart;
            alpha = 0;
        }
    }
}

int level12b::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level12b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraAnchored, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level12b::getbonus() { return drawBonus(kBonusLaserMostly, practicemode); }

int level12b::checkbordercollisions(float x, float y) { return kBorderLevel12b.keeps(practicemode, x, y); }

int level12b::drawlines() {
    // The ring exists only in the challenge and only while borders show. checktrapcollisions uses
    // the same condition, so a ring that is not drawn never counts as a trap.
    if (practicemode != 1 || bordershidden != 0) return 0;
    // The arcs are built once, on the first call, and kept. Arc i runs from 5i to 5(i+1) degrees
    // round world centre (800, −600), so arc 0 goes from (800 + kRingRadius, −600) to the point 5
    // degrees further round.
    static const auto ring = [] {
        std::array<WallSegment, kRingArcs> arcs{};
        for (int i = 0; i < kRingArcs; ++i) {
            const auto a = static_cast<float>(5 * i), b = static_cast<float>(5 * (i + 1));
            arcs[static_cast<std::size_t>(i)] = {800 + kRingRadius * cosDeg(a), -600 + kRingRadius * sinDeg(a),
                                                 800 + kRingRadius * cosDeg(b), -600 + kRingRadius * sinDeg(b)};
        }
        return arcs;
    }();
    drawGlowSegments(ring, 0, kLevel12bRingPasses);
    return 0;
}

int level12b::checktrapcollisions(player& p1) {
    if (practicemode != 1 || bordershidden != 0) return 0;
    // Returns 1, a trap hit, when the ship is outside the circle of radius kRingRadius round (800,
    // 600). The ship's y is negated to match that centre.
    return pointInEllipse(p1.x, -p1.y, 800, 600, kRingRadius, kRingRadius) == 0 ? 1 : 0;
}

int level12b::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    freeBackdropField(rocks);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave scripts.

int level12b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                      TextList& textlist, int combo, GlBulletList&) {
    // The params are stored on every call, before the early return for a paused wave or the set-up
    // call.
    storeStageParams(*this, kLevel12bParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    if (practicemode == 1) {
        challengeWave(t, spawnpointlist, enemylist);
        // In challenge mode the end of the wave is fixed at tick 2400, not judged from exits.
        return t >= kLevel12bChallengeEnd ? 1 : 0;
    }
    normalWave(t, spawnpointlist, enemylist);
    return judgeExits(t, combo, textlist, WaveEnd::AfterBonusEndWithExits);
}

void level12b::normalWave(int t, SpawnList& spawnpointlist, EnemyList& enemylist) {
    // Each call spawns one blob cage, behind a spawn marker, at a random one of the six points.
    auto cage = [&spawnpointlist] {
        const auto at = oneOfSix();
        spawnWithMarker(spawnpointlist, [&] { return blobcage::Create(at[0], at[1], "12c", 2.5f, 0, 0); }, at[0], at[1], kLevel12bMarker);
    };
    if (t < kEarlyCageEnd && t % kEarlyCageEvery == 0) cage();
    // A new pair comes only when no timed spinner is alive or waiting in a spawn marker, so each
    // pair must be gone before the next appears.
    if (t >= kSpinnersFrom && t < kSpinnersUntil && !timedSpinnerAround(spawnpointlist, enemylist)) {
        for (const auto& at : kLevel12bSpinnerPoints) {
            auto s = spawnWithMarker(spawnpointlist, [&] { return timedSpinner::Create(at[0], at[1], "", 0, 0, 5); }, at[0],
                                     at[1], kLevel12bMarker, kLevel12bSpinnerMarkerSize);
            s->spinspeed = kLevel12bSpinnerSpin;
            s->energy = kLevel12bSpinnerEnergy;
            s->canNudge = 0;
            s->life = kSpinnerLife;
        }
    }
    if (t < kCageEnd && t % kCageEvery == 0) cage();
    // Bonus grunts come every 2 ticks while exits are unlocked and t is below the stored
    // bonusendtime.
    if (exitsunlocked > 0 && t < bonusendtime && t % kLevel12bBonusEvery == 0) {
        const auto at = oneOfSix();
        spawnWithMarker(spawnpointlist, [&] { return grunt::Create(at[0], at[1], "grunt12", 1.2f, 0, 0); }, at[0], at[1], kLevel12bMarker);
    }
    // After tick 2200, any timed spinner left, alive or still in a marker, is removed each tick.
    if (t > kSpinnersUntil) cullTimedSpinners(spawnpointlist, enemylist);
}

// Checks markers as well as enemies, so a pair that is still appearing blocks a second pair.
bool level12b::timedSpinnerAround(SpawnList& spawnpointlist, EnemyList& enemylist) {
    for (const auto& enemy : enemylist)
        if (enemy->istimedspinner == 1) return true;
    for (const auto& marker : spawnpointlist)
        if (marker->enemy && marker->enemy->istimedspinner == 1) return true;
    return false;
}

// Frees each timed spinner before unlinking it. For a marker that carries one, both the carried
// enemy and the marker are freed.
void level12b::cullTimedSpinners(SpawnList& spawnpointlist, EnemyList& enemylist) {
    for (const auto& enemy : enemylist) {
        if (enemy->istimedspinner != 1) continue;
        enemy->Free();
        enemylist.remove(enemy);
    }
    for (const auto& marker : spawnpointlist) {
        if (!marker->enemy || marker->enemy->istimedspinner != 1) continue;
        marker->enemy->Free();
        marker->Free();
        spawnpointlist.remove(marker);
    }
}

void level12b::challengeWave(int t, SpawnList& spawnpointlist, EnemyList& enemylist) {
    // Each gunner and each bomb appears at a fresh random rim point.
    if (t < kGunnersEnd && t % kRimEvery == 0) {
        const auto at = rimPoint();
        auto gunner = spawnWithMarker(spawnpointlist, [&] { return threeway::Create(at[0], at[1], "grunt12", 0, 0, 12); },
                                      at[0], at[1], kLevel12bMarker);
        gunner->useamod = 1;
    }
    if (t > kGunnersEnd && t < kBombsEnd && t % kRimEvery == 0) {
        const auto at = rimPoint();
        // Bombs pass a marker value of 30, where the gunners pass 120.
        spawnWithMarker(spawnpointlist, [&] { return challenge5abomb::Create(at[0], at[1], "grunt3", 2.5f, 270, 0); }, at[0], at[1],
                        kBombMarker);
    }
    // On exactly tick 1400, four orbital spinners are added straight to the enemy list, without
    // markers, with the angles 0, 90, 180 and 270 passed in.
    if (t == kOrbitersAt)
        for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f})
            enemylist.addLast(orbitalspinner::Create(0, 0, "grunt12", 1.2f, angle, 2));
}

// ---------------------------------------------------------------------------------------------
// The challenge record: the best combo, kept in the record of level 12, variant b.

int level12b::getchallenge(int, std::int64_t, int combo, int, int) {
    // Outside challenge mode nothing is stored.
    if (practicemode != 1) return 0;
    storeBetterRecord(stageRecord(12, 1), combo, true, gotnewchallengescore);
    // Any call in challenge mode reports the challenge as won. Only the record depends on the
    // combo.
    return 1;
}
