/*
 * Runs stage 11b in one of two forms, chosen by practicemode. In normal play two orbs ride an
 * ellipse opposite each other. The line between them kills the ship while Draw is 1, and grunts
 * and tankers spawn on arcs of the ellipse. In the challenge, four fuses are stage targets drained
 * by shots and by the close-range attack. hitFuses flags any fuse whose energy changed, and
 * challengeVolleys answers each flag with a burst while four gun orbs fire crosses and two turning
 * bars kill. placeOrbs must run after orbangle changes, because line() and bars() read the orbs'
 * entity positions.
 */
#include "stages/level11b.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/tanker.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/shots/bulletbase.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/challenge_timeout.h"
#include "stages/exit_phase.h"
#include "stages/stage_params.h"
#include "stages/stage_targets.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates).

constexpr float kLevel11bRoll = 90;
// The normal arena is built from newborder11amesh, and createent rolls it by kLevel11bRoll.
const BorderLook kLevel11bNormalArena = {.scale = {150, 150, 150}, .shineShrink = 0.1f, .blend = 3, .source = &newborder11amesh};
// The challenge arena uses mesh 2 at a smaller scale and is not rolled.
const BorderLook kLevel11bChallengeArena = {.mesh = 2, .scale = {55, 55, 55}, .shineShrink = 0.1f, .blend = 3};
// Floor sphere scales: a flat ellipse in normal play, and zero depth in the challenge.
constexpr std::array<float, 3> kNormalFloor = {380, 220, 1};
constexpr std::array<float, 3> kLevel11bChallengeFloor = {400, 400, 0};
constexpr float kLevel11bFloorZ = 10, kChallengeFloorRoll = 135;
// Ship start and camera raise, used only in normal play.
constexpr float kLevel11bShipStartY = -500, kLevel11bCameraRaise = -60;
constexpr float kLevel11bChallengeZoom = 0.002f;

const SkyLook kLevel11bSky1 = {.texture = &sky5tex, .scale = 200, .alpha = 0.25f, .blend = 1};
const SkyLook kLevel11bSky2 = {.texture = &sky5tex, .scale = 100, .alpha = 0.3f};
// The third sky starts hidden and is shown at the onset of the exit phase.
const SkyLook kLevel11bSky3 = {.texture = &sky5tex, .scale = 160, .alpha = 0.2f, .rotation = {0, 90, 0}, .hidden = true};
constexpr std::array<float, 3> kLevel11bSkyTurn = {0.1f, 0.1f, 0};
constexpr std::array<float, 3> kLevel11bSky3Turn = {0.025f, 0, 0};

// The backdrop blobs come towards the camera faster while the backdrop zoom is high.
// The backdrop rocks: blobs on a ring of step 8, glowing yellow to orange.
const BackdropFieldRow kLevel11bRockField = {.count = level11b::kRocks,
                                     .mesh = &mesh13cblob,
                                     .texture = &metaltex2tex,
                                     .radius = RingRadius::Truncated,
                                     .ringStep = 8,
                                     .sizePerSpeed = 3.5f};
// Per-tick turn of each blob, multiplied by its speed, while borders show.
constexpr std::array<float, 3> kLevel11bRockTurn = {4, 1, 2};
// Fixed turn of each blob while borders are hidden.
constexpr std::array<float, 3> kRockHiddenTurn = {0.1f, 0.1f, 0.05f};
// With speed 0.6 and camzoom 1, z falls 0.6 / 20 + 2 × 1 = 2.03 per tick.
constexpr float kRockSpeedDivisor = 20, kRockZoomPull = 2;
// Alpha grows 0.04 a tick above z 100. While borders are hidden and ready is 1, it falls 0.025 a
// tick at z 10 or below.
constexpr float kRockFadeInAbove = 100, kLevel11bRockFadeIn = 0.04f, kRockFadeOutAt = 10, kLevel11bRockFadeOut = 0.025f;
// A blob that passes -205, or that fades out, starts again at z 200 with alpha 0.
constexpr float kRockFarZ = 200, kRockNearLimit = -205;

