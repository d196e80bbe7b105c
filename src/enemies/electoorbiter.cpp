/*
 * An electrode ball that rides a circle round (800, 600). Create places it on the circle at once.
 * Each Update first applies the inward or outward spiral; after 60 ticks it also turns Angle by
 * speed and re-places the ball. It then tumbles the model and drops a spark on even ticks.
 */
#include "enemies/electoorbiter.h"

#include "app/degree_trig.h"
#include "enemies/electrode.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"

using platform::Rand;

namespace {

constexpr float kElectoorbiterCentreX = 800;
constexpr float kElectoorbiterCentreY = 600;
constexpr float kInStep = 2;
constexpr float kOutStep = 4;
constexpr float kOutLimit = 400;
constexpr float kElectoorbiterBox = 20;
constexpr float kElectoorbiterSparkSpeed = 1;

void placeOnCircle(electoorbiter& o) {
    o.x = kElectoorbiterCentreX + o.radius * cosDeg(o.Angle);
    o.y = kElectoorbiterCentreY + o.radius * sinDeg(o.Angle);
}

}  // namespace

std::shared_ptr<electoorbiter> electoorbiter::Create(float orbitRadius, float, const std::string&, float speed,
                                                     float angle, float firerate) {
    auto o = std::make_shared<electoorbiter>();
    o->collrect = rect{0, 0, 0, 0};
    o->energy = 3;
    o->value = 30;
    o->firerate = firerate;
    o->speed = speed;
    o->Angle = angle;
    o->radius = orbitRadius;
    o->attacktimer = Rand(0, 120);
    placeOnCircle(*o);
    return o;
}

int electoorbiter::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    if (movein == 1) {
        radius -= kInStep;
        // The spiral check runs before time is raised, so a finished spiral leaves at once.
        if (radius <= 0) return 1;
    }
    if (moveout == 1) {
        radius += kOutStep;
        if (radius >= kOutLimit) return 1;
    }
    time += 1;
    // For the first 60 ticks the ball holds its place and its tumble, since attacktimer only runs
    // after that.
    if (time > 60) {
        attacktimer += 1;
        Angle += speed;
        placeOnCircle(*this);
    }
    if (entity != nullptr) {
        // The tumble is 2 degrees per attacktimer step on all three axes.
        const auto tumble = static_cast<float>(2 * attacktimer);
        RotateEntity(entity, tumble, tumble, tumble);
        PositionEntity(entity, x, -y, 0);
    }
    if (time % 2 == 0) {
        const auto heading = static_cast<float>(Rand(0, 359));
        // Spark speed is 1, with a random heading from 0 to 359.
        enemylist.addLast(enemybullet2::Create(x, y, "ball", kElectoorbiterSparkSpeed, heading, 0));
    }
    collrect = centredBox(x, y, kElectoorbiterBox);
    return 0;
}

int electoorbiter::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 20, 0, 0, 0));
    return 0;
}

int electoorbiter::createEnt() {
    entity = buildModel(electrodeBall(), x, y);  // placed by the first Update
    return 0;
}
