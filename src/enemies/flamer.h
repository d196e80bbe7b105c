#pragma once
// flamer: a walker that creeps at the ship and, in alternating bursts, sprays flamebullets at it
// with a looping flame-thrower sound. Quiet for `firerate` ticks, then flaming for `firerate`
// ticks (a flame every 4th tick, at the stage's levelEnemyFactor as its speed), and again. Its
// position lives in its model, which the scenery stops (collision type 1, as the ship's).
// Each flamer plays its sound on a channel of its own, given back when it is freed.
#include <memory>
#include <string>

#include "app/sounds.h"
#include "enemies/enemybase.h"

class flamer : public enemybase {
public:
    TBassChannel channel;  // its own channel of the flame-thrower sample

    flamer();  // takes the channel
    ~flamer() override;  // gives the channel back when Free has not
    flamer(const flamer&) = delete;
    flamer& operator=(const flamer&) = delete;

    // At (x, y) with its speed and firerate; look and a4 are not read.
    static std::shared_ptr<flamer> Create(float x, float y, const std::string& look, float speed, float a4,
                                          float firerate);

    const char* className() const override { return "flamer"; }
    int Free() override;  // stops the sound and gives the channel back, then the base Free
    // Turns to the ship, steps speed with a rocking nod, and runs its burst; always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // the push between models
    // A big explosion where it died.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    // A fireball at the nozzle every 5th tick and a swelling glow every 4th.
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;

private:
    void releaseChannel();
};
