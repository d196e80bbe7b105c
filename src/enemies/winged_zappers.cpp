/*
 * Two armed tanker-family chasers. Each tick both turn to the ship, take a pulsing step radius and
 * animate two wing models. wingzapper13c moves its own x and y and sets both blades there. bird
 * moves each wing model by itself and takes its position from the first wing. All their bullets go
 * through addBullet, which uses a shot radius of 20.
 */
#include "enemies/winged_zappers.h"

#include <initializer_list>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "session/effects/glshrap.h"

namespace {

const ModelLook kBladeMirrored = {.mesh = &mesh13cwing, .scale = {12, -12, 12}, .texture = &metaltex};
const ModelLook kBlade = {.mesh = &mesh13cwing, .scale = {12, 12, 12}, .texture = &metaltex};
const ModelLook kBirdWing = {.mesh = &birdwingmesh, .scale = {25, 25, 25}, .texture = &metaltex2tex};

constexpr float kWingedZappersBox = 30;

// The wing zapper's cycle: quiet until time passes 120, a fan every 8 ticks, restart at 160.
constexpr int kWingedZappersQuietUntil = 120;
constexpr int kWingedZappersFanEvery = 8;
constexpr int kWingedZappersCycle = 160;
constexpr float kWingedZappersFanSpeed = 3;
constexpr int kFanLife = 300;

constexpr int kBirdPairEvery = 20;
constexpr float kBirdShotSpeed = 3;
constexpr float kBirdShotCurve = 0.6f;

constexpr float kWingedZappersShotRadius = 20;

void addBullet(EnemyList& enemylist, float x, float y, float heading, float speed, int life, float anglemod) {
    auto b = enemybullet::Create(x, y, "", speed, heading, kWingedZappersShotRadius);
    // A life of 0 or less keeps the bullet's own default life. The bird passes 0, while the
    // zapper's fans pass 300.
    if (life > 0) b->life = life;
    b->anglemod = anglemod;
    enemylist.addLast(b);
}

// One bird wing: the rocking move along the heading, then turned to its flap roll and kept in
// the arena plane.
void flapWing(TMesh* wing, float pitch, float heading, float step, float roll) {
    if (wing == nullptr) return;
    // The wing is first turned to face the heading and moved step units along its local x. Only
    // then is it given its flap roll, so the flap does not change which way it travels.
    RotateEntity(wing, pitch, 0, -heading);
    MoveEntity(wing, step, 0, 0);
    RotateEntity(wing, pitch, 0, roll);
    // The move can carry the wing off the arena plane while pitched, so it is snapped back to z =
    // 0 and keeps its x and y.
    if (EntityZ(wing, 1) != 0) PositionEntity(wing, EntityX(wing, 1), EntityY(wing, 1), 0);
}

template <class E>
std::shared_ptr<E> makeWinged(float x, float y, float speed) {
    auto w = std::make_shared<E>();
    w->speed = speed;
    w->x = x;
    w->y = y;
    w->collrect = rect{0, 0, 0, 0};
    w->energy = 3;
    w->value = 30;
    return w;
}

}  // namespace

std::shared_ptr<wingzapper13c> wingzapper13c::Create(float x, float y, const std::string&, float speed, float, float) {
    return makeWinged<wingzapper13c>(x, y, speed);
}

