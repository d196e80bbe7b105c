#pragma once
// Two gunners that move on circles the class fixes rather than the stage, and drop green balls:
//  - straight (stage 9b) circles a centre that drifts right across the arena and wraps back to
//    x 430 past 1180, dropping balls straight down at levelEnemyFactor; it picks its own random
//    point whatever the stage passes, and is drawn and hit at its point on the circle (x2, y2).
//  - orbiter2 (stage 13a) spirals in round (850, 650), starts again on its outer circle when it
//    reaches the middle, fires in random directions plus an aimed ball every 120 ticks, and
//    bursts into a ring of eight bullets when it dies.
// Both wear the orbiter model, tumbling, and are never pushed apart from other enemies.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class straight : public enemybase {
public:
    float x2 = 0;  // the drawn and hit point on the circle round (x, y)
    float y2 = 0;

    // Create(x, y, name, a3, a4, rate): only rate is read. Draws x, y, Angle, radius, speed and
    // attacktimer, in that order.
    static std::shared_ptr<straight> Create(float x, float y, const std::string& name, float a3, float a4, float rate);

    const char* className() const override { return "straight"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // 0
    int keepinbounds() override;                              // 0
    int shuffle() override;                                   // time = 0
    // At the circle's centre, not where it was drawn.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};

class orbiter2 : public enemybase {
public:
    int spawned = 0;  // 1 once the death ring has left

    // Create(a0, a1, name, a3, a4, rate): only rate is read.
    static std::shared_ptr<orbiter2> Create(float a0, float a1, const std::string& name, float a3, float a4,
                                            float rate);

    const char* className() const override { return "orbiter2"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // 0
    int nudge() override;                                     // 0
    int shuffle() override;                                   // time = 0
    // The kill fires the ring of eight once.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};
