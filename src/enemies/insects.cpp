#include "enemies/insects.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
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

constexpr float kInsectsModelZ = -1;
constexpr float kInsectsBox = 10;
constexpr float kDeadBand = 10;  // bug8a turns only when further off the ship than this
constexpr int kInsectsJitter = 20;      // the most a ladybug swerves either way each tick

const ModelLook kBugLook = {.mesh = &newbug8amesh, .scale = {7, 7, 7}, .texture = &metaltex2tex, .fx = 1, .blend = 3};
const ModelLook kLadybugLook = {.mesh = &newladybugmesh, .scale = {8, 8, 8}, .texture = &metaltex2tex};

// What Create sets on both: the place, pace and heading, toughness and points, and the streak
// at the world point of the arena position.
template <class C>
std::shared_ptr<C> makeInsect(float x, float y, float speed, float angle, int trailPoints) {
    auto c = std::make_shared<C>();
    c->x = x;
    c->y = y;
    c->speed = speed;
    c->Angle = angle;
    c->collrect = rect{0, 0, 0, 0};
    c->energy = 1;
    c->value = 10;
    c->trail = tstreak::Create(x, -y, 255, 255, 0);
    c->trail->maxpoints = trailPoints;
    return c;
}

TMesh* insectModel(const ModelLook& look, float x, float y) {
    TMesh* model = buildModel(look, x, y);
    if (model != nullptr) PositionEntity(model, x, -y, kInsectsModelZ);
    return model;
}

}  // namespace

int crawlinginsect::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 100, 50, 0, 16, 8, 0, 0, 0));
    return 0;
}

int crawlinginsect::drawlines(ShrapList&) { return trail->draw(); }

void crawlinginsect::moveModelAndTrail() {
    rockingMove(*this);
    trail->add(getentityx(), getentityy());
}

void crawlinginsect::settleModel() {
    if (entity != nullptr && EntityZ(entity, 1) != kInsectsModelZ)
        PositionEntity(entity, EntityX(entity, 1), EntityY(entity, 1), kInsectsModelZ);
    collrect = centredBox(getentityx(), -getentityy(), kInsectsBox);
}

bug8a::bug8a() { orbit = Rand(0, 359); }

std::shared_ptr<bug8a> bug8a::Create(float x, float y, const std::string&, float speed, float angle, float) {
    return makeInsect<bug8a>(x, y, speed, angle, 20);
}

int bug8a::Update(player& p1, EnemyList&, float, RescuableList&) {
    const float bearing = headingTo(x, y, p1.x, -p1.y);
    if (Angle < bearing - kDeadBand || Angle > bearing + kDeadBand) Angle = stepTowardsBearing(Angle, bearing);
    radius = speed;
    time += 1;
    // The weave accumulates; the steering keeps pulling it back, so the insect zigzags.
    Angle += 5 * sinDeg(4.0f * static_cast<float>(time));
    stepAlong(*this, radius);
    moveModelAndTrail();
    if (entity != nullptr) RotateEntity(entity, 15 * sinDeg(6.0f * static_cast<float>(time)), 0, 90 - Angle);
    orbit += 6;
    settleModel();
    return 0;
}

int bug8a::addeffects(ShrapList&, GlShrapList& glshriplist) {
    const float ex = getentityx(), ey = getentityy();
    // 15 behind the model, 50 degrees to either side of straight back.
    for (float side : {140.0f, 40.0f}) {
        glshriplist.addLast(glshrap::Create(ex - 15 * sinDeg(side - Angle), ey + 15 * cosDeg(side - Angle),
                                            180 - Angle, 248, 132, 238, 0.7f, 1, 0, 0));
    }
    return 0;
}

int bug8a::createEnt() {
    entity = insectModel(kBugLook, x, y);
    return 0;
}

ladybug::ladybug() { orbit = Rand(0, 359); }

std::shared_ptr<ladybug> ladybug::Create(float x, float y, const std::string&, float speed, float angle, float mode) {
    auto l = makeInsect<ladybug>(x, y, speed, angle, 10);
    if (mode == 0) l->anglemod = 1;
    if (mode == 1) l->anglemod = -1;
    return l;
}

int ladybug::Update(player& p1, EnemyList&, float, RescuableList&) {
    Angle = stepTowardsBearing(Angle, headingTo(x, y, p1.x, -p1.y));
    radius = speed;
    time += 1;
    Angle += static_cast<float>(Rand(-kInsectsJitter, kInsectsJitter));
    // skippause set time to 60 before the first Update, so this steps from the first tick on
    if (time > 60) stepAlong(*this, radius);
    moveModelAndTrail();
    orbit += 6;
    settleModel();
    return 0;
}

int ladybug::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % 8 != 0 || exitsunlocked != 0) return 0;
    const float angle = Angle - 90 + static_cast<float>(Rand(-5, 5));
    glshriplist.addLast(glshrap::Create(getentityx() - 10 * cosDeg(Angle), getentityy() + 10 * sinDeg(Angle), angle,
                                        150, 0, 255, 1, 1, 0, 0));
    return 0;
}

int ladybug::createEnt() {
    entity = insectModel(kLadybugLook, x, y);
    // The ship's collision type: the stage's walls stop the model.
    if (entity != nullptr) EntityType(entity, 1);
    return 0;
}
