#pragma once
// STAND-IN: spiker: a spiked walker that closes in on the ship along one axis at a time.
// The declared names are the ones the stages use; the real body replaces this one.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class spiker : public enemybase {
public:
    int model = 0;  // look selector
    int seekx = 0;  // 1: closing in along x
    int seeky = 0;  // 1: closing in along y
    float xvel = 0;  // reserved
    float yvel = 0;  // reserved
    static std::shared_ptr<spiker> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "spiker"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
};
