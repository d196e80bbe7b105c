#pragma once
// challenge5abomb: the pulsing spike bomb of the asteroid-belt and pussycat challenges. It homes
// on the ship in surges (its step pulses between 0 and speed every 60 ticks), rocks and
// tumbles, slides along the border through its colliding model, trails red sparks, fires a
// ring of eight ball bullets every 6 ticks in the second part of its life and bursts by itself
// after 180 ticks. Killing it (six hits) releases one more ring.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

// Its pulse phase is enemybase's orbit: a whole number of degrees (Rand(0, 359) at creation,
// +6 a tick), so the shared pulsing step serves it.
class challenge5abomb : public enemybase {
public:
    int behaviour = 1;
    float x2 = 0, y2 = 0;
    int angleoffset = 0;
    float orbitrad = 30;
    int m = 0;
    int drawtrails = 1;
    int spawned = 0;  // 1 once the death ring was fired

    // Create(x, y, look, speed, a, b): look, a and b are not read.
    static std::shared_ptr<challenge5abomb> Create(float x, float y, const std::string& look, float speed, float a,
                                                   float b);

    const char* className() const override { return "challenge5abomb"; }
    // The surge towards the ship, the tumble, a ring on every 6th tick past time 120; 1 at 240.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // The death ring with the first lethal hit only.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a red spark every tick
    int createEnt() override;
};
