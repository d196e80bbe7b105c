#pragma once
// Trigonometry of the game rules: angles in degrees, results in single precision, so every
// object that moves along a heading computes the same values.
#include "engine3d/degrees.h"

inline float degSin(float a) { return static_cast<float>(engine3d::sinDeg(a)); }
inline float degCos(float a) { return static_cast<float>(engine3d::cosDeg(a)); }
// The angle of (x, y) from the +x axis in degrees, -180..180; degAtan2(0, 0) is 0.
inline float degAtan2(float y, float x) { return static_cast<float>(engine3d::atan2Deg(y, x)); }
