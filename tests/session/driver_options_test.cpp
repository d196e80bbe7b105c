/*
 * Tests the command-line parser. Stage names map to level and variant pairs and back again. The
 * flags choose the run mode, and unset options take their defaults. Every rejected command line
 * throws InputError, and its message contains the fault the test names. Most tests go through the
 * vector form of parseOptions; the last test uses the argv form, which takes a count and an array
 * whose first entry is the program name.
 */
#include "session/driver_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/driver_text.h"

using driver::InputError;
using driver::Options;
using driver::parseOptions;
using driver::RunMode;
using driver::StageId;

namespace {

// Wraps parseOptions so that each test can pass a braced list of arguments, with no program name
// in front.
Options parse(std::vector<std::string_view> args) { return parseOptions(args); }

}  // namespace

// A name is a level from 1 to 15 followed by a, b or c, which gives variant 0, 1 or 2, so "7c"
// becomes {7, 2}. "final" is the same stage as 15c, and "tutorial" is level 16, variant 0.
TEST(DriverOptions, StageNamesMapToLevelAndVariant) {
    struct Case {
        std::string_view name;
        StageId stage;
    };
    for (const Case& c : {Case{"1a", {1, 0}}, Case{"2b", {2, 1}}, Case{"7c", {7, 2}},
                          Case{"15c", {15, 2}}, Case{"final", {15, 2}}, Case{"tutorial", {16, 0}}}) {
        // The ASSERT stops this test on a missing stage, so the dereference on the next line only
        // runs on a found one.
        auto stage = driver::stageFromName(c.name);
        ASSERT_TRUE(stage) << c.name;
        EXPECT_EQ(*stage, c.stage) << c.name;
    }
    // Level 1 is one stage: 1b and 1c name none.
    for (std::string_view bad :
         {"", "0a", "16a", "1d", "01a", "1A", "a", "1", "15cc", "Tutorial", "-1a", "+1a", "1b", "1c"})
        EXPECT_FALSE(driver::stageFromName(bad)) << bad;
    // stageName is the inverse of stageFromName, and for {15, 2} it gives "15c" rather than
    // "final".
    EXPECT_EQ(driver::stageName({15, 2}), "15c");
    EXPECT_EQ(driver::stageName({3, 1}), "3b");
    EXPECT_EQ(driver::stageName(driver::kTutorialStage), "tutorial");
}

// With no flags, the mode is Game rather than Headless or Windowed.
TEST(DriverOptions, NoArgumentsIsTheNormalGame) {
    Options o = parse({});
    EXPECT_EQ(o.mode, RunMode::Game);
}

TEST(DriverOptions, HeadlessTakesEveryFlag) {
    // The seed 18446744073709551615 is the largest unsigned 64-bit value, so the seed is read over
    // the full 64-bit range.
    Options o = parse({"--headless", "--stage", "final", "--challenge", "--seed", "18446744073709551615",
                       "--ticks", "900", "--input", "in.txt", "--record", "out.replay", "--report-every", "60"});
    EXPECT_EQ(o.mode, RunMode::Headless);
    EXPECT_EQ(o.stage, (StageId{15, 2}));
    EXPECT_TRUE(o.challenge);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.ticks, 900);
    EXPECT_EQ(o.inputPath, "in.txt");
    EXPECT_EQ(o.recordPath, "out.replay");
    EXPECT_EQ(o.reportEvery, 60);
}

TEST(DriverOptions, DefaultsOfAHeadlessRun) {
    // --stage comes before --headless here, so the order of the flags does not matter.
    Options o = parse({"--stage", "1a", "--headless"});
    EXPECT_EQ(o.stage, (StageId{1, 0}));
    EXPECT_FALSE(o.challenge);
    EXPECT_EQ(o.seed, driver::kDefaultSeed);
    EXPECT_EQ(o.ticks, driver::kDefaultTicks);
    EXPECT_EQ(o.reportEvery, 0);
    EXPECT_TRUE(o.inputPath.empty() && o.recordPath.empty() && o.replayPath.empty());
}