// The line's ends ride an ellipse of 330 x 175; the challenge's gun orbs a circle of 340, the
// bars' centres a circle of 180; bars reach 190 either side and turn four times as fast.
constexpr int kLevel11bOrbSegments = 8;
constexpr float kLevel11bOrbScale = 10;
// Ellipse half-axes of the orbs' path and of the spawn points.
constexpr float kLineRx = 330, kLineRy = 175;
constexpr float kGunCircle = 340, kBarCircle = 180, kBarReach = 190, kBarTurn = 4;
// orbangle gains 0.25 a tick while the ship moves, and eases 10% back toward 0 while it cannot.
constexpr float kOrbTurn = 0.25f, kOrbEaseBack = 0.1f;
// linealpha is drawtime / 100, and Draw waits for more than 100 moving ticks.
constexpr int kFadeTicks = 100;
// The line can be live only for gametimer from 101 to 2399.
constexpr int kLevel11bLineFrom = 100, kLineUntil = 2400;
// Touch distances to the line or bars: 3 for the ship, 10 for shots.
constexpr float kLevel11bTrapReach = 3, kLevel11bShotReach = 10;
// The line's alphas are multiplied by linealpha before drawing.
constexpr GlowPass kLineRed = {1, 0, 0, 0.4f, 10};
constexpr GlowPass kLineCore = {1, 1, 1, 1, 5};
constexpr GlowPass kBarPasses[] = {{1, 0, 0, 0.6f, 6}, {1, 1, 1, 1, 3}};

// The fuses: on a circle of 380 at 45 + 90i; a 40 x 40 box; 50 energy; the close-range attack
// takes 5 a tick within 120; pulses and blasts on camera ticks that are multiples of 16.
constexpr float kFuseCircle = 380, kFuseZ = -15, kLevel11bFuseScale = 60, kLevel11bFuseRadius = 15;
// Pulses and blasts happen only on camera ticks that are multiples of 16.
constexpr int kLevel11bFuseEffectEvery = 16;

// The fuses as stage targets: a 40 x 40 box that never stops a shot, 50 energy taken exactly,
// 5 a tick of the close-range attack on every fuse within 120; hidden once below 0 (a fuse at
// exactly 0 still stands, though the wave counts it as destroyed).
StageTargetRow level11bFuseRow(int i) {
    // Fuse angles are 45, 135, 225 and 315. The target's y is the mesh's y negated. For fuse 0 the
    // target sits at (1068.7, 331.3) while createent puts the mesh at y -331.3.
    const float a = 45 + 90 * static_cast<float>(i);
    return {.x = 800 + kFuseCircle * cosDeg(a), .y = 600 - kFuseCircle * sinDeg(a), .boxW = 40, .boxH = 40,
            .energy = 50, .drain = 5, .kind = TargetEnergy::Exact, .death = TargetDeath::BelowZero,
            .spendsShot = false};
}
const std::array<StageTargetRow, level11b::kFuses> kLevel11bFuseRows = {level11bFuseRow(0), level11bFuseRow(1), level11bFuseRow(2), level11bFuseRow(3)};
// Drains every fuse within reach, not only the first one found.
constexpr CloseRangeRule kFuseDrain = {.reach = 120, .firstOnly = false};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel11bParams = {.leveltitle = "Don't Cross The Line!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 2200, .exit2combo = 500, .exit3combo = 700,
                             .camspeed = 0.25f, .leveltuning = 2, .levelEnemyFactor = 4};
