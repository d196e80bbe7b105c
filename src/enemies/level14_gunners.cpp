/*
 * Builds and runs two level-14 gunners. laser14a hands its aiming, pose and volley timing to
 * shared enemy-move helpers and fires one heading at a time. spinner14b keeps its own clock: time
 * and attacktimer advance in its Update, and they set where it sits on its orbit, the spin of its
 * two models and when it fires a ring. Both leave the collision box empty in Create and set it
 * only in Update, and both die in the same white blast from fireBlast.
 */
#include "enemies/level14_gunners.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/orbit_step.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

namespace {

const ModelLook kTurret = {.mesh = &mesh14alaser, .scale = {25, 25, 25}, .texture = &metaltex,
                           .colour = {150, 150, 150}, .fx = 1, .blend = 3};
const ModelLook kLevel14GunnersHub = {.mesh = &mesh14bspincenter, .scale = {18, 18, 18}, .texture = &metaltex};
const ModelLook kLevel14GunnersBlades = {.mesh = &mesh14bspinblades, .scale = {18, 18, 18}, .texture = &metaltex,
                           .colour = {255, 255, 0}};

constexpr float kTurretBox = 30;
constexpr float kLevel14GunnersNodK = 10;  // the rocking pitch: atan(0.15 sin(orbit)) - 10
constexpr float kLevel14GunnersShotRadius = 20;
constexpr float kLevel14GunnersSparkZ = 1;
constexpr float kLevel14GunnersExplosionSize = 12;

// Centre of the spinner's orbit. The same radius is passed for both axes, so the orbit is a circle
// round (800, 600).
constexpr float kLevel14GunnersCentreX = 800;
constexpr float kLevel14GunnersCentreY = 600;
// time rises by 5 each Update, so time % kVolleyAtTimeOf hits 0 on every fourth Update (time 20,
// 40, 60...).
constexpr int kSpinnerTimeStep = 5;
constexpr float kLevel14GunnersBreath = 7;
constexpr int kVolleyAtTimeOf = 20;
constexpr float kSpinnerShotSpeed = 3;
constexpr float kSpinnerBox = 20;

// A white blast at the dead gunner's position, shared by both makeExplosions.
std::shared_ptr<explosion> fireBlast(float x, float y) {
    return explosion::Create(x, y, 255, 255, 255, 16, kLevel14GunnersExplosionSize, 0, 0, 0);
}

}  // namespace

std::shared_ptr<laser14a> laser14a::Create(float x, float y, const std::string&, float speed, float, float firerate) {
    auto l = std::make_shared<laser14a>();
    // An empty box until the first Update places centredBox at the turret.
    l->collrect = rect{0, 0, 0, 0};
    l->energy = 3;
    l->value = 30;
    l->firerate = firerate;
    l->speed = speed;
    l->x = x;
    l->y = y;
    l->isRingshot = 1;
    return l;
}

int laser14a::Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList&) {
    aimAndCreep(*this, p1);
    nodModel(*this, kLevel14GunnersNodK, 90 - Angle);
    // The heading list holds only the current Angle, so each volley is a single shot from the
    // turret's centre.
    if (volleyDue(*this)) fireHeadings(enemylist, x, y, "", levelEnemyFactor, kLevel14GunnersShotRadius, {Angle});
    collrect = centredBox(x, y, kTurretBox);
    return 0;
}

int laser14a::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // Sparks only on ticks where time is even; this method does not advance time.
    if (time % 2 != 0) return 0;
    const float angle = static_cast<float>(platform::Rand(0, 359));
    const auto green = static_cast<float>(platform::Rand(0, 255));
    // y is negated for the model space, as every entity here is placed at (x, -y).
    auto spark = glshrap::Create(x, -y, angle, 255, green, 0, 2, 0, 0, 0);
    spark->speedmod = 0;
    spark->z = kLevel14GunnersSparkZ;
    glshriplist.addLast(spark);
    return 0;
}

int laser14a::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(fireBlast(x, y));
    return 0;
}

int laser14a::createEnt() {
    entity = buildModel(kTurret, x, y);
    return 0;
}

std::shared_ptr<spinner14b> spinner14b::Create(float r, float, const std::string&, float speed, float angle,
                                               float firerate) {
    auto s = std::make_shared<spinner14b>();
    s->radius = r;
    s->speed = speed;
    s->Angle = angle;
    s->firerate = firerate;
    // A random start for attacktimer, which drives the roll of both models, so spinners made
    // together do not spin in step.
    s->attacktimer = platform::Rand(0, 120);
    // Placed on the orbit at once, so the position is right before the first Update.
    const OrbitPoint at = pointOnOrbit(kLevel14GunnersCentreX, kLevel14GunnersCentreY, r, r, angle);
    s->x = at.x;
    s->y = at.y;
    s->collrect = rect{0, 0, 0, 0};
    s->energy = 1;
    s->value = 10;
    return s;
}

int spinner14b::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    time += kSpinnerTimeStep;
    attacktimer += 1;
    // the orbit breathes: one swing every 72 updates
    stepOrbit(Angle, speed, radius, kLevel14GunnersBreath * sinDeg(static_cast<float>(time)));
    const OrbitPoint at = pointOnOrbit(kLevel14GunnersCentreX, kLevel14GunnersCentreY, radius, radius, Angle);
    x = at.x;
    y = at.y;
    // The hub turns -2 degrees per attacktimer tick and the blades +8, so the two parts
    // counter-rotate about the same point.
    const auto spin = static_cast<float>(attacktimer);
    if (entity != nullptr) {
        RotateEntity(entity, 0, 0, -2 * spin);
        PositionEntity(entity, x, -y, 0);
    }
    if (e != nullptr) {
        RotateEntity(e, 0, 0, 8 * spin);
        PositionEntity(e, x, -y, 0);
    }
    if (time % kVolleyAtTimeOf == 0)
        fireRing(enemylist, x, y, "", kSpinnerShotSpeed, static_cast<float>(time), 3, kLevel14GunnersShotRadius);
    collrect = centredBox(x, y, kSpinnerBox);
    return 0;
}

int spinner14b::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(fireBlast(x, y));
    return 0;
}

int spinner14b::addeffects(ShrapList&, GlShrapList&) { return 0; }

int spinner14b::checkselfcollisions(EnemyList&) { return 0; }

int spinner14b::nudge() { return 0; }

int spinner14b::shuffle() {
    // Resetting time restarts both the breathing phase and the volley count, so the next volley
    // comes four Updates later.
    time = 0;
    return 0;
}

int spinner14b::createEnt() {
    // The first roll matches the random attacktimer, so the model starts at the spin it would have
    // reached.
    const float roll = 2 * static_cast<float>(attacktimer);
    entity = buildModel(kLevel14GunnersHub, x, y);
    e = buildModel(kLevel14GunnersBlades, x, y);
    if (entity != nullptr) RotateEntity(entity, 0, 0, roll);
    if (e != nullptr) RotateEntity(e, 0, 0, roll);
    return 0;
}
