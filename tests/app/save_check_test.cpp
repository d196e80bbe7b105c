// Files the game can read but not write: found by the check at start, told once, and the game
// plays on without ending or touching the file; saves go through again once it can be written.
#include "app/save_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/level_data.h"
#include "app/settings_store.h"
#include "game_database_fixture.h"

namespace {

class SaveCheckTest : public GameDatabaseTest {
protected:
    void SetUp() override {
        GameDatabaseTest::SetUp();
        loadSettings();
        loadLevelData();
        currentModeWidth = screenwidth, currentModeHeight = screenheight, currentModeDepth = screendepth;
    }

    // Runs the check, returning what it wrote on standard error.
    static std::string check() {
        ::testing::internal::CaptureStderr();
        checkSavesPossible();
        return ::testing::internal::GetCapturedStderr();
    }

    // Every value of the two tables the game writes.
    std::string dump() const {
        return query("SELECT group_concat(quote(playername) || quote(hours), ';') FROM setupData") + "|" +
               query("SELECT group_concat(quote(score), ';') FROM leveldata");
    }

    // Changes the player would lose if a save went missing.
    static void play() {
        playername = "played";
        hours = 3;
        levelProfiles[2][0].score = 9999;
    }
};

struct Refusal {
    const char* what;
    const char* sql;       // makes the file refuse the game's writes
    const char* undo;      // lets them through again
    const char* expected;  // part of the message
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

class UnwritableFile : public SaveCheckTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(UnwritableFile, IsToldOnceAtStartPlaysOnAndSavesOnceWritable) {
    exec(GetParam().sql);
    const std::string said = check();
    EXPECT_NE(said.find("Settings and progress cannot be saved to " + path()), std::string::npos) << said;
    EXPECT_NE(said.find(GetParam().expected), std::string::npos) << said;
    EXPECT_EQ(said.find("Move it elsewhere"), std::string::npos) << said;

    const std::string before = dump();
    play();
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(saveSettings());
    EXPECT_NO_THROW(saveLevelData());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");  // told once only
    EXPECT_EQ(dump(), before);

    exec(GetParam().undo);
    saveLevelData();
    saveSettings();
    EXPECT_EQ(query("SELECT playername || hours FROM setupData WHERE id = 1"), "played3");
    EXPECT_EQ(queryInt("SELECT score FROM leveldata WHERE level = 2 AND sublevel = 0"), 9999);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnwritableFile,
    ::testing::Values(
        Refusal{"trigger_on_settings",
                "CREATE TRIGGER no BEFORE UPDATE ON setupData BEGIN SELECT RAISE(ABORT, 'refused'); END",
                "DROP TRIGGER no", "refused"},
        Refusal{"trigger_on_progress",
                "CREATE TRIGGER no BEFORE UPDATE ON leveldata BEGIN SELECT RAISE(ABORT, 'refused'); END",
                "DROP TRIGGER no", "refused"},
        Refusal{"settings_of_another_layout", "ALTER TABLE setupData RENAME COLUMN seconds TO secs",
                "ALTER TABLE setupData RENAME COLUMN secs TO seconds", "no such column: seconds"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SaveCheckTest, AFileHeldByAnotherProgramIsToldAsSuchAndSavedOnceReleased) {
    auto other = inspect();
    ASSERT_TRUE(other->execute("BEGIN EXCLUSIVE"));
    const std::string said = check();
    EXPECT_NE(said.find("another program is using it"), std::string::npos) << said;
    play();
    saveSettings();
    ASSERT_TRUE(other->execute("ROLLBACK"));
    other.reset();
    EXPECT_EQ(query("SELECT playername FROM setupData WHERE id = 1"), "");
    saveSettings();
    EXPECT_EQ(query("SELECT playername FROM setupData WHERE id = 1"), "played");
}

TEST_F(SaveCheckTest, AWritableFileIsCheckedSilentlyAndLeftAsItWas) {
    const std::string before = dump();
    EXPECT_EQ(check(), "");
    EXPECT_EQ(dump(), before);
    EXPECT_FALSE(settingsDb->inTransaction());
}

// The display toggle saves the new mode and loads it back: with the save skipped, the mode it
// asked for still holds.
TEST_F(SaveCheckTest, ASkippedSaveKeepsTheModeThatWouldHaveBeenSaved) {
    exec("CREATE TRIGGER no BEFORE UPDATE ON setupData BEGIN SELECT RAISE(ABORT, 'refused'); END");
    check();
    currentModeWidth = 1024, currentModeHeight = 768, currentModeDepth = 1;
    saveSettings();
    loadSettings();
    EXPECT_EQ(screenwidth, 1024);
    EXPECT_EQ(screenheight, 768);
    EXPECT_EQ(screendepth, 1);
}

}  // namespace
