/*
 * Runs the homing craft. homingcraft::Update serves both jet9a and ship9c: it counts the tick,
 * aims Angle at the ship, steps x and y directly, then applies the row's weave. It then turns and
 * moves the model and reads the position back from it, so whenever a model exists its position
 * wins. The two subclasses differ only in row() and their looks. gunner10c is separate:
 * aimAndCreep steers it, its model nods, and from time 120 it fires on multiples of firerate until
 * five shots set time back to 0.
 */
#include "enemies/homing_craft.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

using platform::Rand;

namespace {

// The jet sparks every tick and has a 20-wide box; the ship sparks every fourth tick and has a
// 30-wide box.
const HomingCraftRow kJetRow = {.boxHalf = 10, .weave = 0, .sparkEvery = 1};
const HomingCraftRow kShipRow = {.boxHalf = 15, .weave = 10, .sparkEvery = 4};

const ModelLook kJetLook = {.mesh = &new9ajetmesh, .scale = {10, 10, 10}, .texture = &metaltex2tex};
const ModelLook kRedJetLook = {.mesh = &new9ajetmesh, .scale = {10, 10, 10}, .texture = &metaltex2tex,
                               .colour = {255, 0, 0}};
// The weaving ship is given no shininess (no highlight).
const ModelLook kShipLook = {.mesh = &new9cshipmesh, .scale = {8, 10, 10}, .texture = &metaltex2tex, .shine = 0};
const ModelLook kGunnerLook = {.mesh = &new10cgunnermesh, .scale = {12, 10, 10}, .texture = &metaltex,
                               .colour = {150, 150, 150}, .fx = 1, .blend = 3};

// At -18 a tick, cos(orbit) repeats every 20 ticks, which gives the ship's weave period.
constexpr int kOrbitStepCraft = -18;
constexpr int kOrbitStepGunner = 6;
constexpr float kHomingCraftSparkSpeed = -3;    // against the heading: the sparks trail behind
constexpr float kHomingCraftSparkZ = -5;
constexpr float kGunnerZ = -50;
constexpr float kGunnerBox = 60;
constexpr int kBurstFrom = 120;      // time above which a burst fires
constexpr int kBurstShots = 5;
constexpr int kHomingCraftBurstSpread = 5;      // a random whole -5..5 degrees off the heading per shot
constexpr float kGunnerShotStart = 20;

// Create's common part: 1 energy, 10 points, an empty box, the pace and the place.
template <class C>
std::shared_ptr<C> makeCraft(float x, float y, float speed) {
    auto c = std::make_shared<C>();
    c->energy = 1;
    c->value = 10;
    c->speed = speed;
    c->x = x;
    c->y = y;
    c->collrect = rect{0, 0, 0, 0};
    return c;
}

}  // namespace

homingcraft::homingcraft() {
    r = static_cast<float>(Rand(0, 255));
    g = static_cast<float>(Rand(0, 255));
    b = static_cast<float>(Rand(0, 255));
}

int homingcraft::Update(player& p1, EnemyList&, float, RescuableList&) {
    attacktimer += 1;
    time += 1;
    Angle = headingTo(x, y, p1.x, -p1.y);
    x += speed * cosDeg(Angle);
    y += speed * sinDeg(Angle);
    const HomingCraftRow& rw = row();
    // The weave is added after x and y have stepped, so it bends only the model's turn and the
    // spark heading. For the ship it is 10 degrees off at orbit 0 and 0 at orbit -90, five ticks
    // later.
    if (rw.weave != 0) Angle += rw.weave * cosDeg(static_cast<float>(orbit));
    orbit += kOrbitStepCraft;
    if (entity != nullptr) {
        RotateEntity(entity, 0, 0, -Angle);
        MoveEntity(entity, speed, 0, 0);
    }
    // 2 × boxHalf makes the box 20 for the jet and 30 for the ship. x and y here still hold the
    // direct step.
    collrect = centredBox(x, y, 2 * rw.boxHalf);
    if (entity != nullptr) {
        x = EntityX(entity);
        y = -EntityY(entity);
        // The model is kept on the z = 0 plane, with its x and y unchanged.
        if (EntityZ(entity) != 0) PositionEntity(entity, EntityX(entity), EntityY(entity), 0);
    }
    return 0;
}

