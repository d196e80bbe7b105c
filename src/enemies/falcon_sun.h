#pragma once
// Three small enemies that neither shoot nor leave by themselves (Update always returns 0):
// - bluefalcon: flies a tall ellipse round the arena centre (800, 600), trailing sparks; it may
//   hit traps. 3 energy, 30 points.
// - sun8b: a pulsing sun that creeps towards the ship, its position living in its model, which
//   the engine's collision pass holds inside the arena border. 3 energy, 30 points.
// - wotsit10c: the sun's one-hit variant, pulsing three times as fast and not held by the
//   border. 1 energy, 10 points.
// The falcon and the sun push apart by moving their models (the tanker family's push);
// wotsit10c keeps the base push.
#include <memory>
#include <string>

#include "enemies/enemybase.h"
#include "enemies/tanker_family.h"

class bluefalcon : public enemybase {
public:
    float radius2 = 0;  // vertical semi-axis of the ellipse (radius is the horizontal one)
    float lastx = 0, lasty = 0;  // the position one tick earlier

    bluefalcon();  // orbit: a random whole 0..359 degrees (the rocking phase, +6 a tick)

    // Create(x, y, name, speed, angle, last): speed is degrees a tick along the ellipse
    // (negative runs the other way), angle the start point on it; the name and last unread.
    // The horizontal semi-axis is 110 + a random whole -40..15, the vertical 350 + -10..10.
    static std::shared_ptr<bluefalcon> Create(float x, float y, const std::string& name, float speed, float angle,
                                              float last);

    const char* className() const override { return "bluefalcon"; }
    // Angle + speed, then the point of the ellipse at Angle; the model points along its path.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // modelSeparationPush
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a spark backwards
    int createEnt() override;
};

class sun8b : public tankerfamily {
public:
    // Create(x, y, name, speed, angle, last): speed is the largest step a tick; the rest unread.
    static std::shared_ptr<sun8b> Create(float x, float y, const std::string& name, float speed, float angle,
                                         float last);

    const char* className() const override { return "sun8b"; }
    // Turns to the ship and takes the pulsing step (orbit + 2), spinning on the roll; x, y and
    // the box are read back from the model.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a steady glow
    int createEnt() override;
};

class wotsit10c : public enemybase {
public:
    int spin = 0;  // declared for its look; never shown
    int r = 0, g = 0, b = 0;

    // Create(x, y, name, speed, angle, last): speed is the largest step a tick; the rest unread.
    static std::shared_ptr<wotsit10c> Create(float x, float y, const std::string& name, float speed, float angle,
                                             float last);

    const char* className() const override { return "wotsit10c"; }
    // The sun's chase with the pulse phase orbit (from 0, + 6 a tick) and a tumbling pose.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // green puffs
    int createEnt() override;
};
