#pragma once
// `enterprofiledetailspanel`: creates a profile from a typed nickname ("create profile") or
// logs in with a typed nickname and id ("log in"). Items: 0 "Done"; "create profile": 1 the
// nickname; "log in": 1 the id, 2 the nickname. Up and Down walk the items. Return in a field
// submits it: a created profile is saved and the queue of unsent results sent at once; a log-in
// sends nothing.
#include <string>

#include "panels/panel_kit.h"
#include "panels/text_field.h"

struct enterprofiledetailspanel {
    PanelElement header, apply, panel;
    int cursorblink = 0;
    int timer = 0;
    int Hidden = 1;
    std::string headerstring;  // "create profile" or "log in": also the mode
    int iconselected = 0;
    int joytimer = 0;
    float highlightstrength = 0.5f;
    TextField nickname{{}, 20};  // usertypedstring, counter, lastChar, canenter
    TextField id{{}, 6};         // usertypedstring2 and its counterparts
    int errorID = 0;             // 0 none, 1 refused / no connection, 2 no connection, 3 id not found
    int success = 0;             // 1 once created or logged in

    enterprofiledetailspanel();
    static enterprofiledetailspanel Create() { return {}; }
    // "create" opens the create mode, any other text the log-in mode.
    void Reset(const std::string& mode);
    void hide();
    // 0 when "Done" is confirmed, else -1.
    int Update();
    void draw();

private:
    bool creating() const { return headerstring == "create profile"; }
    void submit();
};
