/*
 * Runs the "Shot to the heart!" boss stage in two phases. In phase 1, backgrounds turns four
 * turrets in 90-degree steps with rests between them, tracked by pauselasers. normalWave fires
 * bullet fans from the chosen turret during a rest, while a turning square of balls kills on
 * contact and shots wear down four fuses through checkshootables. When every fuse is below zero,
 * destroyphase starts and addeffects grows lastrad. At 300 the stage switches to phase 2: the
 * border becomes an ellipse, a V of deadly lines replaces the square, and the big heart arrives.
 * Challenge mode builds none of these pieces and fights one rival instead.
 */
#include "stages/level15a.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/template_meshes.h"
#include "enemies/bigheart.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/redplayer.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/shots/bulletbase.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/challenge_timeout.h"
#include "stages/exit_phase.h"
#include "stages/final_exit_text.h"
#include "stages/level10_kit.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/stage_targets.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates; the arena centre is (800, -600)).

const BorderLook kLevel15aArena = {.mesh = 2, .scale = {70, 70, 75}, .shineShrink = 0.1f, .blend = 3};
// The arena point the exits stand round: the next exit above it, the retry exit below, no others.
constexpr float kLevel15aArenaCentreX = 800, kLevel15aArenaCentreY = 600;
// In phase 2, backgrounds rescales the border, its shine and the disc to these values. The shine
// stays 0.1 smaller on every axis, so it sits just inside the border.
constexpr std::array<float, 3> kEllipseBorder = {70, 50, 75}, kEllipseShine = {69.9f, 49.9f, 74.9f};
constexpr std::array<float, 3> kEllipseDisc = {530, 380, 1};
// The disc starts as a 520 x 520 circle at z 450 behind play and becomes a 530 x 380 ellipse in
// phase 2.
constexpr float kLevel15aDiscScale = 520, kLevel15aDiscZ = 450;

const SkyLook kLevel15aSky1 = {.texture = &sky5tex, .scale = 200, .alpha = 0.25f, .colour = {255, 50, 0}};
const SkyLook kLevel15aSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.6f};
// Sky 3 starts hidden and is shown only once the borders are hidden, in animateBackdrop.
const SkyLook kLevel15aSky3 = {.texture = &sky5tex, .scale = 160, .alpha = 0.5f, .colour = {255, 50, 0},
                       .rotation = {0, 90, 0}, .hidden = true};
constexpr float kSkyFadeBase = 0.3f;
const SkyMotion kLevel15aSky1Motion = {.baseAlpha = kSkyFadeBase, .turn = {0.1f, 0.1f, 0}};
const SkyMotion kLevel15aSky3Motion = {.baseAlpha = kSkyFadeBase, .turn = {0.05f, 0, 0}};

// The backdrop hearts: 25 black hearts on a ring round the backdrop, glowing orange.
const BackdropFieldRow kHeartRow = {.count = 25, .mesh = &bigheartmesh, .texture = &metaltex2tex,
                                    .spriteRed = 255, .spriteGreenMin = 100, .spriteGreenMax = 255,
                                    .zMin = -10, .zMax = 200, .speedMin = 0, .speedMax = 0.001f,
                                    .ringStep = 16, .ringOffset = 40, .sizeBase = {8, 8, 8}, .sizePerSpeed = 24.5f,
                                    .glowBase = 18, .glowPerSpeed = 60.5f, .tinted = true, .tint = {0, 0, 0}};
const DriftParams kHeartDrift = {.fadeOutOnlyWhenBordersHidden = true,
                                 .turn = {10, 10, 1},
                                 .turnScalesWithSpeed = true,
                                 .hiddenFixedStep = 0.001f};
// When stepBackdropZoom reports the blast zoom, every heart's drift speed is set to 4.
constexpr float kLevel15aBlastZoom = 0.3f, kBlastHeartSpeed = 4;

// Turrets on a ring of 350, balls on a ring of 200, fuses on the diagonals at 500.
constexpr float kTurretRing = 350, kBallRing = 200, kFuseRing = 500;
constexpr float kTurretScale = 120, kTurretShineScale = 119.9f, kTurretShineZ = -15;
constexpr float kLevel15aBallScale = 8, kPieceZ = -15;
constexpr float kLevel15aFuseScale = 60, kLevel15aFuseRadius = 15;
// The turrets ease 10% of the remaining gap each tick. Turning from 0 to 90, the gap is 90 ×
// 0.9^n, which first drops below kRestWithin after 37 ticks; the rest begins then.
constexpr float kTurretEase = 0.1f, kRestWithin = 2;
constexpr int kRestTicks = 120;
// The balls turn at -0.5 degrees per camtimer unit, independently of the turrets. At camtimer 180
// the square has turned -90.
constexpr float kSquareTurn = -0.5f;

