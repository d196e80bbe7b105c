// Writes of player data that the file cannot take now: kept in order, shown to the queue's
// readers, and written in one go once the file can take them.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/database_connection.h"
#include "app/kept_writes.h"
#include "app/kept_writes_file.h"
#include "app/kept_writes_notice.h"
#include "app/level_data.h"
#include "app/logged_scores.h"
#include "app/run_results_owed.h"
#include "app/save_check.h"
#include "app/score_tables.h"
#include "app/settings_store.h"
#include "game_database_fixture.h"
#include "platform/database.h"

namespace {

class KeptWritesTest : public GameDatabaseTest {
protected:
    void SetUp() override {
        GameDatabaseTest::SetUp();
        loadLevelData();
    }

    std::string loggedRows() const {
        return query("SELECT group_concat(r, ';') FROM (SELECT type || ',' || TID || ',' || score AS r "
                     "FROM loggedScores ORDER BY id)");
    }

    static std::vector<loggedScore> queue() {
        std::vector<loggedScore> rows;
        return loadLoggedScores(rows);
    }
};

// Another program holds a write transaction: the first write that meets it is kept, every later
// one waits behind it without touching the file, and all go in, in order, when it lets go.
TEST_F(KeptWritesTest, WritesMadeWhileTheFileIsHeldGoInInOrderOnceItIsFree) {
    insertLoggedScore(unloggedScore::Create(0, 12, 100));
    auto holder = inspect();
    ASSERT_TRUE(holder->execute("BEGIN IMMEDIATE"));

    insertScore(500, 3, 1);
    ASSERT_TRUE(writesKept());
    EXPECT_TRUE(keptWritesNoticeShowing());
    for (const loggedScore& row : queue())
        if (row.scoreType == 0 && row.board == 12) deleteLoggedScore(row.dbid);
    insertLoggedScore(unloggedScore::Create(0, 12, 200));
    insertLoggedScore(unloggedScore::Create(1, 0, 4));
    // The queue as it will stand: the old record gone, the kept rows last, with negative ids.
    const auto rows = queue();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].score, 200);
    EXPECT_LT(rows[0].dbid, 0);
    EXPECT_EQ(rows[1].scoreType, 1);
    levelProfiles[0][0].score = 77;
    saveLevelData();
    EXPECT_EQ(query("SELECT count(*) FROM scores"), "0");
    EXPECT_EQ(loggedRows(), "0,12,100");
    EXPECT_EQ(query("SELECT score FROM leveldata WHERE level = 0 AND sublevel = 0"), "0");

    ASSERT_TRUE(holder->execute("ROLLBACK"));
    holder.reset();
    saveSettings();
    EXPECT_FALSE(writesKept());
    EXPECT_EQ(query("SELECT score || ',' || level || ',' || perfect FROM scores"), "500,3,1");
    EXPECT_EQ(query("SELECT scoreDate LIKE '2___-__-__ __:__:__' FROM scores"), "1");
    EXPECT_EQ(loggedRows(), "0,12,200;1,0,4");
    EXPECT_EQ(query("SELECT score FROM leveldata WHERE level = 0 AND sublevel = 0"), "77");
}

TEST_F(KeptWritesTest, AKeptResultRemovedBeforeItIsWrittenNeverReachesTheFile) {
    noteSaveFailed();  // as after a check that found the file read-only
    insertLoggedScore(unloggedScore::Create(1, 0, 3));
    insertLoggedScore(unloggedScore::Create(1, 0, 4));
    EXPECT_EQ(query("SELECT count(*) FROM loggedScores"), "0");
    deleteLoggedScore(queue().at(0).dbid);
    saveSettings();
    EXPECT_FALSE(writesKept());
    EXPECT_EQ(loggedRows(), "1,0,4");
}

// A table that refuses a row for good does not hold back the writes after it.
TEST_F(KeptWritesTest, ARowRefusedForGoodIsDroppedAndTheRestWritten) {
    exec("CREATE TRIGGER refuse BEFORE INSERT ON scores BEGIN SELECT RAISE(ABORT, 'old layout'); END");
    noteSaveFailed();
    insertScore(9, 1, 0);
    insertLoggedScore(unloggedScore::Create(2, 0, 5));
    debugLines.clear();
    saveSettings();
    EXPECT_FALSE(writesKept());
    EXPECT_EQ(loggedRows(), "2,0,5");
    ASSERT_FALSE(debugLines.empty());
    EXPECT_NE(debugLines[0].find("old layout"), std::string::npos) << debugLines[0];
}

