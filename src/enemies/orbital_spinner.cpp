/*
 * Builds and runs the orbital spinner. Create places it on a fixed circle of radius 400 round
 * (800, 600) at its start angle. Each Update advances the angle by speed, recomputes the position
 * from it, speeds up the cross's turn and fires the arms. The turn rate spinspeed doubles as the
 * spinner's clock: once it reaches the limit, Update sets the auto-kill flags. createEnt builds
 * the model from the shared look at the current position.
 */
#include "enemies/orbital_spinner.h"

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/orbit_step.h"
#include "session/effects/explosion.h"

namespace {

const ModelLook kOrbitalSpinnerLook = {.mesh = &newspinmesh, .scale = {15, 15, 15}, .texture = &metaltex, .colour = {150, 150, 150}};

// Its circle: x on the sine, y on the cosine, so angle 0 is straight below the centre.
constexpr float kOrbitalSpinnerCentreX = 800;
constexpr float kOrbitalSpinnerCentreY = 600;
constexpr float kOrbitalSpinnerCircle = 400;

constexpr float kSpinGain = 0.02f;
constexpr float kSpinLimit = 15;  // reached on the 750th tick
constexpr float kOrbitalSpinnerNodK = 10;
constexpr float kArmStart = 60;  // the arms' bullets start this far out
constexpr float kOrbitalSpinnerBox = 60;

// With SinCos, angle 90 gives (1200, 600) and angle 180 gives (800, 200).
OrbitPoint orbitalSpinnerOnCircle(float angle) { return pointOnOrbit(kOrbitalSpinnerCentreX, kOrbitalSpinnerCentreY, kOrbitalSpinnerCircle, kOrbitalSpinnerCircle, angle, OrbitTrig::SinCos); }

}  // namespace

std::shared_ptr<orbitalspinner> orbitalspinner::Create(float, float, const std::string&, float speed, float angle,
                                                       float firerate) {
    auto s = std::make_shared<orbitalspinner>();
    s->collrect = rect{0, 0, 0, 0};
    s->energy = 40;
    s->Angle = angle;
    s->value = 400;
    s->firerate = firerate;
    s->speed = speed;
    const OrbitPoint at = orbitalSpinnerOnCircle(angle);
    s->x = at.x;
    s->y = at.y;
    return s;
}

int orbitalspinner::Update(player&, EnemyList& enemylist, float levelEnemyFactor, RescuableList&) {
    attacktimer += 1;
    radius = speed;
    time += 1;
    float circle = kOrbitalSpinnerCircle;
    // The radius step is 0, so the local copy stays at 400 and only Angle moves; the circle never
    // grows.
    stepOrbit(Angle, speed, circle);
    const OrbitPoint at = orbitalSpinnerOnCircle(Angle);
    x = at.x;
    y = at.y;
    // The turn rate gains 0.02 each tick and the direction adds the rate, so the arms accelerate:
    // after 100 ticks they turn 2 degrees a tick.
    spinspeed += kSpinGain;
    ang += spinspeed;
    nodModel(*this, kOrbitalSpinnerNodK, -ang);
    // the arms at ang, ang + 270, ang + 180, ang + 90
    if (volleyDue(*this)) fireRing(enemylist, x, y, "", levelEnemyFactor, ang, 4, kArmStart, true);
    collrect = centredBox(x, y, kOrbitalSpinnerBox);
    if (spinspeed >= kSpinLimit) {
        autokill = 1;
        autokilltime = 1;
    }
    return 0;
}

int orbitalspinner::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 25, 0, 0, 0));
    return 0;
}

int orbitalspinner::createEnt() {
    entity = buildModel(kOrbitalSpinnerLook, x, y);
    return 0;
}
