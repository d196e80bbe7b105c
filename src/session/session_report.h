#pragma once
// What a headless run reports of a session: the JSON report line of a tick and the state hash
// that tells two runs apart.
#include <cstdint>

#include "session/driver_report.h"

class newgame;
class SessionRunner;

// FNV-1a over the ship (position, aim, velocity), every enemy in list order (class, position,
// angle, energy), the shots, the pick-ups, score, combo, lives and the wave tick; floats by
// their bits.
std::uint64_t sessionHash(newgame& g);

// What the session is doing: arrival (before the wave), wave, exit (the wave is over), warp
// (an exit was entered), dying (the ship explodes), ended.
driver::ReportState sessionState(const SessionRunner& runner);

driver::Report sessionReport(SessionRunner& runner, long tick);
