#pragma once
// lasergit12b: a slow homing gunship with a yellow light trail. Its firing point creeps
// straight at the ship while its tilted body (collision type 1, so it slides along the arena
// border) follows the family's rocking move; in bursts it fires three-way volleys (a "ring"
// shot at the ship between two plain ones 45 degrees off) every 8 ticks, then rests for 200
// ticks. It never ends by itself.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class tstreak;

class lasergit12b : public enemybase {
public:
    int behaviour = 1;  // not read
    std::shared_ptr<tstreak> trail;  // the light trail; made by Create
    float anglemod = 0;  // not read
    int m = 0;           // not read

    lasergit12b();  // orbit: a random whole 0..359 degrees

    // At (x, y) with its step, heading and burst threshold; look is not read.
    static std::shared_ptr<lasergit12b> Create(float x, float y, const std::string& look, float speed, float angle,
                                               float firerate);

    const char* className() const override { return "lasergit12b"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // two pink exhausts a tick
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int drawlines(ShrapList& shraplist) override;  // the trail
    int createEnt() override;
};
