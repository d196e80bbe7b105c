/*
 * Runs the tanker, a winged enemy that turns toward the ship, and the bulletemitter it leaves when
 * shot down. The tanker's cube body is hidden every tick, and two wing models from one mesh, the
 * left with x scale negated, carry the look; Update never ends it. On the kill, damage adds a
 * bulletemitter at the tanker's position and heading. The emitter is hidden, cannot be hurt, fires
 * a fan every 10 ticks and ends itself at time 50.
 */
#include "enemies/tanker.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/tanker_family.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

namespace {

// The wings: one template, mirrored on x for the first.
const ModelLook kLeftWing = {.mesh = &newtankerwingsmesh, .scale = {-12, 15, 12}, .texture = &metaltex2tex};
const ModelLook kRightWing = {.mesh = &newtankerwingsmesh, .scale = {12, 15, 12}, .texture = &metaltex2tex};

constexpr int kTankerOrbitStep = 2;
constexpr float kTankerFlap = 30;

constexpr int kTankerVolleyEvery = 10;
constexpr int kEmitterLife = 50;



}  // namespace

std::shared_ptr<tanker> tanker::Create(float x, float y, const std::string&, float speed, float, float) {
    auto t = std::make_shared<tanker>();
    t->speed = speed;
    t->x = x;
    t->y = y;
    t->collrect = rect{0, 0, 0, 0};
    t->energy = 3;
    t->value = 30;
    return t;
}

int tanker::Free() {
    enemybase::Free();
    freeEntityRef(e2);
    return 0;
}

int tanker::Update(player& p1, EnemyList&, float, RescuableList&) {
    turnToShip(p1);
    pulsingStep(*this, kTankerOrbitStep);
    followBody();
    if (entity != nullptr) HideEntity(entity);
    // Both wings take the same flap, one adding it and one subtracting it, with the second turned
    // a further 180, so they beat as mirror images. The factor 6 makes one flap cycle every 60
    // orbit units.
    const float flap = kTankerFlap * sinDeg(6 * static_cast<float>(orbit));
    if (e != nullptr) {
        PositionEntity(e, x, -y, 0);
        RotateEntity(e, 0, 0, -Angle + flap);
    }
    if (e2 != nullptr) {
        PositionEntity(e2, x, -y, 0);
        RotateEntity(e2, 0, 0, -Angle + 180 - flap);
    }
    return 0;
}

int tanker::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList&) {
    energy -= amount;
    if (energy > 0) return 0;
    // The emitter gets speed 3 and the tanker's current Angle; its Update reads only position,
    // Angle and time.
    enemylist.addLast(bulletemitter::Create(x, y, "", 3, Angle, 0));
    return 1;
}

int tanker::addeffects(ShrapList&, GlShrapList& glshriplist) {
    glshriplist.addLast(steadySpark(x, -y, randomAngle(), 255, 255, 255, 3));
    return 0;
}

int tanker::createEnt() {
    entity = CreateCube();
    ScaleEntity(entity, 12, 12, 12);
    PositionEntity(entity, x, -y, 0);
    EntityShininess(entity, 1);
    EntityType(entity, 1);
    EntityRadius(entity, 10);
    e = buildModel(kLeftWing, x, y);
    e2 = buildModel(kRightWing, x, y);
    return 0;
}

std::shared_ptr<bulletemitter> bulletemitter::Create(float x, float y, const std::string&, float speed, float angle,
                                                     float) {
    auto b = std::make_shared<bulletemitter>();
    b->speed = speed;
    b->x = x;
    b->y = y;
    b->Angle = angle;
    b->collrect = rect{0, 0, 0, 0};
    // damage is overridden to do nothing and checkcollisions reports no hit, so a shot neither
    // kills nor scores it.
    b->energy = 0;
    b->time = 0;
    b->value = 0;
    return b;
}

int bulletemitter::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    if (time % kTankerVolleyEvery == 0) {
        // Integer division comes first: the fan speed is 2 at time 10, 3 at 20 and 30, and 4 at 40
        // and 50.
        const auto fanSpeed = static_cast<float>(time / 20 + 2);
        fireBulletFan(enemylist, x, y, "", fanSpeed, 20, Angle, -30, 15, 5);
    }
    // The volley check comes first, so time 50 still fires: five volleys in all, at 10, 20, 30, 40
    // and 50.
    return time >= kEmitterLife ? 1 : 0;
}

int bulletemitter::checkcollisions(const rect&) { return 0; }

int bulletemitter::damage(float, ShrapList&, EnemyList&, GlShrapList&) { return 0; }

int bulletemitter::skippause() { return 0; }

int bulletemitter::addeffects(ShrapList&, GlShrapList& glshriplist) {
    const float angle = randomAngle();
    // Red fixed at 255 and green drawn from 0 to 255 give sparks ranging from red through orange
    // to yellow.
    const auto green = static_cast<float>(platform::Rand(0, 255));
    glshriplist.addLast(steadySpark(x, -y, angle, 255, green, 0, 4));
    return 0;
}

int bulletemitter::createEnt() {
    entity = CreateCube();
    HideEntity(entity);
    // time is zeroed again when the entity is made, so the 50-tick life counts from here.
    time = 0;
    return 0;
}
