#pragma once
// orbitalspinner: a spinning cross that circles the arena centre at radius 400 and sprays four
// streams of bullets (at the level factor's speed) from arms that turn faster and faster. On
// its 750th tick it removes itself through the auto-kill check, without score.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class orbitalspinner : public enemybase {
public:
    float spinspeed = 0;  // turn rate of the cross, +0.02 a tick
    float ang = 0;        // direction of the cross

    // On its circle at angle, moving speed degrees a tick, firing every firerate ticks; x, y and
    // look are not read.
    static std::shared_ptr<orbitalspinner> Create(float x, float y, const std::string& look, float speed, float angle,
                                                  float firerate);

    const char* className() const override { return "orbitalspinner"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};
