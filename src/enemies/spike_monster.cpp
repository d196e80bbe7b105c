/*
 * Runs the spiked wheel and the mines it lays. Each wheel Update aims Angle at the ship, spins,
 * steers through the inertial kernel and poses hub, ring and optional hat. It then refreshes its
 * 70 x 70 box and attacks last, so the play-box test uses this tick's box. The wheel starts with
 * 1e9 energy and isinv set, and ignores hits for its first 10 updates. Mines are separate enemies
 * with their own time: they arm with a sound at 100, spark red from then on, and at 200 burst into
 * four enemybullet2 shots, ending by returning 1.
 */
#include "enemies/spike_monster.h"

#include <array>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/template_meshes.h"
#include "enemies/electrode.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The wheel.

constexpr float kSpikeMonsterTurnAcceleration = 0.5f;
constexpr float kSpikeMonsterMaxTurn = 6;
constexpr float kCruiseThrustPerScale = 0.2f;  // from the end of the first tick on
constexpr float kSpikeMonsterSpinStep = 6;
// Added to Angle after steering; in this file Angle is read only by the hat's pose.
constexpr float kSpikeMonsterAngleLead = 13;
constexpr float kSpikeMonsterModelZ = -10;
constexpr float kSpikeMonsterBox = 70;
constexpr int kSpikeMonsterHarmlessTicks = 10;
constexpr float kSpikeMonsterEnergy = 1e9f;
constexpr int kSpikeMonsterValue = 1000;

const ModelLook kSpikeMonsterHub = {.mesh = &new12aspikesmiddlemesh, .scale = {40, 40, 40}, .texture = &metaltex2tex};
const ModelLook kSpikeMonsterRing = {.mesh = &mesh12aspikering, .scale = {40, 40, 40}, .texture = &metaltex};
const ModelLook kHat = {.mesh = &bowlerhatmesh, .scale = {60, 60, 60}, .texture = &brushedtex, .shine = 0};
// Height of the hat above the hub in model y.
constexpr float kHatRaise = 50;

// Periods in own ticks. With time 20, a hat-less wheel inside the box lays a mine and fires a
// volley in the same Update; with time 30, only a mine.
constexpr int kMineEvery = 5;
constexpr int kSpikeMonsterVolleyEvery = 4;
constexpr int kSpikeMonsterGruntEvery = 10;
constexpr float kSpikeMonsterVolleySpeed = 4;
constexpr float kVolleyStart = 60;  // the four straight bullets start this far out
constexpr int kSpikeMonsterVolleyLife = 240;
// Passed as the last Create argument; each circling bullet's radius is then overwritten with
// kVolleyStart.
constexpr float kBulletRadius = 20;

// The challenge's circling bullets: they leave from the centre and turn by anglemod a tick.
struct CirclingShot {
    float speed, angle, anglemod;
};
// Shots leave in pairs at 0 and 180 degrees. Speed 5 shots turn 0.9 or -2 a tick, and speed 4
// shots turn 1.9 or -3.
constexpr std::array<CirclingShot, 8> kCircling = {{
    {5, 0, 0.9f},
    {5, 0, -2},
    {5, 180, 0.9f},
    {5, 180, -2},
    {4, 0, 1.9f},
    {4, 0, -3},
    {4, 180, 1.9f},
    {4, 180, -3},
}};

// Exhaust: two sparks 20 out, 20 degrees either side of the rear axis.
constexpr float kExhaustReach = 20;
// With direction 0, the 110 side sits at about (x - 18.8, -y - 6.8) and the 70 side at (x - 18.8,
// -y + 6.8).
constexpr std::array<float, 2> kExhaustSides = {110, 70};

// ---------------------------------------------------------------------------------------------
// The mine.

constexpr float kSpikeMonsterMineEnergy = 3;
constexpr int kSpikeMonsterMineValue = 30;
constexpr float kMineScale = 8;
// Size at build; the first Update rescales the mine to 8 plus a pulse of up to 0.5 either way.
constexpr float kMineBuildScale = 10;
constexpr float kMineBox = 20;
constexpr int kArmedAt = 100;   // own time: the 40th update after skippause's 60
constexpr int kSpikeMonsterBurstAt = 200;   // the 140th update
// Each burst shot moves at 2.5 and starts up to 5 units off the mine on each axis.
constexpr float kSpikeMonsterSparkSpeed = 2.5f;
constexpr int kSpikeMonsterSparkScatter = 5;
const ModelLook kSpikeMonsterMine = {.mesh = &mesh11bmine, .scale = {kMineBuildScale, kMineBuildScale, kMineBuildScale},
                         .texture = &metaltex, .fx = 1};

}  // namespace

