#pragma once
// The looping homers: star8b (stage 7b), spinner9c (stage 8b) and lasergit8c (stage 9a) are one
// enemy in three looks. Each drifts at `speed` a tick straight at the ship while a two-unit
// step turning one degree a tick carries it round a circle of radius about 115 every 360
// ticks, and trails three sparks. One hit kills; they never shoot and never leave by
// themselves. The laser craft faces the ship, loops its wobble more slowly and flashes a fan
// of yellow sparks at the ship every `firerate` ticks (sparks only, no bullet).
#include <memory>
#include <string>

#include "enemies/enemybase.h"

// One look of the family: its model, its wobble and its sparks.
struct StarLook {
    const char* name;
    int orbitStep;      // the wobble phase falls by this a tick
    bool facesShip;     // the laser craft's pose; the others spin on the roll
    int trail;          // 0 star colours, 1 flame sparks, 2 yellow sparks
    bool tinted;        // shows the random colour every look draws as it is made
};

class loopingstar : public enemybase {
public:
    int r = 0, g = 0, b = 0;  // the star's tint (drawn for every look, shown by star8b only)
    int shoot = 0;            // lasergit8c: 1 when a spark burst is due on the next addeffects
    const StarLook* look = nullptr;

    const char* className() const override { return look->name; }
    // The drift at the ship, the loop step, the pose and the box; always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;

protected:
    // Create's common part: place, speed, one energy, ten points, an empty box.
    void start(const StarLook& row, float x, float y, float speed);
};

class star8b : public loopingstar {
public:
    // (x, y, name, speed, angle, last): the name, angle and last are not read.
    static std::shared_ptr<star8b> Create(float x, float y, const std::string& name, float speed, float angle,
                                          float last);
};

class spinner9c : public loopingstar {
public:
    static std::shared_ptr<spinner9c> Create(float x, float y, const std::string& name, float speed, float angle,
                                             float last);
};

class lasergit8c : public loopingstar {
public:
    // last: ticks between spark bursts (0 or less: never).
    static std::shared_ptr<lasergit8c> Create(float x, float y, const std::string& name, float speed, float angle,
                                              float last);
};