// The level rows fail part-way: nothing kept before them reaches the file either.
TEST_F(KeptWritesTest, AWriteThatFailsPartWayLeavesTheFileAsItWas) {
    noteSaveFailed();
    insertLoggedScore(unloggedScore::Create(1, 0, 6));
    exec("CREATE TRIGGER stop BEFORE UPDATE ON leveldata WHEN new.level = 9 "
         "BEGIN SELECT RAISE(ABORT, 'no'); END");
    saveLevelData();
    EXPECT_TRUE(writesKept());
    EXPECT_EQ(query("SELECT count(*) FROM loggedScores"), "0");
    exec("DROP TRIGGER stop");
    saveLevelData();
    EXPECT_FALSE(writesKept());
    EXPECT_EQ(loggedRows(), "1,0,6");
}

struct Hold {
    const char* what;
    const char* begin;  // how the other program holds the file
};

void PrintTo(const Hold& h, std::ostream* os) { *os << h.what; }

class HeldFileTest : public KeptWritesTest, public ::testing::WithParamInterface<Hold> {};

// What a screen writes after a run while another program holds the file: the first write waits
// for it once and the rest are kept at once, not each held for the whole wait. Once it lets go,
// the next save writes them all, and a new hold is waited for once again.
TEST_P(HeldFileTest, CostsOneBusyWaitAndEverythingGoesInOnceReleased) {
    auto holder = inspect();
    ASSERT_TRUE(holder->execute(GetParam().begin));
    const std::uint64_t before = platform::Database::busyWaitsRunOut();
    insertScore(4200, 2, 0);
    insertLoggedScore(unloggedScore::Create(0, 1, 4200));
    levelProfiles[1][0].score = 4200;
    saveLevelData();
    playername = "held";
    saveSettings();
    insertExpertScore(77, 5, 1);
    saveLevelData();
    EXPECT_EQ(platform::Database::busyWaitsRunOut() - before, 1u);
    EXPECT_TRUE(writesKept());

    ASSERT_TRUE(holder->execute("ROLLBACK"));
    saveSettings();
    EXPECT_FALSE(writesKept());
    EXPECT_EQ(query("SELECT score || ',' || level FROM scores"), "4200,2");
    EXPECT_EQ(query("SELECT score || ',' || level FROM expertscores"), "77,5");
    EXPECT_EQ(loggedRows(), "0,1,4200");
    EXPECT_EQ(query("SELECT score FROM leveldata WHERE level = 1 AND sublevel = 0"), "4200");
    EXPECT_EQ(query("SELECT playername FROM setupData WHERE id = 1"), "held");

    ASSERT_TRUE(holder->execute(GetParam().begin));
    const std::uint64_t again = platform::Database::busyWaitsRunOut();
    insertScore(1, 1, 1);
    saveSettings();
    EXPECT_EQ(platform::Database::busyWaitsRunOut() - again, 1u);
    ASSERT_TRUE(holder->execute("ROLLBACK"));
}

INSTANTIATE_TEST_SUITE_P(Holds, HeldFileTest,
                         ::testing::Values(Hold{"writing", "BEGIN IMMEDIATE"},
                                           Hold{"shutting_out_readers", "BEGIN EXCLUSIVE"}),
                         [](const auto& info) { return std::string(info.param.what); });

// Another save went in after this run read the file (a write-ahead log the start could not take
// in, a file made writable while the map shows): the writes this run keeps carry only what the
// player changed, and go in over what the file holds then, so that nothing read before is
// written back over it, whether they go in later in the run or at the next start.
struct StaleCase {
    const char* name;
    const char* before;  // the file as this run reads it, besides the new file's rows
    const char* newer;   // what the other save put in afterwards
    void (*play)();      // what the player does in this run
    const char* look;    // what to read of the file in the end
    const char* expected;
};

void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

levelprofiledata& stage2a() { return levelProfiles[1][0]; }

