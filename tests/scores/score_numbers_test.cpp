/*
 * Checks the numbering that maps each playable stage to a score-board type and a medal number and
 * back, and which boards are timed or rank low scores first. It also checks how a stage's stored
 * record becomes text and is split again, and how flag arrays become index lists. One stage list
 * stands for every valid (level, sublevel) pair, and tests walk it by index, so each expected
 * number follows from position alone. Tests that touch the shared level profiles or standard
 * output reset or capture them around the calls.
 */
#include "scores/score_numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/level_profiles.h"

namespace {

struct Stage {
    int level, sublevel;
};

// Stage 0 has only sublevel 0, and levels 1 to 14 have three sublevels each, giving 1 + 14 × 3 =
// 43 stages in the order the numbering counts them.
std::vector<Stage> allStages() {
    std::vector<Stage> stages = {{0, 0}};
    for (int level = 1; level < 15; ++level)
        for (int sub = 0; sub < 3; ++sub) stages.push_back({level, sub});
    return stages;
}

TEST(ScoreNumbers, EveryStageGoesToItsBoardAndBack) {
    const auto stages = allStages();
    ASSERT_EQ(stages.size(), 43u);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const Stage s = stages[i];
        const int board = challengeBoardType(s.level, s.sublevel);
        // Boards start at 10 and follow the stage order: (0,0) is board 10, (1,0) is 11, and
        // (14,2), at index 1 + 13 × 3 + 2 = 42, is board 52.
        EXPECT_EQ(board, 10 + static_cast<int>(i));
        int level = -1, sub = -1;
        // A valid board decodes with 0 and writes both outputs, which must give back the stage it
        // came from.
        EXPECT_EQ(decodeBoardType(board, level, sub), 0);
        EXPECT_EQ(level, s.level);
        EXPECT_EQ(sub, s.sublevel);
        // The board-based and stage-based queries must agree for every stage, so either can answer
        // the question.
        EXPECT_EQ(isTimedBoard(board), isTimedChallenge(s.level, s.sublevel));
        EXPECT_EQ(boardTopHigh(board), challengeTopHigh(s.level, s.sublevel));
    }
}

TEST(ScoreNumbers, EveryStageGoesToItsMedalAndBackInBothModes) {
    const auto stages = allStages();
    for (int expert : {0, 1}) {
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const Stage s = stages[i];
            const int medal = medalNumberFor(s.level, s.sublevel, expert);
            // Normal medals run 1 to 43 in stage order and expert medals add 43: stage (0,0) is
            // medal 1, or 44 in expert mode, and (14,2) is 43, or 86.
            EXPECT_EQ(medal, 1 + static_cast<int>(i) + 43 * expert);
            int level = -1, sub = -1;
            // The return value tells the mode the number belongs to: 0 for normal, 1 for expert.
            EXPECT_EQ(levelForMedalNumber(medal, level, sub), expert);
            EXPECT_EQ(level, s.level);
            EXPECT_EQ(sub, s.sublevel);
        }
    }
}

TEST(ScoreNumbers, PairsThatAreNoStageAndNumbersThatAreNoMedalOrBoard) {
    // Stage 0 has no sublevel 1 or 2, levels 15 and -1 and sublevels 3 and -1 don't exist, and
    // every such pair maps to 0, which is neither a medal nor a board.
    for (const Stage s : {Stage{0, 1}, Stage{0, 2}, Stage{15, 0}, Stage{-1, 0}, Stage{3, 3}, Stage{3, -1}}) {
        EXPECT_EQ(medalNumberFor(s.level, s.sublevel, 0), 0);
        EXPECT_EQ(medalNumberFor(s.level, s.sublevel, 1), 0);
        EXPECT_EQ(challengeBoardType(s.level, s.sublevel), 0);
    }
    struct Case {
        int number, returned;
    };
    // The return value differs by case, 1 past 86 and 0 at 0 or below, but the outputs keep their
    // sentinel 77, showing nothing was written.
    for (const Case c : {Case{0, 0}, Case{-5, 0}, Case{87, 1}, Case{90, 1}}) {
        int level = 77, sub = 77;
        EXPECT_EQ(levelForMedalNumber(c.number, level, sub), c.returned) << c.number;
        EXPECT_EQ(level, 77);
        EXPECT_EQ(sub, 77);
    }
    // Numbers below 10 or past 52 don't decode: 1 and 2 come back as their own value and the rest
    // as 0, and none of them writes the outputs.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{5, 0}, Case{9, 0}, Case{53, 0}, Case{-1, 0}}) {
        int level = 77, sub = 77;
        EXPECT_EQ(decodeBoardType(c.number, level, sub), c.returned) << c.number;
        EXPECT_EQ(level, 77);
        EXPECT_EQ(sub, 77);
    }
}