int wingzapper13c::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    turnToShip(p1);
    radius = pulsingRadius(*this);
    // The step comes from the pulsing radius, so the blades surge and slow along Angle rather than
    // moving at a steady speed.
    x += cosDeg(Angle) * radius;
    y += sinDeg(Angle) * radius;
    orbit += 2;
    // orbit gains 2 a tick, so 2 * orbit gains 4 degrees. The blades therefore swing ±45 degrees
    // over a 90-tick period.
    const float scissor = 45 * sinDeg(2 * static_cast<float>(orbit));
    if (entity != nullptr) {
        PositionEntity(entity, x, -y, 0);
        // The blades' rolls are Angle ± 30 with the scissor added to one and taken from the other,
        // so they open and close against each other. Only the second blade also takes the rocking
        // pitch.
        RotateEntity(entity, 0, 0, -Angle + 30 + scissor);
    }
    if (e != nullptr) {
        PositionEntity(e, x, -y, 0);
        RotateEntity(e, rockingPitch(orbit), 0, -Angle - 30 - scissor);
    }
    time += 1;
    // time counts from 1 up to 160. Fans go out on the multiples of 8 above 120, which are 128,
    // 136, 144, 152 and 160. At 160 the count returns to 0, giving a 160-tick cycle of 120 quiet
    // ticks and five fans.
    if (time > kWingedZappersQuietUntil) {
        if (time % kWingedZappersFanEvery == 0)
            for (float offset : {-10.0f, 10.0f, 20.0f, -20.0f})
                addBullet(enemylist, x, y, Angle + offset, kWingedZappersFanSpeed, kFanLife, 0);
        if (time == kWingedZappersCycle) time = 0;
    }
    collrect = centredBox(x, y, kWingedZappersBox);
    // x and y are read back from the first blade after the box is set. Any change the engine makes
    // to the model's position therefore reaches the box only on the next tick.
    if (entity != nullptr) {
        x = EntityX(entity, 1);
        y = -EntityY(entity, 1);
    }
    return 0;
}

int wingzapper13c::addeffects(ShrapList&, GlShrapList& glshriplist) {
    glshriplist.addLast(steadySpark(x, -y, randomAngle(), 255, 0.8f, 0.5f, 2));
    glshriplist.addLast(steadySpark(x, -y, randomAngle(), 255, 255, 255, 0.5f));
    return 0;
}

int wingzapper13c::createEnt() {
    entity = buildModel(kBladeMirrored, x, y);
    e = buildModel(kBlade, x, y);
    return 0;
}

std::shared_ptr<bird> bird::Create(float x, float y, const std::string& look, float speed, float, float) {
    auto b = makeWinged<bird>(x, y, speed);
    b->m = look.empty() ? 0 : 1;
    return b;
}

int bird::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    turnToShip(p1);
    radius = pulsingRadius(*this);
    // orbit gains 6 a tick, so the flap of 30 sin(orbit) swings ±30 degrees with a period of 60
    // ticks.
    orbit += 6;
    const float pitch = rockingPitch(orbit);
    const float flap = 30 * sinDeg(static_cast<float>(orbit));
    flapWing(entity, pitch, Angle, radius, -Angle + flap);
    // The second wing is rolled 180 degrees and takes the flap with the opposite sign, which makes
    // it a mirror image of the first. Both wings take the same move, but only the first one's
    // position is read back.
    flapWing(e, pitch, Angle, radius, 180 - Angle - flap);
    if (entity != nullptr) {
        x = EntityX(entity, 1);
        y = -EntityY(entity, 1);
    }
    collrect = centredBox(x, y, kWingedZappersBox);
    if (time % kBirdPairEvery == 0) {
        // The shots leave at right angles to the ship's bearing, tilted by the current flap. Their
        // anglemods of -0.6 and +0.6 are opposite, so the two shots bend in opposite directions.
        addBullet(enemylist, x, y, Angle + 90 + flap, kBirdShotSpeed, 0, -kBirdShotCurve);
        addBullet(enemylist, x, y, Angle + 270 + flap, kBirdShotSpeed, 0, kBirdShotCurve);
    }
    return 0;
}

int bird::addeffects(ShrapList&, GlShrapList& glshriplist) {
    glshriplist.addLast(steadySpark(x, -y, randomAngle(), 255, 0.8f, 0.5f, 1.2f));
    glshriplist.addLast(steadySpark(x, -y, randomAngle(), 255, 255, 255, 0.4f));
    return 0;
}

int bird::createEnt() {
    for (TMesh** wing : {&entity, &e}) {
        *wing = buildModel(kBirdWing, x, y);
        if (*wing == nullptr) continue;
        EntityType(*wing, 1);
        EntityRadius(*wing, 10);
    }
    return 0;
}
