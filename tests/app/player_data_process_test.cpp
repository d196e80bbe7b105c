// The player's data as the real game meets it: a file it cannot write, rows it never writes
// itself, a data folder that cannot be made, a closed terminal and a missing display.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/database_connection.h"
#include "file_flags.h"
#include "game_process_fixture.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

class PlayerDataProcess : public GameProcessTest {
protected:
    // A database made by the game's own code, as a first start would leave it.
    void makeDatabase() {
        fs::create_directories(dataHome.path() + "/Blorptide");
        openSettingsFile(dbPath());
        settingsDb.reset();
    }

    // Hands the data home to the unprivileged user the game runs as (when the test is root).
    void giveDataToPlayer() const {
        if (geteuid() != 0) return;
        const auto uid = GameProcess::unprivilegedUid();
        const auto gid = GameProcess::unprivilegedGid();
        ASSERT_EQ(chown(dataHome.path().c_str(), uid, gid), 0);
        for (const auto& entry : fs::recursive_directory_iterator(dataHome.path()))
            ASSERT_EQ(chown(entry.path().c_str(), uid, gid), 0);
    }

    // Runs the game as the player to the title and closes it with the file (and the folder too,
    // when asked) read-only; expects a normal end and the file as it was. Its standard error.
    std::string endOnAReadOnlyFile(bool folderToo) {
        makeDatabase();
        giveDataToPlayer();
        const std::string before = dumpPlayerData();
        const std::string folder = dataHome.path() + "/Blorptide";
        EXPECT_EQ(chmod(dbPath().c_str(), 0444), 0);
        if (folderToo) {
            EXPECT_EQ(chmod(folder.c_str(), 0555), 0);
        }
        GameProcessOptions asPlayer;
        asPlayer.unprivileged = true;
        std::string out, err;
        const int code = runToTitleAndSignal(game(), SIGTERM, out, err, [](GameProcess&) {}, asPlayer);
        EXPECT_EQ(code, 0) << err;
        EXPECT_EQ(chmod(folder.c_str(), 0755), 0);
        EXPECT_EQ(chmod(dbPath().c_str(), 0644), 0);
        EXPECT_EQ(dumpPlayerData(), before);
        return err;
    }

    // Every value of the tables the game reads and writes, as one text.
    std::string dumpPlayerData() const {
        return query("SELECT group_concat(r, ';') FROM (SELECT quote(id) || quote(playername) || "
                     "quote(music) || quote(hours) || quote(upkey) || quote(achievements) || "
                     "quote(firstplay) AS r FROM setupData ORDER BY id)") +
               "|" +
               query("SELECT group_concat(r, ';') FROM (SELECT quote(id) || quote(level) || "
                     "quote(sublevel) || quote(name) || quote(score) || quote(medal) AS r "
                     "FROM leveldata ORDER BY id)");
    }
};

// Root writes whatever the permissions say, so the game runs as "nobody" there.
TEST_F(PlayerDataProcess, ReadOnlyFileIsToldAtStartAndSavedAtCloseOnceWritable) {
    makeDatabase();
    giveDataToPlayer();
    ASSERT_EQ(chmod(dbPath().c_str(), 0444), 0);
    GameProcessOptions asPlayer;
    asPlayer.unprivileged = true;
    std::string out, err;
    const int code = runToTitleAndSignal(
        game(), SIGTERM, out, err,
        [&](GameProcess& running) {
            EXPECT_NE(running.errors().find("Settings and progress cannot be saved to " + dbPath() +
                                            ": the file or its folder is read-only"),
                      std::string::npos)
                << running.errors();
            // (Looking into the file here as root would leave root's side files beside it.)
            ASSERT_EQ(chmod(dbPath().c_str(), 0644), 0);
        },
        asPlayer);
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(err.find("Move it elsewhere"), std::string::npos) << err;
    // The first-play flag, whose save during the play was skipped, is saved at the close.
    EXPECT_EQ(query("SELECT firstplay FROM setupData WHERE id = 1"), "0");
    // Nothing read-only is left beside the file to keep failing later writes.
    for (const char* suffix : {"-shm", "-wal", "-journal"}) {
        const std::string side = dbPath() + suffix;
        if (fs::exists(side)) {
            EXPECT_EQ(access(side.c_str(), W_OK), 0) << side;
        }
    }
}

