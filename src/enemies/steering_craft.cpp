/*
 * Builds three steering-craft looks from one shared class. Each Create passes its CraftLook row to
 * steeringCraftMake, which sets the chase start, a turn acceleration of 0.8, energy, value and a
 * first box. After that the look pointer is the only difference: createEnt compares it by address
 * to pick a mesh, and addeffects switches on its exhaust code. Update advances time, which
 * steerAfterLaunch, the ten-tick collision gates and the even-tick exhaust all read.
 */
#include "enemies/steering_craft.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

namespace {

// createEnt tells the rows apart by address, so a craft's look must point at one of these three
// objects; any other row gets the norita model.
const CraftLook kThingy = {.name = "thingy8b", .energy = 1, .value = 10, .exhaust = 0};
const CraftLook kSteeringCraftShip = {.name = "ship8c", .energy = 2, .value = 20, .exhaust = 1};
const CraftLook kNorita = {.name = "norita8c", .energy = 2, .value = 20, .exhaust = 2};

const ModelLook kThingyModel = {.mesh = &new8bthingmesh, .scale = {6, 6, 6}, .texture = &metaltex2tex};
const ModelLook kShipModel = {.mesh = &new8cshipmesh, .scale = {12, 12, 12}, .texture = &metaltex};
const ModelLook kNoritaModel = {.mesh = &newnorita8cmesh, .scale = {15, 15, 15}, .texture = &metaltex2tex};

constexpr float kSteeringCraftTurnAcceleration = 0.8f;
constexpr int kSteeringCraftStraightTicks = 30;  // the start heading holds this long
constexpr int kSteeringCraftHarmlessTicks = 10;  // out of the collision tests this long
constexpr float kSteeringCraftBox = 30;
constexpr float kSteeringCraftModelZ = -10;
constexpr int kExhaustJitter = 5;
constexpr float kExhaustSpeed = 0.1f;

template <class C>
std::shared_ptr<C> steeringCraftMake(const CraftLook& row, float x, float y, float speed, float direction) {
    auto c = std::make_shared<C>();
    // Set first because className dereferences look with no null check.
    c->look = &row;
    c->startChase(x, y, speed, direction);
    c->TurnAcceleration = kSteeringCraftTurnAcceleration;
    c->energy = row.energy;
    c->value = row.value;
    // The box is set here so collision tests before the first Update see a real box.
    c->collrect = rect{x - kSteeringCraftBox / 2, y - kSteeringCraftBox / 2, kSteeringCraftBox, kSteeringCraftBox};
    return c;
}

// An exhaust spark r units behind the craft, `off` degrees to one side of straight back.
std::shared_ptr<glshrap> exhaust(const steeringcraft& c, float back, float off, float r, float g, float b,
                                 float scale) {
    // For example, direction 0 gives behind 180, so a back of 15 puts the spark 15 units toward
    // -x.
    const float behind = 180 - c.direction;
    // The spark's flight heads straight back within 5 degrees either way.
    const float angle = behind + static_cast<float>(platform::Rand(-kExhaustJitter, kExhaustJitter));
    const float sx = c.x + back * cosDeg(behind + off);
    const float sy = -c.y + back * sinDeg(behind + off);
    return glshrap::Create(sx, sy, angle, r, g, b, scale, kExhaustSpeed, 0, 0);
}

}  // namespace

std::shared_ptr<thingy8b> thingy8b::Create(float x, float y, const std::string&, float speed, float direction, float) {
    return steeringCraftMake<thingy8b>(kThingy, x, y, speed, direction);
}

std::shared_ptr<ship8c> ship8c::Create(float x, float y, const std::string&, float speed, float direction, float) {
    return steeringCraftMake<ship8c>(kSteeringCraftShip, x, y, speed, direction);
}

std::shared_ptr<norita8c> norita8c::Create(float x, float y, const std::string&, float speed, float direction, float) {
    return steeringCraftMake<norita8c>(kNorita, x, y, speed, direction);
}

int steeringcraft::createEnt() {
    // Any look that is neither the thingy row nor the ship row gets the norita model.
    const ModelLook& model = look == &kThingy ? kThingyModel : look == &kSteeringCraftShip ? kShipModel : kNoritaModel;
    entity = buildModel(model, x, y);
    if (entity == nullptr) return 0;
    // The model starts at depth -10, and the first Update moves it to depth 0 with roll
    // -direction.
    PositionEntity(entity, x, -y, kSteeringCraftModelZ);
    RotateEntity(entity, 0, 0, direction);
    return 0;
}

int steeringcraft::Update(player& p1, EnemyList&, float, RescuableList&) {
    time += 1;
    // The start heading holds for 30 ticks before the craft steers toward the ship.
    steerAfterLaunch(*this, p1, kSteeringCraftStraightTicks);
    if (entity != nullptr) {
        RotateEntity(entity, 0, 0, -direction);
        PositionEntity(entity, x, -y, 0);
    }
    collrect = rect{x - kSteeringCraftBox / 2, y - kSteeringCraftBox / 2, kSteeringCraftBox, kSteeringCraftBox};
    return 0;
}

int steeringcraft::checkcollisions(const rect& r) {
    // Time is raised at the start of Update, so the craft becomes hittable once Update has run 11
    // times.
    return time <= kSteeringCraftHarmlessTicks ? 0 : enemybase::checkcollisions(r);
}

int steeringcraft::checkplayercollisions(const rect& r) {
    return time <= kSteeringCraftHarmlessTicks ? 0 : enemybase::checkplayercollisions(r);
}

int steeringcraft::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    // A small dark orange explosion, colour (100, 50, 0).
    explosionlist.addLast(explosion::Create(x, y, 100, 50, 0, 4, 7, 0, 0, 0));
    return 0;
}

int steeringcraft::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // Code 0 emits three sparks every tick: red 15 back at +70 degrees, green at -70 and yellow at
    // the centre.
    if (look->exhaust == 0) {
        glshriplist.addLast(exhaust(*this, 15, 70, 255, 0, 0, 1.5f));
        glshriplist.addLast(exhaust(*this, 15, -70, 0, 255, 0, 1.5f));
        glshriplist.addLast(exhaust(*this, 0, 0, 255, 255, 0, 1.5f));
        return 0;
    }
    // Codes 1 and 2 only emit on even values of time.
    if (time % 2 != 0) return 0;
    if (look->exhaust == 1) {
        auto spark = exhaust(*this, 0, 0, 150, 100, 255, 1.5f);
        spark->shrink = 1;
        glshriplist.addLast(spark);
        return 0;
    }
    // Two sparks 20 back, 20 degrees either side; the random green sets each one's colour between
    // red and yellow.
    for (const float off : {20.0f, -20.0f}) {
        const auto green = static_cast<float>(platform::Rand(0, 255));
        auto spark = exhaust(*this, 20, off, 255, green, 0, 1);
        spark->shrink = 1;
        glshriplist.addLast(spark);
    }
    return 0;
}
