/*
 * Emits the sparks, particles and blasts around the ship for its arrival, respawn, death and
 * movement. Each run*Cue reads a session counter (canspawn, deathexcount, deathtimer or gametimer)
 * to decide what to add on the tick it is called. Sparks and big blasts go into glshriplist,
 * particles into spawnparticlelist, all placed from the ship entity's position read again for each
 * group. Nothing here removes an effect.
 */
#include "session/ship_cues.h"

#include <memory>

#include "app/degree_trig.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "engine3d/commands.h"
#include "engine3d/mesh.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/effects/particle.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/borderbase.h"

namespace {

struct ShipCuesColour {
    float r, g, b;
};
constexpr ShipCuesColour kShipCuesWhite{1, 1, 1};
constexpr ShipCuesColour kBlue{0.3f, 0.3f, 1};
constexpr ShipCuesColour kRed{1, 0, 0};

// The ship's hull in world coordinates (sparks) and its arena point (particles, big blasts).
struct ShipCuesShipPoint {
    float x, y;
};
// Entity position in world space; particles and big blasts negate y to get the arena point.
ShipCuesShipPoint shipWorld(const newgame& g) { return {EntityX(g.p1->entity, 1), EntityY(g.p1->entity, 1)}; }

std::shared_ptr<glshrap> addSpark(newgame& g, float x, float y, float angle, ShipCuesColour c, float scale, float speed = 0,
                                  float texoffsetx = 0, float texoffsety = 0) {
    auto spark = glshrap::Create(x, y, angle, c.r, c.g, c.b, scale, speed, texoffsetx, texoffsety);
    g.glshriplist.addLast(spark);
    return spark;
}

// A spark that stays and grows (the "bloom" of several cues).
void makeBloom(glshrap& spark) {
    spark.moving = 0;
    spark.grow = 1;
    spark.locked = 1;
}

enum class GroupKind { Arrival, Death };

// A random group: at a random angle a and distance d = 3 x (0..50) from the ship, sparks of a
// random scale s in [0.1, 1) at height 120.
void addSparkGroup(newgame& g, GroupKind kind) {
    const ShipCuesShipPoint ship = shipWorld(g);
    const float a = static_cast<float>(platform::Rand(0, 359));
    const float d = 3.0f * static_cast<float>(platform::Rand(0, 50));
    const float s = platform::Rnd(0.1f, 1.0f);
    const float x = ship.x + sinDeg(a) * d;
    const float y = ship.y + cosDeg(a) * d;
    // The group sits along (sin a, cos a), an angle measured from the y axis; 90 - a is the same
    // direction measured from the x axis, e.g. a = 30 gives a heading of 60.
    const float angle = 90 - a;
    const ShipCuesColour glow = kind == GroupKind::Arrival ? kBlue : kRed;
    const ShipCuesColour first = kShipCuesWhite;

    auto one = addSpark(g, x, y, angle, first, s);
    one->speedmod *= 0.5f;
    one->z = 120;
    auto two = addSpark(g, x, y, angle, glow, 3 * s);
    two->speedmod *= 0.5f;
    two->z = 120;
    if (kind == GroupKind::Death) {
        // Only death groups add this white spark, at twice the distance and with speed 6.
        auto far = addSpark(g, ship.x + sinDeg(a) * 2 * d, ship.y + cosDeg(a) * 2 * d, angle, kShipCuesWhite, s, 6);
        far->z = 120;
    }
    auto bloom = addSpark(g, x, y, angle, glow, s, 0, 0.4f);
    makeBloom(*bloom);
    bloom->z = 120;
}

void addSparkGroups(newgame& g, GroupKind kind, int count) {
    for (int i = 0; i < count; ++i) addSparkGroup(g, kind);
}

// The double ring: eight points at 60-degree steps (the last two repeat the first two), a
// shrinking spark at radius 50 in the ring's colour and a growing white one at radius 80.
struct DoubleRing {
    ShipCuesColour colour;
    float growFactor;
    float angleOffset;
};
constexpr DoubleRing kArrivalRing{kBlue, 3, -90};
constexpr DoubleRing kRespawnRing{kBlue, 3, 90};
constexpr DoubleRing kDeathRing{kRed, 5, 90};

void addDoubleRing(newgame& g, const DoubleRing& ring) {
    const ShipCuesShipPoint ship = shipWorld(g);
    for (int i = 0; i < 8; ++i) {
        const float a = 60.0f * static_cast<float>(i);
        // The heading turns opposite to the placement angle, shifted by angleOffset.
        const float angle = -60.0f * static_cast<float>(i) + ring.angleOffset;
        auto inner = addSpark(g, ship.x + sinDeg(a) * 50, ship.y + cosDeg(a) * 50, angle, ring.colour, 24, 1);
        inner->shrink = 1;
        inner->moving = 0;
        inner->growmod *= ring.growFactor;
        auto outer = addSpark(g, ship.x + sinDeg(a) * 80, ship.y + cosDeg(a) * 80, angle, kShipCuesWhite, 7, 1, 0.4f);
        makeBloom(*outer);
        outer->growmod *= -1;
    }
}

void addShipParticle(newgame& g, float radius) {
    const ShipCuesShipPoint ship = shipWorld(g);
    const float angle = static_cast<float>(platform::Rand(0, 359));
    // Radius comes from the caller, e.g. canspawn 15 in the arrival cue or 70 - 10 = 60 at respawn
    // count 10.
    g.spawnparticlelist.addLast(particle::Create(ship.x, -ship.y, angle, radius, 2, 1));
}

void addStillSpark(newgame& g, ShipCuesColour c, float alphaFactor) {
    const ShipCuesShipPoint ship = shipWorld(g);
    auto spark = addSpark(g, ship.x, ship.y, 0, c, 10);
    spark->moving = 0;
    spark->grow = 1;
    spark->Alpha *= alphaFactor;
}

// Eight white big explosions round the ship's arena point.
void addBigBlastRing(newgame& g, float radius) {
    const ShipCuesShipPoint ship = shipWorld(g);
    for (int i = 0; i < 8; ++i) {
        const float a = 60.0f * static_cast<float>(i);
        // With a = 60 × i, i = 6 and 7 land on 360 and 420, the same places as 0 and 60, so the
        // eight blasts cover six positions.
        g.glshriplist.addLast(bigexplosion::Create(ship.x + sinDeg(a) * radius, -ship.y + cosDeg(a) * radius, 0, 255,
                                                   255, 255, 1, 4, 0, 0));
    }
}

}  // namespace

