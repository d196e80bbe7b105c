/*
 * Tests the queue of scores in the loggedScores table. insertLoggedScore adds a row from an
 * unloggedScore. loadLoggedScores appends the rows, in id order, to the caller's vector and
 * returns that vector. deleteLoggedScore removes a row by id. Other tests check default-built
 * records, an insert the table refuses, and an insert made with no connection open.
 */
#include <gtest/gtest.h>

#include "app/kept_writes.h"
#include "app/logged_scores.h"
#include "game_database_fixture.h"

namespace {

using LoggedScoresTest = GameDatabaseTest;

// Reduces a list to its row ids, so order and membership can be compared in one check.
std::vector<int> ids(const std::vector<loggedScore>& list) {
    std::vector<int> out;
    for (const auto& s : list) out.push_back(s.dbid);
    return out;
}

TEST_F(LoggedScoresTest, QueueKeepsItsOrderAndDeletesById) {
    std::vector<loggedScore> list;
    // An empty table leaves the list empty.
    EXPECT_TRUE(loadLoggedScores(list).empty());

    // insertLoggedScore returns 1 in every case in this file, even refused or without a
    // connection, so its result does not report whether the row was stored.
    EXPECT_EQ(insertLoggedScore(unloggedScore::Create(0, 1, 500)), 1);
    EXPECT_EQ(insertLoggedScore(unloggedScore::Create(1, 0, 3)), 1);
    EXPECT_EQ(insertLoggedScore(unloggedScore::Create(2, 0, 40)), 1);
    auto& same = loadLoggedScores(list);
    // The result is a reference to the same vector that was passed in.
    EXPECT_EQ(&same, &list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(ids(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ((std::array{list[0].scoreType, list[0].board}), (std::array{0, 1}));
    EXPECT_EQ((std::array{list[1].scoreType, list[1].board}), (std::array{1, 0}));
    EXPECT_EQ((std::array{list[0].score, list[1].score, list[2].score}),
              (std::array<std::int64_t, 3>{500, 3, 40}));

    deleteLoggedScore(2);
    // Deleting an id that no longer exists is a silent no-op.
    deleteLoggedScore(99);  // gone already: nothing changes
    std::vector<loggedScore> after;
    EXPECT_EQ(ids(loadLoggedScores(after)), (std::vector<int>{1, 3}));

    // Ids are never reused: a new row goes above the highest id used so far.
    deleteLoggedScore(3);
    // Although 3, the highest id, was deleted, the new row gets 4.
    insertLoggedScore(unloggedScore::Create(0, 12, 7));
    after.clear();
    EXPECT_EQ(ids(loadLoggedScores(after)), (std::vector<int>{1, 4}));
}

TEST_F(LoggedScoresTest, LoadingAppendsAfterWhatTheListHolds) {
    insertLoggedScore(unloggedScore::Create(0, 2, 6'000'000'000));
    // Loading does not clear the list; 6'000'000'000 checks that the score survives as a 64-bit
    // value.
    std::vector<loggedScore> list{loggedScore::Create(9, 9, 9, 9)};
    loadLoggedScores(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].dbid, 9);
    EXPECT_EQ(list[1].board, 2);
    EXPECT_EQ(list[1].score, 6'000'000'000);
}

TEST_F(LoggedScoresTest, NewRecordsHoldZeros) {
    loggedScore s;
    unloggedScore u;
    EXPECT_EQ((std::array<std::int64_t, 4>{s.scoreType, s.board, s.score, s.dbid}),
              (std::array<std::int64_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ((std::array<std::int64_t, 3>{u.scoreType, u.board, u.score}),
              (std::array<std::int64_t, 3>{0, 0, 0}));
}

// A table that refuses the row for good: logged like any refused write, and the game goes on.
TEST_F(LoggedScoresTest, RefusedInsertIsLoggedAndThePlayGoesOn) {
    // Every insert is aborted with 'no room'. The write is logged once and not kept for a retry,
    // and the connection stays open.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON loggedScores BEGIN SELECT RAISE(ABORT, 'no room'); END");
    debugLines.clear();
    EXPECT_EQ(insertLoggedScore(unloggedScore::Create(0, 1, 5)), 1);
    ASSERT_EQ(debugLines.size(), 1u);
    EXPECT_NE(debugLines[0].find("no room"), std::string::npos) << debugLines[0];
    EXPECT_TRUE(settingsDb->isOpen());
    EXPECT_FALSE(writesKept());
}

TEST_F(LoggedScoresTest, InsertWithoutAnyConnectionIsKeptNotLost) {
    // With no connection, the insert is kept as exactly one pending statement.
    settingsDb.reset();
    EXPECT_EQ(insertLoggedScore(unloggedScore::Create(0, 1, 5)), 1);
    ASSERT_EQ(keptStatements().size(), 1u);
}

}  // namespace
