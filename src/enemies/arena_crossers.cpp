/*
 * Gives three arena enemies their behaviour: driftbomb, watercarrier and miniswooper. Each Create
 * sets position, speed, energy and score value, and leaves a zero collision box that the first
 * Update replaces. Each Update advances the per-tick counter time, moves the enemy, places its
 * models, rebuilds collrect and returns 1 when the enemy should leave. Each damage subtracts
 * energy and returns 1 at zero or below, adding its death effects. New bullets go onto the shared
 * EnemyList and sparks onto the effect lists. Models are always placed at world y = -arena y.
 */
#include "enemies/arena_crossers.h"

#include <array>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/tanker_family.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/quad_batch.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// Drift bomb.

const ModelLook kArenaCrossersBombLook = {.mesh = &mesh15bspikey, .scale = {12, 12, 12}, .texture = &metaltex,
                             .colour = {255, 100, 100}};
constexpr int kBombPulseStep = 6;
constexpr float kBombBox = 30;
constexpr int kBombQuietUntil = 120;  // time; bursts from the 61st tick (time starts at 61)
constexpr int kBombBurstEvery = 6;
constexpr int kBombLeavesAt = 350;    // time: its 290th tick
constexpr float kBombBurstSpeed = 2, kBombDeathSpeed = 3;
constexpr int kBallsPerBurst = 8;
// 8 balls at 45 degrees apart cover the full circle evenly.
constexpr float kArenaCrossersBallStep = 45;
constexpr float kBallStart = 20;

// Eight balls from (x, y) at headings first + 45 i, i = 0 .. 7; green ones have no red or blue.
void ballBurst(EnemyList& enemylist, float x, float y, float speed, float first, bool green) {
    for (int i = 0; i < kBallsPerBurst; ++i) {
        // With first = 30 the headings are 30, 75, 120 and so on up to 345.
        auto ball = enemybullet::Create(x, y, "ball", speed, first + kArenaCrossersBallStep * static_cast<float>(i), kBallStart);
        if (green) {
            ball->bl = 0;
            ball->rd = 0;
        }
        enemylist.addLast(ball);
    }
}

// ---------------------------------------------------------------------------------------------
// Water carrier.

constexpr float kCarrierScale = 16;
constexpr int kBubbleSegments = 8;
// Update heads the carrier 90 degrees off its bearing to this point.
constexpr float kArenaCrossersCentreX = 800, kArenaCrossersCentreY = 600;
constexpr float kArenaCrossersWobble = 2;
constexpr float kCarrierBox = 20;
constexpr int kSplashSparks = 50;
constexpr float kSplashAlphaFactor = 4;
constexpr float kGlowHalfDiagonal = 22.5f, kGlowZ = 50;
const quadbatch::QuadUV kGlowCell = quadbatch::cellUV(0, 0, 0.2f, 0.2f);

// ---------------------------------------------------------------------------------------------
// Mini swooper.

const ModelLook kSwooperBody = {.mesh = &newswooperheadmesh, .scale = {6, 6, 6}, .texture = &metaltex2tex,
                                .colour = {255, 100, 0}, .fx = 1};
const ModelLook kSwooperWing = {.mesh = &newswooperwingmesh, .scale = {5, 5, 5}, .texture = &metaltex2tex, .fx = 1};
// The negative x scale mirrors the wing mesh, so wing2 is wing1's mirror image.
const ModelLook kSwooperMirrorWing = {.mesh = &newswooperwingmesh, .scale = {-5, 5, 5}, .texture = &metaltex2tex,
                                      .fx = 1};
constexpr float kSinkStep = 1.75f;
constexpr float kSwingX = 50, kSwingY = 10;
constexpr float kArenaCrossersFlap = 35;
constexpr float kArenaCrossersWingZ = -15;
constexpr float kArenaCrossersSwooperBox = 40;
// attacktimer 41 to 59 qualify, and the multiples of 3 among them give six drops.
constexpr int kArenaCrossersDropAfter = 40, kDropBefore = 60, kDropEvery = 3;  // attacktimer, both ends excluded
constexpr float kDropSpeed = 4, kDropStart = 20;
constexpr int kSwooperLeavesAt = 320;  // time: its 260th tick

}  // namespace

// ---------------------------------------------------------------------------------------------

driftbomb::driftbomb() { orbit = Rand(0, 359); }

std::shared_ptr<driftbomb> driftbomb::Create(float x, float y, const std::string&, float speed, float angle, float) {
    auto b = std::make_shared<driftbomb>();
    b->speed = speed;
    b->x = x;
    b->y = y;
    b->Angle = angle;
    b->energy = 1;
    b->value = 60;
    b->collrect = rect{0, 0, 0, 0};
    return b;
}

