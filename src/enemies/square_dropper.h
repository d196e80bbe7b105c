#pragma once
// The line-drawer of stage 7a and its squares.
// - squaredropper: flies a straight run of `distance` at 5 units a tick, laying a dropsquare at
//   its new position on every tick whose attacktimer is a multiple of firerate (every 20 units
//   at firerate 4), and ends itself once it has covered the run (the session explodes it and
//   scores nothing). 50 energy, 500 points when shot down.
// - dropsquare: a glowing square that stays where it was laid until one shot or the clearing
//   passes take it; an enemy bullet that kills the ship on contact. It has no model: it is one
//   quad of the session's additive batch, drawn in drawGL. 10 points.
// Neither reads levelEnemyFactor.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class squaredropper : public enemybase {
public:
    float distance = 0;  // length of the run
    int moved = 0;       // covered so far, +5 a tick

    // Create(x, y, look, distance, angle, firerate): the look is not read. The angle is the
    // dropper's own: a step is (5 sin(angle), 5 cos(angle)), so 0 runs down the arena, 90 right,
    // 180 up and 270 left.
    static std::shared_ptr<squaredropper> Create(float x, float y, const std::string& look, float distance,
                                                 float angle, float rate);

    const char* className() const override { return "squaredropper"; }
    // One step of 5, a square when due, the rocking model; 1 once moved reaches distance.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int createEnt() override;
};

class dropsquare : public enemybase {
public:
    float scale = 0;  // drawn size factor, 2 .. 3

    // Create(x, y, look, a, b, c): only x and y are read.
    static std::shared_ptr<dropsquare> Create(float x, float y, const std::string& look, float a, float b,
                                              float c);

    const char* className() const override { return "dropsquare"; }
    // Angle and orbit step by 6 (they only feed the drawing); the box is 10 x 10. Always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int createEnt() override;  // nothing: no model
    int getEntity() override;  // 1: the session never builds a model for it
    float getentityx() override;  // x
    float getentityy() override;  // -y (world)
    // One white quad (alpha 0.6) at depth 50, its edges along the axes, breathing between half
    // diagonals of 10 and 15 every 60 ticks, cut from the atlas cell (0.8, 0.6)-(1.0, 0.8).
    int drawGL() override;
};
