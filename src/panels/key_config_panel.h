#pragma once
// `keyconfigpanel`: the nine key bindings of the keys-only controls, and their capture, all nine
// one after the other in a fixed order. The menu (`keyspanel`) and the pause
// (`pause_keyspanel`) each own one and reach it from the controls panel.
//
// Items: 0 "Done", 1 "Change". Codes of Update: −1, or 0 when "Done" is confirmed; confirming
// "Change" starts the capture. Each GetInput then blocks until one key is pressed and binds it
// to the awaited action; the first draw after the ninth saves the settings row and selects
// "Done" again.
#include <string>

#include "panels/panel_kit.h"

struct keyconfigpanel {
    PanelElement header, start, back, panel;  // start "Done", back "Change"
    int Hidden = 1;
    std::string headerstring;
    int iconselected = 0;
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;
    int changekeys = 0;  // 1 while the nine keys are being captured
    int inputstate = 1;  // 1..9 the action whose key is awaited; 10 all nine captured

    // Closed and off screen.
    keyconfigpanel();
    static keyconfigpanel Create() { return {}; }

    void Reset();
    void hide();
    int Update();
    void draw();
    // While capturing: waits for the next key press and binds it to the awaited action (any key,
    // Escape and keys bound elsewhere included). A close request, or no key to be had, ends the
    // wait with nothing bound. The owner calls it once per frame: the menu after its flip, the
    // pause at the start of each paused tick while the panel is open.
    void GetInput();
};
