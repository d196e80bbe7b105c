/*
 * Runs the level11c stage: a clock face whose long hand turns round a hub at (800, -600) and kills
 * the ship on touch. GetData stores the stage parameters on every call, then hands moving ticks to
 * normalScript or, in practice mode, to challengeScript. Update advances handangle each tick, and
 * checktrapcollisions, drawlines and the spawn points from onHand all read it. In the normal wave
 * the hand steps steadily while snakes, birds and, after the exits unlock, a ring of grunts spawn.
 * In the challenge the hand swings on a sine of rotationtime, a short hand follows it, and a
 * column of bullets sweeps and curls until 4000.
 */
#include "stages/level11c.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/steering_hunters.h"
#include "enemies/winged_zappers.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// The hub, the background sphere, the hands and the spark bursts from addeffects all centre on
// this point.
constexpr float kLevel11cCentreX = 800, kLevel11cCentreY = -600;  // world

// The hands: drawn from radius 50; the long one tested from the centre.
constexpr float kHandFrom = 50, kLongHand = 430, kShortHand = 180;
// The short hand turns at 0.4 of handangle, so a full 360 of the long hand moves it 144.
constexpr float kShortHandTurn = 0.4f;
// Degrees per tick while the ship can move in the normal wave, so one turn takes 480 ticks.
constexpr float kHandStep = 0.75f;
// In the normal wave the hand jumps to this angle on any tick the ship cannot move.
constexpr float kHandRest = 90;
// The challenge swing is handangle = 1080 * sin(0.05 * rotationtime): a period of 7200 ticks,
// reaching three full turns either way.
constexpr float kLevel11cSwing = 1080, kSwingRate = 0.05f;
constexpr float kLevel11cTrapReach = 3;
// Glow and core are drawn in this order, so the white core sits on top of the red glow.
constexpr GlowPass kLevel11cGlow = {.r = 1, .g = 0, .b = 0, .a = 0.28f, .width = 10};
constexpr GlowPass kLevel11cCore = {.r = 1, .g = 1, .b = 1, .a = 1, .width = 5};
// Trail lines lag the hand by one degree each with alpha 1 - k/10, so from k = 10 on their alpha
// is 0 or below.
constexpr int kTrail = 16;

// The scene.
const BorderLook kLevel11cFace = {.mesh = 9, .scale = {60, 60, 60}, .shineShrink = 0.1f, .blend = 3};
constexpr float kLevel11cHubScale = 50;
const std::array<SkyLook, 3> kLevel11cSkies = {{
    {.texture = &sky5tex, .scale = 200, .alpha = 0.25f, .blend = 1},
    {.texture = &sky5tex, .scale = 100, .alpha = 0.3f},
    {.texture = &sky5tex, .scale = 160, .alpha = 0.6f, .rotation = {0, 90, 0}, .hidden = true},
}};
// Motion for the first two skies only; the third turns by kLevel11cSky3Turn instead.
constexpr std::array<SkyMotion, 2> kLevel11cSkyMotion = {{
    {.baseAlpha = 0.6f, .turn = {0.1f, 0.1f, 0}},
    {.baseAlpha = 0.3f, .turn = {0.1f, 0.1f, 0}},
}};
constexpr std::array<float, 3> kLevel11cSky3Turn = {0.025f, 0, 0};
const BackdropFieldRow kSnakeRow = {.count = level11c::kRocks, .mesh = &snake2mesh, .texture = &metaltex2tex,
                                    .sizePerSpeed = 5.5f, .glowPerSpeed = 15.5f};
const DriftParams kSnakeDrift = {.fadeOutOnlyWhenBordersHidden = true,
                                 .hiddenSpeedDivisor = 20,
                                 .turn = {4, 1, 2},
                                 .turnScalesWithSpeed = true,
                                 .zoomPull = 2};
// Challenge snakes sit at depth 200 * sin(z + 0.1 * rotationtime), between -200 and 200.
constexpr float kChallengeDepth = 200, kChallengeDepthRate = 0.1f;

// The wave.
const StageParams kLevel11cParams = {.leveltitle = "Limbclock is Mental!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1600, .exit2combo = 600, .exit3combo = 800,
                             .camspeed = 0.25f, .leveltuning = 2, .levelEnemyFactor = 3};
