#pragma once
// `audiopanel`: the music and sound-effect volumes in steps of 5 %, and "Done". The menu
// (`volumepanel`) and the pause (`pause_audiopanel`) each own one. A change takes effect at once
// on the settings `sound` and `music` (and the menu music's volume); the panel saves nothing.
//
// Items: 0 "Done", 1 the sound-effect row, 2 the music row (Up walks 0 → 1 → 2 → 0).
// Codes of Update: −1 while nothing is confirmed, else the confirmed item. The menu closes the
// panel on any code; the pause only on 0.
#include <array>
#include <string>

#include "panels/panel_kit.h"
#include "panels/settings_rows.h"

struct audiopanel {
    PanelElement header, apply, panel;
    ArrowPair musicArrows, soundArrows;
    int Hidden = 1;
    std::string headerstring = "Audio";
    int iconselected = 0;
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;

    // Closed and off screen.
    audiopanel();
    static audiopanel Create() { return {}; }

    // Opens the panel with "Done" selected.
    void Reset();
    void hide();
    int Update();
    void draw();

private:
    std::array<PanelElement*, 7> parts();  // in slide order
};
