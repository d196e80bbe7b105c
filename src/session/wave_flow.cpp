// STAND-IN: the wave end, the death sequence and the exit phase come with their issue.
#include "session/session_tick.h"

void checkLeavingArena(SessionTick&) {}
void runBonusPhase(SessionTick&) {}
void runDeathSequence(SessionTick&) {}
int runExitPhase(SessionTick&) { return 0; }
