#pragma once
// Three enemies that cross the arena on fixed paths:
// - driftbomb: a spiked mine that surges along a straight heading in pulses (the pulsing step
//   of the tanker family, kept in the arena plane), sprays green eight-way bursts from its 61st
//   tick on every 6th, bursts into eight balls when shot (once) and leaves on its 290th tick.
//   1 energy, 60 points.
// - watercarrier: a small tank in a blue bubble that floats towards the arena centre on a
//   looping path (its drawn point wobbles by 2 a tick and the wobble adds up); it is a trap
//   victim (canHitTraps, iswatercarrier: no big blast when a trap takes it). Shot down it
//   splashes blue. 1 energy, 10 points.
// - miniswooper: a pair of flapping wings that sinks down the arena while swinging 50 to each
//   side of its flight point, drops six ring bullets once (ticks 42 .. 57 of its life) and
//   leaves on its 260th tick; its box stays on the flight point. A hit shows red for one tick.
//   8 energy, 150 points.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class driftbomb : public enemybase {
public:
    int spawned = 0;  // 1 once the death burst has left

    driftbomb();  // orbit: a random whole 0..359 (the pulse phase)

    // At (x, y) heading angle with its top speed; look and firerate are not read.
    static std::shared_ptr<driftbomb> Create(float x, float y, const std::string& look, float speed, float angle,
                                             float firerate);

    const char* className() const override { return "driftbomb"; }
    // The pulsing step along its heading, the tumble, the 30 x 30 box, a burst of eight balls
    // on ticks where time is above 120 and a multiple of 6; 1 when time is exactly 350.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // energy -= amount; at 0 or less eight balls at speed 3 (once) and 1.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a red spark a tick
    int createEnt() override;
};

class watercarrier : public enemybase {
public:
    float x2 = 0;  // where it is drawn
    float y2 = 0;

    // At (x, y) with its speed; firerate is kept, look and angle are not read.
    static std::shared_ptr<watercarrier> Create(float x, float y, const std::string& look, float speed, float angle,
                                                float firerate);

    const char* className() const override { return "watercarrier"; }
    // A step of speed towards (800, 600), the wobble, the model and its bubble at the drawn
    // point, the 20 x 20 box there; the drawn point becomes the position. Always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // energy -= amount; at 0 or less a splash of 50 blue sparks and 1.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int drawGL() override;  // a pale blue glow turning with the heading
    int createEnt() override;
};

class miniswooper : public enemybase {
public:
    float x2 = 0;  // where it is drawn
    float y2 = 0;
    TMesh* wing1 = nullptr;
    TMesh* wing2 = nullptr;  // the mirror image of wing1
    int flash = 0;           // 1 for the tick after a hit

    // At (x, y); speed and firerate are kept, look and angle are not read.
    static std::shared_ptr<miniswooper> Create(float x, float y, const std::string& look, float speed, float angle,
                                               float firerate);

    const char* className() const override { return "miniswooper"; }
    // Sinks 1.75 a tick, swings, flaps, shows the hit flash, drops a ring bullet on ticks of
    // attacktimer 42, 45 .. 57; 1 once time reaches 320.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // energy -= amount and the flash; at 0 or less a big explosion and 1.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a warm and a white spark
    int createEnt() override;
    int Free() override;  // the body, then the wings
};
