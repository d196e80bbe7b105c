/*
 * Three drifting enemies built on enemybase. vortexasteroid takes its look, energy and points from
 * a size-indexed table, and each Update moves it along a shrinking orbit round (800, 600) until
 * the radius is spent. asteroid11a and flamingcauli move their model along its own x axis through
 * flyAlong and leave when their life runs out. Game positions use the opposite y sign to the
 * models, which sit at (x, -y), so every read-back of a model position negates y. On a lethal hit,
 * damage appends the death products (fragments, mine bullets or small rocks) to the enemy list and
 * a blast to the glshrap list, and returns 1.
 */
#include "enemies/drifting_rocks.h"

#include <array>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/orbit_step.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

namespace {

// Centre of every vortexasteroid spiral, in the same frame as x and y.
constexpr float kDriftingRocksCentreX = 800;
constexpr float kDriftingRocksCentreY = 600;

// The vortex rock's sizes: look, toughness and points.
struct DriftingRocksRockRow {
    ModelLook look;
    float energy;
    int value;
};
// Row i holds size i + 1. Sizes 3 and 4 share one row: they differ only in their bullet burst in
// damage and in the sparks that size 3 gives off in addeffects.
const std::array<DriftingRocksRockRow, 4> kDriftingRocksRocks = {{
    {{.mesh = &asteroid1mesh, .scale = {20, 20, 20}, .texture = &astex}, 3, 30},         // 1 rock
    {{.mesh = &asteroid1mesh, .scale = {10, 10, 10}, .texture = &astex}, 1, 10},         // 2 fragment
    {{.mesh = &mesh15bspikey, .scale = {15, 15, 15}, .texture = &metaltex2tex}, 4, 40},  // 3 mine
    {{.mesh = &mesh15bspikey, .scale = {15, 15, 15}, .texture = &metaltex2tex}, 4, 40},  // 4 mine
}};
// Any size outside 1 to 4 reads the rock row, so size 0 or 5 gets energy 3 and 30 points.
const DriftingRocksRockRow& rockRow(int size) { return kDriftingRocksRocks[static_cast<std::size_t>(size >= 1 && size <= 4 ? size - 1 : 0)]; }

// Size given to the pieces of a split rock; Create starts only this size at colltime 0.
constexpr int kFragment = 2;
constexpr int kGrace = 10;  // a fragment ignores shots while colltime is 10 or less
// Side of the square hit box centred on a vortex rock.
constexpr float kRockBox = 40;
constexpr int kDriftingRocksPieces = 6;

// The mines' bullets: how many, their look, base speed and curve.
struct MineBurst {
    int count;
    const char* look;
    // Upper bound of a bullet's speed: each bullet gets speed plus Rnd(-0.7, 0).
    float speed;
    // Copied onto every bullet's anglemod.
    float anglemod;
};
constexpr MineBurst kSpikedBurst = {6, "ball", 6, -1.1f};  // size 3
constexpr MineBurst kMineBurst = {10, "", 3, -0.6f};       // size 4

// The scl that marks a big asteroid11a. It is tested with ==, so only exactly 20 counts as big.
constexpr float kBigScl = 20;
constexpr int kSmallCount = 6;
constexpr float kFlyingBoxBig = 40;
constexpr float kFlyingBoxSmall = 20;

// A flying rock's move: turned to its heading, stepped along its own x axis, then given its
// tumble; x and y read back from the model.
void flyAlong(enemybase& e, float pitch, float yaw, float roll) {
    // Without a model nothing moves, and x and y keep their last values.
    if (e.entity == nullptr) return;
    RotateEntity(e.entity, 0, 0, -e.Angle);
    MoveEntity(e.entity, e.speed, 0, 0);
    // The next call turns the model back to its heading before moving it, so the tumble spins the
    // model without bending its path.
    RotateEntity(e.entity, pitch, yaw, roll);
    e.x = EntityX(e.entity, 1);
    // Back into the game's y sign.
    e.y = -EntityY(e.entity, 1);
}

std::shared_ptr<glshrap> blast(float x, float y, float size) {
    return bigexplosion::Create(x, y, 0, 0, 0, 0, size, 0, 0, 0);
}

int randInt(int lo, int hi) { return platform::Rand(lo, hi); }
float randF(int lo, int hi) { return static_cast<float>(platform::Rand(lo, hi)); }

}  // namespace

// size is truncated to int, so 2.9 makes a fragment (2).
std::shared_ptr<vortexasteroid> vortexasteroid::Create(float orbitRadius, float size, const std::string&, float speed,
                                                       float angle, float) {
    auto v = std::make_shared<vortexasteroid>();
    v->radius = orbitRadius;
    v->size = static_cast<int>(size);
    // Non-fragments start at 10 and their first Update lifts them to 11, so only fragments get a
    // grace period. Counting from 0, a fragment ignores shots through its tenth Update and can be
    // hit from its eleventh.
    v->colltime = v->size == kFragment ? 0 : kGrace;
    v->speed = speed;
    v->Angle = angle;
    const OrbitPoint at = pointOnOrbit(kDriftingRocksCentreX, kDriftingRocksCentreY, orbitRadius, orbitRadius, angle);
    v->x = at.x;
    v->y = at.y;
    // Empty box until the first Update places one.
    v->collrect = rect{0, 0, 0, 0};
    v->canHitTraps = 1;
    // For example, size 1 gets energy 3 and value 30, and size 2 gets energy 1 and value 10.
    v->energy = rockRow(v->size).energy;
    v->value = rockRow(v->size).value;
    return v;
}

