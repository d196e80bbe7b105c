#pragma once
// Switching between window and full screen with the system key and F, run by the loops of the
// session, the menu, the title, intro and end screens, the first-run screens and the
// end-of-game screen.

// When a system key (91 or 92) is held and F was pressed while it was held, switches
// screendepth between 7 (window) and 1 (full screen; any other value becomes 7), saves the
// settings, reopens the graphics at the saved size in the new mode, rebuilds the fonts and
// shows "Reloading..." for one frame. A 2D section still open is ended first. An F pressed
// without the system key never counts. Returns 1 when the display was switched, else 0.
int displayToggle();

// Whether F was pressed while a system key was held, since the last pass (the hit is consumed); the menu
// asks this itself, since it releases its scene before the graphics are reopened.
bool displayToggleAsked();

// The reopening alone (the menu's graphics panel uses it with the mode it chose): the open mode
// becomes screenwidth × screenheight in mode screendepth, the settings are saved, the graphics
// closed, the settings loaded back, the scale factors recomputed, the graphics opened again, and
// one "Reloading..." frame shown.
void reopenGraphics();
