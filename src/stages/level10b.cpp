/*
 * Runs the "Brain Melty!" wave: a round arena with a tumbling ball and four turning spikes at its
 * centre, a ring of twenty turrets at radius 442 and, with backgrounds on, drifting suns behind.
 * In phase one four bullet streams leave the centre once the ship has been free to move for 120
 * ticks; laserangle turns them and also aims the yellow sparks in addeffects. When no enemy
 * answers isCrawl before tick 2400, GetData sets phase2. Then addeffects grows the blast through
 * lastrad, Update hides the centre and a big heart arrives; killing it wins. If turrets remain at
 * 2400 they are killed and the wave fails a tick later.
 */
#include "stages/level10b.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/bigheart.h"
#include "enemies/enemybullet.h"
#include "enemies/ring_orbiters.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/camera_rows.h"
#include "stages/challenge_timeout.h"
#include "stages/exit_phase.h"
#include "stages/respawn_rules.h"
#include "stages/single_exit.h"
#include "stages/stage_params.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

const BorderLook kLevel10bArena = {.mesh = 9, .scale = {60, 60, 60}, .shineShrink = 0.1f, .blend = 3};
constexpr float kLevel10bFloorScale = 470, kLevel10bFloorDepth = 0.1f, kLevel10bFloorZ = 10;
// The shine ball is one unit larger than the ball, so it wraps it as a blended shell.
constexpr float kLevel10bBallScale = 50, kShineBallScale = 51;
// The spikes sit 250 from the centre and turn 0.5 degree per Update in phase one.
constexpr float kSpikeCircle = 250, kSpikeTurn = 0.5f;
constexpr std::array<float, 3> kSpikeScale = {10, 20, 20};

// The suns drift towards the backdrop camera; in the blast they rush (speed 4) and the camera
// zooms out to 0.3.
constexpr float kSunRingStep = 16;
const DriftParams kSunDrift = {.fadeOutOnlyWhenBordersHidden = true,
                               .turn = {0.2f, 1, 0.2f},
                               .turnScalesWithSpeed = true,
                               .hiddenFixedStep = 0.001f};
const SpriteLook kSunGlow = {.texture = &blobtex, .colour = {255, 255, 0}};
// Once stepBackdropZoom reports the blast zoom, every sun's speed is set to 4.
constexpr float kLevel10bBlastZoom = 0.3f, kBlastSunSpeed = 4;

// Enemy bullets live inside the circle of 440; while the blast is small the centre (40) and the
// spikes (30 round each) stop them too.
constexpr ArenaEllipse kLevel10bBulletCircle = {.rx = 440, .ry = 440};
// Bullets within 40 of the centre, or within 30 of any spike, are stopped.
constexpr float kCentreReach = 40, kSpikeReach = 30;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel10bParams = {.leveltitle = "Brain Melty!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1300, .exit2combo = 450, .exit3combo = 600,
                             .camspeed = 0.8f, .leveltuning = 2};
constexpr int kLevel10bDeadline = 2400;
// Update's timer must pass 120 before streams fire and laserangle turns; until then the angle is
// held at 45.
constexpr int kFreeTicksBeforeStreams = 120;
constexpr float kStreamStart = 45, kStreamTurn = 0.5f;
constexpr int kLevel10bStreamEvery = 4;
// Stream bullets start 40 from the centre.
constexpr float kStreamOffset = 40, kLevel10bStreamSpeed = 3, kStreamBulletStart = 20, kStreamDistance = 40;
constexpr int kLevel10bOrbiterEvery = 200;
constexpr std::initializer_list<float> kLevel10bOrbiterRadii = {380};
constexpr int kHeartGoneCheckedAbove = 164;

// The turret ring: twenty, 18 degrees apart, neighbours 60 ticks apart in their firing.
constexpr int kTurrets = 20;
// 20 x 18 = 360, so the turrets close the full circle.
constexpr float kTurretRadius = 442, kTurretTurn = -0.2f, kTurretSpacing = 18;
// Even turrets get phase 60 and odd ones 0, so neighbours are 60 ticks apart.
constexpr float kEvenPhase = 60, kOddPhase = 0;

constexpr int kChallengeWinSecs = 16;

// Turret i is made at radius 442 with angle 18 i. It is called at camtimer 1 and again from
// practicereset after the list has been cleared.
void addTurretRing(EnemyList& enemylist) {
    for (int i = 0; i < kTurrets; ++i) {
        const float phase = i % 2 == 0 ? kEvenPhase : kOddPhase;
        enemylist.addLast(
            laser10b::Create(kTurretRadius, 0, "", kTurretTurn, kTurretSpacing * static_cast<float>(i), phase));
    }
}

}  // namespace

