#pragma once
// The gunners of the level-14 stages.
// laser14a: a glowing turret that turns to face the ship (and creeps at it when given a speed)
// and fires a single bullet at it every firerate ticks, at the level factor's speed. A ring
// shooter.
// spinner14b: a bladed top on a breathing orbit round the arena centre that fires three shots
// 120 degrees apart every fourth update, the pattern turning 20 degrees between volleys.
// Neither ends by itself.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class laser14a : public enemybase {
public:
    // At (x, y) with its creep step and fire interval; look and angle are not read.
    static std::shared_ptr<laser14a> Create(float x, float y, const std::string& look, float speed, float angle,
                                            float firerate);

    const char* className() const override { return "laser14a"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a fiery spark every other tick
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};

class spinner14b : public enemybase {
public:
    // On the orbit of radius r round the centre at angle, turning speed degrees a tick; y and
    // look are not read, the last is kept as firerate.
    static std::shared_ptr<spinner14b> Create(float r, float y, const std::string& look, float speed, float angle,
                                              float firerate);

    const char* className() const override { return "spinner14b"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // none
    int checkselfcollisions(EnemyList& enemylist) override;  // never pushed apart
    int nudge() override;  // never knocked back
    int shuffle() override;  // time = 0
    int createEnt() override;  // the hub and the yellow blades
};
