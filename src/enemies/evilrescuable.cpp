#include "enemies/evilrescuable.h"

#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "session/effects/explosion.h"
#include "session/effects/shrapnel.h"
#include "session/player.h"
#include "stages/stage_params.h"

namespace {
const ModelLook kPodLook = {.mesh = &rescuablemesh, .scale = {18, 18, 18}, .colour = {0, 255, 0}, .fx = 1};
constexpr float kEvilrescuableBox = 10;
}  // namespace

std::shared_ptr<evilrescuable> evilrescuable::Create(float x, float y, const std::string&, float speed, float,
                                                     float) {
    auto pod = std::make_shared<evilrescuable>();
    pod->collrect = rect{0, 0, 0, 0};
    pod->energy = 1;
    pod->value = 10;
    pod->x = x;
    pod->y = y;
    pod->speed = speed;
    pod->isbullet = 1;
    pod->radius = 20;  // replaced by speed on the first Update
    return pod;
}

int evilrescuable::Update(player& p1, EnemyList&, float, RescuableList&) {
    radius = speed;
    time += 1;
    Angle = headingTo(x, y, p1.x, -p1.y);
    stepAlong(*this, radius);  // no start delay, unlike the gunners
    orbit += 6;
    if (entity != nullptr) {
        PositionEntity(entity, x, -y, 0);
        RotateEntity(entity, static_cast<float>(orbit), 0, 180 - Angle);
    }
    collrect = centredBox(x, y, kEvilrescuableBox);
    return 0;
}

int evilrescuable::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 0, 255, 0, 16, 8, 0, 0, 0));
    return 0;
}

int evilrescuable::addeffects(ShrapList& shraplist, GlShrapList&) {
    if (time % 10 == 0 && exitsunlocked == 0)
        shraplist.addLast(shrapnel::Create(x, y, Angle - 180, 0, 255, 0, 1.3f, 0.1f, 1));
    return 0;
}

int evilrescuable::createEnt() {
    entity = buildModel(kPodLook, x, y);
    if (entity != nullptr) EntityAlpha(entity, 1);
    return 0;
}

int evilrescuable::tripleval() { return 1; }
