// STAND-IN: see pause_option_panels.h.
#include "panels/pause_option_panels.h"

#include "panels/panel_kit.h"

// Nothing here moves iconselected, so a confirm reports whatever item it already holds.
int StandInOptionPanel::Update() { return confirmed(Hidden) ? iconselected : -1; }
