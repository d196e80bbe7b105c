#pragma once
// snake: the dodging snake of "Great Snakes!" (level6a). A head on the inertial chase
// (enemies/inertial_steering.h) with its own step order and constants: a quick turn (3.75 a
// tick, at most 3), three times its Create speed, and a wiggle of 5 sin(spin) after the wrap;
// behind it a chain of up to 50 glowing segments (enemies/segment_chain.h). Energy equals its
// segment count and every surviving hit cuts segments off the end. With `allowdodge` on it
// jumps away from player shots near its head (unless it touches the ship), flees the close-range
// attack for 29 ticks at six times its speed, and turns away from other snakes it touches.
// 100 points; it ignores levelEnemyFactor, fires nothing and never ends by itself.
// The kernel's field names stand for the snake's own: topSpeed (TopSpeed), acceleration
// (Acceleration).
#include <memory>
#include <string>

#include "enemies/inertial_steering.h"
#include "enemies/segment_chain.h"

class snake : public inertialchaser {
public:
    SegmentChain body;  // tail, segs, totalsegs
    int allowdodge = 0;  // 1: dodging, fleeing and turning away from other snakes
    int repel = 0;       // 1 while fleeing
    int repeltime = 0;   // ticks of fleeing left
    float TurnMax = 15;
    int MissileSpeed = 2;

    // Create(x, y, name, speed, heading, count): count segments (at most 50) and count energy.
    static std::shared_ptr<snake> Create(float x, float y, const std::string& name, float speed, float heading,
                                         float count);

    const char* className() const override { return "snake"; }
    int Free() override;
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // dodging snakes turn apart by 30 each
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int nudge() override;  // 7 units back against the heading
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // red sparks every 8 ticks
    int createEnt() override;
    int repelCRA(player& p1, int powerradiusactive) override;
    int dodgebullets(const rect& r, player& p1, int powerradiusactive) override;
};

// The knock-back of the segmented crawlers: radius - 7 along the heading (radius stays 0).
void knockBackAlong(enemybase& e, float direction);
