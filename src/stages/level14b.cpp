/*
 * Runs the "Evil Core!" stage: building its scene, animating it per tick, scripting its waves and
 * judging its core target and challenge ring. Game coordinates put the core at (800, 600), while
 * the scene places it at world (800, -600), so each conversion negates y. In the normal stage,
 * Update ends the first phase once coreenergy falls below 0, whether shots, the close-range attack
 * or the deadline in normalWave brought it there. After that, the arms fade and normalWave
 * switches from fans and spinners to bullet rings and rim ships. In the challenge,
 * checkenemytrapcollisions drains the core, sets docoreexplosion for addeffects, and getchallenge
 * records what energy is left.
 */
#include "stages/level14b.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/drifting_rocks.h"
#include "enemies/enemybullet.h"
#include "enemies/level14_gunners.h"
#include "enemies/steering_hunters.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/shots/bulletbase.h"
#include "session/effects/glshrap.h"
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

const BorderLook kLevel14bArena = {.mesh = 9, .scale = {70, 70, 70}, .shineShrink = 0.1f, .blend = 3};
// The challenge arena uses the same mesh at nearly three times the scale and without the shine
// shrink.
const BorderLook kLevel14bChallengeArena = {.mesh = 9, .scale = {200, 200, 200}, .blend = 3};
const BorderLook kLevel14bCore = {.scale = {50, 50, 50}, .shineShrink = 0.1f, .blend = 3, .source = &mesh14bcenter};
// Roll applied to the border, its shine and both core meshes once in createent.
constexpr float kQuarter = 90;
// The floor disc is a sphere flattened to zero depth, set 10 units behind the arena and rolled 135
// degrees.
constexpr float kLevel14bFloorScale = 500, kLevel14bFloorZ = 10, kFloorRoll = 135;
constexpr float kArmScale = 60, kArmShineScale = 59.9f, kFirstArmRoll = 235, kArmSpacing = 45;
// Copied into camzoom2d, p1starty and camyoffset at the end of createent.
constexpr float kLevel14bZoom = 0.002f, kLevel14bShipStartY = -1010, kRaise = 200;
const std::array<SkyLook, 3> kLevel14bSkies = {{
    {.texture = &sky2tex, .scale = 200, .alpha = 0.25f, .blend = 1},
    {.texture = &sky2tex, .scale = 100, .alpha = 0.3f},
    {.texture = &sky2tex, .scale = 160, .alpha = 0.2f, .rotation = {0, 90, 0}, .hidden = true},
}};
// Motions for the first two skies only; the third sky is handled by the two constants below, with
// a fixed alpha and a slow turn about one axis.
constexpr std::array<SkyMotion, 2> kLevel14bSkyMotion = {{
    {.baseAlpha = 0.6f, .turn = {0.1f, 0.1f, 0}},
    {.baseAlpha = 0.3f, .turn = {0.1f, 0.1f, 0}},
}};
// The third sky starts hidden and is shown only by the exit-phase callback in Update.
constexpr float kLevel14bSky3Alpha = 0.6f;
constexpr std::array<float, 3> kLevel14bSky3Turn = {0.025f, 0, 0};
// Debris falling slowly out of the depths, glowing orange to yellow.
const BackdropFieldRow kDebrisRow = {.count = level14b::kDebris, .mesh = &vortexmesh, .texture = &metaltex2tex,
                                     .spriteHidden = true, .zMin = -50, .zMax = 200, .speedMin = 0.3f,
                                     .speedMax = 1.0f, .radius = RingRadius::Truncated, .ringStep = 16,
                                     .ringOffset = 20, .sizePerSpeed = 5, .glowPerSpeed = 12.5f};
// The debris always drifts at the slow pace (speed / 40) with the slow turn.
const DriftParams kDebrisDrift = {.hiddenSpeedDivisor = 40};

// The arms: one turns at a time, by a quarter degree a tick, the next after 180 ticks.
constexpr int kArmTurnFor = 180;
// 180 ticks at -0.25 degrees turn an arm by 45 degrees, exactly kArmSpacing, before the next arm
// takes over.
constexpr float kArmTurn = -0.25f, kCoreTurn = 1, kLevel14bFadeStep = 0.01f;
constexpr float kArmTip = 150;  // sparks at the tips
constexpr float kArmMuzzle = 230;  // the fans leave from here

