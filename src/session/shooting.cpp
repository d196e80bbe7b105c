// STAND-IN: the shots, missiles and combo areas come with their issue.
#include "session/session_tick.h"

void announceShotModes(SessionTick&) {}
void fireShots(SessionTick&) {}
void walkMissiles(SessionTick&) {}
void updateComboAreas(SessionTick&) {}
void updateShots(SessionTick&) {}
void killByTrap(SessionTick&, const std::shared_ptr<enemybase>&) {}
void hitByShots(SessionTick&, const std::shared_ptr<enemybase>&) {}
