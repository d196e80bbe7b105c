/*
 * Turns a look name into one row of a table, and that row drives every later step of a grunt: its
 * model, its trail sparks and its special habits. Create looks the name up and stores the row's
 * 1-based index in m; the methods that need the look map m back through gruntLookOf. Update moves
 * the grunt one step. In the surging mode (behaviour 2) it steps the position and places the model
 * after it; in the steady chase it moves the model and reads the position back from it. Every 4th
 * tick addeffects builds the row's sparks through makeSpark, and damage fires any death bullets
 * once.
 */
#include "enemies/grunt.h"

#include <array>
#include <string_view>
#include <vector>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

using platform::Rand;
using platform::Rnd;

namespace {

// One colour channel of a spark drawn afresh for every spark: whole numbers unless `real`.
struct RandomChannel {
    // Used directly as an index into the spark's rgb, so only 0, 1 and 2 are meaningful; a
    // negative value leaves the colour as given.
    int channel = -1;  // 0 red, 1 green, 2 blue; -1 none
    // For whole-number channels both bounds are cast to int before Rand is called, so any fraction
    // is dropped.
    float lo = 0, hi = 0;
    bool real = false;
};

// One trail spark of an emission. Its place is the grunt's centre, or the point (k1, k2, a)
// turns with the heading: (x - k2 sin(a - Angle), -y - k1 cos(a - Angle)) in world units.
struct GruntTrailSpark {
    // Passed unchanged to glshrap::Create; the rows mix 0..255 values with 0..1 values (grunt6 and
    // grunt10 use 1, 0, 0 with a fractional green).
    std::array<float, 3> rgb;
    RandomChannel random = {};
    float scale = 0, speed = 0;
    bool offset = false;
    float k1 = 0, k2 = 0, a = 0;
    float texv = 0;  // atlas cell (0, texv)
    int grow = 0, shrink = 0, moving = 1;
    float growmod = 0;  // 0 keeps the spark's own
};

struct GruntLook {
    std::string_view name;
    ModelLook model;
    // Read only in the surging mode, where the model's z rotation is angleoffset - Angle.
    int angleoffset;
    std::vector<GruntTrailSpark> sparks;
    bool quietAtBehaviourZero = false;  // no trail while behaviour is 0
    bool accelerates = false;           // speed + 0.01 a tick, without limit
    bool tumbles = false;               // the model spins on all axes after each step
    bool spreadsAtDeath = false;        // three bullets 5 degrees apart when it dies
    bool generated = false;             // isgen, time 60 from the start, counts as a triple
};

constexpr std::array<float, 3> kGruntOrange = {1, 0.6f, 0};
constexpr RandomChannel kAnyGreen = {.channel = 1, .lo = 0, .hi = 255};
const GruntTrailSpark kFlame = {.rgb = {255, 0, 0}, .random = kAnyGreen, .scale = 2, .speed = 0};
const GruntTrailSpark kGreen = {.rgb = {0, 255, 0}, .scale = 2.5f, .speed = 0};

// A spark placed on the hull at (k1, k2, a).
GruntTrailSpark onHull(GruntTrailSpark s, float k1, float k2, float a) {
    s.offset = true;
    s.k1 = k1;
    s.k2 = k2;
    s.a = a;
    return s;
}

constexpr RandomChannel kAnyBlue100 = {.channel = 2, .lo = 0, .hi = 100};

// Their order is the look number m - 1.
// clang-format off
const std::array<GruntLook, 15> kGruntLooks = {{
    {.name = "g", .model = {.mesh = &grunt1mesh, .scale = {12, 9, 12}}, .angleoffset = 90, .sparks = {},
     .generated = true},
    {.name = "grunt1", .model = {.mesh = &newg1mesh, .scale = {18, 14, 15}, .texture = &metaltex2tex, .fx = 1},
     .angleoffset = 90, .sparks = {kFlame}},
    {.name = "grunt2", .model = {.mesh = &newg2mesh, .scale = {18, 18, 18}, .texture = &metaltex},
     .angleoffset = 90, .sparks = {{.rgb = kGruntOrange, .scale = 2.5f, .speed = 1, .grow = 1}},
     .quietAtBehaviourZero = true},
    {.name = "grunt3", .model = {.mesh = &newgrunt3mesh, .scale = {14, 14, 14}, .texture = &metaltex, .fx = 1},
     .angleoffset = 180, .sparks = {kGreen}},
    {.name = "grunt4", .model = {.mesh = &newgrunt4mesh, .scale = {20, 20, 20}, .texture = &metaltex2tex},
     .angleoffset = 180, .sparks = {kGreen}},
    {.name = "grunt5",
     .model = {.mesh = &newgrunt5mesh, .scale = {18, 18, 18}, .texture = &metaltex, .fx = 1, .blend = 3},
     .angleoffset = 0,
     .sparks = {onHull({.rgb = {0, 255, 0}, .random = kAnyBlue100, .scale = 3.5f, .speed = 1, .shrink = 1,
                        .growmod = 0.2f}, -18, 18, 155),
                onHull({.rgb = {0, 255, 0}, .random = kAnyBlue100, .scale = 3.5f, .speed = 1, .shrink = 1,
                        .growmod = 0.2f}, -18, 18, 45),
                onHull({.rgb = {255, 0, 0}, .scale = 0.7f, .speed = 0, .moving = 0}, -12.5f, -12.5f, 90)}},
    {.name = "grunt6", .model = {.mesh = &newgrunt6mesh, .scale = {14, 14, 14}, .texture = &metaltex2tex, .fx = 1},
     .angleoffset = 0,
     .sparks = {{.rgb = {1, 0, 0}, .random = {.channel = 1, .lo = 0.1f, .hi = 0.7f, .real = true},
                          .scale = 3, .speed = 1, .shrink = 1, .growmod = 0.2f}}},
    {.name = "grunt7", .model = {.mesh = &newgrunt7mesh, .scale = {10, 13, 13}, .texture = &metaltex2tex, .fx = 1},
     .angleoffset = 0,
     .sparks = {onHull({.rgb = {0, 255, 0}, .random = {.channel = 0, .lo = 0, .hi = 250}, .scale = 2, .speed = 1},
                       -10, 10, 90)}},
    {.name = "grunt8",
     .model = {.mesh = &newgrunt8mesh, .scale = {11, 11, 11}, .texture = &metaltex2tex, .fx = 1, .blend = 3},
     .angleoffset = 0,
     .sparks = {onHull({.rgb = kGruntOrange, .scale = 2, .speed = 1, .texv = 0.8f, .shrink = 1, .moving = 0},
                       -15, 15, 90),
                {.rgb = kGruntOrange, .scale = 3, .speed = 1, .shrink = 1}}},
    {.name = "grunt9", .model = {.mesh = &newgrunt9mesh, .scale = {14, 14, 14}}, .angleoffset = 0,
     .sparks = {onHull({.rgb = {255, 0, 0}, .random = kAnyGreen, .scale = 2, .speed = 1}, -10, 10, 90)}},
    {.name = "grunt10", .model = {.mesh = &newgrunt102mesh, .scale = {10, 10, 10}, .texture = &metaltex},
     .angleoffset = 0,
     .sparks = {onHull({.rgb = {1, 0, 0}, .random = {.channel = 1, .lo = 0.5f, .hi = 0.8f, .real = true},
                        .scale = 2, .speed = 1, .shrink = 1, .moving = 0}, 5, -5, 90)},
     .tumbles = true},
    {.name = "grunt11", .model = {.mesh = &grunt11mesh, .scale = {14, 14, 14}}, .angleoffset = 0,
     .sparks = {onHull({.rgb = {255, 255, 0}, .random = kAnyBlue100, .scale = 2.5f, .speed = 1}, -30, 30, 160),
                onHull({.rgb = {255, 255, 0}, .random = kAnyBlue100, .scale = 2.5f, .speed = 1}, -30, 30, 20)}},
    {.name = "grunt12", .model = {.mesh = &newgrunt12mesh, .scale = {14, 14, 14}, .texture = &metaltex2tex},
     .angleoffset = 0,
     .sparks = {onHull({.rgb = {255, 0, 0}, .random = kAnyGreen, .scale = 2, .speed = 1}, 6, -6, 90)}},
    {.name = "grunt13", .model = {.mesh = &newgrunt13mesh, .scale = {14, 14, 14}, .texture = &metaltex},
     .angleoffset = 0, .sparks = {kFlame}, .accelerates = true},
    {.name = "grunt14",
     .model = {.mesh = &mesh14cgrunt, .scale = {25, 25, 25}, .texture = &metaltex, .colour = {100, 200, 255}},
     .angleoffset = 0,
     .sparks = {{.rgb = {255, 0, 0}, .random = kAnyGreen, .scale = 2.5f, .speed = 1, .moving = 0}},
     .tumbles = true, .spreadsAtDeath = true},
}};
// clang-format on

constexpr std::size_t kFallbackLook = 1;  // "grunt1"

// Searches the table in order for an exact name match; returns nullptr when nothing matches, and
// Create then falls back to grunt1.
const GruntLook* findLook(std::string_view name) {
    for (const GruntLook& look : kGruntLooks)
        if (look.name == name) return &look;
    return nullptr;
}

// m 1..15 maps to row m - 1; anything else, such as the default m of 0 on a grunt not made by
// Create, falls back to the "grunt1" row, so every grunt resolves to some look.
const GruntLook& gruntLookOf(int m) {
    const bool known = m >= 1 && m <= static_cast<int>(kGruntLooks.size());
    return kGruntLooks[known ? static_cast<std::size_t>(m - 1) : kFallbackLook];
}

// The spark's random values are drawn in the order the rule names them: the heading's spread,
// then the colour, then the spark's own (its spin and speed, drawn as it is made).
std::shared_ptr<glshrap> makeSpark(const grunt& g, const GruntTrailSpark& s) {
    float px = g.x;
    float py = -g.y;
    // Example: k1 -18, k2 18, a 155, with Angle also 155: sin 0 = 0 and cos 0 = 1, so px = x and
    // py = -y + 18.
    if (s.offset) {
        px = g.x - s.k2 * sinDeg(s.a - g.Angle);
        py = -g.y - s.k1 * cosDeg(s.a - g.Angle);
    }
    // Points backwards from the heading (hence -180) with a random ±5 degree spread. The heading
    // is negated because world y is the game's y flipped.
    const float angle = -g.Angle + static_cast<float>(Rand(-5, 5)) - 180;
    std::array<float, 3> rgb = s.rgb;
    // This colour draw comes after the spread draw, as the comment above makeSpark requires.
    if (s.random.channel >= 0) {
        rgb[static_cast<std::size_t>(s.random.channel)] =
            s.random.real ? Rnd(s.random.lo, s.random.hi)
                          : static_cast<float>(Rand(static_cast<int>(s.random.lo), static_cast<int>(s.random.hi)));
    }
    auto spark = glshrap::Create(px, py, angle, rgb[0], rgb[1], rgb[2], s.scale, s.speed, 0, s.texv);
    spark->grow = s.grow;
    spark->shrink = s.shrink;
    spark->moving = s.moving;
    // A growmod of 0 in the table leaves glshrap's own growmod in place.
    if (s.growmod != 0) spark->growmod = s.growmod;
    return spark;
}

// Sides of the centred collision box: 30 while surging, 20 while chasing.
constexpr float kSurgeBox = 30;
constexpr float kChaseBox = 20;

}  // namespace