int vortexasteroid::Update(player&, EnemyList&, float, RescuableList&) {
    colltime += 1;
    // orbit drives the tumble: 6 degrees a tick on pitch and roll.
    orbit += 6;
    if (entity != nullptr) RotateEntity(entity, static_cast<float>(orbit), 0, static_cast<float>(orbit));
    // One unit of radius a tick at every speed, 0 included.
    stepOrbit(Angle, -speed, radius, -1);
    const OrbitPoint at = pointOnOrbit(kDriftingRocksCentreX, kDriftingRocksCentreY, radius, radius, Angle);
    x = at.x;
    y = at.y;
    if (entity != nullptr) {
        PositionEntity(entity, x, -y, 0);
        // The box follows the model's world position as read back, not x and y.
        collrect = centredBox(EntityX(entity, 1), -EntityY(entity, 1), kRockBox);
    } else {
        collrect = centredBox(x, y, kRockBox);
    }
    // Removed once the spiral reaches the centre, at a radius of 0 or less.
    return radius <= 0 ? 1 : 0;
}

int vortexasteroid::checkcollisions(const rect& r) {
    // During the grace period shots pass through without reaching the base test.
    if (colltime <= kGrace) return 0;
    return enemybase::checkcollisions(r);
}

int vortexasteroid::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList& glshriplist) {
    energy -= amount;
    if (energy > 0) return 0;
    // spawned guards the products. A second lethal call before the rock leaves the list adds no
    // more pieces, though the blast below is still added each time.
    if (spawned == 0) {
        spawned = 1;
        if (size == 1) {
            for (int i = 0; i < kDriftingRocksPieces; ++i) {
                // Each fragment gets a radius within 30 of this rock's, a speed of 1.0 to 2.0 and
                // an angle within 10 degrees of this rock's. For example, radius 300 gives
                // fragments between 270 and 330.
                const float r = radius + randF(-30, 30);
                const float s = 1.5f + platform::Rnd(-0.5f, 0.5f);
                const float a = Angle + randF(-10, 10);
                enemylist.addLast(vortexasteroid::Create(r, kFragment, "", s, a, 0));
            }
        } else if (size == 3 || size == 4) {
            // Size 3 fires six "ball" bullets at speed 5.3 to 6; size 4 fires ten bullets at speed
            // 2.3 to 3.
            const MineBurst& burst = size == 3 ? kSpikedBurst : kMineBurst;
            for (int i = 0; i < burst.count; ++i) {
                // Bullets start scattered within 30 of the rock on each axis, headed at Angle +
                // 270, give or take 10 degrees.
                const float bx = x + randF(-30, 30);
                const float by = y + randF(-30, 30);
                const float s = burst.speed + platform::Rnd(-0.7f, 0);
                const float h = Angle + 270 + randF(-10, 10);
                auto b = enemybullet::Create(bx, by, burst.look, s, h, 20);
                b->anglemod = burst.anglemod;
                enemylist.addLast(b);
            }
        }
    }
    glshriplist.addLast(blast(x, y, 80));
    return 1;
}

// One white explosion; always 0.
int vortexasteroid::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 12, 0, 0, 0));
    return 0;
}

int vortexasteroid::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // Only size-3 mines with a model, and only on every fourth value of colltime, which Update
    // raises by 1 a tick.
    if (size != 3 || colltime % 4 != 0 || entity == nullptr) return 0;
    const float wx = EntityX(entity, 1);
    // Model-space y, not negated: both sparks are placed in the model's frame.
    const float wy = EntityY(entity, 1);
    glshriplist.addLast(glshrap::Create(wx, wy, Angle + 90, 1, 0.8f, 0.1f, 2, 1, 0, 0));
    glshriplist.addLast(glshrap::Create(wx, wy, Angle + 90, 1, 0.3f, 0.1f, 2, 1, 0, 0.8f));
    return 0;
}

int vortexasteroid::createEnt() {
    entity = buildModel(rockRow(size).look, x, y);
    // With docoll 0 the model gets neither a collision type nor a radius.
    if (entity != nullptr && docoll == 1) {
        EntityType(entity, 1);
        EntityRadius(entity, 20);
    }
    return 0;
}

std::shared_ptr<asteroid11a> asteroid11a::Create(float x, float y, const std::string&, float speed, float angle,
                                                 float scl) {
    auto a = std::make_shared<asteroid11a>();
    a->x = x;
    a->y = y;
    a->speed = speed;
    a->Angle = angle;
    a->scl = scl;
    // A big rock takes 5 energy; a small one takes 1.
    a->energy = scl == kBigScl ? 5 : 1;
    a->value = 100;
    // Random start tumble, so rocks made together do not spin in step.
    a->orbit = randInt(0, 359);
    a->collrect = rect{0, 0, 0, 0};
    return a;
}

