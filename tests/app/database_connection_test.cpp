#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "app/database_connection.h"
#include "app/settings.h"
#include "app/kept_writes.h"
#include "app/level_data.h"
#include "app/level_profiles.h"
#include "app/run_results_owed.h"
#include "app/save_check.h"
#include "app/settings_store.h"
#include "game_database_fixture.h"
#include "platform/paths.h"
#include "file_bytes.h"
#include "file_flags.h"

namespace {

using testsupport::fileBytes;

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Opening changes the current folder; every test here puts it back.
class OpenDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDbExitHook([](int code) { throw FatalExit{code}; });
        platform::setDebugLogHandler([this](std::string_view l) { debugLines.emplace_back(l); });
    }
    void TearDown() override {
        settingsDb.reset();
        platform::changeDir(startDir);
        setDbExitHook({});
        platform::setDebugLogHandler({});
    }
    // A game file that an earlier version left with a write-ahead log holding its last save
    // (hours 77, and `more`), as a kill leaves it: a copy of the file and its log (and of the
    // log's index when asked) taken while the log was still open. Its path.
    std::string leaveFileWithWriteAheadLog(bool withIndex, const std::string& more = "") {
        const std::string folder = dir.file("Blorptide");
        const std::string file = folder + "/ZK3D.dtb";
        const std::string killed = dir.file("killed.dtb");
        openSettingsDatabase(folder);
        settingsDb.reset();
        auto earlier = platform::Database::open("SQLITE", file);
        EXPECT_TRUE(earlier->execute("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0"));
        EXPECT_TRUE(earlier->execute("UPDATE setupData SET hours = 77 WHERE id = 1"));
        if (!more.empty()) {
            EXPECT_TRUE(earlier->execute(more));
        }
        for (const char* side : {"", "-wal", "-shm"})
            if (withIndex || std::string(side) != "-shm") std::filesystem::copy_file(file + side, killed + side);
        EXPECT_TRUE(std::filesystem::exists(killed + "-wal"));
        return killed;
    }

    // A game file whose last save was cut short by a kill while it wrote the file's pages, as
    // the kill leaves it: the half-written file and its hot journal, copied in the middle of that
    // save into a folder of their own. The journal restores hours 77 and 2,000 scores of 1000.
    // The path of the copy.
    std::string leaveFileWithHotJournal(const std::string& name) {
        const std::string folder = dir.file("Blorptide");
        const std::string file = folder + "/ZK3D.dtb";
        if (!std::filesystem::exists(file)) {
            openSettingsDatabase(folder);
            settingsDb.reset();
            auto earlier = platform::Database::open("SQLITE", file);
            EXPECT_TRUE(earlier->execute(
                "UPDATE setupData SET hours = 77 WHERE id = 1; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                "SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO scores (score, level) SELECT 1000, i FROM n"));
        }
        const std::string saved = fileBytes(file);
        auto earlier = platform::Database::open("SQLITE", file);
        // A page cache this small makes the save write pages into the file before it commits.
        EXPECT_TRUE(earlier->execute(
            "PRAGMA cache_size = 2; BEGIN; UPDATE setupData SET hours = 0; UPDATE scores SET score = 0"));
        const std::string killed = dir.file(name) + "/ZK3D.dtb";
        std::filesystem::create_directory(dir.file(name));
        for (const char* side : {"", "-journal"}) std::filesystem::copy_file(file + side, killed + side);
        EXPECT_TRUE(earlier->rollback());
        EXPECT_NE(fileBytes(killed), saved);
        EXPECT_GT(std::filesystem::file_size(killed + "-journal"), 0u);
        return killed;
    }

    std::string startDir = platform::currentDir();
    testsupport::TempDir dir;
    std::vector<std::string> debugLines;
};

TEST_F(OpenDatabaseTest, MissingFolderIsCreatedWithItsParentsAndGetsANewFile) {
    const std::string folder = dir.file("roaming/deeper/Blorptide");
    ::testing::internal::CaptureStdout();
    openSettingsDatabase(folder);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, folder + "\n");
    EXPECT_EQ(platform::currentDir(), folder);
    ASSERT_TRUE(settingsDb && settingsDb->isOpen());
    EXPECT_EQ(settingsDb->tables().size(), 11u);
    EXPECT_EQ(platform::fileKind(folder + "/ZK3D.dtb"), platform::FileKind::File);
    // The connection keeps its file after the program returns to its own folder.
    platform::changeDir(startDir);
    auto st = settingsDb->prepare("SELECT count(*) FROM leveldata");
    ASSERT_EQ(st.step(), platform::DatabaseStatement::Step::Row);
    EXPECT_EQ(st.columnInt(0), 43);
}

