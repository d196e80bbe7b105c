#pragma once
// `customsearch` ("custom"): the date filter of the online boards, a start and an end date set
// with day, month and year adjusters. Items: 0 "Done", 1 "no dates", 2 "end date", 3 "start
// date". On a date item Left walks day → month → year adjuster (iconselected2 1 to 3), Right
// back towards item mode (0); Up and Down step the adjusted value. "Done" gives both dates as
// yyyymmdd; any other confirm empties them.
#include <array>
#include <string>

#include "panels/panel_kit.h"

struct customsearch {
    PanelElement header, apply, panel, top, start, end;
    int Hidden = 1;
    std::string headerstring = "custom";
    int iconselected = 0;
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;
    int iconselected2 = 0;
    std::string startdatestring, enddatestring;
    int thisYear = 2011, thisMonth = 10, thisDay = 7;
    int thisYear2 = 2011, thisMonth2 = 10, thisDay2 = 31;
    std::array<int, 12> monthdays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    customsearch();
    static customsearch Create() { return {}; }
    void Reset();
    void hide();
    int Update();
    void draw();
};
