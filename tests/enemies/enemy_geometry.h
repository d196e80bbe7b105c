#pragma once
// Distances the enemy tests measure: between two angles, and from an enemy to the ship.
#include <cmath>

#include "enemies/enemybase.h"
#include "session/newgame.h"
#include "session/player.h"

namespace testsupport {

// How far apart two angles are, in degrees 0..180.
inline float angleApart(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

// Arena distance from the enemy to the first player's ship (the ship's y is world y, up).
inline float distanceToShip(newgame& g, const enemybase& e) { return std::hypot(e.x - g.p1->x, e.y + g.p1->y); }

}  // namespace testsupport
