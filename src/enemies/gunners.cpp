// The aiming gunners. Seven members (all but fourway) take the same tick, read from their row:
// count and aim at the ship, creep, nod, fire the volley when it is due, keep the box. Where a
// member differs in a step (threeway's sway, spinner's turning ring, evillauncher's pods and
// end) it overloads that step below; fourway is told on its own at the end.
#include "enemies/gunners.h"

#include <array>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/evilrescuable.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "stages/stage_params.h"

using platform::Rand;
using platform::Rnd;

namespace {

// The bullets a member fires when its volley is due: one per offset from the heading.
struct Volley {
    const char* look = "";
    float radius = 20;  // starting distance from the gunner
    std::array<float, 3> offsets = {0, 0, 0};
    int count = 1;   // offsets used
    int spread = 0;  // a random whole -spread..spread degrees added to the heading per volley
};

struct GunnerRow {
    int energy, value;
    float box;      // collision box, centred
    float nodK;     // the nod's K: 6 nods deeper than 10
    float burstSize;
    std::array<int, 3> burstColour;  // (255, 255, 255) is the fire-coloured burst
    ModelLook look;
    Volley volley = {};
    int isRingshot = 0;  // the flag the scripts of some stages look for
};

constexpr std::array<int, 3> kGunnersGrey = {150, 150, 150};
constexpr std::array<int, 3> kGunnersFire = {255, 255, 255};
constexpr std::array<float, 3> scaled(float s) { return {s, s, s}; }

// clang-format off
const GunnerRow kGunnersMinigunner = {.energy = 5, .value = 50, .box = 14, .nodK = 6, .burstSize = 12, .burstColour = kGunnersFire,
    .look = {.mesh = &newminigunnermesh, .scale = scaled(30), .texture = &metaltex, .colour = kGunnersGrey, .fx = 1}};
const GunnerRow kGunnersTank = {.energy = 12, .value = 120, .box = 60, .nodK = 6, .burstSize = 20, .burstColour = kGunnersFire,
    .look = {.mesh = &newminigunnermesh, .scale = scaled(32), .texture = &metaltex2tex, .colour = kGunnersGrey, .fx = 1,
             .blend = 3},
    .volley = {.radius = 50, .spread = 5}};
const GunnerRow kGunnersThreeway = {.energy = 1, .value = 50, .box = 30, .nodK = 10, .burstSize = 12, .burstColour = kGunnersFire,
    .look = {.mesh = &newthreewaymesh, .scale = scaled(12), .texture = &metaltex, .colour = kGunnersGrey},
    .volley = {.offsets = {0, -45, 45}, .count = 3}};
const GunnerRow kGunnersTriplering = {.energy = 5, .value = 50, .box = 30, .nodK = 10, .burstSize = 12, .burstColour = kGunnersFire,
    .look = {.mesh = &tripleringmesh, .scale = scaled(13), .colour = kGunnersGrey, .fx = 1},
    .volley = {.look = "ring", .offsets = {0, -45, 45}, .count = 3}};
const GunnerRow kGunnersRingshot = {.energy = 3, .value = 30, .box = 30, .nodK = 10, .burstSize = 10,
    .burstColour = {255, 255, 0},
    .look = {.mesh = &newringshotmesh, .scale = scaled(13), .texture = &metaltex2tex, .fx = 1},
    .volley = {.look = "ring"}, .isRingshot = 1};
const GunnerRow kGunnersSpinner = {.energy = 20, .value = 400, .box = 60, .nodK = 10, .burstSize = 25, .burstColour = kGunnersFire,
    .look = {.mesh = &newspinmesh, .scale = scaled(15), .texture = &metaltex, .colour = kGunnersGrey, .blend = 3}};
const GunnerRow kEvillauncher = {.energy = 1, .value = 30, .box = 20, .nodK = 10, .burstSize = 12,
    .burstColour = kGunnersFire,
    .look = {.mesh = &newevillaunchermesh, .scale = scaled(13), .texture = &metaltex2tex, .colour = kGunnersGrey, .fx = 1}};
const GunnerRow kGunnersFourway = {.energy = 10, .value = 100, .box = 40, .nodK = 10, .burstSize = 20, .burstColour = kGunnersFire,
    .look = {.mesh = &newfourwaymesh, .scale = scaled(15), .texture = &metaltex, .colour = kGunnersGrey, .fx = 1}};
// clang-format on

template <class G>
std::shared_ptr<G> makeGunner(const GunnerRow& row, float x, float y, float speed, float firerate) {
    auto g = std::make_shared<G>();
    g->collrect = rect{0, 0, 0, 0};
    g->energy = static_cast<float>(row.energy);
    g->value = row.value;
    g->firerate = firerate;
    g->speed = speed;
    g->x = x;
    g->y = y;
    g->isRingshot = row.isRingshot;
    return g;
}

int deathBurst(const enemybase& g, const GunnerRow& row, ExplosionList& explosionlist) {
    const auto& c = row.burstColour;
    explosionlist.addLast(explosion::Create(g.x, g.y, static_cast<float>(c[0]), static_cast<float>(c[1]),
                                            static_cast<float>(c[2]), 16, row.burstSize, 0, 0, 0));
    return 0;
}

// The steps of the shared tick a member may have its own way of.

// Before the nod: threeway sways its aim, spinner turns its gun ring.
void beforeNod(enemybase&) {}
void beforeNod(threeway& g) {
    if (g.useamod == 1) g.amod = 10 * sinDeg(static_cast<float>(g.attacktimer));
}
void beforeNod(spinner& g) { g.ang += g.spinspeed; }

// The model's roll shows the heading; spinner's shows its gun ring.
float nodRoll(const enemybase& g) { return -g.Angle; }
float nodRoll(const spinner& g) { return -g.ang; }

// The row's volley along the heading (threeway's swayed by amod).
float volleyHeading(const enemybase& g) { return g.Angle; }
float volleyHeading(const threeway& g) { return g.Angle + g.amod; }

template <class G>
void gunnersFire(G& g, const GunnerRow& row, EnemyList& enemylist, float levelEnemyFactor) {
    const Volley& v = row.volley;
    float heading = volleyHeading(g);
    if (v.spread != 0) heading += static_cast<float>(Rand(-v.spread, v.spread));
    for (std::size_t i = 0; i < static_cast<std::size_t>(v.count); ++i)
        enemylist.addLast(enemybullet::Create(g.x, g.y, v.look, levelEnemyFactor, heading + v.offsets[i], v.radius));
}
// The cross of four at ang, ang + 270, ang + 180, ang + 90, each starting 60 out.
void gunnersFire(spinner& g, const GunnerRow&, EnemyList& enemylist, float levelEnemyFactor) {
    fireRing(enemylist, g.x, g.y, "", levelEnemyFactor, g.ang, 4, 60, true);
}
void gunnersFire(evillauncher& g, const GunnerRow&, EnemyList& enemylist, float) {
    enemylist.addLast(evilrescuable::Create(g.x, g.y, "", evilrescuablespeed, 0, 0));
    g.shot += 1;
}

// Only evillauncher ends by itself: in the tick of its eleventh pod.
int finished(const enemybase&) { return 0; }
int finished(const evillauncher& g) { return g.shot > 10 ? 1 : 0; }

template <class G>
int gunnerTick(G& g, const GunnerRow& row, const player& p1, EnemyList& enemylist, float levelEnemyFactor) {
    aimAndCreep(g, p1);
    beforeNod(g);
    nodModel(g, row.nodK, nodRoll(g));
    if (volleyDue(g)) gunnersFire(g, row, enemylist, levelEnemyFactor);
    g.collrect = centredBox(g.x, g.y, row.box);
    return finished(g);
}

}  // namespace

