// STAND-IN: the pick-up objects come with their issue; until then nothing is left behind.
#include "session/drops.h"

void dropPod(newgame&, float, float) {}
void dropHeart(newgame&, float, float) {}
void dropVegetable(newgame&, float, float) {}
