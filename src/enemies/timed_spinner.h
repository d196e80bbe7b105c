#pragma once
// STAND-IN: timedSpinner: a spinning cross-shooter that cannot be shot and ends by itself after its
// life runs out.
// The declared names are the ones the stages use; the real body replaces this one.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class timedSpinner : public enemybase {
public:
    float spinspeed = 3;  // degrees added to ang per tick
    float ang = 0;  // spin angle of the model and of the bullet cross
    int life = 0;  // ticks left (Create sets 1000)
    static std::shared_ptr<timedSpinner> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "timedSpinner"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
};