// The core as a stage target: shots and the close-range attack while the first phase lasts.
constexpr float kNormalEnergy = 70, kChallengeEnergy = 25;
// Because the death rule is Never and the core is not hidden, the target helpers only lower
// coreenergy; ending the first phase is left to Update's coreenergy < 0 test.
constexpr StageTargetRow kCoreRow = {.x = 800, .y = 600, .radius = 60, .energy = kNormalEnergy, .drain = 5,
                                     .kind = TargetEnergy::Exact, .death = TargetDeath::Never,
                                     .hideOnDeath = false};
// Radius of the circle around (800, 600) that an enemy's rectangle must overlap to drain the core
// in the challenge.
constexpr float kCauliReach = 50;  // a cauliflower this near the core drains it

// The challenge ring.
constexpr float kLevel14bRingRadius = 450;
// 72 pieces give the ring one segment per 5 degrees.
constexpr int kRingPieces = 72;
constexpr GlowPass kLevel14bRingPasses[] = {{1, 0, 0, 0.8f, 8}, {1, 1, 1, 1, 4}};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel14bParams = {.leveltitle = "Evil Core!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 3000, .exit2combo = 800, .exit3combo = 1000,
                             .camspeed = 0.5f, .leveltuning = 2};
// One of these four points, above, below, left and right of the core, is drawn at random on every
// GetData call.
constexpr std::array<std::array<float, 2>, 4> kLevel14bSpawnPoints = {{{800, 270}, {800, 930}, {470, 600}, {1120, 600}}};
// Tick 2400 forces the core out, fans start after tick 1200 every 20 ticks, and spinners come
// every 200 ticks.
constexpr int kLevel14bDeadline = 2400, kFansFrom = 1200, kLevel14bFanEvery = 20, kSpinnerEvery = 200;
constexpr float kLevel14bFanSpeed = 2, kLevel14bFanSpread = 15, kLevel14bFanTurn = 35;
constexpr float kSpinnerOrbit = 320, kSpinnerTurn = 0.7f;
// Phase-two rings start 120 ticks into phase two and come every 4 ticks; rim ships come every 5
// ticks, or every 2 ticks once exits are unlocked.
constexpr int kLevel14bRingsAfter = 120, kLevel14bRingEvery = 4, kShipEvery = 5, kBonusShipEvery = 2;
constexpr float kLevel14bRingSpeed = 4;
// Rim ships appear on a circle of radius 490 around the core.
constexpr float kShipRim = 490;

// A cauliflower stream of the challenge: the base point B on the circle of radius 500 at phi,
// the start offset along psi, speed and heading, each a function of the tick.
struct CauliStream {
    // A stream fires on ticks strictly between from and to that are multiples of every.
    int from, to, every;  // window (both ends excluded)
    // Such a stream runs only once exitsunlocked is above 0.
    bool bonusOnly;
    float phiK, phiC;     // phi = phiK t + phiC
    float psiK;           // psi = psiK t + 90
    // Passed straight to the cauliflower as its speed.
    float speed;
    float headK, headC;   // heading = headK t + headC
    // When set, headK and headC are ignored.
    bool towardsCore;     // heading: towards the core instead
};
// For example, stream 0 at tick 100 gives phi = -10, psi = 80 and heading = -80; its base point is
// about (713, 1092), and the random offset slides it along the psi direction.
constexpr CauliStream kLevel14bStreams[] = {
    {0, 600, 4, false, -0.1f, 0, -0.1f, 4, 0.1f, -90, false},
    {400, 1200, 4, false, -1, 18, -0.1f, 5, 1, -108, false},
    {1500, 1900, 12, false, -0.1f, 0, -0.1f, 4, 0.1f, -90, false},
    {1100, 1900, 3, false, -0.5f, 0, -0.5f, 5, 0, 0, true},
    {1900, 2400, 2, false, -0.5f, 0, -0.5f, 7, 0.5f, -90, false},
    {0, 3000, 4, true, -0.5f, 0, -0.5f, 7, 0.5f, -90, false},
    {0, 3000, 4, true, -1, 90, -0.5f, 7, 1, -180, false},
};
// Size passed to each cauliflower; the offset along psi is drawn from -250 to 250.
constexpr float kCauliCircle = 500, kCauliSize = 20;
constexpr int kCauliSpread = 250;

}  // namespace

