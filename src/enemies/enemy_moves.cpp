/*
 * Movement, model and firing helpers shared by the enemies. Game positions use the opposite y sign
 * to the models, which sit at (x, -y), so helpers that read a model back negate y. Separation
 * pushes go through forEachOverlapping. It asks the SeparationGrid for candidates when one is
 * active for the list and scans the whole list otherwise. The firing helpers only append
 * enemybullet objects to the enemy list, and the bullets from one call share position, look, speed
 * and start distance.
 */
#include "enemies/enemy_moves.h"

#include <cmath>
#include <vector>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "enemies/enemybase.h"
#include "enemies/enemybullet.h"
#include "enemies/separation_grid.h"
#include "engine3d/commands.h"
#include "engine3d/mesh.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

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

// Calls push(other) for every enemy of the list other than self whose box overlaps self's, in
// list order: through the walk's grid when it keeps one, else by scanning the list.
template <typename Push>
void forEachOverlapping(enemybase& self, EnemyList& enemylist, Push push) {
    if (SeparationGrid* grid = SeparationGrid::activeFor(enemylist)) {
        // Static, so its capacity is reused across calls; it is cleared first each time.
        static std::vector<std::size_t> found;
        found.clear();
        grid->candidates(self, self.collrect, found);
        for (std::size_t slot : found) {
            enemybase& other = *enemylist.slot(slot);
            // The grid only narrows the candidates; the exact box overlap is still tested here.
            if (rectOverlapsRect(self.collrect, other.collrect) == 1) push(other);
        }
        return;
    }
    for (auto& other : enemylist)
        if (other.get() != &self && rectOverlapsRect(self.collrect, other->collrect) == 1) push(*other);
}
}  // namespace

float headingTo(float x, float y, float tx, float ty) { return angleBetween(x, y, tx, ty) - 90.0f; }

float stepTowardsBearing(float angle, float bearing, float step) {
    // Compares raw values with no wrap at 360. For example, angle 10, bearing 20 and step 3 give
    // 13.
    if (angle < bearing) angle += step;
    if (angle > bearing) angle -= step;
    return angle;
}

void stepAlong(enemybase& e, float d) {
    e.x += d * cosDeg(e.Angle);
    // Plain cos and sin of Angle in degrees: at Angle 90 the whole distance d goes to y.
    e.y += d * sinDeg(e.Angle);
}

rect centredBox(float x, float y, float size) { return rect{x - size / 2, y - size / 2, size, size}; }

void aimAndCreep(enemybase& e, const player& p1) {
    e.attacktimer += 1;
    e.time += 1;
    // The target y is -p1.y.
    e.Angle = headingTo(e.x, e.y, p1.x, -p1.y);
    // radius doubles as the step length.
    e.radius = e.speed;
    // Aims from the first tick but only moves after tick 60.
    if (e.time > 60) stepAlong(e, e.radius);
}

void nodModel(enemybase& e, float nodK, float roll, float amplitude) {
    e.orbit += 6;
    if (e.entity == nullptr) return;
    // angleBetween(0, 0, K, A sin orbit) - 100 is atan2(A sin orbit, K) - 10
    RotateEntity(e.entity, angleBetween(0, 0, nodK, amplitude * sinDeg(static_cast<float>(e.orbit))) - 100, 0, roll);
    PositionEntity(e.entity, e.x, -e.y, 0);
}

float rockingPitch(int orbit) { return -atan2Deg(-10, -1.5f * sinDeg(static_cast<float>(orbit))) - 100; }

void rockingMove(enemybase& e) {
    if (e.entity == nullptr) return;
    RotateEntity(e.entity, rockingPitch(e.orbit), 0, -e.Angle);
    MoveEntity(e.entity, e.radius, 0, 0);
}

// Swings between 0 and speed. For example, speed 4 gives 2 + 2 sin(orbit).
float pulsingRadius(const enemybase& e) { return e.speed / 2 + sinDeg(static_cast<float>(e.orbit)) * e.speed / 2; }

void pulsingStep(enemybase& e, int orbitStep) {
    // radius is computed from orbit before orbit advances.
    e.radius = pulsingRadius(e);
    e.orbit += orbitStep;
    rockingMove(e);
}

void flatPulsingStep(enemybase& e, int orbitStep) {
    e.radius = pulsingRadius(e);
    e.orbit += orbitStep;
    if (e.entity == nullptr) return;
    RotateEntity(e.entity, 0, 0, -e.Angle);
    MoveEntity(e.entity, e.radius, 0, 0);
    e.x = EntityX(e.entity, 1);
    e.y = -EntityY(e.entity, 1);
}

void followModel(enemybase& e, float box) {
    if (e.entity == nullptr) return;
    // Pulls the model back to z 0 when something has moved it off the plane.
    if (EntityZ(e.entity, 1) != 0) PositionEntity(e.entity, EntityX(e.entity, 1), EntityY(e.entity, 1), 0);
    e.x = EntityX(e.entity, 1);
    e.y = -EntityY(e.entity, 1);
    e.collrect = centredBox(e.x, e.y, box);
}

