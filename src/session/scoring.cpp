// STAND-IN: scoring comes with the shots.
#include "session/session_tick.h"

void checkRunAchievements(SessionTick&) {}
void checkSecondStageLife(SessionTick&) {}
void runScoring(SessionTick&) {}
