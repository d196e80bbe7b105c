/*
 * Builds and steps the comet and the firefly, two movers placed by cometFireflyOnCircle on circles
 * round (800, 600). The comet only circles: after its pause it turns at distance 300 and returns 1
 * once life runs out. The firefly either circles the same centre at an offset taken from its spawn
 * x (behaviour 2) or chases the ship with a jittery heading. The firefly also drags a streak trail
 * that drawlines renders and puffs flame while exitsunlocked is 0.
 */
#include "enemies/comet_firefly.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/tstreak.h"
#include "session/player.h"
#include "stages/stage_params.h"

using platform::Rand;

namespace {

// Both circle the arena centre at this distance plus their radius.
constexpr float kCometFireflyCentreX = 800, kCometFireflyCentreY = 600, kCometFireflyCircle = 300;

const ModelLook kCometLook = {.mesh = &asteroid1mesh, .scale = {12, 12, 12}, .blend = 3};
constexpr float kCometAlpha = 0.8f;
constexpr float kCometStep = 3;  // degrees a tick: a full circle in 120 ticks
constexpr float kCometBox = 60;
constexpr float kCometPuff = 150;

const ModelLook kFireflyLook = {.mesh = &newfirebugmesh, .scale = {8, 8, 8}, .texture = &metaltex2tex};
constexpr float kFireflyZ = -1;
constexpr int kCometFireflyCollisionType = 1;  // stopped by the stage's solid scenery (type 2)
constexpr int kCometFireflyTrailPoints = 10;
constexpr float kCometFireflyTurnStep = 5;
constexpr int kCometFireflyJitter = 20;
constexpr float kCometFireflyOrbitStep = 6;
constexpr float kFireflyBox = 10;
constexpr int kPuffEvery = 8;
constexpr float kPuffSize = 20, kPuffAlpha = 0.4f;

// skippause set time to 60 before the first Update, so the movers step from their first tick.
constexpr int kCometFireflyPause = 60;

// Angle 0 with offset 0 gives (1100, 600) and angle 90 gives (800, 900). Since y grows downward,
// rising angles run clockwise on screen.
std::array<float, 2> cometFireflyOnCircle(float angle, float offset) {
    return {kCometFireflyCentreX + (kCometFireflyCircle + offset) * cosDeg(angle), kCometFireflyCentreY + (kCometFireflyCircle + offset) * sinDeg(angle)};
}

}  // namespace

// ---- comet -------------------------------------------------------------------------------

std::shared_ptr<comet> comet::Create(float, float, const std::string&, float, float a4, float a5) {
    auto c = std::make_shared<comet>();
    c->firerate = a5;
    c->Angle = a4;
    c->radius = 0;
    // The random attacktimer only sets the model's tumble phase. The position comes from a4 alone,
    // and the x, y and speed passed in are ignored.
    c->attacktimer = Rand(0, 120);
    const auto at = cometFireflyOnCircle(a4, 0);
    c->x = at[0];
    c->y = at[1];
    // The box stays empty until the first Update sets it.
    c->collrect = rect{0, 0, 0, 0};
    c->energy = 3;
    c->value = 30;
    return c;
}

int comet::createEnt() {
    entity = buildModel(kCometLook, x, y);
    if (entity != nullptr) {
        EntityAlpha(entity, kCometAlpha);
        const auto a = static_cast<float>(2 * attacktimer);
        RotateEntity(entity, a, a, a);
    }
    // The flame sound plays whenever createEnt runs, even when no model could be built.
    playSound(flamethrowersnd, 1, 1.0f);
    return 0;
}

int comet::Update(player&, EnemyList&, float, RescuableList&) {
    time += 1;
    if (time > kCometFireflyPause) {
        attacktimer += 1;
        // radius stays 0 from Create, so the comet keeps to the 300 circle itself.
        Angle += kCometStep;
        const auto at = cometFireflyOnCircle(Angle, radius);
        x = at[0];
        y = at[1];
    }
    if (entity != nullptr) {
        const auto a = static_cast<float>(4 * attacktimer);
        RotateEntity(entity, a, a, a);
        PositionEntity(entity, x, -y, 0);
    }
    collrect = rect{x - kCometBox / 2, y - kCometBox / 2, kCometBox, kCometBox};
    // life is not set in this file; the comet returns 1 on the first tick life reaches 0 or below.
    life -= 1;
    return life <= 0 ? 1 : 0;
}

int comet::checkselfcollisions(EnemyList&) { return 0; }
int comet::nudge() { return 0; }

int comet::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 100, 50, 0, 16, 12, 0, 0, 0));
    return 0;
}

int comet::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // A flame puff of size 150 comes on every even tick, placed in world space with y flipped.
    if (time % 2 == 0) glshriplist.addLast(flameexplosion::Create(x, -y, 1, 0, 0, 0, kCometPuff, 0, 0, 0));
    return 0;
}

int comet::shuffle() {
    time = 0;
    return 0;
}

// ---- firefly -----------------------------------------------------------------------------

