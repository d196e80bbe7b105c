#pragma once
// electrode: a tumbling metal ball that drifts straight at the ship and sprays electric sparks
// all round itself, three every second tick, for as long as it lives.
// enemybullet2: that spark. It flies straight out from where it was made, fades out over 34
// ticks, hurts the ship only while it is still bright and can be neither shot nor damaged.
// Sparks are the hot path of the spark stages (thousands alive at once): a spark owns no
// entity, allocates nothing after Create and draws one quad into the session's open batch.
#include <memory>
#include <string>

#include "enemies/enemybase.h"
#include "enemies/enemy_moves.h"

class electrode : public enemybase {
public:
    // Create(x, y, look, speed, a, firerate): look and a are not read; firerate is kept only.
    static std::shared_ptr<electrode> Create(float x, float y, const std::string& look, float speed, float a,
                                             float firerate);

    const char* className() const override { return "electrode"; }
    // Chases the ship at speed, tumbles, and on ticks with an even attacktimer appends three
    // sparks; always 0.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // One fire-coloured explosion of size 30.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;
};

// The electrode's tumbling ball (the orbiting electrode wears it too).
const ModelLook& electrodeBall();

// Appends the three sparks of one electrode spray at (x, y): each drawn as x + Rand(-5, 5),
// y + Rand(-5, 5), then a heading Rand(0, 359), speed 5.
void sprayElectrodeSparks(EnemyList& enemylist, float x, float y);

class enemybullet2 : public enemybase {
public:
    float oldx = 0;    // launch point
    float oldy = 0;
    int m = 0;         // reserved
    float Alpha = 1;   // brightness, falls by 0.03 a tick; also the draw alpha

    // Create(x, y, look, speed, angle, a): look and a are not read. The travelled distance is
    // kept in radius (from 0), the heading in Angle.
    static std::shared_ptr<enemybullet2> Create(float x, float y, const std::string& look, float speed, float angle,
                                                float a);

    const char* className() const override { return "enemybullet2"; }
    // Travels speed along its heading from the launch point and fades; 1 once Alpha is below 0
    // (the 34th tick).
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkplayercollisions(const rect& r) override;  // only while Alpha is above 0.2
    int checkcollisions(const rect& r) override;        // 0: player shots pass through
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;  // 0
    // A small yellow burst of size 7.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;     // nothing: no model
    int getEntity() override;     // 1, so the session never runs the first-tick set-up
    float getentityx() override;  // x
    float getentityy() override;  // -y
    int drawGL() override;        // one yellow quad, alpha Alpha, into the open batch
    virtual int getbonus();       // 0
};
