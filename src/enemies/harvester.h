#pragma once
// harvester: a pod thief. It flies to one of the power-up pods lying in the arena and, once it
// is on top of it (strictly within 10 units on both axes, and from its 32nd tick on), takes the
// pod away and releases an evil pod in its place. With no pods left it flies at the ship. It
// never ends by itself; two energy, and the base damage.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class rescuable;

class harvester : public enemybase {
public:
    // The pod it is after; at first a fresh pod that belongs to no list, so the first tick
    // with pods about picks one.
    std::shared_ptr<rescuable> thisrescuable;
    float targetx = 0, targety = 0;  // arena point it steers to

    harvester();
    // Create(x, y, look, speed, a, b): look, a and b are not read.
    static std::shared_ptr<harvester> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "harvester"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;

private:
    void chooseTarget(const player& p1, EnemyList& enemylist, RescuableList& rescuablelist);
};
