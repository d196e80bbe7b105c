#pragma once
// comboarea: the short-lived 50 x 50 square a chain shot leaves where it destroyed something.
// For its 20 ticks it destroys the enemies it touches (the session's combo-area step), each kill
// booked and, in a chain, leaving a square of its own. Arena coordinates.
#include <memory>

#include "app/geometry.h"

class comboarea {
public:
    float x = 0, y = 0;
    float Life = 0;  // ticks lived
    float size = 25;  // half width
    rect collrect;

    static std::shared_ptr<comboarea> Create(float x, float y);
    // One tick; 1 on the 20th.
    int update();
    int checkcollisions(const rect& r) const;
};
