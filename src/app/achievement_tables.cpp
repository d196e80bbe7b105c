#include "app/achievement_tables.h"

#include "platform/paths.h"

std::array<std::string, kAchievementSlots> achievementTitles;
std::array<std::string, kAchievementSlots> achievementLines1;
std::array<std::string, kAchievementSlots> achievementLines2;
std::array<platform::ImageRef, kAchievementSlots> achievementIcons;
std::array<platform::ImageRef, kAchievementSlots> achievementIcons2;

namespace {

struct AchievementText {
    const char* title;
    const char* line1;
    const char* line2;
};

constexpr std::array<AchievementText, kAchievementCount> kTexts = {{
    {"Who needs Bullets?", "finish level 1a without shooting", ""},
    {"Multiplier Madness!", "get a 9x multiplier", ""},
    {"Easy Street", "from the start, clear the game visiting", "only easy levels"},
    {"Dangerous Dodging", "survive for 100 seconds on", "challenge level 15c without shooting"},
    {"Got nothing on me", "get a perfect on level 15c", ""},
    {"great explorer", "unlock every level", ""},
    {"completist", "complete every challenge level", ""},
    {"combo king", "get a combo greater than or ", "equal to 10,000"},
    {"Mr. Perfect", "From The Start Complete the game", "visiting only insane levels without dying"},
    {"Hiscore hero", "Score greater than 250,000,000", "Challenge games do not count"},
    {"Impressive collection", "earn all of the combo medals.", "There's one on each level!"},
    {"Escape!", "You must...", "ESCAPE!"},
}};

constexpr int kIconFlags = 7;

}  // namespace

void fillAchievementTexts() {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        achievementTitles[i] = kTexts[i].title;
        achievementLines1[i] = kTexts[i].line1;
        achievementLines2[i] = kTexts[i].line2;
    }
}

void loadAchievementIcons(std::string_view resDir) {
    for (int i = 0; i < kAchievementCount; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        const auto index = static_cast<std::size_t>(i);
        achievementIcons[index] = platform::loadImage(platform::joinPath(resDir, "ach/" + letter + "1.png"), kIconFlags);
    }
    for (int i = 0; i < kAchievementCount; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        const auto index = static_cast<std::size_t>(i);
        achievementIcons2[index] = platform::loadImage(platform::joinPath(resDir, "ach/" + letter + "2.png"), kIconFlags);
    }
}

void clearAchievementTables() {
    for (std::size_t i = 0; i < kAchievementSlots; ++i) {
        achievementTitles[i].clear();
        achievementLines1[i].clear();
        achievementLines2[i].clear();
        achievementIcons[i].reset();
        achievementIcons2[i].reset();
    }
}
