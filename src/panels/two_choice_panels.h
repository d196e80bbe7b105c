#pragma once
// The five panels that offer exactly two choices: `quit_panel` (leave the game),
// `tutorial_panel` (play the tutorial), `expertpanel` (normal or expert mode), and the pause
// confirmations `pauseresetpanel` (restart the level) and `pauseexitpanel` (quit to the menu).
// They differ only in their tables (two_choice_panels.cpp): title, item labels, default item,
// stick gate, element layout, frame and body lines. Each is its own type; owners hold them by
// that type and drive them once per frame, open or not: Update, then draw.
//
// Codes of Update: −1 while nothing is confirmed, else the confirmed item.
//   quit_panel       0 "Back"    1 "Quit"
//   tutorial_panel   0 "Back"    1 "Start"   (opens with "Start" selected)
//   expertpanel      0 "Normal"  1 "Expert"
//   pauseresetpanel  0 "Back"    1 "restart"
//   pauseexitpanel   0 "Back"    1 "Quit"
// Item 0 stands on the right and item 1 on the left, so Left and Right both toggle.
#include <string>

#include "panels/panel_kit.h"

struct TwoChoiceLayout;

class TwoChoicePanel {
public:
    PanelElement header, start, back, panel;
    int Hidden = 1;             // 1 while closed or sliding out
    std::string headerstring;   // the title on the header plate
    int iconselected = 0;       // 0 or 1
    int joytimer = 0;           // frames since the last navigation step
    int timer = 0;              // frames of the highlight pulse, never reset
    float highlightstrength = 0.5f;

    // Opens the panel: Hidden 0, the default item, the title, every part at its start place
    // sliding in. joytimer, timer and the steps stay as they are.
    void Reset();
    // Closes it: Hidden 1, the parts slide out under Update.
    void hide();
    // One frame: slide, navigation and confirm while open; the code above.
    int Update();
    // Paints the panel wherever its parts are, in the owner's 2D overlay.
    void draw();

protected:
    // The creation values: closed and off screen.
    explicit TwoChoicePanel(const TwoChoiceLayout& layout);

private:
    const PanelElement& itemElement(int item) const;
    const TwoChoiceLayout* layout_;
};

struct quit_panel : TwoChoicePanel {
    quit_panel();
    static quit_panel Create() { return {}; }
};

struct tutorial_panel : TwoChoicePanel {
    tutorial_panel();
    static tutorial_panel Create() { return {}; }
};

struct expertpanel : TwoChoicePanel {
    expertpanel();
    static expertpanel Create() { return {}; }
};

struct pauseresetpanel : TwoChoicePanel {
    pauseresetpanel();
    static pauseresetpanel Create() { return {}; }
};

struct pauseexitpanel : TwoChoicePanel {
    pauseexitpanel();
    static pauseexitpanel Create() { return {}; }
};
