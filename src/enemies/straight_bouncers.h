#pragma once
// The straight bouncers of stage 9b: `shuriken`, the spinning blade a shuriken generator
// releases (it expires on its 400th tick), and `mine`, the slowly tumbling mine the wave script
// scatters (it stays until shot). Both draw a random velocity at creation, never turn and never
// fire, and bounce off the sides of a box of their own: a component that leaves the box is
// turned over and the position put back on the bound (the shuriken) or one unit inside it (the
// mine). Neither is pushed apart from other enemies nor knocked back, and neither reads
// levelEnemyFactor.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

// The box a bouncer stays in (arena) and how far inside a bound it is put back.
struct BounceBox {
    float left, right, top, bottom;
    float inset;
};

class straightbouncer : public enemybase {
public:
    float xVel = 0;  // arena units per tick
    float yvel = 0;

    int checkselfcollisions(EnemyList& enemylist) override;  // 0: never pushed
    int nudge() override;                                     // 0: never knocked back

protected:
    // x, y, speed and an empty box; then the velocity: each component a random real in
    // (-speed, speed), x first, and one strictly between -0.3 and 0.3 (not 0) pushed to
    // +-speed in its own direction, so nothing crawls along an edge.
    void launch(float x0, float y0, float speed0);
    // time += 1; once time is above 60 the step along the velocity; then the bounce off box's
    // left, right, top and bottom, in that order; then the 30 x 30 box round the position.
    void stepAndBounce(const BounceBox& box);
};

class shuriken : public straightbouncer {
public:
    static constexpr BounceBox kBox{417, 1180, 393, 952, 0};
    int life = 400;  // ticks left

    // Create(x, y, look, speed, a, b): look, a and b are not read.
    static std::shared_ptr<shuriken> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "shuriken"; }
    // Spins 15 degrees a tick; 1 on its 400th tick.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int createEnt() override;
    int tripleval() override;  // 1
};

class mine : public straightbouncer {
public:
    static constexpr BounceBox kBox{410, 1160, 330, 870, 1};

    // Create(x, y, look, speed, a, b): look, a and b are not read.
    static std::shared_ptr<mine> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "mine"; }
    // Tumbles 1 degree a tick on every axis; always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};
