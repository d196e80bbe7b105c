/*
 * Checks the score tables on the game's database. insertScore and insertExpertScore append rows
 * numbered from 1, with the score, level, perfect and the current date. clearScoreTables empties
 * the queue and both score tables and leaves the other tables alone, and a refused insert is
 * swallowed without closing the database.
 */
#include <gtest/gtest.h>

#include <regex>

#include "app/logged_scores.h"
#include "app/score_tables.h"
#include "game_database_fixture.h"

namespace {

using ScoreTablesTest = GameDatabaseTest;

TEST_F(ScoreTablesTest, RunsAreAppendedWithTheirDateAndBigScores) {
    // Three billion is past the 32-bit range; the test expects it stored unchanged.
    insertScore(3'000'000'000, 6, 2);
    insertScore(10, 0, 0);
    insertExpertScore(9'000'000'000'000, 14, 1);
    EXPECT_EQ(query("SELECT group_concat(id || ',' || score || ',' || level || ',' || perfect, ';') "
                    "FROM scores"),
              "1,3000000000,6,2;2,10,0,0");
    EXPECT_EQ(query("SELECT id || ',' || score || ',' || level || ',' || perfect FROM expertscores"),
              "1,9000000000000,14,1");
    const std::string date = query("SELECT scoreDate FROM expertscores");
    // The date is text in the form YYYY-MM-DD HH:MM:SS.
    EXPECT_TRUE(std::regex_match(date, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << date;
    // Both plain rows are dated within a minute of the clock while the test runs.
    EXPECT_EQ(queryInt("SELECT count(*) FROM scores WHERE abs(strftime('%s', scoreDate) - "
                       "strftime('%s', 'now')) < 60"),
              2);
}

TEST_F(ScoreTablesTest, ClearingEmptiesTheQueueAndBothScoreTablesOnly) {
    insertScore(1, 0, 0);
    insertExpertScore(2, 0, 0);
    insertLoggedScore(unloggedScore::Create(0, 1, 3));
    exec("INSERT INTO extraboard1 VALUES (null, 4, 0, '2020-01-01 00:00:00', 0)");
    clearScoreTables();
    for (const char* table : {"scores", "expertscores", "loggedScores"})
        EXPECT_EQ(queryInt(std::string("SELECT count(*) FROM ") + table), 0) << table;
    // The extra board and the 43 level rows survive the clear.
    EXPECT_EQ(queryInt("SELECT count(*) FROM extraboard1"), 1);
    EXPECT_EQ(queryInt("SELECT count(*) FROM leveldata"), 43);

    debugLines.clear();
    ::testing::internal::CaptureStdout();
    // Clearing tables that are already empty prints nothing, logs nothing and keeps the database
    // open.
    clearScoreTables();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(debugLines.empty());
    EXPECT_TRUE(settingsDb->isOpen());
}

TEST_F(ScoreTablesTest, FailedInsertLeavesTheTableAndTheGameGoesOn) {
    // The trigger aborts every insert into scores, so the insert below must fail and still not
    // throw.
    exec("CREATE TRIGGER full BEFORE INSERT ON scores BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_NO_THROW(insertScore(5, 1, 0));
    EXPECT_EQ(queryInt("SELECT count(*) FROM scores"), 0);
    EXPECT_TRUE(settingsDb->isOpen());
}

}  // namespace
