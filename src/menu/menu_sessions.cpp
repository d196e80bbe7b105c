// The second half of the menu's pass: a requested session is started once the fade covers the
// screen, run to its end in a loop of its own, and its results recorded; the enemy gallery and
// the tags upload and the profile sync are run from here too.
#include <string>
#include <vector>

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/frame_clock.h"
#include "app/level_data.h"
#include "app/level_profiles.h"
#include "app/run_results_owed.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/shutdown.h"
#include "app/sound_helpers.h"
#include "app/startup_state.h"
#include "app/text_numbers.h"
#include "engine3d/commands.h"
#include "menu/bestiary.h"
#include "menu/newmenu.h"
#include "menu/screen_loop.h"
#include "menu/endscreen.h"
#include "menu/gameoverscreen.h"
#include "menu/introscreen.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/log.h"
#include "platform/mouse.h"
#include "platform/window.h"
#include "scores/score_numbers.h"
#include "scores/score_service.h"
#include "scores/service_wait.h"
#include "session/newgame.h"
#include "session/session_globals.h"
#include "session/session_runner.h"

namespace {

// Passed to runSession as an int and cast back there.
enum class SessionKind { Challenge, Run, Tutorial };

// Session level used for the tutorial. A run that ends on kLastLevel without a game over shows the
// end screen.
constexpr int kTutorialLevel = 16;
constexpr int kLastLevel = 15;
constexpr int kDiscardedJoyButtons = 16;

// Buttons 0 to 15 are each polled and the result dropped, so presses made during a screen are not
// seen afterwards.
void discardJoyButtons() {
    for (int button = 0; button < kDiscardedJoyButtons; ++button) platform::joyHit(button, joystickport);
}

// Keyboard, mouse and gamepad hits dropped, so nothing pressed during a screen acts on the map.
void menuSessionsForgetInput() {
    platform::flushKeys();
    platform::flushMouse();
    discardJoyButtons();
}

// Pauses the channel only when it is playing; a stopped or paused channel is left alone.
void menuSessionsPauseIfPlaying(TBassStream stream) {
    if (platform::audioChannelIsActive(stream) == platform::AudioActivity::Playing) platform::audioChannelPause(stream);
}

// The close request and the quit keys, answered by every loop the menu runs.
void answerQuit() {
    // Runs on every pass of every loop here. A close request goes to quitGame before the quit keys
    // are checked.
    if (platform::appCloseRequested()) quitGame();
    checkQuitKeys();
}

// Draws one frame, a black screen with the text centred at 400, 300 scaled, before the
// after-session handlers start saving.
void showSavingFrame() {
    RenderWorld();
    Begin2D();
    resetDrawState();
    platform::setColour(0, 0, 0);
    platform::drawRect(0, 0, static_cast<float>(platform::graphicsWidth()), static_cast<float>(platform::graphicsHeight()));
    platform::setColour(255, 255, 255);
    platform::setImageFont(fontSmall);
    drawText("saving...", 400 * screenScaleX, 300 * screenScaleY, 1);
    End2D();
    platform::flip();
}

}  // namespace

// Optional callback run on each pass of runScreenFrames and on each stage of the profile sync
// wait. It is empty unless set.
std::function<void()> screenPassHook;

// over is checked before every frame, so a screen already done draws nothing. On each pass the
// hook runs first, then the frame, then the quit checks.
void runScreenFrames(const std::function<bool()>& over, const std::function<void()>& frame) {
    while (!over()) {
        if (screenPassHook) screenPassHook();
        frame();
        answerQuit();
    }
}

void newmenu::startSessions() {
    // A fade alpha of 1.1 or more means the screen is covered. The challenge needs only this, the
    // run also needs to be outside the training, setup and scores areas, and the tutorial needs
    // the training area. The gallery ignores the fade.
    const bool covered = fadealpha >= 1.1f;
    if (beginchallengegame == 1 && covered) runSession(static_cast<int>(SessionKind::Challenge));
    if (beginnewgame == 1 && covered && intrainingarea == 0 && insetuparea == 0 && inscoresarea == 0)
        runSession(static_cast<int>(SessionKind::Run));
    if (begintutorailgame == 1 && covered && intrainingarea == 1) runSession(static_cast<int>(SessionKind::Tutorial));
    if (dobestiary == 1) runGallery();
}

