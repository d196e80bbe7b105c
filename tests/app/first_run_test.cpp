/*
 * Tests the start-up steps: the first-play record, the score-service connection check, dropping a
 * saved gamepad that is no longer present, the one-time gamepad setup, and the splash and title
 * screens. Each test runs on GameExitTest's fresh database and null platform, with the window and
 * test fonts opened as at startup. Printed output is captured through gtest's stdout capture and
 * compared whole, and a screen that meets a close request ends by throwing GameExit, which the
 * tests expect.
 */
#include "app/first_run.h"

#include <gtest/gtest.h>

#include <string>

#include "app/fonts.h"
#include "app/logged_scores.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "game_exit_fixture.h"
#include "game_window.h"
#include "menu/titlescreen.h"
#include "platform/draw2d_trace.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "test_fonts.h"

namespace {

class FirstRun : public GameExitTest {
protected:
    void SetUp() override {
        GameExitTest::SetUp();
        // A fatal ASSERT in SetUp stops the test before its body, so buildFonts runs only once
        // both the window and the test fonts are in place.
        ASSERT_TRUE(testsupport::openGameWindowLikeStartup());
        ASSERT_TRUE(testsupport::registerTestFonts());
        buildFonts();
    }

    // Standard output of the call.
    template <typename F>
    static std::string printed(F call) {
        ::testing::internal::CaptureStdout();
        call();
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(FirstRun, TheVeryFirstStartSavesThatItHappenedAndSkipsTheConnectionTest) {
    ASSERT_EQ(firstplay, 1);  // a new file
    int mayTest = -1;
    EXPECT_EQ(printed([&] { mayTest = firstPlayStep(); }), "first play\n");
    EXPECT_EQ(mayTest, 0);
    EXPECT_EQ(queryInt("SELECT firstplay FROM setupData WHERE id = 1"), 0);
    // The second call finds the stored 0, so it reports an earlier play and allows the test.
    EXPECT_EQ(printed([&] { mayTest = firstPlayStep(); }), "already played\n");
    EXPECT_EQ(mayTest, 1);
}

TEST_F(FirstRun, ConnectionTestOutcomes) {
    struct Case {
        int autosub, mayTest, profile, onlineBefore;
        const char* output;
        int onlineAfter;
    };
    // Each row sets autosub, the profile id and the online flag, then calls with mayTest. For
    // example, the third row has profile 0, so it prints "no profile" and the flag drops from 1 to
    // 0. In the second row mayTest is 0, so nothing is printed and the flag stays at 1.
    const Case cases[] = {
        {0, 1, 5, 1, "", 0},                // no automatic submission: no request
        {1, 0, 5, 1, "", 1},                // the prompt ran: its verdict stands
        {1, 1, 0, 1, "no profile\n", 0},    // no profile: no request
        {1, 1, 5, 1, "no connection\n", 0}, // the service cannot be reached
    };
    for (const Case& c : cases) {
        autosub = c.autosub;
        wexoProfileId = c.profile;
        scoreServiceOnline = c.onlineBefore;
        EXPECT_EQ(printed([&] { testScoreService(c.mayTest); }), c.output);
        EXPECT_EQ(scoreServiceOnline, c.onlineAfter);
    }
}

TEST_F(FirstRun, QueuedResultsAreOfferedForSendingOnlyWhenTheServiceIsReachable) {
    insertLoggedScore(unloggedScore::Create(0, 3, 1000));
    autosub = 1;
    scoreServiceOnline = 1;
    // rfind with position 0 checks only that the output starts with this line, whatever follows
    // it.
    EXPECT_EQ(printed([] { testScoreService(0); }).rfind("found logged, will upload\n", 0), 0u);
    scoreServiceOnline = 0;
    EXPECT_EQ(printed([] { testScoreService(0); }), "");
    EXPECT_EQ(queryInt("SELECT COUNT(*) FROM loggedScores"), 1);  // nothing lost
}

TEST_F(FirstRun, AGamepadSavedEarlierButMissingNowFallsBackToKeyboardAndMouse) {
    struct Case {
        int usejoy, keysonly, joysticks, usejoyAfter, keysonlyAfter;
    };
    // Traced: a saved gamepad with no joystick clears both flags; one joystick keeps both; usejoy
    // 0 with no joystick leaves keysonly at 1, so keysonly is cleared only together with a missing
    // saved gamepad.
    for (const Case c : {Case{1, 1, 0, 0, 0}, Case{1, 1, 1, 1, 1}, Case{0, 1, 0, 0, 1}}) {
        usejoy = c.usejoy;
        keysonly = c.keysonly;
        joystickCount = c.joysticks;
        dropMissingGamepad();
        EXPECT_EQ(usejoy, c.usejoyAfter);
        EXPECT_EQ(keysonly, c.keysonlyAfter);
    }
}

TEST_F(FirstRun, GamepadSetUpRunsOnceForAFirstJoystick) {
    joystickCount = 0;
    firstRunGamepadSetup();  // no joystick: nothing happens
    EXPECT_EQ(usejoy, 0);
    EXPECT_EQ(firstjoy, 0);

    const int port = platform::addJoystickPort();
    ASSERT_EQ(port, 0);
    joystickCount = 1;
    // The key press and release are queued before the call, so the setup screen finds its answer
    // already waiting.
    platform::pressKey(13);  // "Yes!" on the Xbox question
    platform::releaseKey(13);
    firstRunGamepadSetup();
    EXPECT_EQ(usejoy, 1);
    EXPECT_EQ(firstjoy, 1);

    // usejoy is reset and a button is pressed; because firstjoy is now 1 the setup does not run
    // again, so usejoy stays 0.
    usejoy = 0;
    platform::pressJoyButton(port, 1);
    firstRunGamepadSetup();  // firstjoy 1: not again
    EXPECT_EQ(usejoy, 0);
}

TEST_F(FirstRun, StartUpScreensAnswerACloseRequest) {
    // joystickCount 1 and firstjoy 0 make the gamepad setup show its screen instead of returning
    // at once, so it too can meet the close request.
    for (void (*screen)() : {&showStudioSplash, &runTitleScreen, &firstRunGamepadSetup}) {
        joystickCount = 1;
        firstjoy = 0;
        platform::postCloseRequest();
        EXPECT_THROW(screen(), GameExit);
        platform::clearCloseRequest();
        ASSERT_TRUE(settingsDb == nullptr);
        openGameDb();  // quitGame closed it
        // Graphics are reopened windowed at 800 × 600 so the next screen in the loop has a window
        // to draw to.
        platform::openGraphics(800, 600, false);
    }
}

TEST_F(FirstRun, SplashRunsAboutTwoHundredFramesOrFiftyMoreAfterASkip) {
    int frames = 0;
    {
        platform::DrawRecorder recorder;
        showStudioSplash();
        // Each frame draws the splash's fixed text line once, so counting those records counts
        // frames.
        for (const auto& r : recorder.records()) frames += r.text == "- 2011 -" ? 1 : 0;
    }
    EXPECT_GE(frames, 199);
    EXPECT_LE(frames, 201);

    // Key 32 is held down before the second run, which then ends after 50 to 52 frames instead of
    // about 200.
    platform::pressKey(32);
    platform::DrawRecorder recorder;
    showStudioSplash();
    frames = 0;
    for (const auto& r : recorder.records()) frames += r.text == "- 2011 -" ? 1 : 0;
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 52);
}

TEST_F(FirstRun, TitleIsDrawnOnAClearedFrame) {
    showStudioSplash();
    titlescreen title;
    title.createent();
    platform::DrawRecorder recorder;
    drawTitleFrame(title);
    const auto& records = recorder.records();
    ASSERT_GT(records.size(), 1u);
    // The first recorded draw of the frame must be a Clear, before anything of the title.
    EXPECT_EQ(records.front().kind, platform::DrawKind::Clear);
    title.freeall();
}

}  // namespace
