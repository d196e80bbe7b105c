#pragma once
// The eight description lines of each stage's challenge, shown by the level map: line 1 the
// title, lines 2 to 4 the story, lines 5 to 8 the goal.
#include <array>
#include <string_view>

struct ChallengeText {
    int level;    // level - 1
    int variant;  // 0 a, 1 b, 2 c
    std::array<std::string_view, 8> lines;
};

inline constexpr int kChallengeCount = 43;

// The 43 regular stages, 1a first and 15c last.
const std::array<ChallengeText, kChallengeCount>& challengeTexts();

// Sets challenge_desc1 to challenge_desc8 of the 43 stage records of levelProfiles.
void setChallengeDescriptions();
