#pragma once
// One stage played from the command line, outside the menu:
//   --headless --stage NAME ...  on the null window, GL and sound backends, 60 ticks per
//                                simulated second, scripted input, JSON report lines on
//                                standard output; never opens the player's database.
//   --stage NAME ...             the real windowed game straight in the stage (play-tests,
//                                screenshots); --record turns the play into a replay.
#include "session/driver_options.h"

// Runs the stage the options name and returns the process's exit code: 0, 1 when a replay
// ends on another hash, 2 on bad input.
int runHeadlessStage(driver::Options options);
int runWindowedStage(const driver::Options& options);
