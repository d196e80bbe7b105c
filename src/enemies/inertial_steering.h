#pragma once
// The inertial chase of spinner2, splitter, splitsphere and dnastrand (and of any later chaser
// that flies the same way): the enemy thrusts along its own heading `direction`, is held to
// `topSpeed`, and turns that heading toward the ship the shorter way with a turn rate that
// grows by `TurnAcceleration` a tick and is clamped to ±3 degrees, so it overshoots, swings
// round and comes back. The classes add only their spin, trail, look and pose.
#include "enemies/enemybase.h"

class inertialchaser : public enemybase {
public:
    float spin = 0;
    float XS = 0;  // velocity, arena units per tick
    float YS = 0;
    float direction = 0;     // steered heading, [0, 360) (0 along +x, 90 down the arena)
    float acceleration = 0;  // thrust per tick along direction: 0.5 x screenScaleX, set by Create
    float currentspeed = 0;  // length of (XS, YS) after the thrust
    float topSpeed = 0;      // speed limit: Create's speed on the first tick, twice it afterwards
    float TurnSpeed = 0;     // degrees per tick
    float maxspeed = 0;      // Create's speed, kept
    float TurnAcceleration = 3.8f;
    int model = 0;
    int time = 1;  // own tick counter beside enemybase::time, which skippause writes

    // Create's common part: position, heading, speed limit, thrust, an empty box, one energy
    // and ten points.
    void startChase(float x, float y, float speed, float heading);

    // One tick of the chase toward the ship: `Angle` = angleBetween to the ship, thrust, speed
    // cap, the turn toward the bearing, the move, the doubled limit, the clamped turn applied
    // to the heading, then `Angle` + 13 (only knock-backs and poses read Angle).
    void steerTowards(const player& p1);
};

// The same chase for the craft that fly straight out along their start heading first (the
// steering craft, the flower's petals): while the chaser's own `time` is holdTicks or less the
// heading holds, though the turn rate already builds up; afterwards it turns as above. The
// caller counts `time` before the call.
void steerAfterLaunch(inertialchaser& c, const player& p1, int holdTicks);
