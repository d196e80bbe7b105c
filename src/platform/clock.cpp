/*
 * millisecs reads either steady-clock time since kStart or the manual counter, which only
 * useManualClock, advanceManualClock and delayMs move.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {
using Steady = std::chrono::steady_clock;
const Steady::time_point kStart = Steady::now();
bool manual = false;
uint32_t manualNow = 0;
}  // namespace

int32_t millisecs() {
    if (manual) return static_cast<int32_t>(manualNow);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - kStart).count();
    // Keeping the low 32 bits makes the value wrap after 2^32 ms, about 49.7 days.
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

void useManualClock(int32_t startMs) {
    manual = true;
    manualNow = static_cast<uint32_t>(startMs);
}

// Unsigned addition, so the counter wraps instead of overflowing.
void advanceManualClock(int32_t ms) { manualNow += static_cast<uint32_t>(ms); }

void useRealClock() { manual = false; }

bool manualClockActive() { return manual; }

void delayMs(int32_t ms) {
    if (ms <= 0) return;
    if (manual) {
        advanceManualClock(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform
