/*
 * Builds and steps the laser cannon. Update moves or bobs it, spins the model and spawns a
 * lasercannonbullet at the cannon's own position on firing ticks. damage lowers energy and raises
 * flash, which Update passes to showHitFlash on the next tick. addeffects lays two exhaust sparks
 * pointing back from Angle.
 */
#include "enemies/lasercannon.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/laser_beams.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

namespace {

const ModelLook kCannonLook = {.mesh = &newlasercannonmesh, .scale = {15, 15, 15}, .texture = &metaltex2tex, .fx = 1};

constexpr float kLasercannonBox = 40;
constexpr float kBobCentre = 600;
constexpr float kBobReach = 150;
constexpr float kGoneLeftOf = -500;

// A red exhaust spark at world (px, py) pointing back from the heading, spread by a random
// whole -5..5 degrees.
std::shared_ptr<glshrap> exhaustSpark(const enemybase& c, float px, float py, float scale, float texv) {
    // At the starting Angle of 180 this is -360 plus the spread, which points right, behind a
    // cannon moving left.
    const float angle = -c.Angle - 180 + static_cast<float>(platform::Rand(-5, 5));
    return glshrap::Create(px, py, angle, 1, 0, 0, scale, 1, 0, texv);
}

}  // namespace

std::shared_ptr<lasercannon> lasercannon::Create(float x, float y, const std::string&, float speed, float,
                                                 float firerate) {
    auto c = std::make_shared<lasercannon>();
    c->canNudge = 0;
    c->x = x;
    c->y = y;
    c->speed = speed;
    c->firerate = firerate;
    c->Angle = 180;
    c->collrect = rect{0, 0, 0, 0};
    c->energy = 20;
    c->value = 500;
    return c;
}

int lasercannon::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    attacktimer += 1;
    if (behaviour == 0) {
        x -= speed;
    } else {
        Angle += 1;
        // y swings between 450 and 750, first dropping below 600 because Angle starts at 180. x
        // stays put, so a bobbing cannon only returns 1 if it was made left of -500.
        y = kBobCentre + kBobReach * sinDeg(Angle);
    }
    showHitFlash(*this, flash);
    // fmod lets a fractional rate work: a firerate of 2.5 fires on ticks 5, 10, 15 and so on.
    if (firerate != 0 && std::fmod(static_cast<float>(attacktimer), firerate) == 0)
        enemylist.addLast(lasercannonbullet::Create(x, y, "", 0, 0, 0));
    if (entity != nullptr) {
        RotateEntity(entity, 5 * static_cast<float>(time), 0, 180);
        PositionEntity(entity, x, -y, -50);
    }
    collrect = centredBox(x, y, kLasercannonBox);
    return x < kGoneLeftOf ? 1 : 0;
}

int lasercannon::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    energy -= amount;
    flash = 1;
    return energy <= 0 ? 1 : 0;
}

int lasercannon::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // At Angle 180 the held spark sits 15 units right of the centre. Bobbing turns Angle, so this
    // spark circles the cannon.
    auto behind = exhaustSpark(*this, x - 15 * cosDeg(Angle), -y + 15 * sinDeg(Angle), 0.6f, 0.8f);
    behind->moving = 0;
    behind->locked = 1;
    glshriplist.addLast(behind);
    glshriplist.addLast(exhaustSpark(*this, x, -y, 0.4f, 0));
    return 0;
}

int lasercannon::createEnt() {
    entity = buildModel(kCannonLook, x, y);
    return 0;
}
