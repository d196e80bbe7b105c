/*
 * Checks the save database that a first open creates: the eleven tables with their column counts
 * and CREATE text, the single default settings row, and the 43 stage rows of leveldata. It then
 * checks how a later open treats a complete file, a partly created one, a file holding only
 * another program's tables, and a CREATE that fails. SchemaTest extends GameDatabaseTest and uses
 * its inspect, query, queryInt, exec, openGameDb and settingsDb against a file in a temporary
 * folder. settingsDb is reset before the file's bytes are read or before another connection
 * changes the file. Failures are observed through the FatalExit throw, captured stderr and
 * debugLines, or, in the death test, the real process exit code.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "game_database_fixture.h"
#include "file_bytes.h"

namespace {

// The order that tables() must give on a fresh file; the half-created test compares these as a
// set, so order is checked only for a new file.
const std::vector<std::string> kGameTables = {
    "setupData", "scores", "leveldata", "expertscores", "loggedScores", "extraboard1",
    "extraboard2", "extraboard3", "extraboard4", "extraboard5", "extraboard6"};

using testsupport::fileBytes;

// The settings row a new file must hold, as one literal statement.
constexpr const char* kLiteralDefaultRow =
    "INSERT INTO expected values(null,0,1,1,7,800,600,7,3,0,2,1,'joyz','joyr','joyx','joyy',0,0"
    ".25,87,83,65,68,0,'00000000000000000000',0,0,0,1,0,1,73,75,74,76,32,0,0,0,'',0,0,1,'','','"
    "',0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,'','','','','','','','','','','','','','',''"
    ",'','','','','')";

// Adds a snapshot of the whole folder, so a test can show that nothing beside the database, such
// as journal files SQLite may keep, was created or changed.
class SchemaTest : public GameDatabaseTest {
protected:
    // Every file in the folder (the database and whatever lies beside it) with its bytes.
    std::map<std::string, std::string> folderBytes() const {
        // Keyed by file name, so two snapshots are equal only when the same names hold the same
        // bytes, whatever order the directory iterator yields.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            files[entry.path().filename().string()] = fileBytes(entry.path().string());
        return files;
    }
};

TEST_F(SchemaTest, FirstRunCreatesElevenTablesWithTheirColumns) {
    auto db = inspect();
    EXPECT_EQ(db->tables(), kGameTables);
    // Counts are read from columnCount of a prepared SELECT *, which needs no row, so the empty
    // tables can be counted as well.
    const std::pair<const char*, int> columns[] = {
        {"setupData", 87},   {"scores", 5},       {"leveldata", 19},
        {"expertscores", 5}, {"loggedScores", 4}, {"extraboard1", 5},
        {"extraboard6", 5}};
    for (const auto& [table, count] : columns)
        EXPECT_EQ(db->prepare(std::string("SELECT * FROM ") + table).columnCount(), count) << table;
    // The stored CREATE text is compared exactly, so any change of spacing, of type words such as
    // long or datetime, or of AUTOINCREMENT fails here.
    EXPECT_EQ(query("SELECT sql FROM sqlite_master WHERE name = 'loggedScores'"),
              "CREATE TABLE loggedScores (id integer primary key AUTOINCREMENT, type integer, TID "
              "integer, score long)");
    EXPECT_EQ(query("SELECT sql FROM sqlite_master WHERE name = 'extraboard4'"),
              "CREATE TABLE extraboard4 (id integer primary key AUTOINCREMENT, score long, level "
              "integer, scoreDate datetime, perfect integer)");
    // These start empty, while setupData and leveldata are filled on first run, as the next two
    // tests check.
    for (const char* empty : {"scores", "expertscores", "loggedScores", "extraboard2"})
        EXPECT_EQ(queryInt(std::string("SELECT count(*) FROM ") + empty), 0) << empty;
}

TEST_F(SchemaTest, SettingsRowIsTheDefaultRowWithIdOne) {
    auto db = inspect();
    // WHERE 0 copies setupData's columns and their affinities but no rows and no primary key,
    // giving a table that the literal row can be inserted into.
    ASSERT_TRUE(db->execute("CREATE TEMP TABLE expected AS SELECT * FROM setupData WHERE 0"));
    ASSERT_TRUE(db->execute(kLiteralDefaultRow)) << db->errorText();
    // The copy's id is a plain column: the null stays null there, where a new file numbers it 1.
    ASSERT_TRUE(db->execute("UPDATE expected SET id = 1"));
    // EXCEPT run both ways finds rows present on only one side. Both counts 0, together with a row
    // count of 1, mean setupData holds exactly the literal row. The separate count is needed
    // because EXCEPT folds duplicate rows. The typeof names are joined, so realrealtext means
    // jThreshhold and music hold reals and extravarchar20 holds text.
    auto diff = db->prepare(
        "SELECT (SELECT count(*) FROM (SELECT * FROM setupData EXCEPT SELECT * FROM expected)),"
        "       (SELECT count(*) FROM (SELECT * FROM expected EXCEPT SELECT * FROM setupData)),"
        "       (SELECT count(*) FROM setupData), (SELECT id FROM setupData),"
        "       (SELECT typeof(jThreshhold) || typeof(music) || typeof(extravarchar20) FROM setupData)");
    ASSERT_EQ(diff.step(), platform::DatabaseStatement::Step::Row);
    EXPECT_EQ(diff.columnInt(0), 0);
    EXPECT_EQ(diff.columnInt(1), 0);
    EXPECT_EQ(diff.columnInt(2), 1);
    EXPECT_EQ(diff.columnInt(3), 1);
    EXPECT_EQ(diff.columnText(4), "realrealtext");
}

TEST_F(SchemaTest, LevelDataHoldsOneRowPerRegularStage) {
    EXPECT_EQ(queryInt("SELECT count(*) FROM leveldata"), 43);
    // The || joins the two values as text, so min 1 and max 43 give '143', which queryInt reads
    // back as a number.
    EXPECT_EQ(queryInt("SELECT min(id) || max(id) FROM leveldata"), 143);
    EXPECT_EQ(query("SELECT name FROM leveldata WHERE id = 1"), "Easy Peasy!");
    EXPECT_EQ(query("SELECT name FROM leveldata WHERE id = 3"), "Tanks!");
    EXPECT_EQ(query("SELECT level || sublevel || name FROM leveldata WHERE id = 43"), "142finalé!");
    // The hex pins the stored bytes: é must be the two-byte UTF-8 sequence C3 A9.
    EXPECT_EQ(query("SELECT hex(name) FROM leveldata WHERE id = 43"), "66696E616CC3A921");
    // Level index 0 has only variant a; every other level all three, in order.
    auto db = inspect();
    auto st = db->prepare("SELECT level, sublevel FROM leveldata ORDER BY id");
    std::vector<std::pair<int, int>> stages;
    while (st.step() == platform::DatabaseStatement::Step::Row)
        stages.emplace_back(st.columnInt(0), st.columnInt(1));
    // Level 0 gives one stage and levels 1 to 14 give three each: 1 + 14 × 3 = 43, matching the
    // count above.
    std::vector<std::pair<int, int>> expected{{0, 0}};
    for (int l = 1; l < 15; ++l)
        for (int s = 0; s < 3; ++s) expected.emplace_back(l, s);
    EXPECT_EQ(stages, expected);
    // Each entry is level followed by sublevel, e.g. 142 is level 14, sublevel 2; the next query
    // checks that every other row has misc 0 and all progress columns zero.
    EXPECT_EQ(query("SELECT group_concat(level || sublevel, ' ') FROM leveldata WHERE misc = 1000"),
              "11 21 30 31 91 120 140 142");
    EXPECT_EQ(queryInt("SELECT count(*) FROM leveldata WHERE misc NOT IN (0, 1000) OR score <> 0 "
                       "OR combo <> 0 OR expertscore <> 0 OR misc2 <> 0 OR visited <> 0"),
              0);
}

TEST_F(SchemaTest, CompleteFileIsNotWrittenTo) {
    // Values are changed first, so the byte check also shows that a second open neither resets
    // played data nor restores the defaults.
    exec("UPDATE setupData SET hours = 12; UPDATE leveldata SET score = 5 WHERE id = 9");
    // Resetting the connection closes it, so the bytes read next are those of the file at rest.
    settingsDb.reset();
    const std::string before = fileBytes(path());
    openGameDb();
    settingsDb.reset();
    // Byte equality rules out any write by the open, not only a write that changes rows.
    EXPECT_EQ(fileBytes(path()), before);
}

TEST_F(SchemaTest, HalfCreatedFileGetsMissingTablesAndRowsKeepingWhatItHas) {
    settingsDb.reset();
    // An old file cut short: settings table without its row, scores with a run, part of the
    // progress rows with one stage already played.
    exec("DROP TABLE expertscores; DROP TABLE loggedScores; DROP TABLE extraboard5;"
         "DELETE FROM setupData; DELETE FROM leveldata WHERE id > 20;"
         "UPDATE leveldata SET score = 999, visited = 1 WHERE level = 3 AND sublevel = 2;"
         "INSERT INTO scores VALUES (null, 777, 4, '2020-01-01 10:00:00', 1)");
    // The open must add expertscores, loggedScores and extraboard5, the settings row, and
    // leveldata rows 21 to 43, while keeping the rows already there.
    openGameDb();
    settingsDb.reset();

    auto db = inspect();
    auto tables = db->tables();
    EXPECT_EQ(std::set<std::string>(tables.begin(), tables.end()),
              std::set<std::string>(kGameTables.begin(), kGameTables.end()));
    EXPECT_EQ(queryInt("SELECT count(*) FROM leveldata"), 43);
    // sublevel runs from 0 to 2, so level * 3 + sublevel is distinct for each stage; 43 distinct
    // values mean no stage row was added twice.
    EXPECT_EQ(queryInt("SELECT count(DISTINCT level * 3 + sublevel) FROM leveldata"), 43);
    // The played stage keeps its score of 999 instead of being replaced by a default row.
    EXPECT_EQ(queryInt("SELECT score FROM leveldata WHERE level = 3 AND sublevel = 2"), 999);
    EXPECT_EQ(query("SELECT name FROM leveldata WHERE level = 14 AND sublevel = 2"), "finalé!");
    EXPECT_EQ(queryInt("SELECT misc FROM leveldata WHERE level = 12 AND sublevel = 0"), 1000);
    EXPECT_EQ(queryInt("SELECT count(*) FROM setupData WHERE id = 1 AND screenwidth = 800"), 1);
    EXPECT_EQ(queryInt("SELECT score FROM scores"), 777);
}

// Another program's database in the save's place (through a link, say) is not the game's to
// change: it is refused before anything is written to it, its journal mode included.
TEST_F(SchemaTest, FileWithOnlyAnotherProgramsTablesIsRefusedAndLeftByteForByte) {
    // Each journal mode leaves different files beside the database, so the refusal and the folder
    // snapshot are checked under each mode.
    for (const char* mode : {"DELETE", "WAL", "PERSIST"}) {
        SCOPED_TRACE(mode);
        settingsDb.reset();
        std::remove(path().c_str());
        exec(std::string("PRAGMA journal_mode=") + mode +
             "; CREATE TABLE notes (text varchar(10)); INSERT INTO notes VALUES ('keep me');"
             "CREATE TABLE tags (name text)");
        // Taken after the other program's tables exist; the refused open must leave this set of
        // files identical.
        const auto before = folderBytes();

        ::testing::internal::CaptureStderr();
        // The refusal surfaces as a FatalExit throw, so the test can go on to read stderr and the
        // folder.
        EXPECT_THROW(openSettingsFile(path()), FatalExit);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(path() + " cannot be used: it holds tables of another program (notes, tags) and "
                                     "none of the game's"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("It has been left exactly as it was."), std::string::npos) << said;
        EXPECT_FALSE(settingsDb->isOpen());
        EXPECT_EQ(folderBytes(), before);
    }
}

TEST_F(SchemaTest, FailedCreateEndsWithItsLinesAndLeavesNothingHalfDone) {
    settingsDb.reset();
    std::remove(path().c_str());
    // A view by the name of a table makes its CREATE fail.
    exec("CREATE VIEW extraboard3 AS SELECT 1");
    // Cleared so that only the lines from this failed open are counted.
    debugLines.clear();
    try {
        openGameDb();
        FAIL() << "expected the program to end";
    } catch (const FatalExit& e) {
        EXPECT_EQ(e.code, 1);
    }
    // Exactly three lines in order: the table message, the termination notice, then the statement
    // error that names the table.
    ASSERT_EQ(debugLines.size(), 3u);
    EXPECT_EQ(debugLines[0], "Failed to create extraboards3 table");
    EXPECT_EQ(debugLines[1], "Terminating Program");
    EXPECT_EQ(debugLines[2].rfind("(statement) failed to run statement : ", 0), 0u) << debugLines[2];
    EXPECT_NE(debugLines[2].find("extraboard3"), std::string::npos);
    EXPECT_FALSE(settingsDb->isOpen());
    // Rolled back: the next start finds no game table and creates the schema afresh.
    EXPECT_TRUE(inspect()->tables().empty());
}

TEST(SchemaDeathTest, FailedCreateEndsTheProcessWithNonZeroCode) {
    // A plain TEST with its own folder: EXPECT_EXIT runs the block in a child process, where the
    // failed create must end the process with kDbFailureExitCode.
    testsupport::TempDir dir;
    {
        // The inner scope closes this connection before the child opens the same file.
        auto db = platform::Database::open("SQLITE", dir.file("ZK3D.dtb"));
        ASSERT_TRUE(db->execute("CREATE VIEW leveldata AS SELECT 1"));
    }
    EXPECT_EXIT(
        {
            settingsDb = platform::Database::open("SQLITE", dir.file("ZK3D.dtb"));
            createSettingsSchema();
        },
        ::testing::ExitedWithCode(kDbFailureExitCode), "");
}

}  // namespace
