#pragma once
// The small crawling chasers that turn five degrees a tick towards the ship (without wrapping
// the heading), trail a short yellow streak and die to one hit with a brown burst at their
// stored position:
// - bug8a: the streaking insect; it turns only when more than 10 degrees off the ship and weaves
//   from side to side; two pink exhaust sparks every tick. 1 energy, 10 points.
// - ladybug: the beetle; it turns every tick and jitters its heading at random; its model is
//   stopped by the stage's walls; a violet puff every eighth tick until an extra exit is
//   earned. 1 energy, 10 points.
// Both step their stored position along the heading and their model the same length along its
// own tilted x axis; the stored position is never read back, so it drifts from the model (and
// runs on where a wall holds the model). Steering and the death burst use the stored position;
// the 10 x 10 box, the streak and the sparks use the model.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class tstreak;

class crawlinginsect : public enemybase {
public:
    std::shared_ptr<tstreak> trail;  // yellow, starting at the world point (x, -y)

    // A brown burst of size 8 at the stored position.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int drawlines(ShrapList& shraplist) override;  // the trail

protected:
    // The rocking step of the model (pitch from orbit, roll -Angle, radius along its own x), the
    // streak's new point at the model, then (after the caller's pose) the model back at z -1.
    void moveModelAndTrail();
    void settleModel();  // model back at z -1; collrect the 10 x 10 box round the model
};

class bug8a : public crawlinginsect {
public:
    bug8a();  // orbit: a random whole 0..359 degrees (the rocking phase, +6 a tick)

    // Create(x, y, name, speed, angle, last): speed in units a tick, angle the first heading;
    // the name and last unread. Its streak keeps 20 points.
    static std::shared_ptr<bug8a> Create(float x, float y, const std::string& name, float speed, float angle,
                                         float last);

    const char* className() const override { return "bug8a"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};

class ladybug : public crawlinginsect {
public:
    int behaviour = 1;  // always chasing
    float anglemod = 0;  // 1 or -1 from Create's last argument; not read while chasing
    int m = 0;

    ladybug();  // orbit: a random whole 0..359 degrees (the rocking phase, +6 a tick)

    // Create(x, y, name, speed, angle, mode): speed in units a tick, angle the first heading,
    // mode 0 or 1 sets anglemod 1 or -1; the name unread. Its streak keeps 10 points.
    static std::shared_ptr<ladybug> Create(float x, float y, const std::string& name, float speed, float angle,
                                           float mode);

    const char* className() const override { return "ladybug"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};