int asteroid11a::Update(player&, EnemyList&, float, RescuableList&) {
    orbit += 1;
    // One degree a tick on all three axes.
    const auto tumble = static_cast<float>(orbit);
    flyAlong(*this, tumble, tumble, tumble);
    collrect = centredBox(x, y, scl == kBigScl ? kFlyingBoxBig : kFlyingBoxSmall);
    life -= 1;
    // life starts at 200, so Update returns 1 on its 200th call.
    return life <= 0 ? 1 : 0;
}

int asteroid11a::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList& glshriplist) {
    energy -= amount;
    if (energy > 0) return 0;
    // A lethal hit on a rock already destroyed (two lethal calls before it leaves the list)
    // neither splits it again nor blasts again: a big one always makes six.
    if (doneex == 1) return 1;
    doneex = 1;
    if (scl == kBigScl) {
        // "r", "b", "u" twice: straight, turned back by 120 and on by 120
        const std::array<const char*, kSmallCount> names = {"r", "b", "u", "r", "b", "u"};
        const std::array<float, 3> shifts = {0, -120, 120};
        for (int i = 0; i < kSmallCount; ++i) {
            // i % 3 picks the shift: pieces 0 and 3 get 0, pieces 1 and 4 get -120, and pieces 2
            // and 5 get 120.
            const float shift = shifts[static_cast<std::size_t>(i % 3)];
            // alpha and beta are drawn separately, so the start offset (30 sin alpha, 30 cos beta)
            // can fall anywhere within 30 on each axis rather than on a circle.
            const float alpha = randF(0, 359) + shift;
            const float beta = randF(0, 359) + shift;
            // Speed is 1 to 4; the heading is random plus the same shift.
            const float s = randF(1, 4);
            const float h = randF(0, 359) + shift;
            enemylist.addLast(asteroid11a::Create(x + 30 * sinDeg(alpha), y + 30 * cosDeg(beta),
                                                  names[static_cast<std::size_t>(i)], s, h, 10));
        }
    }
    // Only a big rock blasts; a small one's death shows through makeExplosions.
    if (scl == kBigScl) glshriplist.addLast(blast(x, y, 60));
    return 1;
}

int asteroid11a::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    // A big rock adds no explosion here, since it had its blast in damage.
    if (scl == kBigScl) return 0;
    auto e = explosion::Create(x, y, 1, platform::Rnd(0.7f, 1), 0, 16, 10, 0, 0, 0);
    e->doring = 0;
    explosionlist.addLast(e);
    return 0;
}

int asteroid11a::createEnt() {
    // Each axis scale varies by up to 3 on its own, so a small rock (scl 10) measures 7 to 13 on
    // each axis.
    const float sx = scl + randF(-3, 3);
    const float sy = scl + randF(-3, 3);
    const float sz = scl + randF(-3, 3);
    entity = buildModel({.mesh = &asteroid1mesh, .scale = {sx, sy, sz}, .texture = &astex}, x, y);
    return 0;
}

std::shared_ptr<flamingcauli> flamingcauli::Create(float x, float y, const std::string&, float speed, float angle,
                                                   float scl) {
    auto c = std::make_shared<flamingcauli>();
    c->x = x;
    c->y = y;
    c->speed = speed;
    c->Angle = angle;
    c->scl = scl;
    // One energy: any hit of 1 or more kills it.
    c->energy = 1;
    c->value = 100;
    c->orbit = randInt(0, 359);
    c->canHitTraps = 1;
    c->collrect = rect{0, 0, 0, 0};
    return c;
}

int flamingcauli::Update(player&, EnemyList&, float, RescuableList&) {
    orbit += 6;
    const auto t = static_cast<float>(time);
    // Pitch follows time, yaw turns by half the speed per tick of time, and roll follows orbit at
    // 6 a tick. time is read before it is raised, so the first call uses 0.
    flyAlong(*this, t, 0.5f * speed * t, static_cast<float>(orbit));
    collrect = centredBox(x, y, kFlyingBoxBig);
    time += 1;
    life -= 1;
    // life starts at 300, so Update returns 1 on its 300th call.
    return life <= 0 ? 1 : 0;
}

int flamingcauli::damage(float amount, ShrapList&, EnemyList&, GlShrapList& glshriplist) {
    energy -= amount;
    if (energy > 0) return 0;
    glshriplist.addLast(blast(x, y, 60));
    return 1;
}

int flamingcauli::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // On every fourth value of time, adds a flame at (x, -y) with alpha 0.4.
    if (time % 4 != 0) return 0;
    auto flame = flameexplosion::Create(x, -y, 1, 1, 1, 0, 30, 0, 0, 0);
    flame->Alpha = 0.4f;
    glshriplist.addLast(flame);
    return 0;
}

int flamingcauli::createEnt() {
    entity = buildModel({.mesh = &caulimesh, .scale = {13, 13, 13}, .texture = &brushedtex}, x, y);
    return 0;
}
