#pragma once
// Program start-up, up to the moment the graphics are open and the current folder is the one
// the program began in: the sound, the joysticks, the data folder and its database, the
// settings, the queue print-out, the display modes, the random seed, the scale factors and the
// window with its 3D graphics.
#include <vector>

#include "app/logged_scores.h"

// Runs the sequence. resFolder is set to "res" beside the executable unless a caller set it
// first. A database that cannot be used, or a machine where not even an 800 × 600 window
// opens, ends the process with exit code 1.
void startProgram();

// "logged scores", then six lines per queued result.
void printLoggedScores(const std::vector<loggedScore>& queue);
