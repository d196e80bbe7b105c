/*
 * Runs the level12c stage. createent builds the arena border, three sky spheres and four metal
 * balls. While showWarpPoints is 0, each Update advances ballsrot and moves the balls. loop builds
 * the laser loop from the balls' current positions; drawlines draws it with 16 chords per half
 * circle and checktrapcollisions tests it with 8. GetData stores the stage params on every call,
 * spawns grunts and bombs on circles round the arena centre by tick (with shorter periods in
 * practice mode) and leaves the wave end to judgeExits. getchallenge stores the score in the stage
 * record.
 */
#include "stages/level12c.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/grunt.h"
#include "enemies/homing_chasers.h"
#include "engine3d/commands.h"
#include "platform/random.h"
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

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates).

const BorderLook kLevel12cArena = {.mesh = 9, .scale = {100, 100, 100}, .shineShrink = 0.1f, .blend = 3};
// Copied into camstartrad by createent.
constexpr float kLevel12cStartRadius = 500;
constexpr float kLevel12cZoom = 0.0023f;
constexpr float kLevel12cExitAreaScale = 100;  // the exit area is as big as the arena

const SkyLook kLevel12cSky1 = {.texture = &ripplebg1tex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel12cSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.15f};
const SkyLook kLevel12cSky3 = {.texture = &ripplebg1tex, .scale = 160, .alpha = 0.4f, .rotation = {0, 90, 0},
                       .position = {0, 0, 0}, .hidden = true};
const SkyMotion kLevel12cSky1Motion = {.baseAlpha = 0.4f, .turn = {0.1f, 0.1f, 0}};
const SkyMotion kLevel12cSky2Motion = {.baseAlpha = 0.5f, .turn = {0.1f, 0.1f, 0}};
const SkyMotion kLevel12cSky3Motion = {.baseAlpha = 0.4f, .turn = {0.025f, 0, 0}};

// The balls stand on a square round the centre and turn by a third of a degree a tick.
constexpr int kLevel12cBallSegments = 32;
constexpr float kLevel12cBallScale = 10;
constexpr float kBallCircle = 200;
// ballsrot is divided by this before use, so after 270 ticks each ball stands where the next one
// stood.
constexpr float kBallTurnDivisor = 3;

// The loop's half circles: radius 142 round points 142 from B0 and B1 towards B3.
constexpr float kArcRadius = 142;
constexpr float kLevel12cTrapReach = 3;
constexpr GlowPass kLoopPasses[] = {{1, 0, 0, 0.8f, 8}, {1, 1, 1, 0.8f, 4}};

// ---------------------------------------------------------------------------------------------
// The wave: periods of the normal version, then of the challenge.

const StageParams kLevel12cParams = {.leveltitle = "Mines a ppiint!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1600, .exit2combo = 300, .exit3combo = 400,
                             .camspeed = 0.5f, .leveltuning = 2};
// Early grunts need t below 1200 and late spawns need t above it, so tick 1200 spawns neither;
// late spawns stop before 2400.
constexpr int kLevel12cMidWave = 1200, kLevel12cDeadline = 2400;
// Radii round (800, 600) used by spawnOnCircle: early and bonus grunts come from the inner circle,
// late grunts and bombs from the outer.
constexpr float kInnerCircle = 300, kOuterCircle = 350;
struct Periods {
    int early, lateGrunt, lateBomb;
};
// Normal mode gives 99 early grunts (ticks 12 to 1188), 39 late grunts (1230 to 2370) and 19 bombs
// (1260 to 2340); every tick divisible by 60 brings a grunt and a bomb together.
constexpr Periods kNormalPeriods = {12, 30, 60};
// Practice mode's periods are a third of the normal ones: for example, 299 early grunts at ticks 4
// to 1196.
constexpr Periods kChallengePeriods = {4, 10, 20};
constexpr int kLevel12cBonusEvery = 2;
constexpr int kLevel12cMarker = 30;

}  // namespace

