// STAND-IN: the exit judgement comes with its issue; until then the wave ends after the bonus end.
#include "stages/wave_script.h"

#include "stages/stage_params.h"

int judgeExits(int gametimer, int, TextList&) { return gametimer > bonusendtime ? 1 : 0; }
