#pragma once
// spreader: a stationary turret that turns on the spot and fires fans of five enemy bullets
// along its turning aim; with wibble the fan sweeps. Seven hits; never pushed.
// STAND-IN bodies (spreader.cpp) until the class is built: the declarations are stable.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class spreader : public enemybase {
public:
    float spinspeed = 3;  // degrees added to ang per tick (Create's speed)
    float ang = 0;        // aim of the fan's centre
    int wibble = 0;       // 1: the fan sweeps
    // Create(x, y, look, speed, a, rate): speed is the turn rate; look and a are not read.
    static std::shared_ptr<spreader> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "spreader"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
};
