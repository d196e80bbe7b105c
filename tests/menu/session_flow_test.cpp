// Whole flows on the null backend: from the title through the map into a session and back, with
// the results recorded in the game database.
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/kept_writes.h"
#include "app/kept_writes_notice.h"
#include "app/level_data.h"
#include "app/logged_scores.h"
#include "app/outer_loop.h"
#include "app/save_check.h"
#include "app/score_tables.h"
#include "app/settings_store.h"
#include "app/settings.h"
#include "app/shutdown.h"
#include "app/startup_state.h"
#include "engine3d/entity.h"
#include "game_process_fixture.h"
#include "menu/titlescreen.h"
#include "menu_fixture.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "scores/score_numbers.h"
#include "session/driver_input.h"
#include "session/newgame.h"
#include "stages/level1a.h"
#include "test_stage.h"

namespace {

constexpr int kPassMs = 17;
constexpr int kMaxPasses = 100000;  // a session still running after this many passes is stuck

class SessionFlow : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        music = 0;
        autosub = 0;
        loadLevelData();
        levelProfiles[0][0].visited = 1;  // 1a visited, not yet saved
        hours = minutes = seconds = 0;
    }

    // One pass of the outer loop, a frame's time after the one before.
    int pass() {
        platform::advanceManualClock(kPassMs);
        return outerLoopPass(*menu, platform::millisecs());
    }
    void hit(int key) {
        platform::pressKey(key);
        EXPECT_EQ(pass(), 0);
        platform::releaseKey(key);
    }
    void passes(int n) {
        for (int i = 0; i < n; ++i) ASSERT_EQ(pass(), 0);
    }

    static void confirmTitle() {
        titlescreen title;
        title.createent();
        platform::pressKey(13);
        EXPECT_EQ(title.Update(), 1);
        platform::releaseKey(13);
        title.freeall();
    }

    // Plays the script into the session that the menu starts, one pass of its loop a frame's
    // time apart; at pass endPass the window loses the focus and the pause menu's quit is
    // confirmed (endPass 0: the session has to end by itself).
    void playSession(const std::string& script, int endPass, std::function<void(newgame&)> each = {},
                     int passMs = kPassMs) {
        player = std::make_unique<driver::InputPlayer>(driver::parseInputScript(script, "test script"));
        sessionPasses = 0;
        menu->sessionPassHook = [this, endPass, each, passMs](newgame& g) {
            ++sessionPasses;
            if (sessionPasses >= kMaxPasses) {
                ADD_FAILURE() << "the session never ended";
                platform::setAppSuspended(true);
                g.pause_confirmquit = 1;
                return;
            }
            platform::advanceManualClock(passMs);
            player->applyThrough(sessionPasses);
            if (each) each(g);
            if (sessionPasses == endPass) {
                platform::setAppSuspended(true);
                g.pause_confirmquit = 1;
            }
            sessionSeconds = g.Minutes * 60 + g.Seconds;
            sessionScore = g.score;
            mapSceneAbsent = menu->cam == nullptr && menu->playerIcon == nullptr && menu->levelIcons[0] == nullptr;
        };
    }

    long long scoreRows(const std::string& table) const { return queryInt("SELECT count(*) FROM " + table); }

    std::unique_ptr<driver::InputPlayer> player;
    int sessionPasses = 0;
    int sessionSeconds = 0;
    long long sessionScore = -1;
    bool mapSceneAbsent = false;
};

