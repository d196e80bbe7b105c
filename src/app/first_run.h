#pragma once
// Between resource loading and the outer loop: the steps that may need the player once (the
// online-profile prompt on the very first start, the gamepad set-up the first time a joystick
// is attached), the score-service connection test and the sending of queued results, the
// studio splash and the title screen. Each screen draws and flips in a loop of its own and
// answers a close request (quitGame) and the quit keys.

// Steps 1 to 9 in order: returns when the player has confirmed the title screen.
void runFirstRunAndTitle();

// "first play" (firstplay 1: set it to 0, run the profile prompt, save the settings; returns 0
// so no connection test follows) or "already played" (returns 1).
int firstPlayStep();

// The gamepad set-up, run only when a joystick is attached and firstjoy is 0; sets usejoy 1
// and, once done, firstjoy 1.
void firstRunGamepadSetup();

// Sets scoreServiceOnline from the connection test: 0 without automatic submission, as the
// prompt left it when the prompt ran (mayTest 0), 0 with "no profile" for profile id 0,
// otherwise the test's outcome ("can connect" / "no connection"). When the service is reachable
// and results are queued, prints "found logged, will upload" and sends them.
void testScoreService(int mayTest);

// With usejoy 1 and no joystick attached, keyboard and mouse instead (usejoy 0, keysonly 0).
void dropMissingGamepad();

// The "Quennet's Games" / "- 2011 -" splash with its sound and fade.
void showStudioSplash();

// The title screen's loop: createent, then Update and, while it returns 0, one frame; freeall.
void runTitleScreen();

class titlescreen;
// One frame of the title screen on a cleared screen (the splash leaves its last frame behind
// and there is no camera left to clear it), without the flip: the 3D scene, then its 2D layer.
void drawTitleFrame(titlescreen& title);
