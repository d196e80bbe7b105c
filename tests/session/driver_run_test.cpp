/*
 * Tests headless runs end to end, with files kept in a temporary directory. beginRecording takes
 * the options and settings at the start, and finishRecording writes the file with the tick count,
 * end hash and events. loadHeadlessInput reads a script or a replay, and for a replay it applies
 * the replay's run options and settings. judgeRun then sets the run's end against the replay and
 * gives an exit code and a message.
 */
#include "session/driver_run.h"

#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"
#include "session/driver_text.h"
#include "temp_dir.h"

using driver::InputError;

namespace {

class DriverRun : public ::testing::Test {
protected:
    // Both resets keep each test's setting changes from reaching other tests.
    void SetUp() override { resetSettingsGlobals(); }
    void TearDown() override { resetSettingsGlobals(); }

    // Puts --headless in front, so each test lists only its other flags.
    driver::Options headless(std::vector<std::string_view> args) {
        args.insert(args.begin(), "--headless");
        return driver::parseOptions(args);
    }

    testsupport::TempDir dir_;
};

}  // namespace

TEST_F(DriverRun, RecordingReplaysWithTheSameRunSettingsAndInput) {
    driver::applyDefaultSettings();
    keysonly = 1;
    std::string path = dir_.file("1a-test.replay");
    driver::Options o = headless({"--stage", "1a", "--seed", "7", "--record", path});
    driver::Replay recording = driver::beginRecording(o);
    // keysonly is changed after beginRecording, and the replay still holds the value from before.
    keysonly = 0;  // changed during the run: the recording keeps the value at the start
    driver::finishRecording(recording, path, 900, 0x1234, driver::parseInputScript("3 key 39 down\n", "s"));

    // The reset makes the later check on keysonly show the replay's value, not a value left in
    // memory.
    resetSettingsGlobals();
    driver::Options replayed = headless({"--replay", path});
    driver::RunInput input = driver::loadHeadlessInput(replayed);
    EXPECT_EQ(replayed.stage, (driver::StageId{1, 0}));
    EXPECT_EQ(replayed.seed, 7u);
    EXPECT_EQ(replayed.ticks, 900);
    EXPECT_EQ(keysonly, 1);
    EXPECT_EQ(mousetype, 1) << "the other settings at their defaults";
    ASSERT_EQ(input.events.size(), 1u);
    EXPECT_EQ(driver::judgeRun(input, replayed, 900, 0x1234).exitCode, driver::kExitOk);
    EXPECT_EQ(driver::judgeRun(input, replayed, 900, 0x1234).message, "");
    const driver::RunVerdict other = driver::judgeRun(input, replayed, 900, 0x1235);
    EXPECT_EQ(other.exitCode, driver::kExitHashMismatch);
    // On a mismatch, the message names the replay file and gives how many of the planned ticks
    // ran.
    EXPECT_NE(other.message.find(path + ": the run ends on hash "), std::string::npos) << other.message;
    EXPECT_NE(other.message.find("after 900 of 900 ticks"), std::string::npos) << other.message;
}

TEST_F(DriverRun, TheReplaysCheckCoversItsStageAndChallengeFlag) {
    // The same end state under another stage or challenge flag fails the check; the file's
    // hash line is no longer the end state's hash.
    driver::applyDefaultSettings();
    std::string path = dir_.file("2a.replay");
    driver::Options o = headless({"--stage", "2a", "--record", path});
    driver::Replay recording = driver::beginRecording(o);
    driver::finishRecording(recording, path, 10, 0x1234, {});
    const std::string text = driver::readTextFile(path);
    // The file does not hold the run's end hash 0x1234 as it is.
    EXPECT_EQ(text.find("hash 0000000000001234"), std::string::npos);
    struct Case {
        const char* from;
        const char* to;
        int exitCode;
    };
    for (const Case& c : {Case{"stage 2a", "stage 2a", driver::kExitOk},
                          Case{"stage 2a", "stage 2b", driver::kExitHashMismatch},
                          Case{"stage 2a", "stage 3a", driver::kExitHashMismatch},
                          Case{"challenge 0", "challenge 1", driver::kExitHashMismatch}}) {
        SCOPED_TRACE(c.to);
        std::string edited = text;
        // Only the first occurrence is replaced. The unchanged case rewrites the same text, to
        // show that writing and reloading alone still pass.
        edited.replace(edited.find(c.from), std::string(c.from).size(), c.to);
        const std::string editedPath = dir_.file("edited.replay");
        driver::writeTextFile(editedPath, edited);
        driver::Options replayed = headless({"--replay", editedPath});
        driver::RunInput input = driver::loadHeadlessInput(replayed);
        EXPECT_EQ(driver::judgeRun(input, replayed, 10, 0x1234).exitCode, c.exitCode);
    }
}

// A script run uses the default settings, and the line starting with # is not counted as an event.
// With no recorded hash, judgeRun passes whatever end hash it is given.
TEST_F(DriverRun, ScriptRunsUseDefaultSettingsAndNeverMismatch) {
    std::string path = dir_.file("in.txt");
    driver::writeTextFile(path, "# right\n3 key 39 down\n");
    driver::Options o = headless({"--stage", "2c", "--input", path});
    driver::RunInput input = driver::loadHeadlessInput(o);
    EXPECT_EQ(input.events.size(), 1u);
    EXPECT_EQ(upkey, 87);
    EXPECT_EQ(driver::judgeRun(input, o, 3600, 99).exitCode, driver::kExitOk);
    EXPECT_EQ(driver::judgeRun(input, o, 3600, 99).message, "");
}

TEST_F(DriverRun, FileFaultsAreInputErrors) {
    driver::Options missing = headless({"--stage", "1a", "--input", dir_.file("none.txt")});
    EXPECT_THROW(driver::loadHeadlessInput(missing), InputError);

    std::string bad = dir_.file("bad.txt");
    driver::writeTextFile(bad, "1 key 39 down\n2 key 39 sideways\n");
    driver::Options o = headless({"--stage", "1a", "--input", bad});
    try {
        driver::loadHeadlessInput(o);
        ADD_FAILURE();
    } catch (const InputError& e) {
        // The second line's reason is reported with the file, the line number and the quoted text.
        EXPECT_EQ(std::string(e.what()), bad + ":2: \"2 key 39 sideways\": expected down or up");
    }

    std::string other = dir_.file("2a.replay");
    driver::Options rec = headless({"--stage", "2a"});
    driver::Replay r = driver::beginRecording(rec);
    driver::finishRecording(r, other, 10, 0, {});
    // The replay is of stage 2a, so giving --stage 1a alongside it is refused when the input is
    // loaded.
    driver::Options wrongStage = headless({"--stage", "1a", "--replay", other});
    EXPECT_THROW(driver::loadHeadlessInput(wrongStage), InputError);
    // A failed write to a folder that does not exist is reported as an InputError.
    EXPECT_THROW(driver::writeTextFile(dir_.file("no/such/folder/x"), "x"), InputError);
}
