/*
 * Moves a box13a each tick by its speed towards the ship. It then adds a drift of 2 units along a
 * direction that turns a degree a tick, and keeps the drifted point as its new position, so the
 * drift builds into a circle. Its fatal hit releases the ring of enemybullets once, guarded by
 * spawned.
 */
#include "enemies/box13a.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/player.h"

namespace {
// A 2-unit step turning 1 degree a tick traces a circle of radius 2 / (2 sin 0.5°) ≈ 115 units,
// closed every 360 ticks.
constexpr float kDrift = 2;      // radius of the per-tick drift round the homing point
constexpr float kBox13aTumble = 2;     // degrees a tick
constexpr float kBox13aBox = 10;       // collision box, whatever the size
constexpr int kNoCollision = 4;  // a type in no collision pair
constexpr float kBox13aBurstSpeed = 2, kSlowBurstSpeed = 1, kBurstStart = 20;
constexpr int kBurstLife = 300;
}  // namespace

std::shared_ptr<box13a> box13a::Create(float x, float y, const std::string&, float speed, float angle, float size) {
    auto e = std::make_shared<box13a>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    e->Angle = angle;
    e->size = size;
    e->collrect = rect{0, 0, 0, 0};
    e->energy = 1;
    e->value = 10;
    e->canNudge = 0;
    return e;
}

// Turned at random (roll, then yaw, then pitch drawn), additive and translucent.
int box13a::createEnt() {
    entity = new13boxmesh != nullptr ? CopyMesh(new13boxmesh) : CreateCube();
    ScaleEntity(entity, size, size, size);
    PositionEntity(entity, x, -y, 0);
    const auto roll = static_cast<float>(platform::Rand(0, 359));
    const auto yaw = static_cast<float>(platform::Rand(0, 359));
    const auto pitch = static_cast<float>(platform::Rand(0, 359));
    RotateEntity(entity, pitch, yaw, roll);
    EntityBlend(entity, 3);
    EntityAlpha(entity, 0.8f);
    EntityType(entity, kNoCollision);
    EntityRadius(entity, 3);
    EntityTexture(entity, metaltex2tex);
    return 0;
}

int box13a::Update(player& p1, EnemyList&, float, RescuableList&) {
    ++attacktimer;
    ++time;
    // The ship's y is negated into the arena's downward y before the angle is taken.
    Angle = angleBetween(x, y, p1.x, -p1.y) - 90;
    x += cosDeg(Angle) * speed;
    y += sinDeg(Angle) * speed;
    const auto t = static_cast<float>(time);
    const float sx = x + kDrift * cosDeg(t), sy = y + kDrift * sinDeg(t);
    orbit -= static_cast<int>(kBox13aTumble);
    if (entity != nullptr) {
        PositionEntity(entity, sx, -sy, 0);
        const auto o = static_cast<float>(orbit);
        RotateEntity(entity, o, o, o);
    }
    collrect = rect{sx - kBox13aBox / 2, sy - kBox13aBox / 2, kBox13aBox, kBox13aBox};
    // Writing the drifted point back is what makes the drift accumulate; the box, the model and
    // the next tick all start from it.
    x = sx;
    y = sy;
    // Always 0: the box never removes itself and ends only when killed.
    return 0;
}

int box13a::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList&) {
    energy -= amount;
    if (energy > 0) return 0;
    // spawned keeps repeated fatal hits from releasing the burst again, while each still reports
    // the kill.
    if (spawned == 0) {
        spawned = 1;
        for (int i = 0; i < kBurstShots; ++i) {
            const float a = static_cast<float>(i) * kBurstStep;
            auto shot = enemybullet::Create(x, y, "", kBox13aBurstSpeed, a, kBurstStart);
            shot->life = kBurstLife;
            enemylist.addLast(shot);
            // Example: firerate 4 gives 36 shots on the same headings, 18 at speed 2 and 18 at
            // speed 1; any other firerate gives 18.
            if (firerate == kDoubleBurst) {
                auto slow = enemybullet::Create(x, y, "", kSlowBurstSpeed, a, kBurstStart);
                slow->life = kBurstLife;
                enemylist.addLast(slow);
            }
        }
    }
    return 1;
}

int box13a::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    // The explosion follows the model scale: size 10 gives 5.
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 0, size - 5, 0, 0, 0));
    return 0;
}
