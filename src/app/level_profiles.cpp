#include "app/level_profiles.h"

std::array<std::array<levelprofiledata, kProfileVariants>, kProfileLevels> levelProfiles;

void resetLevelProfiles() {
    for (auto& row : levelProfiles)
        for (auto& cell : row) cell = levelprofiledata{};
}
