#pragma once
// The two flying enemies of stage 5b that drop the falling laser beam (lasercannonbullet2).
// swooper: flaps in from the top on two wings, slows and hovers, then climbs away sideways,
// firing while it climbs; it leaves by itself on its 260th tick. Its body is hidden: the wings
// carry the look, drawn at the flight point plus a small circling offset (x2, y2).
// ufo: crosses the arena in a straight line at 2.5 units a tick, spinning and tilting, firing
// at a fixed rate until its distance counter is used up.
// Both ignore levelEnemyFactor.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class swooper : public enemybase {
public:
    float x2 = 0, y2 = 0;      // where the body and wings are drawn (arena)
    TMesh* wing1 = nullptr;
    TMesh* wing2 = nullptr;    // the mirror image of wing1
    float ang = 90;            // flapping and circling phase, degrees
    float xmod = 0;            // sideways step while leaving: 2 left of x 800, -2 right of it
    float yspeed = 10;
    int flash = 0;             // 1 for the tick after a hit

    // Create(x, y, look, speed, a, firerate): look and a are not read. Energy 8, worth 150.
    static std::shared_ptr<swooper> Create(float x, float y, const std::string& look, float speed, float a,
                                           float firerate);

    const char* className() const override { return "swooper"; }
    int Free() override;  // the base Free, then both wings
    // Arrives while time < 180, leaves from 180; fires from time 241 on; 1 once time reaches 320.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // Flashes red; a kill leaves three big blasts 30 units apart.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // two still sparks a tick
    int createEnt() override;
};

class ufo : public enemybase {
public:
    float distance = 0;  // how far the counter runs before the saucer is done
    int moved = 0;       // the counter: +2 a tick

    // Create(x, y, look, distance, heading, firerate): look is not read. Energy 20, worth 200.
    // Heading 0 flies down the arena, 90 to the right, 270 to the left.
    static std::shared_ptr<ufo> Create(float x, float y, const std::string& look, float distance, float heading,
                                       float firerate);

    const char* className() const override { return "ufo"; }
    // 1 once moved reaches distance: a distance of 400 takes 200 ticks.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int createEnt() override;
};