void level10b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("phase2", phase2);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level10b::createent() {
    targettype = 1;
    buildBorder(kLevel10bArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    bgmesh = buildRippleFloor(kLevel10bFloorScale, kLevel10bFloorScale, kLevel10bFloorDepth, kLevel10bFloorZ);
    // Both 64-segment spheres are centred at world (800, -600).
    ball = CreateSphere(64);
    ScaleEntity(ball, kLevel10bBallScale, kLevel10bBallScale, kLevel10bBallScale);
    PositionEntity(ball, 800, -600, 0);
    EntityTexture(ball, metaltex);
    EntityType(ball, 2);
    shineball = CreateSphere(64);
    ScaleEntity(shineball, kShineBallScale, kShineBallScale, kShineBallScale);
    EntityBlend(shineball, 3);
    EntityAlpha(shineball, 0.6f);
    PositionEntity(shineball, 800, -600, 0);
    // Spike i starts at 90 i; from the first placeSpikes on it sits at spikeangle + 90 i, and
    // resetproperties starts spikeangle at 45.
    for (std::size_t i = 0; i < spikes.size(); ++i) {
        const float a = 90 * static_cast<float>(i);
        TMesh* spike = CopyMesh(mesh10bspikes);
        ScaleEntity(spike, kSpikeScale[0], kSpikeScale[1], kSpikeScale[2]);
        RotateEntity(spike, 0, 0, a);
        EntityTexture(spike, metaltex);
        EntityShininess(spike, 1);
        PositionEntity(spike, 800 + kSpikeCircle * cosDeg(a), -600 + kSpikeCircle * sinDeg(a), 0);
        EntityType(spike, 2);
        spikes[i] = spike;
    }
    // Skies and suns exist only with the backgrounds setting on; backgrounds returns early
    // otherwise, and its glow loop skips null sprites.
    if (::backgrounds == 1) {
        buildSkyTrio(skies);
        buildSuns();
    }
    p1starty = -700;
    return 0;
}

// Each sun and its glow share index k: rocks holds the mesh, depth and speed, and spr holds the
// glow that backgrounds keeps on the sun.
void level10b::buildSuns() {
    for (int i = 0; i < kSuns; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SpriteLook glow = kSunGlow;
        glow.colour[1] = static_cast<float>(Rand(100, 255));
        spr[k] = makeBackdropSprite(glow);
        TMesh* sun = CopyMesh(mesh8bsun);
        const auto z = static_cast<float>(Rand(-10, 200));
        const float speed = Rnd(0, 0.001f);
        const float r = std::round(Rnd(10, 150));
        // speed is at most 0.001, so a sun's size runs from 5 to about 5.02 and its glow from 18
        // to about 18.06.
        const float size = 5 + 24.5f * speed;
        ScaleEntity(sun, size, size, size);
        const float glowSize = 18 + 60.5f * speed;
        ScaleSprite(spr[k], glowSize, glowSize);
        // Ring point for sun i with step 16 and a radius of 30 to 170, since r is rounded from 10
        // to 150.
        const auto at = backdropRingPoint(i, kSunRingStep, r + 20);
        PositionEntity(sun, at[0], at[1], z);
        const auto pitch = static_cast<float>(Rand(0, 360));
        const auto yaw = static_cast<float>(Rand(0, 360));
        const auto roll = static_cast<float>(Rand(0, 360));
        RotateEntity(sun, pitch, yaw, roll);
        // Each sun starts fully transparent.
        EntityAlpha(sun, 0);
        EntityTexture(sun, metaltex);
        rocks.add(sun, z, speed);
    }
}

// Missing spikes are skipped; the shared angle lives in spikeangle, not per spike.
void level10b::placeSpikes() {
    for (std::size_t i = 0; i < spikes.size(); ++i) {
        const float a = spikeangle + 90 * static_cast<float>(i);
        if (spikes[i] == nullptr) continue;
        RotateEntity(spikes[i], 0, 0, a);
        PositionEntity(spikes[i], 800 + kSpikeCircle * cosDeg(a), -600 + kSpikeCircle * sinDeg(a), 0);
    }
}

// Shows or hides the whole centre: the four spikes, the shell and the ball.
void level10b::showCentre(bool shown) {
    for (TMesh* piece : {spikes[0], spikes[1], spikes[2], spikes[3], shineball, ball}) {
        if (piece == nullptr) continue;
        if (shown) {
            ShowEntity(piece);
        } else {
            HideEntity(piece);
        }
    }
}

int level10b::backgrounds(float overlayfade, float bgfade, int bglevelover) {
    if (::backgrounds != 1) return 0;
    animateSkyTrio(skies, overlayfade + bgfade);
    // The suns rush at speed 4 on each call where stepBackdropZoom returns true; the shuffled flag
    // lets their depths be scattered to -200..200 only the first time.
    if (stepBackdropZoom(*this, zmtm, lastrad, bglevelover, kLevel10bBlastZoom)) {
        for (float& speed : rocks.speed) speed = kBlastSunSpeed;
        if (shuffled == 0) {
            shuffled = 1;
            for (float& z : rocks.z) z = static_cast<float>(Rand(-200, 200));
        }
    }
    updateDriftField(rocks, kSunDrift, bordershidden, ready);
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        TSprite* glow = spr[i];
        if (glow == nullptr) continue;
        TMesh* sun = rocks.objects[i];
        // Each glow copies its sun's alpha and position and gets a fresh green of 220 to 255 every
        // frame, so it flickers.
        EntityAlpha(glow, rocks.alpha[i]);
        EntityColor(glow, 0, static_cast<float>(Rand(220, 255)), 0);
        PositionEntity(glow, EntityX(sun), EntityY(sun), EntityZ(sun));
    }
    return 0;
}

