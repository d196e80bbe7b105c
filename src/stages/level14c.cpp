/*
 * Runs the "Just Mean!" stage: a rotated arena, two sky spheres, a safe circle whose centre
 * follows circleangle, and a wave script driven by gametimer. Update lowers circleangle by 0.5
 * each tick the ship can move. circleCentre turns that angle into the centre that drawlines and
 * checktrapcollisions both use, so the drawn circle and the deadly test share one centre and
 * radius. GetData fires each Window's spawns on the ticks it is due, then judgeExits gives the
 * result. resetproperties returns the circle to angle 0, and getchallenge keeps the best combo as
 * the stage record.
 */
#include "stages/level14c.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/winged_zappers.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/stage_record.h"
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

const BorderLook kLevel14cArena = {.mesh = 13, .scale = {250, 250, 100}, .shineShrink = 0.1f, .blend = 3};
constexpr float kLevel14cAspect = 0.0001f, kCamZ = -8, kCamDiv = 10, kLevel14cZoom = 0.0018f;
const SkyLook kLevel14cSky1 = {.texture = &sky6tex, .scale = 200, .alpha = 0.1f};
const SkyLook kLevel14cSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.3f};
const SkyMotion kLevel14cSky1Motion = {.baseAlpha = 0.2f, .turn = {0.05f, 0.05f, 0}};
const SkyMotion kLevel14cSky2Motion = {.baseAlpha = 0.4f, .turn = {0, 0.05f, 0.05f}};

// The safe circle: its centre 150 from the arena centre, turning 0.5 a tick; drawn as 72
// pieces of 5 degrees, a red glow under a white core.
constexpr float kCircleOrbit = 150, kCircleTurn = 0.5f;
constexpr int kCirclePieces = 72;
constexpr GlowPass kLevel14cCirclePasses[] = {{1, 0, 0, 0.8f, 8}, {1, 1, 1, 1, 4}};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel14cParams = {.leveltitle = "Just Mean!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 2900, .exit2combo = 400, .exit3combo = 600,
                             .camspeed = 0.5f, .leveltuning = 2};
constexpr int kLevel14cMarker = 40;
constexpr float kWallSpeed = 4;
constexpr int kWallBullets = 16, kLevel14cRingBullets = 21;
constexpr int kChallengeCombo = 1500;

// A window of ticks (both ends included) and its period.
struct Window {
    int from, to, every;
    // Both ends are included, but the period counts from tick 0, not from `from`. So kZappers {11,
    // 499, 20} first fires at tick 20 and last at 480, 24 times in all. Windows that share an end
    // both fire on that tick: kWallA and kWallB at 700, kWallC and kWallD at 1500.
    bool due(int t) const { return t >= from && t <= to && t % every == 0; }
};
constexpr Window kZappers{11, 499, 20};
constexpr Window kWallA{500, 700, 10}, kWallB{700, 900, 10}, kWallC{1300, 1500, 10}, kWallD{1500, 1700, 10};
constexpr Window kGruntsA{1001, 1299, 4}, kGruntsB{2001, 2299, 4};
constexpr Window kRingA{1801, 2099, 10}, kRingB{2101, 2399, 6};

// One bullet of a wall or ring: where it starts, its heading, its curve and its life.
struct WallBullet {
    float x, y, angle, anglemod;
    int life;
};
using WallRow = WallBullet (*)(float i);

// Row A runs diagonally from (1200, 100) at i = 0 to (750, 265) at i = 15, all headed 90. Its
// anglemod rises from -1 to 2, so the bullets at the two ends curve opposite ways.
WallBullet wallA(float i) { return {1200 - 30 * i, 100 + 11 * i, 90, -1 + 0.2f * i, 850}; }
// Row B mirrors A. It runs from (800, 900) to (1250, 735), headed 270, with anglemod from 0 to
// -2.4 and a shorter life.
WallBullet wallB(float i) { return {800 + 30 * i, 900 - 11 * i, 270, -0.16f * i, 500}; }
// Row C is a column at x = 400 with y from 100 to 1000. Its headings fan from -45 to -135, and its
// anglemod shrinks from 1.125 to 0.375.
WallBullet wallC(float i) { return {400, 100 + 60 * i, -(45 + 6 * i), (45 - 2 * i) * 0.025f, 1000}; }
// Row D's anglemod is symmetric: 4.5 at i = 0, crossing zero between i = 7 and 8, and -4.5 at i =
// 15.
WallBullet wallD(float i) { return {800 + 22.5f * i, 100 + 10 * i, 90, (45 - 6 * i) * 0.1f, 1000}; }