const StaleCase kStaleCases[] = {
    {"play_time_adds_to_the_newer_clock", "", "UPDATE setupData SET hours = 77, minutes = 59, seconds = 50",
     [] { addPlayTime(0, 20); }, "SELECT hours || ':' || minutes || ':' || seconds FROM setupData", "78:0:10"},
    {"a_setting_changed_leaves_the_others", "", "UPDATE setupData SET playername = 'newer'", [] { music = 0.25f; },
     "SELECT playername || printf(' %.2f', music) FROM setupData", "newer 0.25"},
    {"an_achievement_earned_joins_the_newer_ones", "", "UPDATE setupData SET achievements = '00010000000000000000'",
     [] { achievementFlags[5] = 1; }, "SELECT achievements FROM setupData", "00010100000000000000"},
    {"a_lower_score_leaves_the_newer_record", "", "UPDATE leveldata SET visited = 1, score = 123456 WHERE id = 2",
     [] { stage2a().score = 500; }, "SELECT visited || ',' || score FROM leveldata WHERE id = 2", "1,123456"},
    {"a_higher_score_raises_it", "", "UPDATE leveldata SET score = 400 WHERE id = 2", [] { stage2a().score = 500; },
     "SELECT score FROM leveldata WHERE id = 2", "500"},
    {"a_longer_best_time_leaves_the_newer_one", "", "UPDATE leveldata SET secs = 40 WHERE id = 2",
     [] { stage2a().secs = 55; }, "SELECT secs FROM leveldata WHERE id = 2", "40"},
    {"a_shorter_best_time_replaces_it", "", "UPDATE leveldata SET secs = 40 WHERE id = 2", [] { stage2a().secs = 35; },
     "SELECT secs FROM leveldata WHERE id = 2", "35"},
    {"a_slower_timed_record_leaves_the_newer_one", "UPDATE leveldata SET misc = 1000, misc2 = 0 WHERE id = 2",
     "UPDATE leveldata SET misc = 30, misc2 = 10 WHERE id = 2", [] { stage2a().misc = 45, stage2a().misc2 = 0; },
     "SELECT misc || ',' || misc2 FROM leveldata WHERE id = 2", "30,10"},
    {"a_timed_record_faster_by_ticks_replaces_it", "UPDATE leveldata SET misc = 1000, misc2 = 0 WHERE id = 2",
     "UPDATE leveldata SET misc = 30, misc2 = 10 WHERE id = 2", [] { stage2a().misc = 30, stage2a().misc2 = 5; },
     "SELECT misc || ',' || misc2 FROM leveldata WHERE id = 2", "30,5"},
    {"a_lower_points_record_leaves_the_newer_one", "UPDATE leveldata SET misc = 0, misc2 = 0 WHERE id = 2",
     "UPDATE leveldata SET misc = 900 WHERE id = 2", [] { stage2a().misc = 500; },
     "SELECT misc || ',' || misc2 FROM leveldata WHERE id = 2", "900,0"},
    {"a_medal_the_profile_sync_took_back_stays_taken", "UPDATE leveldata SET medal = 1 WHERE id = 2",
     "UPDATE leveldata SET score = 7 WHERE id = 2", [] { stage2a().medal = 0; },
     "SELECT medal || ',' || score FROM leveldata WHERE id = 2", "0,7"},
};

class StaleRead : public KeptWritesTest, public ::testing::WithParamInterface<std::tuple<StaleCase, bool>> {};

TEST_P(StaleRead, KeptWritesCarryOnlyWhatThisRunChanged) {
    const auto& [c, atTheNextStart] = GetParam();
    if (*c.before) exec(c.before);
    ::testing::internal::CaptureStdout();
    loadSettings();
    ::testing::internal::GetCapturedStdout();
    decodeAchievementFlags();
    loadLevelData();
    ASSERT_EQ(stage2a().id, 2) << "the row of stage 2a";
    exec(c.newer);

    stopWaitingForLocks();
    auto holder = inspect();
    ASSERT_TRUE(holder->execute("BEGIN IMMEDIATE"));
    c.play();
    saveLevelData();
    saveSettings();
    ASSERT_TRUE(writesKept());
    holder.reset();

    if (atTheNextStart) {
        resetGlobals();
        settingsDb.reset();
        openGameDb();
        takeKeptWritesFromLastRun();
    } else {
        saveSettings();
    }
    EXPECT_FALSE(writesKept());
    EXPECT_EQ(query(c.look), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StaleRead, ::testing::Combine(::testing::ValuesIn(kStaleCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_at_the_next_start" : "_later_in_the_run");
                         });

}  // namespace
