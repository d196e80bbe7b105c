// STAND-IN: the close-range attack comes with its issue.
#include "session/session_tick.h"

void runCloseRangeAttack(SessionTick&) {}
void hitByCloseRangeAttack(SessionTick&, const std::shared_ptr<enemybase>&) {}
