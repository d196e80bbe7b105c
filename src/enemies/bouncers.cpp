/*
 * Carries out the bouncing movers. launch seeds a mover's position and velocity. The shared Update
 * then runs each tick in a fixed order: it reads the position back from the model, lets the
 * class's rebound change the velocity, steps, turns the model and refreshes the box. The bouncer
 * reflects off a fixed rectangle, while the rocks reflect off whatever their model hit in the
 * scene engine's last collision pass. A killed asteroid1 adds six asteroid2 pieces to the enemy
 * list, and each rock makes its big blast only once.
 */
#include "enemies/bouncers.h"

#include <array>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

using platform::Rand;
using platform::Rnd;

namespace {
// The bouncer's box; one that hits a side is put back one unit inside it.
constexpr float kBouncersLeft = 475, kBouncersRight = 1100, kBouncersTop = 275, kBouncersBottom = 925;

const ModelLook kBouncerLook = {.mesh = &newmirror2mesh, .scale = {13, 13, 13}, .texture = &metaltex, .fx = 1};
constexpr int kRockCollisionType = 1;
constexpr float kRockCollisionRadius = 20;

// A velocity component too slow to see (strictly between -1 and 1) becomes +1.
float atLeastOne(float v) { return (v > -1 && v < 1) ? 1.0f : v; }

// One piece of a broken rock: its heading offset and name.
struct Piece {
    float offset;
    const char* name;
};
// Each heading offset (0, -120, 120) appears twice, so the six pieces form three pairs a third of
// a turn apart; asteroid2::Create does not read the name.
constexpr std::array<Piece, 6> kBouncersPieces = {{{0, "r"}, {-120, "b"}, {120, "u"}, {0, "r"}, {-120, "b"}, {120, "u"}}};
constexpr float kBouncersPieceSpread = 30;
}  // namespace

// The shared mover.

void bouncingmover::launch(float x0, float y0, float speed0, float xv, float yv, float angle) {
    x = x0;
    y = y0;
    speed = speed0;
    xvel = atLeastOne(xv);
    yvel = atLeastOne(yv);
    // One velocity step back gives the first tick's heading a previous point to measure from,
    // rather than two equal points.
    oldx = x - xvel;
    oldy = y - yvel;
    Angle = angle;
    collrect = rect{0, 0, 0, 0};
}

int bouncingmover::Update(player& p1, EnemyList&, float, RescuableList&) {
    time += 1;
    if (entity != nullptr) {
        // Reading the model first lets a collision response that pushed the model decide where the
        // tick starts; y flips sign because arena y grows downwards.
        x = EntityX(entity);
        y = -EntityY(entity);
    }
    // The rebound runs before the step, so a reversed velocity carries the mover away from the
    // wall in the same tick.
    rebound();
    x += xvel;
    y += yvel;
    orbit += orbitStep();
    // Measured from the previous tick's end point, so the heading follows the real path, including
    // any push by a collision.
    Angle = angleBetween(x, y, oldx, oldy);
    if (entity != nullptr) {
        turnModel();
        if (EntityZ(entity) != 0) PositionEntity(entity, EntityX(entity), EntityY(entity), 0);
        PositionEntity(entity, x, -y, 0);
    }
    // Centred on the model just placed at (x, -y), with the class's boxSize, e.g. 40 for
    // asteroid1.
    collrect = centredBox(getentityx(), -getentityy(), boxSize());
    oldx = x;
    oldy = y;
    return outOfBounds(p1) ? 1 : 0;
}

// The bouncer.

std::shared_ptr<bouncer> bouncer::Create(float x, float y, const std::string&, float speed, float angle, float) {
    auto b = std::make_shared<bouncer>();
    b->energy = 1;
    b->value = 10;
    const float xv = Rnd(-speed, speed);
    const float yv = Rnd(-speed, speed);
    b->launch(x, y, speed, xv, yv, angle);
    return b;
}

void bouncer::rebound() {
    // Example: at x = 470, x becomes 476 and xvel flips. The one-unit inset stops the next tick's
    // test from flipping it back.
    if (x < kBouncersLeft) {
        x = kBouncersLeft + 1;
        xvel = -xvel;
    }
    if (x > kBouncersRight) {
        x = kBouncersRight - 1;
        xvel = -xvel;
    }
    if (y < kBouncersTop) {
        y = kBouncersTop + 1;
        yvel = -yvel;
    }
    if (y > kBouncersBottom) {
        y = kBouncersBottom - 1;
        yvel = -yvel;
    }
}

void bouncer::turnModel() {
    // The tilt swings with sinDeg(orbit); with orbit rising 6 a tick, it repeats every 60 ticks.
    // The yaw of 270 - Angle follows the heading.
    const float rock = angleBetween(0, 0, 10, 5 * sinDeg(static_cast<float>(orbit))) - 100;
    RotateEntity(entity, rock, 0, 270 - Angle);
}

int bouncer::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(getentityx(), -getentityy(), 255, 255, 255, 16, 7, 0, 0, 0));
    return 0;
}

