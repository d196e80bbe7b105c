#pragma once
// The burning enemies of "Ring Of Fire!" (level6b). `comet`: a flaming rock that circles the
// arena centre (800, 600) at 300 for 320 ticks, three degrees a tick, trailing large flames; it
// neither pushes other enemies nor is knocked back. `firefly`: a small glowing insect with a
// yellow light trail that either chases the ship with a jittery five-degree turn (behaviour 1)
// or circles the centre at 300 + its offset, one degree a tick (behaviour 2). Both ignore
// levelEnemyFactor.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class tstreak;

class comet : public enemybase {
public:
    int life = 320;  // ticks left

    // Create(x, y, look, speed, a4, a5): starts on the circle at angle a4; x, y, look and speed
    // are not read, a5 goes to firerate, which nothing reads.
    static std::shared_ptr<comet> Create(float x, float y, const std::string& look, float speed, float a4, float a5);

    const char* className() const override { return "comet"; }
    // Three degrees round the circle a tick; 1 once its life is spent.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // 0: it neither pushes nor is pushed
    int nudge() override;                                    // 0: shots do not knock it back
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a flame puff every other tick
    int shuffle() override;  // time = 0
    int createEnt() override;
};

class firefly : public enemybase {
public:
    int behaviour = 1;  // 1 chase the ship, 2 circle the centre
    // The rocking phase of the model in degrees, +6 a tick. The firefly's own: it hides
    // enemybase::orbit, which stays as it is.
    float orbit = 0;
    std::shared_ptr<tstreak> trail;  // yellow, its last 10 points
    float anglemod = 0;              // degrees a tick round the circle: +1 (a5 0), -1 (a5 1), else 0
    int m = 0;                       // reserved

    // Create(x, y, look, speed, a4, a5): heading a4; look is not read. A circling firefly
    // (behaviour set to 2 before its model is made) reads x as its circle's offset: it circles
    // at 300 + x from its heading's point.
    static std::shared_ptr<firefly> Create(float x, float y, const std::string& look, float speed, float a4, float a5);

    const char* className() const override { return "firefly"; }
    // Always 0: a firefly ends only when shot.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    // A faint flame puff every eighth tick until an extra exit is open.
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
    int drawlines(ShrapList& shraplist) override;  // the trail

private:
    void chase(const player& p1);
    void circle();
};
