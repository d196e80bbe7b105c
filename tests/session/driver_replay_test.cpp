/*
 * Tests reading and writing replay text, which holds a version line and then stage, challenge,
 * seed and ticks in that fixed order. After these come setting lines, a hash line of 16 hex
 * digits, and input events in tick order. parseReplay reports each fault with the file name and,
 * where there is one, the line number. The setting globals link the functions under test:
 * applyDefaultSettings and applyReplaySettings write them, and currentReplaySettings reads them
 * into a Replay. takeReplayRun copies a replay's header into Options.
 */
#include "session/driver_replay.h"

#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"
#include "session/driver_text.h"

using driver::InputError;
using driver::Replay;

namespace {

// The settings globals are program-wide: each test starts from and leaves the state before load.
class DriverReplay : public ::testing::Test {
protected:
    // The globals are reset before each test, so it never sees values left by an earlier test.
    void SetUp() override { resetSettingsGlobals(); }
    void TearDown() override { resetSettingsGlobals(); }
};

// Stage 2b parses to {2, 1}. With no hash line, this header alone is refused, so each test appends
// more lines to it.
const std::string kHeader =
    "blorptide-replay 2\n"
    "stage 2b\n"
    "challenge 1\n"
    "seed 7\n"
    "ticks 900\n";

// On success this returns "accepted", which contains none of the expected messages, so an accepted
// case fails its check.
std::string errorOf(const std::string& text) {
    try {
        driver::parseReplay(text, "r.replay");
    } catch (const InputError& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace

TEST_F(DriverReplay, ReadsHeaderSettingsHashAndInput) {
    // Comment lines and blank lines are skipped among the settings. The settings keep file order,
    // and each takes the type of its name: usejoy is an int, jMoveXAxis a string and jThreshhold a
    // float. The hash accepts upper-case hex.
    Replay r = driver::parseReplay(kHeader +
                                       "# recorded by hand\n"
                                       "setting usejoy 1\n"
                                       "setting jMoveXAxis None\n"
                                       "\n"
                                       "setting jThreshhold 0.3\n"
                                       "hash 0123456789ABCDEF\n"
                                       "3 key 39 down\n"
                                       "4 axis 0 X 0.5\n",
                                   "r.replay");
    EXPECT_EQ(r.stage, (driver::StageId{2, 1}));
    EXPECT_TRUE(r.challenge);
    EXPECT_EQ(r.seed, 7u);
    EXPECT_EQ(r.ticks, 900);
    ASSERT_EQ(r.settings.size(), 3u);
    EXPECT_EQ(r.settings[0], (driver::SettingValue{"usejoy", 1}));
    EXPECT_EQ(r.settings[1], (driver::SettingValue{"jMoveXAxis", std::string("None")}));
    EXPECT_EQ(r.settings[2], (driver::SettingValue{"jThreshhold", 0.3f}));
    EXPECT_EQ(r.hash, 0x0123456789abcdefull);
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[1].value, 0.5f);
}

// Faults inside a line are reported as file:line: "text": reason. Running out of text before the
// hash line gives only the file name, since no line holds the fault.
TEST_F(DriverReplay, HeaderErrorsNameTheirLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const std::string settings = "setting usejoy 0\n";
    // The cases give each setting's range: usejoy 0 to 1, upkey 1 to 254, buttons 0 to 31,
    // jThreshhold 0 to 1 with nan refused, and screenwidth 320 to 16384. mousetype is an integer,
    // so "1.0" is refused. A hash needs exactly 16 hex digits with no 0x prefix. After the hash
    // line, every line must begin with a tick that does not go back, which is why "2 close" after
    // tick 3 and a setting line there are both refused.
    const Case cases[] = {
        {"", "r.replay: the replay ends before its hash line"},
        {"blorptide-replay 3\n", "r.replay:1: \"blorptide-replay 3\": only version 2 replays can be read"},
        {"blorptide-replay 1\n", "r.replay:1: \"blorptide-replay 1\": version 1 replays do not cover their stage"},
        {"replay 1\n", "r.replay:1: \"replay 1\": expected \"blorptide-replay VALUE\""},
        {"blorptide-replay 2\nstage 16a\n", "r.replay:2: \"stage 16a\": the stage must be 1a, 2a .. 15c, final or tutorial"},
        {"blorptide-replay 2\nstage 1b\n", "r.replay:2: \"stage 1b\": the stage must be"},
        {"blorptide-replay 2\nstage 1c\n", "r.replay:2: \"stage 1c\": the stage must be"},
        {"blorptide-replay 2\nchallenge 0\n", "r.replay:2: \"challenge 0\": expected \"stage VALUE\""},
        {"blorptide-replay 2\nstage tutorial\nchallenge 1\n", "r.replay:3: \"challenge 1\": the tutorial has no challenge"},
        {"blorptide-replay 2\nstage 1a\nchallenge 2\n", "r.replay:3: \"challenge 2\": challenge must be 0 or 1"},
        {"blorptide-replay 2\nstage 1a\nchallenge 0\nseed x\n", "r.replay:4: \"seed x\": the seed must be"},
        {"blorptide-replay 2\nstage 1a\nchallenge 0\nseed 1\nticks 0\n", "r.replay:5: \"ticks 0\": ticks must be"},
        {kHeader, "r.replay: the replay ends before its hash line"},
        {kHeader + "3 key 39 down\n", "r.replay:6: \"3 key 39 down\": expected \"setting NAME VALUE\" or \"hash HEX\""},
        {kHeader + "setting music 1\n", "r.replay:6: \"setting music 1\": unknown setting"},
        {kHeader + "setting usejoy\n", "r.replay:6: \"setting usejoy\": expected \"setting NAME VALUE\""},
        {kHeader + settings + settings, "r.replay:7: \"setting usejoy 0\": setting given twice"},
        {kHeader + "setting usejoy 2\n", "usejoy must be 0 to 1"},
        {kHeader + "setting upkey 255\n", "upkey must be 1 to 254"},
        {kHeader + "setting jFireUpButton 32\n", "jFireUpButton must be 0 to 31"},
        {kHeader + "setting jThreshhold 1.5\n", "jThreshhold must be 0 to 1"},
        {kHeader + "setting jThreshhold nan\n", "jThreshhold must be 0 to 1"},
        {kHeader + "setting jFireXAxis joyw\n", "jFireXAxis must be joyx, joyy, joyz, joyr, joyu, joyv or None"},
        {kHeader + "setting screenwidth 100\n", "screenwidth must be 320 to 16384"},
        {kHeader + "setting mousetype 1.0\n", "mousetype must be 0 to 1"},
        {kHeader + "hash 0123\n", "r.replay:6: \"hash 0123\": the hash must be 16 hex digits"},
        {kHeader + "hash 0x23456789abcdef\n", "the hash must be 16 hex digits"},
        {kHeader + "hash 0123456789abcdeg\n", "the hash must be 16 hex digits"},
        {kHeader + "hash 0123456789abcdef\n3 key 39 down\n2 close\n",
         "r.replay:8: \"2 close\": tick 2 comes before tick 3 of an earlier line"},
        {kHeader + "hash 0123456789abcdef\nsetting usejoy 0\n", "r.replay:7: \"setting usejoy 0\": the tick must be"},
    };
    for (const Case& c : cases) {
        std::string error = errorOf(c.text);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "-> " << error;
    }
}

// Formatting a replay and parsing the text back gives an equal Replay. The test covers the largest
// seed and a negative axis value.
TEST_F(DriverReplay, RecordThenReadGivesTheSameReplay) {
    driver::applyDefaultSettings();
    usejoy = 1;
    jThreshhold = 0.1f;
    jFireXAxis = "joyu";
    screenwidth = 1024;
    Replay r{.stage = {15, 2},
             .challenge = false,
             .seed = 18446744073709551615ull,
             .ticks = 600,
             .settings = driver::currentReplaySettings(),
             .hash = 0xfedcba9876543210ull,
             .events = driver::parseInputScript("0 mouse 400 300\n10 key 37 down\n12 axis 3 V -0.7\n", "s")};
    std::string text = driver::formatReplay(r);
    // rfind starting at position 0 returns 0 only when the text begins with this header, so this
    // is a prefix check.
    EXPECT_EQ(text.rfind("blorptide-replay 2\nstage 15c\nchallenge 0\nseed 18446744073709551615\nticks 600\n"
                         "setting usejoy 1\n",
                         0),
              0u)
        << text;
    // The hash is written as 16 lower-case hex digits, and the first event follows it directly.
    EXPECT_NE(text.find("\nhash fedcba9876543210\n0 mouse 400 300\n"), std::string::npos);
    EXPECT_EQ(driver::parseReplay(text, "r"), r);
    // currentReplaySettings records one value for every name in replaySettingNames.
    EXPECT_EQ(r.settings.size(), driver::replaySettingNames().size());
}

TEST_F(DriverReplay, DefaultsThenReplaySettingsReachTheGlobals) {
    driver::applyDefaultSettings();
    // The values of a new database's settings row.
    EXPECT_EQ(mousetype, 1);
    EXPECT_EQ(upkey, 87);
    EXPECT_EQ(jMoveXAxis, "joyx");
    EXPECT_FLOAT_EQ(jThreshhold, 0.25f);
    EXPECT_EQ(screenwidth, 800);
    EXPECT_EQ(firstplay, 1);

    Replay r = driver::parseReplay(kHeader +
                                       "setting keysonly 1\nsetting rightkey 76\nsetting jFireYAxis None\n"
                                       "setting jThreshhold 0.5\nsetting backgrounds 0\nsetting screenheight 768\n"
                                       "hash 0000000000000000\n",
                                   "r");
    // Only the settings named in the replay are written over the defaults.
    driver::applyReplaySettings(r.settings);
    EXPECT_EQ(keysonly, 1);
    EXPECT_EQ(rightkey, 76);
    EXPECT_EQ(jFireYAxis, "None");
    EXPECT_FLOAT_EQ(jThreshhold, 0.5f);
    EXPECT_EQ(backgrounds, 0);
    EXPECT_EQ(screenheight, 768);
    EXPECT_EQ(leftkey, 65) << "a setting the replay leaves out keeps its default";
}

TEST_F(DriverReplay, ReplayRunFillsTheOptions) {
    Replay r = driver::parseReplay(kHeader + "hash 0000000000000001\n", "r");
    driver::Options o;
    // takeReplayRun copies the replay's stage, challenge, seed and ticks into the options.
    driver::takeReplayRun(o, r);
    EXPECT_EQ(o.stage, (driver::StageId{2, 1}));
    EXPECT_TRUE(o.challenge);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.ticks, 900);

    driver::Options other;
    other.stage = {2, 0};
    other.stageGiven = true;
    // Options that already give stage 2a are refused against this replay of 2b.
    EXPECT_THROW(driver::takeReplayRun(other, r), InputError);
}