// Builds bullets row(0) through row(count - 1), all at one speed, and appends them to enemylist.
// Only anglemod and life are set after creation.
void fireWall(EnemyList& enemylist, WallRow row, int count, float speed) {
    for (int i = 0; i < count; ++i) {
        const WallBullet w = row(static_cast<float>(i));
        auto bullet = enemybullet::Create(w.x, w.y, "", speed, w.angle, 20);
        bullet->anglemod = w.anglemod;
        bullet->life = w.life;
        enemylist.addLast(bullet);
    }
}

}  // namespace

void level14c::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("circleangle", circleangle);
}

std::array<float, 2> level14c::circleCentre() const {
    // With circleangle 0 the centre is (950, -600). After 180 moving ticks the angle is -90 and
    // the centre is (800, -750). The -600 is world y, unlike the +600 the wave script uses.
    return {800 + kCircleOrbit * cosDeg(circleangle), -600 + kCircleOrbit * sinDeg(circleangle)};
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level14c::createent() {
    aspectcorrector = kLevel14cAspect;
    buildBorder(kLevel14cArena, ent1, shineent1);
    RotateEntity(ent1, 0, 0, 90);
    RotateEntity(shineent1, 0, 0, 90);
    EntityShininess(shineent1, 1);
    skysphere1 = makeSkySphere(kLevel14cSky1);
    skysphere2 = makeSkySphere(kLevel14cSky2);
    camz = kCamZ;
    camdiv = kCamDiv;
    camzoom2d = kLevel14cZoom;
    return 0;
}

int level14c::Update(const std::shared_ptr<TTexture>& cubeTex, int, float, int showWarpPoints) {
    if (showWarpPoints == 0) {
        // The circle turns only while p1canmove is 1, so it holds still whenever the ship cannot
        // move.
        if (p1canmove == 1) circleangle -= kCircleTurn;
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        return 0;
    }
    // Once exits show, the circle stops turning and the exit phase animates the arena and its
    // shine instead.
    return stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}});
}

int level14c::backgrounds(float, float, int) {
    if (::backgrounds != 1) return 0;
    animateSky(skysphere1, kLevel14cSky1Motion, 0);
    animateSky(skysphere2, kLevel14cSky2Motion, 0);
    return 0;
}

int level14c::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleLevel8b, cam, bgcam); }

int level14c::getbonus() { return 0; }

int level14c::checkbordercollisions(float x, float y) { return kBorderLevel14c.keeps(practicemode, x, y); }

