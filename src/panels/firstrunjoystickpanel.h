#pragma once
// STAND-IN until the first-run gamepad set-up is built: one page that asks the player to press
// a gamepad button (or Return) and then reports the set-up finished. It has no arena, ship or
// effects yet. The real panel replaces this file.
class firstrunjoystickpanel {
public:
    // The step of the set-up; the real panel's ship ring and lines are drawn at 1, 2 and 3.
    int phase = 0;
    int finished = 0;

    // One pass with the display toggle; draws the 2D part; returns finished.
    int Update();
    void Free();
};
