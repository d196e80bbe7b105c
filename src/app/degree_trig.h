#pragma once
// Trigonometry in degrees for the game rules: every heading, sway and orbit of the game is in
// degrees. Computed in double and returned in single precision, so every rule gets the same
// float for the same angle and the rules keep floats as floats.
#include <cmath>
#include <numbers>

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

inline float sinDeg(float degrees) { return static_cast<float>(std::sin(degrees * kRadiansPerDegree)); }
inline float cosDeg(float degrees) { return static_cast<float>(std::cos(degrees * kRadiansPerDegree)); }