int bouncer::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % 2 != 0) return 0;
    struct Spark {
        std::array<float, 3> rgb;
        float cell;
    };
    for (const Spark& s : {Spark{{0, 1, 0}, 0}, Spark{{1, 0.6f, 0}, 0.8f}}) {
        // Sparks point opposite the heading, jittered by a few degrees.
        const float angle = -Angle - 180 + static_cast<float>(Rand(-5, 5));
        auto spark = glshrap::Create(x, -y, angle, s.rgb[0], s.rgb[1], s.rgb[2], 2, 1, 0, s.cell);
        spark->moving = 0;
        spark->shrink = 1;
        glshriplist.addLast(spark);
    }
    return 0;
}

int bouncer::createEnt() {
    entity = buildModel(kBouncerLook, x, y);
    return 0;
}

// The rocks.

void asteroidbase::rebound() {
    // Only the first collision of the last pass counts; with none, the velocity is kept.
    if (entity == nullptr || CountCollisions(entity) == 0) return;
    const float nx = CollisionNX(entity, 1);
    const float ny = CollisionNY(entity, 1);
    // This is the reflection v - 2(v·n)n. With v = (3, 1) and normal (-1, 0), d = -3, so xvel
    // becomes 3 - 6 = -3 and yvel stays 1.
    const float d = xvel * nx + yvel * ny;
    xvel -= 2 * nx * d;
    yvel -= 2 * ny * d;
}

void asteroidbase::turnModel() {
    const float spin = static_cast<float>(orbit);
    RotateEntity(entity, spin, spin, 0);
}

int asteroidbase::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(getentityx(), -getentityy(), 255, 255, 255, 16, 7, mini(), 0, 0));
    return 0;
}

int asteroidbase::blastOnce(GlShrapList& glshriplist, float blastSize) {
    // spawned keeps a second fatal hit from adding another blast, though the kill is still
    // reported.
    if (spawned == 0)
        glshriplist.addLast(bigexplosion::Create(getentityx(), -getentityy(), 0, 0, 0, 0, blastSize, 0, 0, 0));
    spawned = 1;
    return 1;
}

void asteroidbase::buildRock(float scale) {
    const ModelLook look = {.mesh = &asteroid1mesh, .scale = {scale, scale, scale}, .texture = &astex};
    entity = buildModel(look, x, y);
    if (entity == nullptr) return;
    EntityType(entity, kRockCollisionType);
    EntityRadius(entity, kRockCollisionRadius);
}

std::shared_ptr<asteroid1> asteroid1::Create(float x, float y, const std::string&, float speed, float angle, float) {
    auto a = std::make_shared<asteroid1>();
    a->energy = 5;
    a->value = 50;
    // xvel = speed sends the rock towards positive x; atLeastOne turns a speed of 0.5 into 1.
    a->launch(x, y, speed, speed, Rnd(-speed, speed), angle);
    return a;
}

int asteroid1::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList& glshriplist) {
    energy -= amount;
    if (energy > 0) return 0;
    // The pieces fly back against the rock's horizontal direction: asteroid2 takes -speed as
    // its xvel.
    for (const Piece& p : kBouncersPieces) {
        const float r = static_cast<float>(Rand(0, 359));
        const float r1 = static_cast<float>(Rand(0, 359));
        const float r2 = static_cast<float>(Rand(0, 359));
        const float pieceSpeed = static_cast<float>(xvel > 0 ? Rand(1, 4) : Rand(-4, -1));
        // The x and y offsets use independent random angles, so a piece lands anywhere within 30
        // units on each axis, not on a circle.
        enemylist.addLast(asteroid2::Create(x + kBouncersPieceSpread * sinDeg(r1 + p.offset),
                                            y + kBouncersPieceSpread * cosDeg(r2 + p.offset), p.name, pieceSpeed,
                                            r + p.offset, 0));
    }
    return blastOnce(glshriplist, 60);
}

bool asteroid1::outOfBounds(const player& p1) const {
    // A rock more than 600 units behind the player's x, or outside the fixed field, ends.
    return x < p1.x - 600 || x < -300 || x > 2000 || y < 0 || y > 1200;
}

int asteroid1::createEnt() {
    buildRock(20);
    return 0;
}

std::shared_ptr<asteroid2> asteroid2::Create(float x, float y, const std::string&, float speed, float angle, float) {
    auto a = std::make_shared<asteroid2>();
    a->energy = 2;
    a->value = 20;
    a->launch(x, y, speed, -speed, Rnd(-speed, speed), angle);
    return a;
}

int asteroid2::damage(float amount, ShrapList&, EnemyList&, GlShrapList& glshriplist) {
    energy -= amount;
    if (energy > 0) return 0;
    return blastOnce(glshriplist, 30);  // pieces do not split further
}

bool asteroid2::outOfBounds(const player& p1) const {
    return x > 1600 || y < -1600 || y > 600 || x < p1.x - 600 || x < 0;
}

int asteroid2::createEnt() {
    buildRock(10);
    return 0;
}
