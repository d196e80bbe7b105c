#pragma once
// spiker: a spiked ball that hunts the ship along the arena axes only. It speeds up along x
// until it is level with the ship (within 10), stops dead, then speeds up along y until level
// (within 40), stops, and starts over. Its position lives in its model: it steps the model
// along its facing and reads x and y back every tick, so writes to x and y between ticks have
// no lasting effect. It ignores levelEnemyFactor and fires nothing.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class spiker : public enemybase {
public:
    int model = 0;   // look selector; 0 in every stage
    int seekx = 0;   // 1: closing in along x
    int seeky = 0;   // 1: closing in along y
    float xvel = 0;  // reserved
    float yvel = 0;  // reserved

    // Create(x, y, look, speed, a, b): look, a and b are not read. Rand(0, 1) picks the first
    // leg: 1 along x, 0 along y. Energy 1, worth 10.
    static std::shared_ptr<spiker> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "spiker"; }
    // speed is the step (0 to 5, +0.1 a tick on a leg); Angle the facing: 90 right, 270 left,
    // 180 down the arena, 0 up it. Always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // A fire-coloured burst of size 7 where the model is.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    // Two sparks drifting backwards every second tick.
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};
