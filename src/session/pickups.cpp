// STAND-IN: the pick-ups come with their issue.
#include "session/session_tick.h"

void countDownShotModes(SessionTick&) {}
void runPuck(SessionTick&) {}
void updateBombs(SessionTick&) {}
void updateVegetables(SessionTick&) {}
void updatePigsAndHearts(SessionTick&) {}
void updateHairAndPods(SessionTick&) {}
void dropBigHeartHearts(SessionTick&, const std::shared_ptr<enemybase>&) {}
void hitByPodBombs(SessionTick&, const std::shared_ptr<enemybase>&) {}
