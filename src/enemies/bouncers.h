#pragma once
// The bouncing movers: `bouncer` ricochets around a fixed box; `asteroid1` is a rock that
// rebounds off the stage's solid scenery (through the scene engine's collisions) and breaks into
// six `asteroid2` pieces that move and bounce the same way. All three fly in straight lines with
// a velocity of their own, keep their position in their model (read back at the start of every
// tick, so a collision response moves them), face the way they move and ignore
// levelEnemyFactor. The mover is shared; the rebound, the model's turn and the bounds are each
// class's own.
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class bouncingmover : public enemybase {
public:
    float xvel = 0, yvel = 0;  // arena units per tick
    float oldx = 0, oldy = 0;  // the position of the previous tick

    // One tick of the shared mover; 1 when the enemy has left its bounds.
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;

protected:
    // Sets x, y, speed and the velocity (a component strictly between -1 and 1 becomes +1, x
    // first), the previous position one step back, Angle and an empty box.
    void launch(float x0, float y0, float speed0, float xv, float yv, float angle);

private:
    virtual void rebound() = 0;
    virtual void turnModel() = 0;
    virtual bool outOfBounds(const player& p1) const = 0;
    virtual int orbitStep() const = 0;
    virtual float boxSize() const = 0;
};

class bouncer : public bouncingmover {
public:
    // Create(x, y, look, speed, angle, b): look and b are not read. Both velocity components
    // random in [-speed, speed]. Energy 1, worth 10.
    static std::shared_ptr<bouncer> Create(float x, float y, const std::string& look, float speed, float a, float b);
    const char* className() const override { return "bouncer"; }
    // A fire-coloured burst of size 7 where the model is.
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    // A green and an orange spark behind it every second tick.
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;
    int createEnt() override;

private:
    void rebound() override;  // off the box 475..1100 x 275..925, put back just inside
    void turnModel() override;
    bool outOfBounds(const player&) const override { return false; }  // ends only when shot
    int orbitStep() const override { return 6; }
    float boxSize() const override { return 20; }
};

// What the two rocks share: the rebound off the scenery, the tumble and the death blast.
class asteroidbase : public bouncingmover {
public:
    int spawned = 0;  // 1 once the death blast has been made
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;

protected:
    // The killed rock's big blast of the given size, made only once; 1 (the kill).
    int blastOnce(GlShrapList& glshriplist, float blastSize);
    void buildRock(float scale);

private:
    void rebound() override;  // mirrors the velocity on the normal of the first collision
    void turnModel() override;
    int orbitStep() const override { return 3; }
    virtual int mini() const = 0;
};

class asteroid1 : public asteroidbase {
public:
    // Create(x, y, look, speed, angle, b): look and b are not read. xvel = speed, yvel random
    // in [-speed, speed]. Energy 5, worth 50.
    static std::shared_ptr<asteroid1> Create(float x, float y, const std::string& look, float speed, float a,
                                             float b);
    const char* className() const override { return "asteroid1"; }
    // A kill breaks the rock into six asteroid2 pieces that fly back against its motion.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int createEnt() override;

private:
    bool outOfBounds(const player& p1) const override;
    float boxSize() const override { return 40; }
    int mini() const override { return 0; }
};

class asteroid2 : public asteroidbase {
public:
    // Create(x, y, look, speed, angle, b): look and b are not read. xvel = -speed, yvel random
    // in [-speed, speed]. Energy 2, worth 20.
    static std::shared_ptr<asteroid2> Create(float x, float y, const std::string& look, float speed, float a,
                                             float b);
    const char* className() const override { return "asteroid2"; }
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int createEnt() override;

private:
    bool outOfBounds(const player& p1) const override;
    float boxSize() const override { return 20; }
    int mini() const override { return 1; }
};