int level14c::resetproperties() {
    borderbase::resetproperties();
    // Setting circleangle to 0 puts the centre back at (950, -600).
    circleangle = 0;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The safe circle.

int level14c::drawlines() {
    // Hiding the border hides the circle as well.
    if (bordershidden != 0) return 0;
    const auto c = circleCentre();
    drawGlowSegments(circleSegments(c[0], c[1], kSafeRadius, kCirclePieces, -circleangle), 0, kLevel14cCirclePasses);
    return 0;
}

int level14c::checktrapcollisions(player& p1) {
    if (p1.entity == nullptr) return 0;
    const auto c = circleCentre();
    // A ship without an entity is never trapped. Otherwise it counts as outside whenever
    // pointInEllipse, given equal radii of 200, does not return 1.
    return pointInEllipse(EntityX(p1.entity), EntityY(p1.entity), c[0], c[1], kSafeRadius, kSafeRadius) != 1 ? 1 : 0;
}

int level14c::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level14c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                      TextList& textlist, int combo, GlBulletList&) {
    storeStageParams(*this, kLevel14cParams);
    // Params are stored before this guard, so they are in place even on tick 0 and on ticks when
    // the ship cannot move.
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    const auto g = static_cast<float>(t);
    // The cast through int truncates toward zero. For example, r = 350 and a = 10 give 800 +
    // 344.68 → 1144 and 600 + 60.78 → 660.
    const auto onRing = [](float r, float a) {
        return std::array<float, 2>{static_cast<float>(static_cast<int>(800 + r * cosDeg(a))),
                                    static_cast<float>(static_cast<int>(600 + r * sinDeg(a)))};
    };
    const auto burstGrunt = [&] {
        // The burst point turns at 2 degrees per camtimer unit on a ring of 380, twice the rate of
        // the zapper ring.
        const auto p = onRing(380, 2 * camtimer);
        spawnWithMarker(spawnpointlist, [&] { return grunt::Create(p[0], p[1], "grunt1", 3, 0, 8); }, p[0], p[1], kLevel14cMarker);
    };
    // aim(X, Y): the bearing between the ship and the arena point (X, Y).
    const auto aim = [this](float x, float y) { return angleBetween(playerx, -playery, x, y); };
    // A ring of 21 on a circle round the centre, bullet i at 10 i + 4 t, headed by the ship's
    // bearing from the point at 10 i + t of the same circle (negated when sign is -1), plus 45.
    const auto shipRing = [&](float r, float speed, float sign) {
        for (int i = 0; i < kLevel14cRingBullets; ++i) {
            const auto fi = static_cast<float>(i);
            // For i = 0 at t = 1810, the bullet starts at 7240 degrees, which is 40, and aims from
            // the point at 1810, which is 10. The start and aim points drift apart as t grows.
            const float at = 10 * fi + 4 * g, towards = 10 * fi + g;
            // The sign negates only the bearing, and 45 is added afterwards. So sign -1 gives 45
            // minus the bearing, not a mirrored heading.
            const float a = sign * aim(800 + r * cosDeg(towards), 600 + r * sinDeg(towards)) + 45;
            auto bullet = enemybullet::Create(800 + r * cosDeg(at), 600 + r * sinDeg(at), "", speed, a, 20);
            // anglemod runs from 0.225 for i = 0 down to -0.375 for i = 20.
            bullet->anglemod = (45 - 6 * fi) * 0.005f;
            bullet->life = 1000;
            enemylist.addLast(bullet);
        }
    };

    // Zappers appear on a ring of 350 at camtimer degrees.
    if (kZappers.due(t)) {
        const auto p = onRing(350, camtimer);
        spawnWithMarker(spawnpointlist, [&] { return wingzapper13c::Create(p[0], p[1], "", 0, 0, 8); }, p[0], p[1], kLevel14cMarker);
    }
    if (kWallA.due(t)) fireWall(enemylist, wallA, kWallBullets, kWallSpeed);
    if (kWallB.due(t)) fireWall(enemylist, wallB, kWallBullets, kWallSpeed);
    if (kGruntsA.due(t)) burstGrunt();
    if (kWallC.due(t)) fireWall(enemylist, wallC, kWallBullets, kWallSpeed);
    if (kWallD.due(t)) fireWall(enemylist, wallD, kWallBullets, kWallSpeed);
    if (kRingA.due(t)) shipRing(400, 4, 1);
    if (kGruntsB.due(t)) burstGrunt();
    if (kRingB.due(t)) shipRing(350, 5, -1);
    // After exits unlock, every even tick before bonusendtime adds a grunt at a random angle, with
    // a radius drawn from 350 to 400.
    if (exitsunlocked > 0 && t < bonusendtime && t % 2 == 0) {
        const auto a = static_cast<float>(Rand(0, 359));
        const auto r = static_cast<float>(Rand(350, 400));
        const auto p = onRing(r, a);
        spawnWithMarker(spawnpointlist, [&] { return grunt::Create(p[0], p[1], "grunt1", 3, 0, 8); }, p[0], p[1], kLevel14cMarker);
    }
    return judgeExits(t, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

// ---------------------------------------------------------------------------------------------
// The challenge: the best combo is kept; a combo above 1500 wins.

int level14c::getchallenge(int, std::int64_t, int combo, int, int) {
    // The combo is offered as a record in every mode. Only the return value depends on challenge
    // mode, and a combo of exactly 1500 does not win.
    storeBetterRecord(stageRecord(14, 2), combo, true, gotnewchallengescore);
    return practicemode == 1 && combo > kChallengeCombo ? 1 : 0;
}