TEST_F(SessionFlow, ARunFromTheTitleIsRecordedAndTheMapComesBackAtItsStage) {
    confirmTitle();
    build();
    const std::size_t mapEntities = TEntity::entity_list.size();
    hit(39);  // to 1a
    passes(30);
    hit(13);  // the card of 1a
    ASSERT_EQ(menu->panel.Hidden, 0);
    playSession("1 key 39 down\n200 key 39 up\n200 key 38 down\n400 key 38 up\n", 720);
    hit(13);  // Start
    ASSERT_EQ(menu->beginnewgame, 1);
    for (int i = 0; i < 20 && sessionPasses == 0; ++i) pass();
    platform::setAppSuspended(false);
    ASSERT_EQ(sessionPasses, 720);
    EXPECT_TRUE(mapSceneAbsent) << "the map's scene is released while the session runs";

    EXPECT_EQ(scoreRows("scores"), 1);
    EXPECT_EQ(queryInt("SELECT score FROM scores"), sessionScore);
    EXPECT_EQ(queryInt("SELECT level FROM scores"), 0);
    EXPECT_EQ(levelProfiles[0][0].visited, 1);
    EXPECT_EQ(queryInt("SELECT visited FROM leveldata WHERE level = 0 AND sublevel = 0"), 1) << "leveldata saved";
    EXPECT_GE(sessionSeconds, 10);
    EXPECT_EQ(hours * 3600 + minutes * 60 + seconds, sessionSeconds);
    EXPECT_EQ(queryInt("SELECT seconds FROM setupData") + 60 * queryInt("SELECT minutes FROM setupData"),
              sessionSeconds)
        << "settings saved";
    EXPECT_EQ(menu->levelindex, 0);
    EXPECT_EQ(menu->sublevelindex, 0);
    EXPECT_EQ(menu->camerazoomed, 0);
    EXPECT_FLOAT_EQ(menu->zoomtarget, -300);
    EXPECT_FLOAT_EQ(menu->targetx, -20);
    EXPECT_EQ(menu->panel.Hidden, 1);
    EXPECT_EQ(menu->beginnewgame, 0);
    EXPECT_EQ(menu->fadeout, 0);
    EXPECT_EQ(TEntity::entity_list.size(), mapEntities) << "the session's scene is gone, the map's rebuilt";
    passes(5);
}

TEST_F(SessionFlow, AChallengeRecordSetOfflineLeavesOneQueuedRecordAndEachAchievementOnce) {
    levelProfiles[0][0].exits = 3;
    levelProfiles[0][0].misc = 0;  // the stored record the run beats
    const int board = challengeBoardType(0, 0);
    insertLoggedScore(unloggedScore::Create(0, board, 5));     // an older record of the board
    insertLoggedScore(unloggedScore::Create(1, 0, 7));         // an achievement from before
    // The real stage 1a plays the challenge, aimed and moved by the input script.
    overrideStageCells([](int row, int column) -> std::shared_ptr<borderbase> {
        if (row == 0 && column == 0) return std::make_shared<level1a>();
        if (row > 15 || (row == 15 && column != 0)) return nullptr;
        return std::make_shared<testsupport::TestStage>();
    });
    usejoy = 0;
    keysonly = 0;
    mousetype = 1;  // the ship fires towards the pointer unless the right button is held
    build();
    hit(39);
    passes(30);
    hit(13);
    hit(37);
    hit(37);  // to "challenge"
    hit(13);
    ASSERT_EQ(menu->challengepanel.Hidden, 0);
    hit(37);  // to "Start"
    std::ifstream file(std::string(BLORPTIDE_FIXTURES) + "/input/menu-1a-challenge-survives-to-the-judgement.input");
    ASSERT_TRUE(file) << "input fixture";
    std::stringstream script;
    script << file.rdbuf();
    int verdict = 0, deaths = 0;
    playSession(script.str(), 5560, [&verdict, &deaths](newgame& g) {
        if (g.challengeverdict != 0) verdict = g.challengeverdict;
        if (g.playerdying == 1) ++deaths;
        runAchievementFlags[3] = 1;  // an achievement earned during the run
    });
    hit(13);
    ASSERT_EQ(menu->beginchallengegame, 1);
    for (int i = 0; i < 20 && sessionPasses == 0; ++i) pass();
    platform::setAppSuspended(false);
    ASSERT_EQ(sessionPasses, 5560);
    EXPECT_EQ(deaths, 0) << "the scripted ship survives";
    ASSERT_NE(verdict, 0) << "the challenge was judged";
    EXPECT_GT(levelProfiles[0][0].misc, 0) << "the judged combo beat the stored record";

    std::vector<loggedScore> queued;
    loadLoggedScores(queued);
    int records = 0, achievement3 = 0, achievement7 = 0;
    for (const loggedScore& row : queued) {
        if (row.scoreType == 0 && row.board == board) {
            ++records;
            EXPECT_EQ(row.score, std::stoll(challengeScoreString(0, 0)));
        }
        if (row.scoreType == 1 && row.score == 3) ++achievement3;
        if (row.scoreType == 1 && row.score == 7) ++achievement7;
    }
    EXPECT_EQ(records, 1);
    EXPECT_EQ(achievement3, 1);
    EXPECT_EQ(achievement7, 1);
    EXPECT_EQ(scoreRows("scores"), 1) << "the challenge's score goes into the normal table";
    EXPECT_EQ(menu->challengepanel.Hidden, 0) << "back on the challenge panel";
    EXPECT_EQ(menu->camerazoomed, 1);
    EXPECT_EQ(menu->beginchallengegame, 0);
    runAchievementFlags = {};
}

