/*
 * Makes one looping homer in three looks, each tied to a StarLook row. loopingStarMake fills the
 * shared fields and points look at a row from this file. createEnt picks the model by comparing
 * that pointer with the rows, so any other row gets the laser model. Update drifts at the ship and
 * adds a loop step; addeffects picks its sparks by look->trail and, for the laser look, uses up
 * the shoot flag that Update sets.
 */
#include "enemies/looping_star.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

namespace {

const StarLook kLoopingStarStar = {.name = "star8b", .orbitStep = 18, .facesShip = false, .trail = 0, .tinted = true};
const StarLook kLoopingStarSpinner = {.name = "spinner9c", .orbitStep = 18, .facesShip = false, .trail = 1, .tinted = false};
const StarLook kLaserGit = {.name = "lasergit8c", .orbitStep = 6, .facesShip = true, .trail = 2, .tinted = false};

// None of the three is given a shininess (no highlight).
const ModelLook kStarModel = {.mesh = &mesh8bstar, .scale = {10, 10, 10}, .blend = 3, .shine = 0};
const ModelLook kSpinnerModel = {.mesh = &new9cspinnermesh, .scale = {10, 10, 10}, .shine = 0};
const ModelLook kLaserGitModel = {.mesh = &new8clasergitmesh, .scale = {16, 16, 16}, .texture = &metaltex,
                                  .shine = 0};

// Over 360 ticks the 2-unit steps trace a path 720 units long, a circle of radius 720/(2π), about
// 114.6.
constexpr float kLoopStep = 2;      // units a tick along the heading `time` degrees
constexpr float kLoopingStarBox = 20;
constexpr float kTrailSpeed = -3;   // the trail drifts back against the heading
constexpr float kTrailSpread = 20;  // degrees either side of the middle spark
constexpr int kLoopingStarBurstSparks = 21;
constexpr int kLoopingStarBurstSpread = 20;
constexpr float kLoopingStarBurstSpeed = 4;
constexpr float kGitRock = 0.3f;    // the laser craft's rocking pitch: atan(0.3 sin(orbit)) - 10
constexpr float kSpinSparkZ = -5;

// Every look draws its tint r, g, b as it is made, though only the star shows it: the three
// draws keep the random sequence of the stages the same whichever look they spawn.
template <class C>
std::shared_ptr<C> loopingStarMake(const StarLook& row, float x, float y, float speed) {
    auto e = std::make_shared<C>();
    e->r = platform::Rand(0, 255);
    e->g = platform::Rand(0, 255);
    e->b = platform::Rand(0, 255);
    e->look = &row;
    e->x = x;
    e->y = y;
    e->speed = speed;
    // A box at the origin until the first Update centres it on the enemy.
    e->collrect = rect{0, 0, kLoopingStarBox, kLoopingStarBox};
    e->energy = 1;
    e->value = 10;
    return e;
}

}  // namespace

std::shared_ptr<star8b> star8b::Create(float x, float y, const std::string&, float speed, float, float) {
    return loopingStarMake<star8b>(kLoopingStarStar, x, y, speed);
}

std::shared_ptr<spinner9c> spinner9c::Create(float x, float y, const std::string&, float speed, float, float) {
    return loopingStarMake<spinner9c>(kLoopingStarSpinner, x, y, speed);
}

std::shared_ptr<lasergit8c> lasergit8c::Create(float x, float y, const std::string&, float speed, float, float last) {
    auto e = loopingStarMake<lasergit8c>(kLaserGit, x, y, speed);
    e->firerate = last;
    return e;
}

int loopingstar::createEnt() {
    // Looks are told apart by the row's address, not its name.
    const ModelLook& model = look == &kLoopingStarStar ? kStarModel : look == &kLoopingStarSpinner ? kSpinnerModel : kLaserGitModel;
    entity = buildModel(model, x, y);
    if (entity != nullptr && look->tinted)
        EntityColor(entity, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
    return 0;
}

int loopingstar::Update(player& p1, EnemyList&, float, RescuableList&) {
    attacktimer += 1;
    time += 1;
    // The ship's y is negated to match this enemy's y-down position.
    Angle = headingTo(x, y, p1.x, -p1.y);
    x += speed * cosDeg(Angle);
    y += speed * sinDeg(Angle);
    // The loop: a step along the heading `time` degrees, kept, so the path circles.
    const auto phase = static_cast<float>(time);
    // The loop step is added to the drift, and px, py become the new stored position below.
    const float px = x + kLoopStep * cosDeg(phase);
    const float py = y + kLoopStep * sinDeg(phase);
    // The star and spinner wobble phase turns fully every 20 ticks (18 a tick), the laser craft's
    // every 60 (6 a tick).
    orbit -= look->orbitStep;
    if (entity != nullptr) {
        PositionEntity(entity, px, -py, 0);
        const auto o = static_cast<float>(orbit);
        if (look->facesShip) {
            // The yaw -Angle faces the ship while the pitch rocks by atan2(0.3 sin(orbit), 1) -
            // 10.
            RotateEntity(entity, atan2Deg(kGitRock * sinDeg(o), 1) - 10, 0, -Angle);
        } else {
            const float wobble = rockingPitch(orbit);
            RotateEntity(entity, wobble, wobble, o);
        }
    }
    collrect = rect{px - kLoopingStarBox / 2, py - kLoopingStarBox / 2, kLoopingStarBox, kLoopingStarBox};
    x = px;
    y = py;
    // E.g. firerate 50 sets shoot on ticks 50, 100, 150; firerate 0 or less never does.
    if (look->facesShip && firerate > 0 && std::fmod(static_cast<float>(attacktimer), firerate) == 0) shoot = 1;
    return 0;
}

int loopingstar::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // The heading is negated for the flipped y of spark space.
    const float heading = -Angle;
    const float angles[3] = {heading, heading - kTrailSpread, heading + kTrailSpread};
    if (look->trail == 0) {
        // The star's three sparks are red in the middle, green on one side and blue on the other.
        const float colours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
        for (int i = 0; i < 3; ++i)
            glshriplist.addLast(
                glshrap::Create(x, -y, angles[i], colours[i][0], colours[i][1], colours[i][2], 1, kTrailSpeed, 0, 0));
        return 0;
    }
    if (look->trail == 1) {
        // Only the middle and first side spark are made, so the spinner leaves two.
        for (int i = 0; i < 2; ++i) {
            const float green = platform::Rnd(0.0f, 0.3f);
            auto spark = glshrap::Create(x, -y, angles[i], 1, green, 0, 1, kTrailSpeed, 0, i == 0 ? 0.8f : 0.0f);
            spark->shrink = 1;
            spark->z = kSpinSparkZ;
            glshriplist.addLast(spark);
        }
        return 0;
    }
    for (const float a : angles) glshriplist.addLast(glshrap::Create(x, -y, a, 255, 255, 0, 1, kTrailSpeed, 0, 0));
    if (shoot == 1) {
        // Cleared before the burst, so each time Update sets shoot gives exactly one burst of 21
        // sparks.
        shoot = 0;
        for (int i = 0; i < kLoopingStarBurstSparks; ++i) {
            // Each burst spark is aimed at a random whole angle up to 20 degrees either side of
            // the heading.
            const auto spread = static_cast<float>(platform::Rand(-kLoopingStarBurstSpread, kLoopingStarBurstSpread));
            glshriplist.addLast(glshrap::Create(x, -y, heading + spread, 255, 255, 0, 1, kLoopingStarBurstSpeed, 0, 0));
        }
    }
    return 0;
}
