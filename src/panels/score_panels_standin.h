#pragma once
// STAND-IN: the score, trophy and online panels of the map's scores stop, until their issue
// lands. Hidden, Update −1; they keep the fields the menu reads and writes.
#include <string>

#include "panels/stand_in_panel.h"

struct ScoresPanel : StandInPanel {};
struct TrophyPAnel : StandInPanel {};
struct challengescorespanel : StandInPanel {};