TEST_F(SessionFlow, WithoutARecordTheAchievementsAreStillQueuedOnce) {
    levelProfiles[0][0].exits = 3;
    build();
    hit(39);
    passes(30);
    hit(13);
    hit(37);
    hit(37);
    hit(13);
    hit(37);
    playSession("", 120, [](newgame&) { runAchievementFlags[5] = 1; });
    hit(13);
    for (int i = 0; i < 20 && sessionPasses == 0; ++i) pass();
    platform::setAppSuspended(false);
    std::vector<loggedScore> queued;
    loadLoggedScores(queued);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].scoreType, 1);
    EXPECT_EQ(queued[0].score, 5);
    runAchievementFlags = {};
}

// The window loses the focus while the pause's audio panel is open: the session shows its
// pause menu again, on its first item, with every pause panel closed.
TEST_F(SessionFlow, LosingTheFocusClosesThePausePanelsAndSelectsTheFirstItem) {
    build();
    hit(39);
    passes(30);
    hit(13);
    int audioHidden = -1, keysHidden = -1, iconselected = -1;
    playSession("", 40, [&](newgame& g) {
        if (sessionPasses == 20) {
            g.enterPause();
            g.pause_iconselected = 2;
            g.pause_audiopanel->Reset();
            platform::setAppSuspended(true);
        } else if (sessionPasses == 21) {
            audioHidden = g.pause_audiopanel->Hidden;
            keysHidden = g.pause_keyspanel->Hidden;
            iconselected = g.pause_iconselected;
            platform::setAppSuspended(false);
        }
    });
    hit(13);
    for (int i = 0; i < 20 && sessionPasses == 0; ++i) pass();
    platform::setAppSuspended(false);
    ASSERT_EQ(sessionPasses, 40);
    EXPECT_EQ(audioHidden, 1);
    EXPECT_EQ(keysHidden, 1);
    EXPECT_EQ(iconselected, 0);
}

TEST_F(SessionFlow, WithFrameSkipAPassRunsAtMostFourTicksAndWithoutItOne) {
    struct Case {
        int skip;
        int passMs;
        int ticksPerPass;
    };
    for (const Case& c : {Case{1, 170, 4}, Case{1, 17, 1}, Case{0, 170, 1}}) {
        extraint1 = c.skip;
        build();
        hit(39);
        passes(30);
        hit(13);
        std::vector<int> updates;
        playSession("", 40,
                    [&updates](newgame& g) {
                        updates.push_back(static_cast<testsupport::TestStage&>(*g.currentStage()).updateCalls);
                    },
                    c.passMs);
        hit(13);
        for (int i = 0; i < 20 && sessionPasses == 0; ++i) pass();
        platform::setAppSuspended(false);
        ASSERT_EQ(updates.size(), 40u);
        EXPECT_EQ(updates[1] - updates[0], c.skip == 1 ? 0 : 1) << "the first pass has no time behind it";
        for (std::size_t i = 2; i < updates.size(); ++i)
            EXPECT_EQ(updates[i] - updates[i - 1], c.ticksPerPass) << c.skip << " " << c.passMs << " pass " << i;
        menu->freeall();
    }
}

// A trap hits the ship whenever it can: the ship is lost four times and the run ends in a game
// over by itself, which the menu records like any other run.
TEST_F(SessionFlow, ARunEndsWhenTheShipDiesAndIsRecorded) {
    build();
    hit(39);
    passes(30);
    hit(13);
    int lives = 0;
    playSession("", 0, [&lives](newgame& g) {
        static_cast<testsupport::TestStage&>(*g.currentStage()).trapHit = 1;
        lives = g.lives;
    });
    hit(13);
    for (int i = 0; i < 20 && sessionPasses == 0; ++i) pass();
    ASSERT_GT(sessionPasses, 0);
    EXPECT_LT(sessionPasses, kMaxPasses);
    EXPECT_EQ(lives, -1);
    EXPECT_EQ(scoreRows("scores"), 1);
    EXPECT_EQ(queryInt("SELECT score FROM scores"), sessionScore);
    EXPECT_EQ(levelProfiles[0][0].visited, 1);
    EXPECT_EQ(menu->beginnewgame, 0);
    EXPECT_EQ(menu->camerazoomed, 0);
    EXPECT_FLOAT_EQ(menu->targetx, -20);
    passes(5);
}


