// The first-run profile prompt, the challenge record screen and the profile details panel,
// against the local HTTPS fake (or an address where nothing answers).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/game_exit_fixture.h"
#include "app/first_run.h"
#include "app/fonts.h"
#include "app/logged_scores.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "fake_service.h"
#include "game_window.h"
#include "panels/online_profile_panel.h"
#include "panels/profile_details_panel.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "scores/profile_prompt.h"
#include "scores/score_service.h"
#include "test_fonts.h"

namespace {

// Runs the first-run profile prompt, the score record screen, the profile details panel and the
// status panel against the local HTTPS fake, or against an address where nothing listens. It
// checks the requests the fake recorded, the texts drawn, what went to standard output and the
// profile globals. SetUp opens a window the way start-up does and builds fonts before using the
// fake, since these screens draw text, then takes the "ok" writer account for the test. The
// account name put in playername or writeruser picks the fake's answer, so each case sets it
// before the call it tests.
class ProfileScreens : public GameExitTest {
protected:
    void SetUp() override {
        GameExitTest::SetUp();
        ASSERT_TRUE(testsupport::openGameWindowLikeStartup());
        ASSERT_TRUE(testsupport::registerTestFonts());
        buildFonts();
        fakeservice::use();
        writeruser = fakeservice::user("ok");
        caBundlePath = fakeservice::caFile();
    }
    void TearDown() override {
        resetScoreServiceSettings();
        GameExitTest::TearDown();
    }

    // Presses and releases key 13, used here as Return, before the frame that should read it.
    static void pressReturn() {
        platform::pressKey(13);
        platform::releaseKey(13);
    }

    // Types a text into the prompt at its pace (a character is read in one frame and taken in
    // the next), then Return on the next frame.
    static void typeAndSubmit(ProfilePrompt& prompt, const std::string& text) {
        for (const char c : text) {
            platform::typeChar(c);
            prompt.frame();
            prompt.frame();
        }
        pressReturn();
        prompt.frame();
    }

    // Counts text draws matching exactly; with one such draw per frame, the count is the number of
    // frames the line stayed up, which the 299- and 180-frame checks rely on.
    static int texts(const platform::DrawRecorder& recorder, const std::string& text) {
        int n = 0;
        for (const auto& r : recorder.records()) n += r.kind == platform::DrawKind::Text && r.text == text;
        return n;
    }

    // Loads the whole logged-score store each time, so the count shows what a send removed.
    static std::size_t queued() {
        std::vector<loggedScore> rows;
        loadLoggedScores(rows);
        return rows.size();
    }
};

TEST_F(ProfileScreens, FirstStartPromptCreatesTheProfileAndStartUpThenSendsTheQueue) {
    insertLoggedScore(unloggedScore::Create(0, 1, 5000));
    const std::string nickname = "okPrompt";  // the fake answers an unknown mode normally
    ProfilePrompt prompt;
    typeAndSubmit(prompt, nickname);
    ASSERT_TRUE(prompt.done());
    // A created profile gets id 4712 from the fake; 4711 serves elsewhere as an existing profile.
    EXPECT_EQ(wexoProfileId, 4712);
    EXPECT_EQ(playername, nickname);
    EXPECT_EQ(scoreServiceOnline, 1);
    EXPECT_EQ(queued(), 1u);  // the prompt never sends the queue
    // Nothing is recorded under the new nickname yet: the creation went out as the writer account,
    // checked below.
    EXPECT_TRUE(fakeservice::recorded(nickname).empty());
    const auto creation = fakeservice::recorded(writeruser);
    ASSERT_EQ(creation.size(), 1u);
    // The creation body carries the typed nickname and the player password that fakeservice::use
    // set.
    EXPECT_EQ(creation[0].body, "player[username]=" + nickname + "&player[password]=player-secret");

    // With autosub at 1, the start-up check is expected to send the one queued score as the new
    // nickname, to the 4712 high-scores target.
    autosub = 1;
    testScoreService(0);  // the start-up after the prompt
    EXPECT_EQ(queued(), 0u);
    const auto sent = fakeservice::recorded(nickname);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, "/players/4712/high-scores");
}

TEST_F(ProfileScreens, PromptWithoutAConnectionShowsItsLinesFor299FramesAndEnds) {
    scoreServiceHost = "127.0.0.1:1";  // nothing listens there
    ProfilePrompt prompt;
    typeAndSubmit(prompt, "Ann");
    // errorId 2 is the no-connection case, after which the prompt keeps its line up for a fixed
    // number of frames and ends by itself.
    EXPECT_EQ(prompt.errorId(), 2);
    platform::DrawRecorder recorder;
    int frames = 0;
    // The loop stops at 1000 frames so a prompt that never finishes fails the count instead of
    // hanging.
    while (!prompt.done() && frames < 1000) {
        prompt.frame();
        ++frames;
    }
    EXPECT_EQ(frames, 299);
    EXPECT_EQ(texts(recorder, "Cannot detect an internet connection!"), 299);
    // A creation that never reached the service leaves the id, name and online flag at their reset
    // values.
    EXPECT_EQ(wexoProfileId, 0);
    EXPECT_EQ(playername, "");
    EXPECT_EQ(scoreServiceOnline, 0);
}

