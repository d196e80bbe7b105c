/*
 * Runs two bosses built from one craft. buildBigBossModels copies the craft and its sphere,
 * rideBigBossEllipse moves x and y along an ellipse, and wobbleBigBoss poses both models at (x,
 * -y). Each Update steps the attack timer and the ellipse only once time passes 60, fires once
 * starttime passes 120, sheds a splitsphere when the timer is a multiple of 5, and returns 1 after
 * time 900. boss6b swaps between a fan and a ring every 300 timer values, while boss6b2 fires
 * both.
 */
#include "enemies/boss6b.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/orbit_step.h"
#include "enemies/splitter.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

using platform::Rand;

namespace {

// The ellipse (arena): centre, radii.
constexpr float kBoss6bCentreX = 800, kBoss6bCentreY = -50;
constexpr float kBoss6bRadiusX = 150, kBoss6bRadiusY = 50;

constexpr int kModeLength = 300;   // attack timer values per mode
constexpr float kFanRate = 4, kRingRate = 30;
constexpr int kSilentUpdates = 120;
constexpr int kBoss6bLeavesAfter = 900;  // time
constexpr int kShedEvery = 5;
constexpr int kWobbleStep = 5;
constexpr float kBoss6bBox = 80;

constexpr float kBoss6bFanSpeed = 5, kBoss6bRingSpeed = 2.5f, kBoss6bBulletStart = 20;
constexpr float kBoss6bFanSpread = 30;
constexpr int kBoss6bRingBullets = 36;
constexpr float kSphereSpeed = 1.8f;

// An exact float compare. With the whole rates 4 and 30 a timer of 0 counts, so each mode fires
// the moment the timer wraps.
bool multipleOf(int value, float rate) { return std::fmod(static_cast<float>(value), rate) == 0; }

// What boss6b and its harder form boss6b2 share: the models, the ellipse step and the wobble.

// The metal craft (metaltex2) in its translucent blue sphere, both at (x, -y, 0).
void buildBigBossModels(enemybase& b) {
    // Twice the attack timer drawn by Create, so the starting spin is 0 to 240 degrees.
    const auto spin = static_cast<float>(2 * b.attacktimer);
    if (newbigbossmesh != nullptr) {
        b.entity = CopyMesh(newbigbossmesh);
        ScaleEntity(b.entity, 16, 16, 12);
        EntityShininess(b.entity, 1);
        EntityAlpha(b.entity, 1);
        PositionEntity(b.entity, b.x, -b.y, 0);
        RotateEntity(b.entity, spin, spin, spin);
    }
    if (bosssphere != nullptr) {
        b.e = CopyMesh(bosssphere);
        EntityColor(b.e, 0, 0, 255);
        ScaleEntity(b.e, 50, 50, 50);
        EntityAlpha(b.e, 0.2f);
        EntityBlend(b.e, 3);
        PositionEntity(b.e, b.x, -b.y, 0);
    }
    // The texture goes on only after both copies, and only if the craft was built.
    if (b.entity != nullptr) EntityTexture(b.entity, metaltex2tex);
}

// Angle += anglemod, then the point of the ellipse of radii (rx, 50) round arena (800, cy); the
// angle runs anticlockwise on screen (up the arena at 90 degrees).
void rideBigBossEllipse(enemybase& b, int anglemod, float cy, float rx) {
    // stepOrbit works on this copy, so nothing it does to the radius reaches b.radius.
    float radius = rx;  // a fixed ellipse
    stepOrbit(b.Angle, static_cast<float>(anglemod), radius);
    const OrbitPoint at = pointOnOrbit(kBoss6bCentreX, cy, rx, -kBoss6bRadiusY, b.Angle);
    b.x = at.x;
    b.y = at.y;
}

// The craft rocks on two axes with orbit; both models stand at (x, -y, 0); orbit += 5.
void wobbleBigBoss(enemybase& b) {
    const auto wobble = static_cast<float>(b.orbit);
    if (b.entity != nullptr) {
        // atan2(1.5, 10) is about 8.5 degrees, so pitch swings between about -18.5 and -1.5 and
        // roll between about -98.5 and -81.5. At 5 a step, orbit repeats every 72 updates.
        RotateEntity(b.entity, atan2Deg(1.5f * cosDeg(wobble), 10) - 10, 0, atan2Deg(1.5f * sinDeg(wobble), 10) - 90);
        PositionEntity(b.entity, b.x, -b.y, 0);
    }
    if (b.e != nullptr) PositionEntity(b.e, b.x, -b.y, 0);
    b.orbit += kWobbleStep;
}

}  // namespace

