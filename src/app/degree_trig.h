#pragma once
// Trigonometry in degrees for the game rules, in single precision: every heading, sway and
// orbit of the game is in degrees, and the rules keep floats as floats so a replay computes
// the same on every machine.
#include <cmath>
#include <numbers>

inline constexpr float kRadiansPerDegree = static_cast<float>(std::numbers::pi / 180.0);

inline float sinDeg(float degrees) { return std::sin(degrees * kRadiansPerDegree); }
inline float cosDeg(float degrees) { return std::cos(degrees * kRadiansPerDegree); }
