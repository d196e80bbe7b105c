#pragma once
// The trophies of the map's scores stop: the 12 achievements as a grid of 3 rows of 4 icons,
// lit when unlocked (or selected) and dark otherwise, with the selected one's title and
// description, and a "back" button below the grid. It opens with "back" selected; any
// confirmation closes it (Update returns 13).
#include <string>

#include "panels/panel_kit.h"

class TrophyPAnel {
public:
    static constexpr int kIcons = 12;
    static constexpr int kBackItem = 12;
    static constexpr int kClosed = 13;

    PanelElement header, back, panel;
    int Hidden = 1;
    std::string headerstring;
    int iconselected = 0;  // 0..11 the icons, 12 "back"
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;

    TrophyPAnel();
    static TrophyPAnel Create() { return {}; }

    void Reset();
    void hide();
    int Update();
    void draw();
};
