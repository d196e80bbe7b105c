// STAND-IN: the booking of kills comes with the shots.
#include "session/kill_award.h"

void awardKill(newgame&, enemybase&, KillPath) {}
void fireRevengeVolley(newgame&, enemybase&) {}
