#pragma once
// The four pages of the first-run gamepad set-up: `isXboxpanel` (is the pad an Xbox
// controller? worked with the keyboard alone) and the three set-up pages worked with the mouse
// while the pad is tried out in the test arena beside them: `firstrunjoysetup1` (left stick,
// dead zone, port), `firstrunjoysetup2` (right stick, face buttons), `firstrunjoysetup3`
// (pause button). Each follows the panel protocol: Reset, hide, Update (−1 or the confirmed
// item), draw; the flow calls Update and draw of all four every pass, open or not.
//
// The set-up pages change the settings globals directly; a click on a step box and a captured
// pause button are stored at once (saveSettings), the face buttons by the flow on "next".
#include <string>

#include "panels/panel_kit.h"

class isXboxpanel {
public:
    PanelElement header, start, back, panel;
    int Hidden = 1;
    std::string headerstring;
    int iconselected = 0;  // 0 "no" (start element, right), 1 "Yes!" (back element, left)
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;

    isXboxpanel();
    void Reset();
    void hide();
    // Left raises the choice to "Yes!", Right lowers it to "no", without wrapping, each hit
    // with its sound; Return or Space confirms. Pad and mouse do nothing here.
    int Update();
    void draw();
};

struct SetupPageLook;

// The shape of the three set-up pages; the pages differ in their row.
class FirstRunSetupPage {
public:
    PanelElement header, start, back, panel;  // page 2 has no back item
    int Hidden = 1;
    std::string headerstring;
    int iconselected = 0;  // −1 none, 0 the back item, 1 the start item, under the pointer
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;
    int allowCRA = 1;  // page 3: 0 while the pointer rests on the pause box

    void Reset();  // discards pending clicks, then opens
    void hide();
    // The slide and pulse; while open the pointer against the items: a click on an item
    // returns it (0 back, 1 start); any other click is consumed. Else −1.
    int Update();
    // Nothing while hidden. Else the frame, the items, then the page's texts and controls; the
    // controls act here on the pointer and the pad as the page is drawn.
    void draw();

protected:
    explicit FirstRunSetupPage(const SetupPageLook& look);

private:
    const SetupPageLook* look_;
};

struct firstrunjoysetup1 : FirstRunSetupPage {
    firstrunjoysetup1();
};
struct firstrunjoysetup2 : FirstRunSetupPage {
    firstrunjoysetup2();
};
struct firstrunjoysetup3 : FirstRunSetupPage {
    firstrunjoysetup3();
};

