#pragma once
// STAND-IN: the intro the menu shows before the tutorial, until the tutorial's issue lands. It is
// over as soon as it is asked (done at once, Update −1), so the menu's flow around it runs
// unchanged.
struct introscreen {
    int done = 0;
    void createent() { done = 1; }
    int Update() { return -1; }
    void Free() {}
};