int level10b::Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) {
    hudextraline1.clear();
    hudextraline2.clear();
    // In the challenge the HUD shows the running seconds instead of the timeout lines.
    if (practicemode == 1) {
        hudextraline1 = "Seconds: ";
        hudextraline2 = challengeClockText(secs, thistick);
    } else if (bordershidden == 0 && phase2 == 0) {
        timeoutLines(*this, gametimer);
    }
    if (showWarpPoints == 0) {
        if (phase2 == 0) {
            // timer counts only while the ship can move and drops to 0 otherwise, so after a death
            // the streams pause for another 120 ticks and laserangle snaps back to 45.
            timer = p1canmove == 1 ? timer + 1 : 0;
            laserangle = timer > kFreeTicksBeforeStreams ? laserangle + kStreamTurn : kStreamStart;
            spikeangle += kSpikeTurn;
            placeSpikes();
            // The ball tumbles one degree on each axis per tick.
            if (ball != nullptr) TurnEntity(ball, 1, 1, 1);
            if (shineball != nullptr) EntityTexture(shineball, cubeTex);
        } else {
            // In phase two timer drives growBlast.
            ++timer;
            // The centre is hidden on the tick the blast radius equals kHeartArrivesAt, the same
            // test GetData uses for the heart.
            if (lastrad == kHeartArrivesAt) showCentre(false);
        }
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        rippleFloor(bgmesh, index, camtimer, fade);
        return 0;
    }
    // The exit phase fades the wall, its shine and the floor; the callback hides the centre.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                   [this] { showCentre(false); }, kExitAreaScaleUsual, kExitsFromHiding);
    return 0;
}

int level10b::addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList&) {
    if (phase2 == 0 && bordershidden == 0) {
        for (int k = 0; k < 4; ++k) {
            // Sparks use -laserangle in world coordinates (y up) while bullets use +laserangle in
            // arena coordinates (y down), so both leave the same four points: arena 45 is world
            // -45.
            const float a = -laserangle + 90 * static_cast<float>(k);
            // A spread of -6 to 3 degrees fans each stream slightly.
            const float spread = Rnd(-6, 3);
            glshriplist.addLast(glshrap::Create(800 + kStreamOffset * cosDeg(a), -600 + kStreamOffset * sinDeg(a),
                                                a + spread, 255, 255, 0, 1, 3, 0, 0));
        }
    }
    if (phase2 == 1) growBlast(lastrad, timer, flameringlist);
    return 0;
}

int level10b::addinitialenemies(EnemyList& enemylist) {
    // Only at camtimer 1, so the ring is added once per run.
    if (camtimer == 1) addTurretRing(enemylist);
    return 0;
}

int level10b::rotatecam(TCamera* cam, TCamera* bgcam) {
    return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam);
}

int level10b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraClamped, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level10b::resettime(int, int deadtime) { return restartTick(ClockRestart::Continue, deadtime); }
int level10b::getbonus() { return drawBonus(kBonusLaserOnly, practicemode); }

