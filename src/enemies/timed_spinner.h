#pragma once
// timedSpinner: a spinning turret that creeps after the ship and sprays crosses of four
// enemy bullets that turn with its spin. Player shots pass through it and never harm it; it
// ends by itself after 1000 ticks (its Update returns 1 on its 1001st call). Its bullets fly
// at levelEnemyFactor. istimedspinner is 1 so scripts can find it.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class timedSpinner : public enemybase {
public:
    float spinspeed = 3;  // degrees added to ang per tick
    float ang = 0;  // spin angle of the model and of the bullet cross
    int life = 0;  // ticks left (Create sets 1000)
    // Create(x, y, look, speed, a, firerate): look and a are not read.
    static std::shared_ptr<timedSpinner> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "timedSpinner"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;  // 0: player shots pass through
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;  // 0
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a cyan glow every 4th tick
    int createEnt() override;
};