// Grunts come every 10 ticks until 1200, then tankers every 30 ticks from 1200 to 2199.
constexpr int kGruntsUntil = 1200, kLevel11bGruntEvery = 10;
constexpr int kLevel11bTankersFrom = 1200, kLevel11bTankersUntil = 2200, kLevel11bTankerEvery = 30;
// Opposite-arc grunts come every 8 ticks between 1200 and 2400, exclusive at both ends.
constexpr int kOtherSideFrom = 1200, kOtherSideUntil = 2400, kOtherSideEvery = 8;
constexpr int kLevel11bBonusEvery = 2;

// The challenge: crosses from the gun orbs every 6 ticks, bursts of five at the ship from a hit fuse.
constexpr int kLevel11bVolleyEvery = 6;
// Cross speed 6 and burst speed 4, both started with the same start value.
constexpr float kLevel11bCrossSpeed = 6, kLevel11bBurstSpeed = 4, kLevel11bBulletStart = 20;
// Each burst bullet is turned by a random amount up to 20 degrees either way.
constexpr int kLevel11bBurstSpread = 20;
// The challenge wave ends at tick 2400 even with fuses left.
constexpr int kLevel11bChallengeEnd = 2400;

// A point on the ellipse round (800, 600), truncated to whole units: angle 0 gives (1130, 600) and
// angle 90 gives (800, 775).
std::array<float, 2> onLineEllipse(float a) {
    return {static_cast<float>(static_cast<int>(800 + kLineRx * cosDeg(a))),
            static_cast<float>(static_cast<int>(600 + kLineRy * sinDeg(a)))};
}

TMesh* level11bMakeOrb() {
    TMesh* orb = CreateSphere(kLevel11bOrbSegments);
    ScaleEntity(orb, kLevel11bOrbScale, kLevel11bOrbScale, kLevel11bOrbScale);
    EntityTexture(orb, metaltex);
    return orb;
}

// Black, nearly opaque floor sphere centred under the arena. Update sets its alpha each tick.
TMesh* level11bMakeFloor(const std::array<float, 3>& scale) {
    TMesh* floor = CreateSphere(32);
    ScaleEntity(floor, scale[0], scale[1], scale[2]);
    EntityAlpha(floor, 0.99f);
    EntityFX(floor, 1);
    PositionEntity(floor, 800, -600, kLevel11bFloorZ);
    FlipMesh(floor);
    return floor;
}

}  // namespace

// Also exposes each fuse's energy, as fuse0 to fuse3.
void level11b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("Draw", Draw);
    out.emplace_back("orbangle", orbangle);
    for (std::size_t i = 0; i < fuseenergy.size(); ++i) out.emplace_back("fuse" + std::to_string(i), fuseenergy[i]);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level11b::createent() {
    if (practicemode == 1) {
        buildBorder(kLevel11bChallengeArena, ent1, shineent1);
        bgmesh = level11bMakeFloor(kLevel11bChallengeFloor);
        // The challenge floor is rolled 135 degrees; its arena keeps no roll.
        RotateEntity(bgmesh, 0, 0, kChallengeFloorRoll);
    } else {
        buildBorder(kLevel11bNormalArena, ent1, shineent1);
        RotateEntity(ent1, 0, 0, kLevel11bRoll);
        RotateEntity(shineent1, 0, 0, kLevel11bRoll);
        EntityShininess(shineent1, 1);
        bgmesh = level11bMakeFloor(kNormalFloor);
    }
    // Both floors start black.
    EntityColor(bgmesh, 0, 0, 0);
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel11bSky1);
        skysphere2 = makeSkySphere(kLevel11bSky2);
        skysphere3 = makeSkySphere(kLevel11bSky3);
        buildBackdropField(kLevel11bRockField, rocks);
    }
    // The line orbs exist in both modes, but are hidden in the challenge.
    orb1 = level11bMakeOrb();
    orb2 = level11bMakeOrb();
    if (practicemode == 1) {
        HideEntity(orb1);
        HideEntity(orb2);
        for (std::size_t i = 0; i < fuses.size(); ++i) {
            // Clears any pending burst and restores the fuse's target state from its row.
            fusespawn[i] = 0;
            const float a = 45 + 90 * static_cast<float>(i);
            TMesh* fuse = CopyMesh(newfusemesh);
            ScaleEntity(fuse, kLevel11bFuseScale, kLevel11bFuseScale, kLevel11bFuseScale);
            RotateEntity(fuse, 0, 0, a);
            PositionEntity(fuse, 800 + kFuseCircle * cosDeg(a), -600 + kFuseCircle * sinDeg(a), kFuseZ);
            EntityType(fuse, 2);
            EntityRadius(fuse, kLevel11bFuseRadius);
            EntityBlend(fuse, 3);
            EntityTexture(fuse, metaltex);
            fuses[i] = fuse;
            restoreTarget(kLevel11bFuseRows[i], fuseCell(i));
            // One gun orb per fuse, made only in the challenge.
            orbs1[i] = level11bMakeOrb();
        }
    }
    for (TMesh*& centre : orbs2) centre = level11bMakeOrb();
    // Placing once here gives line() and bars() real positions before the first Update.
    placeOrbs();
    if (practicemode == 1) {
        camzoom2d = kLevel11bChallengeZoom;
    } else {
        p1starty = kLevel11bShipStartY;
        camyoffset = kLevel11bCameraRaise;
    }
    return 0;
}


