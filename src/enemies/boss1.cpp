/*
 * Runs boss1, which travels an ellipse of radii 350 and 50 about (800, 400) and alternates two
 * firing modes every 300 attacktimer ticks. Create places it on a similar ellipse about (400,
 * 100); it stays there until time passes 60, when Update starts stepping Angle and moves it onto
 * the main ellipse. Every Update fires rings and a green downward stream from attacktimer, then
 * draw places the models. shuffle resets time, which restarts that 60-tick hold.
 */
#include "enemies/boss1.h"

#include "app/degree_trig.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/orbit_step.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/shrapnel.h"

using platform::Rand;

namespace {

constexpr int kBoss1Energy = 300, kBoss1Value = 100000;
constexpr float kBoss1CentreX = 800, kBoss1CentreY = 400;
constexpr float kBoss1RadiusX = 350, kBoss1RadiusY = 50;
constexpr float kCreateCentreX = 400, kCreateCentreY = 100;  // Create's point, off the ellipse

constexpr int kBoss1Cycle = 300;
constexpr float kMode2Rate = 40, kMode1Rate = 7;
constexpr int kBoss1RingEvery = 80;
constexpr int kBoss1RingBullets = 36;
constexpr float kBoss1RingSpeed = 3;
constexpr int kBoss1StreamEvery = 4;
constexpr float kBoss1StreamSpeed = 4;
constexpr float kBoss1Down = 90;
constexpr float kBoss1BulletStart = 20;
constexpr int kBoss1RockStep = 5;
constexpr float kBoss1Box = 80;
constexpr int kDebrisEvery = 8;

}  // namespace

// a0 becomes anglemod, which Update passes to stepOrbit together with Angle.
std::shared_ptr<boss1> boss1::Create(float a0, float, const std::string&, float, float angle, float rate) {
    auto b = std::make_shared<boss1>();
    b->collrect = rect{0, 0, 0, 0};
    b->energy = kBoss1Energy;
    b->value = kBoss1Value;
    b->anglemod = static_cast<int>(a0);
    b->firerate = rate;
    b->Angle = angle;
    // The random start also sets createEnt's initial spin, twice attacktimer on each axis.
    b->attacktimer = Rand(0, 120);
    const OrbitPoint at = pointOnOrbit(kCreateCentreX, kCreateCentreY, kBoss1RadiusX, kBoss1RadiusY, angle);
    b->x = at.x;
    b->y = at.y;
    return b;
}

int boss1::createEnt() {
    const auto spin = static_cast<float>(2 * attacktimer);
    if (mesh49boss2 != nullptr) {
        entity = CopyMesh(mesh49boss2);
        ScaleEntity(entity, 16, 16, 12);
        EntityShininess(entity, 1);
        EntityAlpha(entity, 1);
        RotateEntity(entity, spin, spin, spin);
    }
    if (bosssphere != nullptr) {
        e = CopyMesh(bosssphere);
        EntityColor(e, 0, 0, 255);
        ScaleEntity(e, 50, 50, 50);
        EntityAlpha(e, 0.2f);
        EntityBlend(e, 3);
    }
    if (entity != nullptr) PositionEntity(entity, x, -y, 0);
    if (e != nullptr) PositionEntity(e, x, -y, 0);
    return 0;
}

void boss1::draw() {
    // orbit grows by 5 a tick, and atan2(1.5 sin, 10) keeps the rock within about ±8.5 degrees.
    const float w = atan2Deg(1.5f * sinDeg(static_cast<float>(orbit)), 10);
    if (entity != nullptr) {
        RotateEntity(entity, w - 10, 180, w - 90);
        PositionEntity(entity, x, -y, 0);
    }
    if (e != nullptr) PositionEntity(e, x, -y, 0);
}

int boss1::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    if (time > 60) {
        attacktimer += 1;
        // Only firerate > 0 is tested in this file: 40 for mode 2, 7 for mode 1.
        if (attacktimer == kBoss1Cycle) {
            attacktimer = 0;
            if (mode == 1) {
                mode = 2;
                firerate = kMode2Rate;
            } else {
                mode = 1;
                firerate = kMode1Rate;
            }
        }
        float radius0 = 0;  // a fixed ellipse: the radius does not change
        stepOrbit(Angle, static_cast<float>(anglemod), radius0);
        const OrbitPoint at = pointOnOrbit(kBoss1CentreX, kBoss1CentreY, kBoss1RadiusX, kBoss1RadiusY, Angle);
        x = at.x;
        y = at.y;
    }
    orbit += kBoss1RockStep;
    if (firerate > 0 && attacktimer % kBoss1RingEvery == 0)
        fireRing(enemylist, x, y, "", kBoss1RingSpeed, 0, kBoss1RingBullets, kBoss1BulletStart);
    if (attacktimer % kBoss1StreamEvery == 0) {
        auto ball = enemybullet::Create(x, y, "ball", kBoss1StreamSpeed, kBoss1Down, kBoss1BulletStart);
        // Clearing red and blue leaves the stream balls green.
        ball->bl = 0;
        ball->rd = 0;
        enemylist.addLast(ball);
    }
    collrect = centredBox(x, y, kBoss1Box);
    draw();
    return 0;
}

// Self-collision and nudging do nothing for this boss.
int boss1::checkselfcollisions(EnemyList&) { return 0; }
int boss1::nudge() { return 0; }
int boss1::shuffle() {
    // Resetting time makes the boss hold still again for 60 updates.
    time = 0;
    return 0;
}

int boss1::addeffects(ShrapList& shraplist, GlShrapList&) {
    // One debris piece is added every 8 ticks.
    if (time % kDebrisEvery != 0) return 0;
    auto piece = shrapnel::Create(x, y, static_cast<float>(Rand(0, 359)), 255, 0, 255, 1.8f, 0.1f, 3);
    piece->Alpha = 1.5f;
    piece->speed = 0.5f;
    piece->speedmod = 0.2f;
    shraplist.addLast(piece);
    return 0;
}

int boss1::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 40, 0, 0, 0));
    return 0;
}
