#include "enemies/enemy_moves.h"

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "enemies/enemybase.h"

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
