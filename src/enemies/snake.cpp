/*
 * Drives a segmented snake. Each Update moves the head by inertial steering toward the ship, or
 * straight away from it while fleeing, and adds a sine wiggle. It then drags the segment chain
 * behind the head and poses the head model. Energy and segment count start equal, and each
 * surviving hit cuts segments off. The allowdodge hooks (checkselfcollisions, repelCRA,
 * dodgebullets) only change direction, XS, YS or repeltime, which the next Update reads.
 * PositionEntity, the chain and the sparks take -y, because model y runs opposite to arena y.
 */
#include "enemies/snake.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

namespace {
constexpr float kStartThrust = 0.5f;
constexpr float kSnakeTurnAcceleration = 3.75f;
constexpr float kSnakeWiggle = 5, kSnakeSpinStep = 8;
constexpr float kSnakeChaseSpeed = 3, kSnakeChaseThrust = 0.5f, kChaseTurn = 3;
constexpr float kFleeSpeed = 6, kSnakeFleeThrust = 3, kFleeTurn = 180;
constexpr int kFleeTicks = 30;
constexpr float kSnakeTaper = 10;
constexpr float kSnakeHeadBox = 20;
constexpr float kShipBox = 80;        // a snake touching this box round the ship does not dodge
constexpr float kSnakeDodgeBox = 140;      // shots inside this box round the head make it jump
constexpr float kDodgeTurn = 13, kDodgeJump = 3.5f;
constexpr float kCloseAttackBox = 60, kCloseAttackReach = 180;
constexpr float kTurnApart = 30;
constexpr int kSnakeSparkEvery = 8;
constexpr float kSnakeHeadZ = -30;

const ModelLook kSnakeHeadLook = {.mesh = &snakeheadmesh, .scale = {11, 11, 19}, .texture = &metaltex, .fx = 1};

// The ship's position in arena coordinates: read from its model when it has one, with model y
// negated back, else from the player's own x and y.
float shipArenaX(const player& p1) { return p1.entity != nullptr ? EntityX(p1.entity) : p1.x; }
float shipArenaY(const player& p1) { return -(p1.entity != nullptr ? EntityY(p1.entity) : p1.y); }
}  // namespace

void knockBackAlong(enemybase& e, float direction) {
    // With radius 0 the offset is -7, so the enemy steps 7 units backwards along direction; a
    // radius above 7 would move it forwards instead.
    e.x += cosDeg(direction) * (e.radius - 7);
    e.y += sinDeg(direction) * (e.radius - 7);
}

// speed and heading seed the chase and the name is ignored. Example: count 20 gives 20 segments
// and 20 energy, so twenty 1-point hits are needed.
std::shared_ptr<snake> snake::Create(float x, float y, const std::string&, float speed, float heading, float count) {
    auto s = std::make_shared<snake>();
    s->startChase(x, y, speed, heading);
    // Only the first tick's thrust: Update replaces acceleration after its first move.
    s->acceleration = kStartThrust;
    s->TurnAcceleration = kSnakeTurnAcceleration;
    s->body.setCount(count);
    s->energy = count;
    s->value = 100;
    return s;
}

int snake::createEnt() {
    entity = buildModel(kSnakeHeadLook, x, y);
    if (entity != nullptr) RotateEntity(entity, 0, 0, spin);
    // The chain starts at the head's model position.
    body.make(x, -y);
    return 0;
}

int snake::Update(player& p1, EnemyList&, float, RescuableList&) {
    enemybase::time += 1;
    spin += kSnakeSpinStep;
    // thrustCapped runs before this tick's speed settings, so the topSpeed and acceleration set
    // below first act on the next tick.
    thrustCapped();
    const ShipBearing toShip = turnTowardsShip(p1);
    // repeltime counts down every tick and may go below zero; repelCRA sets it to 30, so repel
    // stays 1 for the 29 updates that follow.
    repeltime -= 1;
    repel = repeltime > 0 ? 1 : 0;
    // The head moves by XS and YS before this tick's turn is applied.
    x += XS;
    y += YS;
    float turnLimit = kChaseTurn;
    if (repel == 0) {
        topSpeed = kSnakeChaseSpeed * maxspeed;
        acceleration = kSnakeChaseThrust * screenScaleX;
    } else {
        // kFleeTurn raises the limit passed to settleTurn from 3 to 180 degrees, so the reversed
        // heading can be taken at once.
        direction = toShip.bearing - 180;  // straight away from the ship
        topSpeed = kFleeSpeed * maxspeed;
        acceleration = kSnakeFleeThrust * screenScaleX;
        turnLimit = kFleeTurn;
    }
    settleTurn(toShip.apart, turnLimit);
    // spin grows by 8 a tick, so the wiggle of up to 5 degrees either way repeats every 45 ticks.
    direction += kSnakeWiggle * sinDeg(spin);

    body.follow(x, -y, kSnakeTaper, &TailPoint::createent2, &TailPoint::createent2);
    if (entity != nullptr) {
        RotateEntity(entity, 0, 0, 0);
        // Rotation is cleared before positioning, then the roll is set to -direction to match the
        // flipped y axis.
        PositionEntity(entity, x, -y, kSnakeHeadZ);
        RotateEntity(entity, 0, 0, -direction);
    }
    // A 20 x 20 box centred on the head.
    collrect = centredBox(x, y, kSnakeHeadBox);
    return 0;
}

