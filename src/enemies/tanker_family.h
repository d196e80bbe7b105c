#pragma once
// The tanker family: chasers that home on the ship by moving their own model (the tanker, the
// blob cage, the homing spinner, the bomb; later the wing zapper and the bird). Their position
// lives in the model: each tick the model takes the rocking move along the heading to the ship
// and x, y and the 30 × 30 box are read back from it. Their separation push moves the models.
#include <memory>

#include "enemies/enemybase.h"

class glshrap;

class tankerfamily : public enemybase {
public:
    int behaviour = 1;
    float x2 = 0;       // written by scripts; read by nothing
    float y2 = 0;
    int angleoffset = 0;
    float orbitrad = 30;
    int m = 0;
    int drawtrails = 1;

    tankerfamily();  // orbit: a random whole 0..359 degrees

    // The push between models (modelSeparationPush).
    int checkselfcollisions(EnemyList& enemylist) override;

protected:
    // Angle turns to the ship's arena point.
    void turnToShip(const player& p1);
    // The model pushed back into the arena plane; x, y and the box read back from it.
    void followBody();
};

// A random whole angle 0..359 for a spark.
float randomAngle();

// A spark at world (x, y) with speed 0 that keeps it (speedmod 0), texture cell (0, 0).
std::shared_ptr<glshrap> steadySpark(float x, float y, float angle, float r, float g, float b, float scale);
