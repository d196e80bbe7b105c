/*
 * Flies two enemies that drop lasercannonbullet2 beams, each on a fixed course that ignores the
 * ship. swooper keeps its flight point in x, y for collisions and firing, and a circling draw
 * point x2, y2 where the hidden body and both wings are placed. Its Update runs an arrival, then a
 * climb, and returns 1 at time 320. ufo moves 2.5 units a tick along its heading, fires at a
 * whole-tick rate and ends when its truncated counter reaches distance. Beams start at the flight
 * point, not the drawn one.
 */
#include "enemies/swooper_ufo.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/laser_beams.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// swooper

const ModelLook kSwooperUfoHead = {.mesh = &newswooperheadmesh, .scale = {12, 12, 12}, .texture = &metaltex2tex, .fx = 1};
const ModelLook kWing = {.mesh = &newswooperwingmesh, .scale = {10, 10, 10}, .texture = &metaltex2tex, .fx = 1};
constexpr float kArenaMiddleX = 800;
constexpr float kLeaveStep = 2;
constexpr int kLeaveAt = 180;      // time: the arrival ends, the climb starts
constexpr int kFireAfter = 240;    // time above this: the beams may fall
constexpr int kDoneAt = 320;       // time: gone
constexpr float kArriveBrake = 0.11f, kClimbAccel = 0.05f;
constexpr float kArriveFlap = 1, kLeaveFlap = 5;
constexpr float kWingRoll = 35;
constexpr float kCircleX = 5, kCircleY = 19;
constexpr float kSwooperUfoSwooperBox = 40;
constexpr float kSwooperUfoWingZ = -15;
constexpr float kBlastApart = 30;

void rollWings(swooper& s) {
    // The wings roll by opposite amounts, up to 35 degrees each. wing2 is also mirrored by its
    // negative x scale, so together they flap.
    if (s.wing1 != nullptr) RotateEntity(s.wing1, 0, 0, kWingRoll * sinDeg(s.ang));
    if (s.wing2 != nullptr) RotateEntity(s.wing2, 0, 0, kWingRoll * sinDeg(-s.ang));
}

void swooperUfoColourAll(swooper& s, int r, int g, int b) {
    // Colours all three meshes, skipping any that is null.
    for (TMesh* m : {s.entity, s.wing1, s.wing2})
        if (m != nullptr) EntityColor(m, r, g, b);
}

// ---------------------------------------------------------------------------------------------
// ufo

const ModelLook kSaucer = {.mesh = &newufomesh, .scale = {12, 12, 12}, .texture = &metaltex2tex};
constexpr float kUfoStep = 2.5f;
constexpr int kUfoSpin = 6;
constexpr float kUfoTilt = 20;
constexpr float kUfoBox = 20;

}  // namespace

std::shared_ptr<swooper> swooper::Create(float x, float y, const std::string&, float speed, float, float firerate) {
    auto s = std::make_shared<swooper>();
    s->speed = speed;
    s->x = x;
    s->y = y;
    s->x2 = x;
    s->y2 = y;
    s->firerate = firerate;
    // Exactly at x 800 the step is 0 and the swooper climbs straight.
    s->xmod = x < kArenaMiddleX ? kLeaveStep : x > kArenaMiddleX ? -kLeaveStep : 0;
    s->collrect = rect{0, 0, 0, 0};
    s->energy = 8;
    s->value = 150;
    s->canNudge = 0;
    return s;
}

int swooper::createEnt() {
    entity = buildModel(kSwooperUfoHead, x, y);
    wing1 = buildModel(kWing, x, y);
    wing2 = buildModel(kWing, x, y);
    if (wing2 != nullptr) ScaleEntity(wing2, -kWing.scale[0], kWing.scale[1], kWing.scale[2]);
    return 0;
}

int swooper::Free() {
    enemybase::Free();
    freeEntityRef(wing1);
    freeEntityRef(wing2);
    return 0;
}