// The fuses as stage targets: a 40 x 40 box that lets shots through, 30 energy taken exactly,
// destroyed only below 0.
StageTargetRow level15aFuseRow(int i) {
    // Fuse i sits on the diagonal at 90 i + 45. The box y is the negated world y of its mesh, so i
    // = 0 gives a box near (1153.6, 246.4) for a mesh at (1153.6, -246.4).
    const float a = 90 * static_cast<float>(i) + 45;
    return {.x = 800 + kFuseRing * cosDeg(a), .y = 600 - kFuseRing * sinDeg(a), .boxW = 40, .boxH = 40,
            .energy = 30, .kind = TargetEnergy::Exact, .death = TargetDeath::BelowZero, .spendsShot = false};
}
const std::array<StageTargetRow, level15a::kFuses> kLevel15aFuseRows = {level15aFuseRow(0), level15aFuseRow(1), level15aFuseRow(2), level15aFuseRow(3)};
// Fuse pulses and pending fuse explosions are handled only on camtimer multiples of 16.
constexpr int kLevel15aFuseEffectEvery = 16;

// The deadly lines.
constexpr float kLevel15aTrapReach = 3;
// Two segments run from the top corners (450, -200) and (1150, -200) and meet at (800, -430), in
// world coordinates.
constexpr std::array<WallSegment, 2> kV = {{{450, -200, 800, -430}, {1150, -200, 800, -430}}};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel15aParams = {.leveltitle = "Shot to the heart!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 2200, .exit2combo = 100, .exit3combo = 125,
                             .camspeed = 0.3f, .leveltuning = 2};
// The challenge uses the same params with a slower camera.
const StageParams kLevel15aChallengeParams = [] {
    StageParams p = kLevel15aParams;
    p.camspeed = 0.1f;
    return p;
}();
constexpr float kLevel15aZoom = 0.0018f, kLevel15aChallengeZoom = 0.0014f;
// Phase 1 fails if any fuse is still standing after tick 2400.
constexpr int kLevel15aDeadline = 2400;
constexpr int kPhase2Limit = 5000;
constexpr int kHeartBeatenAfter = 300;
constexpr int kBurstPhase2At = 300;
constexpr int kClearAbove = 20;
constexpr int kLevel15aGruntWarning = 60;
constexpr float kLevel15aGruntRing = 280;
constexpr int kOpeningGrunts = 11;
constexpr float kOpeningStep = 35;
constexpr float kAroundShip = 250;
constexpr int kAroundShipEvery = 8;
constexpr int kLevel15aFanEvery = 10;
constexpr int kFanFromRest = 25, kFanToRest = 80;
constexpr float kFanRing = 280, kLevel15aFanSpeed = 3, kLevel15aFanStart = 20;
// Fan bullets are offset 0, ±43 and ±86 sideways from the fan point, across its heading.
constexpr std::array<float, 5> kFanOffsets = {0, 43, -43, 86, -86};
constexpr float kLevel15aHeartY = 430;
constexpr int kHeartWarning = 120, kLevel15aHeartMarkerSize = 3;
constexpr int kRivalAt = 10, kRivalWarning = 120;
constexpr int kChallengeEndsAfter = 250;

constexpr int kLevel15aLevel = 15, kLevel15aSublevel = 0;

float nearestWhole(float v) { return std::round(v); }

}  // namespace

