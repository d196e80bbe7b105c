#pragma once
// invader1: the marching alien of stage 5b. It sways from side to side while it sinks 0.3 units
// a tick and drops invaderBullet bolts straight down at random intervals; three kinds by the
// Create look (toughness, fire rate, model). invaderBullet: the bolt, falling 3 units a tick and
// spinning; player shots pass through it. Both ignore levelEnemyFactor.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class invader1 : public enemybase {
public:
    int m = 0;  // kind: 1 "grunt1", 2 "grunt2", 0 any other look

    // Create(x, y, look, speed, a, b): speed is the sway's step in degrees (its sign the way it
    // sways); a and b are not read. Worth 10. Draws the fire rate 200..300, and for "grunt2" once
    // more from 40..90.
    static std::shared_ptr<invader1> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "invader1"; }
    // Sways, sinks and drops bolts; 1 once it has sunk below arena y 750.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int createEnt() override;
};

class invaderBullet : public enemybase {
public:
    // Create(x, y, ...): only x and y are read.
    static std::shared_ptr<invaderBullet> Create(float x, float y, const std::string& look, float a3, float a4,
                                                 float a5);

    const char* className() const override { return "invaderBullet"; }
    // Falls 3 a tick; 1 below arena y 950.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;  // 0: player shots pass through
    // A small yellow burst where the bolt's model is.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};

// The bolt timer both invaders share: attacktimer counts the tick, and a bolt leaves at (x, y)
// whenever it reaches a multiple of a positive firerate.
void dropInvaderBolt(enemybase& e, EnemyList& enemylist);
