#pragma once
// dnastrand: a twisting helix that hunts the ship with the inertial chase
// (enemies/inertial_steering.h). It cannot be shot during its first ten ticks, one shot kills
// it, and with burst it leaves four ball bullets at right angles. Its box reaches 30 below its
// centre and 10 above. The name has no visible effect; it ignores levelEnemyFactor.
#include <memory>
#include <string>

#include "enemies/inertial_steering.h"

class dnastrand : public inertialchaser {
public:
    int burst = 0;  // 1: four ball bullets when it dies (once)
    // Create(x, y, look, speed, heading, a5): the look and a5 are not read.
    static std::shared_ptr<dnastrand> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "dnastrand"; }
    // The chase, spin + 8, the helix twisting about its long axis; always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;  // 0 until the own time exceeds 10
    // A kill with burst adds the four bullets to enemylist.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int createEnt() override;
};