void newmenu::runIntro() {
    // Starts the music looping only when music is above 0. The intro screen then runs in its own
    // loop until done is set.
    if (music > 0) platform::audioChannelPlay(menumusic2, true);
    introscreen intro;
    intro.createent();
    runScreenFrames([&] { return intro.done != 0; }, [&] {
        RenderWorld();
        Begin2D();
        intro.Update();
        End2D();
        platform::flip();
    });
    intro.Free();
    platform::flushKeys();
    platform::flushMouse();
    if (usejoy == 1) discardJoyButtons();
    menuSessionsPauseIfPlaying(menumusic2);
}

void newmenu::runSession(int kindValue) {
    const auto kind = static_cast<SessionKind>(kindValue);
    // The menu scene is freed before the runner is built, and the tutorial shows the intro first.
    if (kind != SessionKind::Tutorial) playSound(yes3snd, 1, 1);
    bulletsSpawned = 0;
    menuSessionsPauseIfPlaying(menumusic);
    if (kind == SessionKind::Tutorial) gamePaused = 0;
    freeall();
    if (kind == SessionKind::Tutorial) runIntro();

    // Runs and challenges play levelindex + 1; for example, map index 0 is level 1. Only a
    // challenge sets practice, and only a run carries expertmode.
    const int level = kind == SessionKind::Tutorial ? kTutorialLevel : levelindex + 1;
    const int variant = kind == SessionKind::Tutorial ? 0 : sublevelindex;
    const int practice = kind == SessionKind::Challenge ? 1 : 0;
    const int expertFlag = kind == SessionKind::Run ? expertmode : 0;
    SessionRunner runner(level, variant, practice, expertFlag);
    newgame& g = runner.game();
    resetFrameClock();

    bool finished = false;
    while (!finished) {
        if (sessionPassHook) sessionPassHook(g);
        const int now = platform::millisecs();
        const int elapsed = frameClockElapsed(now);
        // Losing the focus pauses the session on its pause menu, whatever panel was open.
        if (platform::appSuspended()) {
            gamePaused = 1;
            if (kind != SessionKind::Tutorial) muteMusic(g.currenttrack);
            g.pause_iconselected = 0;
            g.hidePausePanels();
        }
        answerQuit();
        // A confirmed quit from pause ends the loop after the runner quits. A run is marked
        // gameover 1, so afterRun skips the end screen.
        if (gamePaused == 1 && g.pause_confirmquit == 1) {
            finished = true;
            if (kind == SessionKind::Run) g.gameover = 1;
            runner.quit();
            showSavingFrame();
            break;
        }
        const long long due = frameClockTicks(elapsed);
        if (extraint1 == 1) {
            // With extraint1 at 1, each pass runs the ticks due, capped at maxticks; for example,
            // 5 due with maxticks 3 gives 3 updates. update returns false at the session's end,
            // which stops the loop.
            for (long long t = 0; t < due && t < maxticks && !finished; ++t) finished = !runner.update();
            if (due < 1 && !finished) runner.draw();
        } else {
            finished = !runner.update();
            if (!finished) runner.draw();
        }
    }
    // Cleared so the menu does not start paused after a pause-menu quit or a suspension.
    gamePaused = 0;

    switch (kind) {
        case SessionKind::Challenge: afterChallenge(runner); break;
        case SessionKind::Run: afterRun(runner); break;
        case SessionKind::Tutorial: afterTutorial(runner); break;
    }
}