bool volleyDue(const enemybase& e) {
    // A firerate of 0 or less never fires, which also keeps fmod from dividing by 0. For example,
    // firerate 30 fires at attacktimer 30, 60, 90 and so on, once time is past 90.
    return e.time > 90 && e.firerate > 0 && std::fmod(static_cast<float>(e.attacktimer), e.firerate) == 0;
}

std::shared_ptr<glshrap> swellingGlow(const enemybase& e, float scale) {
    const float angle = static_cast<float>(platform::Rand(0, 359));
    auto glow = glshrap::Create(e.x, -e.y, angle, 1, 0.7f, 0, scale, 0, 0, 0.8f);
    glow->moving = 0;
    glow->grow = 1;
    glow->growmod = 0.25f;
    return glow;
}

void separationPush(enemybase& self, EnemyList& enemylist) {
    // Both sides must have canNudge 1. Each overlapping pair moves 0.1 apart on x and on y, with
    // the larger coordinate moving up.
    if (self.canNudge != 1) return;
    forEachOverlapping(self, enemylist, [&self](enemybase& other) {
        if (other.canNudge != 1) return;
        pushApart(self.x, other.x);
        pushApart(self.y, other.y);
    });
}

void modelSeparationPush(enemybase& self, EnemyList& enemylist) {
    // Works on the models, not on x and y, so both sides need a model.
    if (self.canNudge != 1 || self.entity == nullptr) return;
    TMesh* mine = self.entity;
    forEachOverlapping(self, enemylist, [mine](enemybase& other) {
        if (other.entity == nullptr || other.canNudge != 1) return;
        TMesh* theirs = other.entity;
        const float dx = EntityX(mine, 1) >= EntityX(theirs, 1) ? kPushStep : -kPushStep;
        MoveEntity(mine, -dx, 0, 0);
        MoveEntity(theirs, dx, 0, 0);
        const float dy = EntityY(mine, 1) >= EntityY(theirs, 1) ? kPushStep : -kPushStep;
        MoveEntity(mine, 0, dy, 0);
        MoveEntity(theirs, 0, -dy, 0);
    });
}

void showHitFlash(enemybase& e, int& flash) {
    // flash 1 tints the model red (green and blue at 0) for this call, and any other value
    // restores white. flash is cleared either way.
    const float gb = flash == 1 ? 0.0f : 255.0f;
    flash = 0;
    if (e.entity != nullptr) EntityColor(e.entity, 255, gb, gb);
}

TMesh* buildModel(const ModelLook& look, float x, float y) {
    // With no mesh loaded there is no model, and the caller's entity stays null.
    if (*look.mesh == nullptr) return nullptr;
    TMesh* model = CopyMesh(*look.mesh);
    PositionEntity(model, x, -y, 0);
    if (look.shine != 0) EntityShininess(model, look.shine);
    if (look.texture != nullptr) EntityTexture(model, *look.texture);
    if (look.fx != 0) EntityFX(model, look.fx);
    if (look.blend != 0) EntityBlend(model, look.blend);
    // A colour of 255, 255, 255 leaves the copy's colour untouched.
    if (look.colour != std::array<int, 3>{255, 255, 255})
        EntityColor(model, static_cast<float>(look.colour[0]), static_cast<float>(look.colour[1]),
                    static_cast<float>(look.colour[2]));
    ScaleEntity(model, look.scale[0], look.scale[1], look.scale[2]);
    return model;
}

void fireBulletFan(EnemyList& enemylist, float x, float y, const char* look, float speed, float radius,
                   float heading, float firstOffset, float step, int count) {
    for (int i = 0; i < count; ++i) {
        // For example, firstOffset -20, step 10 and count 5 give heading offsets of -20, -10, 0,
        // 10 and 20.
        const float offset = firstOffset + step * static_cast<float>(i);
        enemylist.addLast(enemybullet::Create(x, y, look, speed, heading + offset, radius));
    }
}

void fireHeadings(EnemyList& enemylist, float x, float y, const char* look, float speed, float radius,
                  std::initializer_list<float> headings) {
    for (float heading : headings) enemylist.addLast(enemybullet::Create(x, y, look, speed, heading, radius));
}

void fireRing(EnemyList& enemylist, float x, float y, const char* look, float speed, float startHeading, int count,
              float startDistance, bool descending, int life) {
    // No bullets for a count of 0 or less, which also keeps the 360 / count step defined.
    if (count <= 0) return;
    const float step = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // descending takes k as 0 and then count - 1 down to 1. For example, count 4 gives 0, 3,
        // 2, 1.
        const int k = descending ? (count - i) % count : i;
        auto bullet = enemybullet::Create(x, y, look, speed, startHeading + static_cast<float>(k) * step, startDistance);
        // The bullet's life is overridden only when life is positive.
        if (life > 0) bullet->life = life;
        enemylist.addLast(bullet);
    }
}