// The file stays read-only to the end: the game still ends normally, the file is left as it
// was, and what it could not save waits in the file beside it for the next start.
TEST_F(PlayerDataProcess, WhatCannotBeSavedByTheEndIsKeptBesideTheFileAndTheGameEndsNormally) {
    const std::string err = endOnAReadOnlyFile(false);
    EXPECT_NE(err.find("Kept for the next start, the file could not be written before the game ended (0 "
                       "results, the level progress, the settings): " + dbPath() + ".kept"),
              std::string::npos)
        << err;
    EXPECT_TRUE(fs::exists(dbPath() + ".kept"));
}

// The folder is read-only too: nothing can be kept beside the file, and that is said.
TEST_F(PlayerDataProcess, WhatCannotBeKeptEitherIsNamedAndTheGameEndsNormally) {
    const std::string err = endOnAReadOnlyFile(true);
    EXPECT_NE(err.find("Not saved, the file could not be written before the game ended (0 results, the "
                       "level progress, the settings): " + dbPath()),
              std::string::npos)
        << err;
    EXPECT_FALSE(fs::exists(dbPath() + ".kept"));
}

// The file and every side file beside it stop taking writes while the game runs (the immutable
// flag, as when their file system turns read-only under the game): the close saves nothing into
// them, keeps what it owes beside them and ends normally; the next start takes it in.
TEST_F(PlayerDataProcess, AFileThatStopsTakingWritesWhileTheGameRunsKeepsWhatItOwes) {
    if (geteuid() != 0) GTEST_SKIP() << "setting the immutable flag needs root";
    makeDatabase();
    // A volume out of range loads as its default; a player who has played before has no save at
    // start, so the save at the close has that change to write.
    exec("UPDATE setupData SET music = 5.0, firstplay = 0 WHERE id = 1");
    std::vector<std::string> frozen;
    std::string cannotFreeze, out, err;
    const int code = runToTitleAndSignal(game(), SIGTERM, out, err, [&](GameProcess&) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            const std::string file = dbPath() + suffix;
            if (!fs::exists(file)) continue;
            cannotFreeze = testsupport::setImmutable(file, true);
            if (!cannotFreeze.empty()) break;
            frozen.push_back(file);
        }
    });
    for (const std::string& file : frozen) EXPECT_EQ(testsupport::setImmutable(file, false), "") << file;
    if (!cannotFreeze.empty()) GTEST_SKIP() << "the file system has no immutable flag: " << cannotFreeze;
    EXPECT_EQ(code, 0) << err;  // a SIGBUS here reads -7
    EXPECT_NE(err.find("Kept for the next start, the file could not be written before the game ended"),
              std::string::npos)
        << err;
    ASSERT_TRUE(fs::exists(dbPath() + ".kept"));
    EXPECT_EQ(query("PRAGMA quick_check"), "ok");
    EXPECT_EQ(query("SELECT music FROM setupData WHERE id = 1"), "5.0");

    EXPECT_EQ(runToTitleAndClose(game(), out, err), 0) << err;
    EXPECT_FALSE(fs::exists(dbPath() + ".kept")) << err;
    EXPECT_EQ(query("SELECT music FROM setupData WHERE id = 1"), "1.0");
}

TEST_F(PlayerDataProcess, FileHeldByAnotherProgramIsToldAtStartAndSavedOnceReleased) {
    makeDatabase();
    auto holder = platform::Database::open("SQLITE", dbPath());
    // A program in the middle of its own writes: it holds the write lock and lets others read.
    // (One that shuts out readers as well refuses the start: OpenDatabaseTest.)
    ASSERT_TRUE(holder->execute("BEGIN IMMEDIATE"));
    std::string out, err;
    const int code = runToTitleAndSignal(game(), SIGTERM, out, err, [&](GameProcess& running) {
        EXPECT_NE(running.errors().find("another program is using it"), std::string::npos)
            << running.errors();
        EXPECT_TRUE(holder->execute("ROLLBACK"));
        holder.reset();
    });
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(query("SELECT firstplay FROM setupData WHERE id = 1"), "0");
}