// Each member: its Create, tick, model and burst from its row.
#define GUNNER_FROM_ROW(G, row)                                                                             \
    std::shared_ptr<G> G::Create(float x, float y, const std::string&, float speed, float, float firerate) { \
        return makeGunner<G>(row, x, y, speed, firerate);                                                   \
    }                                                                                                       \
    int G::Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList&) {               \
        return gunnerTick(*this, row, p1, enemylist, levelEnemyFactor);                                     \
    }                                                                                                       \
    int G::createEnt() {                                                                                    \
        entity = buildModel(row.look, x, y);                                                                \
        return 0;                                                                                           \
    }                                                                                                       \
    int G::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {                         \
        return deathBurst(*this, row, explosionlist);                                                       \
    }

GUNNER_FROM_ROW(minigunner, kGunnersMinigunner)
GUNNER_FROM_ROW(tank, kGunnersTank)
GUNNER_FROM_ROW(threeway, kGunnersThreeway)
GUNNER_FROM_ROW(triplering, kGunnersTriplering)
GUNNER_FROM_ROW(ringshot, kGunnersRingshot)
GUNNER_FROM_ROW(spinner, kGunnersSpinner)
GUNNER_FROM_ROW(evillauncher, kEvillauncher)
#undef GUNNER_FROM_ROW

