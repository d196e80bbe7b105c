#pragma once
// The screen every campaign run ends on: drifting rocks and glowing floor quads behind "Game
// Over" on a white flash, then ten lines of run statistics fading in one after another with a
// sound cue each, and on the player's confirmation the run's score (when it is a new record),
// achievements and medals sent to the score service, or queued in the database when they cannot
// be sent.
//
// The menu creates one after recording the run, calls createent, then Update (a modal loop of
// its own that returns once the closing fade is complete), then freeall.
//
// What reaches the queue is decided per kind: the score, the achievements and the medals are
// owed to the save file (app/run_results_owed.h) from the run's end, each forgiven when its own
// request succeeds, and what is still owed is queued on leaving, once. A close request or the
// quit keys end the program through quitGame, which queues what is still owed, also while a
// request is out (the requests run off the main thread and the screen keeps drawing meanwhile).
#include <array>
#include <cstdint>

class TCamera;
class TLight;
class TMesh;
class TSurface;
class newgame;
enum class ServiceWaitStage;

class GameOverScreen {
public:
    static constexpr int kRocks = 50;
    static constexpr int kFloorTiles = 50;  // slots used of the 100

    int fadeout = 0;          // 1 once the player has left; the closing fade runs
    float fadeoutalpha = 0;   // +0.1 per frame
    int phase = 0;            // 0 "Game Over" flash, 1 statistics
    int phase0timer = 0;
    float phase0alpha = 1.0f;  // the white flash
    float gameoveralpha = 0;
    int phase1timer = 0;
    float titlealpha = 0, scorealpha = 0, timealpha = 0, levelsalpha = 0, heartsalpha = 0, enemiesalpha = 0,
          bulletsalpha = 0, earthalpha = 0, finishalpha = 0, challengealpha = 0;
    int joytimer = 0;  // frames since the last accepted confirmation; gates the gamepad
    int timer = 0;     // frames since Update began
    float finished = 0;
    TCamera* cam = nullptr;
    TLight* light = nullptr;
    TMesh* skysphere1 = nullptr;
    std::array<TMesh*, kRocks> rocks{};
    std::array<float, kRocks> rockz{}, rockspd{}, rockalpha{};
    std::array<TMesh*, 100> flr{};
    std::array<TSurface*, 100> flrsurf{};
    std::array<float, 100> flralpha{};
    std::int64_t highscore = 0;  // best as passed to Update
    int highlevel = 0;           // toplevel as passed to Update; nothing here reads it
    int errorID = 0;             // 1 once any request failed
    int donesubmit = 0;          // 1 once a submission was made from this screen
    int submitsuccess = 0;       // outcome of the last request: 1 sent

    static GameOverScreen Create() { return {}; }
    // What the run owes the queue until this screen sends it: its achievements, its medals and,
    // when it beat best, its score. Update owes them itself; the menu owes them earlier, as the
    // run ends, so that a quit on the end screen before this one keeps them too.
    static void oweRunResults(const newgame& game, std::int64_t best);
    // The backdrop: camera, light, star sphere, 50 rocks and 50 floor quads.
    void createent();
    // The modal loop until the closing fade is complete; returns 1.
    int Update(newgame& game, std::int64_t best, int toplevel);
    void freeall();

    // One frame of the loop (Update runs them until finished is not 0), and the same without
    // its flip.
    void frame(newgame& game);
    void drawFrame(newgame& game);

private:
    void moveRocks();
    void moveFloor();
    void phaseGameOver();
    void phaseStatistics(const newgame& game);
    void drawServiceLines(const newgame& game) const;
    bool confirmation();
    void onConfirmation(const newgame& game);
    void submit(const newgame& game, bool withScore);
    // A frame while a request is out: the scene and the statistics move on, the status line
    // shows, and nothing is confirmed.
    void waitFrame(const newgame& game, ServiceWaitStage stage);
    // Queues what the run still owes, with a log line per kind.
    void queueUnsentResults();
};
