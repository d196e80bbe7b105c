#pragma once
// One stage played from the command line, outside the menu:
//   --headless --stage NAME ...  on the null window, GL and sound backends, 60 ticks per
//                                simulated second, scripted input, JSON report lines on
//                                standard output; never opens the player's database.
//   --stage NAME ...             the real windowed game straight in the stage (play-tests,
//                                screenshots); --record turns the play into a replay.
#include "session/driver_options.h"

// The program up to the end of resource loading, on the null backends and without the
// player's database: the settings are the driver's, everything else as start-up does it. What a
// headless run does before its session (the benchmarks that tick a real stage do the same).
void startHeadlessProgram();

// Milliseconds of simulated time that pass during tick t (1-based), 60 ticks a second: what a
// headless run advances the manual clock by after each tick.
int tickMilliseconds(long t);

// Runs the stage the options name and returns the process's exit code: 0, 1 when a replay
// ends on another hash, 2 on bad input.
int runHeadlessStage(driver::Options options);
int runWindowedStage(const driver::Options& options);
