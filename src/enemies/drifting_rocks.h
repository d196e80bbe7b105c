#pragma once
// The rocks of the late stages, drifting along fixed paths.
// vortexasteroid: spirals in on (800, 600), one unit of radius a tick, and leaves without
// score when it reaches it. Size 1 is a rock that splits into six size-2 fragments (which
// ignore shots for their first 10 ticks); sizes 3 and 4 are spiked mines that release bullets.
// Its model has collision type 1, so the engine slides it along type-2 borders.
// asteroid11a: a tumbling rock that flies straight along its own x axis for 200 ticks; a big
// one (scl 20) splits into six small ones (scl 10).
// flamingcauli: a burning cauliflower that flies like asteroid11a for 300 ticks, trailing
// flames; it does not split.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class vortexasteroid : public enemybase {
public:
    int size = 1;      // 1 rock, 2 fragment, 3 or 4 spiked mine
    int colltime = 10;  // ticks alive, offset so that only fragments (from 0) have a grace period
    int spawned = 0;   // 1 once the death products were made
    int docoll = 1;    // gives the model a collision type and radius

    // On the spiral at orbitRadius and angle round the centre, stepping speed degrees a tick;
    // look and the last are not read.
    static std::shared_ptr<vortexasteroid> Create(float orbitRadius, float size, const std::string& look, float speed,
                                                  float angle, float unused);

    const char* className() const override { return "vortexasteroid"; }
    // 1 once the radius has reached 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;  // 0 while colltime is 10 or less
    // energy -= amount; at 0 or less the death products (once) and a blast (every call), 1.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // size 3: two sparks every 4th tick
    int createEnt() override;
};

class asteroid11a : public enemybase {
public:
    float scl = 20;   // 20 big, 10 small
    int life = 200;   // ticks left
    int doneex = 0;   // 1 once the first lethal hit split it and made its blast

    // At (x, y) heading along angle at speed, of size scl; look is not read.
    static std::shared_ptr<asteroid11a> Create(float x, float y, const std::string& look, float speed, float angle,
                                               float scl);

    const char* className() const override { return "asteroid11a"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // energy -= amount; at 0 or less 1, and on the first such hit only a big one makes six small
    // ones and its blast.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};

class flamingcauli : public enemybase {
public:
    float scl = 20;   // passed by Create; no effect
    int life = 300;   // ticks left

    // At (x, y) heading along angle at speed; look is not read.
    static std::shared_ptr<flamingcauli> Create(float x, float y, const std::string& look, float speed, float angle,
                                                float scl);

    const char* className() const override { return "flamingcauli"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a flame every 4th tick
    int createEnt() override;
};
