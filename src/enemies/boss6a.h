#pragma once
// boss6a: the boss of stage 5a, a fixed three-part machine (body, turning cannon, spinning top)
// at arena (1700, 600). It launches a rocket-look spinner2 every 8 ticks for 740 ticks and then
// blows up by itself; 300 energy, its body flashes red for one tick per hit. Only a 40 x 40
// core can be hit or touch the ship.
//
// Like every enemy it keeps its arena point in x and y, so the session's kill text, pod-bomb
// blast and expert burst land on it; its models stand at world (x, -y).
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class boss6a : public enemybase {
public:
    TMesh* ent3 = nullptr;  // the top; the body is entity and the cannon e
    int flash = 0;          // 1 for one tick after a hit

    // Create(x, y, look, speed, a, firerate): x, y, look and a are not read; the boss places
    // itself at its post.
    static std::shared_ptr<boss6a> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "boss6a"; }
    int Free() override;
    // A rocket on every 8th tick, the flash, the parts turning; 1 once time passes 800.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // white sparks every tick
    int createEnt() override;
};
