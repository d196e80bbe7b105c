#pragma once
// splitter: an inertial chaser (enemies/inertial_steering.h) trailing a white light streak
// that, shot down, breaks into three splitsphere pieces flying the same way. The pieces can
// neither be hit nor hurt the ship during their first ten ticks. Looks by name: "rocket"
// (model 1), "12b" (model 2, the tanker), anything else the atom (model 0); a piece has its
// splitter's look. Both ignore levelEnemyFactor and end only through damage.
#include <memory>
#include <string>

#include "enemies/inertial_steering.h"

class tstreak;

class splitter : public inertialchaser {
public:
    std::shared_ptr<tstreak> tail;  // white light trail, ten samples
    // Create(x, y, look, speed, heading, a5): the look picks the model (the rocket has four
    // energy); a5 is not read.
    static std::shared_ptr<splitter> Create(float x, float y, const std::string& look, float speed, float a, float b);

    const char* className() const override { return "splitter"; }
    // The chase, spin + 13, the look's pose and a 20 x 20 box; always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // Five green sparks on every hit; a kill adds the three pieces to enemylist.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // the look's exhaust
    int createEnt() override;
    int drawlines(ShrapList& shraplist) override;  // the trail
};

class splitsphere : public inertialchaser {
public:
    std::shared_ptr<tstreak> tail;  // white light trail, five samples
    // Create(x, y, look, speed, heading, a5): the look picks the model; a5 is not read.
    static std::shared_ptr<splitsphere> Create(float x, float y, const std::string& look, float speed, float a,
                                               float b);

    const char* className() const override { return "splitsphere"; }
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // Both 0 until the own time exceeds 10 (its first ten ticks), then the base test.
    int checkplayercollisions(const rect& r) override;
    int checkcollisions(const rect& r) override;
    // One small explosion.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
    int drawlines(ShrapList& shraplist) override;
};
