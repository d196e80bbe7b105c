#include "app/run_results_owed.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/database_connection.h"
#include "app/kept_writes_file.h"
#include "app/logged_scores.h"
#include "app/settings_store.h"
#include "app/settings.h"
#include "game_database_fixture.h"

namespace {

class RunResultsOwed : public GameDatabaseTest {
protected:
    void SetUp() override {
        GameDatabaseTest::SetUp();
        forgetRunResults();
        hours = minutes = seconds = 0;
    }
    void TearDown() override {
        forgetRunResults();
        hours = minutes = seconds = 0;
        GameDatabaseTest::TearDown();
    }
    // The queue as "kind,board,value" rows in table order.
    std::string queue() const {
        return query("SELECT group_concat(type || ',' || TID || ',' || score, ';') FROM (SELECT * FROM loggedScores "
                     "ORDER BY id)");
    }
};

// What a run owes is written once, in the order first owed; owing a kind again replaces it in
// its place, and a forgiven kind is not written.
TEST_F(RunResultsOwed, SettlingWritesWhatIsOwedOnceInTheOrderOwed) {
    insertLoggedScore(unloggedScore::Create(0, 12, 5));  // an older record of board 12
    insertLoggedScore(unloggedScore::Create(1, 0, 7));   // an achievement from before
    oweQueuedScore(12, 99);
    oweQueuedAchievements({3});
    oweQueuedMedals({2, 44});
    oweScoreRow(4321, 2, 1, false);
    owePlayTime(1, 50);
    oweQueuedAchievements({3, 4});  // owed again: replaces the first, keeps its place
    forgiveOwed(OwedResult::QueuedMedals);  // the service took them
    EXPECT_TRUE(runOwes(OwedResult::QueuedScore));
    EXPECT_FALSE(runOwes(OwedResult::QueuedMedals));
    seconds = 30;

    settleRunResults();
    EXPECT_EQ(queue(), "1,0,7;0,12,99;1,0,3;1,0,4") << "the older record of the board is replaced";
    EXPECT_EQ(query("SELECT score || ',' || level || ',' || perfect FROM scores"), "4321,2,1");
    EXPECT_EQ(queryInt("SELECT count(*) FROM expertscores"), 0);
    EXPECT_EQ(hours * 3600 + minutes * 60 + seconds, 2 * 60 + 20);
    EXPECT_FALSE(runOwes(OwedResult::QueuedScore));

    settleRunResults();  // nothing is owed any more
    EXPECT_EQ(queue(), "1,0,7;0,12,99;1,0,3;1,0,4");
    EXPECT_EQ(queryInt("SELECT count(*) FROM scores"), 1);
    EXPECT_EQ(hours * 3600 + minutes * 60 + seconds, 2 * 60 + 20);

    oweScoreRow(10, 0, 0, true);  // an expert run's row goes to the expert table
    settleRunResults();
    EXPECT_EQ(queryInt("SELECT count(*) FROM expertscores WHERE score = 10"), 1);
}

// The run's score row and its play time reach the file in one transaction: a kill on the
// screens after the run, before the settings are saved, keeps both or neither, also when the file
// cannot be written and they wait for the next start. The settings saved later do not add the
// time again.
TEST_F(RunResultsOwed, TheRunsPlayTimeGoesInWithItsScoreRow) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "the file held by another program" : "the file writable");
        exec("DELETE FROM scores");
        exec("UPDATE setupData SET hours = 3, minutes = 59, seconds = 30");
        ::testing::internal::CaptureStdout();
        loadSettings();
        ::testing::internal::GetCapturedStdout();
        std::unique_ptr<platform::Database> holder;
        if (held) {
            stopWaitingForLocks();
            holder = inspect();
            ASSERT_TRUE(holder->execute("BEGIN IMMEDIATE"));
        }
        oweScoreRow(4321, 2, 1, false);
        owePlayTime(1, 50);
        settleRunResults();
        holder.reset();

        // Killed on the statistics screen; the next start puts in what was kept.
        resetGlobals();
        hours = minutes = seconds = 0;
        settingsDb.reset();
        openGameDb();
        takeKeptWritesFromLastRun();
        EXPECT_EQ(query("SELECT count(*) FROM scores"), "1");
        EXPECT_EQ(query("SELECT hours || ':' || minutes || ':' || seconds FROM setupData"), "4:1:20");

        ::testing::internal::CaptureStdout();
        loadSettings();
        ::testing::internal::GetCapturedStdout();
        saveSettings();
        EXPECT_EQ(query("SELECT hours || ':' || minutes || ':' || seconds FROM setupData"), "4:1:20");
    }
}

}  // namespace
