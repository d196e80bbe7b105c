#pragma once
// STAND-IN: the screens the menu shows around its sessions, until their issues land: the intro
// before the tutorial, the end screen after the last stage, the end-of-game screen after a run
// and the enemy gallery. Each is over as soon as it is asked (done at once, Update −1), so the
// menu's flow around them runs unchanged.
class newgame;

struct introscreen {
    int done = 0;
    void createent() { done = 1; }
    int Update() { return -1; }
    void Free() {}
};
struct endscreen {
    int done = 0;
    void createent(int, int, int) { done = 1; }
    int Update() { return -1; }
    void Free() {}
};
struct GameOverScreen {
    void createent() {}
    int Update(newgame&, long long, int) { return -1; }
    void freeall() {}
};
