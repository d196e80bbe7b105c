#pragma once
// The settings globals: one per used column of the settings row, named after its column, read
// directly by the whole program. database code loads and saves them; resetSettingsGlobals()
// puts back the values they hold before the row is loaded (tests).
#include <array>
#include <string>

extern int FPSCounter;
extern float music;
extern float sound;
extern int screendepth;
extern int screenwidth;
extern int screenheight;
extern int jsuicideButton;
extern int jFireDownButton;
extern int jFireUpButton;
extern int jfireLeftButton;
extern int jFireRightButton;
extern std::string jFireXAxis;
extern std::string jFireYAxis;
extern std::string jMoveXAxis;
extern std::string jMoveYAxis;
extern int usejoy;
extern float jThreshhold;
extern int upkey;
extern int downkey;
extern int leftkey;
extern int rightkey;
extern int joystickport;
extern std::string achievements;
extern int hours;
extern int minutes;
extern int seconds;
extern int backgrounds;
extern int reflections;
extern int mousetype;
extern int shootup;
extern int shootdown;
extern int shootleft;
extern int shootright;
extern int closerangekey;
extern int keysonly;
extern int xbox;
extern int firstjoy;
extern std::string playername;
extern int expert;
extern int wexoProfileId;  // column Wexo
extern int firstplay;
extern std::array<std::string, 4> tags;  // [0] is the fixed tag "global"; [1..3] are columns tag1..tag3
extern int antialias;
extern int autosub;
extern int extraint1;  // frame-skip switch

// The graphics mode open at the moment; saved in place of screenwidth/height/depth.
extern int currentModeWidth;
extern int currentModeHeight;
extern int currentModeDepth;

// Saved achievement and boss-reward flags (20), live form of `achievements`.
extern std::array<int, 20> achievementFlags;

// Scale of the virtual 800 x 600 screen to the window.
extern float screenScaleX;
extern float screenScaleY;
extern float screenScaleDiff;

void resetSettingsGlobals();