std::shared_ptr<grunt> grunt::Create(float x, float y, const std::string& look, float speed, float angle, float mode) {
    auto g = std::make_shared<grunt>();
    // A random start phase means grunts created together need not wobble in step.
    g->orbit = Rand(0, 359);
    const GruntLook* row = findLook(look);
    if (row == nullptr) {
        platform::debugLog("grunt: unknown look \"" + look + "\", made as grunt1");
        row = &kGruntLooks[kFallbackLook];
    }
    g->x = x;
    g->y = y;
    g->speed = speed;
    g->Angle = angle;
    g->energy = 1;
    g->value = 10;
    g->collrect = rect{0, 0, 0, 0};
    g->behaviour = static_cast<int>(mode);
    // Pointer difference from the start of the table gives the row index; "grunt5" sits at index
    // 5, so m becomes 6.
    g->m = static_cast<int>(row - kGruntLooks.data()) + 1;
    g->angleoffset = row->angleoffset;
    if (row->generated) {
        g->isgen = 1;
        g->time = 60;
    }
    return g;
}

int grunt::Update(player& p1, EnemyList&, float, RescuableList&) {
    const GruntLook& look = gruntLookOf(m);
    // The ship's y is negated here because headingTo works in the world's flipped y.
    if (constantdirection != 1) Angle = headingTo(x, y, p1.x, -p1.y);
    if (look.accelerates) speed += 0.01f;
    radius = speed;
    // addeffects reads time to emit trails on every 4th tick.
    time += 1;
    // At 6 degrees a tick the wave repeats every 60 ticks.
    orbit += 6;
    const float phase = static_cast<float>(orbit);
    const float wave = sinDeg(phase);

    if (behaviour == 2) {
        // The step swings between 0 and twice the speed; for speed 2 it is 4 at the wave's peak
        // and 0 at its trough, which gives the surge.
        radius = speed + speed * wave;
        stepAlong(*this, radius);
        if (entity != nullptr) {
            RotateEntity(entity, 30 * wave, 30 * wave, static_cast<float>(angleoffset) - Angle);
            PositionEntity(entity, x, -y, 0);
        }
        collrect = rect{x - kSurgeBox / 2, y - kSurgeBox / 2, kSurgeBox, kSurgeBox};
        return 0;
    }

    // The steady chase moves the model, nose wobbling, along its own x axis (the roll points
    // it along the heading) and reads the grunt's position back from it.
    if (entity == nullptr) return 0;
    // The pitch is a small nod around -100 degrees that follows the wave; the roll of -Angle turns
    // the model's x axis along the heading.
    RotateEntity(entity, angleBetween(0, 0, 10, 1.5f * wave) - 100, 0, -Angle);
    MoveEntity(entity, radius, 0, 0);
    if (look.tumbles) RotateEntity(entity, phase, phase, phase);
    // Moving along a pitched or tumbled axis can leave z non-zero, so the model is pinned back to
    // the z = 0 plane.
    if (EntityZ(entity) != 0) PositionEntity(entity, EntityX(entity), EntityY(entity), 0);
    // Reads global coordinates and flips y back into the game's frame.
    x = EntityX(entity, 1);
    y = -EntityY(entity, 1);
    collrect = rect{x - kChaseBox / 2, y - kChaseBox / 2, kChaseBox, kChaseBox};
    return 0;
}