// In the challenge the gun orbs sit on the 340 circle at 45 + 90i - orbangle, turning against
// orbangle, and the bar centres sit on the 180 circle at orbangle + 90 + 180j. In normal play orb1
// sits at orbangle and orb2 at orbangle + 180. At orbangle 0 that puts them at (1130, -600) and
// (470, -600), so the line always passes through the centre.
void level11b::placeOrbs() {
    if (practicemode == 1) {
        for (std::size_t i = 0; i < orbs1.size(); ++i) {
            const float a = 90 * static_cast<float>(i) + 45 - orbangle;
            if (orbs1[i] != nullptr) PositionEntity(orbs1[i], 800 + kGunCircle * sinDeg(a), -600 + kGunCircle * cosDeg(a), 0);
        }
        for (std::size_t j = 0; j < orbs2.size(); ++j) {
            const float a = orbangle + 180 * static_cast<float>(j) + 90;
            if (orbs2[j] != nullptr) PositionEntity(orbs2[j], 800 + kBarCircle * sinDeg(a), -600 + kBarCircle * cosDeg(a), 0);
        }
        return;
    }
    if (orb2 != nullptr)
        PositionEntity(orb2, 800 + kLineRx * cosDeg(orbangle + 180), -600 + kLineRy * sinDeg(orbangle + 180), 0);
    if (orb1 != nullptr) PositionEntity(orb1, 800 + kLineRx * cosDeg(orbangle), -600 + kLineRy * sinDeg(orbangle), 0);
}

WallSegment level11b::line() const {
    // With either orb missing, an empty segment is returned.
    if (orb1 == nullptr || orb2 == nullptr) return {};
    return {EntityX(orb1), EntityY(orb1), EntityX(orb2), EntityY(orb2)};
}

std::array<WallSegment, 2> level11b::bars() const {
    std::array<WallSegment, 2> out{};
    for (std::size_t j = 0; j < out.size(); ++j) {
        if (orbs2[j] == nullptr) continue;
        // Bar 0 turns at -4 × orbangle and bar 1 at +4 ×, so they spin against each other. Each
        // bar spans 380 through its centre.
        const float s = (j == 0 ? -kBarTurn : kBarTurn) * orbangle;
        const float cx = EntityX(orbs2[j]), cy = EntityY(orbs2[j]);
        const float dx = kBarReach * sinDeg(s), dy = kBarReach * cosDeg(s);
        out[j] = {cx + dx, cy + dy, cx - dx, cy - dy};
    }
    return out;
}

