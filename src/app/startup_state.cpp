/*
 * Defines the start-up globals with their start values, and resetStartupState writes those same
 * values back. inputModeFlag starts at 2, not 0, in both places, so any global added here needs
 * the same value in both.
 */
#include "app/startup_state.h"

int joystickCount = 0;
std::string resFolder;
std::string caBundlePath;
std::string startDirectory;
std::array<int, 87> medalFlags{};
std::array<int, 20> runAchievementFlags{};
std::vector<loggedScore> startupLoggedScores;
int levelProgressLoaded = 0;
int scoreServiceOnline = 0;
int inputModeFlag = 2;

void resetStartupState() {
    joystickCount = 0;
    resFolder.clear();
    caBundlePath.clear();
    startDirectory.clear();
    medalFlags = {};
    runAchievementFlags = {};
    startupLoggedScores.clear();
    levelProgressLoaded = 0;
    scoreServiceOnline = 0;
    inputModeFlag = 2;
}
