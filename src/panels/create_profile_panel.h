#pragma once
// `createprofilepanel` ("change profile"): offers "change" (log in to an existing profile),
// "create" (a new one) and "back". Items, left to right: 0 "change", 1 "create", 2 "back";
// the stepping wraps. `alreadycreated` is set by the menu when "create" is asked for while a
// profile exists, and shows a red note.
#include <string>

#include "panels/panel_kit.h"

struct createprofilepanel {
    PanelElement header, start, back, challenge, panel;
    int Hidden = 1;
    std::string headerstring;
    int iconselected = 2;
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;
    int alreadycreated = 0;

    createprofilepanel();
    static createprofilepanel Create() { return {}; }
    void Reset();
    void hide();
    int Update();
    void draw();
};
