/*
 * spinner12a's life on its ring round (800, 600). Create places it on the circle at its angle and
 * keeps the burst type in firerate. Each Update turns and widens the orbit through stepOrbit,
 * moves the point, box and spinning model to match, and returns 0. damage lowers energy and, on
 * the first hit that leaves it at or below 0, appends the death burst to the enemy list.
 * addeffects drops one spark every 4th tick for the types that have a colour.
 */
#include "enemies/ring_spinner.h"

#include <array>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/orbit_step.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

namespace {

constexpr float kRingSpinnerCentreX = 800;
constexpr float kRingSpinnerCentreY = 600;
constexpr float kWidening = 1.5f;
constexpr float kOuterRadius = 370;  // the orbit stops widening once it reaches this
constexpr float kRingSpinnerBox = 20;
constexpr int kRingSpinnerSpinStep = 12;

const ModelLook kRingSpinnerLook = {.mesh = &mesh12aspikey, .scale = {10, 10, 10}};

// The death burst of each type: how many shots and how far their headings spread either side
// of the orbit's tangent.
struct Burst {
    int count;
    int spread;
};
constexpr std::array<Burst, 4> kBursts = {{{1, 10}, {1, 10}, {6, 90}, {10, 90}}};
constexpr float kRingSpinnerShotSpeed = 3;
constexpr float kRingSpinnerShotRadius = 20;
constexpr int kShotScatter = 30;
constexpr int kShotLife = 250;

// Spark colour of each type that trails sparks (0 green, 1 yellow).
constexpr std::array<std::array<float, 3>, 2> kSparkColours = {{{0, 255, 0}, {255, 255, 0}}};
constexpr int kRingSpinnerSparkEvery = 4;
constexpr float kRingSpinnerSparkScale = 1.2f;

// static_cast truncates toward zero: 2.7 gives type 2, and -0.5 gives type 0 (one shot, green
// sparks).
int burstType(float firerate) { return static_cast<int>(firerate); }

}  // namespace

std::shared_ptr<spinner12a> spinner12a::Create(float r, float, const std::string&, float speed, float angle,
                                               float type) {
    auto s = std::make_shared<spinner12a>();
    s->radius = r;
    s->speed = speed;
    s->Angle = angle;
    s->firerate = type;
    const OrbitPoint at = pointOnOrbit(kRingSpinnerCentreX, kRingSpinnerCentreY, r, r, angle);
    s->x = at.x;
    s->y = at.y;
    // The box stays empty until the first Update sets the 20-unit box, so nothing can touch it on
    // the tick it is made.
    s->collrect = rect{0, 0, 0, 0};
    s->energy = 1;
    s->value = 10;
    return s;
}

int spinner12a::Update(player&, EnemyList&, float, RescuableList&) {
    time += 1;
    // The widening is chosen from the radius before this step and drops to 0 once the radius
    // reaches 370.
    stepOrbit(Angle, speed, radius, radius < kOuterRadius ? kWidening : 0);
    const OrbitPoint at = pointOnOrbit(kRingSpinnerCentreX, kRingSpinnerCentreY, radius, radius, Angle);
    x = at.x;
    y = at.y;
    collrect = centredBox(x, y, kRingSpinnerBox);
    // orbit is the model's roll. It gains 12 a tick, so 30 ticks make a full turn.
    orbit += kRingSpinnerSpinStep;
    if (entity != nullptr) {
        RotateEntity(entity, 0, 0, static_cast<float>(orbit));
        PositionEntity(entity, x, -y, 0);
    }
    return 0;
}

int spinner12a::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList&) {
    energy -= amount;
    // Any energy left above 0 keeps it alive.
    if (energy > 0) return 0;
    const int type = burstType(firerate);
    // The flag stops a second lethal hit on an already dead spinner from making the burst again.
    if (spawned == 0) {
        spawned = 1;
        // A type outside 0..3 gets no burst but still counts as killed.
        if (type >= 0 && type < static_cast<int>(kBursts.size())) {
            const Burst& burst = kBursts[static_cast<std::size_t>(type)];
            for (int i = 0; i < burst.count; ++i) {
                const auto turn = static_cast<float>(platform::Rand(-burst.spread, burst.spread));
                const auto dy = static_cast<float>(platform::Rand(-kShotScatter, kShotScatter));
                const auto dx = static_cast<float>(platform::Rand(-kShotScatter, kShotScatter));
                // Angle + 270 is along the orbit's tangent. Each shot also starts up to 30 units
                // off the spinner's point on each axis.
                auto shot = enemybullet::Create(x + dx, y + dy, "ball", kRingSpinnerShotSpeed, Angle + 270 + turn, kRingSpinnerShotRadius);
                shot->anglemod = speed / 2;
                shot->life = kShotLife;
                enemylist.addLast(shot);
            }
        }
    }
    return 1;
}

int spinner12a::addeffects(ShrapList&, GlShrapList& glshriplist) {
    const int type = burstType(firerate);
    // Types 2 and 3, or any other type outside 0..1, never spark. Types 0 and 1 spark only on
    // ticks divisible by 4.
    if (time % kRingSpinnerSparkEvery != 0 || type < 0 || type >= static_cast<int>(kSparkColours.size())) return 0;
    const auto& c = kSparkColours[static_cast<std::size_t>(type)];
    const auto angle = static_cast<float>(platform::Rand(0, 359));
    glshriplist.addLast(glshrap::Create(x, -y, angle, c[0], c[1], c[2], kRingSpinnerSparkScale, 0, 0, 0));
    return 0;
}

int spinner12a::createEnt() {
    entity = buildModel(kRingSpinnerLook, x, y);
    return 0;
}
