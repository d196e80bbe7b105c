/*
 * Tests how loadLevelData fills the levelProfiles grid, indexed [level][sublevel], from the
 * leveldata table, and how saveLevelData writes the grid back by updating existing rows only.
 * dumpLevelData takes a snapshot of the whole table so a test can prove a save changed nothing, or
 * only what it should. The cases cover a new file, a save straight after a load, a round trip of
 * every field, stray or duplicate rows, columns in any order, and an update that fails part way. A
 * forked writer killed at random moments checks that each save lands entirely or not at all.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <cstdint>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "app/kept_writes.h"
#include "app/level_data.h"
#include "game_database_fixture.h"

namespace {


// Kills and reaps a child process however the test leaves its scope.
struct ChildGuard {
    // A value of zero or less means there is nothing to kill; killAndWait sets it to -1 once the
    // child is reaped, so the destructor's later call does nothing.
    pid_t pid;
    // Returns the waitpid status, or 0 when no child was reaped.
    int killAndWait() {
        int status = 0;
        if (pid > 0) {
            // SIGKILL cannot be caught, so the child cannot finish its save after this; waitpid
            // then reaps it and provides the status that WIFSIGNALED checks.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            pid = -1;
        }
        return status;
    }
    // Runs when an ASSERT returns early, so no writer outlives its round.
    ~ChildGuard() { killAndWait(); }
};

// Adds a snapshot of the leveldata table to the database fixture's helpers.
class LevelDataTest : public GameDatabaseTest {
protected:
    // Every value of leveldata as one text, in id order.
    std::string dumpLevelData() const {
        // quote() writes each value as an SQL literal, so NULL, text and numbers stay distinct in
        // the text; the inner SELECT puts the rows in id order before group_concat joins them with
        // ';'.
        return query(
        "SELECT group_concat(quote(id) || quote(level) || quote(sublevel) || quote(name) || "
        "quote(score) || quote(combo) || quote(perfect) || quote(exits) || quote(challenge) || "
        "quote(rank) || quote(mins) || quote(secs) || quote(visited) || quote(misc) || quote(medal) "
        "|| quote(expertscore) || quote(expertcombo) || quote(expertmedal) || quote(misc2), ';') "
        "FROM (SELECT * FROM leveldata ORDER BY id)");
    }
};

// Level 0 has a row only for sublevel 0, and ids run in table order: [1][1] is id 3, and [14][2]
// is id 43, the last of the 43 rows.
TEST_F(LevelDataTest, NewFileFillsTheRecordsOfTheRegularStages) {
    loadLevelData();
    const auto& first = levelProfiles[0][0];
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.Name, "Easy Peasy!");
    EXPECT_EQ(levelProfiles[1][1].Name, "Tanks!");
    EXPECT_EQ(levelProfiles[1][1].misc, 1000);
    EXPECT_EQ(levelProfiles[1][1].id, 3);
    EXPECT_EQ(levelProfiles[14][2].Name, "finalé!");
    EXPECT_EQ(levelProfiles[14][2].id, 43);
    EXPECT_EQ(levelProfiles[14][2].level, 14);
    EXPECT_EQ(levelProfiles[14][2].sublevel, 2);
    // Cells with no row keep a zeroed record: id 0, empty name, misc 0.
    for (int s : {1, 2}) {
        const auto& empty = levelProfiles[0][s];
        EXPECT_EQ(empty.id, 0);
        EXPECT_EQ(empty.Name, "");
        EXPECT_EQ(empty.misc, 0);
    }
}

// The snapshot is taken before the load, so it is the file as the fixture made it; a save with
// nothing changed must rewrite every value unchanged.
TEST_F(LevelDataTest, SavingRightAfterLoadingChangesNothing) {
    const std::string before = dumpLevelData();
    loadLevelData();
    saveLevelData();
    EXPECT_EQ(dumpLevelData(), before);
}

// 5'000'000'123 and 9'000'000'000'001 do not fit in 32 bits, so both score columns must be read
// and written as 64-bit values. The name holds quotes, a semicolon and SQL text; it must come back
// intact while the table count stays the same.
TEST_F(LevelDataTest, EveryFieldRoundTripsIncludingBigScoresAndHostileNames) {
    loadLevelData();
    auto& rec = levelProfiles[6][1];
    rec.Name = "O'Brien's \"stage\"; DROP TABLE leveldata; --";
    rec.score = 5'000'000'123;
    rec.combo = 250, rec.perfect = 1, rec.exits = 3, rec.challenge = 2, rec.rank = 5;
    rec.mins = 4, rec.secs = 33, rec.visited = 1, rec.misc = 777, rec.medal = 1;
    rec.expertscore = 9'000'000'000'001;
    rec.expertcombo = 120, rec.expertmedal = 1, rec.misc2 = -6;
    // The copy keeps the values that were set, because resetLevelProfiles clears the live record
    // before the reload.
    const auto saved = rec;
    levelProfiles[0][1].score = 55;  // a cell without a row: nothing to update
    saveLevelData();

    // Clearing the grid first means every value checked below comes from the file, not from
    // memory.
    resetLevelProfiles();
    loadLevelData();
    const auto& back = levelProfiles[6][1];
    EXPECT_EQ(back.Name, saved.Name);
    EXPECT_EQ(back.score, saved.score);
    EXPECT_EQ(back.expertscore, saved.expertscore);
    EXPECT_EQ((std::array{back.combo, back.perfect, back.exits, back.challenge, back.rank,
                          back.mins, back.secs, back.visited, back.misc, back.medal,
                          back.expertcombo, back.expertmedal, back.misc2}),
              (std::array{250, 1, 3, 2, 5, 4, 33, 1, 777, 1, 120, 1, -6}));
    EXPECT_EQ(levelProfiles[0][1].score, 0);
    // Still 43 rows and 11 tables: the save updated rows, added none for [0][1], and dropped
    // nothing.
    EXPECT_EQ(queryInt("SELECT count(*) FROM leveldata"), 43);
    EXPECT_EQ(inspect()->tables().size(), 11u);
    EXPECT_EQ(levelProfiles[6][0].Name, "smiley!");
}

// Rows at level 15, level -1 and sublevel 3 fall outside the grid, and (2, 1) gets a second row
// with a higher id. The stage keeps its first row (id 6, misc 1000), and four debug lines are
// written, as many as the stray rows.
TEST_F(LevelDataTest, RowsOutsideTheTableAreSkippedAndTheFirstRowOfAStageWins) {
    exec("INSERT INTO leveldata (level, sublevel, name, misc) VALUES "
         "(15, 0, 'beyond', 1), (-1, 2, 'before', 1), (3, 3, 'no variant', 1), (2, 1, 'again', 7)");
    loadLevelData();
    EXPECT_EQ(levelProfiles[2][1].Name, "You Are The Cheese!");
    EXPECT_EQ(levelProfiles[2][1].misc, 1000);
    EXPECT_EQ(levelProfiles[2][1].id, 6);
    EXPECT_EQ(levelProfiles[3][2].Name, "Electro-Tunnel!");
    EXPECT_EQ(debugLines.size(), 4u);
}

// Rows the game never writes, put in by hand or by another program: none of them may lead a
// save to write over a stage's stored record.
struct StrayRow {
    // Names the case in test output, both through PrintTo and through the instance-name generator.
    const char* what;
    const char* values;  // (level, sublevel, name, score, medal)
};

// Lets gtest print a parameter by its name instead of dumping the struct's bytes.
void PrintTo(const StrayRow& r, std::ostream* os) { *os << r.what; }

class StrayLevelRow : public LevelDataTest, public ::testing::WithParamInterface<StrayRow> {};

// Known records are set in (1, 1) and (0, 0) before the stray row goes in. The load must keep
// them, and the save must leave the whole table as dumped, stray row included.
TEST_P(StrayLevelRow, LeavesEveryStoredRecordAsItWas) {
    exec("UPDATE leveldata SET score = 424242, medal = 2 WHERE level = 1 AND sublevel = 1");
    exec("UPDATE leveldata SET score = 777, medal = 3 WHERE level = 0 AND sublevel = 0");
    exec(std::string("INSERT INTO leveldata (level, sublevel, name, score, medal) VALUES ") +
         GetParam().values);
    const std::string before = dumpLevelData();
    loadLevelData();
    EXPECT_EQ(levelProfiles[1][1].score, 424242);
    EXPECT_EQ(levelProfiles[0][0].score, 777);
    saveLevelData();
    EXPECT_EQ(dumpLevelData(), before);
}

// 4294967297 is 2^32 + 1, so cutting it to 32 bits would make it level 1 and collide with the
// record set above. The last argument names each instance after its what field.
INSTANTIATE_TEST_SUITE_P(
    Rows, StrayLevelRow,
    ::testing::Values(StrayRow{"duplicate_of_1_1", "(1, 1, 'copy', 5, 0)"},
                      StrayRow{"null_level", "(NULL, 0, 'nowhere', 5, 0)"},
                      StrayRow{"null_sublevel", "(0, NULL, 'nowhere', 5, 0)"},
                      StrayRow{"text_level", "('one', 1, 'words', 5, 0)"},
                      StrayRow{"real_level", "(1.5, 1, 'half', 5, 0)"},
                      StrayRow{"huge_level", "(4294967297, 1, 'wraps to 1', 5, 0)"},
                      StrayRow{"out_of_range", "(99, 1, 'far', 5, 0)"}),
    [](const auto& info) { return std::string(info.param.what); });

// The rebuilt table puts misc2 first and id third, and only some columns are copied, so the rest
// are NULL. The loader must find each value by column name, not by position.
TEST_F(LevelDataTest, ColumnsAreReadByNameWhateverTheirOrder) {
    exec("ALTER TABLE leveldata RENAME TO old_leveldata");
    exec("CREATE TABLE leveldata (misc2 integer, name varchar(30), id integer primary key, "
         "sublevel integer, level integer, score long, combo integer, perfect integer, "
         "exits integer, challenge integer, rank integer, mins integer, secs integer, "
         "visited integer, misc integer, medal integer, expertscore long, expertcombo integer, "
         "expertmedal integer)");
    exec("INSERT INTO leveldata (id, level, sublevel, name, score, misc2) "
         "SELECT id, level, sublevel, name, score, misc2 FROM old_leveldata");
    exec("UPDATE leveldata SET score = 31337, misc2 = 4 WHERE level = 4 AND sublevel = 2");
    loadLevelData();
    EXPECT_EQ(levelProfiles[4][2].score, 31337);
    EXPECT_EQ(levelProfiles[4][2].misc2, 4);
    EXPECT_EQ(levelProfiles[4][2].Name, "Crush-o-matic!");
}

// The trigger aborts any update whose new level is 7, so the save fails part way. The test expects
// no exception, one debug line, an open connection, kept writes, and a table exactly as it was.
// After the trigger is dropped, the grid still holds 42 everywhere, the next save writes it, and
// the kept state clears.
TEST_F(LevelDataTest, FailedUpdateKeepsEveryOldRowAndTheRecordsForTheNextSave) {
    loadLevelData();
    const std::string before = dumpLevelData();
    exec("CREATE TRIGGER stop_midway BEFORE UPDATE ON leveldata WHEN new.level = 7 "
         "BEGIN SELECT RAISE(ABORT, 'write failed'); END");
    for (auto& row : levelProfiles)
        for (auto& rec : row) rec.score = 42;
    // Cleared so that only the messages from this save are counted.
    debugLines.clear();
    EXPECT_NO_THROW(saveLevelData());
    ASSERT_EQ(debugLines.size(), 1u);
    EXPECT_EQ(debugLines[0], "level progress kept until the file can be written: its tables cannot be written "
                             "((statement) failed to run statement : write failed)");
    EXPECT_TRUE(settingsDb->isOpen());
    EXPECT_TRUE(writesKept());
    // The 21 rows written before the failure went back with the rest.
    EXPECT_EQ(dumpLevelData(), before);
    exec("DROP TRIGGER stop_midway");
    saveLevelData();
    EXPECT_FALSE(writesKept());
    // No row at all, of the 43, may keep an old score once the second save succeeds.
    EXPECT_EQ(query("SELECT count(*) FROM leveldata WHERE score <> 42"), "0");
}

// A writer killed at an arbitrary moment of saveLevelData leaves a file that opens cleanly with
// every row of one save: all the old values or all the new ones.
TEST(LevelDataCrashTest, KilledWriterLeavesAllOldOrAllNewRows) {
    // Opening the file creates the database; resetting closes that connection so each child opens
    // its own.
    testsupport::TempDir dir;
    const std::string path = dir.file("ZK3D.dtb");
    openSettingsFile(path);
    settingsDb.reset();

    // The fixed seed repeats the same save counts and wait lengths in every run; the real timing
    // of the kill still varies.
    std::mt19937 rng(12345);
    int killedMidSave = 0;
    // Holds the value the file kept after the last round, so the next child writes values above
    // anything already stored.
    std::int64_t generation = 0;
    for (int round = 0; round < 20; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const std::int64_t first = generation + 1;
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child never leaves this branch: it saves generation after generation until it is
        // killed.
        if (pid == 0) {
            close(pipeFds[0]);
            // Any exit that goes through the hook uses _exit, which skips the atexit handlers and
            // static destructors the child inherited from the test process.
            setDbExitHook([](int code) { _exit(code); });
            openSettingsFile(path);
            resetLevelProfiles();
            loadLevelData();
            // Each save gives every record the same score and misc2, so a file left with rows from
            // two saves shows more than one distinct value.
            for (std::int64_t gen = first;; ++gen) {
                for (auto& row : levelProfiles)
                    for (auto& rec : row) {
                        rec.score = gen;
                        rec.misc2 = static_cast<int>(gen);
                    }
                // Tell the parent when each save starts (negative) and when it is done.
                const std::int64_t starting = -gen;
                // A failed write means the parent's end is gone; exiting with code 2 makes
                // WIFSIGNALED false, which fails the round.
                if (write(pipeFds[1], &starting, sizeof starting) != sizeof starting) _exit(2);
                saveLevelData();
                if (write(pipeFds[1], &gen, sizeof gen) != sizeof gen) _exit(2);
            }
        }
        // Created straight after the fork, so any ASSERT that returns below still kills and reaps
        // the child.
        ChildGuard child{pid};
        // With the parent's write end closed, read returns 0 once the child dies, which ends the
        // drain loop further down.
        close(pipeFds[1]);
        // Let a few saves complete, then kill at a random moment inside the next ones.
        std::int64_t done = generation;
        std::int64_t message = 0;
        // Waits for 1 to 4 finished saves, counting only positive messages; for example, rng() % 4
        // == 2 waits for three.
        for (int saves = 1 + static_cast<int>(rng() % 4); saves > 0;) {
            ASSERT_EQ(read(pipeFds[0], &message, sizeof message), (ssize_t)sizeof message);
            if (message > 0) done = message, --saves;
        }
        // Up to 1.499 ms more, so the kill lands inside a later save or between two saves.
        usleep(rng() % 1500);
        const int status = child.killAndWait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, status " << status;
        // What the writer reported before it died.
        while (read(pipeFds[0], &message, sizeof message) == (ssize_t)sizeof message)
            if (message > 0) done = message;
        close(pipeFds[0]);
        if (message < 0) ++killedMidSave;

        // A new connection after the writer's death must open the file and pass the integrity
        // check.
        auto db = platform::Database::open("SQLITE", path);
        ASSERT_TRUE(db && db->isOpen()) << db->errorText();
        ASSERT_TRUE(db->integrityOk()) << db->errorText();
        auto st = db->prepare(
            "SELECT count(DISTINCT score), min(score), count(DISTINCT misc2), count(*) FROM leveldata");
        ASSERT_EQ(st.step(), platform::DatabaseStatement::Step::Row);
        // One distinct score and one distinct misc2 across all 43 rows means no save was left half
        // written.
        EXPECT_EQ(st.columnInt(0), 1) << "round " << round;
        EXPECT_EQ(st.columnInt(2), 1) << "round " << round;
        EXPECT_EQ(st.columnInt(3), 43);
        const std::int64_t kept = st.columnInt64(1);
        // The last reported save, or the one whose commit finished just before the kill.
        EXPECT_TRUE(kept == done || kept == done + 1) << "kept " << kept << ", reported " << done;
        // The next child starts at kept + 1, so its values differ from what the file holds.
        generation = kept;
    }
    // Most kills land inside a save.
    EXPECT_GT(killedMidSave, 0);
}

}  // namespace
