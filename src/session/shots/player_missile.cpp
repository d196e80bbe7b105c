/*
 * Builds and steers the homing missile. Create sets position, damage 5 and heading, and starts a
 * white smoke trail. createent then gives it a scaled, textured rocket mesh at that position. Each
 * Update lays a trail point, thrusts under a speed cap, turns towards the target and moves the
 * mesh; the session drops the missile when Update returns 1.
 */
#include "session/shots/player_missile.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/effects/tstreak.h"

// Life is drawn once here; Create overrides it for the pick-up missile.
playerMissile::playerMissile() : life(static_cast<float>(platform::Rand(-100, 100) + 300)) {}

std::shared_ptr<playerMissile> playerMissile::Create(float x, float y, float Direction, int time,
                                                     int checkbordercollisions) {
    auto m = std::make_shared<playerMissile>();
    m->x = x;
    m->y = y;
    m->damage = 5.0f;
    m->Direction = Direction;
    m->time = time;
    // Pick-up missile: 100 to 150 ticks of life and twice the thrust.
    if (checkbordercollisions == 1) {
        m->life = static_cast<float>(platform::Rand(0, 50) + 100);
        m->Acceleration = 1.0f;
        m->mscl = 12;
    }
    m->collrect = rect::Create(0, 0, 0, 0);
    m->trail = tstreak::Create(x, y, 255, 255, 255);
    m->trail->size = 3.0f;
    return m;
}

float playerMissile::getentityx() { return entity ? EntityX(entity, 1) : 0.0f; }
float playerMissile::getentityy() { return entity ? EntityY(entity, 1) : 0.0f; }
TEntity* playerMissile::getentity() { return entity; }

int playerMissile::createent() {
    entity = CopyMesh(newrocketmesh);
    ScaleEntity(entity, mscl, mscl, mscl);
    EntityShininess(entity, 1.0f);
    PositionEntity(entity, x, y, 0);
    EntityFX(entity, 1);
    EntityTexture(entity, metaltex2tex);
    return 0;
}

namespace {

// The heading from (x, y) to the target, 0..360.
float playerMissileHeadingTo(float x, float y, float tx, float ty) { return std::fmod(atan2Deg(y - ty, x - tx) + 180, 360.0f); }

}  // namespace

int playerMissile::Update(int tx, int ty, GlShrapList& effects) {
    time += 1;
    life -= 1;
    trail->add(x, y);

    // Thrust is added, then the speed is clamped: velocity (8, 6) plus thrust (0.5, 0) has speed
    // about 10.4, which is scaled back to 10 with the direction kept.
    XS += cosDeg(Direction) * Acceleration;
    YS += sinDeg(Direction) * Acceleration;
    const float speed = std::sqrt(XS * XS + YS * YS);
    if (speed > TopSpeed) {
        XS = XS / speed * TopSpeed;
        YS = YS / speed * TopSpeed;
    }
    x += XS;
    y += YS;

    // Turn the shorter way round; the turn rate builds up by TurnAcceleration a tick.
    const float target = playerMissileHeadingTo(x, y, static_cast<float>(tx), static_cast<float>(ty));
    // A d over 180 means the short way crosses 0/360: heading 350 and target 10 give d 340, so
    // TurnSpeed grows by 3.75 and the heading wraps past 360.
    const float d = std::fabs(target - Direction);
    if (target < Direction) TurnSpeed += d <= 180 ? -TurnAcceleration : TurnAcceleration;
    if (target > Direction) TurnSpeed += d <= 180 ? TurnAcceleration : -TurnAcceleration;
    if (d < 1) TurnSpeed = 0;
    if (TurnSpeed < -TurnMax) TurnSpeed = -TurnMax;
    if (TurnSpeed > TurnMax) TurnSpeed = TurnMax;
    // A time of 0 or below from Create holds the heading still.
    if (time > 0) Direction = std::fmod(Direction + TurnSpeed + 360, 360.0f);

    // The arena box is 20 x 20 round the missile, with y negated from world to arena.
    collrect = rect::Create(x - 10, -y - 10, 20, 20);
    if (entity != nullptr) {
        const streakpoint& oldest = *trail->PointList.first();
        // Points the rocket along the line from its oldest trail point.
        RotateEntity(entity, 0, 0, angleBetween(x, y, oldest.x, oldest.y) + 90);
        PositionEntity(entity, x, y, 0);
    }
    // Each of the last ticks adds a stationary, growing spark at the missile.
    if (life <= 5) {
        effects.addLast(glshrap::Create(x, y, 0, 1.0f, 0.6f, 0, 0.1f, 0, 0, 0));
        glshrap& spark = *effects.last();
        spark.moving = 0;
        spark.grow = 1;
        spark.growmod *= 0.5f;
    }
    return life <= 0 ? 1 : 0;
}

int playerMissile::drawstreak() { return trail->draw(); }