TEST_F(PlayerDataProcess, StrayRowsLeaveEveryStoredRecordAsItWas) {
    makeDatabase();
    exec("UPDATE setupData SET firstplay = 0, playername = 'me', hours = 7, music = 0.5");
    exec("UPDATE leveldata SET score = 424242, medal = 2 WHERE level = 1 AND sublevel = 1");
    exec("UPDATE leveldata SET score = 1000, medal = 1 WHERE level = 0 AND sublevel = 0");
    exec("INSERT INTO leveldata (level, sublevel, name, score, medal) VALUES "
         "(1, 1, 'copy', 5, 0), (NULL, 0, 'nowhere', 6, 0), ('two', 1, 'words', 7, 0)");
    exec("INSERT INTO setupData (id, playername, music, hours, upkey, firstplay) "
         "VALUES (2, 'intruder', 0, 99, 1, 1)");
    const std::string before = dumpPlayerData();
    std::string out, err;
    EXPECT_EQ(runToTitleAndClose(game(), out, err), 0) << err;
    EXPECT_EQ(dumpPlayerData(), before);
    EXPECT_NE(out.find("name: me\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("intruder"), std::string::npos) << out;
}

TEST_F(PlayerDataProcess, DataFolderThatCannotBeMadeEndsTheStartAndCreatesNothingElsewhere) {
    testsupport::TempDir startedIn;
    testsupport::TempDir logs;
    const std::string blocker = dataHome.file("not-a-folder");
    std::ofstream(blocker) << "a file where the folder would go";
    const bool besideProgram = fs::exists(std::string(BLORPTIDE_BUILD_DIR) + "/ZK3D.dtb");

    GameProcessOptions options;
    options.workDir = startedIn.path();
    GameProcess game(GameProcessTest::game(), blocker, logs.path(), options);
    const auto code = game.waitExit(kExitMs);
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
    EXPECT_NE(game.errors().find("The data folder " + blocker + "/Blorptide cannot be created"),
              std::string::npos)
        << game.errors();
    EXPECT_TRUE(fs::is_empty(startedIn.path()));
    EXPECT_EQ(fs::exists(std::string(BLORPTIDE_BUILD_DIR) + "/ZK3D.dtb"), besideProgram);
}

// The game may not write into its data folder and there is no file yet: the start is refused in
// plain words and nothing is made.
TEST_F(PlayerDataProcess, AFirstStartInAFolderItMayNotWriteIsRefusedInPlainWords) {
    if (geteuid() != 0) GTEST_SKIP() << "a folder root cannot write needs another user than root";
    const std::string folder = dataHome.path() + "/Blorptide";
    fs::create_directories(folder);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(chmod(dataHome.path().c_str(), 0755), 0);
    testsupport::TempDir logs;
    ASSERT_EQ(chmod(logs.path().c_str(), 0777), 0);
    GameProcessOptions asPlayer;
    asPlayer.unprivileged = true;
    GameProcess game(GameProcessTest::game(), dataHome.path(), logs.path(), asPlayer);
    const auto code = game.waitExit(kExitMs);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, kDbFailureExitCode) << game.errors();
    EXPECT_NE(game.errors().find("The settings database " + dbPath() +
                                 " cannot be created: the file or its folder cannot be written"),
              std::string::npos)
        << game.errors();
    EXPECT_TRUE(fs::is_empty(folder));
}

// The terminal the game was started from closes: it ends as a close request does, saving.
TEST_F(PlayerDataProcess, HangUpSavesAndEndsWithCodeZero) {
    makeDatabase();
    // A volume out of range loads as its default, which the save at the hang-up writes.
    exec("UPDATE setupData SET music = 5.0 WHERE id = 1");
    std::string out, err;
    const int code = runToTitleAndSignal(game(), SIGHUP, out, err, [&](GameProcess&) {
        // Written behind the game's back: a save never writes back a value the game did not change.
        exec("UPDATE setupData SET hours = 123 WHERE id = 1");
    });
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(query("SELECT music || ',' || hours FROM setupData WHERE id = 1"), "1.0,123");
}

TEST_F(PlayerDataProcess, WithoutADisplayTheGameSaysSoAndEndsWithAnError) {
    testsupport::TempDir logs;
    GameProcessOptions options;
    options.noDisplay = true;
    GameProcess game(GameProcessTest::game(), dataHome.path(), logs.path(), options);
    const auto code = game.waitExit(kExitMs);
    ASSERT_TRUE(code.has_value()) << "still running without a display";
    EXPECT_NE(*code, 0);
    EXPECT_NE(game.errors().find("there is no display"), std::string::npos) << game.errors();
}

}  // namespace
