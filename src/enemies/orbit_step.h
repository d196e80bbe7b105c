#pragma once
// The orbit step of the enemies that ride a circle or an ellipse round a fixed point instead of
// chasing the ship (the ring orbiter, the laser turret, the big heart; later the orbiting
// spinners and bosses): the angle advances by a speed, the radius changes by the rule's step,
// and the position is the point at that angle. Arena units (y down), degrees.
//
// Callers keep their own sine and cosine convention: most put x on the cosine and y on the
// sine (0 degrees along +x, 90 down the arena); some put x on the sine and y on the cosine.

enum class OrbitTrig {
    CosSin,  // (cx + rx cos a, cy + ry sin a)
    SinCos,  // (cx + rx sin a, cy + ry cos a)
};

struct OrbitPoint {
    float x, y;
};

// The point at angle a on the ellipse of radii (rx, ry) round (cx, cy); a circle has rx = ry.
OrbitPoint pointOnOrbit(float cx, float cy, float rx, float ry, float a, OrbitTrig trig = OrbitTrig::CosSin);

// One step: angle += speed, then radius += radiusStep (0 for a fixed circle).
void stepOrbit(float& angle, float speed, float& radius, float radiusStep = 0);
