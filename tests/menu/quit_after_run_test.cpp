// A close request or the quit keys on each screen after a run or a challenge, with a profile and
// a score service that cannot be reached: what the run earned is in the file when the game has
// ended (its score row, its play time in the settings row, and in the queue what the service did
// not take). Each case runs the menu in a child process that the game's ending ends, as it ends
// the game, and the file is read afterwards.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/level_data.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "app/text_numbers.h"
#include "menu_fixture.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "scores/score_numbers.h"
#include "scores/service_settings.h"
#include "session/newgame.h"

namespace {

using Row = std::tuple<int, int, long long>;  // kind, board, value

constexpr std::int64_t kQuitRunScore = 4321;
constexpr int kQuitRunMinutes = 2, kQuitRunSeconds = 5;
constexpr int kQuitRunPasses = 60;  // passes of play before the session is ended

// What a frame of the screens after the run does: nothing yet, quit, or quit because the case
// went wrong (it is not on the screen it is about).
enum class AtFrame { Wait, Quit, WrongScreen };

// How the child ended (its exit code).
enum QuitOutcome { QuitOnTheScreen = 0, QuitNever = 1, QuitOnAnotherScreen = 2, QuitEndedOtherwise = 3 };

constexpr int kQuitRunMaxFrames = 5000;  // a screen still running after this many frames is stuck

// A port on this machine that takes connections and never answers: a request to it stays out
// until its time-out.
class SilentListener {
public:
    SilentListener() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd_, 4) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() {
        if (fd_ >= 0) close(fd_);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    int port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

class QuitAfterRun : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        music = 0;
        loadLevelData();
        levelProfiles[0][0].visited = 1;
        hours = minutes = seconds = 0;
        // A player with a profile, sending automatically to a service where nothing listens.
        resetScoreServiceSettings();
        scoreServiceHost = "127.0.0.1:1";
        scoreServiceConnectTimeoutMs = 2000;
        playername = "nobody listens";
        wexoProfileId = 4711;
        autosub = 1;
        scoreServiceOnline = 1;
        runAchievementFlags = {};
        medalFlags = {};
        build();
    }
    void TearDown() override {
        resetScoreServiceSettings();
        runAchievementFlags = {};
        medalFlags = {};
        MenuTest::TearDown();
    }

    // Starts a run or a challenge of a stage straight from the map's fields and plays it for a
    // while; the session then ends as the pause menu's quit ends it (a run as a game over) or,
    // with `completed`, without the game over, which on the last level leads to the end screen.
    // `screenFrame` runs at the start of every frame of the screens after the run and says when
    // to quit. Returns the child's QuitOutcome.
    int quitAfter(bool challenge, int levelIndex, bool completed, const std::function<AtFrame(int frame)>& screenFrame,
                  bool keys) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) return -1;
        if (child == 0) _exit(runInChild(challenge, levelIndex, completed, screenFrame, keys));
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -2;
        return WEXITSTATUS(status);
    }

    bool earnsAchievementAndMedal = false;  // achievement 5 and medal 2, during the run
    // When above 0: the window is closed this long after the session's end, from another thread,
    // while a request is out (no screen frame has run and the service has not failed).
    int closeWhileRequestOutMs = 0;


    // The run's score rows and its play time as the settings row holds it.
    void expectScoreRowAndPlayTime() const {
        EXPECT_EQ(queryInt("SELECT count(*) FROM scores WHERE score = " + std::to_string(kQuitRunScore)), 1)
            << "the run's score row";
        EXPECT_EQ(queryInt("SELECT minutes FROM setupData") * 60 + queryInt("SELECT seconds FROM setupData"),
                  kQuitRunMinutes * 60 + kQuitRunSeconds)
            << "the run's play time";
    }

private:
    int runInChild(bool challenge, int levelIndex, bool completed, const std::function<AtFrame(int)>& screenFrame,
                   bool keys) const {
        int passes = 0;
        bool sessionOver = false;
        const bool earns = earnsAchievementAndMedal;
        const int closeAfterMs = closeWhileRequestOutMs;
        menu->sessionPassHook = [&](newgame& g) {
            platform::advanceManualClock(17);
            g.score = kQuitRunScore;
            g.Minutes = kQuitRunMinutes;
            g.Seconds = kQuitRunSeconds;
            g.timeticker = 0;
            if (earns) {
                runAchievementFlags[5] = 1;
                medalFlags[2] = 1;
            }
            if (++passes < kQuitRunPasses) return;
            if (challenge) g.challenge_hasSetHighScore = 1;
            if (closeAfterMs > 0) {
                std::thread([closeAfterMs] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(closeAfterMs));
                    platform::postCloseRequest();
                }).detach();
            }
            if (!completed) platform::setAppSuspended(true);
            g.pause_confirmquit = 1;
            sessionOver = true;
        };
        int frame = 0;
        AtFrame asked = AtFrame::Wait;
        screenPassHook = [&] {
            if (!sessionOver) return;
            platform::setAppSuspended(false);  // the focus is back once the session is over
            if (asked != AtFrame::Wait) return;
            asked = ++frame > kQuitRunMaxFrames ? AtFrame::WrongScreen : screenFrame(frame);
            if (asked == AtFrame::Wait) return;
            if (keys) {
                platform::pressKey(91);
                platform::pressKey(81);
            } else {
                platform::postCloseRequest();
            }
        };
        menu->levelindex = levelIndex;
        menu->sublevelindex = 0;
        menu->intrainingarea = menu->insetuparea = menu->inscoresarea = 0;
        (challenge ? menu->beginchallengegame : menu->beginnewgame) = 1;
        menu->fadeout = 1;
        menu->fadealpha = 1.2f;
        // The game's ending ends the child where it stands: unwinding would free the session's
        // entities a second time, after the ending cleared the world.
        setGameExitHook([&asked, &frame, closeAfterMs](int code) {
            std::fflush(nullptr);
            if (code != 0) _exit(QuitEndedOtherwise);
            if (closeAfterMs > 0) _exit(frame == 0 && scoreServiceOnline == 1 ? QuitOnTheScreen : QuitOnAnotherScreen);
            _exit(asked == AtFrame::Quit ? QuitOnTheScreen : QuitOnAnotherScreen);
        });
        // One pass of the menu: the session and the screens after it run inside it.
        platform::advanceManualClock(17);
        menu->Update();
        return QuitNever;
    }
};

