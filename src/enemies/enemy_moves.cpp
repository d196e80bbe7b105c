#include "enemies/enemy_moves.h"

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "enemies/enemybase.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "engine3d/mesh.h"

namespace {
constexpr float kPushStep = 0.1f;

// Moves the larger of a and b (a on a tie) up by one step and the other down by one.
void pushApart(float& a, float& b) {
    if (a >= b) {
        a += kPushStep;
        b -= kPushStep;
    } else {
        a -= kPushStep;
        b += kPushStep;
    }
}
}  // namespace

float headingTo(float x, float y, float tx, float ty) { return angleBetween(x, y, tx, ty) - 90.0f; }

void stepAlong(enemybase& e, float d) {
    e.x += d * cosDeg(e.Angle);
    e.y += d * sinDeg(e.Angle);
}

void separationPush(enemybase& self, EnemyList& enemylist) {
    if (self.canNudge != 1) return;
    for (auto& other : enemylist) {
        if (other.get() == &self || other->canNudge != 1) continue;
        if (rectOverlapsRect(self.collrect, other->collrect) != 1) continue;
        pushApart(self.x, other->x);
        pushApart(self.y, other->y);
    }
}

void modelSeparationPush(enemybase& self, EnemyList& enemylist) {
    if (self.canNudge != 1 || self.entity == nullptr) return;
    TMesh* mine = self.entity;
    for (auto& other : enemylist) {
        if (other.get() == &self || other->entity == nullptr || other->canNudge != 1) continue;
        if (rectOverlapsRect(self.collrect, other->collrect) != 1) continue;
        TMesh* theirs = other->entity;
        const float dx = EntityX(mine, 1) >= EntityX(theirs, 1) ? kPushStep : -kPushStep;
        MoveEntity(mine, -dx, 0, 0);
        MoveEntity(theirs, dx, 0, 0);
        const float dy = EntityY(mine, 1) >= EntityY(theirs, 1) ? kPushStep : -kPushStep;
        MoveEntity(mine, 0, dy, 0);
        MoveEntity(theirs, 0, -dy, 0);
    }
}

TMesh* buildModel(const ModelLook& look, float x, float y) {
    if (*look.mesh == nullptr) return nullptr;
    TMesh* model = CopyMesh(*look.mesh);
    PositionEntity(model, x, -y, 0);
    EntityShininess(model, 1);
    if (look.texture != nullptr) EntityTexture(model, *look.texture);
    if (look.fx != 0) EntityFX(model, look.fx);
    if (look.blend != 0) EntityBlend(model, look.blend);
    if (look.colour != std::array<int, 3>{255, 255, 255})
        EntityColor(model, static_cast<float>(look.colour[0]), static_cast<float>(look.colour[1]),
                    static_cast<float>(look.colour[2]));
    ScaleEntity(model, look.scale[0], look.scale[1], look.scale[2]);
    return model;
}

void fireBulletFan(EnemyList& enemylist, float x, float y, const char* look, float speed, float radius,
                   float heading, float firstOffset, float step, int count) {
    for (int i = 0; i < count; ++i) {
        const float offset = firstOffset + step * static_cast<float>(i);
        enemylist.addLast(enemybullet::Create(x, y, look, speed, heading + offset, radius));
    }
}
