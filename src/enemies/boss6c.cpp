#include "enemies/boss6c.h"

#include <array>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "enemies/enemy_moves.h"
#include "enemies/laser_beams.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/tstreak.h"

using platform::Rand;
using platform::Rnd;

namespace {

// The boss's weapon timing: the normal row and the practice row (both periods halved).
struct BossTiming {
    int laserPeriod;   // a laser on every tick where time is a multiple of this
    float laserSpeed;  // the laser's creation speed (its first velocities, replaced at once)
    int cannonPeriod;  // a cannon beam once attacktimer reaches this
};
constexpr std::array<BossTiming, 2> kTimings = {{{40, 8, 150}, {20, 16, 75}}};

constexpr int kBoss6cLeavesAfter = 800;  // time; time starts at 60, so on the 741st Update
constexpr int kCannonSparksAbove = 100;
const rect kBossBox = {1300, 570, 100, 100};

// Where a laser leaves the right end, by the draw Rand(0, 1): 0 up from height 580, 1 down
// from 670.
struct LaserStart {
    float y, yvel;
};
constexpr std::array<LaserStart, 2> kLaserStarts = {{{580, -5}, {670, 5}}};
constexpr float kLaserX = 1400;
constexpr float kLaserXSpread = 50;

constexpr float kBoss6cCannonX = 1320;
constexpr float kBoss6cCannonY = 620;
constexpr float kSparkX = 1300;  // the cannon's sparks leave a little left of its muzzle

// The death effects: explosions and boss explosions over the machine (arena points).
constexpr std::array<std::array<float, 2>, 5> kExplosionPoints = {
    {{1300, 600}, {1500, 600}, {1700, 600}, {1500, 400}, {1500, 800}}};
constexpr std::array<std::array<float, 2>, 5> kBossExplosionPoints = {
    {{1300, 600}, {1450, 600}, {1600, 600}, {1600, 400}, {1600, 800}}};

constexpr int kBoss6cSceneryCollisionType = 2;
constexpr int kMovingCollisionType = 1;
constexpr float kBoss6cLaserBox = 4;
constexpr float kLaserGoneLeftOf = 400;
constexpr int kBoss6cTrailPoints = 30;

// A starting velocity of up to speed either way; anything slower than 1 either way becomes 1.
float startVelocity(float speed) {
    const float v = Rnd(-speed, speed);
    return v > -1 && v < 1 ? 1.0f : v;
}

std::shared_ptr<tstreak> makeTrail(float wx, float wy, int r, int g, int b, float size) {
    auto t = tstreak::Create(wx, wy, r, g, b);
    t->maxpoints = kBoss6cTrailPoints;
    t->size = size;
    return t;
}

}  // namespace

std::shared_ptr<boss6c> boss6c::Create(float, float, const std::string&, float speed, float, float firerate) {
    auto b = std::make_shared<boss6c>();
    b->canNudge = 0;
    b->x = 1700;
    b->y = -600;
    b->speed = speed;
    b->firerate = firerate;
    b->Angle = 180;
    b->value = 30000;
    b->energy = 400;
    b->isboss = 1;
    b->collrect = rect{0, 0, 0, 0};
    return b;
}

int boss6c::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    attacktimer += 1;
    const BossTiming& timing = kTimings[practice == 1 ? 1 : 0];
    if (time % timing.laserPeriod == 0) {
        const LaserStart& start = kLaserStarts[Rand(0, 1)];
        auto laser = bouncelaser::Create(kLaserX + Rnd(0, kLaserXSpread), start.y, "",
                                         timing.laserSpeed, 0, 0);
        enemylist.addLast(laser);
        laser->xvel = Rnd(-4, -1);
        laser->yvel = start.yvel;
    }
    if (attacktimer >= timing.cannonPeriod) {
        attacktimer = 0;
        auto beam = lasercannonbullet::Create(kBoss6cCannonX, kBoss6cCannonY, "", 0, 0, 0);
        enemylist.addLast(beam);
        beam->btype = 0;
    }
    collrect = kBossBox;
    return time > kBoss6cLeavesAfter ? 1 : 0;
}

