#pragma once
// evilrescuable: the evil pod, a green copy of a power-up pod that homes straight at the ship
// at the speed it was made with (the stages' evilrescuablespeed), counts as an enemy bullet and
// dies from one hit. Released by evillauncher and by harvester.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class evilrescuable : public enemybase {
public:
    // Create(x, y, look, speed, a, b): look, a and b are not read.
    static std::shared_ptr<evilrescuable> Create(float x, float y, const std::string& look, float speed, float a,
                                                 float b);

    const char* className() const override { return "evilrescuable"; }
    // Steps speed towards the ship from the first tick on, tumbling; never ends by itself.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    // A green piece thrown backwards every 10th tick while no extra exit is open.
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
    int tripleval() override;  // 1
};
