#pragma once
// The outer loop: the menu object runs everything after the title screen inside its Update;
// the loop calls Update on every pass and draw on the passes the frame clock allows
// (app/frame_clock.h), until Update asks to leave the game or the window is closed, and then
// shuts the program down (app/shutdown.h).

// Prints "using frameskip" or "no frameskip", creates the menu and runs the loop; does not
// return.
[[noreturn]] void runOuterLoop();

class newmenu;
// One pass of the loop for the menu at clock reading now; returns the end flag (1 to leave).
// While the menu's settingsactive is 1 a close request ends the loop and the quit keys are
// answered; in kiosk mode (0) the loop ignores both.
int outerLoopPass(newmenu& menu, int now);
