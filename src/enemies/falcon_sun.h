#pragma once
// STAND-IN: sun8b: a pulsing sun that creeps towards the ship; its entity is pushed by the scene
// engine and held inside the arena border by the engine's collision pass.
// The declared names are the ones the stages use; the real body replaces this one.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class sun8b : public enemybase {
public:
    float orbit = 0;  // pulse phase
    // Create(x, y, name, speed, angle, last): speed is the largest step a tick; the rest unread.
    static std::shared_ptr<sun8b> Create(float x, float y, const std::string& name, float speed, float angle,
                                         float last);

    const char* className() const override { return "sun8b"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
};
