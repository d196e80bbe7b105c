#pragma once
// Millisecond clock. The real clock counts from the first call; a manual clock (headless runs
// and tests) only moves when advanced by code. Values wrap like a 32-bit int.
#include <cstdint>

namespace platform {

int32_t millisecs();

// Switches to the manual clock, starting at the given value.
void useManualClock(int32_t startMs = 0);
// Advances the manual clock (no effect on the real clock).
void advanceManualClock(int32_t ms);
// Back to the real clock.
void useRealClock();
bool manualClockActive();

// Sleeps for the given milliseconds on the real clock; on the manual clock it advances it instead.
void delayMs(int32_t ms);

}  // namespace platform
