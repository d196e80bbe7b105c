#pragma once
// The local scores panel of the map's scores stop: best and average scores, expert figures
// (hidden as "?????" while expert mode is locked), games played, play time, stages found,
// average rank and challenges completed; the switch for automatic submission of results; and
// the ways on to the challenge scores and the online profile.
//
// Items, upward on the screen: 0 "back", 1 the auto-submit switch (Left or Right flips it),
// 2 "Online Profile", 3 "Challenge Scores". Update returns the item on a confirmation, else −1.
#include <cstdint>
#include <string>

#include "panels/panel_kit.h"

class ScoresPanel {
public:
    PanelElement header, back, challenge, submit, panel, windowarrowleft, windowarrowright;
    int Hidden = 1;
    std::string headerstring;
    int iconselected = 0;
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;
    std::string highscore, avgscore, gamesplayed;  // decimal texts of what Reset was given
    std::int64_t exphigh = 0, expaverage = 0;
    int displayexpert = 0;  // 1 shows the expert figures

    ScoresPanel();
    static ScoresPanel Create() { return {}; }

    void Reset(std::int64_t highest, std::int64_t average, int gamesPlayed, std::int64_t expertHighest,
               std::int64_t expertAverage, int showExpert);
    void hide();
    int Update();
    void draw();

private:
    void flipAutoSubmit();
};

// The play time of the settings as H:MM:SS, each part below 10 with a leading 0 ("02:15:07").
std::string playTimeText(int hours, int minutes, int seconds);
// The average rank letter of the 43 stages: "f" when no stage is ranked, else by the sum of
// ranks divided by 43: F E D C B A S, 7 and above "SSS".
std::string averageRankLetter();
// How many of the 43 stages have been visited, and how many challenges completed.
int stagesVisited();
int challengesCompleted();
