/*
 * Checks that scoreRecord's counters count only entries equal to exactly 1: setMedal(1) and
 * setMedal(44) count as normal and expert, getmedals also counts 99, and 100 and -1 are counted
 * nowhere.
 */
#include "scores/score_record.h"

#include <gtest/gtest.h>

namespace {

TEST(ScoreRecord, CountsOnlyEntriesThatAreExactlyOneInTheirRanges) {
    scoreRecord r;
    EXPECT_EQ(r.getmedals() + r.getnormalMedals() + r.getexpertMedals() + r.getachievements() + r.getbiscuits(), 0);
    r.setMedal(1);
    r.setMedal(44);
    r.med[50] = 2;   // not a 1: not counted
    r.setMedal(99);  // beyond the medal numbers: counted by getmedals only
    r.setMedal(100);
    r.setMedal(-1);
    EXPECT_EQ(r.getnormalMedals(), 1);
    EXPECT_EQ(r.getexpertMedals(), 1);
    EXPECT_EQ(r.getmedals(), 3);
    for (int id : {0, 11, 12, 18, 19, 250}) r.setAchievement(id);
    EXPECT_EQ(r.getachievements(), 2);
    EXPECT_EQ(r.getbiscuits(), 2);
}

}  // namespace
