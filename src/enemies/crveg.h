#pragma once
// crveg: a vegetable standing on the field of the shredder challenge (stage 3c), one of four
// kinds: 0 carrot, 1 cauliflower, 2 onion, 3 mayonnaise. It cannot be shot and cannot hurt
// the ship; it rests, glinting, until the ship's close-range attack pushes it (the session sets
// its speed and Angle), then flies on in a trail of flame until it hits the arena wall (its
// model meets collision type 2) or the stage's shredder takes it.
//
// Unlike the other enemies it moves by x += speed sin(Angle), y += speed cos(Angle): Angle 0
// moves it down the screen, which is what the session's push away from the ship gives.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class crveg : public enemybase {
public:
    int vegtype = 0;  // the kind, 0..3
    float ang = 0;    // spin of the model, a whole 0..359 degrees at first

    // Create(x, y, look, speed, angle, kind): kind truncated toward zero; the look, speed and
    // angle passed are ignored (it rests with speed 0 and Angle 0).
    static std::shared_ptr<crveg> Create(float x, float y, const std::string& look, float speed, float angle,
                                         float kind);

    const char* className() const override { return "crveg"; }
    // One step along its push and a turn of the model; 1 once the model has hit the wall.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // At rest a white glint near it every fourth tick; pushed, a faint flame every tick.
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;  // the kind's model, collision type 1
};
