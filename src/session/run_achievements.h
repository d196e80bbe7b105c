#pragma once
// Achievements and stage-record tallies a session grants during a run.
struct levelprofiledata;

// Grants the achievement once: its flag in achievementFlags and runAchievementFlags, and its
// pop-up in achievementLogoList. Nothing happens when it is already held.
void grantAchievement(int number);

// True when the field is 1 in every one of the 43 stage records (level 1 variant a and the
// three variants of levels 2 to 15).
bool allStageRecords(int levelprofiledata::*field);