void level15a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("phase", phase);
    out.emplace_back("destroyphase", destroyphase);
    out.emplace_back("phase2timer", phase2timer);
    out.emplace_back("lastrad", lastrad);
    for (std::size_t i = 0; i < fuseenergy.size(); ++i) out.emplace_back("fuse" + std::to_string(i), fuseenergy[i]);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level15a::createent() {
    targettype = 1;
    allowcountdown = 0;
    buildBorder(kLevel15aArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    // A 32-segment sphere, flattened to a 520 x 520 x 1 disc, flipped and coloured black, sits
    // behind the arena.
    bgmesh = CreateSphere(32);
    ScaleEntity(bgmesh, kLevel15aDiscScale, kLevel15aDiscScale, 1);
    EntityAlpha(bgmesh, 0.99f);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, kLevel15aDiscZ);
    FlipMesh(bgmesh);
    EntityColor(bgmesh, 0, 0, 0);
    // The skies and backdrop hearts are built only when the backgrounds setting is 1.
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel15aSky1);
        skysphere2 = makeSkySphere(kLevel15aSky2);
        skysphere3 = makeSkySphere(kLevel15aSky3);
        buildBackdropField(kHeartRow, hearts);
    }
    // Challenge mode never builds turrets, balls or fuses. Later uses check practicemode or skip
    // null pieces.
    if (practicemode != 1) buildTurretsAndFuses();
    camzoom2d = practicemode == 1 ? kLevel15aChallengeZoom : kLevel15aZoom;
    return 0;
}

// For each fuse slot, builds a turret and its shine copy at 90 i on the ring of 350, but only if
// mesh15alasers is loaded. It also builds a ball at 90 i + 45 on the ring of 200, and a fuse at
// that angle on the ring of 500 if newfusemesh is loaded. Fuse energy and the flash and explosion
// flags are reset alongside.
void level15a::buildTurretsAndFuses() {
    for (int i = 0; i < kFuses; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float phi = 90 * static_cast<float>(i), psi = phi + 45;
        flashfuse[k] = 0;
        if (mesh15alasers != nullptr) {
            TMesh* turret = CopyMesh(mesh15alasers);
            ScaleEntity(turret, kTurretScale, kTurretScale, kTurretScale);
            PositionEntity(turret, 800 + kTurretRing * cosDeg(phi), -600 + kTurretRing * sinDeg(phi), 0);
            // phi + 180 turns the turret to face the arena centre.
            RotateEntity(turret, 0, 0, phi + 180);
            EntityTexture(turret, metaltex2tex);
            EntityType(turret, 2);
            EntityBlend(turret, 3);
            lasers[k] = turret;
            TMesh* shine = CopyMesh(mesh15alasers);
            ScaleEntity(shine, kTurretShineScale, kTurretShineScale, kTurretShineScale);
            PositionEntity(shine, 800 + kTurretRing * cosDeg(phi), -600 + kTurretRing * sinDeg(phi), kTurretShineZ);
            RotateEntity(shine, 0, 0, phi + 180);
            EntityShininess(shine, 1);
            EntityAlpha(shine, 0.8f);
            EntityFX(shine, 33);
            shinelasers[k] = shine;
        }
        TMesh* ball = CreateSphere(8);
        ScaleEntity(ball, kLevel15aBallScale, kLevel15aBallScale, kLevel15aBallScale);
        PositionEntity(ball, 800 + kBallRing * cosDeg(psi), -600 + kBallRing * sinDeg(psi), kPieceZ);
        EntityTexture(ball, metaltex);
        balls[k] = ball;
        // Energy comes from the target row (30), so the mesh state and the hit box start in step.
        fuseenergy[k] = kLevel15aFuseRows[k].energy;
        exfuse[k] = 0;
        if (newfusemesh != nullptr) {
            TMesh* fuse = CopyMesh(newfusemesh);
            ScaleEntity(fuse, kLevel15aFuseScale, kLevel15aFuseScale, kLevel15aFuseScale);
            RotateEntity(fuse, 0, 0, psi);
            PositionEntity(fuse, 800 + kFuseRing * cosDeg(psi), -600 + kFuseRing * sinDeg(psi), kPieceZ);
            EntityType(fuse, 2);
            EntityRadius(fuse, kLevel15aFuseRadius);
            EntityBlend(fuse, 3);
            EntityTexture(fuse, metaltex);
            fuses[k] = fuse;
        }
    }
}

int level15a::resetproperties() {
    borderbase::resetproperties();
    lasershooting = 0;
    // The heart is due when phase2timer reaches 10; resettime moves this to 10 ticks past the
    // current phase2timer.
    spawnbosstime = 10;
    // With pauselasers at 120 and canpause at 1, the first turnTurrets call pushes the count past
    // kRestTicks and at once picks a new target and a new firing turret.
    pauselasers = kRestTicks;
    canpause = 1;
    phase2timer = 0;
    laserangle = 0;
    lasertarget = 90;
    linealpha = 0.8f;
    phase = 1;
    destroyphase = 0;
    lastrad = 0;
    heartout = 0;
    return 0;
}

