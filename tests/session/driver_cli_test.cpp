// The headless driver as a program: build/blorptide --headless on the stand-in stage of 1a.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver_process.h"
#include "temp_dir.h"

namespace {

using testsupport::field;
using testsupport::runDriver;

TEST(DriverCli, TheArrivalTurnsIntoTheWaveOnceTheSwingSettlesAndTheStartCountPassesAHundred) {
    // With --report-every 1 there is one line per tick plus the closing one, 901 in all, and
    // lines[i] reports tick i + 1.
    const testsupport::DriverRun run = runDriver("--headless --stage 1a --seed 7 --ticks 900 --report-every 1");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 901u);
    EXPECT_EQ(field(run.lines[673], "state"), "arrival");  // tick 674
    EXPECT_EQ(field(run.lines[674], "state"), "wave");     // tick 675
    // On its first wave tick the game timer reads 1.
    EXPECT_EQ(field(run.lines[674], "gametimer"), "1");
    EXPECT_EQ(field(run.lines.back(), "final"), "true");
    // After 900 ticks the run has not ended: the closing line says running.
    EXPECT_EQ(field(run.lines.back(), "end"), "running");
}

TEST(DriverCli, TwoRunsOfTheSameInputEndOnTheSameHashAndAReplayChecksIt) {
    testsupport::TempDir dir;
    const std::string input = dir.path() + "/input.txt";
    // The script holds a comment line and three events, a key held from tick 700 to 900 and
    // another from 900. Only the first run records them to a replay.
    std::ofstream(input) << "# right to the wall, then up along it\n700 key 39 down\n900 key 39 up\n900 key 38 down\n";
    const std::string replay = dir.path() + "/run.replay";
    const testsupport::DriverRun first = runDriver("--headless --stage 1a --seed 7 --ticks 1000 --input " + input + " --record " + replay);
    const testsupport::DriverRun second = runDriver("--headless --stage 1a --seed 7 --ticks 1000 --input " + input);
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_FALSE(first.lines.empty());
    ASSERT_FALSE(second.lines.empty());
    // The same seed and input must give the same closing hash with or without recording.
    EXPECT_EQ(field(first.lines.back(), "hash"), field(second.lines.back(), "hash"));

    EXPECT_EQ(runDriver("--headless --replay " + replay).exitCode, 0);

    std::ifstream in(replay);
    std::stringstream text;
    text << in.rdbuf();
    std::string changed = text.str();
    // Changes the three-digit tick of the last event from 900 to 950. The replay then reaches a
    // different state, and checking it must fail with code 1 and name the edited file.
    const auto at = changed.find("900 key 38 down");
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, 3, "950");
    const std::string edited = dir.path() + "/edited.replay";
    std::ofstream(edited) << changed;
    const testsupport::DriverRun differing = runDriver("--headless --replay " + edited);
    EXPECT_EQ(differing.exitCode, 1);
    EXPECT_NE(differing.errors.find(edited + ": the run ends on hash "), std::string::npos) << differing.errors;
    EXPECT_NE(differing.errors.find("after 1000 of 1000 ticks"), std::string::npos) << differing.errors;
    EXPECT_NE(differing.errors.find("the last tick that matched is unknown"), std::string::npos) << differing.errors;

    // Level 1 has no stage b: a 1a replay relabelled 1b is refused, and so is the name itself.
    std::string relabelled = text.str();
    relabelled.replace(relabelled.find("stage 1a"), 8, "stage 1b");
    const std::string relabelledPath = dir.path() + "/1b.replay";
    std::ofstream(relabelledPath) << relabelled;
    const testsupport::DriverRun refused = runDriver("--headless --replay " + relabelledPath);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.errors.find(relabelledPath + ":2: \"stage 1b\": the stage must be"), std::string::npos)
        << refused.errors;
}

TEST(DriverCli, BadInputEndsWithCodeTwo) {
    testsupport::TempDir dir;
    const std::string input = dir.path() + "/bad.txt";
    // "sideways" is neither down nor up, so the input is refused.
    std::ofstream(input) << "700 key 39 sideways\n";
    EXPECT_EQ(runDriver("--headless --stage 1a --input " + input).exitCode, 2);
    EXPECT_EQ(runDriver("--headless --stage 16z").exitCode, 2);
    // Level 1 has only stage 1a. 1b and 1c are refused before any tick, so no report lines appear.
    for (const char* name : {"1b", "1c"}) {
        const testsupport::DriverRun run = runDriver(std::string("--headless --stage ") + name);
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_NE(run.errors.find("--stage needs 1a, 2a .. 15c"), std::string::npos) << run.errors;
        EXPECT_TRUE(run.lines.empty()) << name;
    }
}

}  // namespace
