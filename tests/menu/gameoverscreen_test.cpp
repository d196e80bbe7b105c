// The end-of-game screen on the null backend: the game database, a finished session, and the
// player's confirmations played in frame by frame. The score service stays unreachable here, so
// every result takes the queue.
#include "menu/gameoverscreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "app/logged_scores.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "menu/screen_loop.h"
#include "menu_fixture.h"
#include "platform/database.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "session/newgame.h"
#include "session/session_globals.h"

namespace {

using Row = std::tuple<int, int, long long>;  // kind, board, value

// Every test starts with auto-submit on, no profile, the score service unreachable, empty run and
// medal flags, and a game of 500 points at 3:07.
class EndOfGame : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        screenPassHook = {};
        autosub = 1;
        wexoProfileId = 0;
        scoreServiceOnline = 0;
        runAchievementFlags = {};
        medalFlags = {};
        game.score = 500;
        game.Minutes = 3;
        game.Seconds = 7;
    }
    void TearDown() override {
        runAchievementFlags = {};
        medalFlags = {};
        MenuTest::TearDown();
    }

    // Runs the screen to its end; each(frame) runs at the start of every frame (from 1).
    int run(std::int64_t best, const std::function<void(int)>& each) {
        int frame = 0;
        screenPassHook = [&] { each(++frame); };
        screen.createent();
        const int result = screen.Update(game, best, 3);
        screen.freeall();
        frames = frame;
        return result;
    }
    // A press and release of key 13, made once per call.
    static void confirm() {
        platform::pressKey(13);
        platform::releaseKey(13);
    }

    newgame game;
    GameOverScreen screen;
    int frames = 0;
};