// --stage without --headless gives a windowed run. --challenge and --record are allowed there,
// while --seed and --ticks are refused further down.
TEST(DriverOptions, WindowedStageTakesChallengeAndRecord) {
    Options o = parse({"--stage", "2b", "--challenge", "--record", "play.replay"});
    EXPECT_EQ(o.mode, RunMode::Windowed);
    EXPECT_EQ(o.stage, (StageId{2, 1}));
    EXPECT_TRUE(o.challenge);
    EXPECT_EQ(o.recordPath, "play.replay");
}

TEST(DriverOptions, ReplayMayStandWithoutStage) {
    // --replay stands in for --stage in a headless run, and a new recording may be made from a
    // replay.
    Options o = parse({"--headless", "--replay", "r.replay", "--record", "new.replay"});
    EXPECT_FALSE(o.stageGiven);
    EXPECT_EQ(o.replayPath, "r.replay");
    EXPECT_EQ(o.recordPath, "new.replay");
}

// Each expected message only has to appear somewhere in the error text. The limits shown: one past
// the 64-bit maximum is refused for --seed, ticks must lie between 1 and 100000000, and --seed,
// --input and --challenge cannot go with --replay.
TEST(DriverOptions, BadCommandLinesAreInputErrorsNamingTheFault) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view message;  // part of the error
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown argument \"--bogus\""},
        {{"stage"}, "unknown argument"},
        {{"--headless"}, "--headless needs --stage"},
        {{"--headless", "--stage"}, "--stage needs a value"},
        {{"--headless", "--stage", "16a"}, "--stage needs 1a, 2a .. 15c"},
        {{"--headless", "--stage", "1b"}, "--stage needs 1a, 2a .. 15c, final or tutorial, not \"1b\""},
        {{"--stage", "1c"}, "--stage needs 1a, 2a .. 15c, final or tutorial, not \"1c\""},
        {{"--headless", "--stage", "1a", "--stage", "1b"}, "--stage given twice"},
        {{"--headless", "--stage", "1a", "--seed", "-1"}, "--seed needs"},
        {{"--headless", "--stage", "1a", "--seed", "18446744073709551616"}, "--seed needs"},
        {{"--headless", "--stage", "1a", "--ticks", "0"}, "--ticks needs"},
        {{"--headless", "--stage", "1a", "--ticks", "100000001"}, "--ticks needs"},
        {{"--headless", "--stage", "1a", "--ticks", "9x"}, "--ticks needs"},
        {{"--headless", "--stage", "1a", "--report-every", ""}, "--report-every needs"},
        {{"--headless", "--stage", "1a", "--input", ""}, "--input needs a file name"},
        {{"--headless", "--stage", "tutorial", "--challenge"}, "the tutorial has no challenge"},
        {{"--headless", "--replay", "r", "--seed", "3"}, "--seed cannot go with --replay"},
        {{"--headless", "--replay", "r", "--input", "i"}, "--input cannot go with --replay"},
        {{"--headless", "--replay", "r", "--challenge"}, "--challenge cannot go with --replay"},
        {{"--stage", "1a", "--seed", "3"}, "--seed needs --headless"},
        {{"--stage", "1a", "--ticks", "3"}, "--ticks needs --headless"},
        {{"--challenge"}, "need --stage"},
        {{"--record", "x"}, "need --stage"},
    };
    for (const Case& c : cases) {
        std::string joined;
        // The joined command line, with a trailing space after each argument, is printed only when
        // a case fails.
        for (auto a : c.args) joined += std::string(a) + " ";
        try {
            parse(c.args);
            // ADD_FAILURE lets the loop go on to the next case rather than stopping at the first
            // accepted line.
            ADD_FAILURE() << "accepted: " << joined;
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << joined << "-> " << e.what();
        }
    }
}

TEST(DriverOptions, ArgvFormSkipsTheProgramName) {
    const char* argv[] = {"blorptide", "--headless", "--stage", "3a"};
    // The count of 4 includes "blorptide" at index 0, which the parser skips.
    Options o = parseOptions(4, argv);
    EXPECT_EQ(o.mode, RunMode::Headless);
    EXPECT_EQ(o.stage, (StageId{3, 0}));
}
