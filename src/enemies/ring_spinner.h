#pragma once
// spinner12a: a spiked ball that circles the arena centre on an orbit widening 1.5 a tick up to
// 370. It fires nothing while alive; the shot that kills it releases a burst of curving "ball"
// shots along the tangent of its orbit, by its burst type (kept in firerate): 0 or 1 one shot,
// 2 six, 3 ten, anything else none. Types 0 and 1 trail green and yellow sparks.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class spinner12a : public enemybase {
public:
    int spawned = 0;    // 1 once its death burst is made
    int spawntype = 0;  // not read

    // On the orbit of radius r round the centre at angle, turning speed degrees a tick, with the
    // given burst type; y and look are not read.
    static std::shared_ptr<spinner12a> Create(float r, float y, const std::string& look, float speed, float angle,
                                              float type);

    const char* className() const override { return "spinner12a"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};
