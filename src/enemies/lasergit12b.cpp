/*
 * Builds and steps a small fighter that homes on the ship at its speed each tick, fires bursts of
 * three-shot volleys and trails a yellow streak. Update turns Angle towards the player and moves
 * (x, y) along it, then runs the burst timer. After that, rockingMove places the model, and the
 * streak point and hit box are taken from the model's world position. makeExplosions instead reads
 * the x and y fields.
 */
#include "enemies/lasergit12b.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/tstreak.h"
#include "session/player.h"

namespace {

const ModelLook kLasergit12bLook = {.mesh = &new12blasermesh, .scale = {15, 15, 15}, .texture = &metaltex2tex};

constexpr float kBodyZ = -1;
constexpr float kLasergit12bBox = 16;
constexpr int kLasergit12bTrailPoints = 20;
constexpr int kLasergit12bVolleyEvery = 8;
constexpr int kBurstsOfRate = 4;  // the burst ends at 4 x firerate
constexpr int kRest = -180;
constexpr float kLasergit12bShotSpeed = 3;
constexpr float kLasergit12bShotRadius = 20;
constexpr float kSide = 45;
constexpr int kLasergit12bOrbitStep = 6;
constexpr float kExhaustOut = 15;

}  // namespace

// orbit starts at a random whole number from 0 to 359, and Update adds 6 to it each tick.
lasergit12b::lasergit12b() { orbit = platform::Rand(0, 359); }

std::shared_ptr<lasergit12b> lasergit12b::Create(float x, float y, const std::string&, float speed, float angle,
                                                 float firerate) {
    auto g = std::make_shared<lasergit12b>();
    g->speed = speed;
    g->x = x;
    g->y = y;
    g->collrect = rect{0, 0, 0, 0};
    g->energy = 2;
    g->value = 20;
    g->canNudge = 1;
    g->Angle = angle;
    g->firerate = firerate;
    g->trail = tstreak::Create(x, -y, 255, 255, 0);
    g->trail->maxpoints = kLasergit12bTrailPoints;
    return g;
}

int lasergit12b::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    // p1.y is negated before the heading is taken; radius then doubles as the step length along
    // Angle.
    Angle = headingTo(x, y, p1.x, -p1.y);
    radius = speed;
    time += 1;
    x += cosDeg(Angle) * radius;
    y += sinDeg(Angle) * radius;
    attacktimer += 1;
    const auto burst = static_cast<float>(attacktimer);
    // Quiet until attacktimer passes firerate; then a volley fires on each multiple of 8 until the
    // timer reaches 4 x firerate, when it falls back to -180. Example with firerate 60: volleys on
    // 64, 72 ... 232 (22 of them), a reset at 240, and the next volley 244 ticks later, at 64
    // again.
    if (burst > firerate) {
        if (burst >= kBurstsOfRate * firerate) {
            attacktimer = kRest;
        } else if (attacktimer % kLasergit12bVolleyEvery == 0) {
            // One "ring" shot straight at the ship and two plain shots 45 degrees to either side,
            // all at speed 3.
            fireHeadings(enemylist, x, y, "ring", kLasergit12bShotSpeed, kLasergit12bShotRadius, {Angle});
            fireHeadings(enemylist, x, y, "", kLasergit12bShotSpeed, kLasergit12bShotRadius, {Angle - kSide, Angle + kSide});
        }
    }
    if (entity != nullptr) {
        rockingMove(*this);
        trail->add(EntityX(entity, 1), EntityY(entity, 1));
        RotateEntity(entity, 0, 0, 360 - Angle);
    }
    orbit += kLasergit12bOrbitStep;
    if (entity == nullptr) return 0;
    // Pins the model back to depth -1 whenever its z has changed.
    if (EntityZ(entity, 1) != kBodyZ) PositionEntity(entity, EntityX(entity, 1), EntityY(entity, 1), kBodyZ);
    // The box follows the model's drawn position, with y negated back to arena units; with no
    // model the box is left as it was. Update returns 0 on every path.
    collrect = centredBox(EntityX(entity, 1), -EntityY(entity, 1), kLasergit12bBox);
    return 0;
}

int lasergit12b::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (entity == nullptr) return 0;
    const float bx = EntityX(entity, 1);
    const float by = EntityY(entity, 1);
    for (float side : {140.0f, 40.0f}) {
        // Each spark sits 15 units from the body on one side and heads 180 - Angle. At Angle 0
        // they land near (bx - 9.6, by - 11.5) and (bx - 9.6, by + 11.5).
        const float a = side - Angle;
        glshriplist.addLast(glshrap::Create(bx - kExhaustOut * sinDeg(a), by + kExhaustOut * cosDeg(a), 180 - Angle,
                                            248, 132, 238, 0.7f, 1, 0, 0));
    }
    return 0;
}

int lasergit12b::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    // Placed from the x and y fields rather than from the model's drawn position.
    explosionlist.addLast(explosion::Create(x, y, 100, 50, 0, 16, 8, 0, 0, 0));
    return 0;
}

int lasergit12b::drawlines(ShrapList&) {
    if (trail) trail->draw();
    return 0;
}

int lasergit12b::createEnt() {
    entity = buildModel(kLasergit12bLook, x, y);
    if (entity == nullptr) return 0;
    PositionEntity(entity, x, -y, kBodyZ);
    EntityType(entity, 1);
    return 0;
}
