/*
 * Tests levelprofiledata's rank letters, its Create factory and rank setters, and levelProfileAt's
 * answer for cells outside the grid.
 */
#include "app/level_profiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LevelProfiles, RankCodesAndTheirLetters) {
    struct Case {
        int code;
        const char* letter;
    };
    // Codes 0 and below give F and codes 7 and above give SSS; -1 and 9 test both limits.
    for (const Case c : {Case{-1, "F"}, Case{0, "F"}, Case{1, "E"}, Case{2, "D"}, Case{3, "C"}, Case{4, "B"},
                         Case{5, "A"}, Case{6, "S"}, Case{7, "SSS"}, Case{9, "SSS"}})
        EXPECT_EQ(levelprofiledata::getptsfromint(c.code), c.letter) << c.code;
}

TEST(LevelProfiles, SetrankKeepsTheBestAndCalcrankCopiesIt) {
    levelprofiledata r = levelprofiledata::Create("Easy", 10, 2000, 1, 2, 5, 0, 1, 30, 4, 900);
    EXPECT_EQ(r.Name, "Easy");
    EXPECT_EQ(r.score, 2000);
    EXPECT_EQ(r.expertscore, 900);
    EXPECT_EQ(r.visited, 0);
    // setrank(3) is below the stored rank 5, so rank stays 5 while pts becomes 3. calcrank then
    // copies rank into pts, and setrank(7), being higher, raises rank, so getrank gives SSS.
    EXPECT_EQ(r.setrank(3), 0);
    EXPECT_EQ(r.rank, 5);
    EXPECT_EQ(r.pts, 3);
    EXPECT_EQ(r.getpts(), "C");
    EXPECT_EQ(r.calcrank(), 0);
    EXPECT_EQ(r.pts, 5);
    r.setrank(7);
    EXPECT_EQ(r.getrank(), "SSS");
    EXPECT_EQ(r.addchallengedescription("a", "b", "c", "d"), 0);
    EXPECT_EQ(r.challenge_desc4, "d");
}

// Cells outside 0..14 by 0..2 read as a new record with exits 0, even though [14][2] holds 3. The
// grid is reset at the end, so later tests start clean.
TEST(LevelProfiles, ACellOutsideTheTableReadsAsANewRecord) {
    resetLevelProfiles();
    levelProfiles[14][2].exits = 3;
    EXPECT_EQ(levelProfileAt(14, 2).exits, 3);
    for (auto [level, variant] : {std::pair{15, 0}, std::pair{-1, 0}, std::pair{0, 3}, std::pair{2, -1}})
        EXPECT_EQ(levelProfileAt(level, variant).exits, 0);
    resetLevelProfiles();
}

}  // namespace
