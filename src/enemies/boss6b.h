#pragma once
// boss6b: the boss of stage 5b, a metal craft in a translucent blue sphere circling an ellipse
// round arena (800, -50) (150 across, 50 up and down). It sheds a splitsphere whenever its
// attack timer is a multiple of 5, fires from its 121st update, switches between an aimed fan
// of three balls (mode 1, every 4th timer value) and a ring of 36 bullets (mode 2, every 30th)
// each time the timer reaches 300, and leaves by itself on its 841st update. 1000 energy.
//
// Like every enemy it keeps its arena point in x and y (y down), so the session's kill text and
// expert burst land on it; its models stand at world (x, -y).
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class boss6b : public enemybase {
public:
    int starttime = 0;  // updates so far; fires once above 120
    int flash = 0;      // 1 for the update after a hit
    int mode = 1;       // 1 the aimed fan, 2 the ring
    int anglemod = 1;   // degrees turned along the ellipse per update

    // Create(x, y, look, a, b, c): only x is read, its whole part the turn per update. Draws the
    // radius Rand(0, 70), then the attack timer Rand(0, 120).
    static std::shared_ptr<boss6b> Create(float x, float y, const std::string& look, float a, float b, float c);

    const char* className() const override { return "boss6b"; }
    // 1 once time passes 900 (its 841st update).
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // never pushed
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int keepinbounds() override;  // nothing
    int nudge() override;         // never knocked back
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a shrinking green glow
    int shuffle() override;                                                   // time = 0 only
    int createEnt() override;
};

// boss6b2: the same craft in a harder form, the boss of stage 9b's challenge. It rides the
// ellipse of radii (250, 50) round the world height ypos (arena y -ypos; the stage sets -400,
// so arena (800, 400)) by anglemod degrees a tick, sheds a splitsphere whenever its attack
// timer is a multiple of 5, and from its 121st update fires the aimed fan of three on every even
// timer value and the ring of 36 on every 20th, both at once. No hit flash; 2000 energy; it
// leaves by itself on its 841st update. Like boss6b it keeps its arena point in x and y.
class boss6b2 : public enemybase {
public:
    int starttime = 0;  // updates so far; fires once above 120
    float ypos = 50;    // world height of the ellipse's centre
    int anglemod = 1;   // degrees turned along the ellipse per update

    // Create(x, y, look, a, b, c): only x is read, its whole part the turn per update. Draws the
    // attack timer Rand(0, 120).
    static std::shared_ptr<boss6b2> Create(float x, float y, const std::string& look, float a, float b, float c);

    const char* className() const override { return "boss6b2"; }
    // 1 once time passes 900 (its 841st update).
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // never pushed
    int keepinbounds() override;                              // nothing
    int nudge() override;                                     // never knocked back
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a shrinking green glow
    int shuffle() override;                                                   // time = 0 only
    int createEnt() override;
};
