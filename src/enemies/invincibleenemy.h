#pragma once
// invincibleenemy: the beam emitter of stage 5a, a metal sphere in a blue halo that nothing the
// player does can destroy. While the ship can move it drifts 0.5 to the right a tick and 0.02
// towards the arena's middle height; after about nine seconds it sends a dotted red beam of
// sparks towards the middle. A column 10 wide and 600 high hanging from 50 above the sphere
// kills the ship on contact (the base contact test). The stage stops it (Stop) and removes it.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class invincibleenemy : public enemybase {
public:
    int Stop = 0;  // 1: the sphere stays put (its beam goes on)
    int kill = 0;  // 1: the stage removes this emitter first, when its boss arrives

    // Create(x, y, look, speed, a, b): look, a and b are not read. Indestructible, counted as a
    // bullet, never cleared: it survives deaths and the wave's end.
    static std::shared_ptr<invincibleenemy> Create(float x, float y, const std::string& look, float speed, float a,
                                                   float b);

    const char* className() const override { return "invincibleenemy"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;  // 0: shots pass through
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;  // 0
    // Counts time (Update does not) and, from time 606 on every 6th tick, one beam spark.
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};
