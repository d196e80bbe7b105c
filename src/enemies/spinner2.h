#pragma once
// spinner2: a small inertial chaser (atom, rocket or spiked ball by the look it is made with).
// STAND-IN bodies (spinner2.cpp) until the class is built: the declarations are stable.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class spinner2 : public enemybase {
public:
    float spin = 0;
    float XS = 0;
    float YS = 0;
    float direction = 0;  // steered heading, [0, 360)
    float acceleration = 0;  // 0.5 x screenScaleX, set by Create
    float currentspeed = 0;
    float topSpeed = 0;
    float TurnSpeed = 0;
    float maxspeed = 0;
    float TurnAcceleration = 3.8f;
    int model = 0;
    int time = 1;  // own tick counter beside enemybase::time, which skippause writes
    int col = 0;  // 1: red spiked ball
    // Create(x, y, look, speed, heading, a5): the look picks the model; a5 is not read.
    static std::shared_ptr<spinner2> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "spinner2"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
};