int swooper::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    attacktimer += 1;
    // Zeroed on the switch tick so the climb builds up from rest; that same tick already takes the
    // else branch.
    if (time == kLeaveAt) yspeed = 0;
    if (time < kLeaveAt) {
        y += yspeed;
        // Starting from 10 and losing 0.11 a tick, yspeed turns negative after about 91 arrival
        // ticks, so a long arrival drifts back the way it came.
        yspeed -= kArriveBrake;
        ang += kArriveFlap;
    } else {
        y -= yspeed;
        // The climb reuses yspeed with the sign reversed: it takes 0.05, 0.10, 0.15 ... off y on
        // successive ticks.
        yspeed += kClimbAccel;
        x += xmod;
        ang += kLeaveFlap;
    }
    rollWings(*this);
    // The draw point circles an ellipse of radii 5 and 19 round the flight point, at phase ang. It
    // turns 5 degrees a tick in the climb against 1 on arrival.
    x2 = x + kCircleX * cosDeg(ang);
    y2 = y + kCircleY * sinDeg(ang);
    collrect = centredBox(x, y, kSwooperUfoSwooperBox);
    if (entity != nullptr) {
        PositionEntity(entity, x2, -y2, 0);
        // The head is hidden every tick, so only the wings show; its rotation still follows the
        // angle from flight point to draw point.
        HideEntity(entity);
        RotateEntity(entity, -angleBetween(x, y, x2, y2), 0, 0);
    }
    // flash lasts one Update: red once, then back to white on the next.
    if (flash == 1) {
        flash = 0;
        swooperUfoColourAll(*this, 255, 0, 0);
    } else {
        swooperUfoColourAll(*this, 255, 255, 255);
    }
    for (TMesh* wing : {wing1, wing2})
        if (wing != nullptr) PositionEntity(wing, x2, -y2, kSwooperUfoWingZ);
    // fmod runs on whole attacktimer values: firerate 20 fires on every 20th tick, 2.5 on every
    // 5th, and 0 or less never.
    if (time > kFireAfter && firerate > 0 && std::fmod(static_cast<float>(attacktimer), firerate) == 0)
        enemylist.addLast(lasercannonbullet2::Create(x, y, "", 0, 0, 0));
    return time >= kDoneAt ? 1 : 0;
}

int swooper::addeffects(ShrapList&, GlShrapList& glshriplist) {
    auto flame = glshrap::Create(x2, -y2, static_cast<float>(Rand(0, 359)), 255, 0.8f, 0.5f, 2, 0, 0, 0);
    flame->speedmod = 0;
    glshriplist.addLast(flame);
    auto white = glshrap::Create(x2, -y2, static_cast<float>(Rand(0, 359)), 255, 255, 255, 0.5f, 0, 0, 0);
    white->speedmod = 0;
    glshriplist.addLast(white);
    return 0;
}

int swooper::damage(float amount, ShrapList&, EnemyList&, GlShrapList& glshriplist) {
    energy -= amount;
    flash = 1;
    // A hit that leaves energy above 0 only flashes. The kill adds three big blasts, one at the
    // centre and one 30 to each side, each side with its own vertical jitter from Rand(-20, 20).
    if (energy > 0) return 0;
    glshriplist.addLast(bigexplosion::Create(x, y, 0, 0, 0, 0, 0, 0, 0, 0));
    const auto right = static_cast<float>(Rand(-20, 20));
    glshriplist.addLast(bigexplosion::Create(x + kBlastApart, y + right, 0, 0, 0, 0, 0, 0, 0, 0));
    const auto left = static_cast<float>(Rand(-20, 20));
    glshriplist.addLast(bigexplosion::Create(x - kBlastApart, y + left, 0, 0, 0, 0, 0, 0, 0, 0));
    return 1;
}

int swooper::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 20, 0, 0, 0));
    return 0;
}

std::shared_ptr<ufo> ufo::Create(float x, float y, const std::string&, float distance, float heading,
                                 float firerate) {
    auto u = std::make_shared<ufo>();
    u->x = x;
    u->y = y;
    u->distance = distance;
    u->Angle = heading;
    u->firerate = firerate;
    u->collrect = rect{0, 0, 0, 0};
    u->energy = 20;
    u->value = 200;
    u->canNudge = 0;
    return u;
}

int ufo::createEnt() {
    entity = buildModel(kSaucer, x, y);
    // The saucer is turned by heading - 90 once, here; Update never changes Angle.
    if (entity != nullptr) RotateEntity(entity, 0, 0, Angle - 90);
    return 0;
}

int ufo::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    attacktimer += 1;
    // The counter keeps whole values: 2.5 more, the fraction dropped.
    moved = static_cast<int>(static_cast<float>(moved) + kUfoStep);
    radius = kUfoStep;
    // sin goes on x and cos on y: heading 0 moves +2.5 in y only, 90 moves +2.5 in x only.
    x += kUfoStep * sinDeg(Angle);
    y += kUfoStep * cosDeg(Angle);
    if (firerate > 0 && std::fmod(static_cast<float>(attacktimer), firerate) == 0)
        enemylist.addLast(lasercannonbullet2::Create(x, y, "", 0, 0, 0));
    orbit += kUfoSpin;
    if (entity != nullptr) {
        // The tilt swings up to 20 degrees either way at half the spin's rate.
        RotateEntity(entity, 0, static_cast<float>(orbit), kUfoTilt * sinDeg(static_cast<float>(orbit / 2)));
        PositionEntity(entity, x, -y, 0);
    }
    collrect = centredBox(x, y, kUfoBox);
    // The whole-number counter is compared with the float distance, so a distance of 401.5 needs
    // moved to reach 402.
    return static_cast<float>(moved) >= distance ? 1 : 0;
}