// Publishes the core energy and the phase flag by name for outside inspection.
void level14b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("coreenergy", coreenergy);
    out.emplace_back("phase1", phase1);
}

// Gives 25 energy in the challenge and 70 otherwise, so resetproperties restores the right amount
// for the mode.
float level14b::startEnergy() const { return practicemode == 1 ? kChallengeEnergy : kNormalEnergy; }

// The cell points at coreenergy, so shootTargets and drainTargets subtract from the member
// directly.
StageTargetCell level14b::coreCell() { return {.exactEnergy = &coreenergy}; }

// Missing core meshes are skipped, so this is harmless when the core was never built.
void level14b::showCore(bool shown) {
    for (TMesh* m : {ent2, shineent2}) {
        if (m == nullptr) continue;
        if (shown) ShowEntity(m);
        else HideEntity(m);
    }
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level14b::createent() {
    // The challenge core starts at 25 here because the member's default is the normal 70.
    if (practicemode == 1) coreenergy = kChallengeEnergy;
    buildBorder(practicemode == 1 ? kLevel14bChallengeArena : kLevel14bArena, ent1, shineent1);
    buildBorder(kLevel14bCore, ent2, shineent2);
    for (TMesh* m : {ent1, shineent1, ent2, shineent2})
        if (m != nullptr) RotateEntity(m, 0, 0, kQuarter);
    EntityShininess(shineent1, 1);
    EntityShininess(shineent2, 1);
    // The flat floor disc exists only in the normal stage; Update and the exit callback check
    // bgmesh for null.
    if (practicemode != 1) {
        bgmesh = CreateSphere(32);
        ScaleEntity(bgmesh, kLevel14bFloorScale, kLevel14bFloorScale, 0);
        EntityAlpha(bgmesh, 0.99f);
        EntityFX(bgmesh, 1);
        PositionEntity(bgmesh, 800, -600, kLevel14bFloorZ);
        FlipMesh(bgmesh);
        RotateEntity(bgmesh, 0, 0, kFloorRoll);
        EntityColor(bgmesh, 0, 0, 255);
    }
    // Skies and debris are built only when the global backgrounds setting is 1, and the debris is
    // never built in the challenge.
    if (::backgrounds == 1) {
        for (std::size_t i = 0; i < skies.size(); ++i) skies[i] = makeSkySphere(kLevel14bSkies[i]);
        if (practicemode != 1) buildBackdropField(kDebrisRow, rocks);
    }
    // Each arm gets a textured mesh and a slightly smaller shine copy at the same roll, starting
    // at 235 degrees and spaced 45 apart: 235, 280, 325 and so on up to 505.
    if (practicemode != 1 && mesh14barm != nullptr) {
        for (std::size_t i = 0; i < arms.size(); ++i) {
            armroll[i] = kFirstArmRoll + kArmSpacing * static_cast<float>(i);
            arms[i] = CopyMesh(mesh14barm);
            ScaleEntity(arms[i], kArmScale, kArmScale, kArmScale);
            PositionEntity(arms[i], 800, -600, 0);
            RotateEntity(arms[i], 0, 0, armroll[i]);
            EntityTexture(arms[i], metaltex);
            EntityType(arms[i], 2);
            EntityBlend(arms[i], 3);
            shinearms[i] = CopyMesh(mesh14barm);
            ScaleEntity(shinearms[i], kArmShineScale, kArmShineScale, kArmShineScale);
            PositionEntity(shinearms[i], 800, -600, 0);
            RotateEntity(shinearms[i], 0, 0, armroll[i]);
            EntityShininess(shinearms[i], 1);
            EntityBlend(shinearms[i], 3);
        }
    } else {
        // Even without meshes the rolls are set, because the fans in normalWave and the tip sparks
        // in addeffects read armroll.
        for (std::size_t i = 0; i < arms.size(); ++i) armroll[i] = kFirstArmRoll + kArmSpacing * static_cast<float>(i);
    }
    camzoom2d = kLevel14bZoom;
    p1starty = kLevel14bShipStartY;
    camyoffset = kRaise;
    return 0;
}

int level14b::resetproperties() {
    borderbase::resetproperties();
    armindex = 0;
    armtimer = 0;
    coreenergy = startEnergy();
    phase1 = 1;
    fadeout = 1;
    phase2time = 0;
    showCore(true);
    return 0;
}

int level14b::practicereset(EnemyList&) {
    coreenergy = kChallengeEnergy;
    showCore(true);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Per tick.

int level14b::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    // A zero showWarpPoints means normal play; any other value runs the exit phase below instead.
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        if (shineent2 != nullptr) EntityTexture(shineent2, cubeTex);
        stepRippleFrame(index, camtimer);
        // In the challenge only the shine textures and the ripple frame advance; the core, floor
        // and arms stay still.
        if (practicemode == 1) return 0;
        for (TMesh* m : {ent2, shineent2})
            if (m != nullptr) TurnEntity(m, 0, 0, kCoreTurn);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            EntityAlpha(bgmesh, 0.4f);
        }
        ++armtimer;
        // Each 180th tick hands the turn to the next arm, wrapping from arm 6 back to arm 0.
        if (armtimer % kArmTurnFor == 0) armindex = (armindex + 1) % kArms;
        const auto turning = static_cast<std::size_t>(armindex);
        armroll[turning] += kArmTurn;
        for (TMesh* m : {arms[turning], shinearms[turning]})
            if (m != nullptr) RotateEntity(m, 0, 0, armroll[turning]);
        // The cube texture is set to face 3 before it is put on the arm shine meshes.
        if (cubeTex != nullptr) SetCubeFace(cubeTex, 3);
        for (TMesh* shine : shinearms)
            if (shine != nullptr) EntityTexture(shine, cubeTex);
        // Once set to 0, phase1 is never raised again here; only resetproperties puts it back to
        // 1.
        if (coreenergy < 0) phase1 = 0;
        if (phase1 == 0) {
            // At 0.01 a tick the arms fade from alpha 1 to 0 over 100 ticks, after which they are
            // hidden.
            fadeout -= kLevel14bFadeStep;
            for (std::size_t i = 0; i < arms.size(); ++i)
                for (TMesh* m : {arms[i], shinearms[i]})
                    if (m != nullptr) EntityAlpha(m, fadeout);
            if (coreenergy < 0 && fadeout <= 0)
                for (std::size_t i = 0; i < arms.size(); ++i)
                    for (TMesh* m : {arms[i], shinearms[i]})
                        if (m != nullptr) HideEntity(m);
        }
        return 0;
    }
    // The exit phase gets the border and its shine, plus a callback that hides the floor, every
    // arm and the core and reveals the third sky.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}}, nullptr, [this] {
        if (bgmesh != nullptr) HideEntity(bgmesh);
        if (skies[2] != nullptr) ShowEntity(skies[2]);
        for (std::size_t i = 0; i < arms.size(); ++i)
            for (TMesh* m : {arms[i], shinearms[i]})
                if (m != nullptr) HideEntity(m);
        showCore(false);
    }, kExitAreaScaleUsual, kExitsAsMadeFromHiding);
    // The floor fades with the exit: fade 0 gives alpha 0.5 and fade 1 gives 0.
    if (bordershidden == 0 && bgmesh != nullptr) EntityAlpha(bgmesh, 0.5f - fade * 0.5f);
    return 0;
}

