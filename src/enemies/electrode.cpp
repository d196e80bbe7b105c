/*
 * The electrode and its spark. electrode::Update lets aimAndCreep turn it toward the ship and,
 * after 60 ticks, step it forward by speed; it then tumbles the model and sprays sparks through
 * sprayElectrodeSparks. A spark (enemybullet2) rebuilds its position each tick from its launch
 * point, heading and distance travelled, and fades by a fixed step. drawGL draws each spark as one
 * batched quad instead of a model.
 */
#include "enemies/electrode.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/quad_batch.h"
#include "session/player.h"

using platform::Rand;

namespace {

// Shared by electrode and electoorbiter through electrodeBall.
const ModelLook kBall = {.mesh = &newelectrodemesh, .scale = {15, 15, 15}, .texture = &metaltex2tex,
                         .colour = {150, 150, 150}, .fx = 1};

constexpr float kElectrodeBox = 60;
constexpr int kSparksPerSpray = 3;
constexpr int kElectrodeSparkScatter = 5;
constexpr float kElectrodeSparkSpeed = 5;

// Starting from Alpha 1, a spark is at about 0.01 after 33 ticks and below 0 after 34.
constexpr float kElectrodeFadeStep = 0.03f;
// Alpha is about 0.22 after 26 ticks and 0.19 after 27, so a spark can hurt the ship only during
// its first 26 ticks.
constexpr float kHarmlessAtOrBelow = 0.2f;
constexpr float kSparkBox = 6;
// The quad: 80 from the centre to each corner, the atlas cell from (0.2, 0) to (0.4, 0.2).
constexpr float kSparkHalfDiagonal = 80;
const quadbatch::QuadUV kSparkCell = quadbatch::cellUV(0.2f, 0, 0.2f, 0.2f);

}  // namespace

const ModelLook& electrodeBall() { return kBall; }

std::shared_ptr<electrode> electrode::Create(float x, float y, const std::string&, float speed, float,
                                             float firerate) {
    auto e = std::make_shared<electrode>();
    e->collrect = rect{0, 0, 0, 0};
    e->energy = 7;
    e->value = 70;
    e->firerate = firerate;
    e->speed = speed;
    e->x = x;
    e->y = y;
    return e;
}

int electrode::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    aimAndCreep(*this, p1);
    if (entity != nullptr) {
        // aimAndCreep has already raised attacktimer, so the tumble and the spray both follow it.
        const auto tumble = static_cast<float>(attacktimer);
        RotateEntity(entity, tumble, tumble, -Angle);
        PositionEntity(entity, x, -y, 0);
    }
    // Sprays when the raised attacktimer is even, which is every second tick.
    if (attacktimer % 2 == 0) sprayElectrodeSparks(enemylist, x, y);
    collrect = centredBox(x, y, kElectrodeBox);
    return 0;
}

void sprayElectrodeSparks(EnemyList& enemylist, float x, float y) {
    for (int i = 0; i < kSparksPerSpray; ++i) {
        const auto dx = static_cast<float>(Rand(-kElectrodeSparkScatter, kElectrodeSparkScatter));
        const auto dy = static_cast<float>(Rand(-kElectrodeSparkScatter, kElectrodeSparkScatter));
        const auto heading = static_cast<float>(Rand(0, 359));
        enemylist.addLast(enemybullet2::Create(x + dx, y + dy, "", kElectrodeSparkSpeed, heading, 0));
    }
}

int electrode::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 30, 0, 0, 0));
    return 0;
}

int electrode::createEnt() {
    entity = buildModel(electrodeBall(), x, y);
    return 0;
}

std::shared_ptr<enemybullet2> enemybullet2::Create(float x, float y, const std::string&, float speed, float angle,
                                                   float) {
    auto b = std::make_shared<enemybullet2>();
    b->collrect = rect{0, 0, 0, 0};
    // No energy and no points; with canNudge 0, the separation pushes skip it.
    b->energy = 0;
    b->value = 0;
    b->Angle = angle;
    // The launch point is kept so Update can rebuild the position from it.
    b->x = b->oldx = x;
    b->y = b->oldy = y;
    b->speed = speed;
    b->isbullet = 1;
    b->canNudge = 0;
    return b;
}

int enemybullet2::Update(player&, EnemyList&, float, RescuableList&) {
    radius += speed;
    Alpha -= kElectrodeFadeStep;
    // The position comes from the launch point and the total distance, so no per-tick error builds
    // up.
    x = oldx + cosDeg(Angle) * radius;
    y = oldy + sinDeg(Angle) * radius;
    collrect = centredBox(x, y, kSparkBox);
    return Alpha < 0 ? 1 : 0;
}

int enemybullet2::checkplayercollisions(const rect& r) {
    if (Alpha <= kHarmlessAtOrBelow) return 0;
    // A plain box overlap, without the base-class test.
    return rectOverlapsRect(collrect, r);
}

int enemybullet2::checkcollisions(const rect&) { return 0; }

int enemybullet2::damage(float, ShrapList&, EnemyList&, GlShrapList&) { return 0; }

int enemybullet2::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 0, 16, 7, 1, 0, 0));
    return 0;
}

int enemybullet2::createEnt() { return 0; }

int enemybullet2::getEntity() { return 1; }

float enemybullet2::getentityx() { return x; }

float enemybullet2::getentityy() { return -y; }

int enemybullet2::drawGL() {
    quadbatch::colour(255, 255, 0, Alpha);
    quadbatch::quad(x, -y, kSparkHalfDiagonal, 0, kSparkCell, -Angle);
    return 0;
}

int enemybullet2::getbonus() { return 0; }
