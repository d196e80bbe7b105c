#pragma once
// enemybullet: the common enemy projectile. It lives in enemylist beside the enemies, has no
// model (drawGL puts one quad of the particle atlas into the session's open batch), cannot be
// shot, kills the ship on contact and leaves through the stage's bounds test. Its kind (the
// look) selects a row: how it moves, which atlas cell it shows, how big, in which colour.
// Creating bullets plays the enemy-shot sound once per tick, however many are made.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class enemybullet : public enemybase {
public:
    float oldx = 0;  // spawn point: the origin of radial motion
    float oldy = 0;
    int m = 0;            // kind: 0 plain, 2 ring, 3 ball, 5 fall
    int life = 1000000;   // ticks left; creators shorten it
    int rdcol = 0;        // 1: a plain or fall bullet is drawn red
    float anglemod = 0;   // degrees added to Angle every tick
    float rd = 255;       // custom colour (GL range; above 1 acts as 1)
    float gr = 255;
    float bl = 255;
    int thedist = 50;     // tick counter
    int gcol = 0;         // 1: a plain or fall bullet is drawn green
    int multicol = 0;     // 1: a plain or fall bullet is drawn in (rd, gr, bl)
    int hvel = 0;
    int doaccell = 0;     // 1: speed grows by 1.5 % per tick
    float xv = 0;         // fall kind: velocity
    float yv = 0;
    float origangmod = 0;

    // look: "" plain, "ring", "ball", "fall"; any other look makes a plain bullet. radius is
    // the starting distance from (x, y) along angle.
    static std::shared_ptr<enemybullet> Create(float x, float y, const std::string& look, float speed, float angle,
                                               float radius);

    const char* className() const override { return "enemybullet"; }
    // Moves one tick by its kind; 1 once life has run out.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;  // 0: player shots pass through
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;  // 0
    // A small explosion: white for the ball kind, yellow for the others.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int getEntity() override;    // 1: it never gets a model, so it needs no first-tick set-up
    float getentityx() override;  // x
    float getentityy() override;  // -y
    int drawGL() override;        // one quad into the open batch; binds nothing
};
