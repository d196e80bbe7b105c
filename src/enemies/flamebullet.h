#pragma once
// flamebullet: one puff of a flame jet (the flamer's, the 12b zapper's). It flies `speed` units a
// tick along its heading (turned by `anglemod` every tick), its puffs growing, for 60 ticks. It
// is an enemy bullet that cannot be shot or damaged. Its position lives in its model, a small
// half-clear cube of collision type 4, and is read back from it every tick.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class flamebullet : public enemybase {
public:
    float oldx = 0;  // where it was made
    float oldy = 0;
    float size = 50;      // size of the flame puffs; grows 1.5 a tick
    int life = 60;        // ticks left
    float Alpha = 0.8f;   // the model's alpha
    float anglemod = 0;   // degrees added to Angle every tick

    // A flame at (x, y) heading `angle` at `speed` a tick, its model 20 out along the heading;
    // look and the last argument are not read.
    static std::shared_ptr<flamebullet> Create(float x, float y, const std::string& look, float speed, float angle,
                                               float unused);

    const char* className() const override { return "flamebullet"; }
    // Moves speed along the heading; x, y (arena) and the 20 × 20 box follow the model. 1 when
    // its life has run out or its model hit solid scenery (collision type 2).
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;  // 0: player shots pass through
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;  // 0
    // A violet burst where the model is.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a fireball of half its size
    int createEnt() override;
};
