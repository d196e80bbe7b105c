/*
 * A segmented crawler. Create starts the inertial chase and gives the body as many links as the
 * segments value, with the same figure as energy. Each Update steers the head toward the ship and
 * then makes the body chain follow the head's new point. Hits take energy and cut links from the
 * end. Explosions, effects and freeing go through the chain before the base class, and addeffects
 * is where the base time advances.
 */
#include "enemies/woodlouse.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/snake.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

namespace {
constexpr float kWoodlouseTurnAcceleration = 6.8f;
constexpr float kWoodlouseWiggle = 5, kWoodlouseSpinStep = 8;
constexpr float kWoodlouseChaseSpeed = 3, kThrust = 0.5f, kWoodlouseMaxTurn = 3;
constexpr float kWoodlouseTaper = 15;
constexpr float kWoodlouseHeadBox = 20;
constexpr float kWoodlouseHeadZ = 10, kHeadPitch = 180;
constexpr float kPuffBehind = 10;

const ModelLook kWoodlouseHead = {.mesh = &newwoodlouseheadmesh, .scale = {25, 25, 25}, .texture = &metaltex};
}  // namespace

std::shared_ptr<woodlouse> woodlouse::Create(float x, float y, const std::string&, float speed, float direction,
                                             float segments) {
    auto w = std::make_shared<woodlouse>();
    w->startChase(x, y, speed, direction);
    w->TurnAcceleration = kWoodlouseTurnAcceleration;
    // Energy and the link count start at the same figure, and damage reduces both by the same
    // amount. This keeps them equal until the final hit.
    w->body.setCount(segments);
    w->energy = segments;
    w->value = 100;
    return w;
}

int woodlouse::createEnt() {
    entity = buildModel(kWoodlouseHead, x, y);
    // The head starts rolled by spin. Update later resets this rotation every tick.
    if (entity != nullptr) RotateEntity(entity, 0, 0, spin);
    body.make(x, -y);
    return 0;
}

int woodlouse::Update(player& p1, EnemyList&, float, RescuableList&) {
    spin += kWoodlouseSpinStep;
    thrustCapped();
    const ShipBearing toShip = turnTowardsShip(p1);
    x += XS;
    y += YS;
    // topSpeed and acceleration are set after this tick's move, so they take effect on the next
    // call to thrustCapped. The acceleration is scaled by screenScaleX.
    topSpeed = kWoodlouseChaseSpeed * maxspeed;
    acceleration = kThrust * screenScaleX;
    settleTurn(toShip.apart, kWoodlouseMaxTurn);
    // The wiggle is added after settleTurn. With a spin step of 8, the ±5 degree sway repeats
    // every 45 ticks.
    direction += kWoodlouseWiggle * sinDeg(spin);

    // The chain trails the head's world point with a taper of 15. createent3 builds the links and
    // createent4 builds the tail piece.
    body.follow(x, -y, kWoodlouseTaper, &TailPoint::createent3, &TailPoint::createent4);
    if (entity != nullptr) {
        // The rotation is reset to zero before the pitch of 180 and the direction are applied.
        // Without the reset, the turns would build up from tick to tick.
        RotateEntity(entity, 0, 0, 0);
        PositionEntity(entity, x, -y, kWoodlouseHeadZ);
        RotateEntity(entity, kHeadPitch, 0, direction);
    }
    collrect = centredBox(x, y, kWoodlouseHeadBox);
    return 0;
}

int woodlouse::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    energy -= amount;
    // A fatal hit returns 1 and leaves the chain whole for makeExplosions. For example, with 10
    // links a hit of 3 leaves energy 7 and cuts 3 links.
    if (energy <= 0) return 1;
    body.cut(amount);
    return 0;
}

int woodlouse::nudge() {
    knockBackAlong(*this, direction);
    return 0;
}

int woodlouse::makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) {
    // The links blow up first, then the head's own explosion is added by the base class.
    body.explode(explosionlist);
    return enemybase::makeExplosions(explosionlist, shraplist, glshriplist);
}

int woodlouse::Free() {
    // The chain's link models are freed before the base frees the head.
    body.freeModels();
    return enemybase::Free();
}

int woodlouse::addeffects(ShrapList&, GlShrapList& glshriplist) {
    enemybase::time += 1;
    // Since time gains 1 per call, puffs come on every even count.
    if (enemybase::time % 2 != 0) return 0;
    // The puff point is 10 units behind the head. Its y is worked in the flipped world frame,
    // which is why the sine term is added to -y.
    const float px = x - kPuffBehind * cosDeg(direction);
    const float py = -y + kPuffBehind * sinDeg(direction);
    const auto jitter = static_cast<float>(platform::Rand(-5, 5));
    // The puff heads backward from the head, at -direction - 180, plus a random jitter of -5 to 5
    // degrees.
    glshriplist.addLast(glshrap::Create(px, py, -direction - 180 + jitter, 150, 255, 100, 3, 1, 0, 0));
    return 0;
}