int level14b::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    // The two fades are summed and the total drives both animated skies.
    const float s = overlayfade + bgfade;
    animateSky(skies[0], kLevel14bSkyMotion[0], s);
    animateSky(skies[1], kLevel14bSkyMotion[1], s);
    if (skies[2] != nullptr) {
        EntityAlpha(skies[2], kLevel14bSky3Alpha);
        TurnEntity(skies[2], kLevel14bSky3Turn[0], kLevel14bSky3Turn[1], kLevel14bSky3Turn[2]);
    }
    if (practicemode == 1) return 0;
    // Debris drifts only outside the challenge; each object and its sprite is shown again on every
    // call.
    updateDriftField(rocks.field, kDebrisDrift, 1, ready);
    followWithSprites(rocks, 255, 100, 255, 0);
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        ShowEntity(rocks.field.objects[i]);
        if (rocks.sprites[i] != nullptr) ShowEntity(rocks.sprites[i]);
    }
    return 0;
}

int level14b::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level14b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraLevel14b, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level14b::getbonus() { return drawBonus(kBonusFirstThree, practicemode); }

int level14b::checkbordercollisions(float x, float y) {
    // The first phase keeps the ship inside a different border shape than the later phase.
    return (phase1 == 1 ? kBorderLevel14bPhase1 : kBorderLevel14b).keeps(practicemode, x, y);
}

