/*
 * Runs two enemies that circle the arena centre (800, 600). orbiter10a takes its radius from
 * Create's first argument; each Update it steps its angle by speed, breathes its radius and
 * tumbles its model, and it aims balls at the ship when canfire is 1. laser10b keeps a fixed
 * radius and steps its angle backward by speed. It fires a ring bullet every 120 ticks from an
 * attacktimer that Create offsets by the phase argument. orbiterSparks and orbiterBlast draw the
 * orbiter's spark and death effects.
 */
#include "enemies/ring_orbiters.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/orbit_step.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

using platform::Rand;
using platform::Rnd;

namespace {

constexpr float kRingOrbitersCentreX = 800, kRingOrbitersCentreY = 600;
constexpr int kRingOrbitersEnergy = 3, kRingOrbitersValue = 30;

// orbiter10a
constexpr float kRingOrbitersOrbiterBox = 20;
constexpr int kOrbiterTimeStep = 5;
constexpr float kOrbiterTumble = 2;  // degrees per tick on every axis
constexpr float kOrbiterBulletStart = 20;
constexpr int kSparksEveryWhileFiring = 4;

// laser10b
constexpr float kRingOrbitersLaserBox = 60;
constexpr float kRingOrbitersLaserScale = 20;
constexpr int kLaserFireEvery = 120;
constexpr float kLaserBulletSpeed = 2, kLaserBulletStart = 20, kLaserBulletRadius = 40;

}  // namespace

// ---------------------------------------------------------------------------------------------
// orbiter10a

std::shared_ptr<orbiter10a> orbiter10a::Create(float radius, float, const std::string&, float speed, float angle,
                                               float firerate) {
    auto o = std::make_shared<orbiter10a>();
    o->radius = radius;
    o->speed = speed;
    o->Angle = angle;
    const OrbitPoint at = pointOnOrbit(kRingOrbitersCentreX, kRingOrbitersCentreY, radius, radius, angle);
    o->x = at.x;
    o->y = at.y;
    o->energy = kRingOrbitersEnergy;
    o->value = kRingOrbitersValue;
    o->firerate = firerate;
    // Random starts spread out the firing, the tumble and the phase of the breathing radius, so
    // orbiters made together do not move in step.
    o->attacktimer = Rand(0, 120);
    o->time = Rand(0, 359);
    o->collrect = centredBox(o->x, o->y, kRingOrbitersOrbiterBox);
    return o;
}

int orbiter10a::createEnt() {
    if (neworbitermesh == nullptr) return 0;
    entity = CopyMesh(neworbitermesh);
    ScaleEntity(entity, 12, 12, 20);
    EntityShininess(entity, 1);
    PositionEntity(entity, x, -y, 0);
    // The tumble is tied to attacktimer, so the model's first pose matches the one Update will
    // set.
    const auto tumble = kOrbiterTumble * static_cast<float>(attacktimer);
    RotateEntity(entity, tumble, tumble, tumble);
    EntityTexture(entity, metaltex2tex);
    return 0;
}

int orbiter10a::Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList&) {
    time += kOrbiterTimeStep;
    ++attacktimer;
    // The radius breathes: the steps sin(time) swing it about 22.9 units every 72 ticks.
    stepOrbit(Angle, speed, radius, sinDeg(static_cast<float>(time)));
    const OrbitPoint at = pointOnOrbit(kRingOrbitersCentreX, kRingOrbitersCentreY, radius, radius, Angle);
    x = at.x;
    y = at.y;
    if (entity != nullptr) {
        const auto tumble = kOrbiterTumble * static_cast<float>(attacktimer);
        RotateEntity(entity, tumble, tumble, tumble);
        PositionEntity(entity, x, -y, 0);
    }
    // Fires when attacktimer is a whole multiple of firerate: with firerate 60, on ticks 60, 120
    // and so on. With firerate 0, fmod returns NaN, so it never fires.
    if (canfire == 1 && std::fmod(static_cast<float>(attacktimer), firerate) == 0) {
        // The aim uses the ship's y negated, less 90 degrees.
        auto ball = enemybullet::Create(x, y, "ball", levelEnemyFactor, angleBetween(x, y, p1.x, -p1.y) - 90,
                                        kOrbiterBulletStart);
        enemylist.addLast(ball);
        // The list holds the same shared bullet, so settings made after addLast still apply to it.
        ball->bl = 0;
        ball->rd = 0;
    }
    collrect = centredBox(x, y, kRingOrbitersOrbiterBox);
    // Removal comes only from Kill being 1; nothing in this Update sets it.
    return Kill == 1 ? 1 : 0;
}

int orbiter10a::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // While firing, sparks come only every fourth attacktimer tick; otherwise they come every
    // tick.
    if (canfire == 1 && attacktimer % kSparksEveryWhileFiring != 0) return 0;
    orbiterSparks(x, y, glshriplist);
    return 0;
}

