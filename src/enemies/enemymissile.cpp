/*
 * The homing enemy missile. Create starts the chase from the spawn point and direction and gives
 * it a red streak trail, and createEnt builds its textured rocket model. Each Update advances
 * time, passes homeAfterStraightLaunch the 60-tick straight time and the 12-degree turn limit,
 * then poses the model, moves the 20-unit box and feeds the trail, which drawlines draws. Update
 * always returns 0, so the missile never ends itself.
 */
#include "enemies/enemymissile.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"

namespace {

constexpr int kEnemymissileStraightTicks = 60;  // the own time up to which the heading holds
constexpr float kEnemymissileMaxTurn = 12;
constexpr float kTrailSize = 4;
constexpr float kFlightScale = 11;
constexpr float kPitchSwing = 10;
constexpr float kEnemymissileBox = 20;

const ModelLook kMissileLook = {.mesh = &newrocketmesh, .scale = {15, 15, 15}, .texture = &metaltex2tex, .fx = 1};

}  // namespace

std::shared_ptr<enemymissile> enemymissile::Create(float x, float y, const std::string&, float speed, float direction,
                                                   float) {
    auto m = std::make_shared<enemymissile>();
    m->startChase(x, y, speed, direction);
    m->trail = tstreak::Create(x, -y, 255, 0, 0);
    m->trail->size = kTrailSize;
    m->isbullet = 1;
    m->doboundscheck = 1;
    return m;
}

int enemymissile::createEnt() {
    entity = buildModel(kMissileLook, x, y);
    return 0;
}

int enemymissile::Update(player& p1, EnemyList&, float, RescuableList&) {
    time += 1;
    homeAfterStraightLaunch(*this, p1, kEnemymissileStraightTicks, kEnemymissileMaxTurn);
    if (entity != nullptr) {
        PositionEntity(entity, x, -y, 0);
        // The model is built at scale 15 but shown at 11 in flight. Its pitch swings by 10
        // sin(Angle), which is 10 at heading 90 and 0 at heading 0, and it is rolled by -direction
        // rather than -Angle.
        RotateEntity(entity, kPitchSwing * sinDeg(Angle), 0, -direction);
        ScaleEntity(entity, kFlightScale, kFlightScale, kFlightScale);
    }
    collrect = rect{x - kEnemymissileBox / 2, y - kEnemymissileBox / 2, kEnemymissileBox, kEnemymissileBox};
    trail->add(x, -y);
    return 0;
}

int enemymissile::addeffects(ShrapList&, GlShrapList&) { return 0; }

int enemymissile::drawlines(ShrapList&) { return trail->draw(); }
