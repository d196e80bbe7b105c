/*
 * Moves the spiker along one axis at a time by stepping its model and reading the model's position
 * back into x and y. closeIn adds speed and sets the facing toward the ship on the current axis.
 * Update switches axis once the spiker is level with the ship and caps speed at 5. The orbit
 * counter drives both the model's rocking and the spark timing.
 */
#include "enemies/spiker.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

using platform::Rand;

namespace {
const ModelLook kSpikerLook = {.mesh = &newspikermesh, .scale = {9, 12, 12}, .texture = &metaltex, .fx = 1};
constexpr float kAccel = 0.1f;
constexpr float kSpikerTopSpeed = 5;
constexpr float kLevelX = 10;  // level with the ship in x within this
constexpr float kLevelY = 40;  // in y the window is wider
constexpr float kSpikerBox = 20;

// The facings, in the spiker's own convention (the model's roll is 90 - Angle).
constexpr float kSpikerRight = 90, kSpikerLeft = 270, kSpikerDown = 180, kSpikerUp = 0;

// One leg's speed-up towards the ship; none when exactly level. `own` and `ship` are the world
// coordinates on the leg's axis.
void closeIn(spiker& s, float own, float ship, float towardsLess, float towardsMore) {
    // Equal coordinates leave speed and Angle unchanged.
    if (ship < own) {
        s.speed += kAccel;
        s.Angle = towardsLess;
    } else if (ship > own) {
        s.speed += kAccel;
        s.Angle = towardsMore;
    }
}
}  // namespace

std::shared_ptr<spiker> spiker::Create(float x, float y, const std::string&, float speed, float, float) {
    auto s = std::make_shared<spiker>();
    s->x = x;
    s->y = y;
    s->speed = speed;
    s->energy = 1;
    s->value = 10;
    if (Rand(0, 1) == 1)
        s->seekx = 1;
    else
        s->seeky = 1;
    // A zero box until the first Update that has a model.
    s->collrect = rect{0, 0, 0, 0};
    return s;
}

int spiker::Update(player& p1, EnemyList&, float, RescuableList&) {
    // Nothing moves before createEnt, since position comes from the model.
    if (entity == nullptr) return 0;
    if (seekx == 1) {
        // Example: model x 100 and ship x 150 give speed +0.1 and facing 90; the leg ends once
        // model x lies strictly between 140 and 160.
        closeIn(*this, EntityX(entity), p1.x, kSpikerLeft, kSpikerRight);
        const float ex = EntityX(entity);
        if (ex > p1.x - kLevelX && ex < p1.x + kLevelX) {
            speed = 0;
            seeky = 1;
            seekx = 0;
        }
    }
    // also in the tick the x leg ended: the y leg's facing then wins
    if (seeky == 1) {
        // Model y against p1.y: a smaller ship y faces 180 and a larger one 0; level means within
        // 40 either side.
        closeIn(*this, EntityY(entity), p1.y, kSpikerDown, kSpikerUp);
        const float ey = EntityY(entity);
        if (ey > p1.y - kLevelY && ey < p1.y + kLevelY) {
            speed = 0;
            seekx = 1;
            seeky = 0;
        }
    }
    // From speed 0, the cap is reached after 50 ticks on one leg.
    if (speed > kSpikerTopSpeed) speed = kSpikerTopSpeed;
    orbit += 6;
    const float rock = angleBetween(0, 0, 10, 5 * sinDeg(static_cast<float>(orbit))) - 100;
    // The pitch rocks with sin(orbit); the roll 90 - Angle points the model's local x along the
    // facing, so MoveEntity's x step goes that way.
    RotateEntity(entity, rock, 0, kSpikerRight - Angle);
    // Keeps the model on the arena plane before stepping.
    if (EntityZ(entity) != 0) PositionEntity(entity, EntityX(entity), EntityY(entity), 0);
    MoveEntity(entity, speed, 0, 0);
    x = EntityX(entity);
    y = -EntityY(entity);
    collrect = centredBox(x, y, kSpikerBox);
    return 0;
}

int spiker::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    // At the model's position, with y negated back.
    explosionlist.addLast(explosion::Create(getentityx(), -getentityy(), 255, 255, 255, 16, 7, 0, 0, 0));
    return 0;
}

int spiker::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // orbit rises by 6 a tick, so this passes on every second Update.
    if (orbit % 12 != 0) return 0;
    for (const float cell : {0.0f, 0.8f}) {
        const float green = static_cast<float>(Rand(0, 255));
        // Each spark draws its own green.
        auto spark = glshrap::Create(x, -y, -Angle - 90, 255, green, 0, 1.5f, -2, 0, cell);
        spark->moving = 0;
        spark->shrink = 1;
        glshriplist.addLast(spark);
    }
    return 0;
}

int spiker::createEnt() {
    entity = buildModel(kSpikerLook, x, y);
    return 0;
}
