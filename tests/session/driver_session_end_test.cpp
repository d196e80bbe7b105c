// The ends of a session and the pause through the headless driver, with the input scripts kept
// in tests/fixtures/input. The stages are the table's (stand-ins where no stage class is built).
// The last level's exits ending the run are covered in-process on the test stage (wave_flow_test)
// and by the replays of 15a and 15b.
#include <gtest/gtest.h>

#include <string>

#include "driver_process.h"

namespace {

using testsupport::field;
using testsupport::runDriver;

std::string inputScript(const std::string& name) { return std::string(BLORPTIDE_FIXTURES) + "/input/" + name; }

TEST(DriverSessionEnd, RestartFromThePauseGivesScoreZeroAndTheSameLives) {
    const testsupport::DriverRun run = runDriver("--headless --stage 1a --seed 7 --ticks 1640 --report-every 1 --input " +
                                    inputScript("restart-from-the-pause.input"));
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 1640u);
    const std::string& beforePause = run.lines[1598];  // tick 1599
    ASSERT_NE(field(beforePause, "score"), "0");
    const std::string& last = run.lines.back();
    EXPECT_EQ(field(last, "score"), "0");
    EXPECT_EQ(field(last, "lives"), field(beforePause, "lives"));
    EXPECT_EQ(field(last, "state"), "arrival");  // the stage starts again
    EXPECT_EQ(field(last, "end"), "running");
}

TEST(DriverSessionEnd, EscapeWithTheAudioPanelOpenClosesOnlyThePanel) {
    const testsupport::DriverRun run = runDriver("--headless --stage 1a --seed 7 --ticks 860 --report-every 1 --input " +
                                    inputScript("escape-closes-the-audio-panel.input"));
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 860u);
    auto waveTick = [&](int tick) { return std::stoi(field(run.lines[tick - 1], "gametimer")); };
    // Paused from tick 800 on: the wave clock stands still after the Escape at 810 ...
    EXPECT_EQ(waveTick(812), waveTick(838));
    // ... until the second Escape leaves the pause.
    EXPECT_GT(waveTick(850), waveTick(838));
}

}  // namespace