void runArrivalCue(newgame& g) {
    const borderbase& stage = *g.currentStage();
    if (stage.camstartrad > 10 && stage.camstartrad < 20) {
        // Inside 10 < camstartrad < 20 this also needs camstartrad above 19, so only values
        // between 19 and 20 play it.
        if (stage.camstartrad > 19) playSound(playerrezin2snd, 1, 1.0f);
        // Every fourth canspawn value adds the zap and a quarter-alpha blue spark; the particle
        // comes on each tick of this range.
        if (g.canspawn % 4 == 0) playSound(zap2snd, 1, 0.6f);
        addShipParticle(g, static_cast<float>(g.canspawn));
        if (g.canspawn % 4 == 0) addStillSpark(g, kBlue, 0.25f);
    }
    if (g.canspawn > 2 && g.canspawn < 40) {
        // At canspawn 39 the flag is set yet that tick still adds its groups; later passes only
        // play the sound.
        if (g.donerespawnpop == 0) {
            if (g.canspawn == 39) g.donerespawnpop = 1;
            if (g.canspawn == 10) addDoubleRing(g, kArrivalRing);
            addSparkGroups(g, GroupKind::Arrival, 6);
        }
        playSound(playerrezinsnd, 1, 1.0f);
    }
}

void runRespawnBurstCue(newgame& g) {
    if (g.dodeathexplosions != 1) return;
    g.deathexcount += 1;
    const bool even = g.deathexcount % 2 == 0;
    // The counter starts at 1 on the first pass; even counts add a particle and a half-alpha blue
    // spark, e.g. count 10 gives radius 60.
    if (even) addShipParticle(g, static_cast<float>(70 - g.deathexcount));
    if (g.deathexcount > 10 && g.deathexcount < 60) addSparkGroups(g, GroupKind::Arrival, 6);
    if (even) addStillSpark(g, kBlue, 0.5f);
    if (g.deathexcount == 10) addDoubleRing(g, kRespawnRing);
    // The first count past 120 is 121; the burst then stops and the counter restarts from zero.
    if (g.deathexcount > 120) {
        g.dodeathexplosions = 0;
        g.deathexcount = 0;
    }
}

void runLostShipCue(newgame& g) {
    // The opening burst happens on deathtimer 1 only; tick 15 adds a wider blast ring inside the
    // 11..59 window of red groups.
    if (g.deathtimer == 1) {
        addBigBlastRing(g, 80);
        const ShipCuesShipPoint ship = shipWorld(g);
        for (float scale : {14.0f, 18.0f}) {
            auto flash = addSpark(g, ship.x, ship.y, 0, kShipCuesWhite, scale, 1, 0.4f);
            makeBloom(*flash);
            flash->growmod *= 2;
        }
        addDoubleRing(g, kDeathRing);
    }
    if (g.deathtimer > 10 && g.deathtimer < 60) {
        addSparkGroups(g, GroupKind::Death, 6);
        // Even ticks 12 to 58 give 24 red still sparks in the window.
        if (g.deathtimer % 2 == 0) addStillSpark(g, kRed, 0.5f);
    }
    if (g.deathtimer == 15) addBigBlastRing(g, 95);
}

void runTrailCue(newgame& g) {
    const player& ship = *g.p1;
    // No trail before the ship can spawn, on odd gametimer ticks, or while both velocities are
    // exactly zero.
    if (g.canspawn <= 0 || g.gametimer % 2 != 0 || (ship.xvel == 0 && ship.yvel == 0)) return;
    const ShipCuesShipPoint at = shipWorld(g);
    // 255 per component, where the other cues pass values in 0..1.
    constexpr ShipCuesColour kBright{255, 255, 255};
    auto streak = addSpark(g, at.x, at.y, 0, kBright, 1.8f, 0, 0, 0.8f);
    makeBloom(*streak);
    streak->growmod *= -1;
    streak->Alpha *= 0.8f;
    auto glow = addSpark(g, at.x, at.y, 0, kBright, 1.5f);
    glow->speedmod = 0;
    glow->moving = 0;
    glow->Alpha *= 0.8f;
}