// ---------------------------------------------------------------------------------------------
// The core and the challenge ring.

int level14b::checkshootables(bulletbase& shot) {
    // The core takes shots only in the normal stage and only while it lives; the returned spent
    // value comes from shootTargets.
    if (practicemode == 1 || phase1 != 1) return 0;
    const std::array<StageTargetCell, 1> cells = {coreCell()};
    return shootTargets({&kCoreRow, 1}, cells, shot.collrect, shot.damage).spent;
}

int level14b::checkCRAtrapcollisions(player& p1, int) {
    if (practicemode == 1 || phase1 != 1) return 0;
    // Prefers the ship entity's position, negating its world y into game coordinates, and falls
    // back to the stored p1 position.
    const float sx = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
    const float sy = p1.entity != nullptr ? -EntityY(p1.entity) : -p1.y;
    const std::array<StageTargetCell, 1> cells = {coreCell()};
    return drainTargets({&kCoreRow, 1}, cells, sx, sy);
}

int level14b::checkenemytrapcollisions(enemybase& enemy) {
    // Only the challenge core is drained by enemies, and once it is below 0 it takes no more.
    if (practicemode != 1 || coreenergy < 0) return 0;
    if (rectOverlapsCircle(enemy.collrect, 800, 600, kCauliReach) == 0) return 0;
    // Each overlapping enemy costs 1, on every call in which it overlaps.
    coreenergy -= 1;
    if (coreenergy < 0) {
        docoreexplosion = 1;
        showCore(false);
    }
    return 1;
}

int level14b::checktrapcollisions(player& p1) {
    if (practicemode != 1 || bordershidden != 0) return 0;
    // Returns 1 (deadly) whenever the ship is not inside the circle of radius 450 around the core,
    // but only while the borders are shown.
    return pointInEllipse(p1.x, -p1.y, 800, 600, kLevel14bRingRadius, kLevel14bRingRadius) != 1 ? 1 : 0;
}

int level14b::drawlines() {
    if (practicemode != 1 || bordershidden != 0) return 0;
    // The segments are built once, on the first call, and reused afterwards.
    static const auto ring = circleSegments(800, -600, kLevel14bRingRadius, kRingPieces);
    drawGlowSegments(ring, 0, kLevel14bRingPasses);
    return 0;
}

int level14b::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    const auto spark = [&](float x, float y, float r, float g, float b, float scale, float speed, float u, float v) {
        auto piece = glshrap::Create(x, y, static_cast<float>(Rand(0, 359)), r, g, b, scale, speed, u, v);
        glshriplist.addLast(piece);
        return piece;
    };
    if (bordershidden == 0) {
        // Tip sparks appear on every second tick of the first phase: one stationary yellow glow
        // and two moving white sparks at distance 150 along each arm's roll.
        if (practicemode != 1 && phase1 == 1 && armtimer % 2 == 0) {
            for (const float a : armroll) {
                const float x = 800 + kArmTip * cosDeg(a), y = -600 + kArmTip * sinDeg(a);
                auto glow = spark(x, y, 255, 255, 0, 4.5f, 0, 0.6f, 0.6f);
                glow->speedmod = 0.01f;
                glow->speed = 0;
                spark(x, y, 255, 255, 255, 0.7f, 0.5f, 0, 0);
                spark(x, y, 255, 255, 255, 0.7f, 0.5f, 0, 0);
            }
        }
        if (practicemode == 1) {
            // The core glow shifts with energy: 25 gives e = 1, colour (0, 1, 0), and 0 gives
            // colour (1, 0, 0).
            const float e = coreenergy * 0.04f;
            spark(800, -600, 1 - e, e, 0, 6, 2, 0, 0);
        } else {
            spark(800, -600, 1, 0, 0, 6, 2, 0, 0);
        }
        for (int k = 0; k < 4; ++k) spark(800, -600, 255, 255, 255, 0.7f, 0.5f, 0, 0);
    }
    // The blast is made once: the flag is cleared before the explosion is queued, and the
    // explosion is placed in game coordinates at (800, 600).
    if (practicemode == 1 && docoreexplosion == 1) {
        docoreexplosion = 0;
        auto blast = bossexplosion::Create(800, 600, 0, 1, 1, 1, 1, 8, 0, 0);
        blast->time = 120;
        glshriplist.addLast(blast);
    }
    return 0;
}

