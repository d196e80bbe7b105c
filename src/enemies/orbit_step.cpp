/*
 * Computes a point on an ellipse under either sine and cosine convention, and advances an orbit's
 * angle and radius by one step.
 */
#include "enemies/orbit_step.h"

#include "app/degree_trig.h"

OrbitPoint pointOnOrbit(float cx, float cy, float rx, float ry, float a, OrbitTrig trig) {
    if (trig == OrbitTrig::SinCos) return {cx + rx * sinDeg(a), cy + ry * cosDeg(a)};
    return {cx + rx * cosDeg(a), cy + ry * sinDeg(a)};
}

void stepOrbit(float& angle, float speed, float& radius, float radiusStep) {
    angle += speed;
    radius += radiusStep;
}
