#pragma once
// The notes the tick raises over the ship (the danger bonus, the multiplier step, the shot
// modes).
#include <string>

struct SessionTick;

// A rising text `above` units over the ship's point on the virtual screen, at size 1.
void addShipText(SessionTick& t, float above, const std::string& message);