// Trails. The random values are drawn in the order the pieces name them.

int minigunner::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % 4 == 0) glshriplist.addLast(swellingGlow(*this, 1.5f));
    return 0;
}

int tank::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % 4 == 0) glshriplist.addLast(swellingGlow(*this, 3));
    return 0;
}

// A red glow every tick while the aim sways.
int threeway::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (useamod != 1) return 0;
    const float angle = static_cast<float>(Rand(0, 359));
    auto glow = glshrap::Create(x, -y, angle, 1, 0, 0, 3, 0, 0, 0);
    glow->speedmod = 0;
    glshriplist.addLast(glow);
    return 0;
}

// A shrinking spark thrown along the heading every 4th tick, and the orange glow every 24th.
int ringshot::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (drawparts != 1 || time % 4 != 0) return 0;
    const float angle = -Angle + static_cast<float>(Rand(-5, 5));
    const float green = Rnd(0.1f, 0.6f);
    auto spark = glshrap::Create(x, -y, angle, 1, green, 0, 2, 1, 0, 0);
    spark->shrink = 1;
    spark->z = 10;
    glshriplist.addLast(spark);
    if (time % 24 == 0) glshriplist.addLast(swellingGlow(*this, 1.5f));
    return 0;
}

// A green glow that swells in place, every 4th tick.
int evillauncher::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % 4 != 0) return 0;
    auto glow = glshrap::Create(x, -y, 0, 0, 1, 0, 1, 0, 0, 0.8f);
    glow->grow = 1;
    glow->moving = 0;
    glshriplist.addLast(glow);
    return 0;
}

// fourway

std::shared_ptr<fourway> fourway::Create(float x, float y, const std::string&, float speed, float, float firerate) {
    return makeGunner<fourway>(kGunnersFourway, x, y, speed, firerate);
}

int fourway::Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList&) {
    attacktimer += 1;
    time += 1;
    Angle = headingTo(x, y, p1.x, -p1.y);
    // the balls keep their own beat, every 10th tick, whatever firerate holds
    if (time % 10 == 0) fireHeadings(enemylist, x, y, "ball", levelEnemyFactor, 20, {0, 90, 180, 270});
    // each step is truncated (22 a tick, not 22.5, for firerate 4); a firerate of 0 or less
    // would divide by zero, so such a fourway does not spin
    if (firerate > 0) orbit = static_cast<int>(static_cast<float>(orbit) - 90 / firerate);
    if (entity == nullptr) return 0;
    // the step of speed is taken along the model's own x axis, turned to the ship
    RotateEntity(entity, 0, 0, -Angle);
    MoveEntity(entity, speed, 0, 0);
    const float nod = angleBetween(0, 0, 10, 1.5f * sinDeg(static_cast<float>(orbit))) - 100;
    RotateEntity(entity, nod, nod, static_cast<float>(orbit));
    x = EntityX(entity, 1);
    y = -EntityY(entity, 1);
    collrect = centredBox(x, y, kGunnersFourway.box);
    return 0;
}

int fourway::createEnt() {
    entity = buildModel(kGunnersFourway.look, x, y);
    return 0;
}

int fourway::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    return deathBurst(*this, kGunnersFourway, explosionlist);
}