// A run on 1a that ends with the ship's death, a new record and an achievement, through the
// end-of-game screen back to the map.
class UnwritableSaveFlow : public SessionFlow {
protected:
    static constexpr std::int64_t kRunScore = 4321;

    // `each` runs on every pass of the session, after the run's own settings.
    void runToTheEndAndBack(const std::function<void(newgame&)>& each = {}) {
        build();
        hit(39);
        passes(30);
        hit(13);
        playSession("", 0, [each](newgame& g) {
            static_cast<testsupport::TestStage&>(*g.currentStage()).trapHit = 1;
            g.score = kRunScore;
            runAchievementFlags[3] = 1;
            if (each) each(g);
        });
        hit(13);
        for (int i = 0; i < 20 && sessionPasses == 0; ++i) pass();
        runAchievementFlags = {};
    }

    // The game is back on the map and plays on.
    bool backOnTheMap() {
        for (int i = 0; i < 5; ++i)
            if (pass() != 0) return false;
        return sessionPasses > 0 && menu->beginnewgame == 0 && menu->camerazoomed == 0;
    }

    // How many times one frame of the map shows the line.
    int timesTheMapShows(const std::string& line) {
        platform::DrawRecorder recorder;
        menu->draw();
        int told = 0;
        for (const auto& record : recorder.records())
            if (record.text == line) ++told;
        return told;
    }
    int timesTheMapTellsOfKeptResults() {
        return timesTheMapShows("Results are kept until the save file can be written.");
    }

    // Sets or clears the immutable flag of the file and of its write-ahead log; false when it
    // cannot be set (not root, or a file system without the flag).
    bool setImmutable(bool on) {
        bool all = true;
        for (const std::string& file : {path(), path() + "-wal"}) {
            const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
            int flags = 0;
            bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
            if (done && ((flags & FS_IMMUTABLE_FL) != 0) != on) {
                flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
                done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            }
            if (fd >= 0) close(fd);
            all = all && done;
        }
        if (on && !all) setImmutable(false);
        return all;
    }

    std::unique_ptr<platform::Database> otherProgram;  // holds the file in some tests

    // What the run left in the file: its score row, its queued results, its level record.
    std::string runInFile() const {
        return query("SELECT count(*) FROM scores WHERE score = " + std::to_string(kRunScore)) + "|" +
               query("SELECT group_concat(type || ',' || score, ';') FROM loggedScores") + "|" +
               query("SELECT visited FROM leveldata WHERE level = 0 AND sublevel = 0");
    }
    static std::string runSaved() { return "1|1,3;0," + std::to_string(kRunScore) + "|1"; }

