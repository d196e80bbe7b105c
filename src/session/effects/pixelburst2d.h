#pragma once
// Pixelburst2d: a burst of 51 coloured pixels in the 2D overlay that fly apart, fall and fade
// over 151 updates. Its owner updates (and so draws) it once per frame until Update returns 1.
//
// Coordinates: the virtual 800 x 600 screen.
#include <memory>

#include "session/effects/tstreak.h"
#include "session/session_lists.h"

class Pixelburst2d {
public:
    // Each pixel: x, y, xVel, yVel, and its alpha in Angle.
    ObjectList<streakpoint> pointlist;

    // Plays its sound once, here.
    static std::shared_ptr<Pixelburst2d> Create(float x, float y);
    // Moves, fades and draws every pixel; 1 once none is left.
    int Update();
};
