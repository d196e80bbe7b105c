#pragma once
// box13a: a translucent tumbling box that homes on the ship while its drift carries it round a
// wide circle. One hit kills it, and it dies in a ring of 18 shots (two rings, at speeds 2 and
// 1, when its stage has set its firerate to 4). Its model takes part in no collision pair, so
// the arena border does not hold it back.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class box13a : public enemybase {
public:
    static constexpr int kBurstShots = 18;
    static constexpr float kBurstStep = 21.176f;  // 18 steps: the last lands just short of 360
    static constexpr int kDoubleBurst = 4;        // the firerate that adds the slow ring

    float size = 10;  // model scale and explosion size
    int spawned = 0;  // 1 once the death burst was made

    // Create(x, y, name, speed, angle, size): the name is not read.
    static std::shared_ptr<box13a> Create(float x, float y, const std::string& name, float speed, float angle,
                                          float size);

    const char* className() const override { return "box13a"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};
