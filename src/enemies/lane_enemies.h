#pragma once
// The lane enemies of the crusher stage, sent leftwards from the right end of the arena:
// - paddle: a switch-shaped block that slides left at 5.5 a tick while easing up or down the
//   arena by a set distance, bobbing and spinning; it never fires. 5 energy, 50 points.
// - l6cspinner: a spinning star that creeps left by 2 a tick, stands after a set distance and
//   fires a turning four-way cross of balls for 360 ticks, then creeps on. 5 energy, 600 points.
// Both count their progress in `moved` and leave at 1200; both are hit on their un-bobbed
// 20 x 20 box and trail green glows.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class paddle : public enemybase {
public:
    int Stop = 0;         // 0 while the vertical speed builds up, 1 once it brakes
    float distance = 0;   // vertical travel setting
    int moved = 0;        // progress; the paddle leaves at 1200
    float yvel = 0;       // vertical speed
    float xspd = 2.5f;    // progress a tick (its whole part is counted)
    float xspd2 = 5.5f;   // leftward speed
    float yvmod = 0.15f;  // change of yvel a tick

    // At (x, y) with its vertical travel; Angle 0 eases down the arena, 180 up, any other
    // value keeps its height. The look is not read; rate is kept in firerate.
    static std::shared_ptr<paddle> Create(float x, float y, const std::string& look, float distance, float angle,
                                          float rate);

    const char* className() const override { return "paddle"; }
    // Progress 2 a tick (3 when it moves vertically); braking starts once moved reaches
    // distance / 2.5; 1 once moved reaches 1200.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a green glow a tick
    int createEnt() override;
};

class l6cspinner : public enemybase {
public:
    int Stop = 0;         // 1 while it stands and fires
    float y2 = 0;         // drawn height: y plus a bob
    int stoptime = 0;     // ticks spent standing
    float distance = 0;   // travel before it stops
    float moved = 0;      // travel so far; it leaves at 1200
    int practice = 0;     // 1: the faster fire of the challenge; only the stage sets it

    // At (x, y) with the travel before it stops, heading angle. The look is not read; rate is
    // kept in firerate.
    static std::shared_ptr<l6cspinner> Create(float x, float y, const std::string& look, float distance,
                                              float angle, float rate);

    const char* className() const override { return "l6cspinner"; }
    // It stops when moved equals distance exactly (so a travel that steps of 2 never hit never
    // stops it) and goes on for good once it has stood more than 360 ticks; while standing it
    // fires a cross every 10th tick (every 5th at twice the speed in practice). 1 once moved
    // reaches 1200.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a green glow every other tick
    int createEnt() override;
};