int grunt::checkselfcollisions(EnemyList& enemylist) {
    if (behaviour == 2)
        separationPush(*this, enemylist);
    else
        modelSeparationPush(*this, enemylist);
    return 0;
}

int grunt::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList&) {
    energy -= amount;
    // A grunt that survives returns 0; a kill returns 1.
    if (energy > 0) return 0;
    // Each death fan is guarded by its own flag, so a repeated damage call on a dead grunt does
    // not fire it again.
    if (burst == 1) {
        burst = 0;
        fireBulletFan(enemylist, x, y, "", 2.5f, 20, Angle, 0, 45, 8);
    }
    if (gruntLookOf(m).spreadsAtDeath && spawned == 0) {
        spawned = 1;
        fireBulletFan(enemylist, x, y, "", 2.5f, 20, Angle, -5, 5, 3);
    }
    return 1;
}

int grunt::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // When drawtrails is not 1, no sparks are made at all.
    if (drawtrails != 1 || time % 4 != 0) return 0;
    const GruntLook& look = gruntLookOf(m);
    if (look.quietAtBehaviourZero && behaviour == 0) return 0;
    // One spark per table entry, in table order, so the random draws also follow that order.
    for (const GruntTrailSpark& s : look.sparks) glshriplist.addLast(makeSpark(*this, s));
    return 0;
}

int grunt::createEnt() {
    // Builds the look's model at the grunt's current x and y.
    entity = buildModel(gruntLookOf(m).model, x, y);
    return 0;
}

int grunt::tripleval() { return gruntLookOf(m).generated ? 1 : 0; }
