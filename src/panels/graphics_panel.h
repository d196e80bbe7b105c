#pragma once
// `graphicsPanel`: the window size and full screen or window, and four display switches
// (animated backgrounds, reflections, frame-rate counter, frame skip). The menu owns the only
// one (`graphpanel`). The switches write their settings at once; the size and the window mode
// are only chosen here, and the menu applies them on "apply" (newmenu::displaySwitch).
//
// Items: 0 "apply", 1 "Cancel", 2 frame skip, 3 frame-rate counter, 4 reflections,
// 5 backgrounds, 6 window mode, 7 resolution (Up walks 0 → 1 → … → 7 → 0).
// Codes of Update: −1 while nothing is confirmed, else the confirmed item (0 apply, 1 cancel).
#include <array>
#include <memory>
#include <string>

#include "app/graphics_modes.h"
#include "panels/panel_kit.h"
#include "panels/settings_rows.h"

struct graphicsPanel {
    PanelElement header, apply, back, panel;
    ArrowPair resArrows, windowArrows, bgArrows, refArrows, fpsArrows, aaArrows;
    int Hidden = 1;
    std::string headerstring = "Graphics";
    int iconselected = 1;
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;
    // The mode the resolution row shows: entry graphicsModeCounter of graphicsModes (the first
    // for 0). None while the list is empty: the row then shows, and "apply" keeps, the size
    // open now.
    std::shared_ptr<graphicsMode> currentGraphicsMode;
    int graphicsModeCounter = 0;  // 1-based position in graphicsModes; 0 when not found
    int displayDepth = 7;         // 1 full screen, 7 (any other value) a window

    // Closed, off screen, showing the size open now when graphicsModes lists it.
    graphicsPanel();
    static graphicsPanel Create() { return {}; }

    // Opens the panel with "Cancel" selected; the mode and window choices stay as browsed.
    void Reset();
    void hide();
    int Update();
    void draw();

private:
    std::array<PanelElement*, 16> parts();  // in slide order
    std::array<ArrowPair*, 6> rows();       // from the resolution row (item 7) down to item 2
};
