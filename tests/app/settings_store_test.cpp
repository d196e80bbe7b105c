/*
 * Checks that loadSettings and saveSettings move every setting between the globals and row id 1 of
 * setupData. A load prints the name, the UID (wexoProfileId) and the XBOX flag. A new file gives
 * the defaults, and a saved set of values comes back whole. The screen size is saved from the
 * current mode, not from the screen globals. The achievements text is turned into twenty flags and
 * back. Out-of-range or non-finite values load as defaults, and names are stored as plain text. A
 * missing row is left missing, and a refused save is kept until a later save can write it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "app/settings_store.h"
#include "game_database_fixture.h"

namespace {

class SettingsStoreTest : public GameDatabaseTest {
protected:
    // loadSettings, returning what it printed.
    std::string load() {
        ::testing::internal::CaptureStdout();
        // Stdout is captured around loadSettings so each test can compare exactly what the load
        // printed.
        loadSettings();
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(SettingsStoreTest, NewFileLoadsTheDefaults) {
    // Empty name, UID 0 and XBOX 0 are what a fresh row holds.
    EXPECT_EQ(load(), "name: \nUID: 0\nXBOX: 0\n");
    EXPECT_EQ(FPSCounter, 0);
    EXPECT_FLOAT_EQ(music, 1.0f);
    EXPECT_FLOAT_EQ(sound, 1.0f);
    EXPECT_EQ(screendepth, 7);
    EXPECT_EQ(screenwidth, 800);
    EXPECT_EQ(screenheight, 600);
    EXPECT_EQ((std::array{jsuicideButton, jFireDownButton, jFireUpButton, jfireLeftButton,
                          jFireRightButton}),
              (std::array{7, 3, 0, 2, 1}));
    EXPECT_EQ((std::array{jFireXAxis, jFireYAxis, jMoveXAxis, jMoveYAxis}),
              (std::array<std::string, 4>{"joyz", "joyr", "joyx", "joyy"}));
    EXPECT_FLOAT_EQ(jThreshhold, 0.25f);
    EXPECT_EQ((std::array{upkey, downkey, leftkey, rightkey}), (std::array{87, 83, 65, 68}));
    EXPECT_EQ((std::array{shootup, shootdown, shootleft, shootright, closerangekey}),
              (std::array{73, 75, 74, 76, 32}));
    // Twenty zeros, one digit per achievement flag.
    EXPECT_EQ(achievements, "00000000000000000000");
    EXPECT_EQ((std::array{backgrounds, mousetype, firstplay, autosub}), (std::array{1, 1, 1, 1}));
    EXPECT_EQ((std::array{usejoy, joystickport, hours, minutes, seconds, reflections, keysonly,
                          xbox, firstjoy, expert, wexoProfileId, antialias, extraint1}),
              (std::array{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(playername, "");
    // Only tags[0] has a default, "global".
    EXPECT_EQ(tags, (std::array<std::string, 4>{"global", "", "", ""}));
}

TEST_F(SettingsStoreTest, EveryColumnRoundTripsAndTheScreenTakesTheOpenMode) {
    FPSCounter = 1;
    music = 0.3f;
    sound = 0.65f;
    // These screen values are overwritten on load: saveSettings writes the currentMode values, so
    // 1024 by 768 by 1 comes back.
    screenwidth = 640, screenheight = 480, screendepth = 7;  // not what is saved
    currentModeWidth = 1024, currentModeHeight = 768, currentModeDepth = 1;
    jsuicideButton = 9, jFireDownButton = 4, jFireUpButton = 5, jfireLeftButton = 6,
    jFireRightButton = 8;
    jFireXAxis = "joyu", jFireYAxis = "joyv", jMoveXAxis = "None", jMoveYAxis = "joyx";
    usejoy = 1;
    jThreshhold = 0.4f;
    upkey = 38, downkey = 40, leftkey = 37, rightkey = 39, joystickport = 2;
    // Flags 0, 2, 3 and 19 are set, so saving builds the text "10110000000000000001" from them.
    achievementFlags = {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    hours = 101, minutes = 59, seconds = 58;
    backgrounds = 0, reflections = 1, mousetype = 2;
    shootup = 104, shootdown = 98, shootleft = 100, shootright = 102, closerangekey = 13;
    keysonly = 1, xbox = 1, firstjoy = 1;
    playername = "Ace Pilot";
    expert = 1, wexoProfileId = 4242, firstplay = 0;
    tags[1] = "red", tags[2] = "green", tags[3] = "blue";
    antialias = 4, autosub = 0, extraint1 = 1;
    saveSettings();
    EXPECT_EQ(achievements, "10110000000000000001");

    // resetGlobals clears the values first, so anything checked below must have come from the
    // file.
    resetGlobals();
    EXPECT_EQ(load(), "name: Ace Pilot\nUID: 4242\nXBOX: 1\n");
    EXPECT_EQ(FPSCounter, 1);
    EXPECT_FLOAT_EQ(music, 0.3f);
    EXPECT_FLOAT_EQ(sound, 0.65f);
    EXPECT_EQ((std::array{screenwidth, screenheight, screendepth}), (std::array{1024, 768, 1}));
    EXPECT_EQ((std::array{jsuicideButton, jFireDownButton, jFireUpButton, jfireLeftButton,
                          jFireRightButton}),
              (std::array{9, 4, 5, 6, 8}));
    EXPECT_EQ((std::array{jFireXAxis, jFireYAxis, jMoveXAxis, jMoveYAxis}),
              (std::array<std::string, 4>{"joyu", "joyv", "None", "joyx"}));
    EXPECT_EQ(usejoy, 1);
    EXPECT_FLOAT_EQ(jThreshhold, 0.4f);
    EXPECT_EQ((std::array{upkey, downkey, leftkey, rightkey, joystickport}),
              (std::array{38, 40, 37, 39, 2}));
    EXPECT_EQ(achievements, "10110000000000000001");
    EXPECT_EQ((std::array{hours, minutes, seconds, backgrounds, reflections, mousetype}),
              (std::array{101, 59, 58, 0, 1, 2}));
    EXPECT_EQ((std::array{shootup, shootdown, shootleft, shootright, closerangekey}),
              (std::array{104, 98, 100, 102, 13}));
    EXPECT_EQ((std::array{keysonly, xbox, firstjoy, expert, wexoProfileId, firstplay}),
              (std::array{1, 1, 1, 1, 4242, 0}));
    // tags[0] was never changed from "global", and it still loads as that.
    EXPECT_EQ(tags, (std::array<std::string, 4>{"global", "red", "green", "blue"}));
    EXPECT_EQ((std::array{antialias, autosub, extraint1}), (std::array{4, 0, 1}));
    // Spare columns are left alone.
    EXPECT_EQ(query("SELECT extraint20 || '/' || extravarchar1 || '/' || count(*) FROM setupData"),
              "0//1");
}

struct AchievementCase {
    const char* saved;
    std::vector<int> setFlags;
    const char* savedAgain;
};

// Names each case in test output by the text it starts from.
void PrintTo(const AchievementCase& c, std::ostream* os) { *os << '"' << c.saved << '"'; }

class AchievementDigits : public SettingsStoreTest,
                          public ::testing::WithParamInterface<AchievementCase> {};

TEST_P(AchievementDigits, DecodeAndSaveBack) {
    achievements = GetParam().saved;
    decodeAchievementFlags();
    // Every flag starts at 0, and only the listed indices are expected to be 1.
    std::array<int, 20> expected{};
    for (int i : GetParam().setFlags) expected[i] = 1;
    EXPECT_EQ(achievementFlags, expected);
    saveSettings();
    EXPECT_EQ(query("SELECT achievements FROM setupData"), GetParam().savedAgain);
}

// "1" is padded with zeros to twenty digits, and "" becomes all zeros. In "1x1- 000000000000001",
// the 'x', '-' and space at positions 1, 3 and 4 read as unset, so only flags 0, 2 and 19 are set
// and are saved as ones.
INSTANTIATE_TEST_SUITE_P(
    Texts, AchievementDigits,
    ::testing::Values(AchievementCase{"10100000000000000001", {0, 2, 19}, "10100000000000000001"},
                      AchievementCase{"1", {0}, "10000000000000000000"},
                      AchievementCase{"", {}, "00000000000000000000"},
                      AchievementCase{"1x1- 000000000000001", {0, 2, 19}, "10100000000000000001"}));

// Read from the file, a text shorter than the flags or with other characters is saved with one
// digit per flag, as the save writes only what differs from what was read.
TEST_F(SettingsStoreTest, AnAchievementsTextReadFromTheFileIsSavedWithADigitPerFlag) {
    // The short text is read from the file by load, yet save must still rewrite it; "1x1" sets
    // flags 0 and 2 and is saved as "10100000000000000000".
    for (const auto& [stored, saved] : {std::pair{"1", "10000000000000000000"}, std::pair{"1x1", "10100000000000000000"}}) {
        exec(std::string("UPDATE setupData SET achievements = '") + stored + "'");
        resetSettingsStore();
        load();
        decodeAchievementFlags();
        saveSettings();
        // The save differs from what was read only in the achievements text, so this shows that
        // column is written.
        EXPECT_EQ(query("SELECT achievements FROM setupData"), saved) << stored;
    }
}

TEST_F(SettingsStoreTest, DigitsOtherThanOneAreKeptButDoNotCountAsSet) {
    // Digits other than 0 and 1 go into the flag as their own value, 2 for flag 0 and 9 for flag
    // 19.
    achievements = "21000000000000000009";
    decodeAchievementFlags();
    EXPECT_EQ(achievementFlags[0], 2);
    EXPECT_EQ(achievementFlags[19], 9);
    buildAchievementString();
    // buildAchievementString writes each flag back as its digit, so the odd digits survive a round
    // trip.
    EXPECT_EQ(achievements, "21000000000000000009");
}

TEST_F(SettingsStoreTest, QuotesAndSqlInNamesAreStoredAsTextAndChangeNothingElse) {
    exec("INSERT INTO scores VALUES (null, 5, 0, '2020-01-01 00:00:00', 0)");
    // The name holds a quote, a semicolon and a statement, and it must be stored and read back as
    // text.
    playername = "Robert'); DROP TABLE scores; --";
    tags[1] = "it's";
    tags[2] = "\"; UPDATE setupData SET hours = 99; --";
    tags[3] = "finalé";
    saveSettings();
    resetGlobals();
    load();
    EXPECT_EQ(playername, "Robert'); DROP TABLE scores; --");
    EXPECT_EQ(tags[1], "it's");
    EXPECT_EQ(tags[2], "\"; UPDATE setupData SET hours = 99; --");
    EXPECT_EQ(tags[3], "finalé");
    // hours stays 0, so the UPDATE inside tags[2] never ran.
    EXPECT_EQ(hours, 0);
    // Compares the raw bytes of tag3, so the accented character must be stored as the bytes of the
    // text given.
    EXPECT_EQ(query("SELECT hex(tag3) FROM setupData"), "66696E616CC3A9");
    // All eleven tables still exist, and the scores row made above is still there.
    EXPECT_EQ(inspect()->tables().size(), 11u);
    EXPECT_EQ(queryInt("SELECT count(*) FROM scores"), 1);
}

struct BadValueCase {
    const char* assignment;
    int* global;
    int expected;
};

void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.assignment; }

class OutOfRangeSetting : public SettingsStoreTest,
                          public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(OutOfRangeSetting, IsReplacedByItsDefault) {
    // The assignment is put straight into an UPDATE of the file, and the case then checks the one
    // global it names.
    exec(std::string("UPDATE setupData SET ") + GetParam().assignment);
    load();
    EXPECT_EQ(*GetParam().global, GetParam().expected);
}

// Width 0, height 100000 or width -1280 put both sizes back to 800 by 600, but the depth is kept,
// and 1920 by 1080 is kept. Every depth shown is kept. Keys 0, 300 and -1 go back to their
// defaults while 226 stays. Port 256 becomes 0 while 255 stays, and buttons 40 and -2 become their
// defaults.
INSTANTIATE_TEST_SUITE_P(
    Values, OutOfRangeSetting,
    ::testing::Values(BadValueCase{"screenwidth = 0", &screenwidth, 800},
                      BadValueCase{"screenwidth = 0", &screenheight, 600},
                      BadValueCase{"screenheight = 100000", &screenwidth, 800},
                      BadValueCase{"screenheight = 100000, screendepth = 1", &screendepth, 1},
                      BadValueCase{"screenwidth = -1280", &screenwidth, 800},
                      BadValueCase{"screenwidth = 1920, screenheight = 1080", &screenheight, 1080},
                      BadValueCase{"screendepth = 3", &screendepth, 3},
                      BadValueCase{"screendepth = 5", &screendepth, 5},
                      BadValueCase{"screendepth = -2", &screendepth, -2},
                      BadValueCase{"screendepth = 0", &screendepth, 0},
                      BadValueCase{"screendepth = 1", &screendepth, 1},
                      BadValueCase{"upkey = 0", &upkey, 87},
                      BadValueCase{"shootleft = 300", &shootleft, 74},
                      BadValueCase{"closerangekey = -1", &closerangekey, 32},
                      BadValueCase{"rightkey = 226", &rightkey, 226},
                      BadValueCase{"joystickport = 256", &joystickport, 0},
                      BadValueCase{"joystickport = 255", &joystickport, 255},
                      BadValueCase{"jFireDownButton = 40", &jFireDownButton, 3},
                      BadValueCase{"jsuicideButton = -2", &jsuicideButton, 7}));

struct BadVolumeCase {
    const char* assignment;
    float* global;
    float expected;
};

void PrintTo(const BadVolumeCase& c, std::ostream* os) { *os << c.assignment; }

class VolumeSetting : public SettingsStoreTest, public ::testing::WithParamInterface<BadVolumeCase> {};

// Volumes reach the mixer: anything but a finite number from 0 to 1 loads as the default and
// is saved back as that.
TEST_P(VolumeSetting, IsFiniteAndWithinZeroToOne) {
    exec(std::string("UPDATE setupData SET ") + GetParam().assignment);
    load();
    // Compared exactly, so a default must be the exact float, not a near value.
    EXPECT_EQ(*GetParam().global, GetParam().expected);
    saveSettings();
    // The text saved parses back to the global, so a default replacing a bad value is what the
    // file holds afterwards.
    EXPECT_EQ(std::stof(query("SELECT music FROM setupData")), music);
    EXPECT_EQ(std::stof(query("SELECT sound FROM setupData")), sound);
}

// 1e999 and -1e999 overflow to infinity, and 1.5 and -0.25 fall outside 0 to 1, so each loads as
// 1.0. The text 'loud' loads as 0.0, not the default. A sound of exactly 0 is kept.
INSTANTIATE_TEST_SUITE_P(
    Values, VolumeSetting,
    ::testing::Values(BadVolumeCase{"music = 1e999", &music, 1.0f},
                      BadVolumeCase{"music = -1e999", &music, 1.0f},
                      BadVolumeCase{"sound = 1e999", &sound, 1.0f},
                      BadVolumeCase{"music = 1.5", &music, 1.0f},
                      BadVolumeCase{"sound = -0.25", &sound, 1.0f},
                      BadVolumeCase{"music = 'loud'", &music, 0.0f},
                      BadVolumeCase{"music = 0.5, sound = 0", &music, 0.5f},
                      BadVolumeCase{"music = 0.5, sound = 0", &sound, 0.0f}));

TEST_F(SettingsStoreTest, OnlyTheRowWithIdOneIsReadAndWritten) {
    exec("UPDATE setupData SET playername = 'me', hours = 12, music = 0.75");
    // Rows with ids 2 and 0 are added around row 1, and neither may be read or overwritten.
    exec("INSERT INTO setupData (id, playername, hours, music, upkey) VALUES (2, 'intruder', 99, 0, 1)");
    exec("INSERT INTO setupData (id, playername, hours, music) VALUES (0, 'before', 98, 0)");
    const std::string before = query("SELECT group_concat(id || playername || hours || music, ';') FROM setupData");
    const std::string out = load();
    EXPECT_EQ(playername, "me");
    EXPECT_EQ(hours, 12);
    EXPECT_EQ(music, 0.75f);
    EXPECT_EQ(out.find("intruder"), std::string::npos);
    EXPECT_EQ(out.find("before"), std::string::npos);
    // The current mode is set from the loaded screen, so the save writes back the same screen
    // values it read.
    currentModeWidth = screenwidth, currentModeHeight = screenheight, currentModeDepth = screendepth;
    saveSettings();
    // The whole table matches the snapshot, so the save touched no other row and changed no value
    // of row 1.
    EXPECT_EQ(query("SELECT group_concat(id || playername || hours || music, ';') FROM setupData"), before);
}

TEST_F(SettingsStoreTest, AVeryLongNameIsLoadedWholeButPrintedShort) {
    // SQLite's printf repeats 'x' ten million times to make the name.
    exec("UPDATE setupData SET playername = printf('%.*c', 10000000, 'x')");
    const std::string out = load();
    EXPECT_EQ(playername.size(), 10000000u);
    // The printed line stays under 200 bytes: it starts with the name and gives its length in
    // bytes instead of the whole name.
    EXPECT_LT(out.size(), 200u);
    EXPECT_EQ(out.rfind("name: xxx", 0), 0u) << out.substr(0, 200);
    EXPECT_NE(out.find("(10000000 bytes)"), std::string::npos) << out.substr(0, 200);
}

TEST_F(SettingsStoreTest, MissingRowKeepsTheGlobalsAndSavesNothing) {
    // With no row, load prints nothing and sets no global, and save inserts no row.
    exec("DELETE FROM setupData");
    hours = 5;
    playername = "kept";
    screenwidth = 1280, screenheight = 720;
    EXPECT_EQ(load(), "");
    EXPECT_EQ(hours, 5);
    EXPECT_EQ(playername, "kept");
    EXPECT_EQ(screenwidth, 1280);
    EXPECT_NO_THROW(saveSettings());
    EXPECT_EQ(queryInt("SELECT count(*) FROM setupData"), 0);
}

TEST_F(SettingsStoreTest, FailedSaveIsKeptAndWrittenAtTheNextSaveThatCan) {
    // The trigger aborts every update, so this save fails without throwing and the database stays
    // open.
    exec("CREATE TRIGGER no_save BEFORE UPDATE ON setupData BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    playername = "kept";
    EXPECT_NO_THROW(saveSettings());
    EXPECT_TRUE(settingsDb->isOpen());
    EXPECT_EQ(query("SELECT playername FROM setupData"), "");
    exec("DROP TRIGGER no_save");
    // playername is not set again, so "kept" can only come from the save that failed before.
    saveSettings();
    EXPECT_EQ(query("SELECT playername FROM setupData"), "kept");
}

}  // namespace