// ---------------------------------------------------------------------------------------------

std::shared_ptr<spikesmonster11b> spikesmonster11b::Create(float x, float y, const std::string&, float speed,
                                                           float heading, float) {
    // The name and last argument are ignored; speed and heading seed the chase.
    auto m = std::make_shared<spikesmonster11b>();
    m->startChase(x, y, speed, heading);
    m->TurnAcceleration = kSpikeMonsterTurnAcceleration;
    m->canNudge = 1;
    m->isinv = 1;
    m->energy = kSpikeMonsterEnergy;
    m->value = kSpikeMonsterValue;
    return m;
}

int spikesmonster11b::createEnt() {
    // Hub and ring are separate models at depth -10. The hat is made only if givehat is already 1
    // here, so setting givehat later switches the attack pattern but builds no hat.
    entity = buildModel(kSpikeMonsterHub, x, y);
    if (entity != nullptr) {
        PositionEntity(entity, x, -y, kSpikeMonsterModelZ);
        RotateEntity(entity, 0, 0, direction);
    }
    e = buildModel(kSpikeMonsterRing, x, y);
    if (e != nullptr) PositionEntity(e, x, -y, kSpikeMonsterModelZ);
    if (givehat == 1) hat = buildModel(kHat, x, y);
    return 0;
}

// collrect must be current; Update refreshes it before attack calls this.
bool spikesmonster11b::insidePlayBox() const { return rectOverlapsRect(collrect, kPlayBox) == 1; }

// The kernel's steps with the wheel's own limits: the thrust drops to its cruise value and the
// cap doubles after the first tick, and the turn is clamped to 6 degrees.
void spikesmonster11b::steer(const player& p1) {
    thrustCapped();
    const ShipBearing toShip = turnTowardsShip(p1);
    x += XS;
    y += YS;
    // thrustCapped above read the previous values, so these cruise values take hold from the
    // second tick on.
    topSpeed = 2 * maxspeed;
    acceleration = kCruiseThrustPerScale * screenScaleX;
    settleTurn(toShip.apart, kSpikeMonsterMaxTurn);
}

void spikesmonster11b::pose() {
    if (entity != nullptr) {
        // pose places hub and ring at depth 0, so the -10 from createEnt lasts only until the
        // first Update.
        RotateEntity(entity, 0, 0, spin);
        PositionEntity(entity, x, -y, 0);
    }
    if (e != nullptr) {
        // The ring turns the other way at half the hub's rate and wobbles by sin(spin) degrees in
        // pitch.
        RotateEntity(e, sinDeg(spin), 0, -spin / 2);
        PositionEntity(e, x, -y, 0);
    }
    if (givehat == 1 && hat != nullptr && entity != nullptr) {
        // The hat follows the hub's position, read after the hub is placed, 50 above it.
        PositionEntity(hat, EntityX(entity, 1), EntityY(entity, 1) + kHatRaise, 0);
        // sway swings between -1 and 1 as Angle/2 turns, tilting the hat up to 10 degrees; the
        // roll of 5 x Angle spins it with the bearing to the ship.
        const float sway = sinDeg(Angle / 2);
        RotateEntity(hat, 90 + 10 * sway, 10 * sway, 5 * Angle);
    }
}

void spikesmonster11b::attack(EnemyList& enemylist) {
    const bool inside = insidePlayBox();
    if (givehat == 0) {
        // Mines get no speed or heading; they sit where they were laid.
        if (time % kMineEvery == 0 && inside) enemylist.addLast(dropmine::Create(x, y, "", 0, 0, 0));
        // Four shots at speed 4, starting 60 out and living 240 ticks.
        if (time % kSpikeMonsterVolleyEvery == 0 && inside)
            fireRing(enemylist, x, y, "", kSpikeMonsterVolleySpeed, 0, 4, kVolleyStart, false, kSpikeMonsterVolleyLife);
        return;
    }
    // Grunts come every 10 ticks even outside the play box.
    if (time % kSpikeMonsterGruntEvery == 0) enemylist.addLast(grunt::Create(x, y, "grunt13", 1, 0, 0));
    if (time % kSpikeMonsterVolleyEvery != 0 || !inside) return;
    for (const CirclingShot& s : kCircling) {
        // Each shot is made at the wheel's centre; its radius is then set to 60, and anglemod
        // turns it each tick.
        auto b = enemybullet::Create(x, y, "", s.speed, s.angle, kBulletRadius);
        b->radius = kVolleyStart;
        b->life = kSpikeMonsterVolleyLife;
        b->anglemod = s.anglemod;
        enemylist.addLast(b);
    }
}

