#pragma once
// STAND-IN: the score, trophy and online panels of the map's scores stop, until their issue
// lands. Hidden, Update −1; they keep the fields the menu reads and writes.
#include <string>

#include "panels/stand_in_panel.h"

struct syncScoresPanel : StandInPanel {};
struct submitscorespanel : StandInPanel {};
struct onlinescorespanel : StandInPanel {
    int errorID = 0;
    float scoresYtarget = 0;
    int scoresyposcount = 0;
    int lastsearch = 0;
    int top100Requests = 0, findmeRequests = 0;  // counted, for the menu's tests
    void gettop100() { ++top100Requests; }
    void findme() { ++findmeRequests; }
};
struct addtagpanel : StandInPanel {
    std::string usertypedstring1, usertypedstring2, usertypedstring3;
    int hasError = 0;
};
struct customsearch : StandInPanel {
    std::string startdatestring, enddatestring;
};
struct enterprofiledetailspanel : StandInPanel {
    int iconselected = 0;
};
struct createprofilepanel : StandInPanel {
    int alreadycreated = 0;
};
