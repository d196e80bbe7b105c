/*
 * Builds and steps the two circling gunners. Both build their model through orbiterModel and set
 * its pose each tick through tumbleTo. Both test their random-direction shots with
 * circlingGunnersDue against attacktimer and firerate, and every shot goes through dropGreenBall.
 * straight moves the centre of its circle and places its model and box at the circle point (x2,
 * y2). orbiter2 rides the circle itself round a fixed point, with a shrinking radius.
 */
#include "enemies/circling_gunners.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/orbit_step.h"
#include "enemies/ring_orbiters.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

using platform::Rand;
using platform::Rnd;

namespace {

constexpr float kCirclingGunnersTumble = 2;  // degrees per attack tick on every axis
constexpr float kCirclingGunnersBulletStart = 20;

// straight
constexpr int kStraightEnergy = 3, kStraightValue = 30;
constexpr int kCirclingGunnersLeft = 430, kCirclingGunnersRight = 1170, kCirclingGunnersTop = 330, kCirclingGunnersBottom = 450;
constexpr float kWrapAt = 1180;
constexpr float kStraightTurn = 5;
constexpr float kStraightBox = 30;
constexpr float kCirclingGunnersDown = 90;

// orbiter2
constexpr int kOrbiterEnergy = 4, kOrbiterValue = 80;
constexpr float kSpiralX = 850, kSpiralY = 650;
constexpr float kStartAngle = 200;
constexpr float kCirclingGunnersOuter = 400;
constexpr int kOuterJitter = 30;
constexpr float kCirclingGunnersInner = 10;
constexpr float kShrink = 0.65f;
constexpr int kAimedEvery = 120;
constexpr float kCirclingGunnersOrbiterBox = 20;
constexpr float kBallSpeed = 2;
constexpr float kCirclingGunnersRingSpeed = 3;
constexpr int kCirclingGunnersRingBullets = 8;

// A green ball: red and blue off.
void dropGreenBall(EnemyList& enemylist, float x, float y, float speed, float heading) {
    auto ball = enemybullet::Create(x, y, "ball", speed, heading, kCirclingGunnersBulletStart);
    ball->rd = 0;
    ball->bl = 0;
    enemylist.addLast(ball);
}

TMesh* orbiterModel(int attacktimer, float x, float y) {
    if (neworbitermesh == nullptr) return nullptr;
    TMesh* m = CopyMesh(neworbitermesh);
    // The model is stretched on z, 12 by 12 by 20. It gets the same tumble that tumbleTo applies,
    // so a freshly built model starts in the pose the timer gives.
    ScaleEntity(m, 12, 12, 20);
    EntityShininess(m, 1);
    const auto tumble = kCirclingGunnersTumble * static_cast<float>(attacktimer);
    RotateEntity(m, tumble, tumble, tumble);
    PositionEntity(m, x, -y, 0);
    return m;
}

void tumbleTo(TMesh* m, int attacktimer, float x, float y) {
    if (m == nullptr) return;
    const auto tumble = kCirclingGunnersTumble * static_cast<float>(attacktimer);
    RotateEntity(m, tumble, tumble, tumble);
    PositionEntity(m, x, -y, 0);
}

// firerate is a float, so a tick is due only when the fmod is exactly 0: rate 30 fires at 30, 60,
// 90. A rate of 0 or less never fires and never reaches fmod.
bool circlingGunnersDue(int attacktimer, float firerate) {
    return firerate > 0 && std::fmod(static_cast<float>(attacktimer), firerate) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// straight

std::shared_ptr<straight> straight::Create(float, float, const std::string&, float, float, float rate) {
    auto s = std::make_shared<straight>();
    s->collrect = rect{0, 0, 0, 0};
    s->energy = kStraightEnergy;
    s->value = kStraightValue;
    s->firerate = rate;
    // The Rand calls run in this fixed order, and reordering them changes what each gunner gets
    // from the same random sequence.
    s->x = static_cast<float>(Rand(kCirclingGunnersLeft, kCirclingGunnersRight));
    s->y = static_cast<float>(Rand(kCirclingGunnersTop, kCirclingGunnersBottom));
    s->Angle = static_cast<float>(Rand(0, 359));
    s->radius = static_cast<float>(Rand(10, 30));
    s->speed = static_cast<float>(Rand(2, 10));
    s->attacktimer = Rand(0, 120);
    // x2 and y2 are set here so that a model created before the first Update sits on the circle
    // rather than at its centre.
    const OrbitPoint at = pointOnOrbit(s->x, s->y, s->radius, s->radius, s->Angle);
    s->x2 = at.x;
    s->y2 = at.y;
    return s;
}

int straight::createEnt() {
    entity = orbiterModel(attacktimer, x2, y2);
    return 0;
}

int straight::Update(player&, EnemyList& enemylist, float levelEnemyFactor, RescuableList&) {
    time += 1;
    // For the first 60 ticks, and again after shuffle resets time, the gunner does not move and
    // attacktimer holds. The model is still placed and the fire test still runs during that time.
    if (time > 60) {
        attacktimer += 1;
        Angle += kStraightTurn;
        x += speed;
        const OrbitPoint at = pointOnOrbit(x, y, radius, radius, Angle);
        x2 = at.x;
        y2 = at.y;
    }
    tumbleTo(entity, attacktimer, x2, y2);
    // The wrap comes after x2 and y2 were taken, so for one tick the model stays past 1180. On the
    // next tick it jumps to the left edge plus its circle offset.
    if (x > kWrapAt) x = static_cast<float>(kCirclingGunnersLeft);
    // Balls from straight take levelEnemyFactor as their speed and a fixed heading of 90.
    if (circlingGunnersDue(attacktimer, firerate)) dropGreenBall(enemylist, x2, y2, levelEnemyFactor, kCirclingGunnersDown);
    collrect = centredBox(x2, y2, kStraightBox);
    return 0;
}

int straight::checkselfcollisions(EnemyList&) { return 0; }
int straight::keepinbounds() { return 0; }
int straight::shuffle() {
    time = 0;
    return 0;
}

int straight::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 8, 0, 0, 0));
    return 0;
}

