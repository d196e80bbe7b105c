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

    // The chase split into its steps, for the chasers that run them in their own order or with
    // their own limits (snake, woodlouse, snake2, ship14b); steerTowards is these steps in its
    // order. Thrust `acceleration` along `direction`, then the speed held to `topSpeed`.
    void thrustCapped();
    // The bearing from this enemy to the ship in [0, 360) and how far the heading is from it.
    struct ShipBearing {
        float bearing, apart;
    };
    // The turn rate changed by TurnAcceleration toward the ship's bearing, the shorter way.
    ShipBearing turnTowardsShip(const player& p1);
    // Within a degree of the bearing the turn stops; the rate is clamped to +-limit and the
    // heading turned by it and wrapped into [0, 360).
    void settleTurn(float apart, float limit);
};

// The same steering on plain fields, for movers that are not enemies and take the steps in an
// order of their own (the chasing puck of the puck challenges: the move comes right after the
// thrust, a second move and its own limits follow, and a flight away from the ship sits between
// the turn's acceleration and its application).
struct InertialSteering {
    float XS = 0;  // velocity, arena units per tick
    float YS = 0;
    float direction = 0;  // steered heading (0 along +x, 90 down the arena)
    float acceleration = 0;
    float topSpeed = 0;
    float TurnSpeed = 0;
    float TurnAcceleration = 0;
};
// Thrust along `direction` by `acceleration`, then the speed brought down to `topSpeed` without
// turning the velocity.
void thrustWithCap(InertialSteering& s);
// The steering's bearing from (x, y) to (tx, ty), in [0, 360).
float steeringBearing(float x, float y, float tx, float ty);
// `TurnSpeed` grows by `TurnAcceleration` toward `bearing` the shorter way; returns the gap
// |bearing - direction| that settleAndTurn takes.
float accelerateTurn(InertialSteering& s, float bearing);
// A gap below one degree stops the turn; the rate is clamped to ±turnmax and applied to
// `direction`, kept in [0, 360).
void settleAndTurn(InertialSteering& s, float gap, float turnmax);
// The same chase for the craft that fly straight out along their start heading first (the
// steering craft, the flower's petals): while the chaser's own `time` is holdTicks or less the
// heading holds, though the turn rate already builds up; afterwards it turns as above. The
// caller counts `time` before the call.
void steerAfterLaunch(inertialchaser& c, const player& p1, int holdTicks);

// The homing shots' steering (elecbullet, dragon): the chase without the Angle pose, with a
// row of constants. Thrust, cap, the turn rate changed toward the ship's bearing, the move;
// then the limit becomes twice maxspeed and the thrust row.thrust x screenScaleX (the first
// tick runs on the thrust and limit Create gave); a gap under a degree stops the turn, the rate
// is clamped to +-row.maxTurn and applied. TurnAcceleration is the chaser's own field (Create
// sets it from row.turnAcceleration).
struct SteeringRow {
    float turnAcceleration;  // change of the turn rate per tick
    float maxTurn;           // turn-rate clamp, degrees per tick either way
    float firstThrust;       // thrust per screenScaleX on the first tick (Create's)
    float thrust;            // thrust per screenScaleX from then on
};
inline constexpr SteeringRow kElecSteering = {.turnAcceleration = 0.8f, .maxTurn = 3, .firstThrust = 0.5f, .thrust = 0.5f};
inline constexpr SteeringRow kDragonSteering = {.turnAcceleration = 0.02f, .maxTurn = 1.6f, .firstThrust = 0.5f, .thrust = 0.2f};
// Create's part for a row: startChase, then the row's first thrust and turn acceleration.
void startRowChase(inertialchaser& c, float x, float y, float speed, float heading, const SteeringRow& row);
void steerWithRow(inertialchaser& c, const player& p1, const SteeringRow& row);

// The enemy missile's flight: Angle = angleBetween to the ship, thrust, cap, the turn rate
// changed toward the bearing, the move; only once the chaser's own `time` is above holdTicks
// does it refresh the limit (twice maxspeed) and thrust, settle, clamp to +-maxTurn, turn and
// add 13 to Angle. Before that it flies straight, its turn rate growing unclamped.
void homeAfterStraightLaunch(inertialchaser& c, const player& p1, int holdTicks, float maxTurn);
