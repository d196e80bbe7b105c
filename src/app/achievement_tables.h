#pragma once
// The texts and pictures of the twelve achievements. Each table has 20 entries; entries 0 to
// 11 are filled during resource loading and 12 to 19 stay empty. The pop-ups, the trophy
// panel and the score service's panels show them.
#include <array>
#include <string>
#include <string_view>

#include "platform/draw2d_image.h"

inline constexpr int kAchievementSlots = 20;
inline constexpr int kAchievementCount = 12;

extern std::array<std::string, kAchievementSlots> achievementTitles;
extern std::array<std::string, kAchievementSlots> achievementLines1;
extern std::array<std::string, kAchievementSlots> achievementLines2;
extern std::array<platform::ImageRef, kAchievementSlots> achievementIcons;
extern std::array<platform::ImageRef, kAchievementSlots> achievementIcons2;

// Sets the twelve titles, first lines and second lines.
void fillAchievementTexts();
// Loads "ach/A1.png" … "ach/L1.png" into achievementIcons and "ach/A2.png" … "ach/L2.png" into
// achievementIcons2 from resDir (the "res" folder), with flags 7.
void loadAchievementIcons(std::string_view resDir);
// Empties all five tables (tests).
void clearAchievementTables();
