/*
 * Runs two hunters on the inertial chase that share steeringhunter. makeHunter sets the start, a
 * turn acceleration of 0.8, energy and value, and each tick hunt advances time and spin and steers
 * toward the ship. ship14b rocks its model and stays out of both collision tests for its first ten
 * ticks; its sparks depend on whether it was made with the name "y". snake2 adds a sideways
 * slither to its heading after steering, drops paired flame sparks every third tick and does not
 * dodge bullets.
 */
#include "enemies/steering_hunters.h"

#include <array>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

using platform::Rand;

namespace {
constexpr float kSteeringHuntersTurnAcceleration = 0.8f;
constexpr float kSteeringHuntersSpinStep = 13;
constexpr float kSteeringHuntersModelZ = -10;
constexpr float kSteeringHuntersBox = 30;
constexpr int kSteeringHuntersHarmlessTicks = 10;
constexpr float kSlither = 8;
constexpr float kSteeringHuntersRock = 3;

const ModelLook kSteeringHuntersShip = {.mesh = &mesh14bship, .scale = {16, 12, 12}, .texture = &metaltex};
const ModelLook kSnakeHead = {.mesh = &snake2mesh, .scale = {12, 12, 12}, .texture = &metaltex};

// Returns null when no model was built; the model starts at depth -10, and Update places it at
// depth 0.
TMesh* buildHunter(const ModelLook& look, float x, float y, float direction) {
    TMesh* model = buildModel(look, x, y);
    if (model == nullptr) return nullptr;
    PositionEntity(model, x, -y, kSteeringHuntersModelZ);
    RotateEntity(model, 0, 0, direction);
    return model;
}

template <typename Hunter>
std::shared_ptr<Hunter> makeHunter(float x, float y, float speed, float heading, float energy, int value) {
    auto h = std::make_shared<Hunter>();
    h->startChase(x, y, speed, heading);
    h->TurnAcceleration = kSteeringHuntersTurnAcceleration;
    h->energy = energy;
    h->value = value;
    return h;
}
}  // namespace

void steeringhunter::hunt(const player& p1) {
    time += 1;
    spin += kSteeringHuntersSpinStep;
    steerTowards(p1);
}

int steeringhunter::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 100, 50, 0, 16, 7, 0, 0, 0));
    return 0;
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<ship14b> ship14b::Create(float x, float y, const std::string& name, float speed, float heading,
                                         float) {
    auto s = makeHunter<ship14b>(x, y, speed, heading, 1, 10);
    // Only the name "y" sets m to 2; any other name keeps the default m.
    if (name == "y") s->m = 2;
    return s;
}

int ship14b::createEnt() {
    entity = buildHunter(kSteeringHuntersShip, x, y, direction);
    return 0;
}

int ship14b::Update(player& p1, EnemyList&, float, RescuableList&) {
    hunt(p1);
    if (entity != nullptr) {
        PositionEntity(entity, x, -y, 0);
        // A 3 degree pitch rock that repeats every 120 ticks, because it takes the sine of 3 times
        // time.
        RotateEntity(entity, kSteeringHuntersRock * sinDeg(3 * static_cast<float>(time)), 0, -direction);
    }
    collrect = centredBox(x, y, kSteeringHuntersBox);
    return 0;
}

int ship14b::checkplayercollisions(const rect& r) {
    // Both tests stay 0 until hunt has pushed time above 10.
    return time > kSteeringHuntersHarmlessTicks ? enemybase::checkplayercollisions(r) : 0;
}

int ship14b::checkcollisions(const rect& r) { return time > kSteeringHuntersHarmlessTicks ? enemybase::checkcollisions(r) : 0; }

int ship14b::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % 4 != 0) return 0;
    std::shared_ptr<glshrap> spark;
    // With m 2, a yellow spark at a random angle; otherwise a green spark at angle 0 with speed 0.
    // Both then get moving 0.
    if (m == 2) {
        const auto angle = static_cast<float>(Rand(0, 359));
        spark = glshrap::Create(x, -y, angle, 255, 255, 0, 3, 1, 0, 0);
    } else {
        spark = glshrap::Create(x, -y, 0, 0, 255, 0, 3, 0, 0, 0);
    }
    spark->moving = 0;
    glshriplist.addLast(spark);
    return 0;
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<snake2> snake2::Create(float x, float y, const std::string&, float speed, float heading, float) {
    return makeHunter<snake2>(x, y, speed, heading, 2, 20);
}

int snake2::createEnt() {
    entity = buildHunter(kSnakeHead, x, y, direction);
    return 0;
}

int snake2::Update(player& p1, EnemyList&, float, RescuableList&) {
    hunt(p1);
    // The slither adds up to 8 degrees either way to the stored heading itself, not only to the
    // pose; spin grows by 13 a tick, so one cycle takes about 28 ticks.
    direction += kSlither * sinDeg(spin);
    if (entity != nullptr) {
        PositionEntity(entity, x, -y, 0);
        // A pitch of 180 flips the model, and the roll follows +direction where ship14b uses
        // -direction.
        RotateEntity(entity, 180, 0, direction);
    }
    collrect = centredBox(x, y, kSteeringHuntersBox);
    return 0;
}

int snake2::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % 3 != 0) return 0;
    struct Spark {
        float g, texv;
    };
    // Two sparks on each tick whose time is a multiple of 3, aimed at 180 - direction; they differ
    // only in green and atlas row.
    for (const Spark s : {Spark{0.6f, 0.8f}, Spark{0.3f, 0}}) {
        auto spark = glshrap::Create(x, -y, 180 - direction, 1, s.g, 0, 1.7f, 1, 0, s.texv);
        spark->shrink = 1;
        spark->growmod = 0.1f;
        spark->moving = 0;
        // Alpha is tripled after Create.
        spark->Alpha *= 3;
        glshriplist.addLast(spark);
    }
    return 0;
}

// Always 0: the snake never dodges.
int snake2::dodgebullets(const rect&, player&, int) { return 0; }