struct BadFile {
    const char* what;
    // Makes the bad file from a good one.
    std::string (*spoil)(const std::string& good);
};

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.what; }

class RefusedDatabaseTest : public OpenDatabaseTest,
                            public ::testing::WithParamInterface<BadFile> {};

TEST_P(RefusedDatabaseTest, IsReportedAndLeftByteForByte) {
    const std::string folder = dir.file("Blorptide");
    // A real game file first, holding progress worth keeping.
    openSettingsDatabase(folder);
    ASSERT_TRUE(settingsDb->execute("UPDATE leveldata SET score = 123456 WHERE id < 30"));
    settingsDb.reset();
    const std::string file = folder + "/ZK3D.dtb";
    const std::string bad = GetParam().spoil(fileBytes(file));
    writeFile(file, bad);

    debugLines.clear();
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(openSettingsDatabase(folder), FatalExit);
    const std::string out = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(fileBytes(file), bad);
    EXPECT_NE(out.find("The settings database " + file + " cannot be used: "), std::string::npos)
        << out;
    EXPECT_NE(out.find("It has been left exactly as it was."), std::string::npos) << out;
    ASSERT_FALSE(debugLines.empty());
    EXPECT_EQ(debugLines[0].rfind("failed to load ZK3D.dtb (connection) ", 0), 0u) << debugLines[0];
    EXPECT_FALSE(settingsDb->isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedDatabaseTest,
    ::testing::Values(
        BadFile{"other_format", [](const std::string&) { return std::string("[settings]\nmusic=1\n"); }},
        BadFile{"truncated_to_a_few_bytes", [](const std::string& g) { return g.substr(0, 60); }},
        BadFile{"truncated_to_half", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
        BadFile{"scrambled_pages",
                [](const std::string& g) {
                    std::string s = g;
                    for (std::size_t i = 4096; i < s.size(); i += 7) s[i] = static_cast<char>(s[i] ^ 0x5a);
                    return s;
                }}),
    [](const auto& info) { return std::string(info.param.what); });

struct ForeignLayout {
    const char* what;
    const char* sql;  // turns a game file into one whose tables of the game's names are not the game's
    const char* table;
};

void PrintTo(const ForeignLayout& f, std::ostream* os) { *os << f.what; }

class ForeignLayoutTest : public OpenDatabaseTest, public ::testing::WithParamInterface<ForeignLayout> {};

// A file with tables of the game's names but other columns belongs to something else: it is
// refused with the damaged files, and nothing is added to it.
TEST_P(ForeignLayoutTest, IsRefusedAsDamagedAndLeftByteForByte) {
    const std::string folder = dir.file("Blorptide");
    const std::string file = folder + "/ZK3D.dtb";
    openSettingsDatabase(folder);
    settingsDb.reset();
    {
        auto other = platform::Database::open("SQLITE", file);
        ASSERT_TRUE(other->execute(GetParam().sql)) << other->errorText();
    }
    const std::string before = fileBytes(file);

    ::testing::internal::CaptureStderr();
    EXPECT_THROW(openSettingsDatabase(folder), FatalExit);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_NE(said.find(file + " cannot be used: its table " + std::string(GetParam().table) +
                        " does not have the columns of the game's"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("It has been left exactly as it was."), std::string::npos) << said;
    EXPECT_FALSE(settingsDb->isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignLayoutTest,
    ::testing::Values(
        // Another program's file: its own settings table and nothing else of the game's.
        ForeignLayout{"settings_of_another_program",
                      "DROP TABLE scores; DROP TABLE leveldata; DROP TABLE expertscores; DROP TABLE loggedScores; "
                      "DROP TABLE setupData; CREATE TABLE setupData (id integer primary key, volume real, "
                      "name text); INSERT INTO setupData VALUES (1, 0.5, 'theirs')",
                      "setupData"},
        // The same left by that program in write-ahead mode: not even the journal mode changes.
        ForeignLayout{"settings_of_another_program_with_a_write_ahead_log",
                      "PRAGMA journal_mode=WAL; DROP TABLE scores; DROP TABLE leveldata; DROP TABLE setupData; "
                      "CREATE TABLE setupData (id integer primary key, volume real, name text)",
                      "setupData"},
        ForeignLayout{"progress_without_a_column", "ALTER TABLE leveldata DROP COLUMN misc2", "leveldata"},
        ForeignLayout{"queue_with_a_column_renamed", "ALTER TABLE loggedScores RENAME COLUMN TID TO board",
                      "loggedScores"},
        ForeignLayout{"scores_with_a_column_added", "ALTER TABLE expertscores ADD COLUMN player text",
                      "expertscores"},
        ForeignLayout{"board_with_another_type",
                      "DROP TABLE extraboard4; CREATE TABLE extraboard4 (id integer primary key AUTOINCREMENT, "
                      "score text, level integer, scoreDate datetime, perfect integer)",
                      "extraboard4"}),
    [](const auto& info) { return std::string(info.param.what); });

// A tmpfs of the given size mounted on a folder for the life of the object (root only).
class SmallDisk {
public:
    SmallDisk(const std::string& where, const std::string& size) : where_(where) {
        std::filesystem::create_directories(where);
        if (mount("tmpfs", where.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0)
            why_ = std::string("no tmpfs can be mounted here: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (why_.empty()) umount2(where_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    const std::string& whyNot() const { return why_; }

private:
    std::string where_;
    std::string why_;
};

// A first start on a disk that runs out of space while the file gets its tables, wherever the
// space runs out: the start is refused in plain words and no empty file is left behind.
TEST_F(OpenDatabaseTest, FirstStartOnAFullDiskIsRefusedAndLeavesNoFile) {
    for (const char* size : {"4k", "12k", "32k", "48k"}) {
        SCOPED_TRACE(size);
        const std::string disk = dir.file(std::string("disk") + size);
        SmallDisk small(disk, size);
        if (!small.whyNot().empty()) GTEST_SKIP() << small.whyNot();
        const std::string folder = disk + "/Blorptide";
        ::testing::internal::CaptureStderr();
        EXPECT_THROW(openSettingsDatabase(folder), FatalExit);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("The settings database " + folder + "/ZK3D.dtb cannot be created: the disk is full"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("Free some space and start the game again."), std::string::npos) << said;
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        settingsDb.reset();
        platform::changeDir(startDir);
    }
}

// Only a damaged file is worth moving away; a file that is merely out of reach now is told as
// such, and the player's progress is not put at risk by advice to move it.
TEST_F(OpenDatabaseTest, FileHeldByAnotherProgramIsToldAsSuchWithoutAdviceToMoveIt) {
    const std::string folder = dir.file("Blorptide");
    openSettingsDatabase(folder);
    ASSERT_TRUE(settingsDb->execute("PRAGMA journal_mode=DELETE"));
    settingsDb.reset();
    auto holder = platform::Database::open("SQLITE", folder + "/ZK3D.dtb");
    ASSERT_TRUE(holder->execute("BEGIN EXCLUSIVE; UPDATE leveldata SET score = 1"));
    const std::string before = fileBytes(folder + "/ZK3D.dtb");

    ::testing::internal::CaptureStderr();
    EXPECT_THROW(openSettingsDatabase(folder), FatalExit);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(folder + "/ZK3D.dtb is in use by another program"), std::string::npos) << said;
    EXPECT_NE(said.find("Close that program and start the game again."), std::string::npos) << said;
    EXPECT_EQ(said.find("Move it elsewhere"), std::string::npos) << said;
    EXPECT_EQ(fileBytes(folder + "/ZK3D.dtb"), before);
}

// No side file is ever mapped into memory: a write into such a map once the file stops taking
// writes (made immutable, its file system turned read-only) kills the process. A file an earlier
// version left with a write-ahead log, cut short by a kill before its log was taken in, keeps
// what the log held.
TEST_F(OpenDatabaseTest, AFileLeftWithAWriteAheadLogKeepsItsLastSaveAndRunsWithoutSharedMemory) {
    const std::string killed = leaveFileWithWriteAheadLog(false);

    openSettingsFile(killed);
    auto st = settingsDb->prepare("SELECT hours FROM setupData WHERE id = 1");
    ASSERT_EQ(st.step(), platform::DatabaseStatement::Step::Row);
    EXPECT_EQ(st.columnInt(0), 77);
    st = {};
    hours = 78;
    saveSettings();
    for (const char* side : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(std::filesystem::exists(killed + side)) << side;
    settingsDb.reset();
    resetKeptWrites();
    resetSettingsGlobals();
    resetSettingsStore();
    auto check = platform::Database::open("SQLITE", killed);
    auto saved = check->prepare("SELECT hours FROM setupData WHERE id = 1");
    ASSERT_EQ(saved.step(), platform::DatabaseStatement::Step::Row);
    EXPECT_EQ(saved.columnInt(0), 78);
}

// The log's index cannot be written (its -shm file made immutable): the log is never let go
// before it is taken in, so what it holds stays, and the saves wait beside the file.
TEST_F(OpenDatabaseTest, ALogWhoseIndexCannotBeWrittenKeepsWhatItHolds) {
    if (geteuid() != 0) GTEST_SKIP() << "setting the immutable flag needs root";
    const std::string killed = leaveFileWithWriteAheadLog(true);
    if (const std::string why = testsupport::setImmutable(killed + "-shm", true); !why.empty())
        GTEST_SKIP() << "the file system has no immutable flag: " << why;
    ::testing::internal::CaptureStderr();
    openSettingsFile(killed);
    checkSavesPossible();
    hours = 78;
    saveSettings();
    const bool kept = writesKept();
    settingsDb.reset();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(testsupport::setImmutable(killed + "-shm", false), "");
    resetKeptWrites();
    resetSaveCheck();
    resetSettingsGlobals();
    resetSettingsStore();

    EXPECT_TRUE(kept);
    EXPECT_TRUE(std::filesystem::exists(killed + "-wal"));
    auto check = platform::Database::open("SQLITE", killed);
    auto saved = check->prepare("SELECT hours FROM setupData WHERE id = 1");
    ASSERT_EQ(saved.step(), platform::DatabaseStatement::Step::Row);
    EXPECT_EQ(saved.columnInt(0), 77);
}

// A save cut short leaves its journal beside the file; until the journal is played back the
// file holds half-written pages. While neither can be written, the start says what happened and
// how to restore it, and touches neither file: moving the file alone away from its journal
// would lose the save. The first start that can write plays the journal back.
TEST_F(OpenDatabaseTest, AnInterruptedSaveThatCannotBeRestoredNowIsToldAsSuchAndRestoredOnceWritable) {
    if (geteuid() != 0) GTEST_SKIP() << "setting the immutable flag needs root";
    for (const char* frozen : {"file", "folder"}) {
        SCOPED_TRACE(frozen);
        const std::string killed = leaveFileWithHotJournal(std::string("killed-") + frozen);
        const std::string halfWritten = fileBytes(killed);
        const std::string journal = fileBytes(killed + "-journal");
        const std::string folder = dir.file(std::string("killed-") + frozen);
        const std::string freeze = std::string(frozen) == "file" ? killed : folder;
        if (const std::string why = testsupport::setImmutable(freeze, true); !why.empty())
            GTEST_SKIP() << "the file system has no immutable flag: " << why;

        ::testing::internal::CaptureStderr();
        EXPECT_THROW(openSettingsFile(killed), FatalExit);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(testsupport::setImmutable(freeze, false), "");

        EXPECT_NE(said.find("The settings database " + killed +
                            " cannot be opened now: the last save was interrupted, and its journal " +
                            std::filesystem::canonical(killed).string() +
                            "-journal, which restores it, cannot be played back"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("Make them writable and start the game again to restore it."), std::string::npos)
            << said;
        EXPECT_EQ(said.find("Move it elsewhere"), std::string::npos) << said;
        EXPECT_EQ(said.find("damaged"), std::string::npos) << said;
        EXPECT_FALSE(settingsDb->isOpen());
        EXPECT_EQ(fileBytes(killed), halfWritten);
        EXPECT_EQ(fileBytes(killed + "-journal"), journal);

        openSettingsFile(killed);
        ASSERT_TRUE(settingsDb->isOpen());
        EXPECT_FALSE(settingsDb->isReadOnly());
        auto st = settingsDb->prepare(
            "SELECT (SELECT hours FROM setupData WHERE id = 1), (SELECT sum(score) FROM scores)");
        ASSERT_EQ(st.step(), platform::DatabaseStatement::Step::Row);
        EXPECT_EQ(st.columnInt(0), 77);
        EXPECT_EQ(st.columnInt64(1), 2000000);
        st = {};
        EXPECT_TRUE(settingsDb->integrityOk());
        EXPECT_FALSE(std::filesystem::exists(killed + "-journal"));
        settingsDb.reset();
    }
}

// A link in the save's place that points to nothing (its drive not mounted, say) is refused
// with where it points; the link stays and nothing is made through it, so the save is found
// again once the drive is back.
TEST_F(OpenDatabaseTest, ALinkThatPointsToNothingIsRefusedLeftInPlaceAndNothingIsMadeThroughIt) {
    const std::string existingFolder = dir.file("drive");
    std::filesystem::create_directory(existingFolder);
    for (const std::string& target : {dir.file("unmounted/Blorptide/ZK3D.dtb"), existingFolder + "/ZK3D.dtb"}) {
        SCOPED_TRACE(target);
        const std::string folder = dir.file("Blorptide");
        std::filesystem::create_directory(folder);
        const std::string link = folder + "/ZK3D.dtb";
        std::filesystem::create_symlink(target, link);

        ::testing::internal::CaptureStderr();
        EXPECT_THROW(openSettingsDatabase(folder), FatalExit);
        const std::string said = ::testing::internal::GetCapturedStderr();
        platform::changeDir(startDir);

        EXPECT_NE(said.find("The settings database " + link + " is a link to " + target +
                            ", which does not exist"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("may not be connected"), std::string::npos) << said;
        EXPECT_EQ(said.find("Move it elsewhere"), std::string::npos) << said;
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(std::filesystem::read_symlink(link), target);
        EXPECT_FALSE(std::filesystem::exists(dir.file("unmounted")));
        EXPECT_TRUE(std::filesystem::is_empty(existingFolder));
        std::filesystem::remove(link);
        settingsDb.reset();
    }
}

// A link to the save elsewhere is followed: the save is read and written there, and the link
// stays a link.
TEST_F(OpenDatabaseTest, ALinkToTheSaveIsFollowed) {
    const std::string elsewhere = dir.file("drive");
    openSettingsDatabase(elsewhere);
    ASSERT_TRUE(settingsDb->execute("UPDATE setupData SET hours = 77 WHERE id = 1"));
    settingsDb.reset();
    platform::changeDir(startDir);
    const std::string folder = dir.file("Blorptide");
    std::filesystem::create_directory(folder);
    std::filesystem::create_symlink(elsewhere + "/ZK3D.dtb", folder + "/ZK3D.dtb");

    openSettingsDatabase(folder);
    ASSERT_TRUE(settingsDb->isOpen());
    EXPECT_FALSE(settingsDb->isReadOnly());
    ASSERT_TRUE(settingsDb->execute("UPDATE setupData SET hours = hours + 1 WHERE id = 1"));
    settingsDb.reset();

    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/ZK3D.dtb"));
    auto check = platform::Database::open("SQLITE", elsewhere + "/ZK3D.dtb");
    auto st = check->prepare("SELECT hours FROM setupData WHERE id = 1");
    ASSERT_EQ(st.step(), platform::DatabaseStatement::Step::Row);
    EXPECT_EQ(st.columnInt(0), 78);
}

// The file cannot be written at start (made immutable), so it is opened without its log, whose
// last save (77 hours, stage 2a visited with 123456 points) the run does not see. Once the file
// is made writable while the game runs, the next save takes the log in and puts only what this
// run changed over it.
TEST_F(OpenDatabaseTest, WhatALogTheStartCouldNotReadHeldIsNotWrittenOver) {
    if (geteuid() != 0) GTEST_SKIP() << "setting the immutable flag needs root";
    const std::string killed =
        leaveFileWithWriteAheadLog(false, "UPDATE leveldata SET visited = 1, score = 123456 WHERE level = 1 AND sublevel = 0");
    if (const std::string why = testsupport::setImmutable(killed, true); !why.empty())
        GTEST_SKIP() << "the file system has no immutable flag: " << why;
    resetKeptWrites();
    resetSaveCheck();
    resetSettingsGlobals();
    resetSettingsStore();
    resetLevelProfiles();
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    openSettingsFile(killed);
    loadSettings();
    loadLevelData();
    checkSavesPossible();
    const int hoursShown = hours, visitedShown = levelProfiles[1][0].visited;
    addPlayTime(0, 20);
    levelProfiles[1][0].score = 500;
    saveLevelData();
    saveSettings();
    const bool kept = writesKept();
    ASSERT_EQ(testsupport::setImmutable(killed, false), "");
    saveSettings();
    ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    const bool keptAfter = writesKept();
    settingsDb.reset();
    resetKeptWrites();
    resetSaveCheck();
    resetSettingsGlobals();
    resetSettingsStore();
    resetLevelProfiles();

    EXPECT_EQ(hoursShown, 0) << "the log was not read";
    EXPECT_EQ(visitedShown, 0);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(keptAfter);
    auto check = platform::Database::open("SQLITE", killed);
    auto clock = check->prepare("SELECT hours || ':' || minutes || ':' || seconds FROM setupData WHERE id = 1");
    ASSERT_EQ(clock.step(), platform::DatabaseStatement::Step::Row);
    EXPECT_EQ(clock.columnText(0), "77:0:20");
    auto stage = check->prepare("SELECT visited || ',' || score FROM leveldata WHERE level = 1 AND sublevel = 0");
    ASSERT_EQ(stage.step(), platform::DatabaseStatement::Step::Row);
    EXPECT_EQ(stage.columnText(0), "1,123456");
}

TEST_F(OpenDatabaseTest, FolderThatCannotBeMadeIsToldAndNothingIsOpened) {
    writeFile(dir.file("file"), "in the way");
    for (const std::string& folder : {dir.file("file/Blorptide"), std::string()}) {
        SCOPED_TRACE(folder);
        ::testing::internal::CaptureStderr();
        EXPECT_THROW(openSettingsDatabase(folder), FatalExit);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(folder.empty() ? "neither XDG_DATA_HOME nor HOME is set"
                                           : "The data folder " + folder + " cannot be created: "),
                  std::string::npos)
            << said;
        EXPECT_EQ(settingsDb, nullptr);
        EXPECT_EQ(platform::currentDir(), startDir);
    }
}

TEST(OpenDatabaseDeathTest, RefusedFileEndsTheProcessWithNonZeroCode) {
    testsupport::TempDir dir;
    writeFile(dir.file("ZK3D.dtb"), "not a database at all, but longer than a header would be. "
                                    "not a database at all, but longer than a header would be.");
    EXPECT_EXIT(openSettingsDatabase(dir.path()), ::testing::ExitedWithCode(kDbFailureExitCode),
                "");
}

}  // namespace