// The results are made owed before any network call, so a failure or a quit cannot lose them.
// autosub 0 keeps the service offline for the whole handler.
void newmenu::afterChallenge(SessionRunner& runner) {
    newgame& g = runner.game();
    levelindex = g.level - 1;
    sublevelindex = g.sublevel;
    if (autosub == 0) scoreServiceOnline = 0;
    // From here the challenge's results are owed to the save file: a quit while a request is out
    // or on the record screen keeps them (quitGame settles), and leaving settles them below.
    const std::vector<int> achieved = achievementIndexArray(runAchievementFlags);
    const bool record = g.challenge_hasSetHighScore == 1;
    const int board = record ? challengeBoardType(levelindex, sublevelindex) : 0;
    const std::string text = record ? challengeScoreString(levelindex, sublevelindex) : std::string();
    if (record) oweQueuedScore(board, textToInt64(text));
    oweQueuedAchievements(achieved);
    oweScoreRow(g.score, levelindex, sublevelindex, false);
    owePlayTime(g.Minutes, g.Seconds);
    // Achievements are posted only when online and when there are any. A failure sets the service
    // offline, so the score submission below is skipped and the results stay owed.
    if (scoreServiceOnline == 1 && !achieved.empty()) {
        platform::printLine("submitting achievements...");
        std::string error;
        if (postAchievements(error, playername, playerpassword, wexoProfileId, achieved, caBundlePath) == 1) {
            platform::printLine("success!");
            forgiveOwed(OwedResult::QueuedAchievements);
        } else {
            platform::printLine("failed! logging achievement");
            scoreServiceOnline = 0;
        }
    }
    if (autosub == 0) scoreServiceOnline = 0;
    if (record) {
        platform::printLine("set new challenge high score: " + std::to_string(levelindex) + ":" +
                            std::to_string(sublevelindex));
        platform::printLine("boardID: " + std::to_string(board));
        platform::printLine("prepared string: " + text);
        if (scoreServiceOnline == 1) {
            // A submit screen result of 1 forgives the queued score; any other result keeps it
            // owed and ends online work.
            if (submitScoreScreen(levelindex, sublevelindex, text, board) == 1) forgiveOwed(OwedResult::QueuedScore);
            else scoreServiceOnline = 0;
        }
    }
    // Writes whatever is still owed before the scene is rebuilt and the settings saved.
    settleRunResults();
    kioskmoderesettime = 0;
    runner.finish();
    rebuildScene();
    restartMenuMusic();
    saveLevelData();
    saveSettings();
    fadeout = 0;
    // Clearing the flag stops startSessions from starting the challenge again on the next pass.
    beginchallengegame = 0;
    menuSessionsForgetInput();
}

void newmenu::afterRun(SessionRunner& runner) {
    newgame& g = runner.game();
    platform::flushKeys();
    levelindex = g.level - 1;
    sublevelindex = g.sublevel;
    // The stage is marked visited, and the camera target moved to it, only when both indices fall
    // in the profile table's range.
    if (levelindex >= 0 && levelindex < kProfileLevels && sublevelindex >= 0 && sublevelindex < kProfileVariants) {
        levelProfiles[static_cast<std::size_t>(levelindex)][static_cast<std::size_t>(sublevelindex)].visited = 1;
        const auto& p = points[static_cast<std::size_t>(levelindex)][static_cast<std::size_t>(sublevelindex)];
        if (p) {
            targetx = p->x;
            targety = p->y;
        }
    }
    camerazoomed = 0;
    zoomtarget = -300;
    // The run's row and play time are written now, in one transaction; what the service may still take stays
    // owed until the end-of-game screen is left, so a quit on the end screen or on the
    // statistics keeps it (quitGame settles).
    oweScoreRow(g.score, levelindex, sublevelindex, expertmode == 1);
    owePlayTime(g.Minutes, g.Seconds);
    settleRunResults();
    // The best score is taken from the figures read when the scene was last built, before this
    // run's row is seen. The end-of-game screen gets that value.
    const std::int64_t best = expertmode == 1 ? highestexpertscore : highestScore;
    GameOverScreen::oweRunResults(g, best);
    runner.finish();
    if (music > 0) platform::audioChannelPlay(menumusic2, true);
    // The end screen shows only when the last level was reached without a game over.
    if (g.level == kLastLevel && g.gameover == 0) {
        endscreen screen;
        screen.createent(g.sublevel, g.levelsCompleted, expertmode);
        runScreenFrames([&] { return screen.done != 0; }, [&] {
            // While suspended, the music slides to silence; otherwise its volume is set back to
            // the music setting on every frame.
            if (platform::appSuspended() && music > 0) platform::audioChannelSlideVolume(menumusic2, 0, 1);
            else platform::audioChannelSetVolume(menumusic2, music);
            RenderWorld();
            Begin2D();
            screen.Update();
            End2D();
            platform::flip();
        });
        screen.Free();
        menuSessionsForgetInput();
    }
    menuSessionsPauseIfPlaying(menumusic2);
    platform::flushKeys();
    GameOverScreen over;
    over.createent();
    // The end-of-game screen gets the game, the earlier best and the highest level from the score
    // table.
    over.Update(g, best, toplevel);
    over.freeall();
    rebuildScene();
    restartMenuMusic();
    kioskmoderesettime = 0;
    saveLevelData();
    saveSettings();
    panel.hide();
    helppanel.Reset();
    fadeout = 0;
    // Clearing the flag stops startSessions from starting a new run on the next pass.
    beginnewgame = 0;
    menuSessionsForgetInput();
}