std::shared_ptr<boss6b> boss6b::Create(float x, float, const std::string&, float, float, float) {
    auto b = std::make_shared<boss6b>();
    // Truncates, so x = 2.9 turns 2 degrees a step.
    b->anglemod = static_cast<int>(x);
    b->energy = 1000;
    b->value = 20000;
    b->firerate = kFanRate;
    b->Angle = 270;
    b->radius = static_cast<float>(Rand(0, 70));
    // Drawn after the radius. The random start makes the first mode swap come 180 to 300 timer
    // steps later.
    b->attacktimer = Rand(0, 120);
    b->isboss = 1;
    b->collrect = rect{0, 0, 0, 0};
    return b;
}

int boss6b::createEnt() {
    buildBigBossModels(*this);
    return 0;
}

int boss6b::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    starttime += 1;
    time += 1;
    // Until time passes 60 the boss only wobbles in place: the timer, flash and ellipse all wait.
    if (time > 60) {
        attacktimer += 1;
        // A full pass of mode 1 fires 75 fans (timer 0, 4, ..., 296); mode 2 fires ten rings (0,
        // 30, ..., 270).
        if (attacktimer == kModeLength) {
            attacktimer = 0;
            if (mode == 1) {
                mode = 2;
                firerate = kRingRate;
            } else {
                mode = 1;
                firerate = kFanRate;
            }
        }
        showHitFlash(*this, flash);
        rideBigBossEllipse(*this, anglemod, kBoss6bCentreY, kBoss6bRadiusX);
    }
    wobbleBigBoss(*this);
    // While time is 60 or below the timer stands still. If it rests on a multiple of the rate and
    // starttime is past 120, the volley repeats every update; the shed below behaves the same way.
    if (starttime > kSilentUpdates && firerate > 0 && multipleOf(attacktimer, firerate)) {
        if (mode == 1) {
            // Towards the ship, with one ball 30 degrees to either side.
            const float a = headingTo(x, y, p1.x, -p1.y);
            fireHeadings(enemylist, x, y, "ball", kBoss6bFanSpeed, kBoss6bBulletStart, {a, a - kBoss6bFanSpread, a + kBoss6bFanSpread});
        } else {
            fireRing(enemylist, x, y, "", kBoss6bRingSpeed, 0, kBoss6bRingBullets, kBoss6bBulletStart);
        }
    }
    // This has no starttime gate, so spheres can shed from the very first update.
    if (attacktimer % kShedEvery == 0) {
        const auto heading = static_cast<float>(Rand(0, 359));
        enemylist.addLast(splitsphere::Create(x, y, "rocket", kSphereSpeed, heading, 0));
    }
    collrect = centredBox(x, y, kBoss6bBox);
    return time > kBoss6bLeavesAfter ? 1 : 0;
}

int boss6b::checkselfcollisions(EnemyList&) { return 0; }
int boss6b::keepinbounds() { return 0; }
int boss6b::nudge() { return 0; }

int boss6b::shuffle() {
    // starttime is left alone, so after a shuffle the boss keeps firing and gets another 900 of
    // time before leaving.
    time = 0;
    return 0;
}

int boss6b::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    energy -= amount;
    flash = 1;
    return energy <= 0 ? 1 : 0;
}

