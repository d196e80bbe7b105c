#pragma once
// `creditspanel`: the port's credits on one still page in the panel frame, with a single
// "back" button. The menu owns it (`credits_panel`) and opens it from the first stop of the
// map's set-up area.
//
// Codes of Update: −1, or 1 when "back" is confirmed (the owner treats 1 as Back).
#include <string>

#include "panels/panel_kit.h"

struct creditspanel {
    PanelElement header, back, panel;
    int Hidden = 1;
    std::string headerstring;
    int iconselected = 0;  // always "back"
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;

    // Closed and off screen.
    creditspanel();
    static creditspanel Create() { return {}; }

    void Reset();
    void hide();
    int Update();
    void draw();
};
