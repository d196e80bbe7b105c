/*
 * Runs `startProgram` in-process with a null platform, a temporary `XDG_DATA_HOME` and the dummy
 * SDL audio driver, so the database is created at `<data>/Blorptide/ZK3D.dtb`. `start` captures
 * what the sequence prints, and `stop` closes what it opened so that a second start in the same
 * test begins afresh. The database exit hook throws `FatalExit`, so a fatal start unwinds back
 * into the test.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/database_connection.h"
#include "app/settings.h"
#include "app/shutdown.h"
#include "app/startup_state.h"
#include "game_database_fixture.h"
#include "null_platform.h"
#include "platform/audio.h"
#include "platform/joystick.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "temp_dir.h"

namespace {

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        resetSettingsGlobals();
        resetStartupState();
        setDbExitHook([](int code) { throw FatalExit{code}; });
        startFolder = platform::currentDir();
        resFolder = "/nowhere/res";
    }
    void TearDown() override {
        // Releases the database, audio, graphics, pointer state and working folder that a start
        // may have changed, so each test leaves nothing behind for the next.
        settingsDb.reset();
        platform::audioFree();
        platform::closeGraphics();
        platform::showPointer();
        platform::changeDir(startFolder);
        setDbExitHook({});
        resetStartupState();
        resetSettingsGlobals();
    }

    // Runs the sequence and returns what it printed.
    std::string start() {
        ::testing::internal::CaptureStdout();
        startProgram();
        return ::testing::internal::GetCapturedStdout();
    }

    // Closes what a start opened, so that the next start begins afresh.
    void stop() {
        settingsDb.reset();
        platform::audioFree();
        platform::closeGraphics();
    }

    void exec(const std::string& sql) const {
        // Opens its own connection to the file the game uses, to change it between starts.
        auto db = platform::Database::open("SQLITE", dbPath());
        ASSERT_TRUE(db->execute(sql)) << db->errorText();
    }

    std::string dbPath() const { return data.path() + "/Blorptide/ZK3D.dtb"; }

    testsupport::TempDir data;
    // Members are constructed in declaration order, so `data` exists before this line reads its
    // path.
    testsupport::ScopedEnv dataHome{"XDG_DATA_HOME", data.path()};
    testsupport::ScopedEnv audioDriver{"SDL_AUDIODRIVER", "dummy"};
    testsupport::NullPlatform platform_;
    std::string startFolder;
};

TEST_F(Startup, AFirstStartMakesTheDatabaseAndOpensTheDefaultWindow) {
    const std::string printed = start();
    EXPECT_TRUE(std::filesystem::exists(dbPath()));
    // `rfind` from position 0 tests that the output begins with "VBO" followed by the game's data
    // folder.
    EXPECT_EQ(printed.rfind("VBO\n" + data.path() + "/Blorptide\n", 0), 0u) << printed;
    EXPECT_NE(printed.find("\nlogged scores\n"), std::string::npos);
    EXPECT_EQ(printed.find("new Logged Score Record"), std::string::npos);
    EXPECT_EQ(platform::currentDir(), startFolder);  // back where the program began
    EXPECT_TRUE(platform::graphicsOpen());
    EXPECT_EQ(platform::graphicsWidth(), 800);
    EXPECT_EQ(platform::graphicsHeight(), 600);
    EXPECT_FALSE(platform::graphicsFullScreen());
    EXPECT_FALSE(platform::pointerVisible());
    EXPECT_EQ(currentModeDepth, 7);
    EXPECT_FLOAT_EQ(screenScaleX, 1.0f);
    EXPECT_EQ(tags[0], "global");
    EXPECT_EQ(caBundlePath, "/nowhere/res/ca-bundle.crt");
    EXPECT_EQ(joystickCount, 0);
    EXPECT_EQ(startDirectory, startFolder);
}

TEST_F(Startup, ALaterStartReadsTheSavedStateAndPrintsTheQueue) {
    start();
    stop();
    // 1280 × 720 against the default 800 × 600 gives the scales 1.6 and 1.2, whose difference is
    // the expected 0.4. The first character '1' of the achievements string sets flag 0.
    exec("UPDATE setupData SET screenwidth = 1280, screenheight = 720, screendepth = 1, "
         "achievements = '10000000000000000000' WHERE id = 1");
    // The three queued scores are printed in id order, each as a block of id, boardID, type and
    // score.
    exec("INSERT INTO loggedScores VALUES (null, 0, 7, 123456)");
    exec("INSERT INTO loggedScores VALUES (null, 1, 0, 4)");
    exec("INSERT INTO loggedScores VALUES (null, 2, 0, 86)");
    // Two added ports make `joystickCount` 2.
    platform::addJoystickPort();
    platform::addJoystickPort();

    const std::string printed = start();
    const std::string queue =
        "logged scores\n"
        "new Logged Score Record\nid=1\nboardID=7\ntype=0\nscore=123456\n\n"
        "new Logged Score Record\nid=2\nboardID=0\ntype=1\nscore=4\n\n"
        "new Logged Score Record\nid=3\nboardID=0\ntype=2\nscore=86\n\n";
    EXPECT_NE(printed.find(queue), std::string::npos) << printed;
    EXPECT_TRUE(platform::graphicsFullScreen());
    EXPECT_EQ(platform::graphicsWidth(), 1280);
    EXPECT_FLOAT_EQ(screenScaleX, 1.6f);
    EXPECT_FLOAT_EQ(screenScaleY, 1.2f);
    EXPECT_NEAR(screenScaleDiff, 0.4f, 1e-6f);
    EXPECT_EQ(achievementFlags[0], 1);
    EXPECT_EQ(achievementFlags[1], 0);
    EXPECT_EQ(joystickCount, 2);
    EXPECT_EQ(startupLoggedScores.size(), 3u);
}

TEST_F(Startup, AFileThatIsNotADatabaseEndsTheStartAndIsLeftAlone) {
    std::filesystem::create_directories(data.path() + "/Blorptide");
    {
        std::FILE* f = std::fopen(dbPath().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("not a database", f);
        std::fclose(f);
    }
    ::testing::internal::CaptureStdout();
    try {
        startProgram();
        ADD_FAILURE() << "the start went on";
    } catch (const FatalExit& exit) {
        EXPECT_EQ(exit.code, 1);
    }
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::filesystem::file_size(dbPath()), 14u);
    EXPECT_FALSE(platform::graphicsOpen());
}

}  // namespace