int boss6b::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList& glshriplist) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 60, 0, 0, 0));
    // The big blast stands at the height of the ellipse's centre.
    glshriplist.addLast(bossexplosion::Create(x, kBoss6bCentreY, 0, 255, 255, 255, 50, 0, 0, 0));
    return 0;
}

int boss6b::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // getentityy() is the model's world height, which is -y after wobbleBigBoss, so the glow sits
    // on the craft.
    auto glow = glshrap::Create(x, getentityy(), 0, 0, 255, 0, 9, 0, 0, 0);
    glow->moving = 0;
    glow->shrink = 1;
    glshriplist.addLast(glow);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// boss6b2

namespace {

constexpr float kHardRadiusX = 250;
constexpr int kHardEnergy = 2000;
constexpr int kHardFanEvery = 2, kHardRingEvery = 20;
constexpr float kHardRingSpeed = 4;

}  // namespace

std::shared_ptr<boss6b2> boss6b2::Create(float x, float, const std::string&, float, float, float) {
    auto b = std::make_shared<boss6b2>();
    // Same truncation as boss6b. No radius is drawn, so the timer is the only random start value.
    b->anglemod = static_cast<int>(x);
    b->energy = kHardEnergy;
    b->value = 20000;
    b->Angle = 270;
    b->attacktimer = Rand(0, 120);
    b->isboss = 1;
    b->collrect = rect{0, 0, 0, 0};
    return b;
}

int boss6b2::createEnt() {
    buildBigBossModels(*this);
    return 0;
}

int boss6b2::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    starttime += 1;
    time += 1;
    if (time > 60) {
        attacktimer += 1;
        // The wrap only paces the shed and the volleys; boss6b2 has no modes.
        if (attacktimer == kModeLength) attacktimer = 0;
        // The centre is at arena y -ypos. The default ypos of 50 gives -50, boss6b's centre, with
        // a wider radius of 250.
        rideBigBossEllipse(*this, anglemod, -ypos, kHardRadiusX);
    }
    wobbleBigBoss(*this);
    if (starttime > kSilentUpdates) {
        const float a = headingTo(x, y, p1.x, -p1.y);
        // A fan on every even timer value and a ring on every 20th, so at 0, 20, 40 and so on both
        // fire in one update.
        if (attacktimer % kHardFanEvery == 0)
            fireHeadings(enemylist, x, y, "ball", kBoss6bFanSpeed, kBoss6bBulletStart, {a, a - kBoss6bFanSpread, a + kBoss6bFanSpread});
        if (attacktimer % kHardRingEvery == 0)
            fireRing(enemylist, x, y, "", kHardRingSpeed, 0, kBoss6bRingBullets, kBoss6bBulletStart);
    }
    if (attacktimer % kShedEvery == 0) {
        const auto heading = static_cast<float>(Rand(0, 359));
        enemylist.addLast(splitsphere::Create(x, y, "rocket", kSphereSpeed, heading, 0));
    }
    collrect = centredBox(x, y, kBoss6bBox);
    return time > kBoss6bLeavesAfter ? 1 : 0;
}

int boss6b2::checkselfcollisions(EnemyList&) { return 0; }
int boss6b2::keepinbounds() { return 0; }
int boss6b2::nudge() { return 0; }

int boss6b2::shuffle() {
    time = 0;
    return 0;
}

int boss6b2::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList& glshriplist) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 60, 0, 0, 0));
    // Unlike boss6b, the big blast stands at the boss's own y.
    glshriplist.addLast(bossexplosion::Create(x, y, 0, 255, 255, 255, 50, 0, 0, 0));
    return 0;
}

int boss6b2::addeffects(ShrapList&, GlShrapList& glshriplist) {
    auto glow = glshrap::Create(x, getentityy(), 0, 0, 255, 0, 9, 0, 0, 0);
    glow->moving = 0;
    glow->shrink = 1;
    glshriplist.addLast(glow);
    return 0;
}