void level12c::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    // ballsrot is the only counter this stage reports.
    out.emplace_back("ballsrot", ballsrot);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level12c::createent() {
    camstartrad = kLevel12cStartRadius;
    buildBorder(kLevel12cArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    skysphere1 = makeSkySphere(kLevel12cSky1);
    skysphere2 = makeSkySphere(kLevel12cSky2);
    skysphere3 = makeSkySphere(kLevel12cSky3);
    // Each ball is a 32-segment sphere scaled by 10 with the metal texture; it stays where it was
    // made until placeBalls runs from Update.
    for (TMesh*& ball : balls) {
        ball = CreateSphere(kLevel12cBallSegments);
        ScaleEntity(ball, kLevel12cBallScale, kLevel12cBallScale, kLevel12cBallScale);
        EntityTexture(ball, metaltex);
    }
    camzoom2d = kLevel12cZoom;
    return 0;
}

void level12c::placeBalls() {
    for (int i = 0; i < kBalls; ++i) {
        TMesh* ball = balls[static_cast<std::size_t>(i)];
        if (ball == nullptr) continue;
        // The balls stand 90 degrees apart. With ballsrot 0 their angles are 0, 90, 180 and 270,
        // which put them at (1000,-600), (800,-400), (600,-600) and (800,-800).
        const float a = ballsrot / kBallTurnDivisor + 90 * static_cast<float>(i);
        PositionEntity(ball, 800 + kBallCircle * cosDeg(a), -600 + kBallCircle * sinDeg(a), 0);
    }
}

int level12c::Update(const std::shared_ptr<TTexture>& cubeTex, int, float, int showWarpPoints) {
    // ballsrot only advances in this branch, so the balls and the loop stop turning once
    // showWarpPoints is non-zero.
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        ballsrot += 1;
        placeBalls();
        return 0;
    }
    // The lambda shows the third sky, which createent made hidden, and hides all four balls.
    stageExitPhase(
        *this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}}, nullptr,
        [this] {
            if (skysphere3 != nullptr) ShowEntity(skysphere3);
            for (TMesh* ball : balls)
                if (ball != nullptr) HideEntity(ball);
        },
        kLevel12cExitAreaScale, kExitsAsMadeFromHiding);
    return 0;
}

int level12c::backgrounds(float, float, int) {
    // Nothing animates unless the global backgrounds setting is 1.
    if (::backgrounds != 1) return 0;
    animateSky(skysphere1, kLevel12cSky1Motion, 0);
    animateSky(skysphere2, kLevel12cSky2Motion, 0);
    animateSky(skysphere3, kLevel12cSky3Motion, 0);
    return 0;
}

int level12c::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleFlatPlay, cam, bgcam); }

int level12c::getbonus() { return drawBonus(kBonusFirstThree, practicemode); }

int level12c::checkbordercollisions(float x, float y) { return kBorderLevel12c.keeps(practicemode, x, y); }

// ---------------------------------------------------------------------------------------------
// The laser loop.

std::vector<WallSegment> level12c::loop(int chords) const {
    // A null ball leaves {0, 0} in b, and the loop is still built from every entry.
    std::array<std::array<float, 2>, kBalls> b{};
    for (std::size_t i = 0; i < b.size(); ++i)
        if (balls[i] != nullptr) b[i] = {EntityX(balls[i]), EntityY(balls[i])};
    // u is angleBetween(B0, B3) minus 90 degrees. It sets the direction in which both arc centres
    // are offset and the angle at which each half circle starts.
    const float u = angleBetween(b[0][0], b[0][1], b[3][0], b[3][1]) - 90;
    const float cu = cosDeg(u), su = sinDeg(u);
    // Both centres are moved the same 142 along u, one from B0 and one from B1.
    const std::array<std::array<float, 2>, 2> centres = {
        {{b[0][0] + kArcRadius * cu, b[0][1] + kArcRadius * su}, {b[1][0] + kArcRadius * cu, b[1][1] + kArcRadius * su}}};
    std::vector<WallSegment> out;
    // Two sides plus chords segments for each of two arcs: 34 segments for 16 chords, 18 for 8.
    out.reserve(2 + 2 * static_cast<std::size_t>(chords));
    out.push_back({b[0][0], b[0][1], b[1][0], b[1][1]});
    out.push_back({b[2][0], b[2][1], b[3][0], b[3][1]});
    // Each chord covers 180/chords degrees: 11.25 degrees when drawn and 22.5 when tested.
    const float step = 180.0f / static_cast<float>(chords);
    for (std::size_t arc = 0; arc < centres.size(); ++arc) {
        const auto& c = centres[arc];
        // The second arc starts 180 degrees after the first, so each sweeps the opposite half
        // round its own centre.
        const float start = u + 180 * static_cast<float>(arc);
        for (int k = 0; k < chords; ++k) {
            const float a1 = start + step * static_cast<float>(k), a2 = a1 + step;
            out.push_back({c[0] + kArcRadius * cosDeg(a1), c[1] + kArcRadius * sinDeg(a1),
                           c[0] + kArcRadius * cosDeg(a2), c[1] + kArcRadius * sinDeg(a2)});
        }
    }
    return out;
}

