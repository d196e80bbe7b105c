#pragma once
// The level card: slides in when the player confirms a stage on the map, names the stage,
// shows the player's best results on it from its record in levelProfiles, and offers three
// buttons, left to right "challenge", "Back" and "Start". The menu owns it as its field `panel`.
//
// Codes of Update: −1 while nothing is confirmed; 0 challenge (the menu opens the challenge
// panel), 1 Back (back to the map), 2 Start (a run begins).
#include <string>

#include "panels/panel_kit.h"

class menupanel {
public:
    PanelElement header, start, back, challenge, panel;
    int Hidden = 1;
    std::string headerstring;  // "Level " + number + variant letter
    int iconselected = 2;      // 0 challenge, 1 Back, 2 Start
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;
    int level = 0, sublevel = 0;
    int displayexpert = 0;  // 1 to show the expert results

    // Away and off screen.
    menupanel();
    static menupanel Create() { return {}; }

    // Shows the card for a stage with Start highlighted; expert 1 shows the expert lines (the
    // menu passes expertmodeunlocked). Returns 0.
    int Reset(int levelIndex, int variant, int expert);
    // Sends the card away; returns 0.
    int hide();
    int Update();
    // Draws the card wherever its parts are; returns 0.
    int draw();
};