int level11b::Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        // Floor alpha falls with the fade: a fade of 1 gives 0.55.
        if (bgmesh != nullptr) EntityAlpha(bgmesh, 0.8f - fade / 4);
        if (p1canmove == 1) {
            // Counts moving ticks; a stop or a line hit sets it back to 0.
            drawtime += 1;
            if (gametimer > kLevel11bLineFrom && gametimer < kLineUntil) {
                // Inside the window Draw is only ever raised. Leaving the window, a stop, or
                // unlocked exits clear it.
                if (drawtime > kFadeTicks) Draw = 1;
            } else {
                Draw = 0;
            }
            // 50 moving ticks give half alpha.
            linealpha = static_cast<float>(drawtime) / kFadeTicks;
            orbangle += kOrbTurn;
            placeOrbs();
        } else {
            drawtime = 0;
            linealpha = 0;
            Draw = 0;
            // 10% of the way back each tick: 40 becomes 36.
            if (orbangle != 0) orbangle += (0 - orbangle) * kOrbEaseBack;
            // Only the challenge pieces are re-placed while the ship is stopped.
            if (practicemode == 1) placeOrbs();
        }
        // Once exits unlock, the line and bars stop killing.
        if (exitsunlocked > 0) Draw = 0;
        return 0;
    }
    // The exit phase also fades the floor. At the onset the mode's pieces are hidden and the third
    // sky is shown.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr, [this] {
        if (skysphere3 != nullptr) ShowEntity(skysphere3);
        auto hide = [](TMesh* piece) {
            if (piece != nullptr) HideEntity(piece);
        };
        if (practicemode != 1) {
            hide(orb1);
            hide(orb2);
            return;
        }
        for (TMesh* piece : fuses) hide(piece);
        for (TMesh* piece : orbs1) hide(piece);
        for (TMesh* piece : orbs2) hide(piece);
    }, kExitAreaScaleUsual, kExitsAsMadeFromHiding);
    return 0;
}

int level11b::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    const float fade = overlayfade + bgfade;
    animateSky(skysphere1, {.baseAlpha = 0.6f, .turn = kLevel11bSkyTurn}, fade);
    animateSky(skysphere2, {.baseAlpha = 0.3f, .turn = kLevel11bSkyTurn}, fade);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel11bSky3Turn[0], kLevel11bSky3Turn[1], kLevel11bSky3Turn[2]);
    if (practicemode == 1) {
        // Fuse flashes are taken here, so they run only with backgrounds on.
        for (std::size_t i = 0; i < fuses.size(); ++i) takeTargetFlash(fuseCell(i));
    }
    stepRocks();
    return 0;
}

// The blobs come on by their speed / 20 plus twice the backdrop zoom while the border shows;
// in the exit phase they slow down and, once near, fade out and start again far away.
void level11b::stepRocks() {
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        TMesh* rock = rocks.field.objects[i];
        float& z = rocks.field.z[i];
        float& alpha = rocks.field.alpha[i];
        const float speed = rocks.field.speed[i];
        if (z > kRockFadeInAbove) alpha += kLevel11bRockFadeIn;
        // Each rock is drawn fully opaque. The stored alpha only drives the fade-in and the reset
        // after the fade-out.
        EntityAlpha(rock, 1);
        if (rocks.sprites[i] != nullptr) EntityColor(rocks.sprites[i], 255, static_cast<float>(Rand(100, 255)), 0);
        PositionEntity(rock, EntityX(rock), EntityY(rock), z);
        if (rocks.sprites[i] != nullptr) PositionEntity(rocks.sprites[i], EntityX(rock), EntityY(rock), EntityZ(rock));
        if (bordershidden == 0) {
            // Blobs come on faster while the backdrop zoom is high.
            z -= speed / kRockSpeedDivisor + kRockZoomPull * camzoom;
            TurnEntity(rock, kLevel11bRockTurn[0] * speed, kLevel11bRockTurn[1] * speed, kLevel11bRockTurn[2] * speed);
        } else {
            z -= speed / kRockSpeedDivisor;
            TurnEntity(rock, kRockHiddenTurn[0], kRockHiddenTurn[1], kRockHiddenTurn[2]);
            if (z <= kRockFadeOutAt && ready == 1) {
                alpha -= kLevel11bRockFadeOut;
                // A blob faded to 0 restarts far away.
                if (alpha <= 0) {
                    z = kRockFarZ;
                    alpha = 0;
                }
            }
        }
        // Any blob that passes the near limit restarts far away, whatever its alpha.
        if (z < kRockNearLimit) {
            z = kRockFarZ;
            alpha = 0;
        }
    }
}