TEST_F(ProfileScreens, PromptSendsNothingForAnEmptyNicknameAndKeepsTwentyNameCharacters) {
    ProfilePrompt prompt;
    // Return on an empty nickname must send nothing and leave the prompt open.
    pressReturn();
    prompt.frame();
    EXPECT_FALSE(prompt.done());
    EXPECT_TRUE(fakeservice::recorded(writeruser).empty());
    // Of the 29 typed characters, '-', '_' and '.' are expected to be dropped, and of the 26
    // letters only the first twenty, a to t, are kept.
    for (const char c : std::string("ab-_.cdefghijklmnopqrstuvwxyz")) {
        platform::typeChar(c);
        prompt.frame();
        prompt.frame();
    }
    EXPECT_EQ(prompt.nickname().text, "abcdefghijklmnopqrst");
}

TEST_F(ProfileScreens, PromptAnswersACloseRequest) {
    // A posted close request makes the prompt throw GameExit; clearing it afterwards keeps it from
    // reaching later tests.
    platform::postCloseRequest();
    EXPECT_THROW(onlineProfilePrompt(), GameExit);
    platform::clearCloseRequest();
}

TEST_F(ProfileScreens, RecordScreenSendsWithTheStagesOrderAndShows180ResultFrames) {
    playername = fakeservice::user("ok");
    wexoProfileId = 4711;
    scoreServiceOnline = 1;
    platform::DrawRecorder recorder;
    EXPECT_EQ(submitScoreScreen(1, 1, "059", 12), 1);  // 2b: lowest first
    // The success line is expected on 180 frames before the screen returns 1.
    EXPECT_EQ(texts(recorder, "Score sent successfully"), 180);
    const auto sent = fakeservice::recorded(playername);
    ASSERT_EQ(sent.size(), 1u);
    // The text "059" goes out as the number 59 under score_type 12, with top_high 0 matching the
    // lowest-first order given for 2b.
    EXPECT_EQ(sent[0].body, "<scores><score score_type=\"12\" top_high=\"0\" score=\"59\"/></scores>");

    playername = fakeservice::user("e500");
    recorder.clear();
    // A 500 from the fake makes the screen return 0, show the retry line for 180 frames and turn
    // the online flag off.
    EXPECT_EQ(submitScoreScreen(1, 0, "100", 11), 0);
    EXPECT_EQ(texts(recorder, "try again from the scores menu."), 180);
    EXPECT_EQ(scoreServiceOnline, 0);
}

TEST_F(ProfileScreens, RecordScreenAnswersACloseRequest) {
    playername = fakeservice::user("ok");
    platform::postCloseRequest();
    EXPECT_THROW(submitScoreScreen(1, 0, "100", 11), GameExit);
    platform::clearCloseRequest();
}

// The details panel: a created profile sends the queue at once, a log-in does not.
TEST_F(ProfileScreens, DetailsPanelSendsTheQueueAfterCreationOnly) {
    // One score is queued before both submissions, so the counts below show which of them sent it.
    insertLoggedScore(unloggedScore::Create(1, 0, 4));
    enterprofiledetailspanel panel;
    // Types at the panel's pace, two updates per character, then Return and one more update.
    auto type = [&](const std::string& text) {
        for (const char c : text) {
            platform::typeChar(c);
            panel.Update();
            panel.Update();
        }
        pressReturn();
        panel.Update();
    };
    panel.Reset("log in");
    panel.iconselected = 2;
    type("okLogin");
    panel.iconselected = 1;
    type("4711");
    EXPECT_EQ(panel.success, 1);
    EXPECT_EQ(wexoProfileId, 4711);
    // A log-in leaves the queued score unsent.
    EXPECT_EQ(queued(), 1u);

    // The id is cleared so the creation below must set 4712 itself.
    wexoProfileId = 0;
    panel.Reset("create");
    panel.iconselected = 1;
    type("okCreated");
    EXPECT_EQ(panel.success, 1);
    EXPECT_EQ(wexoProfileId, 4712);
    EXPECT_EQ(queued(), 0u);
    // The queued score went out under the created nickname's own record.
    ASSERT_EQ(fakeservice::recorded("okCreated").size(), 1u);
}

