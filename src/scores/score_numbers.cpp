/*
 * Maps stages to the service's board and medal numbers and back, tells which challenge boards are
 * timed or rank lowest first, and builds and splits challenge record text. Every mapping goes
 * through one ordinal: stageIndex turns a (level, sublevel) pair into 0 to 42 and stageAt turns it
 * back, so medal and board numbers are that ordinal shifted by a fixed amount. The board-based
 * checks decode the board to its stage and reuse the stage-based checks, which scan two fixed
 * lists.
 */
#include "scores/score_numbers.h"

#include <algorithm>
#include <array>

#include "app/level_profiles.h"
#include "app/text_numbers.h"
#include "platform/log.h"

namespace {

struct StageId {
    int level, sublevel;
};

// Pairs are (level index, sublevel), so {2, 1} is 3b.
constexpr std::array<StageId, 7> kTimedStages = {{{2, 1}, {3, 0}, {3, 1}, {9, 1}, {12, 0}, {14, 0}, {14, 2}}};
constexpr std::array<StageId, 9> kLowFirstStages = {
    {{1, 1}, {2, 1}, {3, 0}, {3, 1}, {9, 0}, {9, 1}, {12, 0}, {14, 0}, {14, 2}}};

// Inverse of stageIndex: ordinal 5 gives (1 + 4 / 3, 4 % 3) = (2, 1), i.e. 3b, and stageIndex(2,
// 1) = 1 + 3 + 1 = 5. No range check; its callers pass only ordinals 0 to 42.
StageId stageAt(int ordinal) {
    if (ordinal == 0) return {0, 0};
    return {1 + (ordinal - 1) / 3, (ordinal - 1) % 3};
}

template <std::size_t N>
bool listed(const std::array<StageId, N>& stages, int level, int sublevel) {
    return std::any_of(stages.begin(), stages.end(),
                       [&](const StageId& s) { return s.level == level && s.sublevel == sublevel; });
}

// Counts first, so input with no non-zero entry prints one line and returns an empty vector.
std::vector<int> indexArray(std::span<const int> flags, const char* name) {
    const auto count = std::count_if(flags.begin(), flags.end(), [](int f) { return f != 0; });
    platform::printLine(std::string(name) + " found: " + std::to_string(count));
    std::vector<int> indices;
    if (count == 0) return indices;
    platform::printLine(std::string("making ") + name + " array...");
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] == 0) continue;
        indices.push_back(static_cast<int>(i));
        platform::printLine("found ach: " + std::to_string(i));
    }
    platform::printLine("new array length: " + std::to_string(indices.size()));
    return indices;
}

}  // namespace

bool isStage(int level, int sublevel) {
    if (level == 0) return sublevel == 0;
    return level >= 1 && level < kProfileLevels && sublevel >= 0 && sublevel < kProfileVariants;
}

int stageIndex(int level, int sublevel) {
    if (!isStage(level, sublevel)) return -1;
    // (14, 2), stage 15c, gives 1 + 39 + 2 = 42, the last ordinal.
    return level == 0 ? 0 : 1 + 3 * (level - 1) + sublevel;
}

int medalNumberFor(int level, int sublevel, int expert) {
    const int ordinal = stageIndex(level, sublevel);
    if (ordinal < 0) return 0;
    // Expert 15c: 1 + 42 + 43 = 86.
    return 1 + ordinal + (expert != 0 ? kExpertMedalOffset : 0);
}

int levelForMedalNumber(int medal, int& level, int& sublevel) {
    if (medal >= 1 && medal <= kLastMedal) {
        // (medal - 1) % 43 folds expert medals onto normal ones: medal 44 gives ordinal 0, stage
        // 1a, and medal 86 gives 42, stage 15c. The return looks only at the number, so 87 or more
        // still returns 1 while writing nothing.
        const StageId s = stageAt((medal - 1) % kExpertMedalOffset);
        level = s.level;
        sublevel = s.sublevel;
    }
    return medal > kExpertMedalOffset ? 1 : 0;
}

int challengeBoardType(int level, int sublevel) {
    const int ordinal = stageIndex(level, sublevel);
    // 1a gives 10 and 15c gives 52.
    return ordinal < 0 ? 0 : kFirstChallengeBoard + ordinal;
}

int decodeBoardType(int board, int& level, int& sublevel) {
    if (board == kNormalRunBoard || board == kExpertRunBoard) return board;
    if (board >= kFirstChallengeBoard && board <= kLastChallengeBoard) {
        const StageId s = stageAt(board - kFirstChallengeBoard);
        level = s.level;
        sublevel = s.sublevel;
    }
    return 0;
}

int isTimedChallenge(int level, int sublevel) { return listed(kTimedStages, level, sublevel) ? 1 : 0; }

namespace {
// The stage of a challenge board; (-1, -1), no stage, for any other number.
StageId boardStage(int board) {
    StageId s{-1, -1};
    // Only boards from 10 up are decoded, so the run boards 1 and 2 keep (-1, -1) whatever
    // decodeBoardType would return, and boards past 52 keep it because nothing is written. No list
    // holds (-1, -1), so such boards are untimed and top-high 1.
    if (board >= kFirstChallengeBoard) decodeBoardType(board, s.level, s.sublevel);
    return s;
}
}  // namespace

int isTimedBoard(int board) {
    const StageId s = boardStage(board);
    return isTimedChallenge(s.level, s.sublevel);
}

int challengeTopHigh(int level, int sublevel) { return listed(kLowFirstStages, level, sublevel) ? 0 : 1; }

int boardTopHigh(int board) {
    const StageId s = boardStage(board);
    return challengeTopHigh(s.level, s.sublevel);
}

std::string challengeScoreString(int level, int sublevel) {
    platform::printLine("level: " + std::to_string(level));
    platform::printLine("sublevel: " + std::to_string(sublevel));
    const levelprofiledata& record = levelProfileAt(level, sublevel);
    if (isTimedChallenge(level, sublevel) == 0) return std::to_string(record.misc);
    // misc2 is padded to two digits so the ticks fill the last two characters: misc 1 and misc2 5
    // give "105".
    return std::to_string(record.misc) + (record.misc2 < 10 ? "0" : "") + std::to_string(record.misc2);
}

LastTwoSplit splitLastTwo(std::string_view text) {
    // Texts of 0 or 1 characters stay whole in head with an empty lastTwo, so "7" reads as 7
    // seconds and substr is never given an out-of-range start.
    if (text.size() < 2) return {text, {}};
    return {text.substr(0, text.size() - 2), text.substr(text.size() - 2)};
}

int splitTimedScore(std::string_view text, int& seconds, int& ticks) {
    const LastTwoSplit parts = splitLastTwo(text);
    seconds = textToInt(parts.head);
    ticks = textToInt(parts.lastTwo);
    return 0;
}

std::string timedRecordText(int seconds, int ticks) {
    // (1, 5) gives "1:05".
    return std::to_string(seconds) + ":" + (ticks < 10 ? "0" : "") + std::to_string(ticks);
}

std::vector<int> achievementIndexArray(std::span<const int> flags) { return indexArray(flags, "ach"); }

std::vector<int> medalIndexArray(std::span<const int> flags) { return indexArray(flags, "medal"); }