void newmenu::afterTutorial(SessionRunner& runner) {
    platform::flushKeys();
    levelindex = 0;
    sublevelindex = 0;
    if (points[0][0]) {
        targetx = points[0][0]->x;
        targety = points[0][0]->y;
    }
    camerazoomed = 0;
    zoomtarget = -300;
    runner.finish();
    // createent builds the start marker only while this is 0, so the rebuilt map no longer shows
    // it.
    levelProfiles[0][0].visited = 1;  // this opens the map
    rebuildScene();
    kioskmoderesettime = 0;
    restartMenuMusic();
    saveLevelData();
    saveSettings();
    tutorialpanel.hide();
    panel.hide();
    helppanel.Reset();
    fadeout = 0;
    begintutorailgame = 0;
    helppanel.scaleheader();
    // The help panel is updated while intrainingarea is still set, and the flag is cleared
    // afterwards.
    helppanel.Update(levelindex, sublevelindex, intrainingarea, insetuparea, setupsublevel, inexitarea, camerazoomed,
                     trainingsublevel, inscoresarea, scoressublevel);
    intrainingarea = 0;
    menuSessionsForgetInput();
}

void newmenu::runGallery() {
    freeall();
    bestiary gallery;
    gallery.createent();
    // The gallery's Update runs in the over-check before each drawn frame, and a non-zero result
    // ends the loop.
    runScreenFrames([&] { return gallery.Update() != 0; }, [&] {
        RenderWorld();
        gallery.dogl();
        Begin2D();
        gallery.draw2d();
        End2D();
        platform::flip();
    });
    gallery.Free();
    camerazoomed = 0;
    zoomtarget = -300;
    rebuildScene();
    dobestiary = 0;
    kioskmoderesettime = 0;
    menuSessionsForgetInput();
}

void newmenu::sendTags() {
    // Only tags 1 to 3 are filled from the typed strings; tags[0] is left as it was.
    tags[1] = tagspanel.usertypedstring1;
    tags[2] = tagspanel.usertypedstring2;
    tags[3] = tagspanel.usertypedstring3;
    platform::printLine("sending tags data to server");
    std::string error;
    postTags(error, playername, playerpassword, wexoProfileId, tags, caBundlePath);
    // hasError becomes 1 on failure, with errorID 1 on the online panel, or 3 on success. wayBack
    // later hands this value to the online panel.
    if (!error.empty()) {
        onlinepanel.errorID = 1;
        tagspanel.hasError = 1;
    } else {
        platform::printLine("tags set successfully");
        tagspanel.hasError = 3;
    }
}

// The sync waits on the service with the sync panel on show; afterwards the map is built again
// from the synced progress and the panel stays open.
void newmenu::syncWithProfile() {
    std::string error;
    {
        // The wait scope closes before the error is logged. While it waits, each stage runs the
        // hook and draws a sync panel frame with that stage's text.
        const ServiceWaitScope waiting({[this](ServiceWaitStage stage) {
                                            if (screenPassHook) screenPassHook();
                                            syncpanel.showSyncingFrame(serviceWaitText(stage));
                                        }});
        syncFromServer(error, playername, playerpassword, caBundlePath);
    }
    platform::printLine("error= " + error);
    // The scene is freed and rebuilt from the synced progress whether or not the sync reported an
    // error.
    freeall();
    rebuildScene();
}
