#include "enemies/falcon_sun.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

namespace {

constexpr float kFalconSunBox = 30;
constexpr float kFalconSunCentreX = 800, kFalconSunCentreY = 600;

const ModelLook kFalconLook = {.mesh = &newfalcmesh, .scale = {9, 9, 9}, .texture = &metaltex2tex};
const ModelLook kSunLook = {.mesh = &mesh8bsun, .scale = {12, 12, 12}, .colour = {255, 255, 0}, .blend = 3};
// The seeker is given no shininess (no highlight).
const ModelLook kWotsitLook = {.mesh = &new10cwotsitmesh, .scale = {13, 13, 13}, .texture = &metaltex2tex,
                               .shine = 0};

// What Create sets on every one of the three: the pace, the place, an empty box, toughness and
// points.
template <class C>
std::shared_ptr<C> makeSmall(float x, float y, float speed, float energy, int value) {
    auto c = std::make_shared<C>();
    c->x = x;
    c->y = y;
    c->speed = speed;
    c->collrect = rect{0, 0, 0, 0};
    c->energy = energy;
    c->value = value;
    return c;
}

}  // namespace

bluefalcon::bluefalcon() { orbit = platform::Rand(0, 359); }

std::shared_ptr<bluefalcon> bluefalcon::Create(float x, float y, const std::string&, float speed, float angle, float) {
    auto f = makeSmall<bluefalcon>(x, y, speed, 3, 30);
    f->Angle = angle;
    f->radius = 110.0f + static_cast<float>(platform::Rand(-40, 15));
    f->radius2 = 350.0f + static_cast<float>(platform::Rand(-10, 10));
    f->canHitTraps = 1;
    return f;
}

int bluefalcon::Update(player&, EnemyList&, float, RescuableList&) {
    lastx = x;
    lasty = y;
    Angle += speed;
    x = kFalconSunCentreX + radius * cosDeg(Angle);
    y = kFalconSunCentreY + radius2 * sinDeg(Angle);
    orbit += 6;
    if (entity != nullptr) {
        PositionEntity(entity, x, -y, 0);
        RotateEntity(entity, rockingPitch(orbit), 0, -angleBetween(x, y, lastx, lasty));
    }
    collrect = centredBox(x, y, kFalconSunBox);
    return 0;
}

int bluefalcon::checkselfcollisions(EnemyList& enemylist) {
    modelSeparationPush(*this, enemylist);
    return 0;
}

int bluefalcon::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // Backwards along the path, whichever way round the ellipse it flies.
    const float angle = 90 - angleBetween(x, y, lastx, lasty);
    const auto green = static_cast<float>(platform::Rand(0, 255));
    auto spark = glshrap::Create(x, -y, angle, 255, green, 0, 1, 3, 0, 0);
    spark->speedmod = 0;
    glshriplist.addLast(spark);
    return 0;
}

int bluefalcon::createEnt() {
    entity = buildModel(kFalconLook, x, y);
    return 0;
}

std::shared_ptr<sun8b> sun8b::Create(float x, float y, const std::string&, float speed, float, float) {
    return makeSmall<sun8b>(x, y, speed, 3, 30);
}

int sun8b::Update(player& p1, EnemyList&, float, RescuableList&) {
    turnToShip(p1);
    pulsingStep(*this, 2);
    if (entity != nullptr) RotateEntity(entity, rockingPitch(orbit), 0, static_cast<float>(orbit));
    followBody();
    return 0;
}

int sun8b::addeffects(ShrapList&, GlShrapList& glshriplist) {
    const float angle = randomAngle();
    const auto green = static_cast<float>(platform::Rand(0, 255));
    glshriplist.addLast(steadySpark(x, -y, angle, 255, green, 0, 4));
    return 0;
}

int sun8b::createEnt() {
    entity = buildModel(kSunLook, x, y);
    if (entity == nullptr) return 0;
    // The ship's collision type: the engine slides the sun along the border instead of across.
    EntityType(entity, 1);
    EntityRadius(entity, 10);
    return 0;
}

std::shared_ptr<wotsit10c> wotsit10c::Create(float x, float y, const std::string&, float speed, float, float) {
    return makeSmall<wotsit10c>(x, y, speed, 1, 10);
}

int wotsit10c::Update(player& p1, EnemyList&, float, RescuableList&) {
    Angle = headingTo(x, y, p1.x, -p1.y);
    pulsingStep(*this, 6);
    if (entity != nullptr) {
        const float pitch = rockingPitch(orbit);
        RotateEntity(entity, pitch, pitch, static_cast<float>(orbit));
    }
    followModel(*this, kFalconSunBox);
    return 0;
}

int wotsit10c::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (orbit % 4 != 0) return 0;
    const float angle = randomAngle();
    glshriplist.addLast(glshrap::Create(getentityx(), getentityy(), angle, 0, 255, 0, 5, 2, 0.6f, 0.6f));
    return 0;
}

int wotsit10c::createEnt() {
    entity = buildModel(kWotsitLook, x, y);
    return 0;
}