int driftbomb::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    flatPulsingStep(*this, kBombPulseStep);
    if (entity != nullptr) {
        const auto phase = static_cast<float>(orbit);
        // The tumble is read from orbit: half of it on the first two axes and an eighth of it on
        // the third.
        RotateEntity(entity, phase / 2, phase / 2, phase / 8);
    }
    collrect = centredBox(x, y, kBombBox);
    // The first burst comes at time 126, the first multiple of 6 above 120. The bursts are aimed
    // from the bomb's own heading, so one ball always flies along it.
    if (time > kBombQuietUntil && time % kBombBurstEvery == 0) ballBurst(enemylist, x, y, kBombBurstSpeed, Angle, true);
    return time == kBombLeavesAt ? 1 : 0;
}

int driftbomb::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList&) {
    energy -= amount;
    if (energy > 0) return 0;
    // spawned keeps a second killing hit from releasing another burst.
    if (spawned == 0) {
        spawned = 1;
        ballBurst(enemylist, x, y, kBombDeathSpeed, 0, false);
    }
    return 1;
}

int driftbomb::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // The spark uses the world y (-y), like every model placement here.
    glshriplist.addLast(steadySpark(x, -y, randomAngle(), 1, 0, 0, 3));
    return 0;
}

int driftbomb::createEnt() {
    entity = buildModel(kArenaCrossersBombLook, x, y);
    return 0;
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<watercarrier> watercarrier::Create(float x, float y, const std::string&, float speed, float,
                                                   float firerate) {
    auto c = std::make_shared<watercarrier>();
    c->firerate = firerate;
    c->iswatercarrier = 1;
    c->speed = speed;
    c->x = x;
    c->y = y;
    c->canHitTraps = 1;
    c->energy = 1;
    c->value = 10;
    c->collrect = rect{0, 0, 0, 0};
    return c;
}

int watercarrier::Update(player&, EnemyList&, float, RescuableList&) {
    attacktimer += 1;
    time += 1;
    // The heading is recomputed every tick from the current position, so the path bends as the
    // carrier moves.
    Angle = angleBetween(x, y, kArenaCrossersCentreX, kArenaCrossersCentreY) - 90;
    x += speed * cosDeg(Angle);
    y += speed * sinDeg(Angle);
    const auto t = static_cast<float>(time);
    // The wobble has radius 2 at an angle of time degrees; at time 90 the drawn point is (x, y +
    // 2).
    x2 = x + kArenaCrossersWobble * cosDeg(t);
    y2 = y + kArenaCrossersWobble * sinDeg(t);
    wx2 = x2;
    wy2 = y2;
    // Both models go to the drawn point; only the carrier model (entity) is turned, while the
    // bubble e is only placed.
    for (TMesh* m : {entity, e}) {
        if (m == nullptr) continue;
        if (m == entity) RotateEntity(m, t, t, t);
        PositionEntity(m, x2, -y2, 0);
    }
    // The box follows the drawn point, so hits land where the carrier is seen.
    collrect = centredBox(x2, y2, kCarrierBox);
    // The model stands at the drawn point, which becomes the position: the wobble adds up.
    x = x2;
    y = y2;
    return 0;
}

int watercarrier::damage(float amount, ShrapList&, EnemyList&, GlShrapList& glshriplist) {
    energy -= amount;
    if (energy > 0) return 0;
    // Each drop gets a random heading, scale and speed argument. Its alpha is raised fourfold and
    // speedmod is zeroed.
    for (int i = 0; i < kSplashSparks; ++i) {
        const auto angle = static_cast<float>(Rand(0, 359));
        const float scale = Rnd(0.5f, 4);
        const float speedArg = Rnd(0.1f, 1);
        // The splash starts at the drawn point, with y negated into world space.
        auto drop = glshrap::Create(x2, -y2, angle, 0.3f, 0.3f, 1, scale, speedArg, 0, 0);
        drop->Alpha *= kSplashAlphaFactor;
        drop->speedmod = 0;
        glshriplist.addLast(drop);
    }
    return 1;
}

int watercarrier::drawGL() {
    quadbatch::colour(0.5f, 0.5f, 1, 0.8f);
    // x and y equal the drawn point after any Update. The quad turns by -Angle to match the
    // flipped world y.
    quadbatch::quad(x, -y, kGlowHalfDiagonal, kGlowZ, kGlowCell, -Angle);
    return 0;
}

int watercarrier::createEnt() {
    // The carrier model is built only when its template mesh is loaded, but the bubble is always
    // created.
    if (watercarriermesh != nullptr) {
        entity = CopyMesh(watercarriermesh);
        ScaleEntity(entity, kCarrierScale, kCarrierScale, kCarrierScale);
        PositionEntity(entity, x, -y, 0);
        EntityTexture(entity, metaltex2tex);
    }
    e = CreateSphere(kBubbleSegments);
    ScaleEntity(e, kCarrierScale, kCarrierScale, kCarrierScale);
    PositionEntity(e, x, -y, 0);
    EntityColor(e, 144, 172, 232);
    EntityBlend(e, 3);
    EntityShininess(e, 1);
    EntityAlpha(e, 0.4f);
    return 0;
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<miniswooper> miniswooper::Create(float x, float y, const std::string&, float speed, float,
                                                 float firerate) {
    auto s = std::make_shared<miniswooper>();
    s->speed = speed;
    s->x = x;
    s->y = y;
    // x2 and y2 start at the spawn point, so addeffects before the first Update has a real
    // position.
    s->x2 = x;
    s->y2 = y;
    s->firerate = firerate;
    s->canNudge = 0;
    s->energy = 8;
    s->value = 150;
    s->collrect = rect{0, 0, 0, 0};
    return s;
}

int miniswooper::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    attacktimer += 1;
    // The flight point sinks 1.75 a tick; speed is stored but not read here. At time 90 the drawn
    // point is (x + 50, y).
    y += kSinkStep;
    const auto t = static_cast<float>(time);
    x2 = x + kSwingX * sinDeg(t);
    y2 = y + kSwingY * cosDeg(t);
    // The two wings flap in opposite phase: sin(3t) against sin(-3t).
    if (wing1 != nullptr) RotateEntity(wing1, 0, 6 * t, kArenaCrossersFlap * sinDeg(3 * t));
    if (wing2 != nullptr) RotateEntity(wing2, 0, 6 * t, kArenaCrossersFlap * sinDeg(-3 * t));
    collrect = centredBox(x, y, kArenaCrossersSwooperBox);
    if (entity != nullptr) {
        PositionEntity(entity, x2, -y2, 0);
        // The body model is placed and turned but hidden every tick, so only the wings are seen.
        HideEntity(entity);
        RotateEntity(entity, 4 * t, 0, 0);
    }
    // The hit flash: red for the tick after a hit, wings included.
    const float gb = flash == 1 ? 0.0f : 255.0f;
    flash = 0;
    for (TMesh* m : {entity, wing1, wing2})
        if (m != nullptr) EntityColor(m, 255, gb, gb);
    for (TMesh* wing : {wing1, wing2})
        if (wing != nullptr) PositionEntity(wing, x2, -y2, kArenaCrossersWingZ);
    if (attacktimer > kArenaCrossersDropAfter && attacktimer < kDropBefore && attacktimer % kDropEvery == 0)
        enemylist.addLast(enemybullet::Create(x2, y2, "ring", kDropSpeed, 90, kDropStart));
    // The >= test still ends the swooper if time has passed 320.
    return time >= kSwooperLeavesAt ? 1 : 0;
}

int miniswooper::damage(float amount, ShrapList&, EnemyList&, GlShrapList& glshriplist) {
    energy -= amount;
    // flash is set before the energy test, so the killing hit also marks the flash.
    flash = 1;
    if (energy > 0) return 0;
    glshriplist.addLast(bigexplosion::Create(x, y, 0, 0, 0, 0, 0, 0, 0, 0));
    return 1;
}

int miniswooper::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 7, 0, 0, 0));
    return 0;
}

