#pragma once
// The progress record of a stage: levelProfiles[level - 1][sublevel] for the 15 levels of a run.
// The tutorial (level 16) and anything outside the table have no record: every read or write of
// a stage record goes through here and gets none there.
struct levelprofiledata;

levelprofiledata* stageRecord(int level, int sublevel);
