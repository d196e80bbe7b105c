#pragma once
// The exit texts of the level-15 stages (15a, 15b, 15c), whose exit ends the run: "Finish "
// and the rank, or "Finish " and "retry" in the challenge version; and the rank letter that
// every exit text shows.
#include <string>

class borderbase;

// The rank letter of the wave; an "S" on a stage whose challenge is complete shows "SSS".
// level and sublevel name the stage's record (level 1-based).
std::string rankLetter(int rank, int level, int sublevel);

// The level-15 drawExitText. At scale (screenScaleX, screenScaleY), centred on -x: "Finish " at
// y + 430 screenScaleY and "Rank:" at y + 750 screenScaleY, then at double scale the rank letter
// at y + (800 + camyoffset) screenScaleY. With practicemodeNow 1 the stage's practicemode becomes
// 1 and "Finish " and "retry" stand at the same two rows. Returns 0.
int drawFinalExitText(borderbase& stage, float x, float y, int level, int sublevel, int practicemodeNow,
                      int thisrank);
