#pragma once
// `syncScoresPanel` ("sync"): asks to confirm replacing the local results with the online
// profile's. Items: 0 "Back", 1 "Sync". Up or Left selects "Sync", Down or Right "Back"; the
// selection does not wrap. The menu owns one (syncpanel) and drives it like every panel.
#include <string>

#include "panels/panel_kit.h"

struct syncScoresPanel {
    PanelElement header, apply, back, panel;  // apply is "Back", back is "Sync"
    int Hidden = 1;
    std::string headerstring = "sync";
    int iconselected = 0;
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;

    syncScoresPanel();
    static syncScoresPanel Create() { return {}; }
    void Reset();
    void hide();
    // -1, or iconselected when confirmed.
    int Update();
    void draw();
    // One whole frame (scene, this panel and the status line under its buttons) shown while the
    // sync waits for the service.
    void showSyncingFrame(const char* status);
};