void level15a::hideArenaPieces() {
    for (const auto* group : {&balls, &lasers, &shinelasers, &fuses})
        for (TMesh* piece : *group)
            if (piece != nullptr) HideEntity(piece);
}

int level15a::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        if (practicemode != 1)
            for (TMesh* shine : shinelasers)
                if (shine != nullptr) EntityTexture(shine, cubeTex);
        animateBackPlane(bgmesh, index, camtimer, fade);
        return 0;
    }
    // The exits stand round (800, 600). Outside challenge mode, the callback hides the turrets,
    // balls and fuses.
    stageExitPhaseAround(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}},
                         kLevel15aArenaCentreX, kLevel15aArenaCentreY, [this] {
                             if (practicemode != 1) hideArenaPieces();
                         });
    return 0;
}

// Each tick the rest counter grows and laserangle eases toward lasertarget. A rest starts, with
// the counter back at 0, on the first tick the angle is within 2 below the target; canpause then
// blocks a restart. After 120 rest ticks a new target 90 either way and a new firing turret are
// drawn. When the new target is lower, laserangle is already above target - 2, so the next rest
// starts on the following tick while the turret is still turning.
void level15a::turnTurrets() {
    pauselasers += 1;
    if (laserangle != lasertarget) laserangle += kTurretEase * (lasertarget - laserangle);
    if (laserangle > lasertarget - kRestWithin && canpause == 1) {
        pauselasers = 0;
        canpause = 0;
    }
    if (pauselasers > kRestTicks) {
        lasertarget += Rand(0, 1) == 0 ? 90 : -90;
        lasershooting = Rand(0, 3);
        canpause = 1;
    }
}

// In phase 2 every piece is hidden each tick instead of being placed.
void level15a::placeTurrets() {
    if (phase != 1) {
        hideArenaPieces();
        return;
    }
    for (int i = 0; i < kFuses; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Turret i and its shine sit at laserangle + 90 i on the ring of 350, turned to face the
        // centre.
        const float phi = laserangle + 90 * static_cast<float>(i);
        for (TMesh* turret : {lasers[k], shinelasers[k]}) {
            if (turret == nullptr) continue;
            PositionEntity(turret, 800 + kTurretRing * cosDeg(phi), -600 + kTurretRing * sinDeg(phi), 0);
            RotateEntity(turret, 0, 0, phi + 180);
        }
        const float beta = kSquareTurn * camtimer + 90 * static_cast<float>(i) + 45;
        if (balls[k] != nullptr)
            PositionEntity(balls[k], 800 + kBallRing * cosDeg(beta), -600 + kBallRing * sinDeg(beta), 0);
    }
}

int level15a::backgrounds(float overlayfade, float bgfade, int bglevelover) {
    // The reshape runs on every phase 2 tick and sets the same fixed scales each time.
    if (phase == 2) {
        if (ent1 != nullptr) ScaleEntity(ent1, kEllipseBorder[0], kEllipseBorder[1], kEllipseBorder[2]);
        if (shineent1 != nullptr) ScaleEntity(shineent1, kEllipseShine[0], kEllipseShine[1], kEllipseShine[2]);
        if (bgmesh != nullptr) ScaleEntity(bgmesh, kEllipseDisc[0], kEllipseDisc[1], kEllipseDisc[2]);
    }
    // These steps run before the backgrounds check, so the fuses flash and the turrets turn even
    // with backgrounds off.
    if (practicemode != 1) {
        for (std::size_t i = 0; i < fuses.size(); ++i) {
            const StageTargetCell cell = {.exactEnergy = &fuseenergy[i], .flash = &flashfuse[i], .mesh = &fuses[i]};
            takeTargetFlash(cell);
        }
        turnTurrets();
        placeTurrets();
    }
    if (::backgrounds != 1) return 0;
    animateSky(skysphere1, kLevel15aSky1Motion, overlayfade + bgfade);
    // Sky 2 reuses sky 1's motion.
    animateSky(skysphere2, kLevel15aSky1Motion, overlayfade + bgfade);
    animateSky(skysphere3, kLevel15aSky3Motion, 0);
    animateBackdrop(bglevelover);
    return 0;
}

