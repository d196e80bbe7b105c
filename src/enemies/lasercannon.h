#pragma once
// lasercannon: a spinning cannon that drifts left across the arena (or bobs up and down in
// place) and fires a thin horizontal laser beam (lasercannonbullet) every `firerate` ticks. A
// hit turns it red for one tick.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class lasercannon : public enemybase {
public:
    int behaviour = 0;  // 0 drifts left; any other value bobs up and down in place
    int flash = 0;      // 1 for one tick after a hit

    // At (x, y) with its speed and firerate, heading 180 (left); look and a are not read.
    static std::shared_ptr<lasercannon> Create(float x, float y, const std::string& look, float speed, float a,
                                               float firerate);

    const char* className() const override { return "lasercannon"; }
    // Drifts left by speed (or bobs: Angle + 1, y = 600 + 150 sin Angle), shows the hit flash,
    // fires a beam when attacktimer is a multiple of firerate (0 never fires); 1 once x < -500.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // energy -= amount and the flash for the next tick; 1 when energy is then 0 or less.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // two red exhaust sparks
    int createEnt() override;
};
