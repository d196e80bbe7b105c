#pragma once
// The steering craft: thingy8b (stage 7b), ship8c and norita8c (stage 9a) are one enemy in
// three looks on the inertial chase (inertial_steering.h) with a turn acceleration of 0.8:
// each flies straight out along its start heading for 30 ticks, gathering speed, then turns
// toward the ship like a car, overshooting and swinging back. For its first 10 ticks a craft
// can neither be hit nor hurt the ship. thingy8b has one energy, the other two two.
#include <memory>
#include <string>

#include "enemies/inertial_steering.h"

// One look of the family: toughness, model and exhaust.
struct CraftLook {
    const char* name;
    float energy;
    int value;
    int exhaust;  // 0 three-colour sparks every tick, 1 one violet spark, 2 two flame sparks (on even ticks)
};

class steeringcraft : public inertialchaser {
public:
    const CraftLook* look = nullptr;

    const char* className() const override { return look->name; }
    // time + 1, then the chase with the start heading held for 30 ticks, the pose and the box.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;        // 0 for the first 10 ticks
    int checkplayercollisions(const rect& r) override;  // 0 for the first 10 ticks
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};

class thingy8b : public steeringcraft {
public:
    // (x, y, name, speed, start heading, last): the name and last are not read.
    static std::shared_ptr<thingy8b> Create(float x, float y, const std::string& name, float speed, float direction,
                                            float last);
};

class ship8c : public steeringcraft {
public:
    static std::shared_ptr<ship8c> Create(float x, float y, const std::string& name, float speed, float direction,
                                          float last);
};

class norita8c : public steeringcraft {
public:
    static std::shared_ptr<norita8c> Create(float x, float y, const std::string& name, float speed, float direction,
                                            float last);
};
