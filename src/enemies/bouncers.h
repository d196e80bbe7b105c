#pragma once
// STAND-IN: the bouncing movers: `bouncer` ricochets around its box; `asteroid1` is a rock that
// bounces along the corridor and breaks into `asteroid2` pieces. All three share one mover.
// The declared names are the ones the stages use; the real bodies replace these.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class bouncer : public enemybase {
public:
    static std::shared_ptr<bouncer> Create(float x, float y, const std::string& look, float speed, float a, float b);
    const char* className() const override { return "bouncer"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
};

class asteroid1 : public enemybase {
public:
    static std::shared_ptr<asteroid1> Create(float x, float y, const std::string& look, float speed, float a,
                                             float b);
    const char* className() const override { return "asteroid1"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
};

class asteroid2 : public enemybase {
public:
    static std::shared_ptr<asteroid2> Create(float x, float y, const std::string& look, float speed, float a,
                                             float b);
    const char* className() const override { return "asteroid2"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
};
