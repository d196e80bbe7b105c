#pragma once
// spreader: a stationary turret that turns on the spot and fires fans of five enemy bullets
// along its turning aim; with wibble the fan's side bullets sweep. Seven hits; never pushed,
// neither by other enemies nor by shots. Its bullets fly at levelEnemyFactor.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class spreader : public enemybase {
public:
    float spinspeed = 3;  // degrees added to ang per tick (Create's speed)
    float ang = 0;        // aim of the fan's centre
    int wibble = 0;       // 1: the fan sweeps
    // Create(x, y, look, speed, a, rate): speed is the turn rate; look and a are not read.
    static std::shared_ptr<spreader> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "spreader"; }
    // Turns by spinspeed, rocks, and fires its fan from the 31st tick on multiples of firerate
    // (never with a firerate of 0 or less); always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // 0: not pushed apart
    int nudge() override;                                    // 0: a survived hit does not move it
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a swelling glow every 4th tick
    int createEnt() override;
};