// The challenge record screen's result frames after a failed send (no achievements, so the
// record is the one request): the record waits in the queue.
TEST_F(QuitAfterRun, OnTheChallengeRecordsResultTheRecordIsQueuedAndTheScoreRowWritten) {
    levelProfiles[0][0].misc = 37;
    const int board = challengeBoardType(0, 0);
    const std::int64_t record = textToInt64(challengeScoreString(0, 0));
    for (const bool keys : {false, true}) {
        SCOPED_TRACE(keys ? "the quit keys" : "a close request");
        // The result frames are the first frames of a screen after a challenge; the send failed.
        const auto onTheResult = [](int frame) {
            if (frame < 60) return AtFrame::Wait;
            return scoreServiceOnline == 0 ? AtFrame::Quit : AtFrame::WrongScreen;
        };
        EXPECT_EQ(quitAfter(true, 0, false, onTheResult, keys), QuitOnTheScreen);
        EXPECT_EQ(queue(), (std::vector<Row>{{0, board, record}}));
        expectScoreRowAndPlayTime();
        auto db = inspect();
        for (const char* sql :
             {"DELETE FROM scores", "DELETE FROM loggedScores", "UPDATE setupData SET minutes = 0, seconds = 0"})
            ASSERT_TRUE(db->execute(sql));
    }
}

// The window closed while the challenge's achievements are out, before any screen: the record
// and the achievements wait in the queue.
TEST_F(QuitAfterRun, WhileTheChallengesAchievementsAreOutTheRecordAndAchievementsAreQueued) {
    const SilentListener silent;
    ASSERT_GT(silent.port(), 0);
    scoreServiceHost = "127.0.0.1:" + std::to_string(silent.port());
    scoreServiceTransferTimeoutMs = 20000;
    // Any readable bundle of certificate authorities lets the transfer reach its handshake.
    caBundlePath = "/etc/ssl/certs/ca-certificates.crt";
    if (access(caBundlePath.c_str(), R_OK) != 0) GTEST_SKIP() << "no bundle of certificate authorities here";
    levelProfiles[0][0].misc = 37;
    earnsAchievementAndMedal = true;
    closeWhileRequestOutMs = 300;
    EXPECT_EQ(quitAfter(true, 0, false, [](int) { return AtFrame::WrongScreen; }, false), QuitOnTheScreen);
    EXPECT_EQ(queue(), (std::vector<Row>{{0, challengeBoardType(0, 0), 37}, {1, 0, 5}}));
    expectScoreRowAndPlayTime();
}

// The end-of-game statistics after the score, achievements and medals failed to go out.
TEST_F(QuitAfterRun, OnTheStatisticsAfterAFailedSendTheRunsResultsAreQueuedAndTheScoreRowWritten) {
    earnsAchievementAndMedal = true;
    // The screen is confirmed on every frame until its send has failed, then left alone.
    int failedAt = 0;
    EXPECT_EQ(quitAfter(false, 0, false,
                        [&failedAt](int frame) {
                            if (scoreServiceOnline == 1) {
                                platform::pressKey(13);
                                platform::releaseKey(13);
                                return AtFrame::Wait;
                            }
                            if (failedAt == 0) failedAt = frame;
                            return frame == failedAt + 10 ? AtFrame::Quit : AtFrame::Wait;
                        },
                        false),
              QuitOnTheScreen);
    EXPECT_EQ(queue(), (std::vector<Row>{{0, 1, kQuitRunScore}, {1, 0, 5}, {2, 0, 2}}));
    expectScoreRowAndPlayTime();
}

// The end screen of the last level, before the end-of-game screen could send anything.
TEST_F(QuitAfterRun, OnTheEndScreenTheRunsResultsAreQueuedAndTheScoreRowWritten) {
    earnsAchievementAndMedal = true;
    platform::DrawRecorder recorder;  // the end screen draws no "Game Over"
    const auto onTheEndScreen = [&recorder] {
        return std::none_of(recorder.records().begin(), recorder.records().end(),
                            [](const platform::DrawRecord& r) { return r.text == "Game Over"; });
    };
    const auto atFrame = [&](int frame) {
        if (frame < 20) return AtFrame::Wait;
        return onTheEndScreen() ? AtFrame::Quit : AtFrame::WrongScreen;
    };
    EXPECT_EQ(quitAfter(false, 14, true, atFrame, true), QuitOnTheScreen);
    EXPECT_EQ(queue(), (std::vector<Row>{{0, 1, kQuitRunScore}, {1, 0, 5}, {2, 0, 2}}));
    expectScoreRowAndPlayTime();
}

}  // namespace