// Hub snakes come every 3rd tick before 600.
constexpr int kHubSnakesUntil = 600, kHubSnakeEvery = 3;
// Hand snakes come every 5th tick from 601 to 2399, birds every 25th tick from 801 to 2399.
constexpr int kHandSnakeEvery = 5, kBirdsAfter = 800, kBirdEvery = 25, kHandSpawnsUntil = 2400;
constexpr int kLevel11cGruntEvery = 4, kLevel11cBonusUntil = 3000;
constexpr float kLevel11cGruntRing = 420;
// rotang grows by 2 per tick and a grunt comes every 4th, so grunts land 8 degrees apart and the
// ring closes every 180 ticks.
constexpr int kLevel11cRingStep = 2;

// The challenge: a column of 31 bullets every 15 ticks while the swing moves, until 3400.
constexpr int kColumnEvery = 15, kColumnUntil = 3400, kLevel11cColumn = 31, kBulletLife = 4050;
// After 4000 every bullet is removed; from 2400 the sweep speed factor rises from 3 to 4.
constexpr int kLevel11cChallengeEnd = 4000, kFasterFrom = 2400;
// Bullet speed follows sin(0.075 * rotationtime) and their turn follows sin(0.2 * rotationtime).
constexpr float kSweepRate = 0.075f, kCurlRate = 0.2f;

}  // namespace

// Exposes the hand angle and the challenge clock as named counters.
void level11c::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("handangle", handangle);
    out.emplace_back("rotationtime", rotationtime);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level11c::createent() {
    aspectcorrector = 0.0002f;
    camzoom2d = 0.0019f;
    p1starty = -700;
    ball = CopyMesh(mesh14bcenter);
    ScaleEntity(ball, kLevel11cHubScale, kLevel11cHubScale, kLevel11cHubScale);
    RotateEntity(ball, 0, 0, 90);
    PositionEntity(ball, kLevel11cCentreX, kLevel11cCentreY, 0);
    EntityType(ball, 2);
    EntityBlend(ball, 3);
    EntityTexture(ball, metaltex);
    buildBorder(kLevel11cFace, ent1, shineent1);
    EntityShininess(shineent1, 1);
    // A flat disc of 450 radius behind the arena; FlipMesh turns its faces the other way, and
    // Update swaps its ripple texture each tick.
    bgmesh = CreateSphere(8);
    ScaleEntity(bgmesh, 450, 450, 1);
    EntityAlpha(bgmesh, 0.5f);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, kLevel11cCentreX, kLevel11cCentreY, 10);
    EntityColor(bgmesh, 0, 0, 255);
    FlipMesh(bgmesh);
    // Skies and snakes exist only with backgrounds on; otherwise they stay null and backgrounds()
    // returns before touching them.
    if (::backgrounds == 1) {
        for (std::size_t i = 0; i < skies.size(); ++i) skies[i] = makeSkySphere(kLevel11cSkies[i]);
        buildBackdropField(kSnakeRow, rocks);
    }
    camz = -50;
    camyoffset = 100;
    camzoom = 1;
    // The challenge widens the 2D zoom and puts the hand where the swing stands for the current
    // rotationtime.
    if (practicemode == 1) {
        camzoom2d = 0.0013f;
        handangle = kLevel11cSwing * sinDeg(kSwingRate * static_cast<float>(rotationtime));
    }
    return 0;
}

// Gives the segment at angle h from radius from to radius to, in world coordinates: h = 0, 50 to
// 430 gives (850, -600) to (1230, -600).
WallSegment level11c::hand(float h, float from, float to) {
    const float c = cosDeg(h), s = sinDeg(h);
    return {kLevel11cCentreX + from * c, kLevel11cCentreY + from * s, kLevel11cCentreX + to * c, kLevel11cCentreY + to * s};
}

// Uses (800, 600) and the negated angle, which is the hand's point with y mirrored: r = 100 at
// handangle 90 gives (800, 500).
std::array<float, 2> level11c::onHand(float r) const {
    return {800 + r * cosDeg(-handangle), 600 + r * sinDeg(-handangle)};
}

// ---------------------------------------------------------------------------------------------
// Per tick.