int level14b::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                         int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    // Both lines are cleared on each call, so the normal stage shows no extra HUD text.
    hudextraline1.clear();
    hudextraline2.clear();
    if (practicemode == 1) {
        if (coreenergy >= 0) {
            hudextraline1 = "core energy:";
            hudextraline2 = std::to_string(static_cast<int>(coreenergy));
        } else {
            hudextraline1 = "challenge";
            hudextraline2 = "failed";
        }
    }
    return borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives,
                                  multiplier, enemiesshot, multipliercounter);
}

int level14b::Free() {
    // Frees the shared stage pieces first, then the skies, both arm sets and the debris field.
    freeStageKit(*this);
    for (TMesh*& sky : skies) freeEntityRef(sky);
    for (TMesh*& arm : arms) freeEntityRef(arm);
    for (TMesh*& arm : shinearms) freeEntityRef(arm);
    freeBackdropField(rocks);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level14b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                      TextList& textlist, int combo, GlBulletList&) {
    // Stage parameters are stored on every call, so fields such as bonusendtime are in place
    // before the waves read them.
    storeStageParams(*this, kLevel14bParams);
    // Drawn on every call, the set-up call too.
    spawnPoint = kLevel14bSpawnPoints[static_cast<std::size_t>(Rand(0, 3))];
    // Spawns only while play can move and the timer has started.
    if (canmove != 1 || gametimer <= 0) return 0;
    if (practicemode == 1) return challengeWave(gametimer, enemylist, textlist, combo);
    return normalWave(gametimer, spawnpointlist, enemylist, textlist, combo);
}

