/*
 * Grants an achievement by setting its held and run flags and queueing its pop-up, and counts the
 * stage records whose chosen level-profile field equals 1.
 */
#include "session/run_achievements.h"

#include "app/achievement_logo.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/startup_state.h"

namespace {
constexpr int kStageRecordCount = 43;
}

void grantAchievement(int number) {
    if (achievementFlags[number] != 0) return;
    achievementFlags[number] = 1;
    runAchievementFlags[number] = 1;
    achievementLogoList.addLast(AchievementLogo::Create(number));
}

bool allStageRecords(int levelprofiledata::*field) {
    // Level 1 counts only variant 0, every later level counts each variant, and the tally must
    // equal kStageRecordCount exactly.
    int count = levelProfiles[0][0].*field == 1 ? 1 : 0;
    for (int lvl = 2; lvl <= kProfileLevels; ++lvl)
        for (int variant = 0; variant < kProfileVariants; ++variant)
            if (levelProfiles[lvl - 1][variant].*field == 1) ++count;
    return count == kStageRecordCount;
}
