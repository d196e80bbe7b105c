#pragma once
// The aiming gunners: eight classes that turn to the ship every tick, creep towards it (speed 0
// makes a turret), nod and fire at a fixed interval. They differ in model, toughness, points,
// box, volley and trail (rows of gunners.cpp); fourway moves and fires in a way of its own.
// Bullets fly at levelEnemyFactor; evillauncher launches evil pods instead and is done after
// its eleventh. Each member's death burst is a fire-coloured explosion of its row's size.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class minigunner : public enemybase {
public:
    // Create(x, y, look, speed, a, firerate): look and a are not read.
    static std::shared_ptr<minigunner> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "minigunner"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // its trail
    int createEnt() override;
};

class tank : public enemybase {
public:
    // Create(x, y, look, speed, a, firerate): look and a are not read.
    static std::shared_ptr<tank> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "tank"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // its trail
    int createEnt() override;
};

class threeway : public enemybase {
public:
    float amod = 0;    // degrees added to the heading of the whole volley
    int useamod = 0;   // 1: amod sways and the gunner leaves a red glow
    // Create(x, y, look, speed, a, firerate): look and a are not read.
    static std::shared_ptr<threeway> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "threeway"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // its trail
    int createEnt() override;
};

class triplering : public enemybase {
public:
    // Create(x, y, look, speed, a, firerate): look and a are not read.
    static std::shared_ptr<triplering> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "triplering"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};

class ringshot : public enemybase {
public:
    int drawparts = 1;  // 1: addeffects emits the trail
    // Create(x, y, look, speed, a, firerate): look and a are not read.
    static std::shared_ptr<ringshot> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "ringshot"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // its trail
    int createEnt() override;
};

class spinner : public enemybase {
public:
    float spinspeed = 3;  // degrees per tick the gun ring turns
    float ang = 0;  // angle of the gun ring
    // Create(x, y, look, speed, a, firerate): look and a are not read.
    static std::shared_ptr<spinner> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "spinner"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};

class evillauncher : public enemybase {
public:
    int shot = 0;  // evil pods launched so far
    // Create(x, y, look, speed, a, firerate): look and a are not read.
    static std::shared_ptr<evillauncher> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "evillauncher"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // its trail
    int createEnt() override;
};

// fourway moves its model (its position follows the model), fires four balls along the axes
// every 10th tick whatever its firerate, and spins backwards by 90 / firerate degrees a tick
// (not at all with a firerate of 0 or less).
class fourway : public enemybase {
public:
    // Create(x, y, look, speed, a, firerate): look and a are not read.
    static std::shared_ptr<fourway> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "fourway"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};
