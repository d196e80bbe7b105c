#pragma once
// bigheart: the boss of stages 10a, 10b, 10c and 15a. A large beating heart circles a point
// near the middle of the arena and sprays bullets. Two forms, chosen by `lev`:
//  - 10: a black heart firing a turning volley of 32 balls every 20 ticks, and (dospin 1) a
//    spinning four-way stream every 4 ticks;
//  - 15: a pink heart flanked by two metal spheres; pattern 1 drops grunts from the spheres
//    and fires two mirrored swinging fans from the circle's centre, pattern 2 streams from the
//    heart and fires rings from the spheres in turn; the pattern changes every 400 ticks.
// Nothing fires in the first 40 updates (time above 100; skippause set it to 60) nor in the 100
// ticks after a pattern change. A hit shows red for one tick. It leaves only when shot down or
// when a stage sets Kill; isbigheart marks it for the session and the stages.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class bigheart : public enemybase {
public:
    float radius2 = 0;        // vertical radius of the circle (Create sets 50)
    int dospin = 0;           // 1: the spinning stream of the level-10 form
    float laserangle = 45;    // heading of the spinning stream
    int shraptype = 1;        // spark trail: 1 one large spark, 2 four small ones
    float ypos = 600;         // arena y of the circle's centre
    int lev = 10;             // form: 10 or 15
    TMesh* orb = nullptr;     // level 15: the two spheres
    TMesh* orb2 = nullptr;
    int orbturn = 1;          // the sphere that fires the next ring: 1 orb, 2 orb2
    int attackpattern = 1;    // level 15: 1 or 2
    int flash = 0;            // set by damage: the next Update shows red

    // Create(x, y, name, speed, angle, variant): variant 1 spins, 2 spins with 1000 energy and
    // the four-spark trail; any other is the plain level-10 heart. The name is not read.
    static std::shared_ptr<bigheart> Create(float x, float y, const std::string& name, float speed, float angle,
                                            float variant);

    const char* className() const override { return "bigheart"; }
    int Free() override;  // the base Free, then the spheres
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkselfcollisions(EnemyList& enemylist) override;  // the models' separation push
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;

private:
    void pose();
    void attack(EnemyList& enemylist);
    void levelTenVolleys(EnemyList& enemylist);
    void patternOne(EnemyList& enemylist);
    void patternTwo(EnemyList& enemylist);
};