int level11c::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    // Outside the exit phase: refresh the reflections and ripple, then move the hand.
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            EntityAlpha(bgmesh, 0.6f - fade / 4);
        }
        if (practicemode != 1) {
            handangle = p1canmove == 1 ? handangle + kHandStep : kHandRest;
        } else if (p1canmove == 1) {
            handangle = kLevel11cSwing * sinDeg(kSwingRate * static_cast<float>(rotationtime));
        } else if (handangle != kHandRest) {
            // When the ship stops in the challenge the hand shrinks by a tenth per tick toward 0,
            // e.g. 500, 450, 405.
            handangle -= handangle / 10;
        }
        return 0;
    }
    // In the exit phase the meshes fade with their own factors and the hub is hidden.
    return stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                          [this] {
                              if (ball != nullptr) HideEntity(ball);
                          }, kExitAreaScaleUsual, kExitsInMadeOrderFromHiding);
}

// Two sparks leave the hub each tick at random angles, one red and one white, only while the
// borders show.
int level11c::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    if (bordershidden != 0) return 0;
    const auto redAngle = static_cast<float>(Rand(0, 359));
    glshriplist.addLast(glshrap::Create(kLevel11cCentreX, kLevel11cCentreY, redAngle, 255, 0, 0, 6, 2, 0, 0));
    const auto whiteAngle = static_cast<float>(Rand(0, 359));
    glshriplist.addLast(glshrap::Create(kLevel11cCentreX, kLevel11cCentreY, whiteAngle, 255, 255, 255, 6, 1, 0, 0));
    return 0;
}

int level11c::backgrounds(float overlayfade, float bgfade, int) {
    // The hub turns on every call, even with backgrounds off.
    if (ball != nullptr) TurnEntity(ball, 0, 0, -1);
    if (::backgrounds != 1) return 0;
    const float f = overlayfade + bgfade;
    animateSky(skies[0], kLevel11cSkyMotion[0], f);
    animateSky(skies[1], kLevel11cSkyMotion[1], f);
    if (skies[2] != nullptr) TurnEntity(skies[2], kLevel11cSky3Turn[0], kLevel11cSky3Turn[1], kLevel11cSky3Turn[2]);
    // Once the borders hide, zmtm drives the zoom between 0.5 and 1.5 and the third sky appears.
    if (bordershidden == 1) {
        zmtm += 0.05f;
        camzoom = std::max(1 - 0.5f * sinDeg(zmtm), 0.4f);
        if (skies[2] != nullptr) ShowEntity(skies[2]);
        camz = 0;
    }
    // The challenge snakes use their own bobbing motion instead of the drift field.
    if (practicemode == 1) {
        animateChallengeRocks();
        return 0;
    }
    updateDriftField(rocks.field, kSnakeDrift, bordershidden, ready, camzoom);
    followWithSprites(rocks, 255, 100, 255, 0);
    return 0;
}

// In the challenge the snakes bob on a sine of their depth and the clock, fully shown; they
// drift only in the exit phase.
void level11c::animateChallengeRocks() {
    DriftField& field = rocks.field;
    for (std::size_t i = 0; i < field.size(); ++i) {
        TMesh* object = field.objects[i];
        float& z = field.z[i];
        float& alpha = field.alpha[i];
        if (z > kSnakeDrift.fadeInAbove) alpha += kSnakeDrift.fadeInStep;
        EntityAlpha(object, 1);
        const float depth = kChallengeDepth * sinDeg(z + kChallengeDepthRate * static_cast<float>(rotationtime));
        PositionEntity(object, EntityX(object), EntityY(object), depth);
        // Only in the exit phase do the snakes move in z, fading once past fadeOutAt, then being
        // parked at farZ with alpha 0.
        if (bordershidden == 1) {
            z -= field.speed[i] / kSnakeDrift.hiddenSpeedDivisor;
            TurnEntity(object, kSnakeDrift.hiddenTurn[0], kSnakeDrift.hiddenTurn[1], kSnakeDrift.hiddenTurn[2]);
            if (z <= kSnakeDrift.fadeOutAt && ready == 1) {
                alpha -= kSnakeDrift.fadeOutStep;
                if (alpha <= 0) {
                    z = kSnakeDrift.farZ;
                    alpha = 0;
                }
            }
        }
    }
    followWithSprites(rocks, 255, 100, 255, 0);
}