int level11b::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level11b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraRaisedByOffset, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx,
                           bgcamy);
}

int level11b::getbonus() { return drawBonus(kBonusWaveOrChain, practicemode); }

int level11b::checkbordercollisions(float x, float y) { return kBorderLevel11b.keeps(practicemode, x, y); }

// ---------------------------------------------------------------------------------------------
// The line, the bars and the fuses.

int level11b::checktrapcollisions(player& p1) {
    // Draw gates the bars too, so in the challenge they kill only inside the same timed window as
    // the line.
    if (Draw != 1 || p1.entity == nullptr) return 0;
    const float x = EntityX(p1.entity), y = EntityY(p1.entity);
    if (practicemode != 1) {
        const WallSegment l = line();
        if (touchesAnySegment(std::span(&l, 1), x, y, kLevel11bTrapReach) != 1) return 0;
        // A line hit sets drawtime back, so linealpha fades in again from 0.
        drawtime = 0;
        return 1;
    }
    return touchesAnySegment(bars(), x, y, kLevel11bTrapReach);
}

int level11b::drawlines() {
    // In the challenge the bars are drawn even while Draw is 0.
    if (exitsunlocked != 0 || bordershidden != 0) return 0;
    if (practicemode == 1) {
        drawGlowSegments(bars(), 0, kBarPasses);
        return 0;
    }
    GlowPass red = kLineRed, core = kLineCore;
    // Both passes take the line's fade.
    red.a *= linealpha;
    core.a *= linealpha;
    const GlowPass passes[] = {red, core};
    const WallSegment l = line();
    drawGlowSegments(std::span(&l, 1), 0, passes);
    return 0;
}

// Points into this stage's fuse arrays, so a cell is valid only while the stage lives.
StageTargetCell level11b::fuseCell(std::size_t i) {
    return {.exactEnergy = &fuseenergy[i], .flash = &flashfuse[i], .ex = &exfuse[i], .mesh = &fuses[i]};
}

// A fuse whose energy fell this tick answers with a burst at the next volley.
template <typename Hit>
void level11b::hitFuses(Hit hit) {
    std::array<StageTargetCell, kFuses> cells{};
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = fuseCell(i);
    // Snapshots the energies, so any change the hit makes, in either direction, flags that fuse's
    // burst.
    const auto before = fuseenergy;
    hit(std::span<const StageTargetCell>(cells));
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (fuseenergy[i] != before[i]) fusespawn[i] = 1;
}

int level11b::checkshootables(bulletbase& shot) {
    if (practicemode != 1) return 0;
    hitFuses([&shot](std::span<const StageTargetCell> cells) {
        // Fuses are tested with the shot's rectangle and damage; no fuse stops the shot.
        shootTargets(kLevel11bFuseRows, cells, shot.collrect, shot.damage);
    });
    // The shot counts as stopped when it touches a bar.
    return touchesAnySegment(bars(), shot.getentityx(), shot.getentityy(), kLevel11bShotReach);
}

int level11b::checkCRAtrapcollisions(player& p1, int) {
    if (practicemode != 1) return 0;
    const float sx = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
    // y is negated into the fuse rows' sign convention.
    const float sy = -(p1.entity != nullptr ? EntityY(p1.entity) : p1.y);
    hitFuses([sx, sy](std::span<const StageTargetCell> cells) { drainTargets(kLevel11bFuseRows, cells, sx, sy, kFuseDrain); });
    return 0;
}

