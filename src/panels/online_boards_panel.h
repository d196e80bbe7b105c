#pragma once
// `onlinescorespanel` ("online scores"): the online score boards. The player picks one of 45
// boards (normal, expert, one per stage challenge), a tag group and the date filter, then
// fetches the top 50 (gettop100) or the 50 rows around their own (findme). Items, walked with
// Up and Down: 0 "Done", 1 board selector, 2 "top 50", 3 "find me", 4 tag selector, 5 "add tag",
// 6 "dates". Left on another item switches to scrolling the rows; Right switches back.
#include <array>
#include <string>
#include <vector>

#include "panels/panel_kit.h"
#include "scores/score_record.h"

struct displayBoardNameID {
    std::string Name;
    std::string challenge;  // the stage challenge's first line; empty for the game boards
    int hsid = 0;           // the board number sent to the service
    static displayBoardNameID Create(std::string name, std::string challenge, int hsid);
};

// The text a board value is shown as: for a timed board the seconds, a colon and two digits
// of hundredths as sent (105 is 1:05, 5 is 0:05, 45 is 0:45); otherwise the plain number.
std::string boardValueText(int board, std::int64_t value);

// The frame round the boards panel's body, which the tag and date panels open with too: sides,
// the top 230 above the body's centre and the top mirrored 240 below it.
void drawBoardsFrame(float x, float y);

struct onlinescorespanel {
    int iconrot = 0;
    std::array<displayBoardNameID, 45> nameandidarr{};
    PanelElement header, apply, panel, resArrowLeft, resArrowRight, tagArrowLeft, tagArrowRight, top, me, newtag,
        custom;
    int Hidden = 1;
    std::string headerstring = "online scores";
    int iconselected = 0;
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;
    int boardindex = 0;
    std::vector<scoreRecord> scoreslist;
    std::string currentTag = "global";
    int errorID = 0;  // 0 none, 1 connection error, 2 profile needed, 3 tags added
    float scoresYpos = -50, scoresYtarget = -50, scoresYdy = 0;
    int scoresyposcount = 0;
    int tagindex = 0;
    int inOptions = 1;
    std::string startdate, enddate;
    int lastsearch = 0;
    int donefirstcheck = 0;

    onlinescorespanel();
    static onlinescorespanel Create() { return {}; }
    void Reset(int error, const std::string& start, const std::string& end);
    void hide();
    int Update();
    void draw();
    void gettop100();
    void findme();

private:
    void fillBoards();
    void stepTag(int step);
    // The panel with "Fetching..." over it; while the fetch is out, every frame, with the
    // request's status under it.
    void showFetchingFrame(const char* status = nullptr);
    void drawRows();
};
