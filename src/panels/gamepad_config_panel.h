#pragma once
// `joystickconfigpanel`: the mouse-driven screen that maps the gamepad: the axes that move and
// aim, the four fire buttons and the pause button, the dead zone, the port, and two presets,
// with both sticks shown live. The menu (`joystickpanel`) and the pause
// (`pause_joystickpanel`) each own one and open it from the controls panel, showing the mouse
// pointer. Every change is made inside draw, applied to the settings at once and saved.
//
// Codes of Update: −1, or 0 when "Done" is used (Return, Space, or a click on it).
#include <string>

#include "panels/panel_kit.h"
#include "panels/pointer_trail.h"

struct joystickconfigpanel {
    PointerMarks marks{100};  // trail and ripples; rippletime 100: no ripples until Reset
    PanelElement header, start, panel;  // start is "Done"
    int Hidden = 1;
    int display = 0;  // 1 while the container stands at its shown place
    std::string headerstring;
    int iconselected = 0;  // always "Done"
    int joytimer = 0;
    int timer = 0;
    float highlightstrength = 0.5f;

    // Closed and off screen.
    joystickconfigpanel();
    static joystickconfigpanel Create() { return {}; }

    // Opens it and starts a ripple burst at the pointer.
    void Reset();
    // Closes it and drops the ripples.
    void hide();
    int Update();
    // The frame and "Done"; once the container is in place the contents and every control. With
    // a gamepad attached this makes the gamepad the control scheme.
    void draw();

private:
    void drawContents();
};
