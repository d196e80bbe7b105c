#pragma once
// The player's local record for the challenge of each of the 43 stages, on two pages (levels
// 1 to 8, then 9 to 15): the stage, what its challenge measures and the record, timed
// challenges as seconds and ticks ("1:05"). Left and Right turn the page; a confirmation
// returns 0 (the menu's way back to the scores panel). It reopens on the page last shown.
#include <string>
#include <vector>

#include "panels/panel_kit.h"

class challengescorespanel {
public:
    PanelElement header, apply, panel, resArrowLeft, resArrowRight;
    int currentpage = 1;
    int Hidden = 1;
    std::string headerstring = "challenge scores";
    int iconselected = 0;  // the "Done" button is the only item
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;

    challengescorespanel();
    static challengescorespanel Create() { return {}; }

    void Reset();
    void hide();
    int Update();
    void draw();
};

// One row of a page: the stage's name, its challenge type and its record as shown.
struct ChallengeScoreRow {
    std::string stage;
    std::string type;
    std::string record;
};
// The rows of page 1 or 2, read from levelProfiles now.
std::vector<ChallengeScoreRow> challengeScoreRows(int page);
