#pragma once
// `submitscorespanel` ("online profile"): shows the player's score-service profile and tests it
// against the service each time it opens (scoreServiceOnline holds the outcome). Items: 0 "back"
// (left), 1 "change" (right); Left and Right both toggle.
#include <string>

#include "panels/panel_kit.h"

struct submitscorespanel {
    PanelElement header, apply, back, panel;  // apply is "change", back is "back"
    int Hidden = 1;
    std::string headerstring = "online profile";
    int iconselected = 0;
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;

    submitscorespanel();
    static submitscorespanel Create() { return {}; }
    // Opens the panel with "back" selected and tests the profile (blocking).
    void Reset();
    void hide();
    int Update();
    void draw();
};
