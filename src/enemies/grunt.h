#pragma once
// grunt: the basic one-hit drone that turns to the ship and flies at it, trailing sparks.
// Fifteen looks ("g", "grunt1" .. "grunt14"), each a row of a table.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class grunt : public enemybase {
public:
    int behaviour = 1;          // 2: the surging mode; otherwise the steady chase
    int angleoffset = 0;
    int m = 0;                  // look number 1..15
    int drawtrails = 1;
    int burst = 0;              // 1: a ring of eight bullets when it dies
    int spawned = 0;            // 1 once the spread of "grunt14" has left
    int constantdirection = 0;  // 1: keeps the heading it was created with
    float orbitrad = 0;         // written by wave scripts, read by nothing

    // mode: behaviour (truncated toward zero).
    static std::shared_ptr<grunt> Create(float x, float y, const std::string& look, float speed, float angle,
                                         float mode);

    const char* className() const override { return "grunt"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
};
