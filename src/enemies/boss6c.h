#pragma once
// The shaft-head boss of the crusher stage and its bouncing laser.
//
// boss6c: the boss's own entity is a hidden cube; its visible machine (base, second base, shaft,
// head and their shiny copies) belongs to the stage's scenery. The object gives the hit box at
// the right end of the arena, the energy, the points, the timing of two weapons and the death
// effects: a bouncelaser every 40 ticks and a wide lasercannonbullet from the cannon every 150
// (both halved with `practice`), and it leaves by itself on its 741st Update, scoring nothing.
//
// What the stage does with it:
// - it creates the boss through a spawn marker, sets `practice` = 1 in its challenge version,
//   and watches enemylist for an enemy with isboss set;
// - it turns the eight machine meshes until its own `bossdead`;
// - at the start of every GetData it walks enemylist in order, and for each enemy reads and
//   clears `flashdamage`, colouring the head and its shiny copy red for a set flag and white
//   otherwise; the colour left is that of the last enemy in the list (bossHeadFlash below).
//
// bouncelaser: an enemy bullet the boss releases. Its cube (collision type 1, so the scene
// engine stops it at the type-2 walls) is almost invisible; the laser is seen through its two
// trails. When the cube reports a wall it goes back to its previous height and reverses its
// vertical speed; its horizontal speed never changes. It ends once it crosses x 400.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class tstreak;

class boss6c : public enemybase {
public:
    int done = 0;      // 1 once makeExplosions has made the death effects
    int practice = 0;  // 1: the faster timing of the challenge; only the stage sets it

    // At rest at (1700, 600) heading 180, 400 energy, worth 30000, a boss; x, y, look and a are
    // not read.
    static std::shared_ptr<boss6c> Create(float x, float y, const std::string& look, float speed, float a,
                                          float firerate);

    const char* className() const override { return "boss6c"; }
    // A laser on every tick where time is a multiple of the laser period, a wide cannon beam
    // once attacktimer reaches the cannon period, the fixed 100 x 100 box round (1350, 620);
    // 1 once time passes 800.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    // energy -= amount and flashdamage = 1; 1 when energy is then 0 or less.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    // Five explosions and five boss explosions over the machine, only the first time.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    // Red sparks thrown left from the cannon while attacktimer is above 100.
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;  // the hidden cube at world (1350, -620)
};

class bouncelaser : public enemybase {
public:
    std::shared_ptr<tstreak> tail;   // white trail, 30 points
    std::shared_ptr<tstreak> tail2;  // blue trail, 30 points, 10 wide
    float xvel = 0;
    float yvel = 0;  // arena y grows downwards
    float oldx = 0;  // position at the end of the previous tick
    float oldy = 0;
    int forceDown = 0;      // never read
    int lastcolcheck = 60;  // counts the ticks; never read

    // At (x, y) with random velocities of up to speed on each axis (never slower than 1), its
    // trails started there; the last argument is not read.
    static std::shared_ptr<bouncelaser> Create(float x, float y, const std::string& look, float speed, float angle,
                                               float last);

    const char* className() const override { return "bouncelaser"; }
    // Reads its position back from its cube after the collision pass, bounces off a wall the
    // cube touched, steps by its velocity, nods its cube and keeps a 4 x 4 box; 1 once x < 400.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkcollisions(const rect& r) override;  // 0: player shots pass through
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;  // 0
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // a blue glow every other tick
    int createEnt() override;
    int drawlines(ShrapList& shraplist) override;  // the white trail, then the blue one
};

// The stage's boss-head colouring at the start of its wave script: walks enemylist in order,
// clearing every set flashdamage. 1 when the last enemy's flag was set (the head shows red), 0
// when it was not (white), -1 for an empty list (the head keeps its colour).
int bossHeadFlash(EnemyList& enemylist);