// Rows are (kind, board, value). For "record": 500 beats the best of 100, so the older board-1 row
// (0, 1, 5) is replaced by (0, 1, 500) rather than added to. Run flags 3 and 7 become kind-1 rows
// and medals 1 and 50 kind-2 rows, beside the kept (1, 0, 2). An expert record replaces board 2
// instead. A score equal to or below the best replaces nothing.
TEST_F(EndOfGame, LeavingQueuesWhatWasNotSentAndAScoreOnlyWhenItIsANewRecord) {
    struct Case {
        const char* what;
        std::int64_t score, best;
        int expert;
        int online;  // the service taken as reachable: the first confirmation tries to send
        std::vector<Row> expected;
    };
    // Queued before the run: an older record of each board and an achievement.
    const std::vector<Row> before = {{0, 1, 5}, {0, 2, 9}, {1, 0, 2}};
    const Case cases[] = {
        {"record", 500, 100, 0, 0, {{0, 1, 500}, {0, 2, 9}, {1, 0, 2}, {1, 0, 3}, {1, 0, 7}, {2, 0, 1}, {2, 0, 50}}},
        {"expert record", 500, 100, 1, 0, {{0, 1, 5}, {0, 2, 500}, {1, 0, 2}, {1, 0, 3}, {1, 0, 7}, {2, 0, 1}, {2, 0, 50}}},
        {"equal to best", 100, 100, 0, 0, {{0, 1, 5}, {0, 2, 9}, {1, 0, 2}, {1, 0, 3}, {1, 0, 7}, {2, 0, 1}, {2, 0, 50}}},
        {"below best", 50, 100, 0, 0, {{0, 1, 5}, {0, 2, 9}, {1, 0, 2}, {1, 0, 3}, {1, 0, 7}, {2, 0, 1}, {2, 0, 50}}},
        {"record, sending fails", 500, 100, 0, 1,
         {{0, 1, 500}, {0, 2, 9}, {1, 0, 2}, {1, 0, 3}, {1, 0, 7}, {2, 0, 1}, {2, 0, 50}}},
        {"below best, sending fails", 50, 100, 0, 1,
         {{0, 1, 5}, {0, 2, 9}, {1, 0, 2}, {1, 0, 3}, {1, 0, 7}, {2, 0, 1}, {2, 0, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share the database, so the table is emptied and reseeded each time.
        exec("DELETE FROM loggedScores");
        for (const auto& [kind, board, value] : before) insertLoggedScore(unloggedScore::Create(kind, board, value));
        runAchievementFlags = {};
        runAchievementFlags[3] = runAchievementFlags[7] = 1;
        medalFlags = {};
        medalFlags[1] = medalFlags[50] = 1;
        game.score = c.score;
        game.expertmode = c.expert;
        scoreServiceOnline = c.online;
        // The profile id follows online, so the online cases have a profile to send under.
        wexoProfileId = c.online;
        // A fresh screen per case, so no phase or fade state carries over.
        screen = GameOverScreen{};
        int leftAt = 0;
        EXPECT_EQ(run(c.best, [&](int frame) {
                      // leftAt records the first frame with fadeout at 1. Confirming on every
                      // frame drives the screen through all its phases.
                      if (screen.fadeout == 1 && leftAt == 0) leftAt = frame;
                      confirm();
                  }),
                  1);
        EXPECT_EQ(queue(), c.expected);
        EXPECT_EQ(screen.finished, 1);
        EXPECT_GE(screen.fadeoutalpha, 1.0f);
        // leftAt is the first frame of the closing fade, and the loop ends nine frames later.
        EXPECT_EQ(frames - leftAt, 9) << "ten frames of closing fade, the last one ends the loop";
        // Only the online cases try to send, and the refused request leaves errorID at 1 and turns
        // the service flag back to 0.
        EXPECT_EQ(screen.donesubmit, c.online);
        EXPECT_EQ(screen.errorID, c.online) << "the stand-in service refuses every request";
        EXPECT_EQ(scoreServiceOnline, 0);
    }
}

// Confirms through the flash. At phase1timer 5, with the title still at 0, it confirms once, and
// at 6 it checks that all ten lines are fully opaque. After that it confirms again to leave.
TEST_F(EndOfGame, AConfirmationWhileTheLinesAppearShowsAllTenAtOnce) {
    bool checked = false;
    run(100, [&](int) {
        if (screen.phase == 0 || screen.fadeout == 1) return confirm();
        if (screen.phase1timer == 5 && screen.titlealpha == 0) return confirm();
        if (screen.phase1timer == 6 && !checked) {
            checked = true;
            for (float a : {screen.titlealpha, screen.scorealpha, screen.timealpha, screen.levelsalpha,
                            screen.heartsalpha, screen.enemiesalpha, screen.bulletsalpha, screen.earthalpha,
                            screen.finishalpha, screen.challengealpha})
                EXPECT_FLOAT_EQ(a, 1.0f);
            EXPECT_EQ(screen.fadeout, 0) << "the first confirmation only shows the lines";
        }
        if (screen.phase1timer > 6) confirm();
    });
    EXPECT_TRUE(checked);
}

// The confirmation at frame 2 cuts the flash short, and phase 1 begins about frame 103.
// Confirmations resume only once phase1timer passes 320, so the screen ends after the statistics
// have run.
TEST_F(EndOfGame, AnEarlyConfirmationEndsTheFlashSoonerAndTheScreenWaitsForTheStatistics) {
    int phase1From = 0;
    run(100, [&](int frame) {
        if (frame == 2) confirm();
        if (screen.phase == 1 && phase1From == 0) phase1From = frame;
        if (screen.phase == 1 && screen.phase1timer > 320) confirm();
    });
    EXPECT_NEAR(phase1From, 103, 2) << "100 frames of fade after the jump to frame 100";
}

// The message appears only when all three hold: profile 5, auto-submit on, and 500 above the
// highscore of 100. Each other case turns off one of them. One frame is drawn under a recorder and
// its text records are searched.
TEST_F(EndOfGame, TheConnectionLinesShowWithAProfileAutoSubmitOnAndANewRecordOffline) {
    struct Case {
        int profile, autosubmit;
        std::int64_t score;
        bool lines;
    };
    for (const Case& c : {Case{5, 1, 500, true}, Case{0, 1, 500, false}, Case{5, 0, 500, false},
                          Case{5, 1, 100, false}}) {
        wexoProfileId = c.profile;
        autosub = c.autosubmit;
        game.score = c.score;
        GameOverScreen s;
        // highscore is set before createent.
        s.highscore = 100;
        s.createent();
        platform::DrawRecorder recorder;
        s.drawFrame(game);
        bool shown = false;
        for (const platform::DrawRecord& r : recorder.records())
            shown = shown || (r.kind == platform::DrawKind::Text && r.text == "Can't connect to score server. your score");
        EXPECT_EQ(shown, c.lines) << c.profile << " " << c.autosubmit << " " << c.score;
        s.freeall();
    }
}

// A close request or the quit keys queue the run's results before the program ends; what was
// already queued by leaving is not queued again.
class EndOfGameQuit : public EndOfGame {
protected:
    // Confirms on every frame while confirming is set, until now() asks for the ending.
    void quitWhen(const std::function<bool()>& now, bool keys, bool confirming) {
        // Seeds run flag 4, medal 44 and an older board-1 row. These are the results the ending
        // must queue.
        runAchievementFlags[4] = 1;
        medalFlags[44] = 1;
        insertLoggedScore(unloggedScore::Create(0, 1, 5));
        // asked makes the ending request happen once. After that the hook does nothing.
        bool asked = false;
        // Either keys 91 and 81 are held together or a close request is posted. Either way the run
        // must end by throwing GameExit.
        EXPECT_THROW(run(100,
                         [&](int) {
                             if (asked) return;
                             if (now()) {
                                 asked = true;
                                 if (keys) {
                                     platform::pressKey(91);
                                     platform::pressKey(81);
                                 } else {
                                     platform::postCloseRequest();
                                 }
                             } else if (confirming) {
                                 confirm();
                             }
                         }),
                     GameExit);
        // The 500 record replaces the board-1 row, and flag 4 and medal 44 appear once each. In
        // the closing-fade case, where leaving has already queued them, this shows they are not
        // queued twice.
        const std::vector<Row> expected = {{0, 1, 500}, {1, 0, 4}, {2, 0, 44}};
        EXPECT_EQ(queue(), expected);
    }
};

TEST_F(EndOfGameQuit, ACloseRequestDuringTheStatistics) {
    // Asks to close in the statistics phase at phase1timer 30, without any confirmation before it.
    quitWhen([&] { return screen.phase == 1 && screen.phase1timer == 30; }, false, false);
}

TEST_F(EndOfGameQuit, TheQuitKeysDuringTheFlash) {
    // Holds the quit keys at phase0timer 40, still during the flash.
    quitWhen([&] { return screen.phase0timer == 40; }, true, false);
}

TEST_F(EndOfGameQuit, ACloseRequestDuringTheClosingFade) {
    // Confirming lets the screen reach its closing fade before the close request.
    quitWhen([&] { return screen.fadeout == 1; }, false, true);
}

}  // namespace