// Returns 0 where a bullet at world (x, y) is stopped; y is negated into arena coordinates for the
// centre and spike tests.
int level10b::checkbordercollisions(float x, float y) {
    if (kLevel10bBulletCircle.containsWorld(x, y) != 1) return 0;
    if (lastrad >= kBlastCoversCentreFrom) return 1;
    if (pointInEllipse(x, -y, 800, 600, kCentreReach, kCentreReach) == 1) return 0;
    for (TMesh* spike : spikes) {
        if (spike == nullptr) continue;
        // The spike centres come from the entities' live positions, so the test follows
        // placeSpikes.
        if (pointInEllipse(x, -y, EntityX(spike), -EntityY(spike), kSpikeReach, kSpikeReach) == 1) return 0;
    }
    return 1;
}

int level10b::resetproperties() {
    borderbase::resetproperties();
    // The spikes restart at 45 degrees, not at the 0, 90 ... of createent.
    spikeangle = 45;
    orbiterdir = 0;
    laserangle = kStreamStart;
    timer = 0;
    lastrad = 0;
    phase2 = 0;
    return 0;
}

// Restarts the challenge: shows the centre again after the blast hid it, replaces all enemies with
// a fresh turret ring and returns to phase one.
int level10b::practicereset(EnemyList& enemylist) {
    showCentre(true);
    freeAllEnemies(enemylist);
    addTurretRing(enemylist);
    laserangle = kStreamStart;
    timer = 0;
    lastrad = 0;
    phase2 = 0;
    wavefailed = 0;
    return 0;
}

int level10b::Free() {
    freeStageKit(*this);
    for (TMesh*& spike : spikes) freeEntityRef(spike);
    freeEntityRef(ball);
    freeEntityRef(shineball);
    freeSkyTrio(skies);
    freeDriftField(rocks);
    for (TSprite*& glow : spr) freeEntityRef(glow);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level10b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList&,
                      int combo, GlBulletList&) {
    storeStageParams(*this, kLevel10bParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    unlockExitsByCombo(combo, ComboTest::Exceeds);
    // phase2 starts once no enemy answers isCrawl, and only before tick 2400.
    if (phase2 == 0 && !anyEnemyWith(enemylist, &enemybase::isCrawl) && gametimer < kLevel10bDeadline) phase2 = 1;
    // At exactly tick 2400 with turrets left, every enemy is killed; the next tick fails the wave
    // below.
    if (gametimer == kLevel10bDeadline && phase2 == 0)
        for (const auto& enemy : enemylist) enemy->Kill = 1;
    if (gametimer > kLevel10bDeadline && phase2 == 0) {
        wavefailed = 1;
        return 1;
    }
    // Compared with ==, so the heart is created on the tick lastrad equals kHeartArrivesAt.
    if (lastrad == kHeartArrivesAt && phase2 == 1) heartArrives(enemylist, bigheart::Create(800, 600, "", 3, 0, 1));
    if (gametimer < kLevel10bDeadline && gametimer % kLevel10bStreamEvery == 0 && phase2 == 0 && timer > kFreeTicksBeforeStreams) {
        for (int k = 0; k < 4; ++k) {
            // laserangle 45 gives streams at 45, 135, 225 and 315 degrees, in arena coordinates.
            const float a = laserangle + 90 * static_cast<float>(k);
            auto bullet = enemybullet::Create(800 + kStreamOffset * cosDeg(a), 600 + kStreamOffset * sinDeg(a), "",
                                              kLevel10bStreamSpeed, a, kStreamBulletStart);
            enemylist.addLast(bullet);
            bullet->radius = kStreamDistance;
        }
    }
    if (gametimer < kLevel10bDeadline && gametimer % kLevel10bOrbiterEvery == 0 && phase2 == 0)
        orbiterWave(spawnpointlist, orbiterdir, playerx, playery, kLevel10bOrbiterRadii);
    // Won once the blast is past 164 and no enemy answers isbigheart.
    if (phase2 == 1 && lastrad > kHeartGoneCheckedAbove && !anyEnemyWith(enemylist, &enemybase::isbigheart)) {
        wavefailed = 0;
        return 1;
    }
    return 0;
}

// 16 seconds or less wins. The time is kept as the best one only from a wave that was won: a
// failed wave (turrets left at 2400) would otherwise store its 40 seconds as a record.
int level10b::getchallenge(int, std::int64_t, int, int secs, int tick) {
    if (wavefailed == 0) storeBetterTime(stageRecord(10, 1), secs, tick, gotnewchallengescore);
    return secs <= kChallengeWinSecs ? 1 : 0;
}
