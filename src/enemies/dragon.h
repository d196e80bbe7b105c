#pragma once
// dragon: the heavy steering chaser of the final stage's second phase. It flies the electric
// shot's steering with slow, wide turns, fires four backward-slanting bullets every 4 ticks
// while inside the arena circle (radius 450 round (5000, 600)), trails two exhaust flames and,
// killed inside that circle, bursts into 90 bullets once. It cannot be hit in its first ticks.
// Arena coordinates (y down); degrees.
#include <memory>
#include <string>

#include "enemies/inertial_steering.h"

class dragon : public inertialchaser {
public:
    int flash = 0;    // 1 after a hit until the next Update shows red
    int spawned = 0;  // 1 once the death burst has been fired

    // (x, y, name, speed, heading, extra): name and extra are not read.
    static std::shared_ptr<dragon> Create(float x, float y, const std::string& name, float speed, float angle,
                                          float extra);

    const char* className() const override { return "dragon"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;        // 0 while time is 10 or less
    int checkplayercollisions(const rect& r) override;  // the same
    int nudge() override;                               // nothing: too heavy to knock back
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // the exhaust flames
    int createEnt() override;

    // 1 while the dragon's box touches the arena circle.
    bool insideArena() const;
};
