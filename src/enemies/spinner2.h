#pragma once
// spinner2: a small inertial chaser (enemies/inertial_steering.h) in one of three looks chosen
// by the name it is made with: the spinning atom (""), the rocket with a flame trail
// ("rocket") or the glowing spiked ball, yellow ("13b") or red ("13br"). One energy, ten
// points; it ignores levelEnemyFactor and never ends by itself.
#include <memory>
#include <string>

#include "enemies/inertial_steering.h"

class spinner2 : public inertialchaser {
public:
    int col = 0;  // 1: red spiked ball
    // model: 0 atom, 1 rocket, 3 spiked ball.
    // Create(x, y, look, speed, heading, a5): the look picks the model; a5 is not read.
    static std::shared_ptr<spinner2> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "spinner2"; }
    // The chase, spin + 6, the look's pose and a 20 x 20 box; always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // the look's trail
    int createEnt() override;                                                // the look's model
};
