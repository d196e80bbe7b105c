/*
 * Returns nullptr outside the table, else the entry for the 1-based level.
 */
#include "session/stage_record.h"

#include "app/level_profiles.h"

levelprofiledata* stageRecord(int level, int sublevel) {
    if (level < 1 || level > kProfileLevels || sublevel < 0 || sublevel >= kProfileVariants) return nullptr;
    return &levelProfiles[level - 1][sublevel];
}
