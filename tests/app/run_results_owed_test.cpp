#include "app/run_results_owed.h"

#include <gtest/gtest.h>

#include <string>

#include "app/logged_scores.h"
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

}  // namespace
