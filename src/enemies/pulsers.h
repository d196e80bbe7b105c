#pragma once
// The throbbing pulsers and the wave one of them sends out. None reads levelEnemyFactor.
// - pulser (stage 7a): sits still, swells and shrinks (scale 12 +- 5, 60 ticks) and rocks. It is
//   the session's pulser (ispulser): shots and the close-range blast only chink it, homing
//   missiles pass through, pod bombs leave it, and a chain shot's combo area kills it at once.
//   The stage withdraws it at its deadline. 3 energy, 30 points.
// - pulser2 (the 7a challenge): the same throb, an ordinary enemy for the shots (missiles still
//   pass through), sending a pulsewave every firerate ticks.
// - pulsewave: a flat red disc growing by 2 scale units a tick; from its 151st tick it fades by
//   0.1 a tick and ends on its 160th. It cannot be shot and hurts the ship whose box touches the
//   disc (radius 1.5 x scale) while its alpha is above 0.2 (through its 157th tick).
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class pulser : public enemybase {
public:
    float scale = 0;  // the throb, -5 .. 5
    int dopulse = 0;  // reserved

    // Create(x, y, look, a, b, firerate): look, a and b are not read.
    static std::shared_ptr<pulser> Create(float x, float y, const std::string& look, float a, float b, float rate);

    const char* className() const override { return "pulser"; }
    // The throb: Angle, time, attacktimer and orbit step; the model rocks and swells; the box
    // is 20 x 20 round it. Always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int createEnt() override;
};

class pulser2 : public pulser {
public:
    int shot = 0;  // 1 on the tick a wave has left, for its burst

    // Create(x, y, look, a, b, firerate): look, a and b are not read.
    static std::shared_ptr<pulser2> Create(float x, float y, const std::string& look, float a, float b, float rate);

    const char* className() const override { return "pulser2"; }
    // The throb, then a pulsewave from its place once attacktimer reaches firerate (attacktimer
    // back to 0): with firerate 90 on its 90th tick and every 90 after; 0 never sends one.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // A growing red glow every fourth tick; a red and white burst of 80 sparks as a wave leaves.
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
};

class pulsewave : public enemybase {
public:
    float scale = 0;  // model scale; the disc's radius is 1.5 x scale
    float Alpha = 1;
    int dist = 0;     // +2 a tick; the fading starts above 300

    // Create(x, y, look, a, angle, b): look, a and b are not read.
    static std::shared_ptr<pulsewave> Create(float x, float y, const std::string& look, float a, float angle,
                                             float b);

    const char* className() const override { return "pulsewave"; }
    // 1 once the alpha has fallen below 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkplayercollisions(const rect& r) override;  // the disc, while alpha is above 0.2
    int checkcollisions(const rect& r) override;        // 0: shots pass through
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;  // 0
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    // Ten fast red sparks a tick over its first ten updates (time 1 to 10): 100 in all.
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
    // Nothing: the wave's time starts at 0 as Create sets it and counts its updates, so its
    // opening sparks are thrown; the session's first-tick time of 60 would lose them.
    int skippause() override;
};
