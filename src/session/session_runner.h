#pragma once
// One runner for a game session, used by the headless driver, by --stage and by the menu:
// create, createent, then per tick Update (unless paused), checkpause and draw, and freeall at
// the end. A focus loss pauses the session; a quit confirmed in the pause menu ends it.
#include <memory>

class newgame;

enum class SessionEnd { Running, GameOver, Completed, Challenge, Quit };

class SessionRunner {
public:
    // Creates the session (newgame::Create) and builds its scene (createent), the warp fade
    // back at its start value.
    SessionRunner(int level, int sublevel, int practicemode, int expertmode);
    ~SessionRunner();  // freeall, when finish has not run
    SessionRunner(const SessionRunner&) = delete;
    SessionRunner& operator=(const SessionRunner&) = delete;

    // One tick. Returns false once the session has ended (and stays false).
    bool step();
    // The logic of one tick without its frame (the menu's loop draws on passes of its own):
    // Update unless paused, then checkpause. Returns false once the session has ended.
    bool update();
    // The session's frame.
    void draw();
    // Ends the session as the pause menu's quit would.
    void quit();
    void finish();

    newgame& game() { return *game_; }
    const newgame& game() const { return *game_; }
    SessionEnd end() const { return end_; }
    long ticks() const { return ticks_; }

private:
    std::shared_ptr<newgame> game_;
    SessionEnd end_ = SessionEnd::Running;
    long ticks_ = 0;
    bool finished_ = false;
    bool suspended_ = false;
};