void level15a::animateBackdrop(int bglevelover) {
    if (stepBackdropZoom(*this, zmtm, lastrad, bglevelover, kLevel15aBlastZoom)) {
        for (float& speed : hearts.field.speed) speed = kBlastHeartSpeed;
        // Heart depths are scattered only on the first zoom; later zooms only reset the speeds.
        if (shuffled == 0) {
            shuffled = 1;
            for (float& z : hearts.field.z) z = static_cast<float>(Rand(-200, 200));
        }
    }
    if (bordershidden == 1 && skysphere3 != nullptr) ShowEntity(skysphere3);
    updateDriftField(hearts.field, kHeartDrift, bordershidden, ready);
    followWithSprites(hearts, 255, 120, 200, 0);
    // Each glow sprite shows at half its heart's alpha.
    for (std::size_t i = 0; i < hearts.size(); ++i)
        if (hearts.sprites[i] != nullptr) EntityAlpha(hearts.sprites[i], hearts.field.alpha[i] * 0.5f);
}

int level15a::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleFlatPlay, cam, bgcam); }

int level15a::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraLevel15a, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level15a::getbonus() { return drawBonus(kBonusLevel15a, practicemode); }

int level15a::checkbordercollisions(float x, float y) {
    return (phase == 1 ? kBorderLevel15aPhase1 : kBorderLevel15aLater).keeps(practicemode, x, y);
}

int level15a::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    for (auto* group : {&lasers, &shinelasers, &balls, &fuses})
        for (TMesh*& piece : *group) freeEntityRef(piece);
    freeBackdropField(hearts);
    return 0;
}

int level15a::drawExitText(float x, float y, int level, int sublevel, int practicemodeNow, int, int thisrank) {
    return drawFinalExitText(*this, x, y, level, sublevel, practicemodeNow, thisrank);
}

// ---------------------------------------------------------------------------------------------
// Fuses, the burst and the deadly lines.

bool level15a::allFusesGone() const {
    // Energy of exactly 0 does not count as gone, which matches TargetDeath::BelowZero.
    return std::all_of(fuseenergy.begin(), fuseenergy.end(), [](float e) { return e < 0; });
}

// Each cell points at one fuse's energy, flash, explosion flag and mesh, so shootTargets updates
// the stage state directly. Once all fuses are gone, the blast starts. Phase 2 begins here only if
// lastrad has already reached 300; otherwise normalWave switches it.
int level15a::checkshootables(bulletbase& shot) {
    if (practicemode == 1) return 0;
    std::array<StageTargetCell, kFuses> cells{};
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = {.exactEnergy = &fuseenergy[i], .flash = &flashfuse[i], .ex = &exfuse[i], .mesh = &fuses[i]};
    shootTargets(kLevel15aFuseRows, cells, shot.collrect, shot.damage);
    if (allFusesGone()) {
        destroyphase = 1;
        if (lastrad >= kBurstPhase2At) phase = 2;
    }
    return 0;
}

int level15a::addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList&) {
    if (practicemode == 1) return 0;
    // On these ticks, in phase 1 with the border showing, live fuses emit a growing pulse. A fuse
    // flagged by shootTargets plays its explosion and clears the flag, so the explosion waits for
    // the next such tick.
    if (static_cast<int>(camtimer) % kLevel15aFuseEffectEvery == 0 && phase == 1 && bordershidden == 0) {
        for (std::size_t i = 0; i < fuses.size(); ++i) {
            TMesh* fuse = fuses[i];
            if (fuse == nullptr) continue;
            const float fx = EntityX(fuse), fy = EntityY(fuse);
            if (fuseenergy[i] > 0) {
                auto pulse = glshrap::Create(fx, fy, 0, 1, Rnd(0.3f, 0.8f), 1, 1, 0, 0, 0.8f);
                pulse->moving = 0;
                pulse->grow = 1;
                pulse->growmod *= 2;
                pulse->Alpha *= 2;
                pulse->z = 0;
                glshriplist.addLast(pulse);
            }
            if (exfuse[i] == 1) {
                exfuse[i] = 0;
                playSound(explosionchorussnd, 1, 1.0f);
                glshriplist.addLast(bigexplosion::Create(fx, -fy, 0, 0, 0, 0, 10, 0, 0, 0));
            }
        }
    }
    // Once destroyphase is set, the blast grows on every call. normalWave and checkshootables read
    // lastrad to clear the field and to start phase 2.
    if (destroyphase == 1) growBlast(lastrad, static_cast<int>(camtimer), flameringlist);
    return 0;
}

