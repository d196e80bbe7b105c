#pragma once
// Trigonometry in degrees, the unit of every angle the scene engine takes or returns.
// atan2Deg(a, b) is the angle of a / b with the quadrant taken from both signs (a plays y).
#include <cmath>

namespace engine3d {

inline constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
inline constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

inline double sinDeg(double a) { return std::sin(a * kDegToRad); }
inline double cosDeg(double a) { return std::cos(a * kDegToRad); }
inline double tanDeg(double a) { return std::tan(a * kDegToRad); }
inline double atanDeg(double v) { return std::atan(v) * kRadToDeg; }
inline double acosDeg(double v) { return std::acos(v) * kRadToDeg; }
inline double atan2Deg(double a, double b) { return std::atan2(a, b) * kRadToDeg; }

}  // namespace engine3d
