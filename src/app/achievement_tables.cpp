/*
 * Fills and empties the achievement tables. The twelve text triples come from a fixed table, in
 * the order of the achievement index. The icons are built from generated file names and decoded in
 * one batch. Slots 12 to 19 of every table are never filled, and clearAchievementTables empties
 * all twenty slots.
 */
#include "app/achievement_tables.h"

#include <string>
#include <vector>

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

// Entry i belongs to achievement index i, the same index that AchievementLogo::atype uses.
constexpr std::array<AchievementText, kAchievementCount> kAchievementTablesTexts = {{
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
    // Only the first kAchievementCount slots are written; slots 12 to 19 keep whatever they held.
    for (std::size_t i = 0; i < kAchievementTablesTexts.size(); ++i) {
        achievementTitles[i] = kAchievementTablesTexts[i].title;
        achievementLines1[i] = kAchievementTablesTexts[i].line1;
        achievementLines2[i] = kAchievementTablesTexts[i].line2;
    }
}

void loadAchievementIcons(std::string_view resDir) {
    // A1 … L1, then A2 … L2, decoded together.
    std::vector<platform::ImageFile> files;
    for (const char picture : {'1', '2'}) {
        for (int i = 0; i < kAchievementCount; ++i) {
            // 'A' + i gives the letters A to L. For example, i = 2 with picture '2' gives
            // "ach/C2.png", stored at files index 14.
            const std::string name = std::string("ach/") + static_cast<char>('A' + i) + picture + ".png";
            files.push_back({platform::joinPath(resDir, name), kIconFlags});
        }
    }
    std::vector<platform::ImageRef> images = platform::loadImages(files);
    // This relies on loadImages returning one image per file, in the order given. Images 0 to 11
    // are then the first pictures and 12 to 23 the second ones.
    for (std::size_t i = 0; i < kAchievementCount; ++i) {
        achievementIcons[i] = std::move(images[i]);
        achievementIcons2[i] = std::move(images[kAchievementCount + i]);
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