int homingcraft::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // Since time % 1 is always 0, the jet sparks on every call.
    if (time % row().sparkEvery != 0) return 0;
    const auto green = static_cast<float>(Rand(0, 255));
    // The spark uses the model's frame, so y and the heading are both negated.
    auto spark = glshrap::Create(x, -y, -Angle, 255, green, 0, 1, kHomingCraftSparkSpeed, 0, 0);
    spark->z = kHomingCraftSparkZ;
    glshriplist.addLast(spark);
    return 0;
}

std::shared_ptr<jet9a> jet9a::Create(float x, float y, const std::string& look, float speed, float, float) {
    auto jet = makeCraft<jet9a>(x, y, speed);
    // Only the exact look "r" makes the jet red.
    if (look == "r") jet->col = 1;
    return jet;
}

int jet9a::createEnt() {
    entity = buildModel(col == 1 ? kRedJetLook : kJetLook, x, y);
    return 0;
}

const HomingCraftRow& jet9a::row() const { return kJetRow; }

std::shared_ptr<ship9c> ship9c::Create(float x, float y, const std::string&, float speed, float, float) {
    return makeCraft<ship9c>(x, y, speed);
}

int ship9c::createEnt() {
    entity = buildModel(kShipLook, x, y);
    return 0;
}

const HomingCraftRow& ship9c::row() const { return kShipRow; }

std::shared_ptr<gunner10c> gunner10c::Create(float x, float y, const std::string&, float speed, float, float b) {
    auto gunner = makeCraft<gunner10c>(x, y, speed);
    // The last argument becomes firerate; a value of 0 or less means the gunner never fires.
    gunner->firerate = b;
    return gunner;
}

int gunner10c::Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList&) {
    aimAndCreep(*this, p1);
    orbit += kOrbitStepGunner;
    if (entity != nullptr) {
        // The nod: atan(0.25 sin(orbit)) - 10.
        const float pitch = angleBetween(0, 0, 6, 1.5f * sinDeg(static_cast<float>(orbit))) - 100;
        RotateEntity(entity, pitch, 0, -Angle);
        MoveEntity(entity, speed, 0, 0);
    }
    // A shot needs attacktimer to be an exact multiple of firerate. A non-whole rate such as 7.5
    // fires only on 15, 30 and so on.
    if (time > kBurstFrom && firerate > 0 && std::fmod(static_cast<float>(attacktimer), firerate) == 0) {
        // The offset is a whole number of degrees from -5 to 5.
        const float heading = Angle + static_cast<float>(Rand(-kHomingCraftBurstSpread, kHomingCraftBurstSpread));
        // levelEnemyFactor sets the bullet's speed.
        auto bullet = enemybullet::Create(x, y, shottype == 1 ? "ring" : "", levelEnemyFactor, heading,
                                          kGunnerShotStart);
        if (shottype == 1) {
            bullet->rd = 0;
            bullet->bl = 0;
        }
        enemylist.addLast(bullet);
        count += 1;
    }
    // Setting time back to 0 makes the next burst wait until time passes 120 again.
    if (count >= kBurstShots) {
        time = 0;
        count = 0;
    }
    // The read-back comes after firing, so this tick's shots start from where the enemy stood
    // before its model moved.
    if (entity != nullptr) {
        x = EntityX(entity);
        y = -EntityY(entity);
    }
    // The 60-wide box is centred on the position read back from the model.
    collrect = centredBox(x, y, kGunnerBox);
    return 0;
}

int gunner10c::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 100, 50, 0, 16, 10, 0, 0, 0));
    return 0;
}

int gunner10c::addeffects(ShrapList&, GlShrapList& glshriplist) {
    const auto angle = static_cast<float>(Rand(0, 359));
    auto spark = glshrap::Create(getentityx(), getentityy(), angle, 0, 255, 0, 3, 2, 0.6f, 0.6f);
    spark->z = 0;
    glshriplist.addLast(spark);
    return 0;
}

int gunner10c::createEnt() {
    entity = buildModel(kGunnerLook, x, y);
    if (entity != nullptr) {
        // The gunner's model starts at z -50, and this Update never moves it back to z = 0.
        PositionEntity(entity, x, -y, kGunnerZ);
        EntityType(entity, 1);
    }
    return 0;
}
