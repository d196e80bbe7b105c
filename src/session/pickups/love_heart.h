#pragma once
// loveHeart: a heart pick-up left by destroyed enemies once every exit is earned. It always
// homes on the ship at 3 units a tick and beats sideways; the session holds the hearts in
// `heartlist`, scores them on contact and draws them in the additive quad pass.
//
// Coordinates: arena units (y down); drawn at world (x, -y).
#include <memory>

#include "app/geometry.h"

class player;

class loveHeart {
public:
    float x = 0, y = 0;
    float radius = 0;  // speed
    float Angle = 0;   // heading
    float ang2 = 0;    // beat phase
    rect collrect{0, 0, 0, 0};

    // A heart at (x, |y|).
    static std::shared_ptr<loveHeart> Create(float x, float y);
    int createent();
    int Update(const player& p1);
    // One quad in the open additive batch.
    int draw() const;
};
