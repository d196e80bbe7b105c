#pragma once
// A plain point record: the map keeps the stop of every stage in one, and the 2D trails of the
// gamepad screens are made of them. The direction and velocity fields are carried for the trails'
// owners; nothing here moves a point.

struct tpoint {
    float x = 0, y = 0;
    float Angle = 0, xVel = 0, yVel = 0, speed = 0;
};
