#pragma once
// `addtagpanel` ("add tags"): three boxes for the names of up to three tag groups, 18 name
// characters each. Items: 0 "Done", 1 to 3 the boxes of tag 1 to tag 3 (drawn bottom to top);
// Up and Down (arrow keys or the stick) walk them. "Done" hands the texts to the menu, which
// stores and sends them.
#include <string>

#include "panels/panel_kit.h"
#include "panels/text_field.h"

struct addtagpanel {
    PanelElement header, apply, panel;
    int Hidden = 1;
    std::string headerstring = "add tags";
    int iconselected = 0;
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;
    int cursorblink = 0;
    std::string usertypedstring1, usertypedstring2, usertypedstring3;
    int hasError = 0;  // 0 none yet, 1 sending failed, 3 sent

    addtagpanel();
    static addtagpanel Create() { return {}; }
    // Opens with the stored tags 1 to 3 in the boxes.
    void Reset();
    void hide();
    int Update();
    void draw();

private:
    std::string& box(int item);
    TextField fields_[3];  // reading state of the three boxes
};