int level11c::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level11c::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraRaisedByOffset, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx,
                           bgcamy);
}

// ---------------------------------------------------------------------------------------------
// The hands.

int level11c::checktrapcollisions(player& p1) {
    // The hand stops killing once any exit is unlocked.
    if (exitsunlocked != 0) return 0;
    // Uses the ship's entity position when it has one, else its stored coordinates.
    const float x = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
    const float y = p1.entity != nullptr ? EntityY(p1.entity) : p1.y;
    // The long hand is tested from radius 0 though drawn from 50, so the hub area also kills.
    const std::array<WallSegment, 1> longHand = {hand(handangle, 0, kLongHand)};
    if (touchesAnySegment(longHand, x, y, kLevel11cTrapReach) == 1) return 1;
    // Only the challenge has a short hand that kills.
    if (practicemode != 1) return 0;
    const std::array<WallSegment, 1> shortHand = {hand(kShortHandTurn * handangle, kHandFrom, kShortHand)};
    return touchesAnySegment(shortHand, x, y, kLevel11cTrapReach);
}

int level11c::drawlines() {
    if (exitsunlocked != 0 || bordershidden != 0) return 0;
    const std::array<GlowPass, 2> passes = {kLevel11cGlow, kLevel11cCore};
    const std::array<WallSegment, 1> longHand = {hand(handangle, kHandFrom, kLongHand)};
    drawGlowSegments(longHand, 0, passes);
    if (practicemode == 1) {
        const std::array<WallSegment, 1> shortHand = {hand(kShortHandTurn * handangle, kHandFrom, kShortHand)};
        drawGlowSegments(shortHand, 0, passes);
        return 0;
    }
    // The trail is drawn only in the normal wave while the ship can move.
    if (p1canmove != 1) return 0;
    for (int i = 0; i < kTrail; ++i) {
        const auto k = static_cast<float>(i);
        const std::array<WallSegment, 1> line = {hand(handangle - k, kHandFrom, kLongHand)};
        const std::array<GlowPass, 1> fade = {GlowPass{.r = 1, .g = 0, .b = 0, .a = 1 - k / 10, .width = 10}};
        drawGlowSegments(line, 0, fade);
    }
    return 0;
}

int level11c::getbonus() { return drawBonus(kBonusWaveOrChain, practicemode); }
int level11c::checkbordercollisions(float x, float y) { return kBorderLevel11c.keeps(practicemode, x, y); }

// ---------------------------------------------------------------------------------------------
// The wave script.

