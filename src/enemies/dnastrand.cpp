/*
 * Creates the helix, spins it and steers it each tick, and decides when it can be hit and whether
 * it bursts on death.
 */
#include "enemies/dnastrand.h"

#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"

namespace {
const ModelLook kHelix = {.mesh = &newdnamesh, .scale = {7, 5, 7}, .texture = &metaltex2tex, .fx = 1, .blend = 3};
constexpr int kUnhittableTicks = 10;
// The box: 20 wide, from 10 above the centre to 30 below.
constexpr float kHalfWidth = 10, kAbove = 10, kDnastrandHeight = 40;
}  // namespace

std::shared_ptr<dnastrand> dnastrand::Create(float x, float y, const std::string&, float speed, float a, float) {
    auto d = std::make_shared<dnastrand>();
    d->startChase(x, y, speed, a);
    return d;
}

int dnastrand::Update(player& p1, EnemyList&, float, RescuableList&) {
    time += 1;
    // It turns 8 degrees a tick, a full turn every 45 ticks.
    spin += 8;
    steerTowards(p1);
    if (entity != nullptr) {
        PositionEntity(entity, x, -y, 0);
        RotateEntity(entity, 0, spin, 0);
    }
    // At x 100, y 200 the box is (90, 190, 20, 40), so it reaches down to y 230.
    collrect = rect{x - kHalfWidth, y - kAbove, 2 * kHalfWidth, kDnastrandHeight};
    return 0;
}

int dnastrand::checkcollisions(const rect& r) {
    // Hits count from the eleventh Update on, when time is 11.
    return time > kUnhittableTicks ? enemybase::checkcollisions(r) : 0;
}

int dnastrand::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList&) {
    energy -= amount;
    if (energy > 0) return 0;
    // burst is cleared before the ring is fired, so later damage calls on the dead strand return 1
    // without firing again.
    if (burst == 1) {
        burst = 0;
        fireRing(enemylist, x, y, "ball", 2.5f, Angle, 4, 20);  // Angle, Angle + 90, + 180, + 270
    }
    return 1;
}

int dnastrand::createEnt() {
    entity = buildModel(kHelix, x, y);
    return 0;
}
