/*
 * A timed spinner is built in Create with 40 energy, a 400 value and a 1000-tick life. Each Update
 * aims and creeps toward the ship, turns its spin by spinspeed and nods the model against it. When
 * volleyDue says a volley is due, it fires a ring of four bullets at the current spin angle. It
 * then counts its life down. Because damage and checkcollisions both return 0, player shots never
 * harm it and it can end only through that count.
 */
#include "enemies/timed_spinner.h"

#include <array>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

namespace {
constexpr int kLife = 1000;
constexpr float kTimedSpinnerBox = 20;
constexpr float kTimedSpinnerNodK = 10;
constexpr float kTimedSpinnerCrossStart = 60;  // the cross starts this far out
constexpr int kCrossLife = 180;
const ModelLook kTimedSpinnerLook = {.mesh = &newspinmesh, .scale = {15, 15, 15}, .texture = &metaltex2tex,
                         .colour = {150, 150, 150}, .fx = 1};
}  // namespace

std::shared_ptr<timedSpinner> timedSpinner::Create(float x, float y, const std::string&, float speed, float,
                                                   float firerate) {
    auto e = std::make_shared<timedSpinner>();
    // An empty box until the first Update sets a 20-unit box around x, y.
    e->collrect = rect{0, 0, 0, 0};
    e->energy = 40;
    e->value = 400;
    e->firerate = firerate;
    e->speed = speed;
    e->x = x;
    e->y = y;
    e->life = kLife;
    e->istimedspinner = 1;
    return e;
}

int timedSpinner::Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList&) {
    aimAndCreep(*this, p1);
    // At the default spinspeed of 3 the cross turns 3 degrees a tick, so it makes a full turn
    // every 120 ticks.
    ang += spinspeed;
    nodModel(*this, kTimedSpinnerNodK, -ang);
    // the cross at ang, ang + 270, ang + 180, ang + 90
    if (volleyDue(*this)) fireRing(enemylist, x, y, "", levelEnemyFactor, ang, 4, kTimedSpinnerCrossStart, true, kCrossLife);
    collrect = centredBox(x, y, kTimedSpinnerBox);  // shots pass through, the ship still dies on contact
    life -= 1;
    return life < 0 ? 1 : 0;
}

int timedSpinner::checkcollisions(const rect&) { return 0; }

int timedSpinner::damage(float, ShrapList&, EnemyList&, GlShrapList&) { return 0; }

int timedSpinner::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 25, 0, 0, 0));
    return 0;
}

int timedSpinner::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % 4 != 0) return 0;
    // The glow is placed at (x, -y), the same flipped y that the models use. Its start scale is
    // random between 0.1 and 0.8, and grow with growmod 0.5 makes it swell without moving.
    auto glow = glshrap::Create(x, -y, 0, 0, 1, 1, platform::Rnd(0.1f, 0.8f), 0, 0, 0.8f);
    glow->grow = 1;
    glow->growmod = 0.5f;
    glow->moving = 0;
    glshriplist.addLast(glow);
    return 0;
}

int timedSpinner::createEnt() {
    entity = buildModel(kTimedSpinnerLook, x, y);
    return 0;
}
