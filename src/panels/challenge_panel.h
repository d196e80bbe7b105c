#pragma once
// The briefing card of one stage's challenge, opened from the level card: the challenge's
// title and description, the player's record, and "Start" and "Back"; while the challenge is
// locked (the stage's exits below 3) it says how to unlock it and offers "Back" only. It reads
// the stage's record in levelProfiles and changes nothing in it.
//
// Codes of Update: −1 while nothing is confirmed; unlocked 0 "Back", 1 "Start"; locked always 0.
#include <string>

#include "panels/panel_kit.h"

class challenge_panel {
public:
    PanelElement header, start, back, panel;
    int Hidden = 1;
    std::string headerstring;  // "Challenge " + level number + variant letter
    int iconselected = 0;      // 0 "Back", 1 "Start"
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;
    int level = 0;     // level index 0..14
    int sublevel = 0;  // variant 0..2

    // Hidden and off screen.
    challenge_panel();
    static challenge_panel Create() { return {}; }

    // Opens the card for a stage with "Back" selected. The buttons slide in as the stage is
    // locked or not at this moment.
    void Reset(int levelIndex, int variant);
    void hide();
    int Update();
    void draw();

    // 1 when the stage's record has 3 or more exits.
    bool unlocked() const;
};

// The record line of a stage's challenge: its label and misc ("best combo: 2500"), for a timed
// challenge "fastest time: S:TT seconds", for 10a "perfect score: " at exactly 28000.
std::string challengeRecordLine(int level, int sublevel);
