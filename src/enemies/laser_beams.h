#pragma once
// The laser beams: enemy bullets drawn as glowing lines, not shots. `lasercannonbullet` sweeps
// leftwards along a row of the arena (the laser cannons and the 5c boss fire it);
// `lasercannonbullet2` falls down a column (the swoopers and UFOs drop it). A beam's head runs
// 7 units a tick; its tail waits, or follows more slowly, until the beam has its full length,
// then keeps pace. Beams live in enemylist with isbullet 1, cannot be shot or damaged and end
// when their head has run its distance. Two hidden cubes mark the ends: `entity` the head, `e`
// the tail.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class lasercannonbullet : public enemybase {
public:
    float x2 = 0;   // the tail (right) end; x is the head (left) end
    float dist = 0;  // how far the head has run
    int btype = 1;  // 1 thin beam, 0 wide beam

    // A beam at (x, y), head and tail together; the other arguments are not read.
    static std::shared_ptr<lasercannonbullet> Create(float x, float y, const std::string& look, float speed, float a,
                                                     float b);

    const char* className() const override { return "lasercannonbullet"; }
    // Head 7 left; tail 3 left for the first 400 units (the beam grows by 4 a tick up to 228),
    // 7 after. The box runs from head to tail, 4 tall (40 for the wide beam). 1 once the head
    // has run more than 1500 (the 215th tick).
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;  // 0: player shots pass through
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;  // 0
    // Every 4th tick a red spark stays at the head (the wide beam: a bigger one at each end).
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;  // the two hidden end markers
    // Red glow, then a white core; the wide beam glows along both edges.
    int drawlines(ShrapList& shraplist) override;
};

class lasercannonbullet2 : public enemybase {
public:
    float y2 = 0;   // the tail (top) end; y is the head (bottom) end
    float dist = 0;  // how far the head has run

    // A beam at (x, y), head and tail together; the other arguments are not read.
    static std::shared_ptr<lasercannonbullet2> Create(float x, float y, const std::string& look, float speed, float a,
                                                      float b);

    const char* className() const override { return "lasercannonbullet2"; }
    // Head 7 down; the tail stays until the head has run more than 300 (the beam grows by 7 a
    // tick up to 294), then follows at 7. The box is 6 wide from tail to head. 1 once the head
    // has run more than 1200 (the 172nd tick).
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;  // 0: player shots pass through
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;  // 0
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a fading red spark at the head
    int createEnt() override;  // the two hidden end markers
    int drawlines(ShrapList& shraplist) override;  // red glow, then a white core
};