// The corners are the balls' current world positions; a missing ball leaves its corner at (0, 0).
// The edges join 0-1, 1-2, 2-3 and 0-3.
std::array<WallSegment, 4> level15a::square() const {
    std::array<std::array<float, 2>, kFuses> b{};
    for (std::size_t i = 0; i < b.size(); ++i)
        if (balls[i] != nullptr) b[i] = {EntityX(balls[i]), EntityY(balls[i])};
    return {{{b[0][0], b[0][1], b[1][0], b[1][1]},
             {b[1][0], b[1][1], b[2][0], b[2][1]},
             {b[2][0], b[2][1], b[3][0], b[3][1]},
             {b[0][0], b[0][1], b[3][0], b[3][1]}}};
}

// The lines kill whenever the border shows, whatever the combo; they are drawn whenever they
// kill, so the ship never dies on a line it cannot see.
int level15a::checktrapcollisions(player& p1) {
    if (practicemode == 1 || bordershidden != 0 || p1.entity == nullptr) return 0;
    const float px = EntityX(p1.entity), py = EntityY(p1.entity);
    if (phase == 1) return touchesAnySegment(square(), px, py, kLevel15aTrapReach);
    return touchesAnySegment(kV, px, py, kLevel15aTrapReach);
}

int level15a::drawlines() {
    if (practicemode == 1 || bordershidden != 0) return 0;
    if (phase == 1) {
        // The white core follows linealpha only in phase 1; in phase 2 it is fixed at 0.4.
        const GlowPass passes[] = {{1, 0, 0, 0.4f * linealpha, 10}, {1, 1, 1, linealpha, 5}};
        drawGlowSegments(square(), 0, passes);
        return 0;
    }
    const GlowPass passes[] = {{1, 0, 0, 0.4f * linealpha, 10}, {1, 1, 1, 0.4f, 5}};
    drawGlowSegments(kV, 0, passes);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level15a::resettime(int, int deadtime) {
    // The heart is rescheduled 10 ticks past the current phase2timer and heartout is cleared.
    // deadtime passes through unchanged.
    spawnbosstime = phase2timer + 10;
    heartout = 0;
    return deadtime;
}

int level15a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList&,
                      int combo, GlBulletList&) {
    storeStageParams(*this, practicemode == 1 ? kLevel15aChallengeParams : kLevel15aParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    if (practicemode == 1) {
        // The rival appears once, at tick 10, at (800, 200) with a marker time of 120.
        if (t == kRivalAt)
            spawnWithMarker(spawnpointlist, [&] { return redplayer::Create(800, 200, "", 5, 0, 0); }, 800, 200, kRivalWarning, 1);
        // The challenge ends on the first tick after 250 with no enemies left.
        return t > kChallengeEndsAfter && enemylist.empty() ? 1 : 0;
    }
    return normalWave(t, spawnpointlist, enemylist, combo);
}

int level15a::normalWave(int t, SpawnList& spawnpointlist, EnemyList& enemylist, int combo) {
    // Phase 2 begins on the tick the burst reaches 300, fired or not.
    if (phase == 1 && destroyphase == 1 && lastrad >= kBurstPhase2At) phase = 2;
    if (phase == 1) {
        if (t > kLevel15aDeadline && destroyphase == 0) {
            wavefailed = 1;
            return 1;
        }
        // Tick 5 opens with 11 grunts every 35 degrees, from 0 to 350, on the ring of 280. For
        // example, k = 1 gives (1029, 761).
        if (t == 5) {
            for (int k = 0; k < kOpeningGrunts; ++k) {
                const float a = kOpeningStep * static_cast<float>(k);
                const float x = nearestWhole(800 + kLevel15aGruntRing * cosDeg(a));
                const float y = nearestWhole(600 + kLevel15aGruntRing * sinDeg(a));
                spawnWithMarker(spawnpointlist, [&] { return grunt::Create(x, y, "grunt4", 1, 0, 0); }, x, y, kLevel15aGruntWarning, 1);
            }
        }
        // Fans fire every 10 ticks only in the middle of a rest, while pauselasers is 26 to 79.
        // They come from the ring point of the chosen turret, at laserangle + 90 × lasershooting,
        // headed at a + 180.
        if (t % kLevel15aFanEvery == 0 && t < kLevel15aDeadline && pauselasers > kFanFromRest && pauselasers < kFanToRest) {
            const float a = laserangle + 90 * static_cast<float>(lasershooting);
            const float px = nearestWhole(800 + kFanRing * cosDeg(a));
            const float py = nearestWhole(600 + kFanRing * sinDeg(a));
            for (const float o : kFanOffsets)
                enemylist.addLast(enemybullet::Create(px + o * cosDeg(a + 90), py + o * sinDeg(a + 90), "", kLevel15aFanSpeed,
                                                      a + 180, kLevel15aFanStart));
        }
        // Once the rest is over and until the next one starts, every 8th tick drops four grunts
        // 250 from the ship, at t, t + 90, t + 180 and t + 270 degrees.
        if (pauselasers > kRestTicks && t < kLevel15aDeadline && t % kAroundShipEvery == 0) {
            for (const float k : {0.0f, 90.0f, 180.0f, 270.0f}) {
                const float a = static_cast<float>(t) + k;
                const float x = playerx + kAroundShip * cosDeg(a);
                const float y = -playery + kAroundShip * sinDeg(a);
                spawnWithMarker(spawnpointlist, [&] { return grunt::Create(x, y, "grunt4", 1, 0, 0); }, x, y, kLevel15aGruntWarning, 1);
            }
        }
    }
    // While the blast is between 20 and 300, every tick clears all enemies and spawn markers.
    if (destroyphase == 1 && lastrad > kClearAbove && lastrad < kBurstPhase2At) {
        freeAllEnemies(enemylist);
        for (const auto& marker : spawnpointlist) {
            marker->Free();
            spawnpointlist.remove(marker);
        }
    }
    if (phase == 2) {
        phase2timer += 1;
        // The heart spawns on the tick phase2timer equals spawnbosstime, at (800, 430) in script
        // y.
        if (phase2timer == spawnbosstime) {
            auto heart = spawnWithMarker(spawnpointlist, [&] { return bigheart::Create(0, 0, "", 1, 0, 0); }, 800,
                                         kLevel15aHeartY, kHeartWarning, kLevel15aHeartMarkerSize);
            heart->ypos = kLevel15aHeartY;
            heart->lev = kLevel15aLevel;
        }
        if (anyEnemyWith(enemylist, &enemybase::isbigheart)) heartout = 1;
        if (phase2timer < kPhase2Limit) {
            // Only a heart of this life that has come and gone counts: a death clears the list.
            if (phase2timer > kHeartBeatenAfter && heartout == 1 && enemylist.empty()) {
                wavefailed = 0;
                return 1;
            }
        } else {
            // At 5000 phase 2 ticks every enemy is marked for death and the wave fails.
            for (const auto& enemy : enemylist) enemy->Kill = 1;
            wavefailed = 1;
            return 1;
        }
    }
    // This is reached only on ticks with no result. A combo above 1000 unlocks two exits, and a
    // combo above 800 unlocks one.
    exitsunlocked = combo > 1000 ? 2 : combo > 800 ? 1 : 0;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// HUD and the challenge record.

int level15a::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                         int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    hudextraline1.clear();
    hudextraline2.clear();
    if (practicemode != 1 && bordershidden == 0) {
        hudextraline1 = "Timeout:";
        // Phase 1 counts down to tick 2400, and phase 2 counts down to 5000 phase 2 ticks. At tick
        // 1000 of phase 1 this shows 1400 / 60 = 23.
        const int left = phase == 1 ? kLevel15aDeadline - gametimer : kPhase2Limit - phase2timer;
        hudextraline2 = std::to_string(left / 60);
    }
    borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives, multiplier,
                           enemiesshot, multipliercounter);
    if (practicemode == 1) drawChallengeClock(*this);
    return 0;
}

int level15a::getchallenge(int, std::int64_t, int, int secs, int tick) {
    // The time is offered as the level 15, sublevel 0 record. Any call in challenge mode returns
    // 1.
    storeBetterTime(stageRecord(kLevel15aLevel, kLevel15aSublevel), secs, tick, gotnewchallengescore);
    return practicemode == 1 ? 1 : 0;
}
