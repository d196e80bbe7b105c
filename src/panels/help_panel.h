#pragma once
// The overlay of the level map: a title plate hanging from the top edge naming what the ship
// is over (a stage, a set-up or scores item, the training area or the exit), "Challenge
// available!" under a stage whose challenge is unlocked, a control hint along the bottom
// (keyboard key caps or gamepad icons), and a second hint that takes over once the first has
// faded. It has no selection; Update returns 0.
//
// The menu calls Update with the map state every frame, draw every frame, hide when the player
// confirms something on the map, Reset after a session, and scaleheader when the selection
// moves (the plate shrinks below 0.1 and grows back with the new title).
#include <string>

class help_panel {
public:
    int zoomed = 0;  // the menu's camera-zoomed flag
    std::string helpString;
    std::string levelTitleString;
    std::string leveltitlestring2;  // "Challenge available!" or empty
    float helpalpha = 0;            // first hint
    float leveltitlealpha = 1;
    float headery = 0, headertargety = 0, headerDY = 0;  // plate offset: 0 shown, −60 pulled up
    int fadein = 1;                 // 1 while the first hint fades in and stays
    int hidetimer = 0;              // frames since Reset
    float headerscale = 1, headerscaledy = 0, headerscaletarget = 1;
    int scale_header = 0;           // 1 while the plate shrinks for a title change
    float returnmessage = 0;        // second hint
    float flashalpha = 0.5f;        // pulse 0.1..0.9
    int timer = 0;

    help_panel();

    // The first hint fades out and the second in.
    void hide();
    // The first hint fades in again.
    void Reset();
    // Starts a shrink-and-grow of the plate; a shrink under way just goes on.
    void scaleheader();
    // One frame of the map state; returns 0.
    int Update(int levelindex, int sublevelindex, int intrainingarea, int insetuparea, int setupsublevel,
               int inexitarea, int camerazoomed, int trainingsublevel, int inscoresarea, int scoressublevel);
    void draw();

private:
    void drawPlate() const;
    void drawKeyboardHints() const;
    void drawGamepadHints() const;
};

// "use", 30 blanks, "to move.", 3 blanks, "Press", 7 blanks, "Return", 8 blanks, "to select":
// the key caps are drawn into the gaps.
extern const char* const kKeyboardHint;
