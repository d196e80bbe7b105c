#include "session/ship_loss.h"

// STAND-IN: the death sequence, the lost life and the respawn come with the wave end and the
// end of a run; until then nothing happens.
void loseShip(newgame&, ShipLossCause) {}
