#pragma once
// STAND-IN: lasercannon: a cannon that drifts left (or bobs in place) and fires horizontal laser
// beams at a fixed rate.
// The declared names are the ones the stages use; the real body replaces this one.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class lasercannon : public enemybase {
public:
    int behaviour = 0;  // 0 drifts left; any other value bobs up and down in place
    int flash = 0;  // 1 for one tick after a hit
    static std::shared_ptr<lasercannon> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "lasercannon"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
};