int boss6c::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    energy -= amount;
    flashdamage = 1;
    return energy <= 0 ? 1 : 0;
}

int boss6c::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList& glshriplist) {
    if (done != 0) return 0;
    done = 1;
    for (const auto& [px, py] : kExplosionPoints)
        explosionlist.addLast(explosion::Create(px, py, 255, 255, 255, 16, 60, 0, 0, 0));
    for (const auto& [px, py] : kBossExplosionPoints)
        glshriplist.addLast(bossexplosion::Create(px, py, 0, 255, 255, 255, 50, 0, 0, 0));
    return 0;
}

int boss6c::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (attacktimer <= kCannonSparksAbove) return 0;
    const float angle = static_cast<float>(Rand(160, 200));
    glshriplist.addLast(glshrap::Create(kSparkX, -kBoss6cCannonY, angle, 1, 0, 0, 5, 8, 0, 0));
    return 0;
}

int boss6c::createEnt() {
    entity = CreateCube();
    ScaleEntity(entity, 10, 10, 10);
    PositionEntity(entity, 1350, -620, 0);
    HideEntity(entity);
    return 0;
}

std::shared_ptr<bouncelaser> bouncelaser::Create(float x, float y, const std::string&, float speed, float angle,
                                                 float) {
    auto l = std::make_shared<bouncelaser>();
    l->x = x;
    l->y = y;
    l->speed = speed;
    l->energy = 0;
    l->value = 0;
    l->isbullet = 1;
    l->bulletinv = 1;
    l->xvel = startVelocity(speed);
    l->yvel = startVelocity(speed);
    l->oldx = x - l->xvel;
    l->oldy = y - l->yvel;
    l->tail = makeTrail(x, -y, 255, 255, 255, 2);
    l->tail2 = makeTrail(x, -y, 0, 0, 255, 10);
    l->Angle = angle;
    l->collrect = rect{0, 0, 0, 0};
    return l;
}

int bouncelaser::Update(player&, EnemyList&, float, RescuableList&) {
    time += 1;
    tail->add(x, -y);
    tail2->add(x, -y);
    // After the collision pass the cube stands where the walls let it.
    x = getentityx();
    y = -getentityy();
    lastcolcheck += 1;
    if (entity != nullptr && EntityCollided(entity, kBoss6cSceneryCollisionType) != nullptr) {
        y = oldy;
        yvel = -yvel;
    }
    x += xvel;
    y += yvel;
    Angle = angleBetween(x, y, oldx, oldy);
    // The nod: pitch atan(0.5 sin orbit) - 10, the roll along the flight; placed at (x, -y).
    nodModel(*this, 10, 270 - Angle, 5);
    collrect = centredBox(x, y, kBoss6cLaserBox);
    oldx = x;
    oldy = y;
    return x < kLaserGoneLeftOf ? 1 : 0;
}

int bouncelaser::checkcollisions(const rect&) { return 0; }

int bouncelaser::damage(float, ShrapList&, EnemyList&, GlShrapList&) { return 0; }

int bouncelaser::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(getentityx(), -getentityy(), 255, 255, 255, 16, 7, 0, 0, 0));
    return 0;
}

int bouncelaser::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % 2 != 0) return 0;
    glshriplist.addLast(glshrap::Create(x, -y, angleBetween(x, y, xvel, yvel), 0, 0, 255, 1, 0, 0, 0));
    return 0;
}

int bouncelaser::createEnt() {
    entity = CreateCube();
    ScaleEntity(entity, 13, 13, 13);
    PositionEntity(entity, x, -y, 0);
    EntityShininess(entity, 1);
    EntityType(entity, kMovingCollisionType);
    EntityAlpha(entity, 0.1f);
    EntityRadius(entity, 1);
    return 0;
}

int bouncelaser::drawlines(ShrapList&) {
    tail->draw();
    tail2->draw();
    return 0;
}

int bossHeadFlash(EnemyList& enemylist) {
    int shown = -1;
    for (const EnemyRef& e : enemylist) {
        shown = e->flashdamage == 1 ? 1 : 0;
        if (shown == 1) e->flashdamage = 0;
    }
    return shown;
}
