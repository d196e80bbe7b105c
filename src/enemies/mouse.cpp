#include "enemies/mouse.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/tstreak.h"
#include "session/player.h"

using platform::Rand;

namespace {

const ModelLook kMouseLook = {.mesh = &mouse2mesh, .scale = {11, 11, 11}, .texture = &metaltex2tex};
constexpr int kMouseCollisionType = 1;  // stopped by the stage's walls (type 2)
constexpr int kMouseTrailPoints = 10;
constexpr float kMouseTurnStep = 5;     // degrees a tick the wanderer turns towards the ship
constexpr int kMouseJitter = 20;        // and the most it then swerves either way
constexpr float kMouseOrbitStep = 6;
constexpr float kMouseBox = 10;

}  // namespace

std::shared_ptr<mouse> mouse::Create(float x, float y, const std::string&, float speed, float, float) {
    auto mo = std::make_shared<mouse>();
    mo->orbit = static_cast<float>(Rand(0, 359));
    mo->speed = speed;
    mo->x = x;
    mo->y = y;
    mo->collrect = rect{0, 0, 0, 0};
    mo->energy = 1;
    mo->value = 10;
    mo->trail = tstreak::Create(x, -y, 255, 255, 0);
    mo->trail->maxpoints = kMouseTrailPoints;
    return mo;
}

int mouse::Update(player& p1, EnemyList&, float, RescuableList&) {
    trail->add(getentityx(), getentityy());
    radius = speed;
    time += 1;
    orbit += kMouseOrbitStep;
    const float bearing = headingTo(x, y, p1.x, -p1.y);
    if (nowobble == 0) {
        Angle = stepTowardsBearing(Angle, bearing, kMouseTurnStep);
        Angle += static_cast<float>(Rand(-kMouseJitter, kMouseJitter));
        // skippause set time to 60 before the first Update, so this steps from the first tick on
        if (time > 60) stepAlong(*this, radius);
    } else {
        Angle = bearing;
        stepAlong(*this, radius);
    }
    if (entity != nullptr) {
        // angleBetween(0, 0, 10, 1.5 sin orbit) - 100 is atan2(1.5 sin orbit, 10) - 10
        RotateEntity(entity, angleBetween(0, 0, 10, 1.5f * sinDeg(orbit)) - 100, 0, -Angle);
        MoveEntity(entity, radius, 0, 0);
        if (EntityZ(entity) != 0) PositionEntity(entity, EntityX(entity), EntityY(entity), 0);
    }
    const float ex = getentityx(), ey = getentityy();
    collrect = rect{ex - kMouseBox / 2, -ey - kMouseBox / 2, kMouseBox, kMouseBox};
    // The wanderer's stored position is never read back: it runs on through a wall that holds
    // its model, and its bearing and death burst are taken from there.
    if (nowobble != 0) {
        x = ex;
        y = -ey;
    }
    return 0;
}

int mouse::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 100, 50, 0, 16, 8, 0, 0, 0));
    return 0;
}

int mouse::createEnt() {
    entity = buildModel(kMouseLook, x, y);
    if (entity != nullptr) EntityType(entity, kMouseCollisionType, 0);
    return 0;
}

int mouse::drawlines(ShrapList&) { return trail->draw(); }