TEST_F(ProfileScreens, DetailsPanelLogInNeedsTheIdTheServiceGives) {
    enterprofiledetailspanel panel;
    panel.Reset("log in");
    panel.nickname.text = "okWrongId";
    panel.id.text = "4710";
    panel.iconselected = 1;
    pressReturn();
    panel.Update();
    // The fake's log-in check expects 4711 for this name (see the printed "checkname" lines), so
    // 4710 ends in errorID 3 and nothing is stored.
    EXPECT_EQ(panel.errorID, 3);
    EXPECT_EQ(panel.success, 0);
    EXPECT_EQ(wexoProfileId, 0);
}

// What each submission of the details panel prints: the creation's status code, the new id and
// the lines around the queue it sends; a log-in's check; the lost connection. No password.
TEST_F(ProfileScreens, DetailsPanelSubmissionsPrintTheirConsoleLines) {
    struct Case {
        const char* what;
        const char* mode;      // "create" or "log in"
        const char* writer;    // the writer account's answer mode
        bool reachable;
        std::vector<std::string> first;  // the first lines printed
        const char* last;                // the last line printed
    };
    const std::vector<Case> cases = {
        {"created", "create", "ok", true, {"201", "4712", "can connect", "sending logged scores"}, "scores sent"},
        {"name refused", "create", "e404", true, {"404"}, "404"},
        {"create offline", "create", "ok", false, {"can't connect"}, "can't connect"},
        {"logged in", "log in", "ok", true,
         {"checkname string4711", "checkname string as int4711", "can connect"}, "can connect"},
        {"log-in offline", "log in", "ok", false, {"can't connect"}, "can't connect"},
    };
    // Each case resets the settings and the id and builds a fresh panel, so no case depends on the
    // one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakeservice::use();
        if (!c.reachable) scoreServiceHost = "127.0.0.1:1";
        caBundlePath = fakeservice::caFile();
        writeruser = fakeservice::user(c.writer);
        wexoProfileId = 0;
        enterprofiledetailspanel panel;
        panel.Reset(c.mode);
        panel.nickname.text = "okLines";
        panel.id.text = "4711";
        panel.iconselected = 1;
        ::testing::internal::CaptureStdout();
        pressReturn();
        panel.Update();
        const std::string output = ::testing::internal::GetCapturedStdout();
        // Splits the captured output at each newline; any text after the last newline is not kept.
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t end; (end = output.find('\n', from)) != std::string::npos; from = end + 1)
            lines.push_back(output.substr(from, end - from));
        ASSERT_GE(lines.size(), c.first.size());
        // Only the leading lines and the last one are compared: the created case prints its
        // status, the new id and the queue lines, and ends with "scores sent".
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(c.first.size())), c.first);
        EXPECT_EQ(lines.back(), c.last);
        // Neither the player nor the writer password may appear anywhere in the output.
        for (const std::string& secret : {playerpassword, writerpassword}) EXPECT_EQ(output.find(secret), std::string::npos);
    }
}

// Opening the profile status panel tests the profile: only the service naming the profile's own
// id counts as online; without a profile nothing is asked.
TEST_F(ProfileScreens, StatusPanelTestsTheProfileEachTimeItOpens) {
    struct Case {
        const char* what;
        int profile;
        bool reachable;
        const char* output;
        int online;
        std::size_t requests;
    };
    const Case cases[] = {
        {"known id", 4711, true, "4711\ncan connect\n", 1, 1},
        {"another id", 4710, true, "4711\nno connection\n", 0, 1},
        {"unreachable", 4711, false, "no connection\n", 0, 0},
        {"no profile", 0, true, "no profile\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakeservice::use();
        if (!c.reachable) scoreServiceHost = "127.0.0.1:1";
        caBundlePath = fakeservice::caFile();
        // Every mode starts with "ok"; the suffixes only give each case its own record file, since
        // all cases run in one test and user() names the file after that test.
        playername = fakeservice::user(std::string("ok") + (c.profile == 4710 ? "Other" : "") +
                                       (c.reachable ? "" : "Away") + (c.profile == 0 ? "None" : ""));
        wexoProfileId = c.profile;
        // The online flag starts opposite to the expected result, so each case shows that Reset
        // set it.
        scoreServiceOnline = 1 - c.online;
        submitscorespanel status;
        ::testing::internal::CaptureStdout();
        status.Reset();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.output);
        EXPECT_EQ(scoreServiceOnline, c.online);
        EXPECT_EQ(status.Hidden, 0);
        EXPECT_EQ(status.iconselected, 0);
        // The unreachable and no-profile cases must leave no record, as nothing reached the fake.
        EXPECT_EQ(fakeservice::recorded(playername).size(), c.requests);
    }
}

}  // namespace