int level11b::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    if (practicemode != 1 || bordershidden != 0) return 0;
    // camtimer is truncated before the modulo.
    if (static_cast<int>(camtimer) % kLevel11bFuseEffectEvery != 0) return 0;
    for (std::size_t i = 0; i < fuses.size(); ++i) {
        TMesh* fuse = fuses[i];
        if (fuse == nullptr) continue;
        if (fuseenergy[i] > 0) {
            // Only fuses with energy left pulse.
            auto pulse = glshrap::Create(EntityX(fuse), EntityY(fuse), 0, 1, Rnd(0.3f, 0.8f), 1, 1, 0, 0, 0.8f);
            pulse->moving = 0;
            pulse->grow = 1;
            pulse->growmod *= 2;
            pulse->Alpha *= 2;
            pulse->z = 0;
            glshriplist.addLast(pulse);
        }
        // When the target reports a pending explosion, the chorus plays and a big explosion
        // appears at the fuse, y negated.
        if (takeTargetExplosion(fuseCell(i)) == 1) {
            playSound(explosionchorussnd, 1, 1.0f);
            glshriplist.addLast(bigexplosion::Create(EntityX(fuse), -EntityY(fuse), 0, 0, 0, 0, 10, 0, 0, 0));
        }
    }
    return 0;
}

bool level11b::anyFuseLeft() const {
    // A fuse at exactly 0 energy counts as gone.
    for (const float e : fuseenergy)
        if (e > 0) return true;
    return false;
}

int level11b::practicereset(EnemyList&) {
    // Restores every fuse and drops pending bursts; orbangle and the bullets already fired are
    // left as they are.
    for (std::size_t i = 0; i < fuses.size(); ++i) {
        restoreTarget(kLevel11bFuseRows[i], fuseCell(i));
        fusespawn[i] = 0;
    }
    return 0;
}

int level11b::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    freeBackdropField(rocks);
    freeEntityRef(orb1);
    freeEntityRef(orb2);
    for (TMesh*& fuse : fuses) freeEntityRef(fuse);
    for (TMesh*& orb : orbs1) freeEntityRef(orb);
    for (TMesh*& orb : orbs2) freeEntityRef(orb);
    return 0;
}

int level11b::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                         int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    hudextraline1.clear();
    hudextraline2.clear();
    // The timeout lines appear only in the challenge while borders show.
    if (practicemode == 1 && bordershidden == 0) timeoutLines(*this, gametimer);
    return borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives,
                                  multiplier, enemiesshot, multipliercounter);
}

// ---------------------------------------------------------------------------------------------
// The wave scripts.

