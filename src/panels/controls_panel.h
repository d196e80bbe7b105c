#pragma once
// `controlsPanel`: how the ship is steered (gamepad, keys only, keys and mouse), the mouse's
// firing style, and the ways to the key and gamepad configuration panels. The menu
// (`controlpanel`) and the pause (`pause_controlspanel`) each own one. Changes take effect at
// once on `inputModeFlag`, `usejoy`, `keysonly` and `mousetype`; the panel saves nothing.
//
// Items: 0 "Done", 1 "Gamepad setup", 2 "Configure keys", 3 the mouse function row, 4 the
// control type row (Up walks 0 → 1 → … → 4 → 0).
// Codes of Update: −1 while nothing is confirmed, else the confirmed item; a confirm within ten
// frames of a navigation step is ignored. Owners: 0 back, 1 gamepad panel, 2 key panel.
#include <array>
#include <string>

#include "panels/panel_kit.h"
#include "panels/settings_rows.h"

struct controlsPanel {
    PanelElement header, apply, panel, keys, joyconfig;
    ArrowPair controlArrows, mouseArrows;
    int Hidden = 1;
    std::string headerstring = "controls";
    int iconselected = 0;
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;

    // Closed and off screen.
    controlsPanel();
    static controlsPanel Create() { return {}; }

    // Opens the panel with "Done" selected.
    void Reset();
    void hide();
    int Update();
    void draw();

private:
    std::array<PanelElement*, 9> parts();  // in slide order
};

// The control type one step on (+1) or back (−1): 0 gamepad, 1 keys only, 2 keys and mouse;
// without a gamepad attached the gamepad is skipped. usejoy and keysonly follow the new value.
void stepInputMode(int step);