TEST(ScoreNumbers, TimedAndLowerIsBetterBoards) {
    std::vector<int> timed, lowFirst;
    // The scan runs from -1 to 59, so numbers outside the boards are checked as well.
    for (int board = -1; board < 60; ++board) {
        if (isTimedBoard(board) == 1) timed.push_back(board);
        if (boardTopHigh(board) == 0) lowFirst.push_back(board);
    }
    // Every timed board also ranks low first, while boards 12 and 35 rank low first without being
    // timed.
    EXPECT_EQ(timed, (std::vector<int>{15, 17, 18, 36, 44, 50, 52}));
    EXPECT_EQ(lowFirst, (std::vector<int>{12, 15, 17, 18, 35, 36, 44, 50, 52}));
}

TEST(ScoreNumbers, ChallengeRecordsTravelAsText) {
    resetLevelProfiles();
    struct Case {
        int level, sublevel, misc, misc2;
        std::string text;
    };
    // Stage (2,1) is timed board 15, so its text is misc followed by misc2 as two digits: 1,5 →
    // 105 and 12,30 → 1230. Stage (1,1), board 12, and stage (0,0), board 10, give misc alone.
    const Case cases[] = {
        {2, 1, 1, 5, "105"}, {2, 1, 0, 59, "059"}, {2, 1, 12, 30, "1230"},
        {1, 1, 37, 4, "37"},  // lower is better but not timed
        {0, 0, 2500, 0, "2500"},
    };
    for (const Case& c : cases) {
        levelProfiles[c.level][c.sublevel].misc = c.misc;
        levelProfiles[c.level][c.sublevel].misc2 = c.misc2;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(challengeScoreString(c.level, c.sublevel), c.text);
        // Reading a stage also prints its level and sublevel, one line each.
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  "level: " + std::to_string(c.level) + "\nsublevel: " + std::to_string(c.sublevel) + "\n");
    }
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(challengeScoreString(40, 9), "0");  // outside the table: nothing read
    ::testing::internal::GetCapturedStdout();
    // Level profiles are shared state, so they are reset again before other tests run.
    resetLevelProfiles();
}

TEST(ScoreNumbers, SplitTimedScoreReadsTextsOfAnyLength) {
    struct Case {
        std::string text;
        int seconds, ticks;
    };
    // The last two characters are the ticks and the rest are the seconds: "105" gives 1 and 5, "7"
    // has no tick part, and "05" has no seconds. Text that is not a number reads as 0, a minus
    // stays with the seconds, and seconds too large for int stop at 2147483647.
    const Case cases[] = {
        {"", 0, 0}, {"7", 7, 0}, {"05", 0, 5}, {"059", 0, 59}, {"105", 1, 5}, {"1230", 12, 30},
        {"-105", -1, 5}, {"ab", 0, 0}, {" 30", 0, 30}, {"99999999999999999999", 2147483647, 99},
    };
    for (const Case& c : cases) {
        int seconds = -7, ticks = -7;
        // The return value is 0 in each case, malformed text included, so only the outputs carry
        // the result.
        EXPECT_EQ(splitTimedScore(c.text, seconds, ticks), 0);
        EXPECT_EQ(seconds, c.seconds) << '"' << c.text << '"';
        EXPECT_EQ(ticks, c.ticks) << '"' << c.text << '"';
    }
    // The pieces are views into the text itself.
    const std::string text = "1230";
    // The pieces point into the caller's text, so that text must outlive them.
    const LastTwoSplit parts = splitLastTwo(text);
    EXPECT_EQ(parts.head.data(), text.data());
    EXPECT_EQ(parts.lastTwo.data() + 2, text.data() + text.size());
}

TEST(ScoreNumbers, TimedRecordsReadAsSecondsAndTwoDigitTicks) {
    // Ticks are padded to two digits, and seconds are printed as they are, even past 999.
    EXPECT_EQ(timedRecordText(1, 5), "1:05");
    EXPECT_EQ(timedRecordText(0, 12), "0:12");
    EXPECT_EQ(timedRecordText(1000, 0), "1000:00");
}

TEST(ScoreNumbers, IndexArraysListTheSetEntries) {
    std::array<int, 20> flags{};
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(achievementIndexArray(flags).empty());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "ach found: 0\n");
    // Entry 7 holds 2 and is still listed: an index array takes any non-zero entry.
    flags[3] = 1;
    flags[7] = 2;
    ::testing::internal::CaptureStdout();
    // The builder prints a count, then each index it finds and the new length.
    EXPECT_EQ(medalIndexArray(flags), (std::vector<int>{3, 7}));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "medal found: 2\nmaking medal array...\nfound ach: 3\nfound ach: 7\nnew array length: 2\n");
}

}  // namespace