    // The file made read-only, closed, and given with its folder to "nobody" when the test
    // runs as root (who writes whatever the permissions say).
    void makeReadOnlyForNobody() {
        settingsDb.reset();
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            ASSERT_NE(nobody, nullptr);
            for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
                ASSERT_EQ(chown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
            ASSERT_EQ(chown(dir.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        ASSERT_EQ(chmod(path().c_str(), 0444), 0);
        std::fflush(nullptr);
    }

    // In the child: runs on as "nobody" when started as root.
    static void becomeNobody() {
        if (geteuid() != 0) return;
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
            setuid(nobody->pw_uid) != 0)
            _exit(4);
    }

    // Runs `run` in a child process as "nobody" (when started as root), with the file opened as
    // start-up opens it, and returns the child's exit code: what `run` returns, 4 when the child
    // could not become "nobody", 10 + n when the game ended with exit code n.
    int exitCodeOfRunAsNobody(const std::function<int()>& run) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) return -1;
        if (child == 0) {
            int code = 0;
            try {
                becomeNobody();
                openSettingsFile(path());
                checkSavesPossible();
                code = run();
            } catch (const GameExit& exit) {
                code = 10 + exit.code;
            } catch (const FatalExit& exit) {
                code = 10 + exit.code;
            }
            _exit(code);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -2;
        return WEXITSTATUS(status);
    }
};

TEST_F(UnwritableSaveFlow, ARunWhileAnotherProgramHoldsTheFileGoesOnAndIsSavedOnceItLetsGo) {
    auto holder = inspect();
    ASSERT_TRUE(holder->execute("BEGIN IMMEDIATE"));
    runToTheEndAndBack();
    EXPECT_TRUE(backOnTheMap());
    EXPECT_EQ(runInFile(), "0||0");
    {
        platform::DrawRecorder recorder;
        menu->draw();
        int told = 0;
        for (const auto& record : recorder.records())
            if (record.text == "Results are kept until the save file can be written.") ++told;
        EXPECT_EQ(told, 1) << "the map tells the player";
    }
    // Once: the line goes after a while and a later kept write does not bring it back.
    for (int i = 0; i < 400 && keptWritesNoticeShowing(); ++i) menu->draw();
    EXPECT_FALSE(keptWritesNoticeShowing());
    insertScore(1, 0, 0);
    EXPECT_FALSE(keptWritesNoticeShowing());
    ASSERT_TRUE(holder->execute("ROLLBACK"));
    holder.reset();
    saveSettings();  // the next save
    EXPECT_EQ(runInFile(), runSaved());
    EXPECT_EQ(scoreRows("scores"), 2) << "the later row too";
    EXPECT_FALSE(writesKept());
}

// Another program shuts the file even to readers from before the map is built until after the
// run: the map's first score read waits for it once, and nothing after it waits again (the
// map's other reads, the run's rows, the rebuilt map, the saves). The map says its boards could
// not be read, and the run goes in with the next save once the program lets go.
TEST_F(UnwritableSaveFlow, ARunWhileAnotherProgramShutsOutReadersWaitsForItOnce) {
    auto holder = inspect();
    ASSERT_TRUE(holder->execute("BEGIN EXCLUSIVE"));
    const std::uint64_t before = platform::Database::busyWaitsRunOut();
    runToTheEndAndBack();
    EXPECT_TRUE(backOnTheMap());
    EXPECT_EQ(platform::Database::busyWaitsRunOut() - before, 1u);
    EXPECT_EQ(timesTheMapShows("Scores could not be read from the save file; the boards show the last ones read."), 1);
    EXPECT_EQ(timesTheMapTellsOfKeptResults(), 1);
    ASSERT_TRUE(holder->execute("ROLLBACK"));
    holder.reset();
    saveSettings();
    EXPECT_EQ(runInFile(), runSaved());
    menu->freeall();
    menu->rebuildScene();
    EXPECT_EQ(menu->gamesplayed, 1) << "the boards are read again";
    EXPECT_EQ(menu->highestScore, kRunScore);
}

// What makes the file stop taking writes once the game has started.
enum class WriteFault {
    // Another program holds a write transaction on the file.
    HeldByAnotherProgram,
    // The file and its write-ahead log refuse writes, even through the connection the game
    // already has open, as they do on a file system that has turned read-only under a running
    // program. A change of permissions would not do that on Linux: an open connection keeps
    // writing after a chmod of the file or of its folder.
    ReadOnlyUnderTheGame,
};

class UnwritableDuringTheRun : public UnwritableSaveFlow, public ::testing::WithParamInterface<WriteFault> {
protected:
    void TearDown() override {
        lift();
        UnwritableSaveFlow::TearDown();
    }

    // False when the fault cannot be made here.
    bool make() {
        if (GetParam() == WriteFault::ReadOnlyUnderTheGame) return setImmutable(true);
        otherProgram = inspect();
        return otherProgram && otherProgram->execute("BEGIN IMMEDIATE");
    }