int orbiter10a::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    orbiterBlast(x, y, explosionlist);
    return 0;
}

int orbiter10a::checkselfcollisions(EnemyList&) { return 0; }
int orbiter10a::nudge() { return 0; }
int orbiter10a::shuffle() {
    // shuffle restarts the breathing at phase 0, whereas skippause below gives it a random phase.
    time = 0;
    return 0;
}
int orbiter10a::skippause() {
    time = Rand(0, 359);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// laser10b

std::shared_ptr<laser10b> laser10b::Create(float radius, float z, const std::string&, float speed, float angle,
                                           float phase) {
    auto l = std::make_shared<laser10b>();
    l->radius = radius;
    l->z = z;
    l->speed = speed;
    l->Angle = angle;
    // Create puts it on the opposite point; the first Update places it at Angle before any draw.
    const OrbitPoint at = pointOnOrbit(kRingOrbitersCentreX, kRingOrbitersCentreY, radius, radius, angle + 180);
    l->x = at.x;
    l->y = at.y;
    l->energy = kRingOrbitersEnergy;
    l->value = kRingOrbitersValue;
    // phase offsets the fire timer: with phase 60 the first ring leaves on the 60th Update, then
    // one every 120.
    l->attacktimer = static_cast<int>(phase);
    l->time = 0;
    l->clearable = 0;
    l->isCrawl = 1;
    l->collrect = centredBox(l->x, l->y, kRingOrbitersLaserBox);
    return l;
}

int laser10b::createEnt() {
    if (mesh10blaser != nullptr) {
        entity = CopyMesh(mesh10blaser);
        ScaleEntity(entity, kRingOrbitersLaserScale, kRingOrbitersLaserScale, kRingOrbitersLaserScale);
        EntityColor(entity, 150, 150, 150);
        PositionEntity(entity, x, -y, z);
        EntityShininess(entity, 1);
        EntityFX(entity, 1);
        RotateEntity(entity, 0, 0, -Angle);
    }
    e = nullptr;
    collrect = centredBox(x, y, kRingOrbitersLaserBox);
    return 0;
}

int laser10b::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    ++time;
    // The laser is placed at the current Angle before the step, so the model and box sit one step
    // behind the stored angle.
    const OrbitPoint at = pointOnOrbit(kRingOrbitersCentreX, kRingOrbitersCentreY, radius, radius, Angle);
    x = at.x;
    y = at.y;
    canNudge = 0;
    ++attacktimer;
    float fixedRadius = radius;
    // The negated speed runs it the other way round from orbiter10a for the same sign. The radius
    // step is 0, so the ring radius stays fixed.
    stepOrbit(Angle, -speed, fixedRadius);
    showHitFlash(*this, flashdamage);
    if (entity != nullptr) {
        RotateEntity(entity, 0, 0, 180 - Angle);
        PositionEntity(entity, x, -y, z);
    }
    if (attacktimer % kLaserFireEvery == 0) {
        // The ring bullet leaves at Angle + 180, using the angle already stepped this tick, and
        // its radius of 40 is set after it is added.
        auto ring = enemybullet::Create(x, y, "ring", kLaserBulletSpeed, Angle + 180, kLaserBulletStart);
        enemylist.addLast(ring);
        ring->radius = kLaserBulletRadius;
    }
    collrect = centredBox(x, y, kRingOrbitersLaserBox);
    return Kill == 1 ? 1 : 0;
}

int laser10b::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    energy -= amount;
    // The flashdamage set here is passed to showHitFlash on the next Update.
    flashdamage = 1;
    return energy <= 0 ? 1 : 0;
}

int laser10b::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList& glshriplist) {
    glshriplist.addLast(bigexplosion::Create(x, y, 0, 0, 0, 0, 0, 0, 0, 0));
    explosionlist.addLast(explosion::Create(x, y, 100, 50, 0, 16, 15, 0, 0, 0));
    return 0;
}

int laser10b::checkselfcollisions(EnemyList&) { return 0; }
int laser10b::nudge() { return 0; }
int laser10b::skippause() {
    time = 0;
    return 0;
}

void orbiterSparks(float x, float y, GlShrapList& glshriplist) {
    auto green = glshrap::Create(x, -y, 0, 0, 255, 0, 2, 0, 0, 0);
    green->shrink = 1;
    glshriplist.addLast(green);
    // Only the yellow spark's red channel is random (0.1 to 0.5), which varies its tint.
    const float red = Rnd(0.1f, 0.5f);
    auto yellow = glshrap::Create(x, -y, 0, red, 1, 0, 2.2f, 0, 0, 0.8f);
    yellow->shrink = 1;
    glshriplist.addLast(yellow);
}

void orbiterBlast(float x, float y, ExplosionList& explosionlist) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 12, 0, 0, 0));
}