int level11c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                      TextList& textlist, int combo, GlBulletList&) {
    // Parameters are stored even on ticks that spawn nothing.
    storeStageParams(*this, kLevel11cParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    if (practicemode == 1) return challengeScript(gametimer, enemylist);
    return normalScript(gametimer, spawnpointlist, textlist, combo);
}

int level11c::normalScript(int t, SpawnList& spawnpointlist, TextList& textlist, int combo) {
    // Every snake spawned here gets 1 energy.
    if (t < kHubSnakesUntil && t % kHubSnakeEvery == 0) {
        const auto speed = static_cast<float>(Rand(1, 2));
        const auto heading = static_cast<float>(Rand(0, 359));
        auto snake = spawnWithMarker(spawnpointlist, [&] { return snake2::Create(800, 600, "rocket", speed, heading, 0); }, 800, 600,
                                     60, 1);
        snake->energy = 1;
    }
    // Since the test is t > 600, tick 600 itself spawns neither hub nor hand snakes.
    if (t > kHubSnakesUntil && t < kHandSpawnsUntil && t % kHandSnakeEvery == 0) {
        const auto at = onHand(static_cast<float>(Rand(30, 400)));
        const auto speed = static_cast<float>(Rand(1, 2));
        const auto heading = static_cast<float>(Rand(0, 359));
        auto snake =
            spawnWithMarker(spawnpointlist, [&] { return snake2::Create(at[0], at[1], "rocket", speed, heading, 0); }, at[0], at[1], 30, 1);
        snake->energy = 1;
    }
    if (t > kBirdsAfter && t < kHandSpawnsUntil && t % kBirdEvery == 0) {
        const auto at = onHand(static_cast<float>(Rand(30, 400)));
        const auto heading = static_cast<float>(Rand(0, 359));
        spawnWithMarker(spawnpointlist, [&] { return bird::Create(at[0], at[1], "rocket", 2, heading, 0); }, at[0], at[1], 30, 1);
    }
    // Once exits unlock, grunts spawn on a 420 ring around (800, 600), x from sin and y from cos
    // of rotang, until 3000.
    if (exitsunlocked > 0 && t < kLevel11cBonusUntil && t % kLevel11cGruntEvery == 0) {
        const float a = static_cast<float>(rotang);
        const float x = std::round(800 + kLevel11cGruntRing * sinDeg(a));
        const float y = std::round(600 + kLevel11cGruntRing * cosDeg(a));
        spawnWithMarker(spawnpointlist, [&] { return grunt::Create(x, y, "grunt13", 3, 0, 0); }, x, y, 90, 1);
    }
    if (exitsunlocked > 0) {
        // With exits unlocked the wave ends at 3000 and the exit judgement is skipped.
        if (t >= kLevel11cBonusUntil) return 1;
        rotang += kLevel11cRingStep;
        return 0;
    }
    return judgeExits(t, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

// The column of bullets sweeps back and forth with the swing and curls; at 4000 every bullet
// goes and the wave ends.
int level11c::challengeScript(int t, EnemyList& enemylist) {
    // rotationtime only advances on ticks GetData passes on, so the swing stands still while the
    // ship cannot move.
    rotationtime += 1;
    const float rt = static_cast<float>(rotationtime);
    const float w = sinDeg(kSweepRate * rt);
    // A column is fired only where |3w| > 0.05, so none comes near the sweep's turning points.
    if (t < kColumnUntil && t % kColumnEvery == 0 && std::fabs(3 * w) > 0.05f) {
        for (int i = 0; i < kLevel11cColumn; ++i) {
            const auto k = static_cast<float>(i);
            // Bullets run from (1100, 0) at k = 0 down to (200, 330) at k = 30, with anglemod
            // rising from -0.4 to -0.1.
            auto bullet = enemybullet::Create(1100 - 30 * k, 11 * k, "", 4, 90, 20);
            bullet->anglemod = -0.4f + 0.01f * k;
            bullet->origangmod = bullet->anglemod;
            bullet->life = kBulletLife;
            enemylist.addLast(bullet);
        }
    }
    // Every bullet gets the same signed speed, so the whole column reverses when w changes sign.
    const float speed = (t >= kFasterFrom ? 4 : 3) * w;
    const float curl = sinDeg(kCurlRate * rt);
    for (const auto& enemy : enemylist) {
        if (auto* bullet = dynamic_cast<enemybullet*>(enemy.get())) {
            bullet->speed = speed;
            // origangmod keeps each bullet's base turn so the curl can scale it both ways each
            // tick.
            bullet->anglemod = bullet->origangmod * curl;
        }
    }
    // Past 4000 all enemy bullets are freed and the challenge reports its end.
    if (t > kLevel11cChallengeEnd) {
        for (const auto& enemy : enemylist) {
            if (dynamic_cast<enemybullet*>(enemy.get()) == nullptr) continue;
            enemy->Free();
            enemylist.remove(enemy);
        }
        return 1;
    }
    return 0;
}

int level11c::getchallenge(int, std::int64_t, int combo, int, int) {
    if (practicemode != 1) return 0;
    // The record for stage 11, slot 2, is the combo at this moment.
    storeBetterRecord(stageRecord(11, 2), combo, true, gotnewchallengescore);
    return 1;
}

int level11c::practicereset(EnemyList& enemylist) {
    borderbase::practicereset(enemylist);
    rotationtime = 0;
    // The hand restarts at angle 0, the swing's value at rotationtime 0.
    handangle = kLevel11cSwing * sinDeg(0);
    return 0;
}

// Frees the kit's entities, then the hub, skies and snakes this stage made itself.
int level11c::Free() {
    freeStageKit(*this);
    freeEntityRef(ball);
    for (TMesh*& sky : skies) freeEntityRef(sky);
    freeBackdropField(rocks);
    return 0;
}
