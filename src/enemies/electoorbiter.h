#pragma once
// electoorbiter: the electrode that circles the arena centre (800, 600) instead of chasing the
// ship. It tumbles as it circles and drops a slow spark in a random direction every second
// tick. A stage may make it spiral in to the centre (movein) or out to radius 400 (moveout),
// where it bursts and is removed without scoring.
//
// Its circle point is (800 + radius cos(Angle), 600 + radius sin(Angle)), arena: Angle 0 is
// to the right of the centre, 90 below it.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class electoorbiter : public enemybase {
public:
    int movein = 0;   // 1: the orbit shrinks by 2 a tick; removed at the centre
    int moveout = 0;  // 1: the orbit grows by 4 a tick; removed at radius 400

    // Create(orbitRadius, a, look, speed, angle, firerate): a and look are not read; speed is
    // the degrees turned per tick (its sign the direction), angle the start angle. Draws a
    // random start tumble Rand(0, 120).
    static std::shared_ptr<electoorbiter> Create(float orbitRadius, float a, const std::string& look, float speed,
                                                 float angle, float firerate);

    const char* className() const override { return "electoorbiter"; }
    // Spirals (1 once the spiral ends), circles, tumbles and sparks on even ticks of its time.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // One fire-coloured explosion of size 20.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};