// ---------------------------------------------------------------------------------------------
// orbiter2

std::shared_ptr<orbiter2> orbiter2::Create(float, float, const std::string&, float, float, float rate) {
    auto o = std::make_shared<orbiter2>();
    o->collrect = rect{0, 0, 0, 0};
    o->energy = kOrbiterEnergy;
    o->value = kOrbiterValue;
    o->firerate = rate;
    o->Angle = kStartAngle;
    // The outer radius is 400 plus a draw from -30 to 30, so 370 to 430. Each restart in Update
    // makes a fresh draw the same way.
    o->radius = kCirclingGunnersOuter + static_cast<float>(Rand(-kOuterJitter, kOuterJitter));
    o->attacktimer = 0;
    const OrbitPoint at = pointOnOrbit(kSpiralX, kSpiralY, o->radius, o->radius, o->Angle);
    o->x = at.x;
    o->y = at.y;
    o->speed = Rnd(0.6f, 2);
    return o;
}

int orbiter2::createEnt() {
    entity = orbiterModel(attacktimer, x, y);
    return 0;
}

int orbiter2::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    // The radius shrinks by 0.65 speed each tick, before the move. At speed 1 from 400 it passes
    // 10 after about 600 ticks, then jumps back to the outer circle at angle 200.
    radius -= kShrink * speed;
    if (radius <= kCirclingGunnersInner) {
        Angle = kStartAngle;
        radius = kCirclingGunnersOuter + static_cast<float>(Rand(-kOuterJitter, kOuterJitter));
    }
    time += 1;
    attacktimer += 1;
    stepOrbit(Angle, speed, radius);
    const OrbitPoint at = pointOnOrbit(kSpiralX, kSpiralY, radius, radius, Angle);
    x = at.x;
    y = at.y;
    tumbleTo(entity, attacktimer, x, y);
    // Both shots need a positive firerate, so a rate of 0 also silences the aimed ball every 120
    // ticks.
    if (firerate > 0) {
        if (circlingGunnersDue(attacktimer, firerate)) dropGreenBall(enemylist, x, y, kBallSpeed, static_cast<float>(Rand(0, 359)));
        // The ship's y is negated back to arena coordinates before aiming.
        if (attacktimer % kAimedEvery == 0) dropGreenBall(enemylist, x, y, kBallSpeed, headingTo(x, y, p1.x, -p1.y));
    }
    collrect = centredBox(x, y, kCirclingGunnersOrbiterBox);
    return 0;
}

int orbiter2::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList&) {
    energy -= amount;
    if (energy > 0) return 0;
    // spawned limits the ring of eight to the first damage call that ends the energy; later calls
    // only return 1.
    if (spawned == 0) {
        spawned = 1;
        fireRing(enemylist, x, y, "ring", kCirclingGunnersRingSpeed, 0, kCirclingGunnersRingBullets, kCirclingGunnersBulletStart);
    }
    return 1;
}

int orbiter2::addeffects(ShrapList&, GlShrapList& glshriplist) {
    orbiterSparks(x, y, glshriplist);
    return 0;
}

int orbiter2::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    orbiterBlast(x, y, explosionlist);
    return 0;
}

int orbiter2::checkselfcollisions(EnemyList&) { return 0; }
int orbiter2::nudge() { return 0; }
// Resetting time does not pause orbiter2, because its Update never tests time.
int orbiter2::shuffle() {
    time = 0;
    return 0;
}
