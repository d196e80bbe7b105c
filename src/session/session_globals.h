#pragma once
// Program-wide state the game session shares with the menu, the enemies and the effects.

// 1 while the session is paused; its Update is not called then.
extern int gamePaused;
// Enemy bullets play their firing sound and missile hits their explosion sound only once per
// tick; the session clears both at the start of every tick.
extern int bulletsoundplayed;
extern int missilesoundplayed;
// Enemy bullets of the run, each counted once.
extern int bulletsSpawned;
// Warp fade, 1.0 at start.
extern float warpfade;

// Back to their start values (tests, a new headless run).
void resetSessionGlobals();
