/*
 * Moves two bouncing enemies that share one base. launch picks a random velocity once, and each
 * Update calls stepAndBounce. That step counts time, moves only once time passes 60, reflects each
 * axis off the class's own BounceBox and rebuilds the collision box. shuriken starts at time 60,
 * so it moves from its first update and counts down a 400-tick life. mine keeps the base's time,
 * tumbles on all axes and ends only when killed, leaving one white explosion.
 */
#include "enemies/straight_bouncers.h"

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"

using platform::Rnd;

namespace {

constexpr float kSlow = 0.3f;  // a component below this in size is pushed to full speed
constexpr float kStraightBouncersBox = 30;

const ModelLook kShurikenLook{.mesh = &newshuriken2mesh, .scale = {11, 11, 30}, .texture = &metaltex2tex, .fx = 1};
const ModelLook kMineLook{.mesh = &minemesh, .scale = {15, 15, 15}, .colour = {150, 150, 150}, .fx = 1};

constexpr float kShurikenSpin = 15;
constexpr float kShurikenYawDivisor = 5;
constexpr int kShurikenOrbitStep = 6;
constexpr int kShurikenEnergy = 1, kShurikenValue = 10;
constexpr float kMineTumble = 1;
constexpr int kStraightBouncersMineEnergy = 3, kStraightBouncersMineValue = 30;

float pushedToSpeed(float v, float speed) {
    if (v > 0 && v < kSlow) return speed;
    if (v < 0 && v > -kSlow) return -speed;
    return v;
}

// The low bound is checked before the high one, and each flips the velocity once. For the mine box
// (left 410, inset 1), x = 408 with velocity -1.5 becomes x = 411 with velocity 1.5.
void bounceAxis(float& p, float& v, float low, float high, float inset) {
    if (p < low) {
        v = -v;
        p = low + inset;
    }
    if (p > high) {
        v = -v;
        p = high - inset;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The shared bouncer.

void straightbouncer::launch(float x0, float y0, float speed0) {
    x = x0;
    y = y0;
    speed = speed0;
    collrect = rect{0, 0, 0, 0};
    xVel = Rnd(-speed0, speed0);
    yvel = Rnd(-speed0, speed0);
    xVel = pushedToSpeed(xVel, speed0);
    yvel = pushedToSpeed(yvel, speed0);
}

void straightbouncer::stepAndBounce(const BounceBox& box) {
    time += 1;
    // The bounce below still runs during the wait, so a bouncer placed outside its box is set back
    // on the bound on its first tick, before it ever moves.
    if (time > 60) {
        x += xVel;
        y += yvel;
    }
    bounceAxis(x, xVel, box.left, box.right, box.inset);
    bounceAxis(y, yvel, box.top, box.bottom, box.inset);
    collrect = centredBox(x, y, kStraightBouncersBox);
}

int straightbouncer::checkselfcollisions(EnemyList&) { return 0; }
int straightbouncer::nudge() { return 0; }

// ---------------------------------------------------------------------------------------------
// shuriken

std::shared_ptr<shuriken> shuriken::Create(float x, float y, const std::string&, float speed, float, float) {
    auto s = std::make_shared<shuriken>();
    s->energy = kShurikenEnergy;
    s->value = kShurikenValue;
    // Starting at 60 means the first stepAndBounce already reaches 61 and moves the blade at once.
    s->time = 60;
    s->launch(x, y, speed);
    return s;
}

int shuriken::createEnt() {
    entity = buildModel(kShurikenLook, x, y);
    return 0;
}

int shuriken::Update(player&, EnemyList&, float, RescuableList&) {
    Angle += kShurikenSpin;
    stepAndBounce(kBox);
    orbit += kShurikenOrbitStep;
    if (entity != nullptr) {
        // The yaw turns at a fifth of the roll, 3 degrees a tick against 15. The scene's y is the
        // arena's y negated.
        RotateEntity(entity, 0, Angle / kShurikenYawDivisor, Angle);
        PositionEntity(entity, x, -y, 0);
    }
    life -= 1;
    // life starts at 400 and this is its only change, so the 400th Update is the first to return
    // 1.
    return life <= 0 ? 1 : 0;
}

int shuriken::tripleval() { return 1; }

// ---------------------------------------------------------------------------------------------
// mine

std::shared_ptr<mine> mine::Create(float x, float y, const std::string&, float speed, float, float) {
    auto m = std::make_shared<mine>();
    m->energy = kStraightBouncersMineEnergy;
    m->value = kStraightBouncersMineValue;
    m->launch(x, y, speed);
    return m;
}

int mine::createEnt() {
    entity = buildModel(kMineLook, x, y);
    return 0;
}

int mine::Update(player&, EnemyList&, float, RescuableList&) {
    Angle += kMineTumble;
    stepAndBounce(kBox);
    if (entity != nullptr) {
        RotateEntity(entity, Angle, Angle, Angle);
        PositionEntity(entity, x, -y, 0);
    }
    return 0;
}

int mine::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 12, 0, 0, 0));
    return 0;
}