int level14b::normalWave(int t, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist, int combo) {
    const auto tf = static_cast<float>(t);
    // Each volley sends 3 bullets from each of the 7 arms, 21 in all: at distance 230 along -roll,
    // offset by 0 and ±15 degrees, heading -roll plus 0 or ±35.
    if (bordershidden == 0 && t > kFansFrom && phase1 == 1 && t % kLevel14bFanEvery == 0) {
        for (const float roll : armroll) {
            // The roll is negated because the arms turn in world space, where y is flipped against
            // game coordinates.
            const float a = -roll;
            for (const float k : {0.0f, -1.0f, 1.0f}) {
                const float at = a + k * kLevel14bFanSpread;
                enemylist.addLast(enemybullet::Create(800 + kArmMuzzle * cosDeg(at), 600 + kArmMuzzle * sinDeg(at), "",
                                                      kLevel14bFanSpeed, a + k * kLevel14bFanTurn, 20));
            }
        }
    }
    if (phase1 == 1 && t < kLevel14bDeadline && t % kSpinnerEvery == 0) {
        // The orbit direction flips on each spawn, so successive spinners circle in opposite
        // senses.
        const float d = orbiterDir == 0 ? kSpinnerTurn : -kSpinnerTurn;
        orbiterDir = orbiterDir == 0 ? 1 : 0;
        // On the far side of the core from the ship.
        const float h = angleBetween(playerx, -playery, 800, 600) + 270;
        spawnWithMarker(spawnpointlist, [&] { return spinner14b::Create(kSpinnerOrbit, spawnPoint[1], "grunt12", d, h, 0); },
                        spawnPoint[0], spawnPoint[1], 1);
    }
    // Rim ships are placed at a random whole-degree angle on the 490 circle, with each coordinate
    // truncated.
    const auto rimShip = [&](const char* name, float speed) {
        const auto a = static_cast<float>(Rand(0, 359));
        const auto x = static_cast<float>(static_cast<int>(800 + kShipRim * cosDeg(a)));
        const auto y = static_cast<float>(static_cast<int>(600 + kShipRim * sinDeg(a)));
        spawnWithMarker(spawnpointlist, [&] { return ship14b::Create(x, y, name, speed, 0, 0); }, x, y, 120);
    };
    if (phase1 == 0 && t < kLevel14bDeadline) {
        // Counts ticks spent in the second phase, so the rings wait 120 ticks after the core
        // falls.
        ++phase2time;
        if (phase2time > kLevel14bRingsAfter && t % kLevel14bRingEvery == 0) {
            // s sweeps between 0 and 360, and the ±s headings form two crosses turning opposite
            // ways; at tick 180, s = 360 and both crosses point along the axes.
            const float s = 180 + 180 * sinDeg(0.5f * tf);
            for (const float h : {-s, -s + 90, -s + 180, -s + 270, s, s + 90, s + 180, s + 270}) {
                auto bullet = enemybullet::Create(800, 600, "", kLevel14bRingSpeed, h, 20);
                bullet->thedist = 0;
                enemylist.addLast(bullet);
            }
        }
        if (t % kShipEvery == 0) rimShip("grunt12", 1.2f);
    }
    // Once exits are unlocked, faster rim ships come every 2 ticks until bonusendtime, and the
    // wave reports its end after that tick.
    if (exitsunlocked > 0 && t < bonusendtime && t % kBonusShipEvery == 0) rimShip("y", 1.4f);
    if (exitsunlocked > 0) return t > bonusendtime ? 1 : 0;
    // A core still standing at the deadline gives out, and Update ends the first phase on the
    // next tick: the deadline tick itself judges nothing, so a core that was never destroyed
    // earns no exit and the wave ends once the combo is below the exit 2 target.
    if (phase1 == 1 && t >= kLevel14bDeadline) coreenergy = -1;
    // The exit judgement runs only in the second phase, so the deadline tick itself returns 0.
    if (phase1 == 1) return 0;
    return judgeExits(t, combo, textlist, WaveEnd::AfterBonusEndWithExits);
}

int level14b::challengeWave(int t, EnemyList& enemylist, TextList& textlist, int combo) {
    const auto tf = static_cast<float>(t);
    for (const CauliStream& s : kLevel14bStreams) {
        // Bonus-only streams stay silent until exits are unlocked.
        if (s.bonusOnly && exitsunlocked <= 0) continue;
        if (t <= s.from || t >= s.to || t % s.every != 0) continue;
        const float phi = s.phiK * tf + s.phiC, psi = s.psiK * tf + 90;
        // Uses sin for x and cos for y, so phi 0 is the point straight below the core at (800,
        // 1100).
        const float bx = 800 + kCauliCircle * sinDeg(phi), by = 600 + kCauliCircle * cosDeg(phi);
        const auto o = static_cast<float>(Rand(-kCauliSpread, kCauliSpread));
        const auto x = static_cast<float>(static_cast<int>(bx + o * sinDeg(psi)));
        const auto y = static_cast<float>(static_cast<int>(by + o * cosDeg(psi)));
        // A towardsCore stream aims from the spawn point relative to the core, minus 270 degrees;
        // the others follow their linear heading.
        const float heading = s.towardsCore ? angleBetween(800, 600, x, y) - 270 : s.headK * tf + s.headC;
        enemylist.addLast(flamingcauli::Create(x, y, "", s.speed, heading, kCauliSize));
    }
    return judgeExits(t, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

// ---------------------------------------------------------------------------------------------
// The challenge record: the core energy left, whole; won while the core stands.

int level14b::getchallenge(int, std::int64_t, int, int, int) {
    // The core energy is recorded as a whole number, and the challenge counts as won while the
    // energy is 0 or more.
    storeBetterRecord(stageRecord(14, 1), static_cast<long long>(coreenergy), true, gotnewchallengescore);
    return coreenergy >= 0 ? 1 : 0;
}
