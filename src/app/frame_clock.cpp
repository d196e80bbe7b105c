/*
 * Turns clock readings into elapsed milliseconds and 60 Hz ticks, keeping the last reading and the
 * carried remainder in globals between passes.
 */
#include "app/frame_clock.h"

#include <cstdint>

int firstpass = 0;
int lasttime = 0;
int tickremainder = 0;

int frameClockElapsed(int now) {
    int elapsed = 0;
    if (firstpass != 0) {
        elapsed = static_cast<int>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(lasttime));
    } else {
        firstpass = 1;
    }
    lasttime = now;
    return elapsed;
}

long long frameClockTicks(int elapsed) {
    if (elapsed <= 0) return 0;
    // A long stall (a blocking request) must not overflow: its ticks are all due anyway.
    const long long acc = static_cast<long long>(elapsed) * tickmul + tickremainder;
    const long long due = acc / tickdiv;
    tickremainder = static_cast<int>(acc - due * tickdiv);
    return due;
}

bool frameClockDraws(int elapsed) { return frameClockTicks(elapsed) <= 0; }

void resetFrameClock() {
    firstpass = 0;
    lasttime = 0;
    tickremainder = 0;
}