int snake::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    energy -= amount;
    // A killing hit returns 1 without cutting; a surviving hit cuts amount from the chain.
    // Example: energy 12 hit for 3 leaves 9 and cuts 3.
    if (energy <= 0) return 1;
    body.cut(amount);
    return 0;
}

int snake::nudge() {
    knockBackAlong(*this, direction);
    return 0;
}

int snake::makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) {
    // The chain explodes first, then the base explosion for the head.
    body.explode(explosionlist);
    return enemybase::makeExplosions(explosionlist, shraplist, glshriplist);
}

int snake::Free() {
    // Segment models are freed before the base frees the head.
    body.freeModels();
    return enemybase::Free();
}

int snake::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // With time raised by 1 each Update, sparks appear on ticks 8, 16, 24 and so on.
    if (enemybase::time % kSnakeSparkEvery != 0) return 0;
    struct Spark {
        float scale, texv;
    };
    // Two red sparks at the head, pointed 180 - direction: scale 1.5 from atlas v 0.8 and scale 2
    // from v 0. They stay put, shrink and start at double alpha.
    for (const Spark s : {Spark{1.5f, 0.8f}, Spark{2, 0}}) {
        auto spark = glshrap::Create(x, -y, 180 - direction, 255, 0, 0, s.scale, 1, 0, s.texv);
        spark->shrink = 1;
        spark->moving = 0;
        spark->Alpha *= 2;
        glshriplist.addLast(spark);
    }
    return 0;
}

int snake::checkselfcollisions(EnemyList& enemylist) {
    if (allowdodge != 1) return 0;
    for (const auto& other : enemylist) {
        auto* s = dynamic_cast<snake*>(other.get());
        if (s == nullptr || s == this || rectOverlapsRect(s->collrect, collrect) == 0) continue;
        // Each overlapping snake turns 30 one way and this one 30 the other; non-snakes and this
        // snake itself are skipped.
        s->direction -= kTurnApart;
        direction += kTurnApart;
    }
    return 0;
}

int snake::repelCRA(player& p1, int powerradiusactive) {
    if (allowdodge != 1 || powerradiusactive != 1) return 0;
    // A 60 x 60 box round the head; when the 180-radius circle round the ship reaches it, the flee
    // countdown restarts at 30 on every such call.
    const rect near = {x - kCloseAttackBox / 2, y - kCloseAttackBox / 2, kCloseAttackBox, kCloseAttackBox};
    if (rectOverlapsCircle(near, shipArenaX(p1), shipArenaY(p1), kCloseAttackReach) == 1) repeltime = kFleeTicks;
    return 0;
}

int snake::dodgebullets(const rect& r, player& p1, int) {
    if (allowdodge != 1) return 0;
    // No dodge while the head's box touches the 80 x 80 box round the ship.
    if (rectOverlapsRect(centredBox(shipArenaX(p1), shipArenaY(p1), kShipBox), collrect) != 0) return 0;
    // Only shots touching the 140 x 140 box round the head count.
    if (rectOverlapsRect(centredBox(x, y, kSnakeDodgeBox), r) == 0) return 0;
    // The head jumps away from the shot's corner on both axes.
    const bool right = r.x > x, below = r.y >= y;
    // Example: a shot with r.x > x and r.y >= y turns the heading by -13 and takes 3.5 off both XS
    // and YS; a shot to the right but with r.y < y turns +13, with XS -3.5 and YS +3.5.
    direction += (right == below) ? -kDodgeTurn : kDodgeTurn;
    XS += right ? -kDodgeJump : kDodgeJump;
    YS += below ? -kDodgeJump : kDodgeJump;
    return 0;
}