std::shared_ptr<firefly> firefly::Create(float x, float y, const std::string&, float speed, float a4, float a5) {
    auto f = std::make_shared<firefly>();
    f->orbit = static_cast<float>(Rand(0, 359));
    f->speed = speed;
    f->x = x;
    f->y = y;
    f->Angle = a4;
    // a5 picks the circling direction: 0 for +1 degree a tick and 1 for -1. Any other value leaves
    // anglemod as it was.
    if (a5 == 0) f->anglemod = 1;
    if (a5 == 1) f->anglemod = -1;
    f->trail = tstreak::Create(x, -y, 255, 255, 0);
    f->trail->maxpoints = kCometFireflyTrailPoints;
    f->collrect = rect{0, 0, 0, 0};
    f->energy = 2;
    f->value = 20;
    return f;
}

int firefly::createEnt() {
    entity = buildModel(kFireflyLook, x, y);
    if (entity != nullptr) PositionEntity(entity, x, -y, kFireflyZ);
    if (behaviour == 2) {
        // For behaviour 2 the spawn x becomes the circle offset, so x 50 puts the firefly 350 from
        // (800, 600). The trail is rebuilt at the circle point so that it starts there instead of
        // at the spawn point.
        radius = x;  // the circle's offset
        const auto at = cometFireflyOnCircle(Angle, radius);
        x = at[0];
        y = at[1];
        if (entity != nullptr) PositionEntity(entity, x, -y, kFireflyZ);
        trail = tstreak::Create(x, -y, 255, 255, 0);
        trail->maxpoints = kCometFireflyTrailPoints;
    }
    if (entity != nullptr) EntityType(entity, kCometFireflyCollisionType, 0);
    return 0;
}

int firefly::Update(player& p1, EnemyList&, float, RescuableList&) {
    if (behaviour == 2) {
        circle();
    } else {
        chase(p1);
    }
    orbit += kCometFireflyOrbitStep;
    // If the model's z has moved off -1, it is put back there, keeping its world x and y.
    if (entity != nullptr && EntityZ(entity, 1) != kFireflyZ)
        PositionEntity(entity, EntityX(entity, 1), EntityY(entity, 1), kFireflyZ);
    const float ex = getentityx(), ey = getentityy();
    // The box follows the model, not the stored x and y, with world y negated back to arena space.
    collrect = rect{ex - kFireflyBox / 2, -ey - kFireflyBox / 2, kFireflyBox, kFireflyBox};
    return 0;
}

// The stored position steps along the heading and is not read back from the model, which the
// scenery may hold.
void firefly::chase(const player& p1) {
    // The bearing is steered first and then jittered by up to 20 degrees either way, so the chase
    // wanders round the ship's direction.
    Angle = stepTowardsBearing(Angle, headingTo(x, y, p1.x, -p1.y), kCometFireflyTurnStep);
    // In chase, radius serves as the step length and is reset to speed every tick.
    radius = speed;
    time += 1;
    Angle += static_cast<float>(Rand(-kCometFireflyJitter, kCometFireflyJitter));
    // The pause holds only the stored position; the model still turns and moves forward by radius
    // every tick.
    if (time > kCometFireflyPause) stepAlong(*this, radius);
    if (entity != nullptr) {
        // angleBetween(0, 0, 10, 1.5 sin orbit) - 100 is atan2(1.5 sin orbit, 10) - 10: a rocking
        RotateEntity(entity, angleBetween(0, 0, 10, 1.5f * sinDeg(orbit)) - 100, 0, -Angle);
        MoveEntity(entity, radius, 0, 0);
    }
    trail->add(getentityx(), getentityy());
}

void firefly::circle() {
    time += 1;
    // With anglemod 1, the firefly completes a lap in 360 ticks.
    Angle += anglemod;
    const auto at = cometFireflyOnCircle(Angle, radius);
    x = at[0];
    y = at[1];
    // The roll's jitter is drawn every tick, with or without a model, so the draws a circling
    // firefly makes never depend on whether its model could be built.
    const auto jitter = static_cast<float>(Rand(-kCometFireflyJitter, kCometFireflyJitter));
    if (entity != nullptr) {
        RotateEntity(entity, 0, 0, 90 - Angle + jitter);
        PositionEntity(entity, x, -y, 0);
        // x and y are read back from the placed model, with y flipped back to arena space.
        x = EntityX(entity, 1);
        y = -EntityY(entity, 1);
    }
    trail->add(getentityx(), getentityy());
}

int firefly::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 100, 50, 0, 16, 8, 0, 0, 0));
    return 0;
}

int firefly::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // Puffs come every 8 ticks of time, and none at all once exitsunlocked is non-zero.
    if (time % kPuffEvery != 0 || exitsunlocked != 0) return 0;
    auto puff = flameexplosion::Create(getentityx(), getentityy(), 1, 0, 0, 0, kPuffSize, 0, 0, 0);
    puff->Alpha = kPuffAlpha;
    glshriplist.addLast(puff);
    return 0;
}

int firefly::drawlines(ShrapList&) { return trail->draw(); }
