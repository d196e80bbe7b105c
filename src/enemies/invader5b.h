#pragma once
// invader5b: the alien of the 5b challenge's formation. It swings on a short arc about a fixed
// point and drops invaderBullet bolts on a slow timer. It comes back twice: killing a white one
// leaves a hidden cyan one at the same spot, which shows with a burst of sparks on its 120th
// tick and can be hurt from its 121st; killing that leaves a red one that fires twice as often;
// the red one ends the line. Kills that bypass damage (pod bombs, traps) end the line at once.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class invader5b : public enemybase {
public:
    float oldx = 0, oldy = 0;  // arena centre of the swing
    int m = 0;                 // kind: 1 "grunt1", 2 "grunt2", 0 any other look
    int colour = 0;            // generation: 0 white, 1 cyan, 2 red
    int invtime = 0;           // ticks since the model was made; from 120 for generation 0
    int spawned = 0;           // 1 once the next generation was made

    // Create(x, y, look, speed, a, generation): a is not read; the generation is truncated.
    // Draws the phase Rand(0, 359), the bolt timer Rand(0, 700), and for kinds 0 and 2 the
    // timer once more.
    static std::shared_ptr<invader5b> Create(float x, float y, const std::string& look, float speed, float a,
                                             float generation);

    const char* className() const override { return "invader5b"; }
    // Shows from invtime 120; swings; drops bolts; never ends by itself.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // Hurt only once invtime is above 120; a kill appends the next generation (below red).
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    // The arrival burst on the tick invtime is 120 (a later generation showing).
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};
