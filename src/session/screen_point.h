#pragma once
// Where an arena point (y down) shows on the virtual 800 x 600 screen under the play camera:
// the place of the texts that belong to the ship or to an enemy.
#include "session/newgame.h"
#include "stages/borderbase.h"

struct ScreenPoint {
    float x = 0;
    float y = 0;
};

inline ScreenPoint screenPointOf(const newgame& g, const borderbase& stage, float arenaX, float arenaY) {
    return {arenaX - g.camx - stage.camxoffset + 400, arenaY - g.camy + stage.camyoffset + 300};
}
