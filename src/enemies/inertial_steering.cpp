/*
 * Moves a chasing craft with inertia. Each tick, thrust along the heading adds to a velocity that
 * is scaled back to topSpeed. The turn rate gains TurnAcceleration toward the ship's bearing the
 * shorter way, and the heading then turns by that rate, clamped. steerTowards runs
 * inertialchaser's step methods in one order; the free functions run the same steps with holds or
 * constant rows, or repeat the arithmetic on a bare InertialSteering. The ship's y is negated
 * throughout to get its arena y.
 */
#include "enemies/inertial_steering.h"

#include <algorithm>
#include <cmath>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "session/player.h"

namespace {
constexpr float kThrustPerScale = 0.5f;  // thrust in an 800-pixel-wide window
constexpr float kInertialSteeringMaxTurn = 3;            // degrees per tick either way
constexpr float kOnCourse = 1;           // within this many degrees the turn stops at once
constexpr float kInertialSteeringAngleLead = 13;         // added to Angle after the turn
}  // namespace

// topSpeed and maxspeed both take speed, so the first thrust is capped at speed itself; later
// ticks double maxspeed into topSpeed.
void inertialchaser::startChase(float atX, float atY, float speed, float heading) {
    x = atX;
    y = atY;
    direction = heading;
    topSpeed = speed;
    maxspeed = speed;
    acceleration = kThrustPerScale * screenScaleX;
    collrect = rect{0, 0, 0, 0};
    energy = 1;
    value = 10;
}

void inertialchaser::steerTowards(const player& p1) {
    Angle = angleBetween(x, y, p1.x, -p1.y);
    thrustCapped();
    const ShipBearing toShip = turnTowardsShip(p1);
    x += XS;
    y += YS;
    // This is set after the first cap, so the first tick is held to Create's speed and every later
    // one to twice it. The thrust is also reset to its base value here.
    topSpeed = 2 * maxspeed;
    acceleration = kThrustPerScale * screenScaleX;
    settleTurn(toShip.apart, kInertialSteeringMaxTurn);
    Angle += kInertialSteeringAngleLead;
}

void inertialchaser::thrustCapped() {
    XS += cosDeg(direction) * acceleration;
    YS += sinDeg(direction) * acceleration;
    currentspeed = std::sqrt(XS * XS + YS * YS);
    if (currentspeed > topSpeed) {
        // Adding (topSpeed - currentspeed) along the unit velocity scales the vector to exactly
        // topSpeed without turning it: (3, 4) at speed 5 with topSpeed 2.5 becomes (1.5, 2).
        // currentspeed keeps the uncapped length.
        XS += XS / currentspeed * (topSpeed - currentspeed);
        YS += YS / currentspeed * (topSpeed - currentspeed);
    }
}

inertialchaser::ShipBearing inertialchaser::turnTowardsShip(const player& p1) {
    const float shipX = p1.x;
    const float shipY = -p1.y;  // the ship's arena y
    // More than 180 apart, the shorter way round is the other way.
    const float bearing = std::fmod(atan2Deg(y - shipY, x - shipX) + 180, 360.0f);
    const float apart = std::fabs(bearing - direction);
    // With direction 350 and bearing 10, apart is 340, so this branch adds TurnAcceleration and
    // the heading crosses 0 rather than swinging back through 180. An exact match changes nothing.
    if (bearing < direction) {
        TurnSpeed += apart <= 180 ? -TurnAcceleration : TurnAcceleration;
    } else if (bearing > direction) {
        TurnSpeed += apart <= 180 ? TurnAcceleration : -TurnAcceleration;
    }
    return {bearing, apart};
}

void inertialchaser::settleTurn(float apart, float limit) {
    if (apart < kOnCourse) TurnSpeed = 0;
    if (TurnSpeed > limit) TurnSpeed = limit;
    if (TurnSpeed < -limit) TurnSpeed = -limit;
    // Adding 360 keeps fmod's argument positive for any clamped rate under 360, so a heading of 2
    // turned by -3 gives 359, not -1.
    direction = std::fmod(direction + TurnSpeed + 360, 360.0f);
}

void thrustWithCap(InertialSteering& s) {
    s.XS += cosDeg(s.direction) * s.acceleration;
    s.YS += sinDeg(s.direction) * s.acceleration;
    const float speed = std::sqrt(s.XS * s.XS + s.YS * s.YS);
    if (speed > s.topSpeed) {
        s.XS += s.XS / speed * (s.topSpeed - speed);
        s.YS += s.YS / speed * (s.topSpeed - speed);
    }
}

float steeringBearing(float x, float y, float tx, float ty) {
    return std::fmod(atan2Deg(y - ty, x - tx) + 180, 360.0f);
}

float accelerateTurn(InertialSteering& s, float bearing) {
    const float gap = std::fabs(bearing - s.direction);
    if (bearing < s.direction) {
        s.TurnSpeed += gap <= 180 ? -s.TurnAcceleration : s.TurnAcceleration;
    } else if (bearing > s.direction) {
        s.TurnSpeed += gap <= 180 ? s.TurnAcceleration : -s.TurnAcceleration;
    }
    return gap;
}

void settleAndTurn(InertialSteering& s, float gap, float turnmax) {
    if (gap < kOnCourse) s.TurnSpeed = 0;
    // std::clamp needs turnmax to be zero or more.
    s.TurnSpeed = std::clamp(s.TurnSpeed, -turnmax, turnmax);
    s.direction = std::fmod(s.direction + s.TurnSpeed + 360, 360.0f);
}

void steerAfterLaunch(inertialchaser& c, const player& p1, int holdTicks) {
    if (c.time > holdTicks) {
        c.steerTowards(p1);
        return;
    }
    // The turn rate builds up as usual; only the heading stays where it was launched.
    const float launched = c.direction;
    c.steerTowards(p1);
    // steerTowards has already clamped TurnSpeed, so the held rate stays within 3 degrees a tick.
    c.direction = launched;
}

void startRowChase(inertialchaser& c, float atX, float atY, float speed, float heading, const SteeringRow& row) {
    c.startChase(atX, atY, speed, heading);
    // Only the thrust and turn acceleration change; topSpeed stays at speed for the first tick, as
    // startChase set it.
    c.acceleration = row.firstThrust * screenScaleX;
    c.TurnAcceleration = row.turnAcceleration;
}

void steerWithRow(inertialchaser& c, const player& p1, const SteeringRow& row) {
    c.thrustCapped();
    const inertialchaser::ShipBearing toShip = c.turnTowardsShip(p1);
    c.x += c.XS;
    c.y += c.YS;
    c.topSpeed = 2 * c.maxspeed;
    c.acceleration = row.thrust * screenScaleX;
    c.settleTurn(toShip.apart, row.maxTurn);
}

void homeAfterStraightLaunch(inertialchaser& c, const player& p1, int holdTicks, float maxTurn) {
    c.Angle = angleBetween(c.x, c.y, p1.x, -p1.y);
    c.thrustCapped();
    const inertialchaser::ShipBearing toShip = c.turnTowardsShip(p1);
    c.x += c.XS;
    c.y += c.YS;
    // During the hold, topSpeed and acceleration keep Create's values, the heading stays put and
    // TurnSpeed is not clamped, so it can be large when the turn begins. The first settleTurn
    // clamps it again.
    if (c.time <= holdTicks) return;
    c.topSpeed = 2 * c.maxspeed;
    c.acceleration = kThrustPerScale * screenScaleX;
    c.settleTurn(toShip.apart, maxTurn);
    c.Angle += kInertialSteeringAngleLead;
}
