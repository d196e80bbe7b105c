#pragma once
// Program-wide state made by the start-up sequence and kept for the whole run.
#include <array>
#include <string>
#include <vector>

#include "app/logged_scores.h"

// Number of joysticks attached at start-up (0 to 256); joystick port n is the n-th of them.
extern int joystickCount;
// The folder the program's pictures, textures and models are read from: "res" beside the
// executable.
extern std::string resFolder;
// The certificate bundle handed to every HTTPS request of the score-service client.
extern std::string caBundlePath;
// The current folder when the program began; start-up returns to it after opening the database.
extern std::string startDirectory;

// Medals earned in the current run, by medal number (1 to 43 normal, 44 to 86 expert).
extern std::array<int, 87> medalFlags;
// Achievements earned in the current run.
extern std::array<int, 20> runAchievementFlags;

// The queue of unsent results as read at start-up.
extern std::vector<loggedScore> startupLoggedScores;

// 1 once resource loading has read the level progress into levelProfiles; until then there is
// nothing of the player's progress in memory that could be saved.
extern int levelProgressLoaded;

// 1 while the score service counts as reachable.
extern int scoreServiceOnline;
// Control scheme: 0 gamepad, 1 keys only, 2 keyboard and mouse.
extern int inputModeFlag;

// Puts every value above back to its start value (tests).
void resetStartupState();
