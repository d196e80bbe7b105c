/*
 * Builds and runs the spike bomb. Create sets a random pulse phase, its stats and its position,
 * and createEnt builds a colliding model from the spiky template. Update then faces the bomb at
 * the ship, advances the shared pulsing move, tumbles the model by the phase and hands the model
 * to followModel. Both the rings and the timed end depend only on time, while damage handles the
 * kill separately.
 */
#include "enemies/challenge5abomb.h"

#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

namespace {

constexpr float kChallenge5abombScale = 12;
constexpr int kChallenge5abombCollisionType = 1;  // slides along the border (type 2)
constexpr float kCollisionRadius = 10;
constexpr float kChallenge5abombBox = 30;

constexpr int kChallenge5abombOrbitStep = 6;
constexpr int kChallenge5abombRingsAfter = 120, kChallenge5abombRingEvery = 6;
constexpr int kChallenge5abombLifetime = 240;

constexpr int kChallenge5abombRingBullets = 8;
constexpr float kChallenge5abombRingSpeed = 3, kChallenge5abombRingStart = 20;

void fireBombRing(const challenge5abomb& bomb, EnemyList& enemylist) {
    fireRing(enemylist, bomb.x, bomb.y, "ball", kChallenge5abombRingSpeed, 0, kChallenge5abombRingBullets, kChallenge5abombRingStart);
}

}  // namespace

std::shared_ptr<challenge5abomb> challenge5abomb::Create(float x, float y, const std::string&, float speed, float,
                                                         float) {
    auto b = std::make_shared<challenge5abomb>();
    // orbit is the pulse phase, so a random start keeps bombs spawned together from surging in
    // step.
    b->orbit = platform::Rand(0, 359);
    b->speed = speed;
    b->x = x;
    b->y = y;
    b->collrect = rect{0, 0, 0, 0};
    b->energy = 6;
    b->value = 60;
    return b;
}

int challenge5abomb::createEnt() {
    // Without the template mesh the bomb has no model, and Update then skips the tumble because
    // entity is null.
    if (mesh15bspikey == nullptr) return 0;
    entity = CopyMesh(mesh15bspikey);
    ScaleEntity(entity, kChallenge5abombScale, kChallenge5abombScale, kChallenge5abombScale);
    EntityTexture(entity, metaltex);
    EntityColor(entity, 255, 100, 100);
    PositionEntity(entity, x, -y, 0);
    EntityShininess(entity, 1);
    EntityType(entity, kChallenge5abombCollisionType);
    EntityRadius(entity, kCollisionRadius);
    return 0;
}

int challenge5abomb::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    // The ship's y is stored negated, in world space, so it is flipped back before the bearing is
    // taken.
    Angle = angleBetween(x, y, p1.x, -p1.y) - 90;
    pulsingStep(*this, kChallenge5abombOrbitStep);
    if (entity != nullptr) {
        const auto phase = static_cast<float>(orbit);
        RotateEntity(entity, phase / 2, phase / 2, phase / 8);  // the tumble
    }
    followModel(*this, kChallenge5abombBox);  // slid along the border by its collision, kept in the arena plane
    // Because the test is time > 120, the first ring comes at 126 and the next at 132, 138 and so
    // on. This test runs before the lifetime test, so a last ring also leaves on tick 240 itself,
    // twenty rings in all.
    if (time > kChallenge5abombRingsAfter && time % kChallenge5abombRingEvery == 0) fireBombRing(*this, enemylist);
    return time == kChallenge5abombLifetime ? 1 : 0;
}

int challenge5abomb::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList&) {
    energy -= amount;
    if (energy > 0) return 0;
    // spawned makes any damage call after the energy has run out return 1 without firing a second
    // ring. With energy 6, that means six hits of 1 before the ring.
    if (spawned == 0) {
        spawned = 1;
        fireBombRing(*this, enemylist);
    }
    return 1;
}

int challenge5abomb::addeffects(ShrapList&, GlShrapList& glshriplist) {
    auto spark = glshrap::Create(x, -y, static_cast<float>(platform::Rand(0, 359)), 1, 0, 0, 3, 0, 0, 0);
    spark->speedmod = 0;
    glshriplist.addLast(spark);
    return 0;
}
