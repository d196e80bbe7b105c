#pragma once
// Steps the wave and pause tests share on a HeadlessSession: keys hit before a tick, the ship
// lost to a stage trap, and ticking to an exit tick or to the session's end.
#include "headless_session.h"
#include "platform/keyboard.h"

namespace testsupport {

// A key pressed and released, then one tick (Update unless paused, checkpause, draw).
inline void hitKey(HeadlessSession& s, int code) {
    platform::pressKey(code);
    platform::releaseKey(code);
    s.tick();
}

// The stage's trap hits the ship in the next tick.
inline void loseShipToTrap(HeadlessSession& s) {
    s.stage().trapHit = 1;
    s.tick();
    s.stage().trapHit = 0;
}

// Ticks until the exit phase reaches exit tick n; false when the session ended first.
inline bool tickToExitTick(HeadlessSession& s, int n) {
    for (int i = 0; i < 6000 && s.game().exittimer < n; ++i)
        if (!s.tick()) return false;
    return s.game().exittimer >= n;
}

// Ticks until the session ends: the ticks it took, or -1 when it ran on for `limit` ticks.
inline int ticksUntilEnd(HeadlessSession& s, int limit) {
    for (int i = 1; i <= limit; ++i)
        if (!s.tick()) return i;
    return -1;
}

}  // namespace testsupport
