#pragma once
// The two indestructible hazards of "Great Snakes!" (level6a) that drag an electric line from
// their starting point (the anchor, origX / origY) to a metal sphere in a blue ring; the line
// box from anchor to sphere kills the ship, shots only bounce off and add nothing to the combo.
//  - lightningInv: a dotted glow line; stops after 300 units or in the arena's middle, asks the
//    session once for a real bolt along its line (getstopped), then shrinks away in 60 ticks.
//  - lightninginv2: carries its own crackling bolt, moved with the sphere every tick and drawn
//    with the spark list; buzzes while it moves and ends after 880 units.
// Both move `speed` units a tick along the Create heading (0 right, 90 down) and ignore
// levelEnemyFactor.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class lightning;

class lightningtrailer : public enemybase {
public:
    float dist = 0;  // distance travelled

    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;  // 0
    int createEnt() override;  // the sphere and its ring

protected:
    // Create's common part (name and a5 are not read).
    void start(float x, float y, float speed, float heading);
    void move();                 // speed units along the heading
    void turnRing();             // orbit + 3, the ring tumbles, both models at the sphere
    rect lineBox() const;        // the line from the anchor to the sphere, 10 wider on every side
    void spark(GlShrapList& glshriplist, float scale, float growmod);  // one still growing spark
};

class lightningInv : public lightningtrailer {
public:
    int fired = 0;    // 1 once the bolt has been asked for
    int Stopped = 0;  // 1 once the sphere has stopped
    int stoptime = 0;
    float stopscale = 10;  // size of sphere and ring, and width of the line

    static std::shared_ptr<lightningInv> Create(float x, float y, const std::string& name, float speed,
                                                float heading, float a5);

    const char* className() const override { return "lightningInv"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int drawlines(ShrapList& shraplist) override;  // the dotted line, fading as it shrinks
    int getstopped() override;                     // 1 once, on the tick it stops
};

class lightninginv2 : public lightningtrailer {
public:
    std::shared_ptr<lightning> l;  // the bolt from the anchor to the sphere

    static std::shared_ptr<lightninginv2> Create(float x, float y, const std::string& name, float speed,
                                                 float heading, float a5);

    const char* className() const override { return "lightninginv2"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;                       // and the buzz
    int drawbolts(GlShrapList& glshriplist) override;  // the bolt; its sparks go to the spark list
};