int spikesmonster11b::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    // Angle is taken before steering, toward the ship's x and negated y.
    Angle = angleBetween(x, y, p1.x, -p1.y);
    spin += kSpikeMonsterSpinStep;
    steer(p1);
    Angle += kSpikeMonsterAngleLead;
    pose();
    // Refreshed before attack, so insidePlayBox sees this tick's position.
    collrect = centredBox(x, y, kSpikeMonsterBox);
    attack(enemylist);
    return 0;
}

int spikesmonster11b::checkcollisions(const rect& r) {
    // time is raised at the top of Update, so the first 10 updates pass without hits.
    return time > kSpikeMonsterHarmlessTicks ? enemybase::checkcollisions(r) : 0;
}

int spikesmonster11b::checkplayercollisions(const rect& r) {
    return time > kSpikeMonsterHarmlessTicks ? enemybase::checkplayercollisions(r) : 0;
}

int spikesmonster11b::nudge() { return 0; }

int spikesmonster11b::addeffects(ShrapList&, GlShrapList& glshriplist) {
    for (const float side : kExhaustSides) {
        // Each spark draws its own green from 0 to 255, giving red to yellow.
        const auto g = static_cast<float>(Rand(0, 255));
        const auto jitter = static_cast<float>(Rand(-5, 5));
        const float sx = x - kExhaustReach * sinDeg(side - direction);
        const float sy = -y + kExhaustReach * cosDeg(side - direction);
        // Sparks point opposite the heading, with up to 5 degrees of jitter either way.
        glshriplist.addLast(glshrap::Create(sx, sy, -direction - 180 + jitter, 255, g, 0, 1, 0.1f, 0, 0));
    }
    return 0;
}

int spikesmonster11b::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    // One white explosion of size 80, with no base explosions or shrapnel.
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 80, 0, 0, 0));
    return 0;
}

int spikesmonster11b::Free() {
    // The base frees the main entity, then the hat is freed.
    enemybase::Free();
    freeEntityRef(hat);
    return 0;
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<dropmine> dropmine::Create(float x, float y, const std::string&, float, float, float) {
    // speed, angle and name are ignored: a mine never moves.
    auto m = std::make_shared<dropmine>();
    m->x = x;
    m->y = y;
    m->isbullet = 1;
    // A zero box until the first Update sets the 20 x 20 one.
    m->collrect = rect{0, 0, 0, 0};
    m->value = kSpikeMonsterMineValue;
    m->energy = kSpikeMonsterMineEnergy;
    m->canNudge = 0;
    m->nomissiles = 1;
    return m;
}

int dropmine::createEnt() {
    entity = buildModel(kSpikeMonsterMine, x, y);
    return 0;
}

int dropmine::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    // Angle grows by 6 a tick, so the pulse repeats every 60 ticks; orbit turns the pitch at the
    // same rate.
    Angle += 6;
    scale = 0.5f * sinDeg(Angle);
    orbit += 6;
    if (entity != nullptr) {
        RotateEntity(entity, static_cast<float>(orbit), 0, 0);
        ScaleEntity(entity, kMineScale + scale, kMineScale + scale, kMineScale + scale);
        PositionEntity(entity, x, -y, 0);
    }
    collrect = centredBox(x, y, kMineBox);
    // The arming sound plays once, on tick 100 exactly.
    if (time == kArmedAt) playSound(mineactivesnd, 1, 1.0f);
    // Every tick but the burst tick returns 0 here; the burst tick adds shots at 0, 90, 180 and
    // 270 degrees and returns 1.
    if (time != kSpikeMonsterBurstAt) return 0;
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const auto dx = static_cast<float>(Rand(-kSpikeMonsterSparkScatter, kSpikeMonsterSparkScatter));
        const auto dy = static_cast<float>(Rand(-kSpikeMonsterSparkScatter, kSpikeMonsterSparkScatter));
        enemylist.addLast(enemybullet2::Create(x + dx, y + dy, "", kSpikeMonsterSparkSpeed, angle, 0));
    }
    return 1;
}

int dropmine::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // Red sparks in random directions on even ticks after arming, e.g. 102 and 104, until the
    // burst.
    if (time <= kArmedAt || time % 2 != 0) return 0;
    const auto angle = static_cast<float>(Rand(0, 359));
    glshriplist.addLast(glshrap::Create(x, -y, angle, 255, 0, 0, 1, 2, 0, 0));
    return 0;
}
