/*
 * Two respawn helpers: holdCamCoords copies a fixed point into the camera start, and restartTick
 * moves the death tick back 200 under Rewind.
 */
#include "stages/respawn_rules.h"

#include "stages/borderbase.h"

namespace {
constexpr int kReplayedTicks = 200;
}  // namespace

int holdCamCoords(borderbase& stage, CamPoint point) {
    stage.camstartx = point.x;
    stage.camstarty = point.y;
    return 0;
}

int restartTick(ClockRestart rule, int deadtime) {
    return rule == ClockRestart::Rewind ? deadtime - kReplayedTicks : deadtime;
}
