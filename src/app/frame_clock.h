#pragma once
// The frame clock of the outer loop, continued by the menu's game loop: the milliseconds
// between passes become 60 Hz ticks (× tickmul / tickdiv, the remainder carried to the next
// pass), and a pass draws only when less than one tick has come due since the one before.

extern int firstpass;      // 0 until a pass has read the clock
extern int lasttime;       // clock reading of the previous pass
extern int tickremainder;  // carried remainder, in 1/tickdiv of a tick

inline constexpr int tickmul = 3;
inline constexpr int tickdiv = 50;
inline constexpr int maxticks = 4;  // most ticks the menu's game loop runs in one pass

// Start of a pass at clock reading now: the milliseconds since the previous pass (0 on the
// first pass, which also sets firstpass); lasttime becomes now. The clock wraps like a 32-bit
// counter, and so does the difference.
int frameClockElapsed(int now);

// Whether a pass with this elapsed time draws: always when it is 0 or less (tickremainder
// unchanged); otherwise the ticks due are counted with the carried remainder, the new
// remainder kept, and the pass draws only when no tick is due.
bool frameClockDraws(int elapsed);
// The ticks due on a pass with this elapsed time (0 when it is 0 or less, remainder unchanged);
// the new remainder is kept. frameClockDraws is this count being 0.
long long frameClockTicks(int elapsed);

// All three values back to 0 (the menu does this when it starts a session's loop).
void resetFrameClock();
