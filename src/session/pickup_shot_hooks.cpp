// STAND-IN: the shot and missile classes come with the shots; until then the fan fires
// nothing and the puck has no shots to dodge.
#include "session/pickup_shot_hooks.h"

void fireChaserFan(newgame&, float, float) {}
void dodgeShotsWithPuck(newgame&, puck&, player&) {}
