#pragma once
// tstreak: a short glowing line trail behind a moving object, made of streakpoint samples
// (oldest first) and brightening towards the newest. The owner calls add once per tick and
// draw in its line drawing.
#include <cstdint>
#include <memory>

#include "session/session_lists.h"

class streakpoint {
public:
    float x = 0, y = 0;
    // Not used by the streak; the pixel bursts move their pixels with them.
    float Angle = 0, xVel = 0, yVel = 0, speed = 0;

    static std::shared_ptr<streakpoint> Create(float x, float y);
};

class tstreak {
public:
    ObjectList<streakpoint> PointList;
    std::shared_ptr<streakpoint> lastpoint;  // copy of the newest sample
    int active = 0;
    int Red = 0, Green = 0, Blue = 0;
    float Tint = 0;  // alpha step per sample, 1 / maxpoints at Create
    int maxpoints = 5;
    int streakType = 0;
    std::uint8_t fat = 0;
    float timer = 0, timer2 = 0;
    float timer3 = 0;
    float size = 2.0f;  // GL line width
    float Alpha = 1.0f;
    float z = 0;
    int menutype = 0;  // not 0: the thin glow line

    static std::shared_ptr<tstreak> Create(float x, float y, int r, int g, int b);
    // A full streak drops its oldest sample on one call and takes the new position on the
    // next, so it alternates between maxpoints - 1 and maxpoints samples.
    int add(float x, float y);
    int draw();
};