int miniswooper::addeffects(ShrapList&, GlShrapList& glshriplist) {
    const auto warmAngle = static_cast<float>(Rand(0, 359));
    // Both sparks start at the drawn point with speedmod 0, so they do not speed up or slow down.
    auto warm = glshrap::Create(x2, -y2, warmAngle, 255, 0.8f, 0.5f, 1.2f, 0, 0, 0);
    warm->speedmod = 0;
    glshriplist.addLast(warm);
    const auto whiteAngle = static_cast<float>(Rand(0, 359));
    auto white = glshrap::Create(x2, -y2, whiteAngle, 255, 255, 255, 0.4f, 0, 0, 0);
    white->speedmod = 0;
    glshriplist.addLast(white);
    return 0;
}

int miniswooper::createEnt() {
    entity = buildModel(kSwooperBody, x, y);
    wing1 = buildModel(kSwooperWing, x, y);
    wing2 = buildModel(kSwooperMirrorWing, x, y);
    return 0;
}

int miniswooper::Free() {
    // The base Free runs first, then the wings. The wing pointers are nulled so that a second call
    // skips them.
    enemybase::Free();
    if (wing1 != nullptr) FreeEntity(wing1);
    if (wing2 != nullptr) FreeEntity(wing2);
    wing1 = nullptr;
    wing2 = nullptr;
    return 0;
}
