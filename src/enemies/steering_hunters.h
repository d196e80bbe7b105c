#pragma once
// The two unarmed hunters on the inertial chase (enemies/inertial_steering.h) with a slower
// turn build-up (0.8 a tick, at most 3) and spark trails:
//  - ship14b: a small rocking ship, 1 energy, 10 points, harmless and unhittable for its first
//    ten own ticks; still sparks every fourth tick, green, or yellow when made with the name "y";
//  - snake2: a snake head with an 8-degree slither after the wrap, 2 energy, 20 points, orange
//    sparks every third tick. Its dodge switch exists but nothing turns it on: it never dodges.
// Neither fires, reads levelEnemyFactor or ends by itself.
#include <memory>
#include <string>

#include "enemies/inertial_steering.h"

class steeringhunter : public inertialchaser {
public:
    int r = 0, b = 0, g = 0;  // not read

    // The chase: own time + 1, spin + 13, the kernel's steering (Angle to the ship and + 13).
    void hunt(const player& p1);
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
};

class ship14b : public steeringhunter {
public:
    int m = 0;  // 2: made with the name "y", yellow sparks

    static std::shared_ptr<ship14b> Create(float x, float y, const std::string& name, float speed, float heading,
                                           float a5);

    const char* className() const override { return "ship14b"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkplayercollisions(const rect& r) override;  // none while time <= 10
    int checkcollisions(const rect& r) override;        // none while time <= 10
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};

class snake2 : public steeringhunter {
public:
    int allowdodge = 0;  // nothing sets it
    int m = 0;

    static std::shared_ptr<snake2> Create(float x, float y, const std::string& name, float speed, float heading,
                                          float a5);

    const char* className() const override { return "snake2"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
    int dodgebullets(const rect& r, player& p1, int powerradiusactive) override;  // 0: the switch stays off
};
