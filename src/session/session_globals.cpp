/*
 * Defines the shared session state; resetSessionGlobals restores the same start values these
 * definitions give.
 */
#include "session/session_globals.h"

int gamePaused = 0;
int bulletsoundplayed = 0;
int missilesoundplayed = 0;
int bulletsSpawned = 0;
float warpfade = 1.0f;

void resetSessionGlobals() {
    gamePaused = 0;
    bulletsoundplayed = 0;
    missilesoundplayed = 0;
    bulletsSpawned = 0;
    warpfade = 1.0f;
}
