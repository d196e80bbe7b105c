// STAND-IN: the exit phase comes with its issue.
#include "stages/exit_phase.h"

int stageExitPhase(borderbase&, int, std::initializer_list<ExitFade>) { return 0; }
