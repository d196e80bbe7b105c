#include "enemies/flamebullet.h"

#include "engine3d/commands.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

namespace {
constexpr int kFlameCollisionType = 4;
constexpr int kFlamebulletSceneryCollisionType = 2;
constexpr float kFlamebulletBox = 20;
}  // namespace

std::shared_ptr<flamebullet> flamebullet::Create(float x, float y, const std::string&, float speed, float angle,
                                                 float) {
    auto f = std::make_shared<flamebullet>();
    f->canNudge = 0;
    f->Angle = angle;
    f->collrect = rect{0, 0, 0, 0};
    f->energy = 1;
    f->value = 0;
    f->isbullet = 1;
    f->x = x;
    f->y = y;
    f->oldx = x;
    f->oldy = y;
    f->speed = speed;
    f->radius = 20;
    f->size = 50;
    return f;
}

// The model's roll 180 - Angle points its -x axis along the arena heading, so moving it by -d
// along its own x axis steps d along Angle.
int flamebullet::Update(player&, EnemyList&, float, RescuableList&) {
    radius += speed;
    Angle += anglemod;
    size += 1.5f;
    life -= 1;
    if (entity == nullptr) return life <= 0 ? 1 : 0;
    RotateEntity(entity, 0, 0, 180 - Angle);
    MoveEntity(entity, -speed, 0, 0);
    // x and y are the arena position like every enemy's, so what the session puts at a flame
    // (kill texts, combo areas) lands on it.
    x = EntityX(entity, 1);
    y = -EntityY(entity, 1);
    collrect = rect{x - kFlamebulletBox / 2, y - kFlamebulletBox / 2, kFlamebulletBox, kFlamebulletBox};
    if (life <= 0) return 1;
    return EntityCollided(entity, kFlamebulletSceneryCollisionType) != nullptr ? 1 : 0;
}

int flamebullet::checkcollisions(const rect&) { return 0; }

int flamebullet::damage(float, ShrapList&, EnemyList&, GlShrapList&) { return 0; }

int flamebullet::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(getentityx(), -getentityy(), 100, 0, 200, 4, 7, 0, 0, 0));
    return 0;
}

// Every tick: the puffs' cadence test (time divisible by 2) always passes, as a flame's time
// stays at the 60 its first tick gives it.
int flamebullet::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % 2 != 0) return 0;
    auto puff = flameexplosion::Create(x, -y, 1, 0, 0, 0, size / 2, 0, 0, 0);
    puff->Alpha = 0.3f;
    glshriplist.addLast(puff);
    return 0;
}

int flamebullet::createEnt() {
    entity = CreateCube();
    PositionEntity(entity, x, -y, 0);
    RotateEntity(entity, 0, 0, 180 - Angle);
    MoveEntity(entity, -radius, 0, 0);
    EntityAlpha(entity, Alpha);
    EntityType(entity, kFlameCollisionType);
    EntityRadius(entity, 3);
    return 0;
}
