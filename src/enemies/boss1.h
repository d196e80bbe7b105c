#pragma once
// boss1: the twin bosses of stage 9b's challenge. Each rides the flat ellipse round (800, 400)
// (350 across, 50 up and down) by anglemod degrees a tick, drops a green ball straight down the
// arena every 4th value of its attack clock and, while its firerate is above 0, fires a ring of
// 36 bullets on every 80th (80, 160, 240 and the wrap to 0 of its 300-tick cycle, whose wrap
// also swaps its mode and firerate). A translucent blue sphere rides with it. 300 energy, worth
// 100000; never pushed or knocked back, never leaves by itself.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class boss1 : public enemybase {
public:
    int mode = 1;      // 1 or 2, swapped each time the attack clock wraps
    int anglemod = 1;  // degrees along the ellipse per tick

    // Create(a0, a1, name, a3, angle, rate): a0 truncated is anglemod; a1, name and a3 are not
    // read. Draws the attack clock Rand(0, 120).
    static std::shared_ptr<boss1> Create(float a0, float a1, const std::string& name, float a3, float angle,
                                         float rate);

    const char* className() const override { return "boss1"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // 0
    int nudge() override;                                     // 0
    int shuffle() override;                                   // time = 0
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // magenta debris every 8th tick
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;

    // The pose: the model rocks with orbit and stands with its sphere at (x, -y, 0).
    void draw();
};
