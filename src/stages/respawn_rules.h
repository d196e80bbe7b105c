#pragma once
// What a stage decides about a new life after a death: the point the play camera drifts back
// to while the ship is dying (getcamcoords) and the wave tick the script restarts from
// (resettime). The base rules and the rows the later stage classes pick.

class borderbase;

// getcamcoords of a fixed point (world coordinates): (camstartx, camstarty) = point. Returns 0.
struct CamPoint {
    float x, y;
};
inline constexpr CamPoint kCamPointLevel10a{800, -805};
inline constexpr CamPoint kCamPointLevel9c{800, -692};
inline constexpr CamPoint kCamPointLevel15b{800, -750};
int holdCamCoords(borderbase& stage, CamPoint point);

// resettime: the base replays the last 200 ticks before the death; level10a, level10b,
// level10c, level15a and level15c continue from the tick of the death. (The session turns a
// result of 1 or less into 2.)
enum class ClockRestart { Rewind, Continue };
int restartTick(ClockRestart rule, int deadtime);
