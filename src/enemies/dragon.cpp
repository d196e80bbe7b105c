/*
 * Creates the dragon, flies it each tick with the row steering, and handles its shield, volleys,
 * death burst and exhaust. Update rebuilds the box that insideArena reads, and both the volley and
 * the death burst check insideArena, so both happen only where the box meets the arena circle.
 * damage sets flash, which the next Update shows as red for one tick.
 */
#include "enemies/dragon.h"

#include <array>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

using platform::Rand;

namespace {

constexpr float kDragonArenaX = 5000, kDragonArenaY = 600, kArenaReach = 450;
constexpr float kDragonEnergy = 100;
constexpr int kDragonValue = 1000;
constexpr int kShielded = 10;  // no hit while time is this or less
constexpr float kDragonBox = 15;
constexpr float kDragonScale = 40;

// The volley: four bullets slanting backwards every 4 ticks.
constexpr int kDragonVolleyEvery = 4;
// Turns are relative to the heading: 180 - 115 = 65 and 180 - 125 = 55, so the two pairs fan out
// 55 and 65 degrees from straight behind, one of each on either side.
constexpr std::array<float, 4> kVolley = {-115, 115, 125, -125};
constexpr float kDragonVolleySpeed = 4, kVolleyReach = 60;
constexpr int kDragonVolleyLife = 240;

// The death burst: 18 spokes 21.176 degrees apart, five speeds each.
constexpr int kSpokes = 18;
constexpr float kSpokeStep = 21.176f;
// The faster shots are turned further, from speed 2 on the spoke itself to speed 6 at +20 degrees,
// so each spoke spreads into a slanted arm; 18 spokes × 5 shots = 90 bullets.
constexpr std::array<std::pair<float, float>, 5> kSpokeShots = {{{20, 6}, {15, 5}, {10, 4}, {5, 3}, {0, 2}}};

// The exhaust: two nozzles 20 out at 110 and 70 degrees from the tail, a red and an orange flame each.
struct Flame {
    float nozzle;
    std::array<float, 3> colour;
    float scale;
    float texY;
};
constexpr std::array<Flame, 4> kFlames = {{{110, {1, 0, 0}, 2, 0},
                                           {70, {1, 0, 0}, 2, 0},
                                           {110, {1, 0.5f, 0}, 1.5f, 0.8f},
                                           {70, {1, 0.5f, 0}, 1.5f, 0.8f}}};

}  // namespace

std::shared_ptr<dragon> dragon::Create(float x, float y, const std::string&, float speed, float angle, float) {
    auto d = std::make_shared<dragon>();
    startRowChase(*d, x, y, speed, angle, kDragonSteering);
    d->energy = kDragonEnergy;
    d->value = kDragonValue;
    d->isinv = 1;
    return d;
}

int dragon::createEnt() {
    if (dragonmesh == nullptr) return 0;
    entity = CopyMesh(dragonmesh);
    ScaleEntity(entity, kDragonScale, kDragonScale, kDragonScale);
    EntityShininess(entity, 1);
    EntityTexture(entity, metaltex2tex);
    PositionEntity(entity, x, -y, -10);
    // Update re-places it each tick at z 0, rolled by -direction.
    RotateEntity(entity, 0, 0, direction);
    return 0;
}

bool dragon::insideArena() const { return rectOverlapsCircle(collrect, kDragonArenaX, kDragonArenaY, kArenaReach) == 1; }

int dragon::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    steerWithRow(*this, p1, kDragonSteering);
    if (entity != nullptr) {
        // A hit shows red for exactly one Update, and then the model goes back to white; with no
        // model a pending flash is just dropped.
        if (flash == 1) {
            flash = 0;
            EntityColor(entity, 255, 0, 0);
        } else {
            EntityColor(entity, 255, 255, 255);
        }
        RotateEntity(entity, 0, 0, -direction);
        PositionEntity(entity, x, -y, 0);
    } else {
        flash = 0;
    }
    collrect = rect{x - kDragonBox, y - kDragonBox, 2 * kDragonBox, 2 * kDragonBox};
    // A volley fires on every tick whose time is a multiple of 4, tested against the box rebuilt
    // just above.
    if (time % kDragonVolleyEvery == 0 && insideArena()) {
        for (const float turn : kVolley) {
            auto shot = enemybullet::Create(x, y, "", kDragonVolleySpeed, direction + turn, 20);
            enemylist.addLast(shot);
            shot->radius = kVolleyReach;
            shot->life = kDragonVolleyLife;
        }
    }
    return 0;
}

int dragon::checkcollisions(const rect& r) { return time <= kShielded ? 0 : enemybase::checkcollisions(r); }
int dragon::checkplayercollisions(const rect& r) {
    return time <= kShielded ? 0 : enemybase::checkplayercollisions(r);
}
int dragon::nudge() { return 0; }

int dragon::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList&) {
    energy -= amount;
    flash = 1;
    if (energy > 0) return 0;
    // spawned is set even when the dragon dies outside the arena, so the burst fires at most once
    // and never later; every call after death still returns 1.
    if (spawned == 0) {
        spawned = 1;
        if (insideArena()) {
            for (int i = 0; i < kSpokes; ++i) {
                // Spoke i points at 21.176·i degrees: for i = 1 the shots run from 21.176 at speed
                // 2 up to 41.176 at speed 6.
                const float spoke = kSpokeStep * static_cast<float>(i);
                for (const auto& [offset, shotSpeed] : kSpokeShots)
                    enemylist.addLast(enemybullet::Create(x, y, "", shotSpeed, spoke + offset, 20));
            }
        }
    }
    return 1;
}

int dragon::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 100, 10, 0, 0, 0));
    return 0;
}

int dragon::addeffects(ShrapList&, GlShrapList& glshriplist) {
    for (const Flame& f : kFlames) {
        // At heading 0 both nozzles sit at x - 18.8, one at -y - 6.8 and one at -y + 6.8, since
        // 20·sin 110 = 18.8 and 20·cos 110 = -6.8. The flames point opposite the heading, within
        // ±5 degrees.
        const float at = f.nozzle - direction;
        const float angle = static_cast<float>(Rand(-5, 5)) - direction - 180;
        auto flame = glshrap::Create(x - 20 * sinDeg(at), -y + 20 * cosDeg(at), angle, f.colour[0], f.colour[1],
                                     f.colour[2], f.scale, 0.1f, 0, f.texY);
        // There are four flames a tick, each standing still and shrinking.
        flame->moving = 0;
        flame->shrink = 1;
        glshriplist.addLast(flame);
    }
    return 0;
}
