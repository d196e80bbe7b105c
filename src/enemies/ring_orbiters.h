#pragma once
// The enemies that ride circles round the arena centre (800, 600) instead of chasing the ship:
//  - orbiter10a tumbles round a circle whose radius breathes (about 22.9 units every 72 ticks)
//    and, when its stage lets it (canfire 1), fires aimed balls every firerate ticks at the
//    stage's levelEnemyFactor of that moment. Stages 9b, 10a and 10b build rings of them.
//  - laser10b is stage 10b's turret: a ring of twenty turns slowly at radius 442 and fires
//    ring bullets inwards every 120 ticks from its phase; it flashes red when hit and, with
//    clearable 0 and isCrawl 1, survives the clearing after a lost ship.
// Neither is pushed apart from other enemies nor knocked back by hits; both leave when a stage
// sets Kill.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class orbiter10a : public enemybase {
public:
    int canfire = 0;  // 1 lets it fire

    // Create(radius, unused, name, speed, angle, firerate): the name is not read.
    static std::shared_ptr<orbiter10a> Create(float radius, float unused, const std::string& name, float speed,
                                              float angle, float firerate);

    const char* className() const override { return "orbiter10a"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // 0: never pushed
    int nudge() override;                                     // 0: never knocked back
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int shuffle() override;    // time = 0
    int skippause() override;  // time = a random whole number 0..359
    int createEnt() override;
};

class laser10b : public enemybase {
public:
    float z = 0;   // depth of the model
    int Sort = 0;  // never read

    // Create(radius, z, name, speed, angle, phase): speed is taken off Angle every tick; phase
    // starts attacktimer. The name is not read.
    static std::shared_ptr<laser10b> Create(float radius, float z, const std::string& name, float speed, float angle,
                                            float phase);

    const char* className() const override { return "laser10b"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // 0: never pushed
    int nudge() override;                                     // 0: never knocked back
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int skippause() override;  // time = 0
    int createEnt() override;
};

// The orbiters' sparks (a shrinking green one and a yellow one of random red) and their white
// death blast; stage 13a's orbiter2 shows the same.
void orbiterSparks(float x, float y, GlShrapList& glshriplist);
void orbiterBlast(float x, float y, ExplosionList& explosionlist);
