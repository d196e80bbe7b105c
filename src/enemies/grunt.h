#pragma once
// grunt: the basic one-hit drone that turns to the ship and flies at it, trailing sparks.
// Fifteen looks ("g", "grunt1" .. "grunt14"), each a row of a table: model, texture, scale,
// roll offset, trail sparks and the few habits of single looks (accelerating, tumbling, the
// three-bullet spread at death). In the steady chase the grunt's position follows its model;
// in the surging mode the model follows the position.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class grunt : public enemybase {
public:
    int behaviour = 1;          // 2: the surging mode; otherwise the steady chase
    int angleoffset = 0;        // roll offset of the model in the surging mode
    int m = 0;                  // look number 1..15
    int drawtrails = 1;
    int burst = 0;              // 1: a ring of eight bullets when it dies
    int spawned = 0;            // 1 once the spread of "grunt14" has left
    int constantdirection = 0;  // 1: keeps the heading it was created with
    float orbitrad = 0;         // written by wave scripts, read by nothing

    // mode: behaviour (truncated toward zero). A look outside the table makes a "grunt1" and
    // logs it. orbit (the wobble's phase) starts at a random whole 0..359 degrees.
    static std::shared_ptr<grunt> Create(float x, float y, const std::string& look, float speed, float angle,
                                         float mode);

    const char* className() const override { return "grunt"; }
    // Turns to the ship (unless constantdirection) and moves one step; always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // Surging: the base push on positions; chasing: the push between models.
    int checkselfcollisions(EnemyList& enemylist) override;
    // A kill releases the burst ring and the spread of "grunt14", each once.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // trail sparks every 4th tick
    int createEnt() override;  // the look's model
    int tripleval() override;  // 1 for the look "g"
};
