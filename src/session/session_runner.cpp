#include "session/session_runner.h"

#include "session/newgame.h"
#include "platform/window.h"
#include "session/session_globals.h"

SessionRunner::SessionRunner(int level, int sublevel, int practicemode, int expertmode)
    : game_(newgame::Create(level, sublevel, practicemode, expertmode)) {
    gamePaused = 0;
    // Every session warps in from the full black fade, whatever fade the last one ended in.
    warpfade = 1.0f;
    game_->createent();
}

SessionRunner::~SessionRunner() { finish(); }

bool SessionRunner::step() {
    if (!update()) return false;
    game_->draw();
    return true;
}

void SessionRunner::draw() { game_->draw(); }

bool SessionRunner::update() {
    if (end_ != SessionEnd::Running) return false;
    ++ticks_;
    // Losing the focus pauses the session with its menu shown; the player resumes from there.
    const bool suspended = platform::appSuspended();
    if (suspended && !suspended_ && gamePaused == 0) game_->enterPause();
    suspended_ = suspended;
    // A session whose Update reports its end is neither paused nor drawn again.
    if (gamePaused == 0 && game_->Update() == 1) {
        if (game_->gameover == 1) end_ = SessionEnd::GameOver;
        else if (game_->gamecompleted == 1) end_ = SessionEnd::Completed;
        else end_ = SessionEnd::Challenge;
        return false;
    }
    game_->checkpause();
    if (game_->pause_confirmquit == 1) {
        quit();
        return false;
    }
    return true;
}

void SessionRunner::quit() {
    if (end_ != SessionEnd::Running) return;
    end_ = SessionEnd::Quit;
    game_->keepChallengeAtQuit();
}

void SessionRunner::finish() {
    if (finished_) return;
    finished_ = true;
    game_->freeall();
    gamePaused = 0;
}
