/*
 * Tests how the game ends: `checkQuitKeys` for the quit combination, `quitGame`,
 * `shutDownNormally` and `abortStart`. The `GameExitTest` fixture turns each ending into a thrown
 * `GameExit` carrying the exit code, so the test can catch it and then inspect the database,
 * window, pointer and entity list left behind. `quits` and `expectEndsWithCode` wrap that catch
 * for the two kinds of check.
 */
#include "app/shutdown.h"

#include <gtest/gtest.h>

#include "app/level_data.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "engine3d/commands.h"
#include "game_exit_fixture.h"
#include "game_window.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "test_keys.h"

namespace {

using namespace testkeys;
constexpr int kRightSystem = 92;

class Shutdown : public GameExitTest {
protected:
    void SetUp() override {
        GameExitTest::SetUp();
        // Each test starts with the window opened the way startup opens it and the level data
        // loaded, so the endings have graphics to close and records to save; a failed open stops
        // the test here.
        ASSERT_TRUE(testsupport::openGameWindowLikeStartup());
        loadLevelData();
    }

    // Runs checkQuitKeys; true when it ended the game (with exit code 0).
    static bool quits() {
        try {
            // `checkQuitKeys` returns normally when no quit combination was seen, so only an
            // escaping `GameExit` counts as a quit.
            checkQuitKeys();
        } catch (const GameExit& exit) {
            EXPECT_EQ(exit.code, 0);
            return true;
        }
        return false;
    }

    // Takes a plain function pointer, so a lambda passed here must capture nothing, as the
    // `abortStart` test's lambda does.
    static void expectEndsWithCode(void (*ending)(), int code) {
        try {
            ending();
            // Reached only if the ending returned instead of throwing `GameExit`.
            ADD_FAILURE() << "the process was not ended";
        } catch (const GameExit& exit) {
            EXPECT_EQ(exit.code, code);
        }
    }
};

TEST_F(Shutdown, QuitKeysNeedTheSystemKeyHeldWhenQIsPressed) {
    levelProgressLoaded = 1;
    platform::pressKey(kQ);  // Q alone does nothing ...
    platform::releaseKey(kQ);
    EXPECT_FALSE(quits());
    platform::pressKey(kLeftSystem);  // ... and still nothing once the system key is held
    EXPECT_FALSE(quits());
    EXPECT_FALSE(quits());  // holding the system key alone does nothing
    platform::pressKey(kQ);
    EXPECT_TRUE(quits());
}

TEST_F(Shutdown, EitherSystemKeyCounts) {
    platform::pressKey(kRightSystem);
    platform::pressKey(kQ);
    EXPECT_TRUE(quits());
}

// A quick tap of the system key and Q often comes in whole between two passes of the loop: the
// keys are up again when it reads them, and the combination still quits.
TEST_F(Shutdown, ACombinationTappedWithinOneFrameStillQuits) {
    platform::pressKey(kLeftSystem);
    platform::pressKey(kQ);
    platform::releaseKey(kQ);
    platform::releaseKey(kLeftSystem);
    EXPECT_TRUE(quits());
}

TEST_F(Shutdown, AFlushDropsACombinationNoLoopHasRead) {
    platform::pressKey(kLeftSystem);
    platform::pressKey(kQ);
    platform::releaseKey(kQ);
    platform::releaseKey(kLeftSystem);
    // The flush discards the recorded press, so the next check sees nothing.
    platform::flushKeys();
    EXPECT_FALSE(quits());
    platform::pressKey(kLeftSystem);
    // A later system key press is not paired with the Q tap that came before the flush.
    EXPECT_FALSE(quits()) << "the system key alone";
}

TEST_F(Shutdown, QuitGameSavesProgressAndSettingsAndClosesEverything) {
    levelProgressLoaded = 1;
    levelProfiles[4][1].score = 123456;
    sound = 0.25f;
    TMesh* cube = CreateCube();
    ASSERT_NE(cube, nullptr);
    expectEndsWithCode(quitGame, 0);
    EXPECT_EQ(queryInt("SELECT score FROM leveldata WHERE level = 4 AND sublevel = 1"), 123456);
    EXPECT_EQ(query("SELECT sound FROM setupData WHERE id = 1"), "0.25");
    // The settings database handle is released, the graphics are closed and the pointer is shown
    // again.
    EXPECT_EQ(settingsDb, nullptr);
    EXPECT_FALSE(platform::graphicsOpen());
    EXPECT_TRUE(platform::pointerVisible());
    EXPECT_TRUE(TEntity::entity_list.empty());
}

TEST_F(Shutdown, QuittingBeforeTheProgressIsLoadedLeavesTheSavedProgressAlone) {
    // The stored score differs from the in-memory defaults, so an unwanted save would show up as a
    // score other than 777.
    exec("UPDATE leveldata SET score = 777 WHERE level = 2 AND sublevel = 0");
    resetLevelProfiles();  // nothing loaded yet: every record at its defaults
    levelProgressLoaded = 0;
    expectEndsWithCode(quitGame, 0);
    EXPECT_EQ(queryInt("SELECT score FROM leveldata WHERE level = 2 AND sublevel = 0"), 777);
}

TEST_F(Shutdown, NormalShutdownSavesTheSettingsButNotTheProgress) {
    levelProgressLoaded = 1;
    levelProfiles[0][0].score = 999;
    music = 0.5f;
    // The settings are written (music 0.5), but the in-memory score of 999 never reaches the
    // table, which still holds 0.
    expectEndsWithCode(shutDownNormally, 0);
    EXPECT_EQ(query("SELECT music FROM setupData WHERE id = 1"), "0.5");
    EXPECT_EQ(queryInt("SELECT score FROM leveldata WHERE level = 0 AND sublevel = 0"), 0);
    EXPECT_EQ(settingsDb, nullptr);
    EXPECT_FALSE(platform::graphicsOpen());
}

TEST_F(Shutdown, AFailedStartEndsWithCodeOneWithoutSaving) {
    sound = 0.75f;
    // Passed as a lambda because `abortStart` takes a message; the message appears after the
    // "cannot start: " prefix in the last debug line.
    expectEndsWithCode([] { abortStart("test"); }, 1);
    EXPECT_NE(query("SELECT sound FROM setupData WHERE id = 1"), "0.75");
    ASSERT_FALSE(debugLines.empty());
    EXPECT_EQ(debugLines.back(), "cannot start: test");
}

}  // namespace
