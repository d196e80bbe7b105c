#include "enemies/inertial_steering.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "session/player.h"

namespace {
constexpr float kThrustPerScale = 0.5f;  // thrust in an 800-pixel-wide window
constexpr float kMaxTurn = 3;            // degrees per tick either way
constexpr float kOnCourse = 1;           // within this many degrees the turn stops at once
constexpr float kAngleLead = 13;         // added to Angle after the turn
}  // namespace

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

namespace {

// One tick of the chase; the heading takes the clamped turn only when turnNow is set.
void steer(inertialchaser& c, const player& p1, bool turnNow) {
    float& x = c.x;
    float& y = c.y;
    float& XS = c.XS;
    float& YS = c.YS;
    float& direction = c.direction;
    float& TurnSpeed = c.TurnSpeed;
    const float TurnAcceleration = c.TurnAcceleration;
    const float shipX = p1.x;
    const float shipY = -p1.y;  // the ship's arena y
    c.Angle = angleBetween(x, y, shipX, shipY);

    XS += cosDeg(direction) * c.acceleration;
    YS += sinDeg(direction) * c.acceleration;
    const float currentspeed = std::sqrt(XS * XS + YS * YS);
    c.currentspeed = currentspeed;
    if (currentspeed > c.topSpeed) {
        XS += XS / currentspeed * (c.topSpeed - currentspeed);
        YS += YS / currentspeed * (c.topSpeed - currentspeed);
    }

    // The bearing to the ship in [0, 360) and how far the heading is from it; more than 180
    // apart, the shorter way round is the other way.
    const float bearing = std::fmod(atan2Deg(y - shipY, x - shipX) + 180, 360.0f);
    const float apart = std::fabs(bearing - direction);
    if (bearing < direction) {
        TurnSpeed += apart <= 180 ? -TurnAcceleration : TurnAcceleration;
    } else if (bearing > direction) {
        TurnSpeed += apart <= 180 ? TurnAcceleration : -TurnAcceleration;
    }

    x += XS;
    y += YS;
    c.topSpeed = 2 * c.maxspeed;
    c.acceleration = kThrustPerScale * screenScaleX;

    if (apart < kOnCourse) TurnSpeed = 0;
    if (TurnSpeed > kMaxTurn) TurnSpeed = kMaxTurn;
    if (TurnSpeed < -kMaxTurn) TurnSpeed = -kMaxTurn;
    if (turnNow) direction = std::fmod(direction + TurnSpeed + 360, 360.0f);
    c.Angle += kAngleLead;
}

}  // namespace

void inertialchaser::steerTowards(const player& p1) { steer(*this, p1, true); }

void steerAfterLaunch(inertialchaser& c, const player& p1, int holdTicks) { steer(c, p1, c.time > holdTicks); }
