// The end-of-game screen against the local fake of the score service: the run's score is taken
// and its medals too, but the achievements are answered with a 500, so leaving the screen
// queues the achievements and nothing else; and a service that never answers leaves the screen
// drawing and the quit keys working, with nothing of the run lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "../menu/menu_fixture.h"
#include "app/logged_scores.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "fake_service.h"
#include "menu/gameoverscreen.h"
#include "menu/screen_loop.h"
#include "platform/database.h"
#include "platform/keyboard.h"
#include "scores/score_service.h"
#include "session/newgame.h"
#include "session/session_globals.h"

namespace {

using Row = std::tuple<int, int, long long>;  // kind, board, value

class EndOfGameOnline : public MenuTest {
protected:
    void TearDown() override {
        caBundlePath = savedCaBundle;
        screenPassHook = {};
        runAchievementFlags = {};
        medalFlags = {};
        resetScoreServiceSettings();
        MenuTest::TearDown();
    }
    std::string savedCaBundle = caBundlePath;

    // An online player of the fake service, whose run earned one achievement and one medal.
    static void playAsOnlinePlayer(const char* user) {
        caBundlePath = fakeservice::caFile();
        playername = fakeservice::user(user);
        wexoProfileId = 4711;
        autosub = 1;
        scoreServiceOnline = 1;
        runAchievementFlags = {};
        runAchievementFlags[3] = 1;
        medalFlags = {};
        medalFlags[1] = 1;
    }
};

TEST_F(EndOfGameOnline, ATakenScoreAndFailedAchievementsQueueOnlyTheAchievements) {
    fakeservice::use();
    playAsOnlinePlayer("achfail");
    newgame game;
    game.score = 500;
    GameOverScreen screen;
    screenPassHook = [] {
        platform::pressKey(13);
        platform::releaseKey(13);
    };
    screen.createent();
    EXPECT_EQ(screen.Update(game, 100, 3), 1);
    screen.freeall();

    EXPECT_EQ(queue(), (std::vector<Row>{{1, 0, 3}})) << "only the achievements wait for the next try";
    std::vector<std::string> targets;
    for (const fakeservice::Request& r : fakeservice::recorded(playername)) targets.push_back(r.method + " " + r.target);
    EXPECT_EQ(targets, (std::vector<std::string>{"POST /players/4711/high-scores", "POST /players/4711/achievements",
                                                 "POST /players/4711/medals"}));
}

TEST_F(EndOfGameOnline, AnUnansweredRequestKeepsTheScreenDrawingAndTheQuitKeysKeepTheRunQueued) {
    using Clock = std::chrono::steady_clock;
    fakeservice::use();
    scoreServiceTransferTimeoutMs = 5000;
    playAsOnlinePlayer("hang");
    newgame game;
    game.score = 500;
    GameOverScreen screen;
    int framesWhileWaiting = 0;
    Clock::time_point askedAt{};
    bool askedBeforeAnyAnswer = false;
    screenPassHook = [&] {
        if (screen.donesubmit == 0) {
            platform::pressKey(13);
            platform::releaseKey(13);
            return;
        }
        // The service holds the request unanswered from here on; the frames must keep coming.
        if (askedAt != Clock::time_point{} || fakeservice::recorded(playername).empty()) return;
        if (++framesWhileWaiting < 30) return;
        askedAt = Clock::now();
        askedBeforeAnyAnswer = screen.errorID == 0 && screen.submitsuccess == 0;
        platform::pressKey(91);
        platform::pressKey(81);
    };
    screen.createent();
    EXPECT_THROW(screen.Update(game, 100, 3), GameExit);
    const auto quitTook = Clock::now() - askedAt;  // the quit cleared the world: nothing to free

    EXPECT_EQ(framesWhileWaiting, 30);
    EXPECT_TRUE(askedBeforeAnyAnswer) << "the screen stopped drawing while the request waited";
    EXPECT_LT(quitTook, std::chrono::seconds(1));
    EXPECT_EQ(queue(), (std::vector<Row>{{0, 1, 500}, {1, 0, 3}, {2, 0, 1}})) << "the unsent run waits in the queue";
    EXPECT_EQ(fakeservice::recorded(playername).size(), 1u) << "nothing more is sent after the quit";
}

}  // namespace
