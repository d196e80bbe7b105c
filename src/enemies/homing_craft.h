#pragma once
// The homing craft: one-hit enemies that fly straight at the ship at a constant speed, leaving a
// stream of sparks. Their model carries them: each tick the model is turned to the heading and
// moved, and the enemy's position is read back from it.
// - jet9a (stage 7a): faces the ship exactly every tick; the look "r" makes it red.
// - ship9c (stage 8b): weaves 10 degrees either side of the direct line, fewer sparks.
// - gunner10c (stage 10c, the tutorial): a slow glowing craft that fires bursts of five bullets
//   at levelEnemyFactor; the border stops its model as it stops the ship's.
// None ends by itself; 1 energy, 10 points.
#include <memory>
#include <string>

#include "enemies/enemybase.h"
#include "enemies/enemy_moves.h"

// What tells the jet and the ship apart.
struct HomingCraftRow {
    float boxHalf;       // half the side of the collision box
    float weave;         // degrees either side of the direct line (0: none)
    int sparkEvery;      // a spark on the ticks whose time is a multiple of this
};

class homingcraft : public enemybase {
public:
    float r = 0, g = 0, b = 0;  // drawn at random at construction, never shown

    homingcraft();

    // attacktimer and time count; Angle turns to the ship; the model turns to the heading
    // (weaving by the row) and moves speed along it; the box is centred on the direct step,
    // then the enemy takes the model's position. Always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // A yellow-to-red spark drifting backwards, on the ticks the row gives.
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;

protected:
    virtual const HomingCraftRow& row() const = 0;
};

class jet9a : public homingcraft {
public:
    int col = 0;  // 1: red

    // Create(x, y, look, speed, a, b): a look of "r" makes it red; a and b are not read.
    static std::shared_ptr<jet9a> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "jet9a"; }
    int createEnt() override;

protected:
    const HomingCraftRow& row() const override;
};

class ship9c : public homingcraft {
public:
    // Create(x, y, look, speed, a, b): look, a and b are not read.
    static std::shared_ptr<ship9c> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "ship9c"; }
    int createEnt() override;

protected:
    const HomingCraftRow& row() const override;
};

class gunner10c : public enemybase {
public:
    int count = 0;     // shots of the current burst
    int shottype = 1;  // 1: green ring bullets; any other value: plain bullets

    // Create(x, y, look, speed, a, firerate): look and a are not read.
    static std::shared_ptr<gunner10c> Create(float x, float y, const std::string& look, float speed, float a,
                                             float b);

    const char* className() const override { return "gunner10c"; }
    // The aiming creep (from time 60), the nodding model moved speed along the heading every
    // tick, then a burst: from time 120, one bullet every firerate ticks at levelEnemyFactor
    // within 5 degrees of the heading; after five, time goes back to 0. Always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a green spark a tick
    int createEnt() override;
};
