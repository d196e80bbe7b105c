#pragma once
// elecbullet: the homing electric shot of the vortex boss. It steers toward the ship with
// inertia (the inertial chase with the kElecSteering row), sheds three sparks (enemybullet2)
// on every second tick, cannot be shot and cannot hurt the ship for its first ten ticks, and
// expires after 180 ticks.
#include <memory>
#include <string>

#include "enemies/inertial_steering.h"

class elecbullet : public inertialchaser {
public:
    int attacktimer = 0;

    // (x, y, name, speed, heading, extra): name and extra are not read. One energy, ten points.
    static std::shared_ptr<elecbullet> Create(float x, float y, const std::string& name, float speed, float angle,
                                              float extra);

    const char* className() const override { return "elecbullet"; }
    // time + 1, the steering, the sparks, the pose and the box; 1 once time is above 180.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;        // 0: player shots pass through
    int checkplayercollisions(const rect& r) override;  // 0 while time is 10 or less
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // nothing
    int createEnt() override;  // an 8-segment sphere, scale 15, additive, metaltex2tex
};