int level11b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                      TextList& textlist, int combo, GlBulletList&) {
    // Stored on every call; levelEnemyFactor is 4 here.
    storeStageParams(*this, kLevel11bParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    if (practicemode == 1) {
        // The wave ends as soon as no fuse has energy, before any further volley.
        if (!anyFuseLeft()) return 1;
        challengeVolleys(t, enemylist);
        return t >= kLevel11bChallengeEnd ? 1 : 0;
    }
    normalWave(t, spawnpointlist);
    return judgeExits(t, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level11b::normalWave(int t, SpawnList& spawnpointlist) {
    // A random arc of 0 to 120 degrees shifted by -orbangle and truncated to whole degrees. With
    // orbangle 30 and a draw of 60 it gives the point (1085, 687).
    auto lineSide = [this] { return onLineEllipse(static_cast<float>(static_cast<int>(static_cast<float>(Rand(0, 120)) - orbangle))); };
    // Heading from a spawn point toward (800, -600).
    auto bearing = [](const std::array<float, 2>& at) { return angleBetween(at[0], at[1], 800, -600); };
    if (t < kGruntsUntil && t % kLevel11bGruntEvery == 0) {
        const auto at = lineSide();
        spawnWithMarker(spawnpointlist, [&] { return grunt::Create(at[0], at[1], "grunt14", 1.2f, 0, 0); }, at[0], at[1], 30);
    }
    if (t >= kLevel11bTankersFrom && t < kLevel11bTankersUntil && t % kLevel11bTankerEvery == 0) {
        const auto at = lineSide();
        spawnWithMarker(spawnpointlist, [&] { return tanker::Create(at[0], at[1], "11a", 0.1f, bearing(at), 10); }, at[0], at[1], 80);
    }
    if (t > kOtherSideFrom && t < kOtherSideUntil && t % kOtherSideEvery == 0) {
        // The same arc moved 180 degrees round the ellipse.
        const auto at =
            onLineEllipse(static_cast<float>(static_cast<int>(static_cast<float>(Rand(0, 120)) + 180 - orbangle)));
        spawnWithMarker(spawnpointlist, [&] { return grunt::Create(at[0], at[1], "grunt1", 0.5f, bearing(at), 0); }, at[0], at[1], 80);
    }
    // Bonus grunts come every 2 ticks from anywhere on the ellipse until bonusendtime.
    if (exitsunlocked > 0 && t < bonusendtime && t % kLevel11bBonusEvery == 0) {
        const auto at = onLineEllipse(static_cast<float>(Rand(0, 359)));
        spawnWithMarker(spawnpointlist, [&] { return grunt::Create(at[0], at[1], "grunt3", 1.5f, bearing(at), 0); }, at[0], at[1], 80);
    }
}

void level11b::challengeVolleys(int t, EnemyList& enemylist) {
    if (t % kLevel11bVolleyEvery != 0) return;
    for (std::size_t i = 0; i < fuses.size(); ++i) {
        const float fi = static_cast<float>(i);
        const float a = orbangle + 90 * fi + 45;
        // Each gun fires four bullets 90 degrees apart, starting at 90i - orbangle.
        const float px = 800 + kGunCircle * sinDeg(a), py = 600 + kGunCircle * cosDeg(a);
        for (int m = 0; m < 4; ++m) {
            auto b = enemybullet::Create(px, py, "", kLevel11bCrossSpeed, 90 * fi - orbangle + 90 * static_cast<float>(m),
                                         kLevel11bBulletStart);
            b->rdcol = 1;
            b->clearable = 0;
            enemylist.addLast(b);
        }
        // A burst needs a flagged fuse that still has its mesh. The flag is cleared so one hit
        // gives one burst.
        if (fusespawn[i] != 1 || fuses[i] == nullptr) continue;
        fusespawn[i] = 0;
        const float fx = EntityX(fuses[i]), fy = EntityY(fuses[i]);
        for (int k = 0; k < 5; ++k) {
            // Aimed at the player with a random spread of up to ± 20 degrees.
            const float heading = 90 - angleBetween(fx, fy, playerx, playery) + static_cast<float>(Rand(-kLevel11bBurstSpread, kLevel11bBurstSpread));
            auto b = enemybullet::Create(fx, -fy, "ball", kLevel11bBurstSpeed, heading, kLevel11bBulletStart);
            b->bl = 0;
            b->rd = 0;
            enemylist.addLast(b);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The challenge record: the combo of the moment the last fuse went, in the record of level 11, variant b.

int level11b::getchallenge(int, std::int64_t, int combo, int, int) {
    // Records nothing outside the challenge or while any fuse has energy. Otherwise the combo goes
    // into level 11's record for sublevel 1, and gotnewchallengescore receives the new-record
    // flag.
    if (practicemode != 1 || anyFuseLeft()) return 0;
    storeBetterRecord(stageRecord(11, 1), combo, true, gotnewchallengescore);
    return 1;
}
