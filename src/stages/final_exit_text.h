#pragma once
// The exit texts of the level-15 stages (15a, 15b, 15c), whose exit ends the run: "Finish "
// and the rank; 15a and 15b show "Finish " and "retry" in their challenge version instead; and
// the rank letter that every exit text shows.
#include <string>

class borderbase;

// The rank letter of the wave; an "S" on a stage whose challenge is complete shows "SSS".
// level and sublevel name the stage's record (level 1-based).
std::string rankLetter(int rank, int level, int sublevel);

// At scale (screenScaleX, screenScaleY), centred on -x: "Finish " at y + 430 screenScaleY and
// "Rank:" at y + 750 screenScaleY, then at double scale the rank letter at
// y + (800 + camyoffset) screenScaleY. The final stage's exit text in both versions. Returns 0.
int drawFinishAndRank(const borderbase& stage, float x, float y, int level, int sublevel, int thisrank);

// The exit text of 15a and 15b: with practicemodeNow 1 the stage's practicemode becomes 1 and
// "Finish " and "retry" stand at the rows of "Finish " and "Rank:"; otherwise
// drawFinishAndRank. Returns 0.
int drawFinalExitText(borderbase& stage, float x, float y, int level, int sublevel, int practicemodeNow,
                      int thisrank);