    void lift() {
        if (GetParam() == WriteFault::ReadOnlyUnderTheGame) {
            setImmutable(false);
            return;
        }
        if (otherProgram) otherProgram->execute("ROLLBACK");
        otherProgram.reset();
    }
};

// The file stops taking writes while the run is on: the end-of-game screen, the return to the
// map and the map itself carry on, the player is told once, and the next save once the file
// takes writes again puts the whole run in it.
TEST_P(UnwritableDuringTheRun, TheRunGoesOnToTheMapAndIsSavedOnceTheFileTakesWritesAgain) {
    bool made = false;
    try {
        runToTheEndAndBack([&](newgame&) {
            if (sessionPasses == 2) made = make();
        });
        if (!made) GTEST_SKIP() << "the fault cannot be made here (it needs root and a file system with the "
                                   "immutable flag)";
        EXPECT_TRUE(backOnTheMap());
        EXPECT_EQ(timesTheMapTellsOfKeptResults(), 1);
    } catch (const FatalExit& exit) {
        FAIL() << "the game ended with exit code " << exit.code;
    } catch (const GameExit& exit) {
        FAIL() << "the game ended with exit code " << exit.code;
    }
    lift();
    EXPECT_EQ(runInFile(), "0||0") << "written while the file refused writes";
    EXPECT_TRUE(writesKept());
    saveSettings();  // the next save
    EXPECT_EQ(runInFile(), runSaved());
    EXPECT_FALSE(writesKept());
}

INSTANTIATE_TEST_SUITE_P(Faults, UnwritableDuringTheRun,
                         ::testing::Values(WriteFault::HeldByAnotherProgram, WriteFault::ReadOnlyUnderTheGame),
                         [](const auto& info) {
                             return info.param == WriteFault::HeldByAnotherProgram ? "HeldByAnotherProgram"
                                                                                  : "ReadOnlyUnderTheGame";
                         });

// The file is read-only from the start (root writes whatever the permissions say, so the run
// is made by "nobody" in a child process then). Codes of the child: 0 played on and saved,
// 2 wrote to the read-only file, 3 still unsaved once writable, 10 + n ended with exit code n.
TEST_F(UnwritableSaveFlow, ARunOnAReadOnlyFileGoesOnAndIsSavedOnceItIsWritable) {
    makeReadOnlyForNobody();
    EXPECT_EQ(exitCodeOfRunAsNobody([this] {
                  runToTheEndAndBack();
                  int code = 0;
                  if (!backOnTheMap()) code = 5;
                  else if (runInFile() != "0||0") code = 2;
                  chmod(path().c_str(), 0644);
                  saveSettings();
                  if (code == 0 && runInFile() != runSaved()) code = 3;
                  return code;
              }),
              0);
    EXPECT_EQ(runInFile(), runSaved());
}

// The file stays read-only until the game is quit: what it could not take waits beside it, and
// the game itself, started again once the file is writable, puts it all in. Codes of the child:
// 0 quit normally, 2 wrote to the read-only file, 5 not back on the map, 6 did not quit, 10 + n
// ended with exit code n.
TEST_F(UnwritableSaveFlow, ARunKeptAtQuitIsSavedByTheNextStart) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY for the game's second start";
    ASSERT_TRUE(std::filesystem::exists(GameProcessTest::game()));
    makeReadOnlyForNobody();
    ASSERT_EQ(exitCodeOfRunAsNobody([this] {
                  runToTheEndAndBack();
                  if (!backOnTheMap()) return 5;
                  if (runInFile() != "0||0") return 2;
                  playername = "kept over";
                  try {
                      quitGame();
                  } catch (const GameExit& exit) {
                      return exit.code == 0 ? 0 : 10 + exit.code;
                  }
                  return 6;  // did not quit
              }),
              0);
    EXPECT_EQ(runInFile(), "0||0");
    const std::string kept = path() + ".kept";
    ASSERT_TRUE(std::filesystem::exists(kept));

    // The next start, in a data folder of its own holding the same two files.
    testsupport::TempDir home, logs;
    const std::string folder = home.path() + "/Blorptide";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(path(), folder + "/ZK3D.dtb");
    std::filesystem::copy_file(kept, folder + "/ZK3D.dtb.kept");
    ASSERT_EQ(chmod((folder + "/ZK3D.dtb").c_str(), 0644), 0);
    {
        GameProcess game(GameProcessTest::game(), home.path(), logs.path());
        ASSERT_TRUE(game.waitForError("title screen", 120000)) << game.errors();
        game.signal(SIGTERM);
        EXPECT_EQ(game.waitExit(30000).value_or(-1000), 0) << game.errors();
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/ZK3D.dtb.kept"));
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(path() + suffix);
        if (std::filesystem::exists(folder + "/ZK3D.dtb" + suffix))
            std::filesystem::copy_file(folder + "/ZK3D.dtb" + suffix, path() + suffix);
    }
    EXPECT_EQ(runInFile(), runSaved());
    EXPECT_EQ(query("SELECT playername FROM setupData WHERE id = 1"), "kept over");
}

}  // namespace