int level12c::drawlines() {
    // Once the border is hidden, the loop is neither drawn here nor tested in checktrapcollisions.
    if (bordershidden != 0) return 0;
    drawGlowSegments(loop(kDrawnChords), 0, kLoopPasses);
    return 0;
}

int level12c::checktrapcollisions(player& p1) {
    if (bordershidden != 0 || p1.entity == nullptr) return 0;
    // Testing uses half as many chords as drawing, so the tested arcs are a coarser polygon than
    // the visible ones; the ship counts as touching within 3 units.
    return touchesAnySegment(loop(kTestedChords), EntityX(p1.entity), EntityY(p1.entity), kLevel12cTrapReach);
}

int level12c::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    for (TMesh*& ball : balls) freeEntityRef(ball);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

void level12c::spawnOnCircle(SpawnList& spawnpointlist, float radius, bool isBomb, const char* look,
                             float speed) const {
    // The angle is a whole degree from 0 to 359, and x and y are cut to integers before the spawn.
    const auto a = static_cast<float>(Rand(0, 359));
    const auto x = static_cast<float>(static_cast<int>(800 + radius * cosDeg(a)));
    const auto y = static_cast<float>(static_cast<int>(600 + radius * sinDeg(a)));
    if (isBomb)
        spawnWithMarker(spawnpointlist, [&] { return bomb::Create(x, y, look, speed, 0, 0); }, x, y, kLevel12cMarker);
    else
        spawnWithMarker(spawnpointlist, [&] { return grunt::Create(x, y, look, speed, 0, 0); }, x, y, kLevel12cMarker);
}

int level12c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList&, TextList& textlist,
                      int combo, GlBulletList&) {
    // Params are stored on every call, before the canmove and timer checks, so they are in place
    // even on ticks that spawn nothing.
    storeStageParams(*this, kLevel12cParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    // practicemode 1 is the challenge, which takes the shorter periods.
    const Periods& p = practicemode == 1 ? kChallengePeriods : kNormalPeriods;
    if (t < kLevel12cMidWave && t % p.early == 0) spawnOnCircle(spawnpointlist, kInnerCircle, false, "grunt14", 1.2f);
    const bool late = t > kLevel12cMidWave && t < kLevel12cDeadline;
    if (late && t % p.lateGrunt == 0) spawnOnCircle(spawnpointlist, kOuterCircle, false, "grunt14", 1.2f);
    if (late && t % p.lateBomb == 0) spawnOnCircle(spawnpointlist, kOuterCircle, true, "grunt14", 1.2f);
    // While exitsunlocked is positive and t is below bonusendtime, a fast grunt1 at speed 2 comes
    // every second tick; the periods do not affect it.
    if (exitsunlocked > 0 && t < bonusendtime && t % kLevel12cBonusEvery == 0)
        spawnOnCircle(spawnpointlist, kInnerCircle, false, "grunt1", 2);
    return judgeExits(t, combo, textlist, WaveEnd::AfterBonusEndWithExits);
}

// ---------------------------------------------------------------------------------------------
// The challenge record: the best score of a challenge wave, in the record of level 12, variant c.

int level12c::getchallenge(int, std::int64_t scoregained, int, int, int) {
    // The score goes to the record of level 12, variant index 2, on every call; only the return
    // value depends on practicemode.
    storeBetterRecord(stageRecord(12, 2), scoregained, true, gotnewchallengescore);
    return practicemode == 1 ? 1 : 0;
}
